#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <limits>

class QIODevice;

namespace kd {

// Decodes a picture the user chose before the program takes it. Qt's own reader is lenient in
// a way that hurts here: a JPEG cut short after its header decodes as a grey area of whatever
// size the header claims, with nothing but a logged warning. This decoder refuses such a file
// by its structure (a JPEG's scan must end in its end mark, a BMP must hold its stated size)
// and by the decoded result.
namespace PictureDecoder {

// The largest picture file the program reads.
inline constexpr qint64 MaxFileBytes = 32 * 1024 * 1024;

struct Result
{
    QImage image;     // at most maxSide pixels wide and high; null when the picture is refused
    QSize fullSize;   // the size the file gives for itself
    QByteArray format; // lower case, as Qt names it: "png", "jpeg", "bmp", ...
    bool tooManyPixels = false; // refused unread: fullSize holds more than maxPixels
};

// Decodes the picture in device, scaled down to fit maxSide when it is larger: a picture too
// large for Qt to hold whole is still read, at the reduced size. A picture whose file claims
// more than maxPixels is not decoded at all (decoding costs time for every pixel, reduced
// or not).
Result decode(QIODevice *device, int maxSide, qint64 maxPixels = std::numeric_limits<qint64>::max());

// Whether a JPEG file holds its frame and scan whole: every segment complete, at least one
// scan, and the end mark behind the last scan's data. Data after the end mark is ignored.
bool isCompleteJpeg(QByteArrayView bytes);

// Whether a BMP file holds as many bytes as its header states (or, where it states none, all
// rows of its uncompressed pixels).
bool isCompleteBmp(QByteArrayView bytes);

} // namespace PictureDecoder

} // namespace kd
