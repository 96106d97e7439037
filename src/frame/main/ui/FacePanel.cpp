#include "frame/main/ui/FacePanel.h"

#include "session/ui/ReadableColours.h"

#include <QApplication>
#include <QChildEvent>
#include <QLabel>
#include <QPainter>
#include <QPen>

namespace kd {

namespace {

// `palette` with every role set, so that a control handed it keeps none of the desktop's.
QPalette everyRoleSet(QPalette palette)
{
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = QPalette::ColorGroup(group);
            const auto r = QPalette::ColorRole(role);
            palette.setBrush(g, r, palette.brush(g, r));
        }
    }
    return palette;
}

// Dark text on a light face (light on a dark one) in every role, whatever the desktop's colours.
QPalette paletteOnFace(const QColor &face)
{
    QPalette palette(face, face);
    const QColor text = palette.color(QPalette::Active, QPalette::WindowText);
    const QColor muted = face.lightness() > 128 ? QColor(0x60, 0x60, 0x60) : QColor(0xb0, 0xb0, 0xb0);
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::PlaceholderText, muted);
        palette.setColor(group, QPalette::ToolTipBase, palette.color(group, QPalette::Base));
        palette.setColor(group, QPalette::ToolTipText, text);
    }
    palette.setColor(QPalette::Disabled, QPalette::PlaceholderText, muted);
    return palette;
}

} // namespace

FacePanel::FacePanel(const Face &face, QWidget *parent)
    : QFrame(parent)
    , m_face(face)
{
    const bool readable = ReadableColours::contrast(QApplication::palette().color(QPalette::WindowText), face.face)
        >= ReadableColours::kReadable;
    // Under a light desktop only the shades are the panel's own: the rest follows the desktop.
    // Under a dark one every colour is the panel's, taken from its face alone: the style's
    // standard palette is the desktop's own under a platform theme, light text and all.
    QPalette palette = readable ? QPalette() : everyRoleSet(paletteOnFace(face.face));
    // The shades a style sheet's face gives the controls on it.
    palette.setColor(QPalette::Window, face.face);
    palette.setColor(QPalette::Button, face.face);
    palette.setColor(QPalette::Light, face.face.lighter(115));
    palette.setColor(QPalette::Midlight, face.face.lighter(107));
    palette.setColor(QPalette::Dark, face.face.darker(150));
    palette.setColor(QPalette::Shadow, face.face.darker(300));
    m_controls = palette;
    // A face drawn as rectangles covers every pixel of the panel: what lies beneath it is not
    // painted first.
    setAttribute(Qt::WA_OpaquePaintEvent, drawnAsRectangles() && face.face.alpha() == 255);
}

bool FacePanel::event(QEvent *event)
{
    // Qt gives a control made after its parent's palette was set the desktop's palette, not the
    // parent's: the panel sets its palette when it is first polished, its controls made by then,
    // and hands it to each control made later when that one is polished, over the roles the
    // control set itself (a text colour of its own).
    if (event->type() == QEvent::Polish) {
        setPalette(m_controls);
        m_handedOn = true;
    } else if (event->type() == QEvent::ChildPolished && m_handedOn) {
        auto *child = qobject_cast<QWidget *>(static_cast<QChildEvent *>(event)->child());
        if (child && !child->isWindow() && !hasPanelPalette(child->palette()))
            child->setPalette(child->palette().resolve(m_controls));
    }
    return QFrame::event(event);
}

bool FacePanel::hasPanelPalette(const QPalette &palette) const
{
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::Dark}) {
        if (palette.color(role) != m_controls.color(role))
            return false;
    }
    return true;
}

bool FacePanel::drawnAsRectangles() const
{
    const bool framed = m_face.border.isValid() && m_face.borderWidth > 0;
    return !framed || m_face.edges != (Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge);
}

void FacePanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRectF outer = rect();
    const bool framed = m_face.border.isValid() && m_face.borderWidth > 0;
    if (drawnAsRectangles()) {
        // A face without corners, with its border on some edges.
        painter.fillRect(outer, m_face.face);
        if (!framed)
            return;
        const qreal w = m_face.borderWidth;
        if (m_face.edges & Qt::LeftEdge)
            painter.fillRect(QRectF(outer.left(), outer.top(), w, outer.height()), m_face.border);
        if (m_face.edges & Qt::RightEdge)
            painter.fillRect(QRectF(outer.right() - w, outer.top(), w, outer.height()), m_face.border);
        if (m_face.edges & Qt::TopEdge)
            painter.fillRect(QRectF(outer.left(), outer.top(), outer.width(), w), m_face.border);
        if (m_face.edges & Qt::BottomEdge)
            painter.fillRect(QRectF(outer.left(), outer.bottom() - w, outer.width(), w), m_face.border);
        return;
    }
    // The rounded outline costs more to draw than to copy: over a plain face with nothing else
    // beneath its corners it is drawn once onto that face and copied at every later paint, which
    // gives the same pixels.
    const QColor beneath = faceBeneath();
    if (!beneath.isValid()) {
        drawRounded(painter);
        return;
    }
    if (m_drawn.size() != size() || m_drawnOn != beneath) {
        m_drawn = QPixmap(size());
        m_drawn.fill(beneath);
        QPainter onto(&m_drawn);
        drawRounded(onto);
        m_drawnOn = beneath;
    }
    painter.drawPixmap(0, 0, m_drawn);
}

void FacePanel::drawRounded(QPainter &painter) const
{
    // The border as a line along the outline's inside, the face within it.
    const qreal w = m_face.borderWidth;
    painter.setRenderHint(QPainter::Antialiasing, m_face.radius > 0);
    painter.setPen(QPen(m_face.border, w));
    painter.setBrush(m_face.face);
    const qreal r = qMax<qreal>(0, m_face.radius - w / 2);
    painter.drawRoundedRect(QRectF(rect()).adjusted(w / 2, w / 2, -w / 2, -w / 2), r, r);
}

QColor FacePanel::faceBeneath() const
{
    // On whole pixels only, on a panel without border whose face covers it, and where no other
    // control of that panel lies beneath this one.
    const auto *panel = dynamic_cast<const FacePanel *>(parentWidget());
    if (!panel || !panel->testAttribute(Qt::WA_OpaquePaintEvent) || panel->m_face.border.isValid()
        || devicePixelRatioF() != 1)
        return {};
    for (const QObject *sibling : panel->children()) {
        if (sibling == this)
            return panel->m_face.face;
        const auto *widget = qobject_cast<const QWidget *>(sibling);
        if (widget && !widget->isWindow() && widget->isVisible() && widget->geometry().intersects(geometry()))
            return {};
    }
    return {};
}

void TextLook::applyTo(QWidget *widget) const
{
    // Only what the look sets: the rest of the font stays inherited.
    QFont font;
    if (pointSize > 0)
        font.setPointSizeF(pointSize);
    if (bold)
        font.setBold(true);
    if (italic)
        font.setItalic(true);
    if (underline)
        font.setUnderline(true);
    widget->setFont(font);
    if (colour.isValid()) {
        QPalette palette;
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(role, colour);
        widget->setPalette(palette);
    }
}

QLabel *panelLabel(const QString &name, const QString &text, QWidget *parent, const TextLook &look)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    look.applyTo(label);
    return label;
}

} // namespace kd
