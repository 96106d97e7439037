#include "session/ui/ProgramIcons.h"

#include <QFile>
#include <QIconEngine>
#include <QList>
#include <QPainter>
#include <QSize>

#include <algorithm>
#include <array>

// Resources of a static library are registered when first asked for: nothing else would link them in.
static void registerProgramIcons()
{
    Q_INIT_RESOURCE(icons);
}

namespace kd::ProgramIcons {

namespace {

constexpr std::array<int, 4> Sizes = {16, 22, 24, 32};

QString file(const QString &name, int size)
{
    return QStringLiteral(":/icons/%1/%2.png").arg(size).arg(name);
}

// An icon whose images are read when it is first drawn at a size, and whose image files are
// looked for when it is first asked about: a QIcon made from files reads every one of them at
// once, and the menus hold many icons that the start never shows.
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
        const int side = best(size);
        return QSize(side, side).boundedTo(size);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const int side : found())
            sizes.append(QSize(side, side));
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
    // The sizes there are images in. As icon themes do, a name without an image falls back to
    // its shorter forms ("document-open-recent" to "document-open").
    const QList<int> &found()
    {
        if (m_looked)
            return m_sizes;
        m_looked = true;
        for (QString shorter = m_name; !shorter.isEmpty();
             shorter.truncate(std::max<qsizetype>(0, shorter.lastIndexOf(u'-')))) {
            for (const int size : Sizes) {
                if (QFile::exists(file(shorter, size)))
                    m_sizes.append(size);
            }
            if (!m_sizes.isEmpty()) {
                m_name = shorter;
                break;
            }
        }
        return m_sizes;
    }
    // The smallest image at least as large as asked for, or else the largest.
    int best(const QSize &size)
    {
        const QList<int> &sizes = found();
        const int wanted = std::min(size.width(), size.height());
        for (const int side : sizes) {
            if (side >= wanted)
                return side;
        }
        return sizes.isEmpty() ? 0 : sizes.last();
    }
    const QIcon &read(const QSize &size)
    {
        const int side = best(size);
        if (side > 0 && !m_read.contains(side)) {
            m_icon.addFile(file(m_name, side), QSize(side, side));
            m_read.append(side);
        }
        return m_icon;
    }

    QString m_name;
    bool m_looked = false;
    QList<int> m_sizes;
    QList<int> m_read;
    QIcon m_icon;
};

} // namespace

QIcon icon(const QString &name)
{
    static const bool registered = (registerProgramIcons(), true);
    Q_UNUSED(registered);
    if (name.isEmpty())
        return {};
    return QIcon(new CompiledIconEngine(name));
}

} // namespace kd::ProgramIcons
