#pragma once

#include "richtext/RichTextError.h"

#include <QByteArray>
#include <QSize>
#include <QString>

namespace kd {

class Paths;
class RichDocument;
struct BenutzerCfg;

// The cover sheet's three design files in the temporary folder and what the output window does
// with them: which one is chosen, taking the photo's placeholder out, the pictures' sizes.
namespace CoverSheetDesignFiles {

inline constexpr char16_t LichtbildMarke[] = u".:.";
inline constexpr char16_t LichtbildPlatzhalter[] = u"[ Bild ]";

// 1 .. 3 from the design flags; 1 when none is set.
int chosenDesign(const BenutzerCfg &cfg);
// Makes design n (1 .. 3) the chosen one.
void choose(BenutzerCfg &cfg, int design);
// "DeckblattTMP1.rtf" .. "DeckblattTMP3.rtf".
QString designFile(const Paths &paths, int design);

// The RTF text without the placeholder "[ Bild ]": it marks the photo's place on screen and is
// never printed or converted to PDF.
QByteArray withoutPhotoPlaceholder(const QByteArray &rtf);

// Takes the photo's marker and placeholder out of the sheet as it goes to the recipient: the
// marker is white and the placeholder hidden, but text all the same for readers that take the
// text out of a file or a PDF, or show hidden text.
void removePhotoMarks(RichDocument &document);

// Removes every placeholder "[ Bild ]" from the RTF file. Why not (Unreadable, NotWritten) when
// the file could not be read or written; the file is then unchanged.
RichTextDone removePhotoPlaceholder(const QString &path);

// The size in pixels of a picture file; why not when it cannot be read (Unreadable: too large,
// no access) or does not decode (NotPicture: a bare header, a damaged file).
Expected<QSize, RichTextError> pictureSize(const QString &path);
// The size in twips of a picture shown `widthPixels` wide (96 dpi), keeping its proportions.
QSize shownSize(const QSize &pixels, int widthPixels);

} // namespace CoverSheetDesignFiles

} // namespace kd
