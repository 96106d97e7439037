#pragma once

#include "record/Expected.h"
#include "record/ReadError.h"

#include <QImage>
#include <QString>

namespace kd {

// The pictures of the background gallery (`DesignGalerie`): six colour families (1 grey,
// 2 blue, 3 green, 4 orange, 5 yellow, 6 mixed) of eighteen pale page backgrounds each, numbered
// `DesignNummer` = family × 100 + picture (1..18), and the blank picture 0. They are the
// program's own, drawn here: frames, corner ornaments, bands and soft gradients that keep the
// text area light, so that a printed page stays readable. The files are written once, on first
// use, into the folder "images" of the program-data folder.
namespace DesignPictures {

inline constexpr int Categories = 6;
inline constexpr int PerCategory = 18;

// True for 0 and for 101..118, …, 601..618.
bool isValid(int DesignNummer);
// "Design" + number + ".jpg".
QString fileName(int DesignNummer);

// The picture of a number at the given width (height in the proportion of an A4 sheet).
QImage draw(int DesignNummer, int width = 420);

// Why a picture's file is not there.
struct FileError
{
    enum class Code {
        NotInGallery, // the number is none of the gallery's
        NotDrawn,     // the picture could not be encoded
        NotWritten,   // the file could not be written: `write` says why
    };

    Code code = Code::NotWritten;
    WriteError write;
};

// The file of the picture in `folder` (ending in "/"), written when it is missing; why not
// when the number is none of the gallery's or the file cannot be written.
Expected<QString, FileError> ensureFile(const QString &folder, int DesignNummer);

} // namespace DesignPictures

} // namespace kd
