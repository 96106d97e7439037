#pragma once

#include <QIcon>
#include <QString>
#include <QWidget>

class QAbstractButton;
class QButtonGroup;

namespace kd {

class FlowLayout;

// A tab strip whose tabs go on in a further row where the strip is too narrow for all of them,
// so that every tab's caption shows whole and none hides behind scroll arrows. Each tab is a
// checkable button of an exclusive group in a flowing layout: tool tips, accessibility,
// mnemonics and right-to-left come with the stock widgets. The strip itself takes the focus
// (tabbing to it); the arrow keys move the current tab.
class WrappingTabBar : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentChanged)

public:
    explicit WrappingTabBar(QWidget *parent = nullptr);

    // Adds a tab (its caption may carry a mnemonic, "&Studium"); the first becomes current.
    int addTab(const QString &text);
    int count() const;
    QString tabText(int index) const;
    void setTabText(int index, const QString &text);
    QIcon tabIcon(int index) const;
    void setTabIcon(int index, const QIcon &icon);

    int currentIndex() const { return m_current; }
    void setCurrentIndex(int index);

    // The button that is the tab, where it lies and what a click reaches.
    QAbstractButton *tabButton(int index) const;

Q_SIGNALS:
    void currentChanged(int index);
    // A click on a tab, whether or not it was current.
    void tabBarClicked(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QButtonGroup *m_group;
    FlowLayout *m_layout;
    int m_current = -1;
};

} // namespace kd
