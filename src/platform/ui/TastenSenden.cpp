#include "platform/ui/TastenSenden.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

namespace kd {

namespace {

void postKey(QWidget *target, int key, Qt::KeyboardModifiers modifiers, const QString &text = {})
{
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, modifiers, text));
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, key, modifiers, text));
}

int namedKey(const QString &name)
{
    const QString upper = name.toUpper();
    if (upper == u"TAB")
        return Qt::Key_Tab;
    if (upper == u"BACKSPACE" || upper == u"BKSP")
        return Qt::Key_Backspace;
    if (upper == u"DOWN")
        return Qt::Key_Down;
    if (upper == u"UP")
        return Qt::Key_Up;
    if (upper == u"HOME")
        return Qt::Key_Home;
    if (upper == u"ESC")
        return Qt::Key_Escape;
    return 0;
}

} // namespace

void TastenSenden(const QString &keys)
{
    QWidget *target = QApplication::focusWidget();
    if (!target)
        return;
    bool shift = false;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QChar ch = keys[i];
        if (ch == u'+') {
            shift = true;
            continue;
        }
        if (ch == u'%' || ch == u'^')
            continue;
        if (ch == u'{') {
            const qsizetype close = keys.indexOf(u'}', i + 1);
            const int key = close > i ? namedKey(keys.mid(i + 1, close - i - 1)) : 0;
            if (key != 0) {
                i = close;
                if (key == Qt::Key_Tab && shift)
                    postKey(target, Qt::Key_Backtab, Qt::ShiftModifier);
                else
                    postKey(target, key, Qt::NoModifier);
                continue;
            }
            // An unknown name: the brace is dropped and the rest read as characters.
            continue;
        }
        postKey(target, 0, Qt::NoModifier, QString(ch));
    }
}

} // namespace kd
