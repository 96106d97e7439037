#include "letter/ui/LetterPreviewPanel.h"

#include "letter/ui/LetterPreviewPane.h"
#include "letter/ui/LetterWizardWidgets.h"
#include "richtext/ui/RichTextEditor.h"
#include "session/AppContext.h"
#include "session/IntervalTimer.h"
#include "session/ui/Twips.h"

#include <QEvent>
#include <QLabel>
#include <QTextEdit>
#include <QVBoxLayout>

namespace kd {

using LetterWizardWidgets::str;

LetterPreviewPanel::LetterPreviewPanel(QWidget &window, AppContext &ctx)
    : QFrame(&window)
    , m_window(window)
    , m_ctx(ctx)
{
    setObjectName(str(u"Picture11"));
    setFrameShape(QFrame::StyledPanel);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_toc1 = new RichTextEditor(this);
    m_toc1->setObjectName(str(u"Toc1"));
    m_toc1->setReadOnly(true);
    layout->addWidget(m_toc1);
    m_pane = std::make_unique<LetterPreviewPane>(*m_toc1);
    // The preview takes the focus only from the pointer over its right part.
    connect(m_toc1, &RichTextEditor::mouseMoved, this, [this](Qt::MouseButtons, Qt::KeyboardModifiers, int x, int) {
        if (Twips::fromPixels(x) > 3000)
            m_toc1->setFocus();
    });
    connect(m_toc1, &RichTextEditor::mousePressed, this, [this](Qt::MouseButton button, int, int) {
        if (button != Qt::LeftButton)
            return;
        if (!m_info->isHidden()) {
            m_info->hide();
            return;
        }
        m_info->show();
        m_noticeTimer->start(5000);
    });

    // The generator's measuring box and the two boxes that lie over it.
    m_txt = new QTextEdit(&window);
    m_txt->setObjectName(str(u"TXT"));
    m_txt->hide();
    for (const char16_t *name : {u"TXTHintergrund", u"TXTAbdeckung"}) {
        auto *cover = new QLabel(&window);
        cover->setObjectName(str(name));
        cover->hide();
    }
    m_info = new QLabel(str(u"Hier in der Textvorschau sind keine Änderungen möglich.\n"
                            u"Änderungen können später in der Textausgabe gemacht werden!"),
                        &window);
    m_info->setObjectName(str(u"TXTInfo"));
    m_info->setFrameShape(QFrame::Box);
    m_info->setAutoFillBackground(true);
    // A click on the notice closes it.
    m_info->installEventFilter(this);
    m_info->hide();
    m_noticeTimer = ctx.timers ? ctx.timers->create(QStringLiteral("TimerTXT")) : QtTimerSource().create(QStringLiteral("TimerTXT"));
    m_noticeTimer->onTimeout = [this] {
        m_noticeTimer->stop();
        m_info->hide();
        m_cvNote->hide();
    };
    m_cvNote = new QLabel(&window);
    m_cvNote->setObjectName(str(u"InfoZeile"));
    m_cvNote->setText(str(u"Änderungen dieser Tätigkeitsfelder können Sie im Lebenslauf vornehmen"));
    m_cvNote->hide();
}

LetterPreviewPanel::~LetterPreviewPanel() = default;

bool LetterPreviewPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_info && event->type() == QEvent::MouseButtonPress) {
        m_info->hide();
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

void LetterPreviewPanel::showCvNote()
{
    m_cvNote->show();
    m_noticeTimer->start(3000);
}

void LetterPreviewPanel::hideMeasuringBox()
{
    m_txt->hide();
}

void LetterPreviewPanel::print()
{
    m_toc1->printAsked(&m_window, m_ctx.asker.function());
}

} // namespace kd
