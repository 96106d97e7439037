/*
 * Builds a read-only preview and a hidden notice label, both children of the window, and wires
 * mouse input and one timer to them. A left click in the editor toggles the notice, and a press on
 * the notice reaches the event filter, which hides it. The timer's timeout hides both the notice
 * and the optional line, so the two share one deadline.
 */
#include "session/ui/WizardPreview.h"

#include "richtext/ui/RichTextEditor.h"
#include "session/AppContext.h"
#include "session/ui/Twips.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

namespace kd {

WizardPreview::WizardPreview(QWidget &window, AppContext &ctx, const QString &frameName)
    : QObject(&window)
{
    m_frame = new QFrame(&window);
    m_frame->setObjectName(frameName);
    m_frame->setFrameShape(QFrame::StyledPanel);
    auto *layout = new QHBoxLayout(m_frame);
    layout->setContentsMargins(0, 0, 0, 0);
    m_editor = new RichTextEditor(m_frame);
    m_editor->setObjectName(QStringLiteral("Toc1"));
    m_editor->setReadOnly(true);
    // Without tracking, Qt reports moves only while a button is held, and hovering could not set
    // the focus.
    m_editor->viewport()->setMouseTracking(true);
    layout->addWidget(m_editor);
    connect(m_editor, &RichTextEditor::mousePressed, this, [this](Qt::MouseButton button, int, int) {
        if (button == Qt::LeftButton)
            toggleNotice();
    });
    // The preview takes the focus only from the pointer over its right part, so that the boxes
    // keep it while the pointer passes the page's edge.
    connect(m_editor, &RichTextEditor::mouseMoved, this, [this](Qt::MouseButtons, Qt::KeyboardModifiers, int x, int) {
        // 3000 twips are about 2.1 inches (1440 to the inch).
        if (Twips::fromPixels(x) > 3000)
            m_editor->setFocus();
    });

    m_notice = new QLabel(QStringLiteral("Hier in der Textvorschau sind keine Änderungen möglich.\n"
                                         "Änderungen können später in der Textausgabe gemacht werden!"),
                          &window);
    m_notice->setObjectName(QStringLiteral("TXTInfo"));
    m_notice->setFrameShape(QFrame::Box);
    m_notice->setAutoFillBackground(true);
    m_notice->installEventFilter(this);
    m_notice->hide();
    m_noticeTimer = ctx.timers ? ctx.timers->create(QStringLiteral("TimerTXT")) : QtTimerSource().create(QStringLiteral("TimerTXT"));
    m_noticeTimer->onTimeout = [this] {
        m_noticeTimer->stop();
        m_notice->hide();
        // Null until setTimedLine() is called.
        if (m_line)
            m_line->hide();
    };
}

WizardPreview::~WizardPreview() = default;

void WizardPreview::toggleNotice()
{
    // isHidden() asks about the label's own state; isVisible() would also be false while the
    // window is not shown.
    if (!m_notice->isHidden()) {
        m_notice->hide();
        return;
    }
    m_notice->show();
    m_noticeTimer->start(5000);
}

void WizardPreview::showTimedLine(int ms)
{
    // Needs setTimedLine() first: the pointer is not checked here.
    m_line->show();
    m_noticeTimer->start(ms);
}

bool WizardPreview::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_notice && event->type() == QEvent::MouseButtonPress) {
        m_notice->hide();
        // Consumes the press, so neither the label nor its parent handles it.
        return true;
    }
    return false;
}

} // namespace kd
