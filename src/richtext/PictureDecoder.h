#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

class QIODevice;

namespace kd {

// Decodes a picture the user chose before the program takes it. Qt's own reader is lenient in
// a way that hurts here: a JPEG cut short after its header decodes as a grey area of whatever
// size the header claims, with nothing but a logged warning. This decoder refuses such a file.
class PictureDecoder
{
public:
    // The largest picture file the program reads.
    static constexpr qint64 MaxFileBytes = 32 * 1024 * 1024;

    struct Result
    {
        QImage image;     // at most maxSide pixels wide and high; null when the picture is refused
        QSize fullSize;   // the size the file gives for itself
        QByteArray format; // lower case, as Qt names it: "png", "jpeg", "bmp", ...
    };
    // Decodes the picture in device, scaled down to fit maxSide when it is larger: a picture too
    // large for Qt to hold whole is still read, at the reduced size.
    static Result decode(QIODevice *device, int maxSide);
};

} // namespace kd
