#include "session/ui/ProgramIcons.h"
#include "session/ui/ProgramIconImages.h"

#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPixmap>
#include <QSize>

#include <algorithm>

namespace kd::ProgramIcons {

namespace {

// The compiled images of each name, smallest first.
const QHash<QString, QList<const ProgramIconImages::Image *>> &imagesByName()
{
    static const auto byName = [] {
        QHash<QString, QList<const ProgramIconImages::Image *>> names;
        for (int i = 0; i < ProgramIconImages::imageCount; ++i) {
            const ProgramIconImages::Image &image = ProgramIconImages::images[i];
            names[QString::fromUtf16(image.name)].append(&image);
        }
        for (auto &images : names)
            std::sort(images.begin(), images.end(), [](auto *a, auto *b) { return a->size < b->size; });
        return names;
    }();
    return byName;
}

// An icon whose images are made when it is first drawn at a size, from pixels compiled into the
// program, and whose images are looked for when it is first asked about: a QIcon made from
// files reads every one of them at once, and the menus hold many icons the start never shows.
class CompiledIconEngine : public QIconEngine
{
public:
    explicit CompiledIconEngine(const QString &name)
        : m_name(name)
    {
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return read(size).pixmap(size, mode, state);
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        read(rect.size()).paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const ProgramIconImages::Image *image = best(size);
        const int side = image ? image->size : 0;
        return QSize(side, side).boundedTo(size);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const ProgramIconImages::Image *image : found())
            sizes.append(QSize(image->size, image->size));
        return sizes;
    }
    QString iconName() override
    {
        found();
        return m_name;
    }
    bool isNull() override { return found().isEmpty(); }
    QString key() const override { return QStringLiteral("CompiledIconEngine"); }
    QIconEngine *clone() const override { return new CompiledIconEngine(*this); }

private:
    // The images there are, smallest first. As icon themes do, a name without an image falls back to
    // its shorter forms ("document-open-recent" to "document-open").
    const QList<const ProgramIconImages::Image *> &found()
    {
        if (m_looked)
            return m_images;
        m_looked = true;
        const auto &byName = imagesByName();
        for (QString shorter = m_name; !shorter.isEmpty();
             shorter.truncate(std::max<qsizetype>(0, shorter.lastIndexOf(u'-')))) {
            const auto images = byName.constFind(shorter);
            if (images == byName.cend())
                continue;
            m_name = shorter;
            m_images = *images;
            break;
        }
        return m_images;
    }
    // The smallest image at least as large as asked for, or else the largest.
    const ProgramIconImages::Image *best(const QSize &size)
    {
        const QList<const ProgramIconImages::Image *> &images = found();
        const int wanted = std::min(size.width(), size.height());
        for (const ProgramIconImages::Image *image : images) {
            if (image->size >= wanted)
                return image;
        }
        return images.isEmpty() ? nullptr : images.last();
    }
    const QIcon &read(const QSize &size)
    {
        const ProgramIconImages::Image *image = best(size);
        if (image && !m_read.contains(image)) {
            // The pixels stay where the program holds them; the pixmap takes a copy.
            const QImage pixels(reinterpret_cast<const uchar *>(image->pixels), image->width, image->height,
                                image->width * 4, QImage::Format_ARGB32_Premultiplied);
            m_icon.addPixmap(QPixmap::fromImage(pixels));
            m_read.append(image);
        }
        return m_icon;
    }

    QString m_name;
    bool m_looked = false;
    QList<const ProgramIconImages::Image *> m_images;
    QList<const ProgramIconImages::Image *> m_read;
    QIcon m_icon;
};

} // namespace

QIcon icon(const QString &name)
{
    if (name.isEmpty())
        return {};
    return QIcon(new CompiledIconEngine(name));
}

} // namespace kd::ProgramIcons
