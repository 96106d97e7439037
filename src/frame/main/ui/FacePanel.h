#pragma once

#include <QColor>
#include <QFrame>
#include <QPalette>
#include <QPixmap>

class QLabel;

namespace kd {

// A panel of the main window's work area, and the area itself: a face of one colour with a
// border and rounded corners, painted by the panel rather than through a style sheet (a style
// sheet puts every control beneath it under the style-sheet style, which the start pays for at
// every control). The controls on it take the face's shades, so that its buttons are tinted by
// it; under a dark desktop theme, where the desktop's text colour does not read on the face, they
// take the style's light palette with them.
class FacePanel : public QFrame
{
public:
    struct Face
    {
        QColor face{};
        QColor border{}; // none: no border
        int borderWidth = 1;
        int radius = 0;
        Qt::Edges edges = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge; // where the border runs
    };

    FacePanel(const Face &face, QWidget *parent);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Whether `palette` holds the panel's shades already, inherited.
    bool hasPanelPalette(const QPalette &palette) const;
    // Whether the face is drawn as rectangles (no border or not all round), else as a rounded outline.
    bool drawnAsRectangles() const;
    // The face and border with round corners.
    void drawRounded(QPainter &painter) const;
    // The plain face its corners show, where that is all they show; none otherwise.
    QColor faceBeneath() const;

    Face m_face;
    QPalette m_controls; // the panel's palette, which the controls on it take
    bool m_handedOn = false; // the panel has its palette
    QPixmap m_drawn; // the rounded face as last drawn, on the face of m_drawnOn
    QColor m_drawnOn;
};

// How a text of the work area looks: its colour and, over the font it inherits, its size and
// weight. Set as the widget's own font and palette.
struct TextLook
{
    QColor colour{}; // none: the inherited colour
    qreal pointSize = 0; // 0: the inherited size
    bool bold = false;
    bool italic = false;
    bool underline = false;

    void applyTo(QWidget *widget) const;
};

// A wrapping label named `name` on a panel, looking as `look` says.
QLabel *panelLabel(const QString &name, const QString &text, QWidget *parent, const TextLook &look = {});

} // namespace kd
