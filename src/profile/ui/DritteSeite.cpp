/*
 * Builds and runs the wizard window in which the user fills in the personal profile page of a job
 * application, with a live preview beside the fields. Controls are known by their object names: a
 * change goes from the control's signal to ThirdPageEntries, which works on the record and returns
 * an Effect, and apply() carries that out on the other controls and the preview. While m_filling
 * is set, signals caused by code that fills or clears controls are dropped before they get that
 * far. build() has to run before load(), which copies the record into the controls. Stepping is
 * handed to the main window's procedures, and closing() sets the main window's controls for the
 * time after the wizard.
 */
#include "profile/ui/DritteSeite.h"

#include "profile/ThirdPageSections.h"
#include "profile/ui/ProfilePreviewPane.h"
#include "richtext/ui/RichTextEditor.h"
#include "session/ui/WidgetControls.h"
#include "session/AppContext.h"
#include "session/MainWindow.h"
#include "session/UnloadLists.h"
#include "session/WindowNames.h"
#include "session/ui/Twips.h"
#include "session/ui/NamedWidgets.h"
#include "session/ui/ProgramIcons.h"
#include "session/ui/WizardPreview.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>

#include <algorithm>

namespace kd {

namespace {

using ThirdPageEntries::Arrows;
using ThirdPageEntries::Reason;

constexpr int kWidth = 14020; // twips
// boxFocusIn() puts this on the focused box; setting an empty style sheet takes it off again.
const QString kHighlightStyle = QStringLiteral("background-color: #FFFFC0; color: #000000;"); // 0xC0FFFF
const QColor kSkinDocument(0x10, 0x3E, 0x7A); // `FarbmusterBlauDunkel`

// The char16_t literals keep umlauts and ß independent of the compiler's narrow character set. The
// text must end in a zero, as literals do, because no length is passed.
QString s(const char16_t *text)
{
    return QString::fromUtf16(text);
}

// The first entry doubles as the start text that build() puts into the title box. The box is
// editable, so a record may hold a title that is not in this list.
const QStringList kTitles = {ThirdPageSections::defaultTitle(),        s(u"Wissenswertes zu meiner Person"),
                             s(u"Was Sie über mich wissen sollten"), s(u"Mein Profil"),
                             s(u"Dritte Seite"),                     s(u"Über mich"),
                             s(u"Warum Sie mich kennenlernen sollten")};

// Each name here needs a page of that name from buildPages(): build() installs an event filter on
// the result of widget() without testing it for null. eventFilter() uses the same list to decide
// where a right click opens the context menu.
QStringList kPages()
{
    return {s(u"QualifikationPicture"), s(u"BisherigeTaetigkeitenPicture"), s(u"FachlicheFaehigkeitenPicture"),
            s(u"BerufsaehnlichPicture"), s(u"SprachenPicture"), s(u"EDVPicture"), s(u"StaerkenPicture"),
            s(u"FreizeitPicture"), s(u"GrundPicture")};
}

// buildPages() takes these by position to pair them with their captions, so the order is fixed.
// optionChosen() recognises a chosen one by comparing its name with reasonOption().
const QStringList kUnemployment = {s(u"BetriebsbedingtOption"), s(u"EigeneKuendigungOption"),
                                   s(u"ArbeitslosigkeitBlankOption")};
// The position carries meaning: optionChosen() passes index plus one on, so Check2, at index 1, is
// reported as 2. Reordering the list would report the wrong reason.
const QStringList kJobChange = {s(u"Check1"), s(u"Check2"), s(u"Check3")};

// Rows of labels and controls on a page.
class PageBuilder
{
public:
    // Installs the page's only layout, so the page must not have one yet. The builder itself may
    // be a short-lived local: the widgets it makes are children of the page and are owned by it.
    explicit PageBuilder(QWidget *page)
        : m_page(page)
        , m_layout(new QVBoxLayout(page))
    {
        m_layout->setContentsMargins(6, 6, 6, 6);
        m_layout->setSpacing(3);
    }
    QLabel *label(const QString &name, const QString &text)
    {
        auto *l = new QLabel(text, m_page);
        l->setObjectName(name);
        l->setWordWrap(true);
        m_layout->addWidget(l);
        return l;
    }
    QLineEdit *box(const QString &name)
    {
        auto *e = new QLineEdit(m_page);
        e->setObjectName(name);
        m_layout->addWidget(e);
        return e;
    }
    // Replaces # by a running number; the third argument is a count, not the last number.
    // "AbschlussBox_#" with 0 and 3 gives AbschlussBox_0 to AbschlussBox_2, while
    // "Aufgabenbereich#Box" with 1 and 3 gives Aufgabenbereich1Box to Aufgabenbereich3Box.
    void boxes(const QString &pattern, int first, int count)
    {
        for (int i = first; i < first + count; ++i)
            box(QString(pattern).replace(u'#', QString::number(i)));
    }
    QCheckBox *check(const QString &name, const QString &text)
    {
        auto *c = new QCheckBox(text, m_page);
        c->setObjectName(name);
        m_layout->addWidget(c);
        return c;
    }
    QRadioButton *option(const QString &name, const QString &text, QButtonGroup *group)
    {
        auto *o = new QRadioButton(text, m_page);
        o->setObjectName(name);
        group->addButton(o);
        m_layout->addWidget(o);
        return o;
    }
    void add(QWidget *w) { m_layout->addWidget(w); }
    // The stretch takes up the spare height, so the rows stay together at the top. Call it last,
    // as a row added afterwards would end up below the gap.
    void finish() { m_layout->addStretch(); }

private:
    QWidget *m_page;
    QVBoxLayout *m_layout;
};

} // namespace

QString DritteSeite::name()
{
    return WindowNames::DritteSeite;
}

DritteSeite::DritteSeite(AppContext &ctx)
    : AppWindow(ctx, name(), QStringLiteral("Dritte Seite"))
{
    setWindowFlag(Qt::FramelessWindowHint);
    // load() uses the editor, the title box and the named fields straight away, and all of them
    // are created here.
    build();
    load();
}

// Defined here and not in the header because the header only forward-declares ProfilePreviewPane,
// and the unique_ptr needs the complete type to delete it.
DritteSeite::~DritteSeite() = default;

// Searches children at every depth by object name and gives null when there is none. Names
// therefore have to be unique within the window, or the first match wins.
QWidget *DritteSeite::widget(const QString &name) const
{
    return findChild<QWidget *>(name);
}

// ---------------------------------------------------------------------------------------------
// Building the window.

QWidget *DritteSeite::buildPage(const QString &name)
{
    // All pages share the layout of Picture1 and start hidden. A hidden widget takes no room in a
    // layout, so a page that is shown alone gets the whole area. Picture1 must already exist, with
    // its name and its layout.
    auto *page = new QFrame(widget(s(u"Picture1")));
    page->setObjectName(name);
    page->hide();
    widget(s(u"Picture1"))->layout()->addWidget(page);
    return page;
}

// Puts one row of radio buttons below whatever the page holds so far, in a group of its own so
// that each row keeps its own choice. The page needs its layout first, so a PageBuilder must have
// been made for it. Captions are read by the index of the names, so both lists must be equally
// long.
QButtonGroup *DritteSeite::levelRow(QWidget *page, const QStringList &names, const QStringList &captions)
{
    auto *row = new QWidget(page);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *group = new QButtonGroup(row);
    for (qsizetype i = 0; i < names.size(); ++i) {
        auto *o = new QRadioButton(captions[i], row);
        o->setObjectName(names[i]);
        group->addButton(o);
        layout->addWidget(o);
    }
    layout->addStretch();
    page->layout()->addWidget(row);
    return group;
}

void DritteSeite::build()
{
    auto *header = new QLabel(s(u"Dateneingabe - Persönliches Profil"), this);
    header->setObjectName(s(u"KopfzeileLinksLabel"));
    auto *previewTitle = new QLabel(s(u"Textvorschau"), this);
    previewTitle->setObjectName(s(u"Label21"));
    for (QLabel *l : {header, previewTitle}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        // The window has no frame and so no title bar to grab; eventFilter() passes events on
        // these two labels to dragWizardByLabel().
        l->installEventFilter(this);
    }

    auto *picture1 = new QWidget(this);
    // The name and the layout must be in place before buildPages() and buildNotice(), since both
    // look Picture1 up by name and add to its layout.
    picture1->setObjectName(s(u"Picture1"));
    new QVBoxLayout(picture1);
    buildPages();
    buildNotice();

    auto *relevant = new QLabel(s(u"Bitte nur Angaben eintragen, die für die neue Stelle relevant sind"), this);
    relevant->setObjectName(s(u"InfoRelevantLabel"));
    relevant->hide();
    m_title = new QComboBox(this);
    m_title->setObjectName(s(u"DritteSeiteTitelBox"));
    m_title->setEditable(true);
    m_title->addItems(kTitles);
    m_title->setEditText(kTitles.first());
    // Connected only after the list and the start text are in. Both of those change the edit text
    // while m_filling is still false, so an earlier connection would let titleChanged() overwrite
    // the record's title with the default.
    connect(m_title, &QComboBox::editTextChanged, this, [this](const QString &text) { titleChanged(text); });

    // The preview: the editor `Toc1` in its frame, and `TXT`, the plain text of the last pass.
    m_preview = new WizardPreview(*this, m_ctx, s(u"HintergrundPicture"));
    m_toc1 = m_preview->editor();
    m_pane = std::make_unique<ProfilePreviewPane>(*m_toc1);
    auto *txt = new QLabel(this);
    txt->setObjectName(s(u"TXT"));
    txt->setFixedSize(0, 0);

    auto *buttons = new QWidget(this);
    auto *buttonLayout = new QHBoxLayout(buttons);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    // Makes a button, appends it to the row and connects it. A null handler leaves it without an
    // action, as for DritteSeiteInfoCommand, which is disabled as well.
    const auto make = [&](const QString &name, const QString &text, void (DritteSeite::*handler)()) {
        QPushButton *b = button(name, text);
        b->setAutoDefault(false);
        if (handler)
            connect(b, &QPushButton::clicked, this, handler);
        buttonLayout->addWidget(b);
        return b;
    };
    QPushButton *back = make(s(u"Zurueck"), QString(), &DritteSeite::zurueckClick);
    back->setIcon(ProgramIcons::icon(s(u"go-previous")));
    QPushButton *next = make(s(u"OK"), s(u"Weiter"), &DritteSeite::weiterClick);
    // The steps show and hide the two; the buttons keep their places, so that a quick second
    // click never lands on another button.
    NamedWidgets::keepPlaceWhenHidden(back);
    NamedWidgets::keepPlaceWhenHidden(next);
    make(s(u"DruckenButton"), s(u"Entwurf drucken"), &DritteSeite::druckenClick);
    QPushButton *help = make(s(u"DritteSeiteInfoCommand"), s(u"Informationen zur dritten Seite"), nullptr);
    help->setEnabled(false);
    make(s(u"Beenden"), s(u"Dateneingabe beenden"), &DritteSeite::beendenClick);
    // setStyleSheet() replaces the whole sheet, so the rules are appended to the one already
    // there.
    setStyleSheet(styleSheet()
                  + s(u"QPushButton#OK, QPushButton#Zurueck { background-color: #FFFFC0; color: #000000; }"
                      u"QPushButton#OK:hover, QPushButton#Zurueck:hover { background-color: #FFFF80; color: #000000; }"
                      u"QPushButton#Beenden:hover, QPushButton#DritteSeiteInfoCommand:hover"
                      u" { background-color: #FFFFC0; color: #000000; }"));

    // Enter in a field goes to the next one, as the window's default button does.
    auto *command1 = new QPushButton(s(u"Command1"), this);
    command1->setObjectName(s(u"Command1"));
    // Without focus of its own the button stays out of the Tab chain that focusNextChild() walks;
    // otherwise Enter could land on this one-pixel button instead of a field.
    command1->setFocusPolicy(Qt::NoFocus);
    command1->setFixedSize(1, 1);
    connect(command1, &QPushButton::clicked, this, [this] { focusNextChild(); });

    auto *left = new QVBoxLayout;
    left->addWidget(header);
    left->addWidget(picture1, 1);
    left->addWidget(relevant);
    left->addWidget(m_title);
    auto *right = new QVBoxLayout;
    right->addWidget(previewTitle);
    right->addWidget(m_preview->notice());
    right->addWidget(m_preview->frame(), 1);
    auto *columns = new QHBoxLayout;
    columns->addLayout(left, 2);
    columns->addLayout(right, 3);
    auto *outer = new QVBoxLayout(this);
    outer->addLayout(columns, 1);
    outer->addWidget(buttons);
    outer->addWidget(txt);
    outer->addWidget(command1);

    // A right click on the pages or the preview's text pops up the main window's context menu.
    picture1->installEventFilter(this);
    txt->installEventFilter(this);
    for (const QString &page : kPages())
        widget(page)->installEventFilter(this);
    // The search covers every depth, so it also meets the line edit inside the editable title box.
    // Only boxes that ThirdPageEntries has an entry for are connected, because boxChanged() works
    // by that name.
    for (QLineEdit *box : findChildren<QLineEdit *>()) {
        if (!ThirdPageEntries::textBox(box->objectName()))
            continue;
        box->installEventFilter(this);
        connect(box, &QLineEdit::textChanged, this, [this, box] { boxChanged(box); });
    }
    // Options and check boxes count however they were chosen: by the mouse or by the keyboard.
    for (QAbstractButton *option : picture1->findChildren<QAbstractButton *>()) {
        // The notice's check box is no profile entry and has its own handler in buildNotice().
        if (option->objectName() == u"DritteSeiteHinweisCheck")
            continue;
        // toggled also fires when code changes a button, which is why optionChosen() tests
        // m_filling first.
        connect(option, &QAbstractButton::toggled, this, [this, option](bool checked) { optionChosen(option, checked); });
    }
}

// Creates the pages one after another, each in its own block so that the builder's name can be
// reused. The object names are the keys by which ThirdPageEntries finds the record field, so
// renaming a control here cuts it off from its data. Some box series count from 0 and others from
// 1, and the names have to keep that.
void DritteSeite::buildPages()
{
    {
        PageBuilder b(buildPage(s(u"QualifikationPicture")));
        b.label(s(u"Label32"), s(u"Berufsabschluss:"));
        b.boxes(s(u"AbschlussBox_#"), 0, 3);
        b.label(s(u"Label33"), s(u"Weiterbildungen:"));
        b.boxes(s(u"WeiterbildungBox_#"), 0, 4);
        b.label(s(u"Label31"), s(u"Praktika:"));
        b.boxes(s(u"PraktikumBox_#"), 0, 4);
        b.finish();
    }
    {
        PageBuilder b(buildPage(s(u"BisherigeTaetigkeitenPicture")));
        b.label(s(u"Label1"), s(u"Branche in der die bisherige Firma tätig ist:"));
        b.label(s(u"Label15"), s(u"(Beispiel: Kraftfahrzeugbereich, speziell PKW und LKW)"));
        b.box(s(u"Branche1Box"));
        b.box(s(u"Branche2Box"));
        b.check(s(u"WettbewerbsKenntnisseCheck"), s(u"Wettbewerbskenntnisse vorhanden und wichtig?"));
        b.label(s(u"Label5"), s(u"Übergeordnete Funktion(en):"));
        b.label(s(u"Label16"), s(u"(Beispiel: Lagerorganisation, Kassendienst ...)"));
        b.box(s(u"Funktion1Box"));
        b.box(s(u"Funktion2Box"));
        b.label(s(u"Label6"), s(u"Ihre konkreten Aufgabenbereiche:"));
        b.label(s(u"Label17"), s(u"(Beispiel: Ersatzteilbeschaffung sowie Kundenservice)"));
        b.boxes(s(u"Aufgabenbereich#Box"), 1, 3);
        b.finish();
    }
    {
        PageBuilder b(buildPage(s(u"FachlicheFaehigkeitenPicture")));
        b.label(s(u"Label3"), s(u"Fachwissen:"));
        b.boxes(s(u"FachwissenBox_#"), 0, 7);
        b.label(s(u"Label36"), s(u"Beispiele:"));
        b.label(s(u"Label2"), s(u"- Kreditorenbearbeitung in Großfirmen"));
        b.label(s(u"Label12"), s(u"- Schweisstechniken für Schutzgas und herkömmliche Verfahren"));
        b.label(s(u"Label13"), s(u"Seltenes Spezialwissen:"));
        b.label(s(u"Label14"), s(u"(z. B.: Herstellung von Festkörperlasern für Materialbearbeitung)"));
        b.boxes(s(u"SpezialwissenBox_#"), 0, 3);
        b.finish();
    }
    {
        QWidget *page = buildPage(s(u"BerufsaehnlichPicture"));
        PageBuilder b(page);
        b.label(s(u"Label19"), s(u"Berufsähnlich"));
        b.finish();
    }
    {
        QWidget *page = buildPage(s(u"SprachenPicture"));
        PageBuilder b(page);
        b.label(s(u"Label4_1"), s(u"Sprachkenntnisse"));
        // Languages count from 1 in both the box name and the option names, and optionChosen()
        // runs through the same 1 to 4.
        for (int n = 1; n <= 4; ++n) {
            b.box(QStringLiteral("Sprache%1Box").arg(n));
            levelRow(page,
                     {ThirdPageEntries::languageOption(n, s(u"k")), ThirdPageEntries::languageOption(n, s(u"g")),
                      ThirdPageEntries::languageOption(n, s(u"f"))},
                     {s(u"Grundkenntnisse"), s(u"gut"), s(u"fließend")});
        }
        b.finish();
    }
    {
        QWidget *page = buildPage(s(u"EDVPicture"));
        PageBuilder b(page);
        b.label(s(u"Label4_0"), s(u"EDV-Kenntnisse:"));
        // The box number is one ahead of the row number: row 0 has the box EDVKenntnisseBox_1 but
        // the options of itOption(0, ...). optionChosen() also counts these rows from 0 to 5, so
        // both loops must change together.
        for (int r = 0; r < 6; ++r) {
            b.box(QStringLiteral("EDVKenntnisseBox_%1").arg(r + 1));
            levelRow(page,
                     {ThirdPageEntries::itOption(r, s(u"k")), ThirdPageEntries::itOption(r, s(u"g")),
                      ThirdPageEntries::itOption(r, s(u"f"))},
                     {s(u"Grundkenntnisse"), s(u"gut"), s(u"sehr gut")});
        }
        b.finish();
    }
    {
        PageBuilder b(buildPage(s(u"StaerkenPicture")));
        b.label(s(u"Label8"), s(u"Bitte tragen Sie hier Ihre persönlichen Stärken ein:"));
        b.boxes(s(u"StaerkenBox_#"), 1, 10);
        b.label(s(u"Label37"), s(u"Beispiele:"));
        b.label(s(u"Label34"), s(u"- Planen und Durchführung von Projekten"));
        b.label(s(u"Label10"), s(u"- Arbeiten in der Gruppe und Motivation der Teammitglieder"));
        b.finish();
    }
    {
        PageBuilder b(buildPage(s(u"FreizeitPicture")));
        b.label(s(u"Label18"), s(u"Freizeit-Aktivitäten:"));
        b.boxes(s(u"HobbyBox_#"), 0, 5);
        b.label(s(u"Label38"), s(u"Beispiele:"));
        b.label(s(u"Label9"), s(u"- Jogging zur Erhaltung der Leistungsfähigkeit"));
        b.label(s(u"Label22"), s(u"- Mitglied im Verein / Tätigkeit"));
        b.finish();
    }
    {
        QWidget *page = buildPage(s(u"GrundPicture"));
        PageBuilder b(page);
        b.label(s(u"Label23"), s(u"Warum bewerben Sie sich gerade bei dieser Stelle?"));
        // Two groups are needed because all these radio buttons sit on the same page. Ungrouped
        // they would exclude one another, and choosing a kind of termination would clear the
        // choice of unemployment it belongs to.
        auto *situation = new QButtonGroup(page);
        b.option(ThirdPageEntries::reasonOption(Reason::ErsteStelle), s(u"Dies ist meine erste Stelle"), situation);
        b.option(ThirdPageEntries::reasonOption(Reason::Arbeitslos), s(u"Ich bin arbeitslos"), situation);
        auto *termination = new QButtonGroup(page);
        b.option(kUnemployment[0], s(u"wegen betriebsbedingtem Abbau oder Schließung"), termination);
        b.option(kUnemployment[1], s(u"habe selbst gekündigt"), termination);
        b.option(kUnemployment[2], s(u"diese Punkte treffen nicht zu"), termination);
        b.option(ThirdPageEntries::reasonOption(Reason::Stellenwechsel), s(u"Stellenwechsel, weil ..."), situation);
        b.check(kJobChange[0], s(u"... ich mich mit der neuen Aufgabe identifizieren kann"));
        b.check(kJobChange[1], s(u"... die Stelle Entwicklungsmöglichkeiten bietet"));
        b.check(kJobChange[2], s(u"... diese Stelle einen Aufstieg für mich bedeutet"));
        b.option(ThirdPageEntries::reasonOption(Reason::KeinGrund), s(u"Die oben genannten Punkte treffen nicht zu"),
                 situation);
        b.label(s(u"Label20"), s(u"Selbstformulierte Ergänzung:"));
        b.box(s(u"GrundEigeneFormulierungBox"));
        b.finish();
        // The dependent options start disabled. fillFromRecord() then sets them to suit the
        // record, and later choices do so through apply().
        setOptionsEnabled(kUnemployment + kJobChange, false);
    }
}

// Adds the introductory notice to the same area as the entry pages, hidden at first like them.
// Besides its check box, a mouse press on the notice or on one of the filtered labels also leaves
// it, by way of eventFilter().
void DritteSeite::buildNotice()
{
    auto *notice = new QFrame(widget(s(u"Picture1")));
    notice->setObjectName(s(u"InfoPicture"));
    notice->setFrameShape(QFrame::StyledPanel);
    notice->hide();
    widget(s(u"Picture1"))->layout()->addWidget(notice);
    PageBuilder b(notice);
    b.label(s(u"Label24"), s(u"Was ist das \"Persönliche Profil\"?"));
    b.label(s(u"Label25"), s(u"Diese Funktion bietet eine zusätzliche Möglichkeit, sich beim Arbeitgeber zu präsentieren. "
                             u"Bisher gab es primär den Lebenslauf und das Anschreiben. Heutzutage ist es aber häufig "
                             u"nicht mehr möglich, alle Informationen dort unterzubringen, ohne dass die Bewerbung zu "
                             u"unübersichtlich wird."));
    b.label(s(u"Label26"), s(u"Das persönliche Profil bietet einen erheblichen Bewerbungsvorteil, weil ..."));
    b.label(s(u"Label27"), s(u"- viele Bewerber diese Funktion noch nicht kennen"));
    b.label(s(u"Label28"), s(u"- Sie sich von den Mitbewerbern unterscheiden"));
    b.label(s(u"Label29"), s(u"- der Arbeitgeber dies positiv beurteilen wird"));
    b.label(s(u"Label30"), s(u"Nicht zutreffende Felder bitte einfach frei lassen!"));
    QCheckBox *check = b.check(s(u"DritteSeiteHinweisCheck"), s(u"Diesen Hinweis zukünftig nicht mehr anzeigen"));
    b.finish();
    // clicked, unlike toggled, comes only from a user's action, so setting the box from code would
    // not move the wizard on. Ticking stores -1 and unticking stores 0, and both go on to the next
    // step.
    connect(check, &QCheckBox::clicked, this, [this](bool ticked) {
        m_ctx.state.vantorCfg.DritteSeiteHinweisAusFlag = ticked ? -1 : 0;
        noticeLeft();
    });
    notice->installEventFilter(this);
    for (const char16_t *name : {u"Label25", u"Label27", u"Label28", u"Label29"})
        widget(s(name))->installEventFilter(this);
}

// ---------------------------------------------------------------------------------------------
// Load and closing.

void DritteSeite::load()
{
    ProgramState &st = m_ctx.state;
    const MainWindow main(m_ctx.windows);
    st.app.file.DatenGeaendertFlag = -1;
    // Stays -1 through the filling and the first preview and goes back to 0 near the end. An early
    // return added in between would leave it set.
    st.app.EingabeFormLaedtFlag = -1;
    // The preview shows the page's whole width, however wide the pane.
    m_toc1->setZoomFollowsWidth();
    st.app.handOver.DritteSeiteDatenGeaendertFlag = -1;
    // The buttons follow the step: the main window's step switch sets them.
    main.setVisible(s(u"Textausgabe"), false);
    st.DateiOeffnenFlag = 0;
    main.setVisible(s(u"AssistentLebenPicture"), false);

    // Height from the main window's, within the designed limits.
    const QWidget *mainWidget = dynamic_cast<const QWidget *>(main.window());
    const int mainTwips = mainWidget ? Twips::fromPixels(mainWidget->height()) : 0;
    // 1700 twips are taken off the main window's height before the limits apply. A height of 9000
    // gives 7300 and is raised to 7450, 12000 gives 10300, and 15000 gives 13300 and is cut to
    // 12000. Without a main window the value is -1700, which also ends at 7450.
    const int height = std::clamp(mainTwips - 1700, 7450, 12000);
    resize(Twips::toPixels(kWidth), Twips::toPixels(height));
    // Where the user last dragged a data-entry window, else centred on the main window.
    if (st.mainCfg.AssistentLeft != 0 || st.mainCfg.AssistentTop != 0)
        move(Twips::toPixels(st.mainCfg.AssistentLeft), Twips::toPixels(st.mainCfg.AssistentTop));
    else
        placeWhenShown(0, 100);

    main.setVisible(s(u"FeedbackPicture"), false);
    // A fresh generator: its English translations start anew. The first preview loads it again.
    m_ctx.windows.unload(WindowNames::DruckenDritteSeite);
    m_ctx.windows.unload(UnloadLists::dritteSeiteLaden());
    fillFromRecord();
    preview(s(u"DS1010"), QString());
    if (st.language.EingabeSprache() == u"EN")
        applyEnglishCaptions();
    st.app.EingabeFormLaedtFlag = 0;
    // The whole page with the caret at the top, once the window is in the registry and its
    // pane can be found.
    runQueuedWhileAlive([this] { preview(QString(), s(u"0")); });
}

// Copies the record into controls that are still as build() left them. It only sets texts and
// ticks and clears nothing, so it is not fit for switching an open window to another record.
void DritteSeite::fillFromRecord()
{
    // Filling shows the record; it writes nothing back and asks for no preview.
    QScopedValueRollback<bool> filling(m_filling, true);
    const Bewerbungsdaten &r = m_ctx.state.record;
    // With no title in the record, the box keeps the default from build(), and the record's field
    // stays empty.
    if (!r.DritteSeiteTitel.isEmpty())
        m_title->setEditText(r.DritteSeiteTitel);
    const ThirdPageEntries::Controls c = ThirdPageEntries::fromRecord(r);
    for (auto it = c.texts.cbegin(); it != c.texts.cend(); ++it) {
        // A name without a matching control is skipped, here and for the options below.
        if (auto *box = findChild<QLineEdit *>(it.key()))
            box->setText(it.value());
    }
    for (const QString &name : c.checked) {
        if (auto *button = findChild<QAbstractButton *>(name))
            button->setChecked(true);
    }
    setOptionsEnabled(kUnemployment, c.unemploymentEnabled);
    setOptionsEnabled(kJobChange, c.jobChangeEnabled);
}

void DritteSeite::applyEnglishCaptions()
{
    const QHash<QString, QString> &captions = ThirdPageEntries::englishCaptions();
    for (auto it = captions.cbegin(); it != captions.cend(); ++it) {
        // The table may name controls that this window does not have; those are passed over.
        if (widget(it.key()))
            m_controls.set(it.key(), ControlProperty::Text, it.value());
    }
}

void DritteSeite::changeEvent(QEvent *event)
{
    AppWindow::changeEvent(event);
    // Qt sends ActivationChange on losing activation too, so the second test limits this to the
    // moment the window becomes active.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        MainWindow(m_ctx.windows).setVisible(s(u"PictureWarten"), false);
}

// Brings the main window out of the wizard's state. When AssistentWechselFlag is -1, two things
// are left alone: the Value of the step entry and the visibility of Textausgabe.
void DritteSeite::closing()
{
    ProgramState &st = m_ctx.state;
    const MainWindow main(m_ctx.windows);
    // The button is only switched on here; a record without output data leaves it as it was.
    if (ThirdPageEntries::hasOutputData(st.record))
        main.set(s(u"AusgabeDritteSeiteButton"), ControlProperty::Enabled, true);
    if (!st.language.englishCaptions()) {
        main.setVisible(s(u"BarRechtsPicture"), true);
        main.setVisible(s(u"BarRechtsLine"), true);
    }
    // Forgets the coloured box, so that boxFocusIn() has no previous one to clear.
    m_LetzteFarbigeTextBoxFlag = 0;
    m_ctx.windows.unload(WindowNames::DruckenDritteSeite);
    main.set(s(u"AssistentStatus_2"), ControlProperty::ForeColor, QColor(Qt::white));
    main.set(s(u"AssistentStatus_2"), ControlProperty::BackColor, kSkinDocument);
    // "Persönl. Profil" is no longer marked as open, whoever closed the wizard; a document
    // switch chooses its own entry.
    if (st.wizards.AssistentWechselFlag != -1)
        main.set(s(u"AssistentStatus_2"), ControlProperty::Value, false);
    main.setVisible(s(u"AssistentDritteSeitePicture"), false);
    main.setVisible(s(u"PictureWarten"), false);
    for (int i = 0; i < 8; ++i)
        main.set(QStringLiteral("AssistentStatusDritteSeite_%1").arg(i), ControlProperty::Value, false);
    main.press(s(u"Command5"));
    main.JobboerseAktualisierungSub();
    main.press(s(u"WeitereVorherigeStellenButton_0"));
    if (st.wizards.AssistentWechselFlag != -1)
        main.setVisible(s(u"Textausgabe"), true);
}

PreviewTarget *DritteSeite::previewTarget()
{
    // The window keeps ownership; the pointer is valid only as long as the window lives.
    return m_pane.get();
}

QString DritteSeite::titleBoxText() const
{
    return m_title->currentText();
}

// ---------------------------------------------------------------------------------------------
// Fields.

void DritteSeite::preview(const QString &TXTPoint, const QString &TXTSelstartWort)
{
    // Without a preview service the request is dropped, so fields can still be edited. The first
    // argument names the item to show. The second is used when the whole page is wanted, with "0"
    // putting the caret at the top.
    if (m_ctx.previews)
        m_ctx.previews->thirdPagePreview(TXTPoint, TXTSelstartWort);
}

// Carries out what a change of one field means for the rest of the window. The record is dealt
// with before this runs, because callers pass the result of the ThirdPageEntries call straight in.
// The preview is asked for after the controls have been brought into line.
void DritteSeite::apply(const ThirdPageEntries::Effect &effect)
{
    const MainWindow main(m_ctx.windows);
    // uncheck() sets m_filling while it clears, so the cleared options do not start effects of
    // their own.
    uncheck(effect.clearedOptions);
    // An unset value means no change, which differs from a set false: only the latter disables the
    // options. The same goes for the job change boxes.
    if (effect.unemploymentEnabled)
        setOptionsEnabled(kUnemployment, *effect.unemploymentEnabled);
    if (effect.jobChangeEnabled)
        setOptionsEnabled(kJobChange, *effect.jobChangeEnabled);
    if (effect.tickMark7)
        main.set(s(u"DritteSeiteErledigtFlag_7"), ControlProperty::Value, true);
    preview(effect.anchor, QString());
    // The caption is replaced only while it still says that no data is loaded, so any other
    // caption survives.
    if (effect.restoresCaption && m_ctx.state.TextGeoeffnetFlag == -1
        && main.caption().contains(u"Keine Daten geladen"))
        main.setCaption(m_ctx.state.app.VantorTitel);
}

void DritteSeite::boxChanged(QLineEdit *box)
{
    if (m_filling)
        return;
    // textChanged fires at every edit, so the record and the preview follow each keystroke and not
    // just the moment the box is left.
    apply(ThirdPageEntries::textChanged(m_ctx.state.record, box->objectName(), box->text()));
}

// Finds out from the button's name which entry it stands for and passes the choice on. The check
// boxes are tested first because unticking matters for them; a name that matches nothing has no
// effect.
void DritteSeite::optionChosen(QAbstractButton *option, bool checked)
{
    if (m_filling)
        return;
    const QString name = option->objectName();
    Bewerbungsdaten &r = m_ctx.state.record;
    // Check boxes count both ways; options only when they become chosen.
    if (name == u"WettbewerbsKenntnisseCheck") {
        apply(ThirdPageEntries::competitionKnowledge(r, checked));
        return;
    }
    if (kJobChange.contains(name)) {
        apply(ThirdPageEntries::jobChangeTicked(r, int(kJobChange.indexOf(name)) + 1, checked));
        return;
    }
    // Changing a choice within a group toggles two buttons: the old one reports false and ends
    // here, the new one goes on. Going from "k" to "g" for language 2 thus gives a single
    // languageLevelChosen(r, 2, "g").
    if (!checked)
        return;
    for (int n = 1; n <= 4; ++n) {
        for (const QString &code : {s(u"k"), s(u"g"), s(u"f")}) {
            if (name == ThirdPageEntries::languageOption(n, code)) {
                apply(ThirdPageEntries::languageLevelChosen(r, n, code));
                return;
            }
        }
    }
    for (int row = 0; row < 6; ++row) {
        for (const QString &code : {s(u"k"), s(u"g"), s(u"f")}) {
            if (name == ThirdPageEntries::itOption(row, code)) {
                apply(ThirdPageEntries::itLevelChosen(r, row, code));
                return;
            }
        }
    }
    // One loop covers both radio groups of GrundPicture, since reasonOption() names the options of
    // either.
    for (Reason reason : {Reason::ErsteStelle, Reason::Arbeitslos, Reason::Stellenwechsel, Reason::KeinGrund,
                          Reason::Betriebsbedingt, Reason::EigeneKuendigung, Reason::KeineKuendigung}) {
        if (name == ThirdPageEntries::reasonOption(reason)) {
            apply(ThirdPageEntries::reasonChosen(r, reason));
            return;
        }
    }
}

void DritteSeite::titleChanged(const QString &text)
{
    if (m_filling)
        return;
    // An emptied title is stored as empty, and the next time the window opens it shows the default
    // title again.
    m_ctx.state.record.DritteSeiteTitel = text;
    preview(QString(), s(u"0"));
}

// Moves the highlight to the box that has just got the focus. The colour stays after the focus
// leaves and goes only when another highlighted kind of box takes over, so it marks the box last
// edited.
void DritteSeite::boxFocusIn(QLineEdit *box)
{
    const ThirdPageEntries::TextBox *entry = ThirdPageEntries::textBox(box->objectName());
    // Boxes of step 7 are never coloured, and entering one leaves the previous highlight where it
    // is.
    if (!entry || entry->step == 7)
        return;
    // The QPointer turns null if the box has been destroyed, so a stale box is never touched.
    if (m_LetzteFarbigeTextBoxFlag == -1 && m_LetzteFarbigeTextBox)
        m_LetzteFarbigeTextBox->setStyleSheet(QString());
    box->setStyleSheet(kHighlightStyle);
    m_LetzteFarbigeTextBox = box;
    m_LetzteFarbigeTextBoxFlag = -1;
}

// Returns true when the key is used up and must not reach the box. Enter moves on from any known
// box.
bool DritteSeite::boxKey(QLineEdit *box, int key)
{
    const ThirdPageEntries::TextBox *entry = ThirdPageEntries::textBox(box->objectName());
    if (!entry)
        return false;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        focusNextChild();
        return true;
    }
    if (key == Qt::Key_Up) {
        // Up and Down are swallowed even where the entry does not allow the move: in a box with
        // DownOnly, Up leaves the focus where it is. That keeps the focus from leaving at the ends
        // of a series.
        if (entry->arrows == Arrows::Both || entry->arrows == Arrows::UpOnly)
            focusPreviousChild();
        return true;
    }
    if (key == Qt::Key_Down) {
        if (entry->arrows == Arrows::Both || entry->arrows == Arrows::DownOnly)
            focusNextChild();
        return true;
    }
    return false;
}

void DritteSeite::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        popupContextMenu(event->globalPosition().toPoint());
    AppWindow::mousePressEvent(event);
}

// The tests run from the special to the general: drag labels, right clicks on the pages, text
// boxes, then the notice. Returning true stops the event; the rest goes to the base class.
bool DritteSeite::eventFilter(QObject *watched, QEvent *event)
{
    const QString watchedName = watched->objectName();
    if (watchedName == u"KopfzeileLinksLabel" || watchedName == u"Label21")
        return dragWizardByLabel(event) || AppWindow::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton
        && (watchedName == u"Picture1" || watchedName == u"TXT" || kPages().contains(watchedName))) {
        popupContextMenu(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        return true;
    }
    if (auto *box = qobject_cast<QLineEdit *>(watched)) {
        // The focus event is only observed and still passed on, because the box needs it to show
        // its caret. Key presses are stopped only if boxKey() has used them.
        if (event->type() == QEvent::FocusIn)
            boxFocusIn(box);
        else if (event->type() == QEvent::KeyPress && boxKey(box, static_cast<QKeyEvent *>(event)->key()))
            return true;
        return AppWindow::eventFilter(watched, event);
    }
    if (event->type() == QEvent::MouseButtonPress) {
        const QString name = watched->objectName();
        // Any mouse button counts here, the right one included, since the notice is not among the
        // widgets that open the context menu.
        if (name == u"InfoPicture" || name == u"Label25" || name == u"Label27" || name == u"Label28"
            || name == u"Label29") {
            noticeLeft();
            return true;
        }
    }
    return AppWindow::eventFilter(watched, event);
}

// Changes only whether the controls can be used; ticks stay as they are. Names without a control
// are skipped.
void DritteSeite::setOptionsEnabled(const QStringList &names, bool enabled)
{
    for (const QString &name : names) {
        if (QWidget *w = widget(name))
            w->setEnabled(enabled);
    }
}

void DritteSeite::uncheck(const QStringList &names)
{
    for (const QString &name : names) {
        auto *button = findChild<QAbstractButton *>(name);
        if (!button || !button->isChecked())
            continue;
        // Clearing fires toggled, and without this guard a cleared check box would run through
        // optionChosen() and call apply() again from within apply(). The rollback restores the
        // earlier value, so it also works while filling is already under way.
        QScopedValueRollback<bool> filling(m_filling, true);
        // setChecked(false) leaves the chosen radio button of an exclusive group on, so the
        // clearing goes through this helper.
        WidgetControls::setOptionChecked(button, false);
    }
}

// ---------------------------------------------------------------------------------------------
// Buttons.

void DritteSeite::weiterClick()
{
    // Both buttons are made visible first; the queued step comes later and can then hide the one
    // that does not apply.
    setVisibleControl(s(u"OK"), true);
    setVisibleControl(s(u"Zurueck"), true);
    // The last step may close this window: that runs once this click is handled.
    WindowRegistry *windows = &m_ctx.windows;
    runQueued([windows] {
        if (VantorProcedures *procedures = MainWindow(*windows).procedures())
            procedures->wizardWeiter(2);
    });
}

// Mirrors weiterClick() in the other direction, with the same queued call that does not depend on
// this window.
void DritteSeite::zurueckClick()
{
    setVisibleControl(s(u"OK"), true);
    setVisibleControl(s(u"Zurueck"), true);
    WindowRegistry *windows = &m_ctx.windows;
    runQueued([windows] {
        if (VantorProcedures *procedures = MainWindow(*windows).procedures())
            procedures->wizardZurueck(2);
    });
}

// Leaving the notice, by mouse press or by its check box, counts as pressing the button for the
// next step.
void DritteSeite::noticeLeft()
{
    weiterClick();
}

void DritteSeite::beendenClick()
{
    // Cleared before the unload is asked for, so that code running during the closing already
    // finds it at 0.
    m_ctx.state.wizards.AssistentModusFlag = 0;
    requestUnload();
}

void DritteSeite::druckenClick()
{
    m_toc1->printAsked(this, m_ctx.asker.function());
}

} // namespace kd
