#include "richtext/PictureDecoder.h"

#include <QBuffer>
#include <QImageReader>
#include <QIODevice>

#include <cstring>

namespace kd::PictureDecoder {

namespace {

constexpr uchar Marker = 0xFF;
constexpr uchar StartOfImage = 0xD8;
constexpr uchar EndOfImage = 0xD9;
constexpr uchar StartOfScan = 0xDA;

// Markers that stand alone, without a length: the restart marks and TEM.
bool standsAlone(uchar marker)
{
    return (marker >= 0xD0 && marker <= 0xD7) || marker == 0x01;
}

// The position of the marker that ends the entropy-coded data starting at `from`: the next
// 0xFF that is neither a stuffed zero, a fill byte nor a restart mark; -1 when the data run
// to the end of the file.
qsizetype endOfScanData(QByteArrayView bytes, qsizetype from)
{
    const auto *data = reinterpret_cast<const uchar *>(bytes.data());
    const qsizetype size = bytes.size();
    while (from < size) {
        const void *found = std::memchr(data + from, Marker, size_t(size - from));
        if (!found)
            return -1;
        const qsizetype at = static_cast<const uchar *>(found) - data;
        if (at + 1 >= size)
            return -1;
        const uchar next = data[at + 1];
        if (next == 0x00 || next == Marker || (next >= 0xD0 && next <= 0xD7)) {
            from = at + 1;
            continue;
        }
        return at;
    }
    return -1;
}

quint32 littleEndian32(const uchar *at)
{
    return quint32(at[0]) | quint32(at[1]) << 8 | quint32(at[2]) << 16 | quint32(at[3]) << 24;
}

} // namespace

bool isCompleteBmp(QByteArrayView bytes)
{
    const auto *data = reinterpret_cast<const uchar *>(bytes.data());
    const qsizetype size = bytes.size();
    if (size < 34 || data[0] != 'B' || data[1] != 'M')
        return false;
    // The file header states the file's size; some writers leave it 0.
    if (const quint32 stated = littleEndian32(data + 2); stated > 0)
        return stated <= quint64(size);
    // Then the rows of uncompressed pixels must all be there.
    if (littleEndian32(data + 30) != 0)
        return true;
    const qint64 width = qint32(littleEndian32(data + 18));
    const qint64 height = qint32(littleEndian32(data + 22));
    const qint64 bits = qint64(data[28]) | qint64(data[29]) << 8;
    const qint64 stride = (qAbs(width) * bits + 31) / 32 * 4;
    return qint64(littleEndian32(data + 10)) + stride * qAbs(height) <= size;
}

bool isCompleteJpeg(QByteArrayView bytes)
{
    const auto *data = reinterpret_cast<const uchar *>(bytes.data());
    const qsizetype size = bytes.size();
    if (size < 4 || data[0] != Marker || data[1] != StartOfImage)
        return false;
    bool scanned = false;
    qsizetype at = 2;
    while (at < size) {
        if (data[at] != Marker)
            return false;
        while (at < size && data[at] == Marker) // fill bytes before a marker
            ++at;
        if (at >= size)
            return false;
        const uchar marker = data[at++];
        if (marker == EndOfImage)
            return scanned;
        if (standsAlone(marker))
            continue;
        if (at + 2 > size)
            return false;
        const qsizetype length = (qsizetype(data[at]) << 8) | data[at + 1];
        if (length < 2 || at + length > size)
            return false;
        at += length;
        if (marker == StartOfScan) {
            scanned = true;
            at = endOfScanData(bytes, at);
            if (at < 0)
                return false;
        }
    }
    return false;
}

Result decode(QIODevice *device, int maxSide, qint64 maxPixels)
{
    Result result;
    // The whole file is looked at before it counts: read once, decoded from memory.
    QBuffer buffer;
    if (auto *given = qobject_cast<QBuffer *>(device); given && given->pos() == 0)
        buffer.setData(given->data());
    else
        buffer.setData(device->readAll());
    buffer.open(QIODevice::ReadOnly);

    QImageReader reader(&buffer);
    result.format = reader.format().toLower();
    result.fullSize = reader.size();
    if (!result.fullSize.isValid() || result.fullSize.isEmpty())
        return result;
    if (qint64(result.fullSize.width()) * result.fullSize.height() > maxPixels) {
        result.tooManyPixels = true;
        return result;
    }
    if ((result.format == "jpeg" || result.format == "jpg") && !isCompleteJpeg(buffer.data()))
        return result;
    // Qt's BMP reader fills a cut file's missing rows without a word.
    if (result.format == "bmp" && !isCompleteBmp(buffer.data()))
        return result;
    QSize wanted = result.fullSize;
    if (wanted.width() > maxSide || wanted.height() > maxSide) {
        wanted = wanted.scaled(maxSide, maxSide, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
        reader.setScaledSize(wanted);
    }
    QImage image = reader.read();
    // What the reader gave must be the picture the file announced.
    if (!image.isNull() && image.size() == wanted)
        result.image = std::move(image);
    return result;
}

} // namespace kd::PictureDecoder
