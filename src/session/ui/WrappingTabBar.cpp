#include "session/ui/WrappingTabBar.h"

#include "session/ui/FlowLayout.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QToolButton>

#include <algorithm>

namespace kd {

WrappingTabBar::WrappingTabBar(QWidget *parent)
    : QWidget(parent)
    , m_group(new QButtonGroup(this))
    , m_layout(new FlowLayout(this, 0, 0))
{
    m_group->setExclusive(true);
    setFocusPolicy(Qt::TabFocus);
    // Not fixed in height: a fixed height would be the one-row hint, and the further rows
    // would be cut off. The layouts give the strip the height its width needs.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    connect(m_group, &QButtonGroup::idClicked, this, [this](int index) {
        Q_EMIT tabBarClicked(index);
        setCurrentIndex(index);
    });
}

int WrappingTabBar::addTab(const QString &text)
{
    auto *tab = new QToolButton(this);
    tab->setText(text);
    tab->setCheckable(true);
    tab->setAutoRaise(true);
    tab->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The strip takes the focus as a whole, as a tab bar does.
    tab->setFocusPolicy(Qt::NoFocus);
    tab->installEventFilter(this);
    const int index = count();
    m_group->addButton(tab, index);
    m_layout->addWidget(tab);
    if (m_current < 0)
        setCurrentIndex(index);
    return index;
}

int WrappingTabBar::count() const
{
    return int(m_group->buttons().size());
}

QAbstractButton *WrappingTabBar::tabButton(int index) const
{
    return m_group->button(index);
}

QString WrappingTabBar::tabText(int index) const
{
    const QAbstractButton *tab = tabButton(index);
    return tab ? tab->text() : QString();
}

void WrappingTabBar::setTabText(int index, const QString &text)
{
    if (QAbstractButton *tab = tabButton(index))
        tab->setText(text);
}

QIcon WrappingTabBar::tabIcon(int index) const
{
    const QAbstractButton *tab = tabButton(index);
    return tab ? tab->icon() : QIcon();
}

void WrappingTabBar::setTabIcon(int index, const QIcon &icon)
{
    if (QAbstractButton *tab = tabButton(index))
        tab->setIcon(icon);
}

void WrappingTabBar::setCurrentIndex(int index)
{
    QAbstractButton *tab = tabButton(index);
    if (!tab)
        return;
    tab->setChecked(true);
    if (index == m_current)
        return;
    m_current = index;
    Q_EMIT currentChanged(index);
}

bool WrappingTabBar::eventFilter(QObject *watched, QEvent *event)
{
    // A tab's mnemonic makes it current at once, as a tab bar's does; where several tabs share
    // the letter, each press goes on to the next of them.
    if (event->type() == QEvent::Shortcut) {
        if (const int index = m_group->id(qobject_cast<QAbstractButton *>(watched)); index >= 0) {
            setCurrentIndex(index);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void WrappingTabBar::keyPressEvent(QKeyEvent *event)
{
    // Left and right as the strip reads, also from right to left.
    int step = event->key() == Qt::Key_Right ? 1 : event->key() == Qt::Key_Left ? -1 : 0;
    if (step == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (isRightToLeft())
        step = -step;
    setCurrentIndex(std::clamp(m_current + step, 0, count() - 1));
}

} // namespace kd
