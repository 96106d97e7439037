/*
 * Builds the panels for output language, translation settings and letter options, and generates
 * the document again when one of their values changes. A click asks mayRegenerate(), stores its
 * value in the session state and calls regenerate(), which presses the window's OK. If the
 * question is refused, showValues() puts the controls back to the stored state. The language menu,
 * the notes and the settings open and close by turns, and the background gallery is collapsed
 * while notes or settings are opened from the menu. LetterOptionsPanel adds its controls to the
 * letter panel built here and uses the same two hooks.
 */
#include "output/ui/OutputOptionsPanel.h"

#include "output/ui/BackgroundGallery.h"
#include "output/ui/LetterOptionsPanel.h"
#include "richtext/ui/RichTextEditor.h"
#include "session/AppContext.h"
#include "session/DocumentOutput.h"
#include "session/TranslationOffNotice.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QPointer>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <tuple>

namespace kd {

namespace {

// The design panel scrolls: a panel the user just opened comes into sight once it is laid out.
void bringIntoView(QWidget *panel)
{
    // Looks for the nearest scroll area above the panel; without one there is nothing to scroll.
    for (QWidget *w = panel->parentWidget(); w; w = w->parentWidget()) {
        if (auto *scroll = qobject_cast<QScrollArea *>(w)) {
            // The delay of 0 lets the event loop lay out the shown panel first, as its position
            // and height are not final before. The timer is bound to the scroll area and ends with
            // it; the QPointer covers a panel deleted in the meantime.
            QTimer::singleShot(0, scroll, [scroll, shown = QPointer<QWidget>(panel)] {
                if (!shown || !shown->isVisible())
                    return;
                // A panel taller than the view shows its beginning; Qt would centre it.
                if (shown->height() > scroll->viewport()->height() && scroll->widget())
                    scroll->verticalScrollBar()->setValue(shown->mapTo(scroll->widget(), QPoint(0, 0)).y());
                else
                    scroll->ensureWidgetVisible(shown, 0, 0);
            });
            return;
        }
    }
}

// The object names given by these helpers are used in the code: LetterOptionsPanel finds its
// controls by them, and eventFilter() reads the flag's number from one. Renaming a control
// therefore breaks its lookup.
QLabel *namedLabel(const QString &name, const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setWordWrap(true);
    return l;
}

QRadioButton *namedOption(const QString &name, const QString &text, QWidget *parent)
{
    auto *o = new QRadioButton(text, parent);
    o->setObjectName(name);
    return o;
}

QPushButton *namedButton(const QString &name, const QString &text, QWidget *parent)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

} // namespace

// The build methods create the member widgets and return them for the layout, so their order here
// is the order on screen. The click handler of the menu button may use m_menu before it is built,
// because it reads the member only when clicked.
OutputOptionsPanel::OutputOptionsPanel(AppContext &ctx, QWidget *window, RichTextEditor *editor,
                                       std::function<int()> shownKind, std::function<void()> pressOk,
                                       std::function<bool()> mayRegenerate, QWidget *parent)
    : QFrame(parent)
    , m_ctx(ctx)
    , m_window(window)
    , m_editor(editor)
    , m_shownKind(std::move(shownKind))
    , m_pressOk(std::move(pressOk))
    , m_mayRegenerate(std::move(mayRegenerate))
{
    setObjectName(QStringLiteral("GenerierungsOptionenPicture"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_showMenu = namedButton(QStringLiteral("SpracheEinUndAusblendenCommand_0"), QStringLiteral("Sprachenmenü anzeigen"), this);
    connect(static_cast<QPushButton *>(m_showMenu), &QPushButton::clicked, this, [this] {
        m_menu->show();
        m_showMenu->hide();
        bringIntoView(m_menu);
    });
    layout->addWidget(m_showMenu);
    layout->addWidget(buildLanguageMenu());
    layout->addWidget(buildNotes());
    layout->addWidget(buildTranslationSettings());
    layout->addWidget(buildLetterOptions());
}

// Lays out the flags in a grid: flags in row 0, the marks of the chosen language in row 1, names
// in row 2, buttons in row 3 and the hover marks in row 4. Flag i stands in column i + 1, since
// column 0 holds the caption.
QWidget *OutputOptionsPanel::buildLanguageMenu()
{
    m_menu = new QFrame(this);
    m_menu->setObjectName(QStringLiteral("SprachenPicture"));
    auto *grid = new QGridLayout(m_menu);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->addWidget(namedLabel(QStringLiteral("Label2_3"), QStringLiteral("Sprache:"), m_menu), 0, 0);
    const QString flags[] = {QStringLiteral("DE"), QStringLiteral("GB"), QStringLiteral("US")};
    const QString tips[] = {QStringLiteral("Deutsch"), QStringLiteral("Englisch"), QStringLiteral("Amerika")};
    // These numbers go only into the object names; the arrays are indexed by flag. Flag 1 has the
    // marks Label3_3 and Label3_6, kept in m_marks[1] and m_hoverMarks[1].
    const int markIndex[] = {0, 3, 2};
    const int hoverIndex[] = {4, 6, 5};
    for (int i = 0; i < 3; ++i) {
        auto *flag = new QToolButton(m_menu);
        flag->setObjectName(u"SpracheImage_" + QString::number(i));
        flag->setText(flags[i]);
        flag->setToolTip(tips[i]);
        // The index carries the language: 0 German, 1 English, 2 American. SpracheImageClick() and
        // showMarks() rely on the same numbering.
        connect(flag, &QToolButton::clicked, this, [this, i] { SpracheImageClick(i); });
        grid->addWidget(flag, 0, i + 1);
        m_marks[i] = namedLabel(u"Label3_" + QString::number(markIndex[i]), QStringLiteral("▲"), m_menu);
        m_marks[i]->setAlignment(Qt::AlignHCenter);
        grid->addWidget(m_marks[i], 1, i + 1);
        // The mark of the flag under the pointer.
        m_hoverMarks[i] = namedLabel(u"Label3_" + QString::number(hoverIndex[i]), QStringLiteral("▼"), m_menu);
        m_hoverMarks[i]->setAlignment(Qt::AlignHCenter);
        m_hoverMarks[i]->hide();
        grid->addWidget(m_hoverMarks[i], 4, i + 1);
        // Entering and leaving the flag reach eventFilter(), which shows or hides the hover mark.
        flag->installEventFilter(this);
    }
    // The languages' names under their flags, on one line: their blanks place them.
    for (auto [name, text, column, span] : {std::tuple{u"Label7_1", u"  Deutsch", 1, 1}, {u"Label7_2", u" Englisch      Amerika", 2, 2}}) {
        QLabel *label = namedLabel(QString::fromUtf16(name), QString::fromUtf16(text), m_menu);
        // namedLabel() turns wrapping on; a wrapped line would move the names away from their
        // flags.
        label->setWordWrap(false);
        grid->addWidget(label, 2, column, 1, span);
    }
    auto *info = new QToolButton(m_menu);
    info->setObjectName(QStringLiteral("Image3"));
    info->setText(QStringLiteral("i"));
    info->setToolTip(QStringLiteral("Hinweise zur englischen Bewerbung"));
    info->installEventFilter(this);
    connect(info, &QToolButton::clicked, this, [this] { openNotes(); });
    grid->addWidget(info, 0, 4);
    QPushButton *options = namedButton(QStringLiteral("Command5"), QStringLiteral("Optionen"), m_menu);
    connect(options, &QPushButton::clicked, this, [this] { openTranslationSettings(); });
    grid->addWidget(options, 3, 0, 1, 2);
    QPushButton *hide = namedButton(QStringLiteral("SpracheEinUndAusblendenCommand_1"), QStringLiteral("Sprachmenü ausblenden"), m_menu);
    // Hiding the menu also closes the notes and settings opened from it, and gives the gallery its
    // room back if it was collapsed.
    connect(hide, &QPushButton::clicked, this, [this] {
        m_menu->hide();
        m_showMenu->show();
        m_notes->hide();
        m_settings->hide();
        if (m_gallery && m_gallery->isCollapsed())
            m_gallery->restore();
    });
    grid->addWidget(hide, 3, 2, 1, 3);
    // The menu starts hidden; the button above it opens it, and the two are shown by turns.
    m_menu->hide();
    return m_menu;
}

// Builds the notes on English applications, which close at a click on a text as well as by the
// button.
QWidget *OutputOptionsPanel::buildNotes()
{
    m_notes = new QFrame(this);
    m_notes->setObjectName(QStringLiteral("SpracheHinweisPicture_0"));
    m_notes->setFrameShape(QFrame::Box);
    auto *layout = new QVBoxLayout(m_notes);
    const QString texts[] = {QStringLiteral("Unterschiede zwischen dem englischen und amerikanischen Lebenslauf zum deutschen:"),
                             QStringLiteral("Die englische und amerikanische Bewerbung besteht nur aus Anschreiben und Lebenslauf!"),
                             QStringLiteral("- Wichtige Punkte und neueste Daten zuerst."),
                             QStringLiteral("- Der Lebenslauf muss Qualifikationen, Stärken, "),
                             QStringLiteral("Erfolge u.s.w. enthalten."),
                             QStringLiteral("Deshalb wird der Inhalt der 'Dritten Seite' integriert."),
                             QStringLiteral("- Folgendes darf nicht beinhaltet sein: "),
                             QStringLiteral("   Lichtbild, Religion, Datum, Unterschrift u.s.w.")};
    // The eight texts are named Label2_4 to Label2_11. The index then stands at 12, which the
    // closing button takes.
    int index = 4;
    for (const QString &text : texts)
        layout->addWidget(namedLabel(u"Label2_" + QString::number(index++), text, m_notes));
    // Every label of the notes closes them; "Schließen" says so.
    QPushButton *close = namedButton(u"Label2_" + QString::number(index), QStringLiteral("Schließen"), m_notes);
    close->setFlat(true);
    connect(close, &QPushButton::clicked, this, [this] { closePanels(); });
    layout->addWidget(close);
    // Labels have no click signal, so eventFilter() watches them. It recognises them by their
    // parent, so they must remain direct children of m_notes. The button is no QLabel and keeps
    // its own handler.
    for (QLabel *l : m_notes->findChildren<QLabel *>()) {
        l->setCursor(Qt::PointingHandCursor);
        l->installEventFilter(this);
    }
    m_notes->hide();
    return m_notes;
}

// Builds three pairs of options, each for one flag of the output language. The handlers keep a
// reference to the application state, which has to outlive this panel.
QWidget *OutputOptionsPanel::buildTranslationSettings()
{
    ApplicationState &a = m_ctx.state.app;
    m_settings = new QFrame(this);
    m_settings->setObjectName(QStringLiteral("SpracheHinweisPicture_1"));
    m_settings->setFrameShape(QFrame::Box);
    auto *layout = new QVBoxLayout(m_settings);
    layout->addWidget(namedLabel(QStringLiteral("SprachoptionenTitelLabel"), QStringLiteral("Einstellungen zur Übersetzung"), m_settings));
    // Each pair gets a frame of its own because radio buttons with the same parent exclude each
    // other: in one common frame only one of the six could be checked.
    const auto pair = [this, layout](int sub, QRadioButton *(&options)[2], const QString &n0, const QString &t0,
                                     const QString &n1, const QString &t1) {
        auto *group = new QFrame(m_settings);
        group->setObjectName(u"SprachoptionenPicture_" + QString::number(sub));
        auto *l = new QVBoxLayout(group);
        l->setContentsMargins(0, 0, 0, 0);
        options[0] = namedOption(n0, t0, group);
        options[1] = namedOption(n1, t1, group);
        l->addWidget(options[0]);
        l->addWidget(options[1]);
        layout->addWidget(group);
    };
    // Index order of the pairs: [0] sets the flag to -1, [1] to 0.
    pair(2, m_jobTitles, QStringLiteral("Option1_0"), QStringLiteral("Berufsbezeichnungen auch übersetzen"),
         QStringLiteral("Option1_1"), QStringLiteral("Berufsbezeichnungen werden nicht übersetzt"));
    // The flag says "not translated", so the option that keeps the German text comes first and
    // sets -1. The order differs from the pair above, where the first option translates.
    pair(3, m_activities, QStringLiteral("Option1_2"), QStringLiteral("Tätigkeiten und Schwerpunkte nicht übersetzen"),
         QStringLiteral("Option1_3"), QStringLiteral("Tätigkeiten und Schwerpunkte übersetzen"));
    // The numbers in these names run against the index: SkillsReihenfolgeOption_1 is m_order[0]
    // and sets -1, strengths first.
    pair(4, m_order, QStringLiteral("SkillsReihenfolgeOption_1"), QStringLiteral("Stärken zuerst"),
         QStringLiteral("SkillsReihenfolgeOption_0"), QStringLiteral("Werdegang zuerst"));
    for (int i = 0; i < 2; ++i) {
        // showValues() uses the same mapping in reverse: -1 checks option 0, and other values
        // check option 1.
        const qint16 value = i == 0 ? -1 : 0;
        connect(m_jobTitles[i], &QRadioButton::clicked, this, [this, &a, value] {
            // By now the click has moved the check mark. On a refusal mayRegenerate() has already
            // moved it back, so the handler can simply leave.
            if (!mayRegenerate())
                return;
            a.outputLanguage.BerufsbezeichnungenUebersetzenFlag = value;
            regenerate();
        });
        connect(m_activities[i], &QRadioButton::clicked, this, [this, &a, value] {
            if (!mayRegenerate())
                return;
            a.outputLanguage.TaetigkeitenNichtUebersetzenFlag = value;
            regenerate();
        });
        // Takes effect at the next generation.
        connect(m_order[i], &QRadioButton::clicked, this, [&a, value] { a.outputLanguage.StaerkenZuerstFlag = value; });
    }
    QPushButton *take = namedButton(QStringLiteral("UebernehmenSprachoptionenLabel_11"), QStringLiteral("Übernehmen"), m_settings);
    take->setFlat(true);
    connect(take, &QPushButton::clicked, this, [this] { closePanels(); });
    layout->addWidget(take);
    layout->addWidget(namedLabel(QStringLiteral("SprachoptionenHinweisLabel"),
                                 QStringLiteral("Hinweise: \n- Übersetzung unbedingt Richtigkeit überprüfen und ggf. ändern!\n"
                                                "- Abschlüsse, Schulen und Arbeitgeber werden nicht übersetzt"),
                                 m_settings));
    m_settings->hide();
    return m_settings;
}

// Builds the letter's kind, length and enclosure controls, and then lets LetterOptionsPanel add
// its own below them.
QWidget *OutputOptionsPanel::buildLetterOptions()
{
    m_letter = new QFrame(this);
    m_letter->setObjectName(QStringLiteral("SchreibenFeaturesPicture"));
    m_letter->setFrameShape(QFrame::Box);
    auto *layout = new QVBoxLayout(m_letter);
    // Kinds and lengths have separate frames, so that a choice in one does not uncheck the other.
    // LetterOptionsPanel also hides and shows them as a whole by these names.
    auto *kinds = new QFrame(m_letter);
    kinds->setObjectName(QStringLiteral("Picture2"));
    auto *kindLayout = new QVBoxLayout(kinds);
    kindLayout->setContentsMargins(0, 0, 0, 0);
    QRadioButton *classic = namedOption(QStringLiteral("SchreibenKlassisch"), QStringLiteral("klassisch"), m_letter);
    classic->setChecked(true);
    layout->addWidget(classic);
    const QString kindCaptions[] = {QStringLiteral("Standardbewerbung"), QStringLiteral("Arbeiter(in)"),
                                    QStringLiteral("Angestellte(r)"), QStringLiteral("Management")};
    for (int i = 0; i < 4; ++i) {
        m_kinds[i] = namedOption(u"BerufstypOption_" + QString::number(i), kindCaptions[i], kinds);
        kindLayout->addWidget(m_kinds[i]);
        connect(m_kinds[i], &QRadioButton::clicked, this, [this, i] {
            if (!mayRegenerate())
                return;
            // The option's index is the stored value, 0 to 3; the lengths below are stored in the
            // same way as 0 to 2.
            m_ctx.state.record.BerufsArt = i;
            regenerate();
        });
    }
    layout->addWidget(kinds);
    layout->addWidget(namedLabel(QStringLiteral("TextlaengeLabel"), QStringLiteral("Textlänge:"), m_letter));
    auto *lengths = new QFrame(m_letter);
    lengths->setObjectName(QStringLiteral("TextlaengePicture"));
    auto *lengthLayout = new QHBoxLayout(lengths);
    lengthLayout->setContentsMargins(0, 0, 0, 0);
    const QString lengthCaptions[] = {QStringLiteral("komplett"), QStringLiteral("mittel"), QStringLiteral("kurz")};
    for (int i = 0; i < 3; ++i) {
        m_lengths[i] = namedOption(u"TextlaengeOption" + QString::number(i), lengthCaptions[i], lengths);
        lengthLayout->addWidget(m_lengths[i]);
        connect(m_lengths[i], &QRadioButton::clicked, this, [this, i] {
            if (!mayRegenerate())
                return;
            m_ctx.state.app.TextlaengeAnschreiben = qint16(i);
            m_ctx.state.app.handOver.DesignGeaendertFlag = -1;
            regenerate();
        });
    }
    layout->addWidget(lengths);
    m_enclosures = new QCheckBox(QStringLiteral("Die Anlagen auf dem Deckblatt aufführen"), m_letter);
    m_enclosures->setObjectName(QStringLiteral("SchreibenKeineAnlagenCheck"));
    // The flag follows the state the box takes with the click; then the letter is made again
    // and shown at its end, where the enclosures stand.
    connect(m_enclosures, &QCheckBox::clicked, this, [this](bool ticked) {
        // The box has changed its tick already when this runs; a refusal sets it back from
        // AnlagenAufDeckblattFlag, which is still the old value.
        if (!mayRegenerate())
            return;
        m_ctx.state.benutzerCfg.AnlagenAufDeckblattFlag = ticked ? 1 : 0;
        m_ctx.state.app.handOver.DesignGeaendertFlag = -1;
        regenerate();
        m_editor->setFocus();
        // The caret is set only after regenerate(), so that the position is the length of the new
        // text and not of the one it replaced.
        m_editor->setCaretPosition(int(m_editor->plainText().size()));
    });
    layout->addWidget(m_enclosures);
    layout->addWidget(namedLabel(QStringLiteral("BewerbungsOptionenInfoLabel"),
                                 QStringLiteral("Diese Funktion ist nur vor Text- oder Designänderungen verfügbar!"),
                                 m_letter));
    // This has to come last: its constructor looks up `SchreibenKlassisch` and appends to the
    // panel's layout, so both must exist.
    m_letterOptions = new LetterOptionsPanel(m_ctx, m_letter, [this] { return mayRegenerate(); }, [this] { regenerate(); });
    m_letter->hide();
    return m_letter;
}

// Shows the stored values and offers only what suits the document kind: letter options for the
// cover letter, and no button for the language menu on a cover sheet.
void OutputOptionsPanel::activated(int kind)
{
    showValues();
    m_letter->setVisible(kind == DocumentKind::Anschreiben);
    if (kind == DocumentKind::Anschreiben)
        m_letterOptions->activated();
    // isVisibleTo() tells whether the menu is open even while the window is not on screen yet, so
    // the button does not appear beside an open menu.
    m_showMenu->setVisible(kind != DocumentKind::Deckblatt && !m_menu->isVisibleTo(this));
}

// Sets the controls from the state. setChecked() sends no clicked signal, so this neither stores a
// value nor generates anything.
void OutputOptionsPanel::showValues()
{
    const ProgramState &s = m_ctx.state;
    const ApplicationState &a = s.app;
    m_jobTitles[a.outputLanguage.BerufsbezeichnungenUebersetzenFlag == -1 ? 0 : 1]->setChecked(true);
    m_activities[a.outputLanguage.TaetigkeitenNichtUebersetzenFlag == -1 ? 0 : 1]->setChecked(true);
    m_order[a.outputLanguage.StaerkenZuerstFlag == -1 ? 0 : 1]->setChecked(true);
    // A value outside the options shows the first one without changing the state: a BerufsArt of 7
    // checks option 0. The same holds for the length on the next line.
    m_kinds[s.record.BerufsArt >= 0 && s.record.BerufsArt <= 3 ? s.record.BerufsArt : 0]->setChecked(true);
    m_lengths[a.TextlaengeAnschreiben >= 0 && a.TextlaengeAnschreiben <= 2 ? a.TextlaengeAnschreiben : 0]->setChecked(true);
    m_enclosures->setChecked(s.benutzerCfg.AnlagenAufDeckblattFlag == 1);
    showMarks();
}

// To be asked before a handler stores its value, since a refusal restores the controls from the
// state. Without a hook the answer is yes.
bool OutputOptionsPanel::mayRegenerate()
{
    if (!m_mayRegenerate || m_mayRegenerate())
        return true;
    showValues();
    // The sector and signature controls belong to LetterOptionsPanel, so showValues() does not
    // reach them; they need resetting only while the letter panel is on screen.
    if (m_letter->isVisible())
        m_letterOptions->activated();
    return false;
}

// Called when the design is recoloured. The letter options come back with the next activated() for
// a cover letter.
void OutputOptionsPanel::hideLetterOptions()
{
    m_letter->hide();
}

void OutputOptionsPanel::showMarks()
{
    const ApplicationState &a = m_ctx.state.app;
    // The language is tested first, because going back to German leaves AmerikanischFlag
    // untouched: German with a flag of -1 still marks flag 0.
    const int chosen = a.outputLanguage.AusgabeSprache != u"EN" ? 0 : a.outputLanguage.AmerikanischFlag == -1 ? 2 : 1;
    for (int i = 0; i < 3; ++i)
        m_marks[i]->setText(i == chosen ? QStringLiteral("▲") : QString());
}

// The name may belong to a widget or to a QAction, which is no widget, so the search is for a
// QObject and the type is tested afterwards.
void OutputOptionsPanel::setShown(const QString &name, bool visible)
{
    // Controls of other parts of the window; a window without them has nothing to show.
    QObject *object = m_window->findChild<QObject *>(name);
    if (auto *widget = qobject_cast<QWidget *>(object))
        widget->setVisible(visible);
    else if (auto *action = qobject_cast<QAction *>(object))
        action->setVisible(visible);
}

void OutputOptionsPanel::regenerate()
{
    if (m_pressOk)
        m_pressOk();
}

// Switches the output language in a fixed order: check the connection, ask whether the text may be
// replaced, store the language, adapt the controls and generate. The early returns come before the
// language is stored, so a switch that stops there leaves it as it was.
void OutputOptionsPanel::SpracheImageClick(int index)
{
    ApplicationState &a = m_ctx.state.app;
    auto *progress = m_window->findChild<QProgressBar *>(QStringLiteral("ProgressBar1"));
    // Only a translation needs the connection: German is made without one.
    if (index != 0) {
        // Without an online state object the status counts as 0, offline, and a translation ends
        // with the message below.
        OnlineState *online = m_ctx.platform.onlineState.get();
        // The answer needs the network module: loaded beside the window's thread, then asked again.
        if (online && online->whenKnown(this, [this, index] { SpracheImageClick(index); }))
            return;
        a.OnlineStatusFlag = qint16(online ? online->onlineStatusFlag() : 0);
        if (a.OnlineStatusFlag == 0) {
            Prompt prompt;
            prompt.text = QStringLiteral("Für die Übersetzungsfunktion müssen Sie online sein.\r\n"
                                         "Bitte online gehen und ggf. in der Firewall freigeben!");
            prompt.icon = Prompt::Icon::Exclamation;
            m_ctx.asker.ask(prompt);
            return;
        }
    }
    // Asked only after the connection is certain, so the user does not agree to replace the text
    // for a switch that cannot take place.
    if (!mayRegenerate())
        return;
    // Without the web translation the user's own texts stay German: said once, never a silently
    // mixed document.
    const int kind = m_shownKind ? m_shownKind() : 0;
    // The kind is used as an array index, hence the range test. Each kind has its own marker for
    // the notice, so being told for one document does not silence it for another.
    if (index != 0 && kind >= 0 && kind < 5)
        TranslationOffNotice::tell(m_ctx.platform.translation.get(), m_ctx.asker.function(), kind,
                                   m_translationOffTold[kind]);
    if (progress) {
        progress->setValue(3);
        progress->show();
    }
    m_settings->hide();
    // The flag is -1 while an English generation started below is running, so a call made from
    // within it does not open the notes again.
    if (a.outputLanguage.SprachwechselLaeuftFlag == 0)
        m_notes->show();

    // German brings back the controls that English hides. The photo panel returns only for the CV,
    // the cover sheet and the third page.
    if (index == 0) {
        a.outputLanguage.AusgabeSprache = QStringLiteral("DE");
        const bool photo = kind == DocumentKind::Lebenslauf || kind == DocumentKind::Deckblatt
                           || kind == DocumentKind::DritteSeite;
        setShown(QStringLiteral("LichtbildHintergrundPicture"), photo);
        setShown(QStringLiteral("BildEinfuegenButton"), true);
        setShown(QStringLiteral("UnterschriftEinfuegenButton"), true);
        setShown(QStringLiteral("RechtschreibungCommand"), true);
    } else {
        a.outputLanguage.AusgabeSprache = QStringLiteral("EN");
        // British and American English share the language EN and differ in this flag alone: index
        // 2 gives -1, index 1 gives 0.
        a.outputLanguage.AmerikanischFlag = index == 2 ? -1 : 0;
        for (const char16_t *name : {u"LichtbildHintergrundPicture", u"BildEinfuegenButton",
                                     u"UnterschriftEinfuegenButton", u"RechtschreibungCommand"})
            setShown(QString::fromUtf16(name), false);
    }
    // The marks and letter panels are read from the language state, so they are updated only after
    // it has been set.
    showMarks();
    if (kind == DocumentKind::Anschreiben)
        m_letterOptions->languageChosen();
    // Marks the language switch for the time of the generation; German runs without the mark. It
    // is cleared as soon as regenerate() returns.
    if (a.outputLanguage.AusgabeSprache == u"EN")
        a.outputLanguage.SprachwechselLaeuftFlag = -1;
    regenerate();
    a.outputLanguage.SprachwechselLaeuftFlag = 0;
}

// Serves three kinds of watched widgets: the labels of the notes, the language flags and the info
// button. Except for a click that closes the notes, events go on to the base class, so the buttons
// still work normally.
bool OutputOptionsPanel::eventFilter(QObject *watched, QEvent *event)
{
    // The release is consumed here, as the click has done its work once the notes are closed.
    if (event->type() == QEvent::MouseButtonRelease && watched->parent() == m_notes) {
        closePanels();
        return true;
    }
    const QString name = watched->objectName();
    if (name.startsWith(u"SpracheImage_")) {
        // The prefix has 13 characters, so "SpracheImage_2" gives 2, the index of the hover mark.
        const int flag = name.mid(13).toInt();
        if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
            // Entering shows the mark of this flag and hides the others; on leaving, the condition
            // is false for all three and every mark disappears.
            for (int i = 0; i < 3; ++i)
                m_hoverMarks[i]->setVisible(event->type() == QEvent::Enter && i == flag);
        }
    } else if (name == u"Image3" && event->type() == QEvent::MouseButtonDblClick) {
        // The button's clicked signal opens the notes too. Opening them twice leads to the same
        // state, so the two may both arrive.
        openNotes();
    }
    return QFrame::eventFilter(watched, event);
}

// Settings and notes take the same place: opening one closes the other, and the gallery is
// collapsed to make room.
void OutputOptionsPanel::openTranslationSettings()
{
    if (m_gallery)
        m_gallery->collapse();
    m_settings->show();
    m_notes->hide();
    // Must follow show(), because the delayed scrolling gives up on a panel that is not visible.
    bringIntoView(m_settings);
}

void OutputOptionsPanel::openNotes()
{
    if (m_gallery)
        m_gallery->collapse();
    m_notes->show();
    m_settings->hide();
    bringIntoView(m_notes);
}

// Closes whichever of the two is open and gives the gallery its room back; the language menu stays
// open.
void OutputOptionsPanel::closePanels()
{
    m_notes->hide();
    m_settings->hide();
    if (m_gallery)
        m_gallery->restore();
}

} // namespace kd
