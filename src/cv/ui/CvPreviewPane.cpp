/*
 * Builds the CV preview with its row of order and text options, and a waiting note that can lie
 * over it. A choice by the user is written to the program state first, and then the m_preview
 * callback is asked for a new preview. The waiting note reports its first paint through a one-time
 * callback, so that slow work can start once the note is coming up.
 */
#include "cv/ui/CvPreviewPane.h"

#include "cv/ui/EditorPreviewTarget.h"
#include "richtext/ui/RichTextEditor.h"
#include "session/AppContext.h"
#include "session/ui/FlowLayout.h"
#include "session/ui/WizardPreview.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QVBoxLayout>

#include <utility>

namespace kd {

CvPreviewPane::CvPreviewPane(QWidget &window, AppContext &ctx, Preview preview)
    : QObject(&window)
    , m_window(window)
    , m_ctx(ctx)
    , m_preview(std::move(preview))
{
    buildPreview();
    buildOptions();
}

// Defined here, where EditorPreviewTarget is a complete type, as the unique_ptr needs for deleting
// it.
CvPreviewPane::~CvPreviewPane() = default;

// The pane keeps ownership; the pointer is good only as long as the pane lives.
PreviewTarget *CvPreviewPane::target() const
{
    return m_target.get();
}

QWidget *CvPreviewPane::frame() const
{
    return m_pane->frame();
}

QLabel *CvPreviewPane::notice() const
{
    return m_pane->notice();
}

// The target refers to the editor inside the pane, so the pane has to be made first.
void CvPreviewPane::buildPreview()
{
    m_pane = new WizardPreview(m_window, m_ctx, QStringLiteral("TXTRahmen"));
    m_toc1 = m_pane->editor();
    m_target = std::make_unique<EditorPreviewTarget>(*m_toc1);
    auto *caption = new QLabel(QStringLiteral("              Vorschau für Lebenslauf:"), &m_window);
    caption->setObjectName(QStringLiteral("VorschauLabel"));
    m_caption = caption;
}

void CvPreviewPane::buildOptions()
{
    auto *panel = new QFrame(&m_window);
    panel->setObjectName(QStringLiteral("ChronologieLabel"));
    m_options = panel;
    // Two lines of room: the options wrap where the preview's width does not hold them all.
    auto *layout = new FlowLayout(panel);
    auto *label10 = new QLabel(QStringLiteral("Lebenslauf:"), panel);
    label10->setObjectName(QStringLiteral("Label_10"));
    m_orderLabel = label10;
    layout->addWidget(label10);
    m_chronology = new QButtonGroup(this);
    const QStringList captions = {QStringLiteral("chronologisch"), QStringLiteral("umgekehrt-chronologisch"),
                                  QStringLiteral("europäisch")};
    for (int i = 1; i <= 3; ++i) {
        auto *option = new QRadioButton(captions[i - 1], panel);
        option->setObjectName(QStringLiteral("ChronologieOption_%1").arg(i));
        // The order options stay hidden until showOrderOptions() asks for them.
        option->hide();
        m_chronology->addButton(option, i);
        layout->addWidget(option);
        // Unlike clicked, toggled also fires for setChecked(), so showOrder() gets a preview too.
        // A change of order toggles two buttons, and only the one switched on may act.
        connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                chronologyChosen(i);
        });
    }
    m_bold = new QCheckBox(QStringLiteral("Fettschrift"), panel);
    m_bold->setObjectName(QStringLiteral("FettschriftCheck"));
    m_bold->setToolTip(QStringLiteral("Berufsbezeichnungen und Abschlüsse werden in Fettschrift dargestellt"));
    m_short = new QCheckBox(QStringLiteral("Kurztext"), panel);
    m_short->setObjectName(QStringLiteral("KurzeTextlaengeCheck"));
    m_short->setToolTip(QStringLiteral("Text ohne Leerzeilen"));
    for (QCheckBox *check : {m_bold, m_short}) {
        layout->addWidget(check);
        // A tick by mouse or keyboard: `clicked` carries the state the box shows afterwards.
        connect(check, &QCheckBox::clicked, this, [this] { textOptionClicked(); });
    }
}

void CvPreviewPane::setOrderTips()
{
    const QStringList tips = {QStringLiteral("Konventioneller Lebenslauf: Die ältesten Daten zuerst"),
                              QStringLiteral("Innerhalb jedes Eingabeabschnittes die neuesten Daten zuerst "),
                              QStringLiteral("Zuerst die Berufstätigkeit, dann Studium/Ausbildungen und zuletzt Schulbildung")};
    for (int i = 1; i <= 3; ++i)
        m_chronology->button(i)->setToolTip(tips[i - 1]);
}

void CvPreviewPane::showOrderOptions(bool visible)
{
    for (int i = 1; i <= 3; ++i)
        m_chronology->button(i)->setVisible(visible);
}

// Orders run from 0 to 2, button ids from 1 to 3; button() returns null for any other id, so order
// must stay in that range. A change runs on into chronologyChosen(), while an order already shown
// does nothing.
void CvPreviewPane::showOrder(int order)
{
    if (QAbstractButton *option = m_chronology->button(order + 1); !option->isChecked())
        option->setChecked(true);
}

// setChecked() emits no clicked, so showing stored settings neither writes them back nor starts a
// preview.
void CvPreviewPane::showTextOptions(bool bold, bool shortText)
{
    m_bold->setChecked(bold);
    m_short->setChecked(shortText);
}

void CvPreviewPane::print()
{
    m_toc1->printAsked(&m_window, m_ctx.asker.function());
}

void CvPreviewPane::chronologyChosen(int index)
{
    // The record counts from 0: europäisch has id 3 and is stored as 2.
    m_ctx.state.record.LebenslaufChronologischFlag = qint16(index - 1);
    m_preview(QString(), QStringLiteral("0"));
}

void CvPreviewPane::textOptionClicked()
{
    ProgramState &s = m_ctx.state;
    // The two flags run in opposite directions, with -1 for true. Bold ticked gives 0, because
    // this flag means without bold; short text ticked gives -1.
    s.wizards.OhneFettschriftFlag = m_bold->isChecked() ? 0 : -1;
    s.wizards.KurztextFlag = m_short->isChecked() ? -1 : 0;
    m_preview(QStringLiteral("0"), QStringLiteral("0"));
}

// Creates the note at the first call and reuses it later. A callback still waiting from an earlier
// call is replaced without being run.
void CvPreviewPane::showWaiting(std::function<void()> painted)
{
    if (!m_waiting) {
        // Over the top of the empty preview: a layout of the editor's viewport keeps it centred.
        auto *waiting = new QFrame(m_toc1->viewport());
        waiting->setObjectName(QStringLiteral("VorschauWartenPicture"));
        waiting->setFrameShape(QFrame::Box);
        waiting->setAutoFillBackground(true);
        m_waiting = waiting;
        auto *note = new QVBoxLayout(m_waiting);
        auto *text = new QLabel(QStringLiteral("Die Vorschau wird erstellt …"), m_waiting);
        text->setObjectName(QStringLiteral("VorschauWartenLabel"));
        note->addWidget(text);
        auto *progress = new QProgressBar(m_waiting);
        progress->setObjectName(QStringLiteral("VorschauWartenProgressBar"));
        // An empty range makes the bar a busy indicator, as no progress is known.
        progress->setRange(0, 0);
        note->addWidget(progress);
        // The pane's reason for no preview may have made the viewport's layout already.
        auto *place = qobject_cast<QBoxLayout *>(m_toc1->viewport()->layout());
        if (!place) {
            place = new QVBoxLayout(m_toc1->viewport());
            // The stretch takes the space below, so the note inserted at index 0 stays at the top.
            place->addStretch();
        }
        place->insertWidget(0, m_waiting, 0, Qt::AlignHCenter | Qt::AlignTop);
        m_waiting->installEventFilter(this);
    }
    // Stored before show(), so that the first paint already finds it.
    m_waitingPainted = std::move(painted);
    m_waiting->show();
}

void CvPreviewPane::hideWaiting()
{
    // Dropped along with the note, so a preview that is no longer awaited cannot be started by a
    // late paint.
    m_waitingPainted = nullptr;
    if (m_waiting)
        m_waiting->hide();
}

// The callback runs as the paint event arrives, just ahead of the frame's own drawing. exchange()
// empties the member before the call, so further paints do not repeat it and the callback may
// itself call showWaiting() again.
bool CvPreviewPane::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_waiting && event->type() == QEvent::Paint && m_waitingPainted)
        std::exchange(m_waitingPainted, nullptr)();
    // Lets the event through, without which the note would not be drawn.
    return false;
}

} // namespace kd
