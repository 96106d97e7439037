#include "letter/ui/LetterPreviewPanel.h"

#include "letter/ui/LetterPreviewPane.h"
#include "letter/ui/LetterWizardWidgets.h"
#include "richtext/ui/RichTextEditor.h"
#include "session/AppContext.h"
#include "session/IntervalTimer.h"
#include "session/ui/Twips.h"
#include "session/ui/WidgetControls.h"

#include <QFrame>
#include <QLabel>
#include <QTextEdit>
#include <QVBoxLayout>

namespace kd {

using LetterWizardWidgets::str;

LetterPreviewPanel::LetterPreviewPanel(QWidget &window, AppContext &ctx)
    : QObject(&window)
    , m_window(window)
    , m_ctx(ctx)
{
    auto *frame = new QFrame(&window);
    frame->setObjectName(str(u"Picture11"));
    frame->setFrameShape(QFrame::StyledPanel);
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    m_toc1 = new RichTextEditor(frame);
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
        if (WidgetControls(&m_window).get(QStringLiteral("TXTInfo"), ControlProperty::Visible).toBool()) {
            show(QStringLiteral("TXTInfo"), false);
            return;
        }
        show(QStringLiteral("TXTInfo"), true);
        m_noticeTimer->start(5000);
    });

    // The generator's measuring box and the two boxes that lie over it.
    auto *txt = new QTextEdit(&window);
    txt->setObjectName(str(u"TXT"));
    txt->hide();
    for (const char16_t *name : {u"TXTHintergrund", u"TXTAbdeckung"}) {
        auto *cover = new QLabel(&window);
        cover->setObjectName(str(name));
        cover->hide();
    }
    auto *info = new QLabel(str(u"Hier in der Textvorschau sind keine Änderungen möglich.\n"
                              u"Änderungen können später in der Textausgabe gemacht werden!"),
                            &window);
    info->setObjectName(str(u"TXTInfo"));
    info->setFrameShape(QFrame::Box);
    info->setAutoFillBackground(true);
    // A click on the notice closes it (the window's events).
    info->installEventFilter(&window);
    info->hide();
    m_noticeTimer = ctx.timers ? ctx.timers->create(QStringLiteral("TimerTXT")) : QtTimerSource().create(QStringLiteral("TimerTXT"));
    m_noticeTimer->onTimeout = [this] {
        m_noticeTimer->stop();
        show(QStringLiteral("TXTInfo"), false);
        show(QStringLiteral("InfoZeile"), false);
    };
    auto *line = new QLabel(&window);
    line->setObjectName(str(u"InfoZeile"));
    line->setText(str(u"Änderungen dieser Tätigkeitsfelder können Sie im Lebenslauf vornehmen"));
    line->hide();
}

LetterPreviewPanel::~LetterPreviewPanel() = default;

void LetterPreviewPanel::show(const QString &name, bool visible)
{
    WidgetControls(&m_window).set(name, ControlProperty::Visible, visible);
}

void LetterPreviewPanel::hideNoticesAfter(int ms)
{
    m_noticeTimer->start(ms);
}

void LetterPreviewPanel::print()
{
    m_toc1->printAsked(&m_window, m_ctx.asker.function());
}

} // namespace kd
