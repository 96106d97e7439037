/*
 * Builds a row of exclusive buttons and translates between them and their string keys. Each button
 * carries its key as a dynamic property, from which the checked key and the hover signal are read
 * back, while a hash leads from key to button and a list keeps the order of adding. User clicks
 * and check() both end in clicked(key), so listeners need only one handler.
 */
#include "cv/ui/SlotBar.h"

#include "session/ui/ReadableColours.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QToolButton>

namespace kd {

namespace {

constexpr const char *kKey = "kdSlotKey";
constexpr const char *kColor = "kdSlotColor";

} // namespace

SlotBar::SlotBar(const QString &name, QWidget *parent)
    : QWidget(parent)
    , m_group(new QButtonGroup(this))
{
    setObjectName(name);
    m_group->setExclusive(true);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    // The stretch stays the last layout item and keeps the buttons packed to the left.
    layout->addStretch();
}

void SlotBar::addNumberedButtons(int count)
{
    for (int n = 1; n <= count; ++n)
        addButton(QStringLiteral("btn%1").arg(n), QString::number(n));
}

void SlotBar::addButton(const QString &key, const QString &caption)
{
    auto *b = new QToolButton(this);
    b->setObjectName(key);
    b->setText(caption);
    b->setCheckable(true);
    b->setProperty(kKey, key);
    b->installEventFilter(this);
    m_group->addButton(b);
    auto *layout = static_cast<QHBoxLayout *>(this->layout());
    // Inserts before the trailing stretch: the first button finds a count of 1 and goes to index
    // 0, the second finds 2 and goes to index 1.
    layout->insertWidget(layout->count() - 1, b);
    m_keys << key;
    m_buttons.insert(key, b);
    connect(b, &QToolButton::clicked, this, [this, key] { Q_EMIT clicked(key); });
}

QString SlotBar::keyAt(int index) const
{
    // With three buttons, 1 gives the first key and 3 the last; 0 and 4 give an empty string.
    return index >= 1 && index <= m_keys.size() ? m_keys.at(index - 1) : QString();
}

QString SlotBar::checkedKey() const
{
    const QAbstractButton *b = m_group->checkedButton();
    return b ? b->property(kKey).toString() : QString();
}

void SlotBar::check(const QString &key)
{
    QToolButton *b = button(key);
    if (!b)
        return;
    // setChecked() does not raise the button's clicked signal, so the bar's own is emitted by
    // hand, also when the button was already checked.
    b->setChecked(true);
    Q_EMIT clicked(key);
}

void SlotBar::setButtonEnabled(const QString &key, bool enabled)
{
    if (QToolButton *b = button(key))
        b->setEnabled(enabled);
}

bool SlotBar::isButtonEnabled(const QString &key) const
{
    const QToolButton *b = button(key);
    return b && b->isEnabled();
}

void SlotBar::setButtonColor(const QString &key, const QColor &color)
{
    QToolButton *b = button(key);
    if (!b)
        return;
    // Keeps the colour as asked for, so buttonColor() returns it and not the adapted shade shown.
    b->setProperty(kColor, color);
    // A style sheet, because the windows' own style sheets would override a palette. The colour
    // keeps its hue, lighter or darker where the desktop's button face (a dark theme's grey, in
    // the shades a style paints it with) would not let it read.
    QColor shown = color;
    // Each face adjusts the result of the one before. An invalid colour skips this and clears the
    // style sheet.
    if (shown.isValid()) {
        for (const QPalette::ColorRole face : {QPalette::Button, QPalette::Midlight, QPalette::Light})
            shown = ReadableColours::readable(shown, b->palette().color(face));
    }
    b->setStyleSheet(shown.isValid() ? QStringLiteral("color: %1;").arg(shown.name()) : QString());
}

QColor SlotBar::buttonColor(const QString &key) const
{
    const QToolButton *b = button(key);
    return b ? b->property(kColor).value<QColor>() : QColor();
}

bool SlotBar::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Enter)
        Q_EMIT hovered(watched->property(kKey).toString());
    return QWidget::eventFilter(watched, event);
}

} // namespace kd
