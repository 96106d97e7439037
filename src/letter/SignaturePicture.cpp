/*
 * Turns a picture file into an RTF picture group: the bytes are read once, decoded to prove them
 * readable and to learn their size, and passed on unchanged unless their format calls for a new
 * PNG encoding.
 */
#include "letter/SignaturePicture.h"

#include "record/AtomicFile.h"
#include "richtext/RtfWriter.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

namespace kd::SignaturePicture {

QString rtfGroup(const QString &path)
{
    if (path.isEmpty())
        return {};
    const std::optional<QByteArray> bytes = AtomicFile::read(path, 32 * 1024 * 1024);
    if (!bytes || bytes->isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(*bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // Asked before read(), because the reader reports no format once the image has been consumed.
    const QByteArray format = reader.format().toLower();
    const QImage image = reader.read();
    if (image.isNull() || image.width() <= 0)
        return {};
    QByteArray data = *bytes;
    QByteArray kind = format == "jpg" || format == "jpeg" ? QByteArray("jpeg") : QByteArray("png");
    if (format != "png" && kind != "jpeg") {
        data.clear();
        QBuffer out(&data);
        out.open(QIODevice::WriteOnly);
        if (!image.save(&out, "PNG"))
            return {};
    }
    // A 600 by 200 pixel image gives 3000 * 200 / 600 = 1000 twips; qMax keeps a very flat one
    // from rounding to 0.
    const int height = qMax(1, qRound(double(WidthTwips) * image.height() / image.width()));
    return QString::fromLatin1(RtfWriter::pictureGroup(data, kind, image.size(), QSize(WidthTwips, height)));
}

} // namespace kd::SignaturePicture
