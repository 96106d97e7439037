#include "session/ui/ModalLoops.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QList>
#include <QPointer>
#include <QThread>
#include <QWidget>

#include <algorithm>

namespace kd::ModalLoops {

namespace {

// The modal windows' waits of the GUI thread, innermost last.
QList<QEventLoop *> &waits()
{
    static QList<QEventLoop *> loops;
    return loops;
}

} // namespace

Waiting::Waiting(QEventLoop &loop)
    : m_loop(loop)
{
    waits().append(&loop);
}

Waiting::~Waiting()
{
    waits().removeOne(&m_loop);
}

void closeAll()
{
    // A drop-down menu or another popup runs a loop of its own (QMenu::exec): it goes first,
    // innermost first, as a click elsewhere closes it.
    for (int guard = 0; guard < 16; ++guard) {
        QWidget *popup = QApplication::activePopupWidget();
        if (!popup)
            break;
        popup->close();
    }
    QList<QPointer<QDialog>> dialogs;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<QDialog *>(widget); dialog && dialog->isVisible())
            dialogs.append(dialog);
    }
    // A rejected dialog may close another one.
    for (const QPointer<QDialog> &dialog : std::as_const(dialogs)) {
        if (dialog && dialog->isVisible())
            dialog->reject();
    }
    const QList<QEventLoop *> loops = waits();
    for (QEventLoop *loop : loops)
        loop->quit();
}

bool nestedIn(int outerLevel)
{
    return QThread::currentThread()->loopLevel() > outerLevel;
}

} // namespace kd::ModalLoops
