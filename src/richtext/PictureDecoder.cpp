#include "richtext/PictureDecoder.h"

#include <QImageReader>
#include <QIODevice>

#include <cstring>

namespace kd {

namespace {

// Set while this thread decodes: the image readers report damaged data only as a warning.
thread_local bool *t_damaged = nullptr;
QtMessageHandler s_previous = nullptr;

void watchDecoderWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (t_damaged && type == QtWarningMsg && context.category
        && std::strncmp(context.category, "qt.gui.imageio", 14) == 0) {
        *t_damaged = true;
        return;
    }
    if (s_previous)
        s_previous(type, context, message);
}

} // namespace

PictureDecoder::Result PictureDecoder::decode(QIODevice *device, int maxSide, qint64 maxPixels)
{
    Result result;
    QImageReader reader(device);
    result.format = reader.format().toLower();
    result.fullSize = reader.size();
    if (!result.fullSize.isValid() || result.fullSize.isEmpty())
        return result;
    if (qint64(result.fullSize.width()) * result.fullSize.height() > maxPixels) {
        result.tooManyPixels = true;
        return result;
    }
    if (result.fullSize.width() > maxSide || result.fullSize.height() > maxSide)
        reader.setScaledSize(result.fullSize.scaled(maxSide, maxSide, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));

    bool damaged = false;
    t_damaged = &damaged;
    s_previous = qInstallMessageHandler(watchDecoderWarnings);
    QImage image = reader.read();
    qInstallMessageHandler(s_previous);
    t_damaged = nullptr;
    if (!damaged)
        result.image = std::move(image);
    return result;
}

} // namespace kd
