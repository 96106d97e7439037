/*
 * Puts the wizard window together and answers the pointer over it. build() creates the shared box
 * rules, the welcome panel, the step pages, the preview and the frame buttons; then it hands the
 * finished page list to the boxes. Requests for a fresh CV from the boxes, the preview pane and
 * the pages all end in preview(). eventFilter() sees the events of the widgets it was installed on
 * and turns them into window dragging, hints, the context menu or the resting info line. Whether
 * the welcome panel is hidden is the state that the notes, the keyboard focus and the hint for
 * "Weiter" share.
 */
#include "cv/ui/LebenAssi.h"

#include "cv/ui/CvEntryPages.h"
#include "cv/ui/CvPreviewPane.h"
#include "cv/ui/CvWizardBoxes.h"
#include "cv/ui/JobsPage.h"
#include "session/AppContext.h"
#include "session/ui/NamedWidgets.h"
#include "session/ui/ProgramIcons.h"

#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace kd {

// Building the window from its parts (the pages, the preview, the boxes' and the pages' rules),
// its title labels and frame buttons; the pointer over them.

void LebenAssi::build()
{
    // The second callback moves the keyboard focus for the boxes: true goes to the next control in
    // the tab order, false to the previous one.
    m_boxes = new CvWizardBoxes(*this, m_ctx, [this](const QString &anchor, const QString &word) { preview(anchor, word); },
                                [this](bool next) { next ? focusNextChild() : focusPreviousChild(); });
    buildWelcome();
    buildPages();
    // The pane has to exist before its options panel can get the event filter, and before
    // showPageNotes() or the print button reach through m_preview.
    m_preview = new CvPreviewPane(*this, m_ctx, [this](const QString &anchor, const QString &word) { preview(anchor, word); });
    m_preview->optionsPanel()->installEventFilter(this);
    buildFrameButtons();

    m_title = new QLabel(QStringLiteral("Dateneingabe Lebenslauf - Grunddaten"), this);
    m_title->setObjectName(QStringLiteral("KopfzeileLinksLabel"));
    m_previewTitle = new QLabel(QStringLiteral("Textvorschau"), this);
    m_previewTitle->setObjectName(QStringLiteral("Label2"));
    // Both headings double as handles for moving the window: with the filter installed,
    // eventFilter() passes their events to dragWizardByLabel().
    for (QLabel *l : {m_title, m_previewTitle}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->installEventFilter(this);
    }
    m_designNote = new QLabel(QStringLiteral("Design-Varianten sind erst später bei der Textausgabe wählbar"), this);
    m_designNote->setObjectName(QStringLiteral("Label_26"));
    m_orderNote = new QLabel(QStringLiteral("(Bestimmt die zeitliche Reihenfolge im Lebenslauf)"), this);
    m_orderNote->setObjectName(QStringLiteral("Label1_162"));

    // Enter in a box goes to the next control, as the window's default button does.
    auto *command1 = new QPushButton(QStringLiteral("Command1"), this);
    // Without a focus policy the button is no stop in the tab order and a click on it leaves the
    // focus in the box, so focusNextChild() counts from that box.
    command1->setObjectName(QStringLiteral("Command1"));
    command1->setFocusPolicy(Qt::NoFocus);
    command1->setFixedSize(1, 1);
    connect(command1, &QPushButton::clicked, this, [this] { focusNextChild(); });

    // Without tracking, Qt reports moves only while a mouse button is down, and mouseMoveEvent()
    // would not reset the info line on plain hovering.
    setMouseTracking(true);
    // buildPages() fills m_stepPages, so this call has to follow it; earlier it would pass an
    // empty list.
    m_boxes->attach(m_stepPages);
}

void LebenAssi::buildWelcome()
{
    m_welcome = new QFrame(this);
    m_welcome->setObjectName(QStringLiteral("AssiWillkommenPicture"));
    m_welcome->setAutoFillBackground(true);
    // The filter lets eventFilter() notice the panel's Show event, which gives the keyboard to its
    // button, and right clicks on the panel.
    m_welcome->installEventFilter(this);
    // The explicit hide keeps the panel down when the window is shown; otherwise Qt would show
    // this child together with its parent.
    m_welcome->hide();
    m_welcomeInner = new QFrame(m_welcome);
    m_welcomeInner->setObjectName(QStringLiteral("AssiWillkommen"));
    m_welcomeInner->setFrameShape(QFrame::StyledPanel);
    auto *grid = new QGridLayout(m_welcomeInner);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setVerticalSpacing(4);
    // What the wizard does, in the words of a first-time user.
    const QString texts[] = {
        QStringLiteral("Dieser Assistent führt Sie Schritt für Schritt durch alle Angaben zu Ihrem Lebenslauf."),
        QStringLiteral("Die Vorschau rechts zeigt Ihren Lebenslauf und folgt jeder Ihrer Eingaben sofort."),
        QStringLiteral("Klicken Sie auf „Weiter“, um zu beginnen.")};
    // The three texts fill rows 0 to 2 across both columns and the button takes row 3, so row ends
    // at 4.
    int row = 0;
    for (const QString &text : texts) {
        QLabel *l = NamedWidgets::label(m_welcomeInner, QStringLiteral("Text33_%1").arg(row), text);
        grid->addWidget(l, row++, 0, 1, 2);
        m_welcomeTexts << l;
    }
    // focusWelcomeStart() finds this button by its object name, so the two strings must stay the
    // same.
    QPushButton *start = NamedWidgets::button(m_welcomeInner, QStringLiteral("Command3"), QStringLiteral("Weiter"));
    grid->addWidget(start, row++, 1, Qt::AlignLeft);
    connect(start, &QPushButton::clicked, this, [this] { Command3Click(); });
    // Return goes on as a click does: the page's one way on has the keyboard (eventFilter).
    start->setAutoDefault(true);
    // The empty row 4 takes all spare height, which keeps the texts and the button together at the
    // top.
    grid->setRowStretch(row, 1);
}

void LebenAssi::buildPages()
{
    m_basic = new BasicDataPage(*this, m_ctx, *this);
    m_personal = new PersonalDetailsPage(*this, m_ctx, *this);
    m_school = new SchoolPage(*this, m_ctx, *this);
    m_studies = new StudiesPage(*this, m_ctx, *this);
    m_training = new TrainingPage(*this, m_ctx, *this);
    m_jobs = new JobsPage(*this, m_ctx, *this);
    m_furtherTraining = new FurtherTrainingPage(*this, m_ctx, *this);
    m_service = new ServiceDutyPage(*this, m_ctx, *this);
    m_hobbies = new HobbiesPage(*this, m_ctx, *this);
    // This list is in the order of the steps, as stepPages() promises. A page left out of it would
    // get none of the connections below, would not be attached to the boxes and would not count as
    // a page in eventFilter().
    m_stepPages = {m_basic, m_personal, m_school, m_studies, m_training, m_jobs, m_furtherTraining, m_service, m_hobbies};
    // Only pages listed here report a chosen slot to the jobs page's order hint.
    m_slotPages = {m_school, m_training, m_jobs, m_furtherTraining};
    for (CvStepPage *page : std::as_const(m_stepPages)) {
        connect(page, &CvStepPage::answered, this, [this](const QString &anchor, const QString &word) { preview(anchor, word); });
        connect(page, &CvStepPage::highlightAsked, this, [this] { m_boxes->TextBoxFarbeSub(); });
        connect(page, &CvStepPage::notesAsked, this, [this] { showPageNotes(); });
    }
    // Any entry chosen: the jobs' order hint stays until a first job exists.
    for (SlotStepPage *page : std::as_const(m_slotPages))
        connect(page, &SlotStepPage::slotChosen, this, [this] { m_jobs->orderHintFollows(); });
    // The personal page's own way back runs the same handler as the frame's back button, so both
    // behave alike.
    connect(m_personal, &PersonalDetailsPage::backAsked, this, [this] { zurueckClick(); });
}

void LebenAssi::showPageNotes()
{
    // isHidden() asks for the panel's own flag, not whether it is on the screen, so the answer
    // also holds while the window itself is not shown yet.
    if (!m_welcome->isHidden())
        return;
    m_designNote->show();
    m_preview->optionsPanel()->show();
}

void LebenAssi::focusWelcomeStart()
{
    // Qt clears the hidden flag before it sends the Show event, so the call from eventFilter()
    // passes this check.
    if (m_welcome->isHidden())
        return;
    if (auto *start = m_welcome->findChild<QPushButton *>(QStringLiteral("Command3")))
        start->setFocus(Qt::OtherFocusReason);
}

void LebenAssi::buildFrameButtons()
{
    // The handler is generic because three buttons pass a member function and the print button a
    // lambda. The event filter is what later brings the hover hints.
    const auto make = [this](const QString &name, const QString &text, auto handler) {
        QPushButton *b = button(name, text);
        b->installEventFilter(this);
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };
    m_back = make(QStringLiteral("Zurueck"), QString(), &LebenAssi::zurueckClick);
    m_back->setIcon(ProgramIcons::icon(QStringLiteral("go-previous")));
    // The back button starts hidden, and explicitly so, because showing the window would otherwise
    // show it too.
    m_back->hide();
    m_next = make(QStringLiteral("weiter"), QStringLiteral("Weiter"), &LebenAssi::weiterClick);
    m_ok = make(QStringLiteral("ok"), QStringLiteral("Dateneingabe beenden"), &LebenAssi::okClick);
    m_print = make(QStringLiteral("DruckenButton"), QStringLiteral("Entwurf drucken"), [this] { m_preview->print(); });
    // Resting and hover colours of the frame buttons.
    setStyleSheet(styleSheet()
                  + QStringLiteral("QPushButton#weiter, QPushButton#Zurueck { background-color: #FFFFC0; color: #000000; }"
                                   "QPushButton#weiter:hover, QPushButton#Zurueck:hover, QPushButton#ok:hover"
                                   " { background-color: #FFFF80; color: #000000; }"));
}

// ---------------------------------------------------------------------------------------------
// The pointer over the window: its drag, the frame buttons' hints, the right-click menu.

bool LebenAssi::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // There is no return here: the Show event goes on through the tests below and reaches the
    // panel as usual.
    if (watched == m_welcome && type == QEvent::Show)
        focusWelcomeStart();
    // The headings leave at this point whatever the event is, so none of the branches below
    // applies to them.
    if (watched == m_title || watched == m_previewTitle)
        return dragWizardByLabel(event);
    if (type == QEvent::Enter && (watched == m_next || watched == m_back || watched == m_ok)) {
        // Returning false lets the button have its Enter event too, which its hover colours in the
        // style sheet depend on.
        frameButtonHovered(static_cast<QPushButton *>(watched));
        return false;
    }
    if (type == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton
        && (watched->parent() == this || watched == m_welcome)) {
        // The press is consumed. Passed on, it could travel up from a child that ignores it to
        // mousePressEvent(), which would open the menu a second time.
        popupContextMenu(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        return true;
    }
    // For a widget that is no step page the cast gives null, which the list does not contain, so
    // the test simply fails.
    if ((type == QEvent::MouseMove || type == QEvent::Enter) && m_stepPages.contains(qobject_cast<CvStepPage *>(watched)))
        restingColours();
    return false;
}

void LebenAssi::mousePressEvent(QMouseEvent *event)
{
    // This serves presses that reach the window itself; those on watched children are taken in
    // eventFilter().
    if (event->button() == Qt::RightButton)
        popupContextMenu(event->globalPosition().toPoint());
    AppWindow::mousePressEvent(event);
}

void LebenAssi::mouseMoveEvent(QMouseEvent *event)
{
    restingColours();
    AppWindow::mouseMoveEvent(event);
}

void LebenAssi::restingColours()
{
    // The colours follow the pointer through the style sheet; what stays is the info line.
    m_ctx.state.hintLine.backgroundHovered();
}

void LebenAssi::frameButtonHovered(const QPushButton *button)
{
    // The finish button returns before TextBoxFarbeSub(), which therefore runs only for the back
    // and next buttons.
    if (button == m_ok) {
        m_ctx.state.hintLine.buttonHovered(QStringLiteral(" Klicken, um den Eingabe-Assistenten zu beenden."));
        return;
    }
    m_boxes->TextBoxFarbeSub();
    // While the welcome panel shows, "Weiter" leads to the first page, so the hint says so. The
    // last branch can only be the back button, as eventFilter() passes no others.
    if (button == m_next)
        m_ctx.state.hintLine.buttonHovered(!m_welcome->isHidden()
                                               ? QStringLiteral(" Klicken, um in das erste Eingabe-Menü zu kommen.")
                                               : QStringLiteral(" Klicken, um in das nächste Eingabe-Menü zu kommen."));
    else
        m_ctx.state.hintLine.InfoTextHinweisSub(QStringLiteral(" Klicken, um in das vorherige Eingabe-Menü zu kommen."));
}

} // namespace kd
