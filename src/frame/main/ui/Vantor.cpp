/*
 * Builds the main window in two stages and serves as the place where its controls are read, set
 * and pressed by name. The constructor makes the area, the fixed panels, the toolbar lists and the
 * timers; the entry panel's controls, job feed, translation panel, notices and menus follow after
 * the area's first paint, or earlier through buildFor when one of their names is asked for. Mouse,
 * resize and paint events of the watched widgets meet in eventFilter, which lays out, shows hints
 * and answers the notices. Closing is always queued: closeEvent leads to requestClose, and
 * VantorClose decides whether the program ends.
 */
#include "frame/main/ui/Vantor.h"
#include "frame/jobfeed/ui/JobFeedPanel.h"
#include "frame/main/ui/FacePanel.h"
#include "frame/main/ui/LogoLabel.h"
#include "frame/main/ui/SideBarTools.h"
#include "session/WindowNames.h"

#include "session/AppContext.h"
#include "session/MainWindow.h"
#include "frame/startup/ProgramStart.h"
#include "frame/ending/VantorClose.h"
#include "frame/startup/VantorStart.h"
#include "session/ui/ButtonKeys.h"
#include "session/ui/Twips.h"
#include "session/ui/WorkArea.h"
#include "session/ui/ProgramIcons.h"
#include "frame/files/DateiSpeichernUnter.h"
#include "frame/main/MenuCommands.h"
#include "frame/panels/OutputSelector.h"
#include "frame/panels/PanelLayout.h"
#include "frame/ending/RecoveryOffer.h"
#include "frame/panels/ui/StatusPanel.h"
#include "frame/main/ui/VantorMenus.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScopedValueRollback>
#include <QScreen>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace kd {

namespace {

// The panels' back colour 0xFEECDD (blue, green, red) and the work area's.
const QColor kPanelColour(0xdd, 0xec, 0xfe);
const QColor kAreaColour(0xf4, 0xf7, 0xfb);

// Left panel and side bar widths, twips.
constexpr int kBorderWidth = 2070;
// The side bar's children are kBarWidth - 320 = 2380 twips wide, which leaves a margin of 160 on
// both sides.
constexpr int kBarWidth = 2700;

void place(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(Twips::toPixels(left), Twips::toPixels(top), Twips::toPixels(width),
                        Twips::toPixels(height));
}

// Reads the size back from whole pixels, so the result can differ a little from the design value
// that was set.
int twipsWidth(const QWidget *widget)
{
    return Twips::fromPixels(widget->width());
}

int twipsHeight(const QWidget *widget)
{
    return Twips::fromPixels(widget->height());
}

QFrame *panel(const QString &name, QWidget *parent)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(name);
    return frame;
}

// The object name is needed by findChild in layoutWindow and by the name comparisons in hovered
// and eventFilter.
FacePanel *facePanel(const QString &name, QWidget *parent, const FacePanel::Face &face)
{
    auto *frame = new FacePanel(face, parent);
    frame->setObjectName(name);
    return frame;
}

QPushButton *button(const QString &name, const QString &text, QWidget *parent, const QString &icon = QString())
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    if (!icon.isEmpty())
        b->setIcon(ProgramIcons::icon(icon));
    return b;
}

// A label that acts as a link in the notice panels.
QLabel *linkLabel(const QString &name, const QString &text, QWidget *parent)
{
    QLabel *l = panelLabel(name, text, parent, {.colour = QColor(0x1a, 0x4f, 0x9c), .underline = true});
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

} // namespace

// The order matters. The area and its panels come first because layoutWindow uses them without a
// null check; the menus come before the kind lists, which go into their toolbar; the lists come
// before the status panel that fills them; the timers come before Timer1 is started.
Vantor::Vantor(AppContext &ctx)
    : m_ctx(ctx)
{
    setObjectName(WindowNames::Vantor);
    setWindowTitle(ProgramStart::mainCaption(ctx.state));
    setWindowIcon(ProgramIcons::icon(QStringLiteral("x-office-document")));
    // Room for the whole toolbar where the screen has it.
    QSize size(1280, 860);
    // The design size is cut in each direction to 95 percent of what the screen offers. With 1920
    // by 1040 available it stays 1280 by 860; with 1280 by 720 it becomes 1216 by 684. Without a
    // screen the design size stands.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableSize() * 0.95);
    resize(size);
    setMinimumSize(800, 600);
    // Its frame too lies inside the screen's work area.
    WorkArea::keepInside(*this, nullptr);
    // The first paint does not wait for the buttons' keys.
    ButtonKeys::keepFor(this, ButtonKeys::Start::AfterFirstPaint);

    // The area and its panels keep their light faces under any desktop theme (FacePanel).
    m_area = new FacePanel({.face = kAreaColour}, this);
    m_area->setObjectName(QStringLiteral("VantorFlaeche"));
    // Without tracking, move events would come only while a mouse button is held, and hovered
    // would not see the pointer pass.
    m_area->setMouseTracking(true);
    m_area->installEventFilter(this);
    setCentralWidget(m_area);

    auto *bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("InfoZeileStatusBar"));
    m_statusPanel = new QLabel(bar);
    bar->addWidget(m_statusPanel, 1);
    // The save's progress, right in the status bar while a file is written.
    auto *progress = new QProgressBar(bar);
    // The progress timer reaches the bar by this name.
    progress->setObjectName(QStringLiteral("ProgressBar"));
    progress->setMaximumWidth(Twips::toPixels(2400));
    progress->setTextVisible(false);
    bar->addPermanentWidget(progress);
    progress->hide();
    setStatusBar(bar);

    buildLeftPanel(m_area);
    buildWorkArea(m_area);
    buildPanels(m_area);

    VantorMenus::install(*this, m_ctx);
    // Null when the menus made no toolbar under this name; addKindLists then does nothing.
    m_toolBar = findChild<QToolBar *>(QStringLiteral("Toolbar"));
    addKindLists();
    // Hidden at the start: its controls are built after the window's first paint, or before
    // when one of them is asked for by name.
    m_entryPanel = StatusPanel::install(*this, ctx);
    // The output selector starts at its design place; the status panel moves it with the sub-panels.
    for (const PanelLayout::Placement &p : PanelLayout::designGeometry()) {
        if (p.control == u"Textausgabe") {
            // Set on m_controls directly: setControlProperty would go through buildFor first and
            // could build a deferred part already in the constructor.
            m_controls.set(p.control, ControlProperty::Left, p.left);
            m_controls.set(p.control, ControlProperty::Top, p.top);
            m_controls.set(p.control, ControlProperty::Width, p.width);
            m_controls.set(p.control, ControlProperty::Height, p.height);
        }
    }

    m_controls.set(QStringLiteral("WaitBox"), ControlProperty::FontName, QStringLiteral("wingdings"));

    // The load: colour-table entries and the layout of the fixed panels.
    ProgramState &s = ctx.state;
    s.app.RTFOeffnenInfoFlag = 0;
    // Complete entries of an RTF colour table. The semicolon closes an entry, so without it the
    // entry would run into the next one and the colour numbers after it would shift.
    s.FarbeintragGrau = QStringLiteral("\\red210\\green210\\blue210 ;");
    s.FarbeintragBlau = QStringLiteral("\\red149\\green195\\blue223 ;");
    s.FarbeintragGruen = QStringLiteral("\\red167\\green210\\blue116 ;");
    s.FarbeintragRot = QStringLiteral("\\red242\\green203\\blue152 ;");
    s.FarbeintragGelb = QStringLiteral("\\red242\\green233\\blue168 ;");
    s.record.Statusleben = 0;
    s.record.StatusSchreiben = 0;
    s.record.StatusDeck = 0;
    // The hint line now holds a plain pointer to this window, which the destructor takes back.
    s.hintLine.setView(this);

    createTimers();
    // The autosave timer runs from the start, every 30 seconds; the others are started by name
    // when they are needed. The lookup result is used unchecked, so createTimers must have
    // registered this name before.
    m_timers.value(QStringLiteral("Timer1"))->start(30000);
    layoutWindow();
}

// Both things undone here outlive the window. The hint line would go on calling a dead view, and
// an override cursor belongs to the whole application, so a wait pointer left set would stay.
Vantor::~Vantor()
{
    m_ctx.state.hintLine.setView(nullptr);
    setBusyPointer(false);
}

void Vantor::addKindLists()
{
    // The application kind beside the toolbar's "Berufstyp:"; the status panel fills the lists and
    // runs their procedures on the user's choice.
    if (!m_toolBar)
        return;
    // Stays null when the button is not found or is the last action, and inserting before null
    // appends. For the last action that is the right place as well.
    QAction *before = nullptr;
    const QList<QAction *> actions = m_toolBar->actions();
    for (qsizetype i = 0; i < actions.size(); ++i) {
        if (m_toolBar->widgetForAction(actions[i]) &&
            m_toolBar->widgetForAction(actions[i])->objectName() == u"btnBerufstyp" && i + 1 < actions.size())
            before = actions[i + 1];
    }
    auto *kinds = new QComboBox(m_toolBar);
    kinds->setObjectName(QStringLiteral("BerufsartBox"));
    kinds->setMinimumWidth(Twips::toPixels(2100));
    // Both lists go in front of the same action, so they stand in the order of their insertion:
    // button, kinds, pupils, then the action that followed the button.
    m_toolBar->insertWidget(before, kinds);
    auto *pupils = new QComboBox(m_toolBar);
    pupils->setObjectName(QStringLiteral("BerufsartSchuelerBox"));
    pupils->setMinimumWidth(Twips::toPixels(2100));
    // In a toolbar it is the action that decides whether the widget shows, so the returned action
    // is hidden and not the box.
    m_toolBar->insertWidget(before, pupils)->setVisible(false);
}

// The inner panel covers the outer one except for a strip at the top and a thin edge at the right
// (see layoutWindow). Both are watched, because hovered treats the strip and the inner face
// differently.
void Vantor::buildLeftPanel(QWidget *area)
{
    QFrame *border = facePanel(QStringLiteral("Border"), area,
                               {.face = kPanelColour, .border = QColor(0xa9, 0xc4, 0xe6), .edges = Qt::RightEdge});
    border->setMouseTracking(true);
    border->installEventFilter(this);
    QFrame *inner = facePanel(QStringLiteral("BorderInnen"), border, {.face = kPanelColour});
    inner->setMouseTracking(true);
    inner->installEventFilter(this);

    QPushButton *online = button(QStringLiteral("OnlineButton"), QStringLiteral("Online bewerben"), inner,
                                 QStringLiteral("mail-send-receive"));
    online->setToolTip(QStringLiteral("Bewerbung per Mail verschicken"));
    connect(online, &QPushButton::clicked, this, [this] { MenuCommands::OnlineButtonClick(m_ctx); });
}

void Vantor::buildWorkArea(QWidget *area)
{
    // The logo in the middle of the work area.
    auto *logo = new LogoLabel(QStringLiteral("<div style='font-size:30pt; font-weight:bold; color:#1a3d6e;'>KARVOLIN"
                                              "<span style='color:#c0601f;'>DEXAMORA</span></div>"
                                              "<div style='font-size:12pt; color:#4a5d78;'>Bewerbung schreiben – "
                                              "Schritt für Schritt</div>"),
                               area);
    logo->setObjectName(QStringLiteral("LogoImage"));
    // The logo lies over the area and gets the mouse presses there, so it needs the filter too for
    // the context menu to open on it.
    logo->installEventFilter(this);
    QLabel *edition = panelLabel(QStringLiteral("FirmaLogoImage"), QStringLiteral("Meridal"), area,
                            {.colour = QColor(0x5c, 0x6b, 0x80), .pointSize = 11, .italic = true});
    edition->setWordWrap(false);

    // The right-hand side bar.
    QFrame *side = facePanel(QStringLiteral("BarRechtsPicture"), area,
                             {.face = Qt::white, .border = QColor(0xc9, 0xd6, 0xe8), .radius = 4});
    QLabel *info = panelLabel(QStringLiteral("Label8"), QStringLiteral("Informationen"), side,
                         {.colour = QColor(0x1a, 0x3d, 0x6e), .bold = true});
    place(info, 160, 120, kBarWidth - 320, 300);
    QLabel *text = panelLabel(QStringLiteral("BarRechtsText"),
                         QStringLiteral("Beginnen Sie mit der Dateneingabe links. Aus Ihren Angaben entstehen "
                                        "Lebenslauf, Anschreiben, Persönliches Profil und Deckblatt."),
                         side, {.colour = QColor(0x33, 0x47, 0x5f)});
    place(text, 160, 480, kBarWidth - 320, 1500);
    QPushButton *salary = button(QStringLiteral("GehaltsrechnerCommand"), QStringLiteral("Gehaltsrechner"), side,
                                 QStringLiteral("accessories-calculator"));
    place(salary, 160, 2100, kBarWidth - 320, 400);
    QPushButton *translation = button(QStringLiteral("UebersetzungCommand_3"), QStringLiteral("Übersetzung DE-EN"),
                                      side, QStringLiteral("preferences-desktop-locale"));
    place(translation, 160, 2580, kBarWidth - 320, 400);
    // Has to come after the salary and translation buttons, because the constructor finds them in
    // the side bar by name to connect them.
    m_sideBarTools = new SideBarTools(m_ctx, area, side, kBarWidth);
    // The salary calculator's page and its close button over the work area; the page itself
    // opens in the desktop's browser, so both stay hidden here.
    panel(QStringLiteral("GehaltsrechnerBrowser"), area)->hide();
    button(QStringLiteral("GehaltsrechnerSchliessenCommand"), QStringLiteral("Schließen"), area, QString())->hide();
    // The language mark of the work area; the output window hides it while it covers the area.
    panel(QStringLiteral("SprachePicture"), area);
    auto *line = new QFrame(area);
    line->setObjectName(QStringLiteral("BarRechtsLine"));
    line->setFrameShape(QFrame::VLine);
    TextLook{.colour = QColor(0x80, 0x80, 0x80)}.applyTo(line);
    line->hide();

    // The job-offer panel with the offers of the feed.
    QFrame *jobs = facePanel(QStringLiteral("JobPicture"), area, {.face = Qt::white, .border = QColor(0xc9, 0xd6, 0xe8)});
    // Hidden at the start: its controls are built after the window's first paint, or before
    // when the panel shows, refreshes or one of its controls is asked for by name.
    m_jobFeed = new JobFeedPanel(m_ctx, jobs, JobFeedPanel::Build::WhenShown);
    jobs->hide();

    // The info line above the status bar.
    QFrame *infoPicture = facePanel(QStringLiteral("InfoPicture"), area,
                                    {.face = QColor(0xff, 0xfb, 0xe6), .border = QColor(0xe6, 0xd9, 0xa8), .radius = 3});
    QLabel *infoText = panelLabel(QStringLiteral("InfoText"), QString(), infoPicture, {.colour = Qt::black});
    infoText->setWordWrap(false);
    infoPicture->hide();
}

// Built at once and not with the deferred parts, since the start calls placeWaitPanel right after
// showing the window. The texts are 4200 - 2 * 240 = 3720 twips wide. The position set here is
// provisional.
void Vantor::buildPanels(QWidget *area)
{
    // The wait panel with its bar of squares.
    QFrame *wait = facePanel(QStringLiteral("PictureWarten"), area,
                             {.face = Qt::white, .border = QColor(0x8f, 0xa9, 0xcc), .radius = 6});
    place(wait, 0, 0, 4200, 1200);
    QLabel *waitText = panelLabel(QStringLiteral("Label2"), QStringLiteral("... bitte warten"), wait,
                             {.colour = QColor(0x1a, 0x3d, 0x6e), .pointSize = 11});
    place(waitText, 240, 160, 3720, 360);
    QLabel *waitBox = panelLabel(QStringLiteral("WaitBox"), QString(), wait,
                            {.colour = QColor(0x2f, 0x6f, 0xc0), .pointSize = 12});
    waitBox->setWordWrap(false);
    place(waitBox, 240, 600, 3720, 400);
    wait->hide();
}

// The names buildNotices gives to its controls, to be kept in step with it. Upper and lower case
// count: "command1" is the cancel button, while its neighbours start with a capital. Label1_7 is
// absent because it belongs to the translation panel, which has a list of its own.
const QStringList &Vantor::noticeControlNames()
{
    static const QStringList names = {
        QStringLiteral("FeedbackPicture"), QStringLiteral("Label18"), QStringLiteral("Command2"),
        QStringLiteral("Command7"), QStringLiteral("Command8"), QStringLiteral("Command3"),
        QStringLiteral("FeedbackAnzeigeCheck"), QStringLiteral("EndeButton"), QStringLiteral("command1"),
        QStringLiteral("UpdateFehlerHinweisPicture"), QStringLiteral("Label1_0"), QStringLiteral("Label1_1"),
        QStringLiteral("Label1_2"), QStringLiteral("Label1_3"), QStringLiteral("Label1_4"), QStringLiteral("Label1_5"),
        QStringLiteral("NachfragebriefHinweis"), QStringLiteral("Label1_6"), QStringLiteral("Label1_8"),
        QStringLiteral("Label1_9"), QStringLiteral("Label1_10"), QStringLiteral("Label1_11"),
        QStringLiteral("Label1_12")};
    return names;
}

// Builds the exit feedback panel, the update notice and the reminder, hidden. Code that sets one
// of their controls through m_controls directly has to call this first, as hovered and the update
// timer do.
void Vantor::buildNotices()
{
    if (m_noticesBuilt)
        return;
    // Set before the building starts, so that a call arriving in the middle does not build twice,
    // and so that the layoutWindow at the end includes the new panels.
    m_noticesBuilt = true;
    QWidget *area = m_area;
    // The exit feedback panel.
    QFrame *feedback = facePanel(QStringLiteral("FeedbackPicture"), area,
                                 {.face = Qt::white, .border = QColor(0x8f, 0xa9, 0xcc), .borderWidth = 2, .radius = 6});
    feedback->setMouseTracking(true);
    // Watched for its Show event, which brings it to the front, and for the pointer moving over
    // it.
    feedback->installEventFilter(this);
    place(feedback, 0, 0, 5400, 3900);
    place(panelLabel(QStringLiteral("Label18"), QStringLiteral("Vor dem Programmende können Sie hier ..."), feedback,
                {.colour = QColor(0x1a, 0x3d, 0x6e), .bold = true}),
          240, 160, 4920, 300);
    const QList<std::tuple<QString, QString, QString>> actions = {
        {QStringLiteral("Command2"), QStringLiteral("... uns Ihre Meinung schicken"), QStringLiteral("mail-message-new")},
        {QStringLiteral("Command7"), QStringLiteral("... Probleme mitteilen"), QStringLiteral("dialog-warning")},
        {QStringLiteral("Command8"), QStringLiteral("... Fragen stellen"), QStringLiteral("help-browser")},
        {QStringLiteral("Command3"), QStringLiteral("... das Programm empfehlen"), QStringLiteral("mail-forward")},
    };
    for (int i = 0; i < actions.size(); ++i) {
        const auto &[name, text, icon] = actions.at(i);
        QPushButton *b = button(name, text, feedback, icon);
        b->setStyleSheet(QStringLiteral("text-align: left; padding-left: 6px;"));
        // The four rows start at 600, 1080, 1560 and 2040; the last ends at 2460, just above the
        // check box at 2560.
        place(b, 240, 600 + i * 480, 4920, 420);
        // Hides the panel and opens the window that fits the button. Command3 leads to the
        // recommendation window and has no option; the others lead to the feedback window with one
        // preselected: Command2 takes Option2, Command7 takes Option1 and Command8 takes Option3.
        // When the window cannot be loaded the panel is hidden all the same.
        connect(b, &QPushButton::clicked, this, [this, name] {
            ProgramState &s = m_ctx.state;
            s.start.FeedbackVomEndeFlag = -1;
            m_controls.set(QStringLiteral("FeedbackPicture"), ControlProperty::Visible, false);
            const QString window = name == u"Command3" ? WindowNames::Empfehlung : WindowNames::Feedback;
            ManagedWindow *target = m_ctx.windows.load(window);
            if (!target)
                return;
            const QString option = name == u"Command2"   ? QStringLiteral("Option2")
                : name == u"Command7"                  ? QStringLiteral("Option1")
                : name == u"Command8"                  ? QStringLiteral("Option3")
                                                       : QString();
            // The option is set before the window is shown, so that it appears with the choice
            // already made.
            if (!option.isEmpty())
                target->setControlProperty(option, ControlProperty::Value, true);
            target->showWindow();
        });
    }
    auto *check = new QCheckBox(QStringLiteral("Diesen Hin&weis zukünftig nicht mehr anzeigen"), feedback);
    check->setObjectName(QStringLiteral("FeedbackAnzeigeCheck"));
    place(check, 240, 2560, 4920, 300);
    // The flag is inverted against the panel: -1 means that the feedback is switched off.
    connect(check, &QCheckBox::toggled, this,
            [this](bool on) { m_ctx.state.vantorCfg.EndeFeedbackAusFlag = on ? -1 : 0; });
    QPushButton *end = button(QStringLiteral("EndeButton"), QStringLiteral("Programm Ende"), feedback,
                              QStringLiteral("system-log-out"));
    place(end, 240, 3060, 2400, 460);
    connect(end, &QPushButton::clicked, this, [this] {
        // Set before the close request, which would otherwise find no sign that the user has
        // already answered the panel.
        m_ctx.state.start.BeendenOhneFeedbackFlag = -1;
        requestClose();
    });
    QPushButton *cancel = button(QStringLiteral("command1"), QStringLiteral("Abbrechen"), feedback,
                                 QStringLiteral("process-stop"));
    place(cancel, 2760, 3060, 2400, 460);
    connect(cancel, &QPushButton::clicked, this,
            [this] { m_controls.set(QStringLiteral("FeedbackPicture"), ControlProperty::Visible, false); });
    // The panel answers as a dialog does: Return presses the button with the focus, Escape cancels.
    for (QPushButton *b : feedback->findChildren<QPushButton *>())
        b->setAutoDefault(true);
    // Escape goes through the cancel button's click, so both ways of cancelling run the same code.
    // The context set below limits the key to a focus inside the panel; elsewhere in the window
    // Escape keeps its meaning.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), feedback, cancel, &QPushButton::click);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    feedback->hide();

    // The notice of a failed update check.
    const FacePanel::Face notice = {.face = QColor(0xff, 0xf8, 0xe1), .border = QColor(0xd9, 0xb6, 0x50), .radius = 4};
    QFrame *update = facePanel(QStringLiteral("UpdateFehlerHinweisPicture"), area, notice);
    place(update, 0, 0, 4500, 2200);
    place(panelLabel(QStringLiteral("Label1_0"), QStringLiteral("Wichtiger Hinweis:  "), update,
                {.bold = true}),
          160, 100, 4180, 280);
    place(panelLabel(QStringLiteral("Label1_2"), QStringLiteral("Der automatische Update-Check hat nicht funktioniert!"),
                update),
          160, 420, 4180, 480);
    place(panelLabel(QStringLiteral("Label1_3"), QStringLiteral("Mögliche Fehlerursachen:"), update), 160, 940,
          4180, 260);
    place(panelLabel(QStringLiteral("Label1_1"), QStringLiteral(" - Sie sind nicht online"), update), 160, 1200,
          4180, 260);
    place(panelLabel(QStringLiteral("Label1_4"), QStringLiteral(" - Die Firewall blockiert den Internetzugang"), update),
          160, 1460, 4180, 260);
    QLabel *close = linkLabel(QStringLiteral("Label1_5"), QStringLiteral("Schließen "), update);
    place(close, 3300, 1820, 1100, 280);
    // A label has no clicked signal. The press is caught in eventFilter, which tells the links
    // apart by object name.
    close->installEventFilter(this);
    update->hide();

    // The reminder of due follow-up letters.
    QFrame *reminder = facePanel(QStringLiteral("NachfragebriefHinweis"), area, notice);
    // The reminder is watched itself as well: a press on its face puts it away just as the link
    // for reminding later does.
    reminder->installEventFilter(this);
    place(reminder, 0, 0, 4500, 2700);
    place(panelLabel(QStringLiteral("Label1_11"), QStringLiteral("Hinweis zum Nachfragebrief"), reminder,
                {.bold = true}),
          160, 100, 4180, 280);
    place(panelLabel(QStringLiteral("Label1_9"),
                QStringLiteral("In der Bewerbungsverwaltung gibt es Erinnerungstermine für den Nachfragebrief an "
                               "den Arbeitgeber, auf die Sie noch nicht reagiert haben."),
                reminder),
          160, 420, 4180, 900);
    place(panelLabel(QStringLiteral("Label1_8"), QStringLiteral("Mögliche Vorgehensweisen:"), reminder), 160, 1360,
          4180, 260);
    const QList<std::pair<QString, QString>> links = {
        {QStringLiteral("Label1_10"), QStringLiteral("Brief jetzt erstellen")},
        {QStringLiteral("Label1_6"), QStringLiteral("Später erinnern ")},
        {QStringLiteral("Label1_12"), QStringLiteral("Nicht mehr erinnern")},
    };
    for (int i = 0; i < links.size(); ++i) {
        QLabel *link = linkLabel(links.at(i).first, links.at(i).second, reminder);
        // The links start at 1700, 2000 and 2300; the last ends at 2580, inside the panel's 2700.
        place(link, 160, 1700 + i * 300, 4180, 280);
        link->installEventFilter(this);
    }
    reminder->hide();
    // The panels were placed at 0, 0 only to give them their size. This moves them to where they
    // belong in the area as it is now.
    layoutWindow();
}

void Vantor::createTimers()
{
    // The context's timers are used when it brings some, the window's own Qt timers otherwise.
    TimerSource &source = m_ctx.timers ? *m_ctx.timers : static_cast<TimerSource &>(m_qtTimers);
    // m_timers finds a timer by name with a plain pointer, m_ownedTimers keeps it alive. Moving
    // the unique_ptr does not move the timer, so the pointer stored before stays valid.
    const auto add = [&](const QString &name, std::function<void()> handler) {
        std::unique_ptr<IntervalTimer> timer = source.create(name);
        timer->onTimeout = std::move(handler);
        m_timers.insert(name, timer.get());
        m_ownedTimers.push_back(std::move(timer));
    };
    // The flag lives in the handler between its runs. With the results failed, failed, saved,
    // failed, the user is told at the first and the fourth. An outcome that is neither leaves the
    // flag as it is.
    add(QStringLiteral("Timer1"), [this, failureTold = false]() mutable {
        // The user types on in the belief that a crash loses nothing: a failing autosave is said
        // once, over the window being typed in (the asker's box stands over the active window),
        // and again only after one succeeded in between.
        const DateiSpeichernUnter::Result result = DateiSpeichernUnter::Autosicherung(m_ctx);
        if (result.outcome == DateiSpeichernUnter::Outcome::Autosaved)
            failureTold = false;
        else if (result.outcome == DateiSpeichernUnter::Outcome::Failed && !std::exchange(failureTold, true))
            m_ctx.asker.ask(DateiSpeichernUnter::autosaveFailureMessage(result, m_ctx.state.language));
    });
    add(QStringLiteral("NeuAltNachBenutzerTimer"), [this] {
        // Stopped before anything else, because the recovery offer may ask the user and a
        // repeating timer could fire again meanwhile.
        stopWindowTimer(QStringLiteral("NeuAltNachBenutzerTimer"));
        // The user the users window switched to is offered the autosave that waits for them;
        // the start offers it itself, once.
        ProgramState::StartAndEnd &start = m_ctx.state.start;
        // The name is taken out as it is read, so an offer made at the start holds back this one
        // once and a later switch to the same user is asked again.
        const bool offeredAtStart = std::exchange(start.recoveryOfferedAtStart, QString()) == m_ctx.state.AktuellerBenutzer;
        // An offer is made only when the start sequence is done. If the user restored the
        // autosave, a document is open and neither window below is wanted.
        if (start.StartBlockErledigtFlag == 1 && !offeredAtStart
            && RecoveryOffer::offer(m_ctx, false) == RecoveryOffer::Outcome::Restored)
            return;
        // With the flag at 0 the wait panel and the welcome window appear; when the users window
        // was opened from the menu, the navigator comes instead.
        if (m_ctx.state.menus.BenutzerverwaltungAusMenueFlag == 0) {
            m_controls.set(QStringLiteral("PictureWarten"), ControlProperty::Visible, true);
            if (ManagedWindow *welcome = m_ctx.windows.load(WindowNames::NeuAlt))
                welcome->showWindow();
        } else if (ManagedWindow *navigator = m_ctx.windows.load(WindowNames::DateiGeladenInfo)) {
            navigator->showWindow();
        }
    });
    add(QStringLiteral("TimerStartSchulversion"), [this] { timerStartSchulversion(); });
    add(QStringLiteral("TimerautomatischerUpdatecheckFehler"), [this] {
        // The sets below go to m_controls directly, which does not build the notice by itself.
        buildNotices();
        ManagedWindow *update = m_ctx.windows.find(WindowNames::VersionUpdateForm);
        if (update)
            update->setControlProperty(QStringLiteral("FehlerPicture"), ControlProperty::Visible, true);
        // The notice shows only when automatic checking is on and the update window is not
        // visible, since a visible one has just been told to show the failure in its own panel.
        if (m_ctx.state.vantorCfg.AutomatischerUpdateCheckFlag == 1 && !(update && update->isWindowVisible()))
            m_controls.set(QStringLiteral("UpdateFehlerHinweisPicture"), ControlProperty::Visible, true);
        stopWindowTimer(QStringLiteral("TimerautomatischerUpdatecheckFehler"));
    });
    add(QStringLiteral("ProgressTimer"), [this] {
        // Ten more at each tick: from 0 the bar reaches 100 at the tenth, then hides and stops its
        // timer.
        const int value = m_controls.get(QStringLiteral("ProgressBar"), ControlProperty::Value).toInt() + 10;
        m_controls.set(QStringLiteral("ProgressBar"), ControlProperty::Value, value);
        if (value >= 100) {
            m_controls.set(QStringLiteral("ProgressBar"), ControlProperty::Visible, false);
            stopWindowTimer(QStringLiteral("ProgressTimer"));
        }
    });
    add(QStringLiteral("ButtonHintergrundTimer"), [this] {
        m_controls.set(QStringLiteral("OnlineButton"), ControlProperty::BackColor, QStringLiteral("ButtonFace"));
    });
}

// Fits the entries to the school version or to the full one by setting control properties by name.
// Both branches end by pressing Command5, after the single properties are set, so that the layout
// sees their final state.
void Vantor::timerStartSchulversion()
{
    // The status panel's entries are set here by name.
    m_entryPanel->ensureBuilt();
    const auto set = [this](const QString &name, ControlProperty property, const QVariant &value) {
        m_controls.set(name, property, value);
    };
    if (m_ctx.state.SchuelerversionFlag == 1) {
        // The normal kind list being hidden means that the pupils' list is in use. Its first entry
        // is chosen only when it shows no text, which keeps a choice made earlier.
        if (!m_controls.get(QStringLiteral("BerufsartBox"), ControlProperty::Visible).toBool()) {
            set(QStringLiteral("MenueKostenFinanzamt"), ControlProperty::Visible, false);
            set(QStringLiteral("MenueKostenArbeitsagentur"), ControlProperty::Visible, false);
            if (m_controls.get(QStringLiteral("BerufsartSchuelerBox"), ControlProperty::Text).toString().isEmpty())
                set(QStringLiteral("BerufsartSchuelerBox"), ControlProperty::ListIndex, 0);
        }
        // These steps and their done marks stay visible in the school version but cannot be
        // chosen.
        for (const QString &step : {QStringLiteral("AssistentStatusLeben_3"), QStringLiteral("AssistentStatusLeben_5"),
                                    QStringLiteral("AssistentStatusSchreiben_6"),
                                    QStringLiteral("AssistentStatusSchreiben_8"),
                                    QStringLiteral("LebenslaufErledigtFlag_3"), QStringLiteral("LebenslaufErledigtFlag_5"),
                                    QStringLiteral("AnschreibenErledigtFlag_6"),
                                    QStringLiteral("AnschreibenErledigtFlag_8")})
            set(step, ControlProperty::Enabled, false);
        set(QStringLiteral("AssistentStatusLeben_4"), ControlProperty::Text, QStringLiteral("Praktikum"));
        // The third page is taken away in each place that offers it: the wizard, both input and
        // output menus and the output button. The entries below move up into the gap.
        for (const QString &hidden : {QStringLiteral("AssistentStatus_2"), QStringLiteral("MenueEingabeDritteSeite"),
                                      QStringLiteral("EingabeDritteSeiteMausMenue"),
                                      QStringLiteral("MenueAusgabeDritteSeite"),
                                      QStringLiteral("AusgabeDritteSeiteMausMenue"),
                                      QStringLiteral("AusgabeDritteSeiteButton")})
            set(hidden, ControlProperty::Visible, false);
        set(QStringLiteral("AusgabeDeckblattButton"), ControlProperty::Top, 1200);
        set(QStringLiteral("AusgabeAdresseButton"), ControlProperty::Top, 1560);
        set(QStringLiteral("Textausgabe"), ControlProperty::Height, 2000);
        pressControl(QStringLiteral("Command5"));
    } else {
        set(QStringLiteral("AusgabeDeckblattButton"), ControlProperty::Top, 660 + 3 * 360);
        set(QStringLiteral("AusgabeAdresseButton"), ControlProperty::Top, 660 + 4 * 360);
        for (int i : {3, 5, 7, 8, 9}) {
            set(QStringLiteral("AssistentStatusLeben_%1").arg(i), ControlProperty::Visible, true);
            set(QStringLiteral("LebenslaufErledigtFlag_%1").arg(i), ControlProperty::Visible, true);
        }
        // Top edges in twips by entry number. From entry 6 on they are 240 apart, and the done
        // mark sits 40 lower than its entry: entry 4 at 1320 has its mark at 1360.
        const QList<std::pair<int, int>> tops = {{4, 1320}, {6, 1800}, {7, 2040}, {8, 2280}, {9, 2520}};
        for (const auto &[index, top] : tops) {
            set(QStringLiteral("AssistentStatusLeben_%1").arg(index), ControlProperty::Top, top);
            set(QStringLiteral("LebenslaufErledigtFlag_%1").arg(index), ControlProperty::Top, top + 40);
        }
        // The fixed places are where the entries start from: the panel's layout then stacks
        // what is shown, so that no entry lies over another.
        pressControl(QStringLiteral("Command5"));
    }
    stopWindowTimer(QStringLiteral("TimerStartSchulversion"));
    // Looked up by name and skipped when absent; the repaint shows the changed entries.
    if (auto *status = findChild<QWidget *>(QStringLiteral("AssistentPicture_0")))
        status->update();
}

// Computes the places in twips from the area's present size, so it can be repeated at will. It
// runs at the end of the constructor, at each resize of the area, at activation and after the
// notices are built. The translation and wait panels are not placed here.
void Vantor::layoutWindow()
{
    if (!m_area)
        return;
    const int width = twipsWidth(m_area);
    const int height = twipsHeight(m_area);
    // The results are used without a null check, so a control named below must exist before this
    // method runs, and renaming one means changing it here too.
    const auto widget = [this](const char16_t *name) { return findChild<QWidget *>(QString::fromUtf16(name)); };

    QWidget *border = widget(u"Border");
    place(border, 0, 0, kBorderWidth, height);
    QWidget *inner = widget(u"BorderInnen");
    // Leaves 120 twips of the outer panel free at the top and 15 at the right, where its border
    // line runs.
    place(inner, 0, 120, kBorderWidth - 15, height - 120);
    QWidget *online = widget(u"OnlineButton");
    place(online, 94, twipsHeight(inner) - 700, 1800, 460);

    QWidget *side = widget(u"BarRechtsPicture");
    // With an area 12000 twips wide the bar starts at 12000 - 2700 - 160 = 9140, so 160 remain to
    // the right of it.
    const int sideLeft = width - kBarWidth - 160;
    place(side, sideLeft, 1150 - 900, kBarWidth, 4000);
    // The line's box is 30 wide and starts 35 before the side bar, so its middle lies 20 twips to
    // the left of the bar.
    place(widget(u"BarRechtsLine"), sideLeft - 20 - 15, 0, 30, height);
    // Ends 580 twips above the lower edge (220 + height - 800), clear of the info line that begins
    // 420 above it.
    place(widget(u"JobPicture"), width - 3600 - 70, 220, 3600, height - 800);

    // The logo between the left panel and the side bar.
    QWidget *logo = widget(u"LogoImage");
    const int logoWidth = 7800;
    const int logoHeight = 1500;
    // The middle between the left panel and a side bar at the right edge, moved 200 to the right.
    // For a width of 15000: 6465 - 3900 - 1350 + 2070 + 200 = 3485, which puts the logo's centre
    // at 7385.
    const int logoLeft = (width - kBorderWidth) / 2 - logoWidth / 2 - kBarWidth / 2 + kBorderWidth + 200;
    const int logoTop = height / 2 - logoHeight / 2 - 400;
    place(logo, logoLeft, logoTop, logoWidth, logoHeight);
    // The edition's text stands under the logo, its right edge flush with the logo's.
    place(widget(u"FirmaLogoImage"), logoLeft + logoWidth - 1500, logoTop + logoHeight, 1500, 360);

    // Before the notices are built the lookups would return null.
    if (m_noticesBuilt) {
        QWidget *feedback = widget(u"FeedbackPicture");
        // Centred, then moved 500 to the right and 300 up. The panel keeps the size it was built
        // with.
        place(feedback, width / 2 - twipsWidth(feedback) / 2 + 500, height / 2 - twipsHeight(feedback) / 2 - 300,
              twipsWidth(feedback), twipsHeight(feedback));
        for (const char16_t *name : {u"UpdateFehlerHinweisPicture", u"NachfragebriefHinweis"}) {
            QWidget *notice = widget(name);
            // The two notices share one place in the lower right corner, 220 from the right edge
            // and 300 from the bottom.
            place(notice, width - twipsWidth(notice) - 220, height - twipsHeight(notice) - 900 + 600,
                  twipsWidth(notice), twipsHeight(notice));
        }
    }
    QWidget *info = widget(u"InfoPicture");
    // Runs from 100 twips after the left panel to 100 before the right edge, and ends 80 above the
    // bottom.
    place(info, kBorderWidth + 100, height - 420, width - kBorderWidth - 200, 340);
    place(widget(u"InfoText"), 80, 40, width - kBorderWidth - 200 - 150, 260);
    if (auto *bar = findChild<QStatusBar *>(QStringLiteral("InfoZeileStatusBar")))
        m_statusPanel->setMinimumWidth(std::max(0, bar->width() - 4));
}

// May be called more than once: prepareFirstPaint runs it before the window shows and the first
// paint runs it again. ensurePanel and buildNotices return at once when their part exists.
void Vantor::buildDeferred()
{
    m_entryPanel->ensureBuilt();
    m_jobFeed->ensureBuilt();
    m_sideBarTools->ensurePanel();
    buildNotices();
    VantorMenus::buildAll(*this);
}

// Call this before touching a control by name. A name that belongs to no panel still waiting to be
// built, including one whose panel is already there, goes on to the menus.
void Vantor::buildFor(const QString &control)
{
    // Only the part that holds the control: the others keep to their time after the first paint.
    if (!m_jobFeed->isBuilt() && JobFeedPanel::isControlName(control))
        m_jobFeed->ensureBuilt();
    else if (!m_entryPanel->isBuilt() && StatusPanel::isControlName(control))
        m_entryPanel->ensureBuilt();
    else if (!m_sideBarTools->isPanelBuilt() && SideBarTools::isPanelControlName(control))
        m_sideBarTools->ensurePanel();
    else if (!m_noticesBuilt && isNoticeControlName(control))
        buildNotices();
    else
        VantorMenus::buildFor(*this, control);
}

// Answers from the name lists alone and builds nothing, so asking for a control costs no panel.
bool Vantor::hasControl(const QString &control) const
{
    // The controls of the panels built after the first paint are the window's whether it has
    // built them yet or not.
    return m_controls.has(control) || JobFeedPanel::isControlName(control) || StatusPanel::isControlName(control)
        || SideBarTools::isPanelControlName(control) || isNoticeControlName(control)
        || VantorMenus::isUnbuiltName(*this, control);
}

// This and the two methods below are the way in by name for other code: they build the part that
// holds the control, then act on it. Code in this class that uses m_controls directly skips that
// step and has to make sure of the part itself.
QVariant Vantor::controlProperty(const QString &control, ControlProperty property)
{
    buildFor(control);
    return m_controls.get(control, property);
}

void Vantor::setControlProperty(const QString &control, ControlProperty property, const QVariant &value)
{
    buildFor(control);
    m_controls.set(control, property, value);
}

void Vantor::pressControl(const QString &control)
{
    buildFor(control);
    m_controls.press(control);
}

// Places the wait panel to the right of the middle, in the upper half. An area of 15000 by 9000
// gives left 7500 - 2100 + 1035 - 700 = 5735 and top 4500 - 600 - 2600 = 1300. At a height of 6000
// the top would be -200 and is held at 600.
void Vantor::placeWaitPanel()
{
    QWidget *wait = findChild<QWidget *>(QStringLiteral("PictureWarten"));
    if (!wait || !m_area)
        return;
    const int width = twipsWidth(m_area);
    const int height = twipsHeight(m_area);
    place(wait, width / 2 - twipsWidth(wait) / 2 + kBorderWidth / 2 - 700,
          std::max(600, height / 2 - twipsHeight(wait) / 2 - 2600), twipsWidth(wait), twipsHeight(wait));
}

// Does the costly work ahead while the title still runs. A window already visible is left alone.
void Vantor::prepareFirstPaint()
{
    if (isVisible())
        return;
    // Built first, so that the drawing below covers these parts too. winId makes the native window
    // and grab lays out and draws the contents once; both are called for that effect and their
    // results are dropped.
    buildDeferred();
    (void)winId();
    (void)grab();
}

// The work runs from the event loop in both cases and not inside this call. With the window as the
// timer's context, late work is dropped if the window is gone by then.
void Vantor::afterFirstPaint(std::function<void()> work)
{
    if (m_firstPaint)
        m_afterFirstPaint.push_back(std::move(work));
    else
        QTimer::singleShot(0, this, std::move(work));
}

void Vantor::activate(const std::function<void(int)> &pause)
{
    if (m_activating)
        return;
    // The start sequence can open windows and so change the activation, which leads back here
    // through changeEvent. The flag turns such calls away and is reset however this method is
    // left.
    const QScopedValueRollback activating(m_activating, true);
    layoutWindow();
    VantorStart::Environment env;
    env.today = QDate::currentDate();
    const QFileInfo program(QCoreApplication::applicationFilePath());
    // Without a program file the time stays unset in the environment.
    if (program.exists())
        env.programFileModified = program.lastModified();
    env.pause = pause;
    VantorStart(m_ctx, env).activate();
}

// The event comes both when the window gains the activation and when it loses it, hence the check
// for the active window. Until the start block is marked as done, activations are ignored and the
// start window makes the first call.
void Vantor::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    // Later activations only lay the window out again; the start sequence runs once from the
    // start window.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_ctx.state.start.StartBlockErledigtFlag == 1)
        activate();
}

void Vantor::closeEvent(QCloseEvent *event)
{
    // The close request may unload this window; it runs after this handler has returned.
    event->ignore();
    QMetaObject::invokeMethod(this, &Vantor::requestClose, Qt::QueuedConnection);
}

void Vantor::requestClose()
{
    // The queued call below captures this reference to the context and not the window. Its
    // receiver is the application for the same reason: the window may be unloaded before the call
    // runs, which would discard a call bound to it.
    AppContext &ctx = m_ctx;
    if (VantorClose::closeRequest(ctx) != VantorClose::Outcome::Ended)
        return;
    QMetaObject::invokeMethod(
        qApp, [&ctx] { VantorClose::endProgram(ctx); }, Qt::QueuedConnection);
}

void Vantor::closing()
{
    // Unloaded by the writer after a save made for the exit: the close request runs once more
    // and nothing holds the end back.
    if (!m_ctx.state.start.endConfigurationWritten)
        VantorClose::closeRequest(m_ctx, true);
    // The window is about to go, so no timer handler may run on it from here on. The timers
    // themselves stay owned until the window is destroyed.
    for (IntervalTimer *timer : std::as_const(m_timers))
        timer->stop();
}

// Runs at each pointer move over a watched widget and takes back highlights and hints according to
// the widget's name. Names not handled on their own, such as the logo or the reminder, fall
// through to the work area's part.
void Vantor::hovered(QObject *watched)
{
    // The notices' buttons are set here by name.
    buildNotices();
    ProgramState &s = m_ctx.state;
    const QString name = watched->objectName();
    if (name == u"FeedbackPicture") {
        for (const QString &b : {QStringLiteral("command1"), QStringLiteral("Command2"), QStringLiteral("Command3"),
                                 QStringLiteral("EndeButton")})
            m_controls.set(b, ControlProperty::BackColor, QStringLiteral("ButtonFace"));
        return;
    }
    if (name == u"BorderInnen") {
        // On the inner panel the status text goes even when a standing text is set; the outer
        // strip and the work area keep a standing text.
        s.hintLine.setInfoTextHinweisGezeigtFlag(0);
        clearStatusPanel();
        // The online button keeps its highlight here as long as the flag asks for it. Over the
        // work area it is reset regardless.
        if (s.OnlineButtonHervorhebenFlag == 0)
            m_controls.set(QStringLiteral("OnlineButton"), ControlProperty::BackColor, QStringLiteral("ButtonFace"));
        return;
    }
    if (name == u"Border") {
        if (s.hintLine.InfoTextStehendFlag() == 0)
            clearStatusPanel();
        s.hintLine.setInfoTextHinweisGezeigtFlag(0);
        return;
    }
    // The work area.
    m_controls.set(QStringLiteral("OnlineButton"), ControlProperty::BackColor, QStringLiteral("ButtonFace"));
    m_controls.set(QStringLiteral("command1"), ControlProperty::BackColor, QStringLiteral("ButtonFace"));
    // With the flag at 1, moving the pointer onto the work area closes the navigator.
    if (s.NavigatorSchliessenFlag == 1)
        m_ctx.windows.unload(WindowNames::DateiGeladenInfo);
    if (s.hintLine.InfoTextStehendFlag() == 0)
        clearStatusPanel();
    m_controls.set(QStringLiteral("InfoText"), ControlProperty::ForeColor, QColor(Qt::black));
    s.hintLine.setInfoTextHinweisGezeigtFlag(0);
}

// Sees the events of the widgets that installed it before they do. Apart from the right click that
// opens the context menu, events are passed on, so the widgets still handle them.
bool Vantor::eventFilter(QObject *watched, QEvent *event)
{
    // The work area's controls follow its size: the window's, and the info line's that shows
    // and hides below it.
    if (watched == m_area && event->type() == QEvent::Resize) {
        layoutWindow();
    } else if (watched == m_area && event->type() == QEvent::Paint && m_firstPaint) {
        // Cleared at once and not in the timer, so that further paints arriving before it fires do
        // not queue the work again.
        m_firstPaint = false;
        // The zero timer lets the running paint finish. The deferred parts are built before the
        // waiting work runs, so that the work finds their controls.
        QTimer::singleShot(0, this, [this] {
            buildDeferred();
            for (const std::function<void()> &work : std::exchange(m_afterFirstPaint, {}))
                work();
        });
    } else if (event->type() == QEvent::Show && watched->objectName() == u"FeedbackPicture") {
        // The end waits for the panel's answer: it comes to the front with the keyboard on
        // "Programm Ende", also when the end was asked for in another window.
        auto *feedback = static_cast<QWidget *>(watched);
        feedback->raise();
        if (auto *end = feedback->findChild<QPushButton *>(QStringLiteral("EndeButton")))
            end->setFocus(Qt::OtherFocusReason);
        if (!isActiveWindow())
            activateWindow();
    } else if (event->type() == QEvent::MouseMove) {
        hovered(watched);
    } else if (event->type() == QEvent::MouseButtonPress) {
        const QString name = watched->objectName();
        // The context menu, on the work area and the left panel.
        if (static_cast<QMouseEvent *>(event)->button() == Qt::RightButton
            && (watched == m_area || name == u"BorderInnen" || name == u"LogoImage")) {
            // The click is consumed even when the menu does not exist.
            if (auto *menu = findChild<QMenu *>(QStringLiteral("Mausmenue")))
                menu->popup(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
            return true;
        }
        // Sets the panel by name through m_controls. The notices exist by then, as the pressed
        // link is part of one.
        auto hide = [this](const QString &panelName) {
            m_controls.set(panelName, ControlProperty::Visible, false);
        };
        if (name == u"Label1_5") {
            hide(QStringLiteral("UpdateFehlerHinweisPicture"));
        } else if (name == u"Label1_10") {
            hide(QStringLiteral("NachfragebriefHinweis"));
            // The window is shown first and its employer command pressed afterwards, so the
            // command acts on an open window.
            if (ManagedWindow *verwaltung = m_ctx.windows.load(WindowNames::Verwaltung)) {
                verwaltung->showWindow();
                verwaltung->pressControl(QStringLiteral("ArbeitgeberCommand"));
            }
        } else if (name == u"Label1_6" || name == u"NachfragebriefHinweis") {
            hide(QStringLiteral("NachfragebriefHinweis"));
        } else if (name == u"Label1_12") {
            // Beyond hiding the notice this clears the reminder setting; the link for reminding
            // later leaves it set.
            m_ctx.state.vantorCfg.NachfrageErinnerungFlag = 0;
            hide(QStringLiteral("NachfragebriefHinweis"));
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// Writes one text to two places, the info line over the area and the status bar. An empty text
// hides the line and blanks the status text but leaves the bar's visibility alone.
void Vantor::showInfoText(const QString &text)
{
    m_controls.set(QStringLiteral("InfoText"), ControlProperty::Text, text);
    m_controls.set(QStringLiteral("InfoPicture"), ControlProperty::Visible, !text.isEmpty());
    // The status bar mirrors the info line; a hint brings it back after a load hid it.
    m_statusPanel->setText(text);
    if (!text.isEmpty()) {
        if (auto *bar = findChild<QStatusBar *>(QStringLiteral("InfoZeileStatusBar")))
            bar->show();
    }
}

// Empties the status bar's text alone; the info line keeps what it shows.
void Vantor::clearStatusPanel()
{
    m_statusPanel->clear();
}

// This and the four methods after it pass the call on to the status panel, and do nothing when the
// window has none.
void Vantor::BerufsartBoxSub()
{
    if (StatusPanel *panel = StatusPanel::of(*this))
        panel->kind().BerufsartBoxSub();
}

void Vantor::BerufsartSchuelerBoxSub()
{
    if (StatusPanel *panel = StatusPanel::of(*this))
        panel->kind().BerufsartSchuelerBoxSub();
}

void Vantor::startGuidedMode(bool fromMenu)
{
    if (StatusPanel *panel = StatusPanel::of(*this))
        panel->switchboard().startGuidedMode(fromMenu);
}

void Vantor::wizardWeiter(int document)
{
    if (StatusPanel *panel = StatusPanel::of(*this))
        panel->switchboard().weiter(document);
}

void Vantor::wizardZurueck(int document)
{
    if (StatusPanel *panel = StatusPanel::of(*this))
        panel->switchboard().zurueck(document);
}

// Brings the output choice back to nothing chosen: first the highlight, then the checked button. A
// button not found is skipped, so this works before the entries are built.
void Vantor::outputClosed()
{
    OutputSelector::highlightNone(m_ctx);
    for (const OutputSelector::Entry entry : OutputSelector::entries()) {
        auto *button = findChild<QAbstractButton *>(OutputSelector::control(entry));
        if (!button || !button->isChecked())
            continue;
        // The checked entry of an exclusive set takes no unchecking of its own.
        const bool exclusive = button->autoExclusive();
        // Switched off just for the unchecking and then restored to what it was, so the buttons
        // exclude each other again at the next choice.
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(exclusive);
    }
}

void Vantor::JobboerseAktualisierungSub()
{
    if (m_jobFeed)
        m_jobFeed->refresh();
}

void Vantor::startTimerStartSchulversion(int intervalMs)
{
    startWindowTimer(QStringLiteral("TimerStartSchulversion"), intervalMs);
}

void Vantor::startNeuAltNachBenutzerTimer(int intervalMs)
{
    startWindowTimer(QStringLiteral("NeuAltNachBenutzerTimer"), intervalMs);
}

// An unknown name gives a null pointer from the lookup and is ignored, so a misspelt timer name
// shows up only as a timer that does not start.
void Vantor::startWindowTimer(const QString &timer, int intervalMs)
{
    if (IntervalTimer *t = m_timers.value(timer))
        t->start(intervalMs);
}

// Also called by handlers for their own timer, which makes a repeating timer fire once per start.
void Vantor::stopWindowTimer(const QString &timer)
{
    if (IntervalTimer *t = m_timers.value(timer))
        t->stop();
}

// Qt stacks override cursors, so each one set needs exactly one restore. Comparing with m_busy
// keeps the pairs even: busy, busy, not busy sets one cursor and removes one, where a second set
// would leave the wait pointer standing.
void Vantor::setBusyPointer(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

} // namespace kd
