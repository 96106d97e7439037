#include "richtext/FontTextMeasurer.h"

#include "richtext/RichDocument.h"

#include <QFont>
#include <QGuiApplication>

namespace kd {

FontTextMeasurer::FontTextMeasurer(const QString &family)
{
    setFamily(family);
}

QString FontTextMeasurer::installedFamily(const QString &family)
{
    const QString key = family.trimmed().toLower();
    if (key.isEmpty() || key == u"arial")
        return QStringLiteral("Liberation Sans");
    if (key == u"times new roman")
        return QStringLiteral("Liberation Serif");
    return family.trimmed();
}

void FontTextMeasurer::setFamily(const QString &family)
{
    if (!m_font.isValid() || family.compare(m_family, Qt::CaseInsensitive) != 0) {
        m_family = family;
        m_font = QRawFont();
        if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) { // fonts need the GUI
            QFont font(installedFamily(family));
            font.setStyleStrategy(QFont::NoFontMerging);
            m_font = QRawFont::fromFont(font);
        }
        if (m_font.isValid())
            m_font.setPixelSize(kEmTwips); // one pixel of this raw font is one twip
        m_advances.clear();
        m_latin1.fill(-1);
    }
}

qreal FontTextMeasurer::advance(char16_t c) const
{
    if (c < m_latin1.size() && m_latin1[c] >= 0)
        return m_latin1[c];
    const auto it = m_advances.constFind(c);
    if (it != m_advances.cend())
        return *it;
    qreal w = kEmTwips / 2;
    if (m_font.isValid()) {
        const QList<quint32> glyphs = m_font.glyphIndexesForString(QString(QChar(c)));
        if (!glyphs.isEmpty()) {
            const QList<QPointF> advances = m_font.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
            w = 0;
            for (const QPointF &a : advances)
                w += a.x();
        }
    }
    if (c < m_latin1.size())
        m_latin1[c] = w;
    else
        m_advances.insert(c, w);
    return w;
}

qreal FontTextMeasurer::width(QStringView text) const
{
    qreal w = 0;
    for (const QChar c : text)
        w += advance(c.unicode());
    return w;
}

QList<qreal> FontTextMeasurer::prefixWidths(QStringView text) const
{
    // The same additions in the same order as width(), so every element equals it exactly.
    QList<qreal> widths(text.size() + 1);
    qreal *out = widths.data();
    qreal w = 0;
    *out++ = w;
    for (const QChar c : text) {
        w += advance(c.unicode());
        *out++ = w;
    }
    return widths;
}

int FontTextMeasurer::pages(QByteArrayView rtf) const
{
    if (!m_font.isValid())
        return 0;
    RichDocument document;
    return document.setRtf(rtf) ? document.layoutPages() : 0;
}

} // namespace kd
