#include "session/ui/ModalLoops.h"

#include "session/AppContext.h"

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QList>
#include <QPointer>
#include <QThread>
#include <QWidget>

#include <algorithm>

namespace kd::ModalLoops {

Waiting::Waiting(AppContext &ctx, QEventLoop &loop)
    : m_ctx(ctx)
    , m_loop(loop)
{
    m_ctx.modalWaits.push_back(&loop);
}

Waiting::~Waiting()
{
    std::erase(m_ctx.modalWaits, &m_loop);
}

void closeAll(AppContext &ctx)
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
    const std::vector<QEventLoop *> loops = ctx.modalWaits;
    for (QEventLoop *loop : loops)
        loop->quit();
}

bool nestedIn(int outerLevel)
{
    return QThread::currentThread()->loopLevel() > outerLevel;
}

} // namespace kd::ModalLoops
