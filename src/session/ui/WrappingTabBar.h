#pragma once

#include <QTabBar>

namespace kd {

// A tab strip whose tabs go on in a further row where the strip is too narrow for all of them,
// so that every tab's caption shows whole and none hides behind scroll arrows. Tabs, icons,
// the current tab and its signals are QTabBar's own; only where the tabs lie differs.
class WrappingTabBar : public QTabBar
{
    Q_OBJECT

public:
    explicit WrappingTabBar(QWidget *parent = nullptr);

    // Where the tab lies in the strip's present width.
    QRect wrappedTabRect(int index) const;
    int wrappedTabAt(const QPoint &pos) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void tabLayoutChange() override;

private:
    // Each tab's place for the given width; rows are filled left to right.
    QList<QRect> layOut(int width) const;

    int m_hovered = -1;
};

} // namespace kd
