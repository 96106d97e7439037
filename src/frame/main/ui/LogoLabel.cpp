#include "frame/main/ui/LogoLabel.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QPainter>
#include <QTextOption>

namespace kd {

LogoLabel::LogoLabel(const QString &html, QWidget *parent)
    : QWidget(parent)
    , m_html(html)
{
    m_document.setUndoRedoEnabled(false);
    m_document.setDocumentMargin(0);
    QTextOption option = m_document.defaultTextOption();
    option.setAlignment(Qt::AlignCenter);
    option.setWrapMode(QTextOption::ManualWrap);
    m_document.setDefaultTextOption(option);
}

QTextDocument &LogoLabel::document()
{
    // Font and width first, the text last: the document lays itself out once, when first asked.
    if (m_document.defaultFont() != font())
        m_document.setDefaultFont(font());
    if (m_document.textWidth() != width())
        m_document.setTextWidth(width());
    if (!m_filled) {
        m_filled = true;
        m_document.setHtml(m_html);
    }
    return m_document;
}

void LogoLabel::paintEvent(QPaintEvent *)
{
    QTextDocument &doc = document();
    // Centred upright as a label centres it: on whole pixels, from the top when it is too high.
    const qreal textHeight = doc.documentLayout()->documentSize().height();
    const QRect area = QRectF(0, qMax((height() - textHeight) / 2, qreal(0)), width(), height()).toAlignedRect();
    QPainter painter(this);
    painter.translate(area.topLeft());
    painter.setClipRect(area.translated(-area.topLeft()));
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    context.palette.setColor(QPalette::Text, context.palette.color(foregroundRole()));
    doc.documentLayout()->draw(&painter, context);
}

void LogoLabel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange)
        update();
    QWidget::changeEvent(event);
}

} // namespace kd
