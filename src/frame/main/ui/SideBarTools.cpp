/*
 * Puts the route planner, the salary calculator and the German-English translation behind buttons
 * of the side bar, and builds the translation panel over the work area when it is first needed.
 * The constructor connects the buttons; ensurePanel creates the boxes and buttons that translate,
 * placePanel and eventFilter work on, so it has to run before the panel is placed or shown. A
 * translation goes from the input box through translate to one reused TranslationPrefetch, and
 * m_sent is the key under which the finished answer is looked up for the output box.
 */
#include "frame/main/ui/SideBarTools.h"
#include "frame/main/ui/FacePanel.h"

#include "platform/PageAddress.h"
#include "platform/TranslationPrefetch.h"
#include "session/AppContext.h"
#include "session/TranslationOffNotice.h"
#include "session/WindowNames.h"
#include "session/ui/Twips.h"
#include "session/ui/ProgramIcons.h"

#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>

namespace kd {

namespace {

void place(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(Twips::toPixels(left), Twips::toPixels(top), Twips::toPixels(width), Twips::toPixels(height));
}

// The object name is more than a label here: the constructor finds the side bar's buttons by it,
// and the main window reaches controls by it.
QPushButton *namedButton(const QString &name, const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

const QColor kCaptionColour(0x4a, 0x5d, 0x78);

// The panel's size in twips. ensurePanel derives the inner widths from it (240 of margin on both
// sides leaves 6000 - 480 = 5520), and placePanel centres with it.
constexpr int kPanelWidth = 6000;
constexpr int kPanelHeight = 4600;

} // namespace

QUrl SideBarTools::salaryPage(const QUrl &site)
{
    return PageAddress::pageUnder(site, QStringLiteral("gehaltsrechner.htm"));
}

// Expects the side bar to hold its salary and translation buttons already: they are looked up by
// name, and one that is not there yet is skipped silently and stays without a click handler. The
// object is a child of the area and goes with it.
SideBarTools::SideBarTools(AppContext &ctx, QWidget *area, QFrame *sideBar, int barWidthTwips)
    : QObject(area)
    , m_ctx(ctx)
    , m_area(area)
{
    const int width = barWidthTwips;
    // The route planner below the other two tools.
    QPushButton *route = namedButton(QStringLiteral("Picture5"), QStringLiteral("Fahrtroute"), sideBar);
    route->setIcon(ProgramIcons::icon(QStringLiteral("mark-location")));
    route->setToolTip(QStringLiteral("Fahrtroute und Entfernung zur Arbeitsstelle"));
    place(route, 160, 3060, width - 320, 400);
    QLabel *routeCaption = panelLabel(QStringLiteral("Label5"), QStringLiteral("Fahrtroute und Entfernung zur Arbeitsstelle"),
                                      sideBar, {.colour = kCaptionColour, .pointSize = 8});
    place(routeCaption, 160, 3480, width - 320, 420);
    connect(route, &QPushButton::clicked, this, &SideBarTools::openRoutePlanner);

    // The salary calculator is there only where the maker's site is set.
    if (auto *salary = sideBar->findChild<QPushButton *>(QStringLiteral("GehaltsrechnerCommand"))) {
        salary->setToolTip(QStringLiteral("Berechnung des Nettolohns"));
        // Visibility is decided once, here. openSalaryCalculator reads the address again at the
        // click and checks it for itself.
        salary->setVisible(!salaryPage(ctx.platform.settings.webAddress(InstallationSettings::Key::HerstellerWebseiteAdresse))
                                .isEmpty());
        connect(salary, &QPushButton::clicked, this, [this] { (void)openSalaryCalculator(); });
    }
    if (auto *translation = sideBar->findChild<QPushButton *>(QStringLiteral("UebersetzungCommand_3")))
        connect(translation, &QPushButton::clicked, this, [this] { openTranslation(false); });
    // The menu entry "Übersetzung DE-EN" presses this one.
    QPushButton *menuEntry = namedButton(QStringLiteral("UebersetzungCommand"), QString(), area);
    // A hidden button still emits clicked when it is pressed from code, which is how the menu
    // entry gets here. It passes true, so that the panel opens offline too.
    menuEntry->hide();
    connect(menuEntry, &QPushButton::clicked, this, [this] { openTranslation(true); });

    // The translation panel, hidden until asked for, is built after the main window's first paint.
}

// These names have to match the object names set in ensurePanel, including upper and lower case.
// The main window asks here to learn which part to build, so a name left out would be asked for
// without the panel being built first.
bool SideBarTools::isPanelControlName(const QString &name)
{
    static const QStringList names = {
        QStringLiteral("UebersetzungsPicture"),  QStringLiteral("Label1_17"),
        QStringLiteral("UebersetzungText_0"),    QStringLiteral("UebersetzungText_1"),
        QStringLiteral("UebersetzungCommand_0"), QStringLiteral("UebersetzungCommand_1"),
        QStringLiteral("UebersetzungCommand_2"), QStringLiteral("Label1_7")};
    return names.contains(name);
}

// Does nothing on a second call, so the deferred build, a request by control name and
// openTranslation may each come first.
void SideBarTools::ensurePanel()
{
    if (m_panel)
        return;
    QWidget *area = m_area;
    m_panel = new FacePanel({.face = Qt::white, .border = QColor(0x8f, 0xa9, 0xcc), .borderWidth = 2, .radius = 6}, area);
    m_panel->setObjectName(QStringLiteral("UebersetzungsPicture"));
    place(m_panel, 0, 0, kPanelWidth, kPanelHeight);
    place(panelLabel(QStringLiteral("Label1_17"), QStringLiteral("Übersetzung deutsch - englisch"), m_panel,
                     {.colour = QColor(0x1a, 0x3d, 0x6e), .bold = true}),
          240, 160, kPanelWidth - 480, 300);
    // The prompt is real text in the box, not a placeholder, which is why translate and
    // eventFilter compare the content with inputPrompt().
    m_input = new QPlainTextEdit(inputPrompt(), m_panel);
    m_input->setObjectName(QStringLiteral("UebersetzungText_0"));
    TextLook{.colour = QColor(0x80, 0x80, 0x80)}.applyTo(m_input);
    // Mouse presses in a scrolling text box arrive at its viewport, so a filter on the box itself
    // would not see them.
    m_input->viewport()->installEventFilter(this);
    m_input->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    place(m_input, 240, 560, kPanelWidth - 480, 1300);
    m_output = new QPlainTextEdit(m_panel);
    m_output->setObjectName(QStringLiteral("UebersetzungText_1"));
    m_output->viewport()->installEventFilter(this);
    m_output->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    place(m_output, 240, 1960, kPanelWidth - 480, 1300);
    m_start = namedButton(QStringLiteral("UebersetzungCommand_0"), QStringLiteral("Übersetzung starten"), m_panel);
    QPushButton *close = namedButton(QStringLiteral("UebersetzungCommand_1"), QStringLiteral("Schließen"), m_panel);
    QPushButton *clear = namedButton(QStringLiteral("UebersetzungCommand_2"), QStringLiteral("Felder löschen"), m_panel);
    place(m_start, 240, 3380, 2100, 400);
    place(clear, 2440, 3380, 1600, 400);
    // Right-aligned to the margin: 6000 - 240 - 1600 = 4160, which leaves 120 twips after the
    // clear button that ends at 2440 + 1600 = 4040.
    place(close, kPanelWidth - 240 - 1600, 3380, 1600, 400);
    place(panelLabel(QStringLiteral("Label1_7"), QStringLiteral(" Hinweis: Die Übersetzung der Bewerbungstexte erfolgt in der "
                                                                "Textausgabe!"),
                     m_panel, {.colour = kCaptionColour}),
          240, 3880, kPanelWidth - 480, 500);
    connect(m_start, &QPushButton::clicked, this, &SideBarTools::translate);
    connect(clear, &QPushButton::clicked, this, [this] {
        m_input->clear();
        m_output->clear();
    });
    connect(close, &QPushButton::clicked, this, [this] {
        m_input->clear();
        m_output->clear();
        m_panel->hide();
    });
    // Once either box changed, Enter (with Ctrl, as Enter makes a new line) starts the translation.
    auto *enter = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return), m_panel);
    connect(enter, &QShortcut::activated, this, &SideBarTools::translate);
    // The panel may be built before the window is shown, and without this it would appear together
    // with its parent.
    m_panel->hide();
}

// A missing online state counts as offline. The answer is also left in the program state as -1 for
// online and 0 for offline.
bool SideBarTools::online()
{
    OnlineState *state = m_ctx.platform.onlineState.get();
    const bool on = state && state->isOnline();
    m_ctx.state.app.OnlineStatusFlag = on ? -1 : 0;
    return on;
}

void SideBarTools::openTranslation(bool fromMenu)
{
    // The answer needs the network module: loaded beside the window's thread, then asked again.
    if (OnlineState *state = m_ctx.platform.onlineState.get();
        state && state->whenKnown(this, [this, fromMenu] { openTranslation(fromMenu); }))
        return;
    if (!online()) {
        Prompt prompt;
        prompt.text = offlineMessage();
        m_ctx.asker.ask(prompt);
        if (!fromMenu)
            return;
    }
    // The button can be pressed before the deferred build has run, so the panel is made here if
    // need be.
    ensurePanel();
    // The window's layout does not move this panel, so it is centred anew at each opening, for the
    // size the area has now.
    placePanel();
    m_panel->show();
    m_panel->raise();
    m_input->setFocus();
}

// Centres the panel but keeps its top left corner inside a small area. At a width of 9000 twips
// the left edge is 4500 - 3000 = 1500; at 5000 it would be -500 and becomes 0.
void SideBarTools::placePanel()
{
    const int width = Twips::fromPixels(m_area->width());
    const int height = Twips::fromPixels(m_area->height());
    place(m_panel, std::max(0, width / 2 - kPanelWidth / 2), std::max(0, height / 2 - kPanelHeight / 2), kPanelWidth,
          kPanelHeight);
}

// Reacts to a press in either box but works on the input box alone. The event is passed on, so the
// press still sets the cursor.
bool SideBarTools::eventFilter(QObject *watched, QEvent *event)
{
    // Clicking into a box: the prompt makes room for the user's words.
    if (event->type() == QEvent::MouseButtonPress && m_input
        && (watched == m_input->viewport() || watched == m_output->viewport())) {
        // Text of the user's own differs from the prompt and is kept.
        if (m_input->toPlainText() == inputPrompt())
            m_input->clear();
        TextLook{.colour = Qt::black}.applyTo(m_input);
    }
    return QObject::eventFilter(watched, event);
}

void SideBarTools::translate()
{
    if (!m_panel)
        return;
    const QString text = m_input->toPlainText();
    if (text.trimmed().isEmpty() || text == inputPrompt())
        return;
    // A text sent again before its answer came: the latest text counts.
    if (m_prefetch && m_prefetch->isRunning())
        m_prefetch->cancel();
    WebTranslation *web = m_ctx.platform.translation.get();
    // Without a translation service no answer would ever replace the waiting text.
    if (TranslationOffNotice::translationOff(web)) {
        m_output->setPlainText(TranslationOffNotice::headline());
        return;
    }
    m_output->setPlainText(waitingText());
    // One fetcher and one connection serve all requests. The handler reads m_sent when the answer
    // comes, not when it was connected, so it looks up the latest text sent.
    if (!m_prefetch) {
        m_prefetch = new TranslationPrefetch(web, this);
        connect(m_prefetch, &TranslationPrefetch::finished, this, [this] {
            const QString translation = m_prefetch->results().value(m_sent);
            // Only a translation that differs from the text replaces the waiting text.
            if (!translation.isEmpty() && translation != m_sent)
                m_output->setPlainText(translation);
            m_output->setEnabled(true);
        });
    }
    // Stored before the fetch starts, so that the finished handler has the right key however soon
    // it runs.
    m_sent = text;
    if (!m_prefetch->fetch({text}))
        m_output->setEnabled(true);
}

// Returns false when there is no page or no desktop service to open it with, otherwise what the
// desktop reports. The address is handed over percent-encoded.
bool SideBarTools::openSalaryCalculator()
{
    const QUrl page = salaryPage(m_ctx.platform.settings.webAddress(InstallationSettings::Key::HerstellerWebseiteAdresse));
    if (page.isEmpty() || !m_ctx.platform.desktop)
        return false;
    return m_ctx.platform.desktop->openWebAddress(page.toString(QUrl::FullyEncoded));
}

void SideBarTools::openRoutePlanner()
{
    if (ManagedWindow *maps = m_ctx.windows.load(WindowNames::MapsForm))
        maps->showWindow();
}

} // namespace kd
