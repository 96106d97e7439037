#pragma once

#include <QColor>
#include <QHash>
#include <QString>
#include <QWidget>

class QButtonGroup;
class QToolButton;

namespace kd {

// A bar of checkable buttons addressed by key ("btn1", "btn2", ...), exactly one of them checked,
// each with its own enabled state and text colour. Checking a button from code raises the same
// notification as a click, so code that moves to the next slot runs the slot's handler.
class SlotBar : public QWidget
{
    Q_OBJECT

public:
    explicit SlotBar(const QString &name, QWidget *parent = nullptr);

    // Buttons "btn1" .. "btn<count>" captioned "1" .. "<count>".
    void addNumberedButtons(int count);
    void addButton(const QString &key, const QString &caption);

    QToolButton *button(const QString &key) const { return m_buttons.value(key); }
    int count() const { return int(m_keys.size()); }
    QString keyAt(int index) const; // 1-based
    // Key of the checked button, empty when none is.
    QString checkedKey() const;

    // Checks the button as a click does and raises clicked(key); nothing for an unknown key.
    void check(const QString &key);
    void setButtonEnabled(const QString &key, bool enabled);
    bool isButtonEnabled(const QString &key) const;
    void setButtonColor(const QString &key, const QColor &color);
    QColor buttonColor(const QString &key) const;

Q_SIGNALS:
    void clicked(const QString &key);
    // The pointer came over a button.
    void hovered(const QString &key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QButtonGroup *m_group;
    QStringList m_keys;
    QHash<QString, QToolButton *> m_buttons;
};

} // namespace kd
