#include "letter/ui/SchreibenAssi.h"

#include "letter/LetterJobView.h"
#include "letter/LetterWizardAnswers.h"
#include "platform/PageAddress.h"
#include "letter/LetterWizardAnchors.h"
#include "session/LetterVariantBars.h"
#include "letter/LetterWizardSteps.h"
#include "letter/LetterWizardTexts.h"
#include "letter/ui/LetterPreviewPane.h"
#include "letter/LetterWizardFields.h"
#include "record/StreetSpelling.h"
#include "richtext/ui/RichTextEditor.h"
#include "session/AppContext.h"
#include "session/IntervalTimer.h"
#include "session/MainWindow.h"
#include "session/UnloadLists.h"
#include "session/WindowNames.h"
#include "session/ui/Twips.h"
#include "session/ui/WrappingTabBar.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QStyle>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kd {

namespace {

constexpr int kWidth = 14020; // twips
const QColor kSkinDocument(0x10, 0x3E, 0x7A); // `FarbmusterBlauDunkel`

QString str(const char16_t *text)
{
    return QString::fromUtf16(text);
}

QString indexed(const char16_t *stem, int i)
{
    return str(stem) + u'_' + QString::number(i);
}

void place(QWidget *w, int left, int top, int width, int height)
{
    if (w)
        w->setGeometry(Twips::toPixels(left), Twips::toPixels(top), Twips::toPixels(width), Twips::toPixels(height));
}

// The career page's tabs and the frame each shows.
const char16_t *const kCareerFrames[] = {u"BerufspraktikumFrame", u"StudiumFrame", u"AusbildungFrame",
                                         u"StellenFrame", u"StellenBeschreibungFrame", u"WeiterbildungFrame"};
// The keys of the career toolbar `Coolbar1` by tab.
const char16_t *const kCareerKeys[] = {u"btnBerufspraktikum", u"btnStudium", u"btnAusbildung",
                                       u"btnStellen", u"btnBeschreibung", u"btnWeiterbildung"};

QGridLayout *grid(QWidget *parent)
{
    auto *g = new QGridLayout(parent);
    g->setContentsMargins(4, 2, 4, 2);
    g->setVerticalSpacing(2);
    return g;
}

} // namespace

SchreibenAssi::SchreibenAssi(AppContext &ctx)
    : AppWindow(ctx, name(), QStringLiteral("Dateneingabe Anschreiben"))
{
    setWindowFlag(Qt::FramelessWindowHint);
    build();
    load();
}

SchreibenAssi::~SchreibenAssi() = default;

// ---------------------------------------------------------------------------------------------
// Building the window.

QWidget *SchreibenAssi::widget(const QString &name) const
{
    return findChild<QWidget *>(name);
}

QAbstractButton *SchreibenAssi::optionNamed(const QString &name) const
{
    return findChild<QAbstractButton *>(name);
}

QLineEdit *SchreibenAssi::box(QWidget *parent, const QString &name, const QString &tag, bool readOnly)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(readOnly);
    e->installEventFilter(this);
    m_texts.insert(e, TextBinding{tag, readOnly});
    connect(e, &QLineEdit::textChanged, this, [this, e] { textEdited(e); });
    return e;
}

QAbstractButton *SchreibenAssi::choice(QWidget *parent, const QString &name, const QString &tag, const QString &value,
                                       QButtonGroup *group)
{
    QAbstractButton *b = nullptr;
    if (group) {
        b = new QRadioButton(LetterWizardTexts::german(name), parent);
        group->addButton(b);
    } else {
        b = new QCheckBox(LetterWizardTexts::german(name), parent);
    }
    b->setObjectName(name);
    if (!tag.isEmpty())
        m_options.insert(b, OptionBinding{tag, value});
    // `clicked` is the user's choice (also a press from code); a fill sets the state only.
    connect(b, &QAbstractButton::clicked, this, [this, b] { optionChosen(b); });
    return b;
}

QLabel *SchreibenAssi::caption(QWidget *parent, const QString &name)
{
    auto *l = new QLabel(LetterWizardTexts::german(name), parent);
    l->setObjectName(name);
    l->setWordWrap(true);
    return l;
}

QGroupBox *SchreibenAssi::frame(QWidget *parent, const QString &name)
{
    auto *g = new QGroupBox(LetterWizardTexts::german(name), parent);
    g->setObjectName(name);
    return g;
}

QWidget *SchreibenAssi::page(const QString &name)
{
    auto *p = new QFrame(this);
    p->setObjectName(name);
    p->setMouseTracking(true);
    p->installEventFilter(this);
    p->hide();
    return p;
}

void SchreibenAssi::build()
{
    // Building sets the controls' first texts: nothing of that is an answer.
    const QScopedValueRollback<bool> filling(m_filling, true);
    buildCompanyPage();
    buildJobOfferPage();
    buildStartPage();
    buildCareerPage();
    buildLanguagesPage();
    buildKnowledgePage();
    buildQualitiesPage();
    buildTripsPage();
    buildReasonPage();
    buildMiscellaneousPage();
    buildEnclosuresPage();
    auto *end = page(str(u"AssiEnde"));
    auto *endLayout = new QVBoxLayout(end);
    auto *endText = new QLabel(str(u"Die Dateneingabe für das Anschreiben ist abgeschlossen."), end);
    endText->setObjectName(str(u"EndeLabel"));
    endLayout->addWidget(endText);
    endLayout->addStretch();
    buildPreviewPane();
    buildRequirementsPanel();
    buildWindowControls();
    installStepHints();
    setMouseTracking(true);
}

void SchreibenAssi::variantBar(QWidget *page, QGridLayout *g, int row, int bar, const QString &section)
{
    // A step with two bars names the part of the letter each one words.
    QWidget *holder = page;
    if (!section.isEmpty()) {
        holder = new QWidget(page);
        auto *line = new QVBoxLayout(holder);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(0);
        auto *name = new QLabel(section, holder);
        name->setObjectName(QStringLiteral("CoolbarTextVarianten_%1Label").arg(bar));
        line->addWidget(name);
    }
    auto *toolBar = new QToolBar(holder);
    toolBar->setObjectName(QStringLiteral("CoolbarTextVarianten_%1").arg(bar));
    auto *group = new QButtonGroup(toolBar);
    // Exactly the wordings the section has: a button beyond them would drop the section.
    const int buttons = LetterVariantBars::bar(bar).variants;
    for (int key = 1; key <= buttons; ++key) {
        auto *b = new QToolButton(toolBar);
        b->setObjectName(QStringLiteral("CoolbarTextVarianten_%1_%2").arg(bar).arg(key));
        b->setText(QStringLiteral("Stil %1").arg(key));
        b->setCheckable(true);
        group->addButton(b);
        toolBar->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this, bar, key] { variantChosen(bar, key); });
    }
    if (holder == page) {
        g->addWidget(toolBar, row, 0, 1, 4);
        return;
    }
    holder->layout()->addWidget(toolBar);
    g->addWidget(holder, row, 0, 1, 4);
}

void SchreibenAssi::buildCompanyPage()
{
    QWidget *p = page(str(u"AssiFirmenadresse"));
    QGridLayout *g = grid(p);
    int row = 0;
    g->addWidget(caption(p, str(u"Label8_0")), row++, 0, 1, 4);
    g->addWidget(caption(p, str(u"Label8_10")), row++, 0, 1, 4);
    g->addWidget(caption(p, str(u"Label5_0")), row, 0);
    g->addWidget(box(p, str(u"BerufBox"), str(u"Beruf")), row++, 1, 1, 3);
    g->addWidget(caption(p, str(u"Label8_11")), row++, 0, 1, 4);
    const std::pair<const char16_t *, std::pair<const char16_t *, const char16_t *>> rows[] = {
        {u"Label5_1", {u"FirmennameBox", u"Firmenname"}},
        {u"Label5_2", {u"FirmenabteilungBox", u"FirmenAbteilung"}},
        {u"Label5_3", {u"FirmenstrasseBox", u"Firmenstrasse"}},
        {u"Label5_4", {u"FirmenortBox", u"Firmenort"}},
    };
    for (const auto &[label, boxAndTag] : rows) {
        g->addWidget(caption(p, str(label)), row, 0);
        g->addWidget(box(p, str(boxAndTag.first), str(boxAndTag.second)), row++, 1, 1, 3);
    }
    g->addWidget(caption(p, str(u"Label5_5")), row, 0);
    m_land = new QComboBox(p);
    m_land->setObjectName(str(u"LandCombo"));
    m_land->setEditable(true);
    m_land->setMinimumContentsLength(12);
    m_land->addItems({str(u"Deutschland"), str(u"Österreich"), str(u"Schweiz"), str(u"Anderes Land!")});
    connect(m_land, &QComboBox::currentTextChanged, this, [this] { countryChosen(); });
    g->addWidget(m_land, row, 1);
    g->addWidget(choice(p, str(u"LandCheck"), str(u"LandInAdresseAngebenFlag"), str(u"-1")), row++, 2, 1, 2);
    g->addWidget(caption(p, str(u"Label8_3")), row++, 0, 1, 4);
    g->addWidget(caption(p, str(u"Label8_12")), row++, 0, 1, 4);
    g->addWidget(caption(p, str(u"Label8_1")), row, 0);
    auto *contact = new QButtonGroup(p);
    g->addWidget(choice(p, str(u"AnsprechpartnerOptionJa"), str(u"Ansprech"), str(u"j"), contact), row, 1);
    g->addWidget(choice(p, str(u"ansprechpartnerOptionNein"), str(u"Ansprech"), str(u"n"), contact), row++, 2);
    QGroupBox *nameFrame = frame(p, str(u"NameFrame"));
    QGridLayout *n = grid(nameFrame);
    n->addWidget(caption(nameFrame, str(u"Label8_2")), 0, 0);
    auto *salutation = new QButtonGroup(nameFrame);
    n->addWidget(choice(nameFrame, str(u"HerrOption"), str(u"Geschlecht"), str(u"Herr"), salutation), 0, 1);
    n->addWidget(choice(nameFrame, str(u"FrauOption"), str(u"Geschlecht"), str(u"Frau"), salutation), 0, 2);
    n->addWidget(choice(nameFrame, str(u"FraeuleinOption"), str(u"Geschlecht"), str(u"Fräulein"), salutation), 0, 3);
    n->addWidget(caption(nameFrame, str(u"AnredeLabel")), 1, 0);
    n->addWidget(box(nameFrame, str(u"AnredeBox"), str(u"Anrede")), 1, 1, 1, 3);
    nameFrame->hide();
    g->addWidget(nameFrame, row++, 0, 1, 4);
    g->addWidget(caption(p, str(u"Label8_4")), row++, 0, 1, 4);
    const InstallationSettings &settings = m_ctx.platform.settings;
    for (const char16_t *name : {u"MapCommand", u"RouteCommand"}) {
        auto *b = new QPushButton(LetterWizardTexts::german(str(name)), p);
        b->setObjectName(str(name));
        b->setAutoDefault(false);
        // Without a page address the feature is off.
        const bool map = name == std::u16string_view(u"MapCommand");
        b->setVisible(settings.isEnabled(map ? InstallationSettings::Key::KartenSeitenAdresse
                                             : InstallationSettings::Key::RoutenSeitenAdresse));
        connect(b, &QPushButton::clicked, this, map ? &SchreibenAssi::mapClick : &SchreibenAssi::routeClick);
        g->addWidget(b, row++, 0, 1, 4);
    }
    buildOwnAddressPanel(p);
    // The map and route pages with their buttons; shown by the map and route commands.
    for (const char16_t *name : {u"WebBrowser", u"WebBrowserRoute"}) {
        auto *browser = new QFrame(p);
        browser->setObjectName(str(name));
        browser->setFrameShape(QFrame::StyledPanel);
        browser->hide();
        g->addWidget(browser, row++, 0, 1, 4);
    }
    for (const char16_t *name : {u"MapDruckenCommand", u"RouteDruckenCommand", u"KarteSchliessenCommand"}) {
        auto *b = new QPushButton(LetterWizardTexts::german(str(name)), p);
        b->setObjectName(str(name));
        b->setAutoDefault(false);
        b->hide();
        g->addWidget(b, row++, 0, 1, 4);
    }
    QLabel *close = caption(p, str(u"Label16_33"));
    close->hide();
    g->addWidget(close, row++, 0, 1, 4);
    g->setRowStretch(row, 1);
}

void SchreibenAssi::buildJobOfferPage()
{
    QWidget *p = page(str(u"AssiStellenangebot"));
    auto *top = new QWidget(p);
    top->setObjectName(str(u"StellenangebotOben"));
    QGridLayout *g = grid(top);
    int row = 0;
    g->addWidget(caption(top, str(u"Label16_20")), row++, 0, 1, 4);
    auto *offer = new QButtonGroup(top);
    g->addWidget(choice(top, str(u"StellenangebotOptionJa"), str(u"StellenAngebot"), str(u"j"), offer), row, 0);
    g->addWidget(choice(top, str(u"StellenangebotOptionNein"), str(u"StellenAngebot"), str(u"n"), offer), row++, 1, 1, 3);

    QGroupBox *source = frame(top, str(u"StellenangebotZFrame"));
    QGridLayout *sg = grid(source);
    auto *kind = new QButtonGroup(source);
    const char16_t *kinds[] = {u"j", u"i", u"n"};
    for (int i = 0; i < 3; ++i)
        sg->addWidget(choice(source, indexed(u"StellenangebotQuelle", i), str(u"StellenAngebotZ"), str(kinds[i]), kind), 0, i);
    QGroupBox *sourceName = frame(source, str(u"QuelleFrame"));
    sourceName->setFlat(true);
    QGridLayout *qg = grid(sourceName);
    qg->addWidget(box(sourceName, str(u"QuelleBox")), 0, 0, 1, 3);
    auto *homepage = new QButtonGroup(sourceName);
    for (int i = 0; i < 3; ++i)
        qg->addWidget(choice(sourceName, indexed(u"HomepageOption", i), str(u"HomePageOptionFlag"), QString::number(i), homepage),
                      1, i);
    sg->addWidget(sourceName, 1, 0, 1, 3);
    QGroupBox *article = frame(source, str(u"QuelleArtikelFrame"));
    article->setFlat(true);
    auto *ag = new QHBoxLayout(article);
    ag->setContentsMargins(4, 0, 4, 0);
    auto *articles = new QButtonGroup(article);
    for (const auto &[name, value] : {std::pair{u"QuelleArtikelOptionDer", u"der"}, {u"QuelleArtikelOptionDem", u"dem"},
                                      {u"QuelleArtikelOptionDen", u"den"}})
        ag->addWidget(choice(article, str(name), str(u"Artikel"), str(value), articles));
    sg->addWidget(article, 2, 0, 1, 3);
    sg->addWidget(caption(source, str(u"Label16_10")), 3, 0);
    sg->addWidget(box(source, str(u"AnzeigendatumQuelleBox"), str(u"Anzeigendatum")), 3, 1, 1, 2);
    g->addWidget(source, row++, 0, 1, 4);

    // The opening of an unsolicited application takes the source's place.
    auto *opening = new QFrame(top);
    opening->setObjectName(str(u"KeinStellenangebotFrame"));
    QGridLayout *og = grid(opening);
    QLabel *openingTitle = caption(opening, str(u"Label2"));
    openingTitle->installEventFilter(this);
    og->addWidget(openingTitle, 0, 0, 1, 2);
    auto *openings = new QButtonGroup(opening);
    og->addWidget(choice(opening, str(u"Einleitung2Option"), str(u"Einleitung"), str(u"2"), openings), 1, 0);
    og->addWidget(box(opening, str(u"Einleitungssatz2Box"), str(u"Einleitungssatz2")), 1, 1);
    og->addWidget(choice(opening, str(u"Einleitung1Option"), str(u"Einleitung"), str(u"1"), openings), 2, 0);
    og->addWidget(box(opening, str(u"Einleitungssatz1Box"), str(u"Einleitungssatz1")), 2, 1);
    og->addWidget(choice(opening, str(u"EinleitungOption"), str(u"Einleitung"), str(u"3"), openings), 3, 0);
    og->addWidget(box(opening, str(u"EinleitungssatzBox"), str(u"Einleitungssatz")), 3, 1);
    opening->hide();
    g->addWidget(opening, row++, 0, 1, 4);
    variantBar(top, g, row++, 0);
    g->setRowStretch(row, 1);
    place(top, 0, 0, 5890, 3700);

    auto *requirements = new QPushButton(LetterWizardTexts::german(str(u"StellenprofilButton")), p);
    requirements->setObjectName(str(u"StellenprofilButton"));
    requirements->setAutoDefault(false);
    connect(requirements, &QPushButton::clicked, this, &SchreibenAssi::requirementsClick);

    // The self-assessment and the salary question.
    auto *conditions = new QFrame(p);
    conditions->setObjectName(str(u"VoraussetzungPicture"));
    QGridLayout *cg = grid(conditions);
    QGroupBox *suitability = frame(conditions, str(u"VoraussetzungFrame"));
    auto *su = new QHBoxLayout(suitability);
    auto *suit = new QButtonGroup(suitability);
    for (const auto &[name, value] : {std::pair{u"EignungOptionJa", u"j"}, {u"EignungOptionMittel", u"m"},
                                      {u"EignungOptionNein", u"n"}})
        su->addWidget(choice(suitability, str(name), str(u"Eignung"), str(value), suit));
    cg->addWidget(suitability, 0, 0, 1, 3);
    QGroupBox *salary = frame(conditions, str(u"GehaltFrame"));
    QGridLayout *sa = grid(salary);
    auto *wants = new QButtonGroup(salary);
    sa->addWidget(choice(salary, str(u"GehaltOptionJa"), str(u"Gehaltsvorstellung"), str(u"j"), wants), 0, 0);
    sa->addWidget(choice(salary, str(u"GehaltOptionNein"), str(u"Gehaltsvorstellung"), str(u"n"), wants), 0, 1);
    auto *arrow = new QLabel(str(u"→"), salary);
    arrow->setObjectName(str(u"GehaltPfeil"));
    arrow->hide();
    sa->addWidget(arrow, 0, 2);
    sa->addWidget(caption(salary, str(u"Label16_12")), 1, 0);
    QLineEdit *amount = box(salary, str(u"GehaltBox"), str(u"Gehalt"));
    amount->setText(str(u" EUR"));
    sa->addWidget(amount, 1, 1, 1, 2);
    cg->addWidget(salary, 1, 0, 1, 3);
    variantBar(conditions, cg, 2, 3, str(u"Formulierung zum Gehaltswunsch:"));
}

void SchreibenAssi::buildRequirementsPanel()
{
    // The employer's requirements, over the preview while it is open.
    auto *panel = new QFrame(this);
    panel->setObjectName(str(u"StellenprofilPicture"));
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setAutoFillBackground(true);
    QGridLayout *g = grid(panel);
    int row = 0;
    for (const char16_t *note : {u"Label16_21", u"Label16_26", u"Label16_30", u"Label16_28"})
        g->addWidget(caption(panel, str(note)), row++, 0);
    // One caption over each group of boxes: the industry, knowledge, work, other aspects.
    const char16_t *tags[] = {u"Branche",         u"FirmaFachwissen1", u"FirmaFachwissen2", u"FirmaFachwissen3",
                              u"FirmaForderung1", u"FirmaForderung2",  u"FirmaForderung3",  u"ForderungFreieFormulierung"};
    const std::pair<int, const char16_t *> groups[] = {{1, u"Label16_29"}, {2, u"Label16_22"}, {5, u"Label16_23"},
                                                       {8, u"Label16_25"}};
    for (int i = 1; i <= 8; ++i) {
        for (const auto &[first, label] : groups) {
            if (first == i)
                g->addWidget(caption(panel, str(label)), row++, 0);
        }
        g->addWidget(box(panel, indexed(u"StellenprofilTextBox", i), str(tags[i - 1])), row++, 0);
    }
    variantBar(panel, g, row++, 1);
    QLabel *back = caption(panel, str(u"Label16_24"));
    back->setCursor(Qt::PointingHandCursor);
    back->installEventFilter(this);
    g->addWidget(back, row++, 0);
    g->setRowStretch(row, 1);
    panel->hide();
}

void SchreibenAssi::buildStartPage()
{
    QWidget *p = page(str(u"AssiArbeitsbeginn"));
    QGridLayout *g = grid(p);
    QGroupBox *current = frame(p, str(u"Frame18"));
    auto *cl = new QHBoxLayout(current);
    auto *now = new QButtonGroup(current);
    cl->addWidget(choice(current, str(u"JetzigeStelleOptionJa"), str(u"JetzigeStelle"), str(u"j"), now));
    cl->addWidget(choice(current, str(u"JetzigeStelleOptionNein"), str(u"JetzigeStelle"), str(u"n"), now));
    g->addWidget(current, 0, 0);
    auto *notice = new QFrame(p);
    notice->setObjectName(str(u"FristFrame"));
    QGridLayout *ng = grid(notice);
    ng->addWidget(caption(notice, str(u"Label16_8")), 0, 0);
    ng->addWidget(box(notice, str(u"FristBox"), str(u"Frist")), 1, 0);
    notice->hide();
    g->addWidget(notice, 1, 0);
    auto *free = new QFrame(p);
    free->setObjectName(str(u"FreiFrame"));
    QGridLayout *fg = grid(free);
    fg->addWidget(caption(free, str(u"Label16_6")), 0, 0, 1, 2);
    auto *freeGroup = new QButtonGroup(free);
    fg->addWidget(choice(free, str(u"FreiOptionJa"), str(u"Frei"), str(u"j"), freeGroup), 1, 0);
    fg->addWidget(choice(free, str(u"FreiOptionNein"), str(u"Frei"), str(u"n"), freeGroup), 1, 1);
    QLineEdit *start = box(free, str(u"ArbeitsbeginnBox"), str(u"Arbeitsbeginn"));
    start->hide();
    fg->addWidget(start, 2, 0, 1, 2);
    free->hide();
    g->addWidget(free, 2, 0);
    QGroupBox *senior = frame(p, str(u"LeitendTaetigFrame"));
    auto *sl = new QHBoxLayout(senior);
    auto *seniorGroup = new QButtonGroup(senior);
    sl->addWidget(choice(senior, str(u"LeitendtaetigOptionJa"), str(u"LeitendTätigFlag"), str(u"1"), seniorGroup));
    sl->addWidget(choice(senior, str(u"LeitendtaetigOptionNein"), str(u"LeitendTätigFlag"), str(u"2"), seniorGroup));
    senior->hide();
    g->addWidget(senior, 3, 0);
    variantBar(p, g, 4, 2, str(u"Formulierung zum Arbeitsbeginn:"));
    g->setRowStretch(5, 1);
}

void SchreibenAssi::buildCareerPage()
{
    QWidget *p = page(str(u"AssiWerdegang"));
    QGridLayout *g = grid(p);
    g->addWidget(caption(p, str(u"Label8_5")), 0, 0);
    m_careerTabs = new WrappingTabBar(p);
    m_careerTabs->setObjectName(str(u"SSTab2"));
    for (const char16_t *tab : {u"Praktikum", u"Studium", u"Ausbildung", u"Tätigkeiten", u"&Stellenbeschreibung",
                                u"Weiterbildung"})
        m_careerTabs->addTab(str(tab));
    g->addWidget(m_careerTabs, 1, 0);
    auto *keys = new QToolBar(p);
    keys->setObjectName(str(u"Coolbar1"));
    for (const char16_t *key : kCareerKeys) {
        auto *b = new QToolButton(keys);
        b->setObjectName(str(key));
        b->setText(str(key).mid(3));
        keys->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this, key] { careerKeyPressed(str(key)); });
    }
    keys->hide();
    g->addWidget(keys, 2, 0);

    auto *stack = new QWidget(p);
    auto *stackLayout = new QGridLayout(stack);
    stackLayout->setContentsMargins(0, 0, 0, 0);
    const auto ratings = [this](QGroupBox *f, int count, const char16_t *boxStem, const char16_t *important,
                                const char16_t *unimportant, const char16_t *ratingStem) {
        QGridLayout *fg = grid(f);
        for (int n = 1; n <= count; ++n) {
            fg->addWidget(box(f, str(boxStem).arg(n), QString(), true), n - 1, 0);
            auto *group = new QButtonGroup(f);
            const QString tag = str(ratingStem) + QString::number(n);
            fg->addWidget(choice(f, indexed(important, n), tag, str(u"j"), group), n - 1, 1);
            fg->addWidget(choice(f, indexed(unimportant, n), tag, str(u"n"), group), n - 1, 2);
        }
        fg->setRowStretch(count, 1);
    };
    QGroupBox *internships = frame(stack, str(u"BerufspraktikumFrame"));
    ratings(internships, 4, u"BerufsPraktikum%1Box", u"BerufsPraktikumWichtig", u"BerufsPraktikumUnwichtig",
            u"WerdegangBerufspraktikum");
    QGroupBox *studies = frame(stack, str(u"StudiumFrame"));
    ratings(studies, 2, u"Studium%1Box", u"studiumWichtig", u"StudiumUnwichtig", u"WerdegangStudium");
    QGroupBox *training = frame(stack, str(u"AusbildungFrame"));
    ratings(training, 4, u"Ausbildung%1Box", u"AusbildungWichtig", u"AusbildungUnwichtig", u"WerdegangAusbildung");
    QGroupBox *jobs = frame(stack, str(u"StellenFrame"));
    ratings(jobs, 10, u"Stelle%1Box", u"StelleWichtig", u"StelleUnwichtig", u"WerdegangTaetigkeit");
    QGroupBox *description = frame(stack, str(u"StellenBeschreibungFrame"));
    {
        QGridLayout *dg = grid(description);
        dg->addWidget(caption(description, str(u"Label16_27")), 0, 0, 1, 2);
        const std::pair<const char16_t *, std::pair<const char16_t *, const char16_t *>> rows[] = {
            {u"Label16_16", {u"AufgabeBox", u"Aufgabe"}},
            {u"Label16_18", {u"GebietBox", u"Gebiet"}},
            {u"Label16_19", {u"BereichBox", u"Bereich"}},
        };
        int row = 1;
        for (const auto &[label, boxAndTag] : rows) {
            dg->addWidget(caption(description, str(label)), row, 0);
            dg->addWidget(box(description, str(boxAndTag.first), str(boxAndTag.second)), row++, 1);
        }
        dg->addWidget(caption(description, str(u"Label16_31")), row++, 0, 1, 2);
        dg->setRowStretch(row, 1);
    }
    auto *none = new QFrame(stack);
    none->setObjectName(str(u"BeschreibungKeinFrame"));
    {
        auto *nl = new QVBoxLayout(none);
        nl->addWidget(caption(none, str(u"BeschreibungKeinFramealt")));
        QLabel *toJobs = caption(none, str(u"Label16_32"));
        toJobs->installEventFilter(this);
        nl->addWidget(toJobs);
        nl->addStretch();
    }
    QGroupBox *further = frame(stack, str(u"WeiterbildungFrame"));
    ratings(further, 10, u"Weiterbildung%1Box", u"WeiterbildungWichtig", u"WeiterbildungUnwichtig",
            u"WerdegangWeiterbildung");
    for (QWidget *w : std::initializer_list<QWidget *>{internships, studies, training, jobs, description, none, further}) {
        stackLayout->addWidget(w, 0, 0);
        w->hide();
    }
    // The covers of the tabs a pupil does not rate.
    const char16_t *covered[] = {u"StudiumFrame", u"AusbildungFrame", u"StellenFrame", u"StellenBeschreibungFrame"};
    for (int i = 0; i < 4; ++i) {
        auto *cover = new QLabel(str(u"Für Schüler nicht erforderlich"), widget(str(covered[i])));
        cover->setObjectName(indexed(u"SchulversionAbdeckung", i));
        cover->setAutoFillBackground(true);
        cover->setAlignment(Qt::AlignCenter);
        place(cover, 20000, 600, 5000, 3000);
    }
    g->addWidget(stack, 3, 0);
    auto *missing = new QLabel(str(u"Im Lebenslauf sind hierzu noch keine Daten eingegeben."), p);
    missing->setObjectName(str(u"FehlendeLLEingabenLabel"));
    missing->hide();
    g->addWidget(missing, 4, 0);
    variantBar(p, g, 5, 31, str(u"Formulierung des Werdegangs:"));
    variantBar(p, g, 6, 32, str(u"Formulierung der Stellenbeschreibung:"));
    g->setRowStretch(3, 1);
    connect(m_careerTabs, &WrappingTabBar::currentChanged, this, [this](int tab) { careerTabChanged(tab); });
}

void SchreibenAssi::buildLanguagesPage()
{
    QWidget *p = page(str(u"AssiFremdsprachen"));
    QGridLayout *g = grid(p);
    for (int n = 1; n <= 4; ++n) {
        QGroupBox *f = frame(p, indexed(u"Frame25", n - 1));
        QGridLayout *fg = grid(f);
        fg->addWidget(box(f, QStringLiteral("Sprache%1Box").arg(n), QStringLiteral("Sprache%1").arg(n)), 0, 0, 1, 3);
        auto *levels = new QButtonGroup(f);
        const QString tag = QStringLiteral("WerdegangSprache%1").arg(n);
        fg->addWidget(choice(f, indexed(u"WerdegangSpracheOptionFliessend", n), tag, str(u"f"), levels), 1, 0);
        fg->addWidget(choice(f, indexed(u"WerdegangSpracheOptionGut", n), tag, str(u"g"), levels), 1, 1);
        fg->addWidget(choice(f, indexed(u"WerdegangSpracheOptionGrund", n), tag, str(u"k"), levels), 1, 2);
        g->addWidget(f, n - 1, 0);
    }
    variantBar(p, g, 4, 4);
    g->setRowStretch(5, 1);
}

void SchreibenAssi::buildKnowledgePage()
{
    QWidget *p = page(str(u"AssiKenntnisse"));
    QGridLayout *g = grid(p);
    m_knowledgeTabs = new WrappingTabBar(p);
    m_knowledgeTabs->setObjectName(str(u"SSTab6"));
    m_knowledgeTabs->installEventFilter(this);
    for (int n = 1; n <= 4; ++n)
        m_knowledgeTabs->addTab(QStringLiteral("&Sonstige Kenntnis %1").arg(n));
    g->addWidget(m_knowledgeTabs, 0, 0);
    auto *stack = new QWidget(p);
    auto *stackLayout = new QGridLayout(stack);
    stackLayout->setContentsMargins(0, 0, 0, 0);
    const int examples[] = {4, 13, 14, 15};
    const char16_t *frames[] = {nullptr, u"Frame29_4", u"Frame30_3", u"Frame31_2"};
    QList<QWidget *> tabs;
    for (int n = 1; n <= 4; ++n) {
        auto *tab = new QFrame(stack);
        tab->setObjectName(QStringLiteral("SonstigeKenntnisTab_%1").arg(n));
        QGridLayout *tg = grid(tab);
        tg->addWidget(caption(tab, indexed(u"Label16", n - 1)), 0, 0, 1, 2);
        tg->addWidget(box(tab, indexed(u"SonstigeKenntnisseBox", n), QStringLiteral("SonstigeKenntnis%1").arg(n)), 1, 0, 1, 2);
        tg->addWidget(caption(tab, indexed(u"Label16", examples[n - 1])), 2, 0, 1, 2);
        if (frames[n - 1]) {
            QGroupBox *f = frame(tab, str(frames[n - 1]));
            auto *fl = new QHBoxLayout(f);
            fl->addWidget(caption(f, indexed(u"Label54", n)));
            fl->addWidget(caption(f, indexed(u"Label55", n)));
            tg->addWidget(f, 3, 0, 1, 2);
            // The design's frame holds captions without entry boxes: shown, it would be an
            // empty form asking for nothing.
            f->hide();
        }
        tg->setRowStretch(4, 1);
        stackLayout->addWidget(tab, 0, 0);
        tab->setVisible(n == 1);
        tabs << tab;
    }
    connect(m_knowledgeTabs, &WrappingTabBar::currentChanged, this, [tabs](int current) {
        for (int i = 0; i < tabs.size(); ++i)
            tabs[i]->setVisible(i == current);
    });
    g->addWidget(stack, 1, 0);
    auto *moves = new QWidget(p);
    auto *ml = new QHBoxLayout(moves);
    ml->setContentsMargins(0, 0, 0, 0);
    for (const char16_t *name : {u"ZurueckLowClick1", u"WeiterLowClick1"}) {
        QLabel *l = caption(moves, str(name));
        l->installEventFilter(this);
        ml->addWidget(l);
    }
    g->addWidget(moves, 2, 0);
    variantBar(p, g, 3, 5);
    g->setRowStretch(1, 1);
}

void SchreibenAssi::buildQualitiesPage()
{
    QWidget *p = page(str(u"AssiEigenschaften"));
    QGridLayout *g = grid(p);
    g->addWidget(caption(p, str(u"Label8_6")), 0, 0, 1, 3);
    const char16_t *qualities[] = {u"Eigenverantwortung", u"Engagement", u"Zuverlaessigkeit", u"Flexibilitaet",
                                   u"Umgangsformen",     u"Geschick",   u"Verhandlung",      u"Auftreten",
                                   u"Durchsetzung"};
    // One quality a line, its name at the left and the answers beside it: three boxes a line
    // left no room for names as long as "Geschick im Umgang mit Menschen".
    int nameWidth = 0;
    for (int i = 0; i < 9; ++i) {
        for (const LetterWizardTexts::Caption &c : LetterWizardTexts::captions()) {
            if (c.control == indexed(u"Frame", i))
                nameWidth = std::max({nameWidth, fontMetrics().horizontalAdvance(c.german),
                                      fontMetrics().horizontalAdvance(c.english)});
        }
    }
    for (int i = 0; i < 9; ++i) {
        QGroupBox *f = frame(p, indexed(u"Frame", i));
        f->setFlat(true);
        f->setStyleSheet(QStringLiteral("QGroupBox { border: none; margin: 0; padding: 0; }"
                                        "QGroupBox::title { subcontrol-origin: padding; subcontrol-position: left center; }"));
        auto *fl = new QHBoxLayout(f);
        fl->setContentsMargins(nameWidth + 12, 0, 0, 0);
        auto *group = new QButtonGroup(f);
        const QString stem = str(qualities[i]);
        fl->addWidget(choice(f, stem + u"Ja", stem, str(u"j"), group));
        fl->addWidget(choice(f, stem + u"Nein", stem, str(u"n"), group));
        fl->addStretch();
        g->addWidget(f, 1 + i, 0, 1, 3);
    }
    variantBar(p, g, 10, 6);
    g->setRowStretch(11, 1);
}

void SchreibenAssi::buildTripsPage()
{
    QWidget *p = page(str(u"AssiDienstreise"));
    QGridLayout *g = grid(p);
    const auto question = [this, p, g](int row, const char16_t *frameName, const char16_t *tag, const char16_t *yes,
                                       const char16_t *no, const char16_t *readyFrame, const char16_t *readyLabel,
                                       const char16_t *readyTag, const char16_t *readyYes, const char16_t *readyNo) {
        QGroupBox *f = frame(p, str(frameName));
        QGridLayout *fg = grid(f);
        auto *group = new QButtonGroup(f);
        fg->addWidget(choice(f, str(yes), str(tag), str(u"j"), group), 0, 0);
        fg->addWidget(choice(f, str(no), str(tag), str(u"n"), group), 0, 1);
        auto *ready = new QFrame(f);
        ready->setObjectName(str(readyFrame));
        QGridLayout *rg = grid(ready);
        rg->addWidget(caption(ready, str(readyLabel)), 0, 0, 1, 2);
        auto *readyGroup = new QButtonGroup(ready);
        rg->addWidget(choice(ready, str(readyYes), str(readyTag), str(u"j"), readyGroup), 1, 0);
        rg->addWidget(choice(ready, str(readyNo), str(readyTag), str(u"n"), readyGroup), 1, 1);
        ready->hide();
        fg->addWidget(ready, 1, 0, 1, 2);
        g->addWidget(f, row, 0);
    };
    question(0, u"Frame19", u"Reise", u"DienstreisenOptionJa", u"DienstreisenOptionNein", u"DienstreisenBereitFrame",
             u"Label8_8", u"ReiseBereitschaft", u"DienstreisenBereitOptionJa", u"DienstreisenBereitOptionNein");
    question(1, u"Frame20", u"Umzug", u"UmzugOptionJa", u"UmzugOptionNein", u"UmzugBereitFrame", u"Label8_9",
             u"UmzugsBereitschaft", u"UmzugBereitJaOption", u"UmzugBereitNeinOption");
    variantBar(p, g, 2, 7);
    g->setRowStretch(3, 1);
}

void SchreibenAssi::buildReasonPage()
{
    QWidget *p = page(str(u"AssiGrund"));
    QGridLayout *g = grid(p);
    g->addWidget(caption(p, str(u"Label8_7")), 0, 0, 1, 2);
    auto *group = new QButtonGroup(p);
    for (int i = 1; i <= 9; ++i)
        g->addWidget(choice(p, indexed(u"GrundOption", i), str(u"Grund"), QString::number(i), group), i, 0, 1, 2);
    auto *image = new QLabel(str(u"✎"), p);
    image->setObjectName(str(u"Image5"));
    image->hide();
    g->addWidget(image, 10, 0);
    QLineEdit *own = box(p, str(u"BegruendungBox"), str(u"Begründung"));
    own->hide();
    g->addWidget(own, 10, 1);
    variantBar(p, g, 11, 8);
    g->setRowStretch(12, 1);
}

void SchreibenAssi::buildMiscellaneousPage()
{
    QWidget *p = page(str(u"AssiSonstiges"));
    QGridLayout *g = grid(p);
    QGroupBox *outer = frame(p, str(u"Frame29_1"));
    QGridLayout *og = grid(outer);
    QGroupBox *licence = frame(outer, str(u"Frame27"));
    QGridLayout *lg = grid(licence);
    auto *licenceGroup = new QButtonGroup(licence);
    lg->addWidget(choice(licence, str(u"FuehrerscheinOptionJa"), str(u"Führerschein"), str(u"j"), licenceGroup), 0, 0);
    lg->addWidget(choice(licence, str(u"FuehrerscheinOptionNein"), str(u"Führerschein"), str(u"n"), licenceGroup), 0, 1);
    lg->addWidget(caption(licence, str(u"FuehrerscheinLabel")), 1, 0);
    lg->addWidget(box(licence, str(u"FuehrerscheinKlasseBox"), str(u"Führerscheinklasse")), 1, 1);
    og->addWidget(licence, 0, 0);
    QGroupBox *confidential = frame(outer, str(u"Frame16"));
    auto *cl = new QHBoxLayout(confidential);
    auto *confidentialGroup = new QButtonGroup(confidential);
    cl->addWidget(choice(confidential, str(u"VertraulichOptionJa"), str(u"Vertraulich"), str(u"j"), confidentialGroup));
    cl->addWidget(choice(confidential, str(u"VertraulichOptionNein"), str(u"Vertraulich"), str(u"n"), confidentialGroup));
    og->addWidget(confidential, 1, 0);
    g->addWidget(outer, 0, 0);
    variantBar(p, g, 1, 9);
    variantBar(p, g, 2, 10);
    g->setRowStretch(3, 1);
}

void SchreibenAssi::buildEnclosuresPage()
{
    QWidget *p = page(str(u"AssiAnlagen"));
    QGridLayout *g = grid(p);
    QGroupBox *f = frame(p, str(u"Frame1_0"));
    QGridLayout *fg = grid(f);
    fg->addWidget(choice(f, str(u"CheckLebenslauf"), str(u"DeckLebenslauf"), str(u"j")), 0, 0);
    fg->addWidget(choice(f, str(u"CheckAnschreiben"), str(u"DeckAnschreiben"), str(u"j")), 1, 0);
    fg->addWidget(caption(f, str(u"Label16_5")), 2, 0);
    for (int n = 1; n <= 4; ++n)
        fg->addWidget(box(f, QStringLiteral("Anlage%1Box").arg(n), QStringLiteral("Anlage%1").arg(n)), 2 + n, 0);
    fg->addWidget(caption(f, str(u"Label16_7")), 7, 0);
    auto *where = new QButtonGroup(f);
    fg->addWidget(choice(f, indexed(u"AnlagenOrtOption", 1), QString(), QString(), where), 8, 0);
    fg->addWidget(choice(f, indexed(u"AnlagenOrtOption", 2), QString(), QString(), where), 9, 0);
    g->addWidget(f, 0, 0);
    g->setRowStretch(1, 1);
}

void SchreibenAssi::buildPreviewPane()
{
    auto *frame = new QFrame(this);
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
        if (isShownControl(QStringLiteral("TXTInfo"))) {
            showControl(QStringLiteral("TXTInfo"), false);
            return;
        }
        showControl(QStringLiteral("TXTInfo"), true);
        m_noticeTimer->start(5000);
    });

    // The generator's measuring box and the two boxes that lie over it.
    auto *txt = new QTextEdit(this);
    txt->setObjectName(str(u"TXT"));
    txt->hide();
    for (const char16_t *name : {u"TXTHintergrund", u"TXTAbdeckung"}) {
        auto *cover = new QLabel(this);
        cover->setObjectName(str(name));
        cover->hide();
    }
    auto *info = new QLabel(str(u"Hier in der Textvorschau sind keine Änderungen möglich.\n"
                              u"Änderungen können später in der Textausgabe gemacht werden!"),
                            this);
    info->setObjectName(str(u"TXTInfo"));
    info->setFrameShape(QFrame::Box);
    info->setAutoFillBackground(true);
    info->installEventFilter(this);
    info->hide();
    m_noticeTimer = m_ctx.timers ? m_ctx.timers->create(QStringLiteral("TimerTXT")) : QtTimerSource().create(QStringLiteral("TimerTXT"));
    m_noticeTimer->onTimeout = [this] {
        m_noticeTimer->stop();
        showControl(QStringLiteral("TXTInfo"), false);
        showControl(QStringLiteral("InfoZeile"), false);
    };
    auto *line = new QLabel(this);
    line->setObjectName(str(u"InfoZeile"));
    line->setText(str(u"Änderungen dieser Tätigkeitsfelder können Sie im Lebenslauf vornehmen"));
    line->hide();
}

void SchreibenAssi::buildWindowControls()
{
    auto *title = new QLabel(str(u"Anschreiben - Firmenadresse"), this);
    title->setObjectName(str(u"FormCaption"));
    QFont f = title->font();
    f.setBold(true);
    title->setFont(f);
    title->installEventFilter(this);
    caption(this, str(u"Label1"))->hide();
    caption(this, str(u"Label16_17"))->installEventFilter(this);
    caption(this, str(u"Label16_11"));
    auto *kindLabel = new QLabel(str(u"Art:"), this);
    kindLabel->setObjectName(str(u"Label16_9"));
    auto *kinds = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        QAbstractButton *kind = choice(this, indexed(u"BerufstypOption", i), QString(), QString(), kinds);
        connect(kind, &QAbstractButton::clicked, this, [this, i] { kindChosen(i); });
    }
    for (int i = 0; i < 4; ++i) {
        auto *note = new QLabel(this);
        note->setObjectName(indexed(u"Text1", i));
        note->hide();
    }
    QAbstractButton *modern = choice(this, str(u"ModernCheck"));
    connect(modern, &QAbstractButton::clicked, this, [this, modern] {
        m_ctx.state.benutzerCfg.TextvarianteSelbstsicher = modern->isChecked() ? 1 : 0;
        changed(LetterWizardAnchors::anchor(QStringLiteral("ModernCheck")));
        if (isVisible())
            widget(QStringLiteral("BlindButton"))->setFocus();
    });
    for (const char16_t *name : {u"TXTEinButton", u"BlindButton"}) {
        auto *b = new QPushButton(LetterWizardTexts::german(str(name)), this);
        b->setObjectName(str(name));
        b->setAutoDefault(false);
        b->hide();
    }
    const auto make = [this](const QString &name, void (SchreibenAssi::*handler)()) {
        QPushButton *b = button(name, LetterWizardTexts::german(name));
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };
    QPushButton *back = make(str(u"Zurueck"), &SchreibenAssi::zurueckClick);
    back->hide();
    QPushButton *next = make(str(u"weiter"), &SchreibenAssi::weiterClick);
    next->hide();
    // The career bar shows already while the button is down that leads to the career step.
    connect(next, &QPushButton::pressed, this, [this] {
        MainWindow(m_ctx.windows).setVisible(QStringLiteral("WerdegangCoolbar"), m_ctx.state.wizards.AnschreibenSchritt == 2);
    });
    connect(back, &QPushButton::pressed, this, [this] {
        MainWindow(m_ctx.windows).setVisible(QStringLiteral("WerdegangCoolbar"), m_ctx.state.wizards.AnschreibenSchritt == 4);
    });
    make(str(u"OK"), &SchreibenAssi::okClick)->installEventFilter(this);
    next->installEventFilter(this);
    back->installEventFilter(this);
    make(str(u"DruckenButton"), &SchreibenAssi::DruckenButtonClick);
    auto *routeClose = new QPushButton(LetterWizardTexts::german(str(u"RouteSchliessenCommand")), this);
    routeClose->setObjectName(str(u"RouteSchliessenCommand"));
    routeClose->hide();
    setStyleSheet(styleSheet()
                  + QStringLiteral("QPushButton#weiter, QPushButton#Zurueck { background-color: #FFFFC0; }"
                                   "QPushButton#weiter:hover, QPushButton#Zurueck:hover, QPushButton#OK:hover"
                                   " { background-color: #FFFF80; }"));
}

// ---------------------------------------------------------------------------------------------
// Record access by data-file tag.

QString SchreibenAssi::field(const QString &tag) const
{
    return LetterWizardFields::text(m_ctx.state.record, tag);
}

void SchreibenAssi::setField(const QString &tag, const QString &value)
{
    LetterWizardFields::set(m_ctx.state.record, tag, value);
}

void SchreibenAssi::setChecked(const QString &name, bool on)
{
    QAbstractButton *option = optionNamed(name);
    if (!option)
        return;
    // An exclusive group cannot clear its last option by itself.
    QButtonGroup *group = option->group();
    const bool exclusive = group && group->exclusive();
    if (group && !on)
        group->setExclusive(false);
    option->setChecked(on);
    if (group && !on)
        group->setExclusive(exclusive);
}

bool SchreibenAssi::checked(const QString &name) const
{
    const QAbstractButton *option = optionNamed(name);
    return option && option->isChecked();
}

void SchreibenAssi::setCaptionText(const QString &name, const QString &text)
{
    m_controls.set(name, ControlProperty::Text, text);
}

// ---------------------------------------------------------------------------------------------
// Loading.

int SchreibenAssi::wizardHeight(int mainWindowHeight)
{
    return std::clamp(mainWindowHeight - 1700, 7450, 12000);
}

QRect SchreibenAssi::mainWindowArea() const
{
    const auto *main = dynamic_cast<const QWidget *>(MainWindow(m_ctx.windows).window());
    return main && main != this ? main->frameGeometry() : QRect();
}

void SchreibenAssi::load()
{
    ProgramState &s = m_ctx.state;
    const MainWindow main(m_ctx.windows);
    const bool pupil = s.SchuelerversionFlag == 1;
    // Loading only shows the record: the application is no more changed afterwards than before.
    const qint16 changedBefore = s.app.file.DatenGeaendertFlag;

    s.app.EingabeFormLaedtFlag = -1;
    // The preview shows the page's whole width, however wide the pane.
    m_toc1->setZoomFollowsWidth();
    s.app.handOver.AnschreibenDatenGeaendertFlag = -1;
    if (pupil)
        showControl(QStringLiteral("VoraussetzungPicture"), false);
    // The letter shows the ten highest used job slots; the record keeps its own order.
    m_jobOffset = LetterJobView::offset(s.record);
    if (s.BlindbewerbungFlag == -1 || pupil)
        showControl(QStringLiteral("StellenprofilButton"), false);
    layOut(wizardHeight(Twips::fromPixels(mainWindowArea().height())));
    placeWindow();
    main.setVisible(QStringLiteral("Textausgabe"), false);

    if (!completenessCheck()) {
        m_loadStopped = true;
        return;
    }
    main.setVisible(QStringLiteral("Textausgabe"), false);
    applyKindLayout();
    m_ErstellungAussetzenFlag = 1;
    s.saveLoad.NeueBewerbungNachSpeichernFlag = 0;
    fill();
    markTabs();
    s.language.SpracheEinstellenSub();
    if (s.wizards.AssistentModusFlag == -1) {
        showControl(QStringLiteral("weiter"), true);
        showControl(QStringLiteral("Zurueck"), true);
    }
    applyPupilLayout(pupil);
    main.setVisible(QStringLiteral("Textausgabe"), false);
    if (s.benutzerCfg.TextvarianteSelbstsicher == 1)
        setChecked(QStringLiteral("ModernCheck"), true);
    m_knowledgeTabs->setCurrentIndex(0);
    main.setVisible(QStringLiteral("FeedbackPicture"), false);
    m_ctx.windows.unload(UnloadLists::schreibenAssiLaden());
    setCaptionText(QStringLiteral("Frame18"), pupil ? QStringLiteral("Sind Sie noch in schulischer Ausbildung?")
                                                     : QStringLiteral("Sind Sie noch in einem Arbeitsverhältnis?"));
    checkPosition();
    if (s.systemKind.XPStyleFlag == 0) {
        for (QLineEdit *e : findChildren<QLineEdit *>())
            e->setFrame(false);
    }
    s.app.EingabeFormLaedtFlag = 0;
    if (s.language.englishCaptions()) {
        applyEnglishCaptions();
        // The captions that follow the answers, in English too.
        applyStepDependents();
    }
    s.app.file.DatenGeaendertFlag = changedBefore;
    // The first preview follows once the window exists for the preview to find (first show).
}

bool SchreibenAssi::completenessCheck()
{
    ProgramState &s = m_ctx.state;
    const Bewerbungsdaten &r = s.record;
    if (s.wizards.FehlendeLebenslaufDatenHinweisFlag != 0)
        return true;
    if (r.Flagschule1 != 0 && !r.Wohnort.isEmpty() && !r.Vorname.isEmpty() && !r.NName.isEmpty())
        return true;
    Prompt prompt;
    prompt.title = QStringLiteral("Hinweis:");
    prompt.text = LetterWizardTexts::completenessQuestion();
    if (s.language.EingabeSprache() != u"DE") {
        s.language.EnglischeMeldungenSub();
        prompt.text = s.language.message(LanguageText::EnglischMeldungAnschreiben);
    }
    prompt.buttons = Prompt::Buttons::YesNo;
    prompt.icon = Prompt::Icon::Question;
    const bool toCv = m_ctx.asker.ask(prompt) == Prompt::Answer::Yes;
    const MainWindow main(m_ctx.windows);
    main.setVisible(QStringLiteral("AssistentPicture_0"), true);
    // The status panel's document entries load and unload wizards: they run once this load is
    // over, when the registry knows this window.
    WindowRegistry *windows = &m_ctx.windows;
    if (toCv) {
        runQueued([windows] { MainWindow(*windows).set(QStringLiteral("AssistentStatus_1"), ControlProperty::Value, false);
                              MainWindow(*windows).set(QStringLiteral("AssistentStatus_0"), ControlProperty::Value, true); });
        return false;
    }
    if (!main.get(QStringLiteral("AssistentStatus_1"), ControlProperty::Value).toBool())
        runQueued([windows] { MainWindow(*windows).set(QStringLiteral("AssistentStatus_1"), ControlProperty::Value, true); });
    s.wizards.FehlendeLebenslaufDatenHinweisFlag = -1;
    return true;
}

void SchreibenAssi::layOut(int height)
{
    m_height = height;
    setFixedSize(Twips::toPixels(kWidth), Twips::toPixels(height));
    const QStringList pages = {str(u"AssiFirmenadresse"), str(u"AssiStellenangebot"), str(u"AssiArbeitsbeginn"),
                               str(u"AssiWerdegang"),     str(u"AssiFremdsprachen"),  str(u"AssiKenntnisse"),
                               str(u"AssiEigenschaften"), str(u"AssiDienstreise"),    str(u"AssiGrund"),
                               str(u"AssiSonstiges"),     str(u"AssiAnlagen"),        str(u"AssiEnde")};
    for (const QString &p : pages)
        place(widget(p), 120, 480, 5890, height - 1700);
    place(widget(str(u"FormCaption")), 120, 100, 5890, 300);
    place(widget(str(u"Label16_17")), 6120, 100, 2400, 300);
    place(widget(str(u"Picture11")), 6120, 400, 7810, 1000);
    place(widget(str(u"TXT")), 6120, 400, 7810, 1000);
    place(widget(str(u"TXTInfo")), 6620, 900, 6800, 700);
    place(widget(str(u"InfoZeile")), 120, height - 1000, 5890, 250);
    place(widget(str(u"StellenprofilPicture")), 6120, 400, 7810, 1000);
    const int kindLefts[] = {6900, 9000, 10550, 12300};
    const int kindWidths[] = {2050, 1500, 1700, 1600};
    for (int i = 0; i < 4; ++i)
        place(widget(indexed(u"BerufstypOption", i)), kindLefts[i], 0, kindWidths[i], 250);
    place(widget(str(u"Label16_9")), 6120, 0, 750, 250);
    place(widget(str(u"Label16_11")), 120, 0, 5890, 250);
    place(widget(str(u"ModernCheck")), 120, height - 1250, 5890, 250);
    place(widget(str(u"Zurueck")), 120, 0, 900, 375);
    place(widget(str(u"weiter")), 4610, 0, 1400, 375);
    place(widget(str(u"DruckenButton")), 6120, 0, 1900, 375);
    place(widget(str(u"RouteSchliessenCommand")), 8120, 0, 1900, 375);
    place(widget(str(u"OK")), 11530, 0, 2400, 375);
    place(widget(str(u"VoraussetzungPicture")), 0, 0, 5890, 2700);
    place(widget(str(u"StellenprofilButton")), 0, 0, 5890, 375);

    // The designed heights and tops, through the controls so that they keep their twips.
    const auto set = [this](const QString &name, ControlProperty property, int twips) {
        m_controls.set(name, property, twips);
    };
    set(str(u"AssiStellenangebot"), ControlProperty::Height, height - 1400);
    set(str(u"VoraussetzungPicture"), ControlProperty::Top, height <= 8500 ? 3720 : height - 5500);
    set(str(u"StellenprofilButton"), ControlProperty::Top, height - 2500);
    for (const char16_t *name : {u"Zurueck", u"weiter", u"DruckenButton", u"RouteSchliessenCommand", u"OK"})
        set(str(name), ControlProperty::Top, height - 600);
    set(str(u"Picture11"), ControlProperty::Height, height - 1500);
    set(str(u"TXT"), ControlProperty::Height, height - 1500);
    set(str(u"StellenprofilPicture"), ControlProperty::Height, height - 1500);
    set(str(u"Label16_11"), ControlProperty::Top, height - 1000);
    set(str(u"Label16_9"), ControlProperty::Top, height - 1000);
    for (int i = 0; i < 4; ++i)
        set(indexed(u"BerufstypOption", i), ControlProperty::Top, height - 1000);
    // The covers of the preview box lie exactly over it.
    for (const char16_t *name : {u"TXTHintergrund", u"TXTAbdeckung"}) {
        if (QWidget *w = widget(str(name)))
            w->setGeometry(widget(str(u"TXT"))->geometry());
    }
    for (const char16_t *name : {u"Zurueck", u"weiter", u"DruckenButton", u"OK", u"StellenprofilPicture", u"TXTInfo"})
        widget(str(name))->raise();
}

void SchreibenAssi::placeWindow()
{
    const MainCfg &cfg = m_ctx.state.mainCfg;
    const QRect area = mainWindowArea();
    const MainWindow main(m_ctx.windows);
    const int border = main.get(QStringLiteral("Border"), ControlProperty::Width).toInt();
    const int mainWidth = Twips::fromPixels(area.width());
    const int mainHeight = Twips::fromPixels(area.height());
    const int left = cfg.AssistentLeft == 0 ? (mainWidth - border) / 2 - kWidth / 2 + border : cfg.AssistentLeft;
    const int top = cfg.AssistentTop == 0 ? mainHeight / 2 - m_height / 2 : cfg.AssistentTop;
    const QPoint origin = cfg.AssistentLeft == 0 ? area.topLeft() : QPoint();
    move(origin + QPoint(Twips::toPixels(left), Twips::toPixels(top)));
}

void SchreibenAssi::checkPosition()
{
    MainCfg &cfg = m_ctx.state.mainCfg;
    const QRect area = mainWindowArea();
    const int mainWidth = Twips::fromPixels(area.width());
    if (cfg.AssistentLeft <= mainWidth - kWidth / 2)
        return;
    // A remembered place off to the right is dropped.
    cfg.AssistentLeft = 0;
    const int left = (mainWidth - kWidth) / 2 + 500;
    const int top = Twips::fromPixels(area.height()) / 2 - m_height / 2 + 100;
    move(area.topLeft() + QPoint(Twips::toPixels(left), Twips::toPixels(top)));
}

void SchreibenAssi::applyKindLayout()
{
    const ProgramState &s = m_ctx.state;
    const int kind = s.record.BerufsArt;
    if (kind == 1)
        setCaptionText(QStringLiteral("GehaltFrame"), QStringLiteral("Ist die Angabe einer Lohnvorstellung gefordert?"));
    if (s.SchuelerversionFlag == 1) {
        for (int i = 0; i < 4; ++i)
            showControl(indexed(u"BerufstypOption", i), false);
    }
    showControl(QStringLiteral("LeitendTaetigFrame"), kind == 3);
}

void SchreibenAssi::applyPupilLayout(bool pupil)
{
    const MainWindow main(m_ctx.windows);
    const auto entry = [](int i) { return QStringLiteral("AssistentStatusSchreiben_%1").arg(i); };
    const auto mark = [](int i) { return QStringLiteral("AnschreibenErledigtFlag_%1").arg(i); };
    const auto setTop = [&](int i, int top) {
        main.set(entry(i), ControlProperty::Top, top);
        main.set(mark(i), ControlProperty::Top, top + 40);
    };
    for (int i : {3, 6, 7, 8, 9}) {
        main.setVisible(entry(i), !pupil);
        main.setVisible(mark(i), !pupil);
    }
    setTop(4, pupil ? 1080 : 1320);
    setTop(5, pupil ? 1320 : 1560);
    main.set(QStringLiteral("AssistentSchreibenPicture"), ControlProperty::Height, pupil ? 1650 : 2850);
    if (!pupil)
        return;
    setCaptionText(QStringLiteral("Label16_8"), QStringLiteral("Wann können Sie beginnen?"));
    for (int bar : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 31, 32})
        showControl(QStringLiteral("CoolbarTextVarianten_%1").arg(bar), false);
    showControl(QStringLiteral("ModernCheck"), false);
    for (int i = 0; i < 4; ++i) {
        QWidget *cover = widget(indexed(u"SchulversionAbdeckung", i));
        m_controls.set(indexed(u"SchulversionAbdeckung", i), ControlProperty::Top, 600);
        m_controls.set(indexed(u"SchulversionAbdeckung", i), ControlProperty::Left, 120);
        cover->raise();
    }
}

void SchreibenAssi::fill()
{
    ProgramState &s = m_ctx.state;
    const Bewerbungsdaten &r = s.record;
    const bool pupil = s.SchuelerversionFlag == 1;
    const QScopedValueRollback<bool> filling(m_filling, true);

    for (auto it = m_texts.cbegin(); it != m_texts.cend(); ++it) {
        if (!it.value().tag.isEmpty())
            it.key()->setText(field(it.value().tag));
    }
    // Boxes with a rule of their own.
    if (r.Gehalt.isEmpty())
        findChild<QLineEdit *>(QStringLiteral("GehaltBox"))->setText(QStringLiteral(" EUR"));
    if (r.Einleitungssatz.isEmpty())
        findChild<QLineEdit *>(QStringLiteral("EinleitungssatzBox"))->setText(LetterWizardTexts::ownOpeningPrompt());
    if (r.ForderungFreieFormulierung.isEmpty()) {
        auto *free = findChild<QLineEdit *>(QStringLiteral("StellenprofilTextBox_8"));
        free->setText(LetterWizardTexts::freeRequirementPrompt());
        QPalette palette = free->palette();
        palette.setColor(QPalette::Text, Qt::gray);
        free->setPalette(palette);
    }
    if (r.Einleitungssatz1.isEmpty())
        findChild<QLineEdit *>(QStringLiteral("Einleitungssatz1Box"))->setText(LetterWizardTexts::defaultOpening1(pupil, r.Beruf));
    if (r.Einleitungssatz2.isEmpty())
        findChild<QLineEdit *>(QStringLiteral("Einleitungssatz2Box"))
            ->setText(LetterWizardTexts::defaultOpening2(pupil, r.BerufsArt, r.Beruf));
    const QString source = r.StellenAngebotZ == u"j" ? r.Zeitung : r.StellenAngebotZ == u"i" ? r.QuelleInternet
                         : r.StellenAngebotZ == u"n" ? r.Quelle
                                                      : QString();
    findChild<QLineEdit *>(QStringLiteral("QuelleBox"))->setText(source);
    for (const char16_t *name : {u"AufgabeBox", u"GebietBox", u"BereichBox"})
        findChild<QLineEdit *>(str(name))->setCursorPosition(0);
    // The country in proper case; the record keeps its own spelling.
    const QString land = LetterWizardTexts::properCase(r.FirmaLand);
    m_land->setCurrentText(land.isEmpty() ? QStringLiteral("Deutschland") : land);

    for (auto it = m_options.cbegin(); it != m_options.cend(); ++it) {
        const OptionBinding &b = it.value();
        QString value = field(b.tag);
        if (b.tag == u"Ansprech")
            value = value.toLower();
        if (b.tag == u"LandInAdresseAngebenFlag")
            value = r.LandInAdresseAngebenFlag ? QStringLiteral("-1") : QString();
        // A readiness answer counts only under its question.
        if ((b.tag == u"ReiseBereitschaft" && r.Reise != u"j") || (b.tag == u"UmzugsBereitschaft" && r.Umzug != u"j"))
            value.clear();
        // The start of work shows the free answer only when the current job ended.
        if (b.tag == u"Frei" && r.JetzigeStelle != u"n")
            value.clear();
        setChecked(it.key()->objectName(), value == b.value);
    }
    // An unsolicited application shows the job-offer answer "nein".
    if (s.BlindbewerbungFlag == -1)
        setChecked(QStringLiteral("StellenangebotOptionNein"), true);
    setChecked(s.benutzerCfg.AnlagenAufDeckblattFlag == 1 ? QStringLiteral("AnlagenOrtOption_2") : QStringLiteral("AnlagenOrtOption_1"),
               true);
    fillCareer();
    // The stored variant of the job-offer section.
    const int variant = r.VarianteStellenangebot;
    if (variant >= 0 && variant <= 5)
        setChecked(QStringLiteral("CoolbarTextVarianten_0_%1").arg(variant + 1), true);
    applyDependents();
}

void SchreibenAssi::fillCareer()
{
    const Bewerbungsdaten &r = m_ctx.state.record;
    const auto fillSlots = [this](const char16_t *boxStem, const char16_t *important, const char16_t *unimportant, int count,
                              const std::function<QString(int)> &entry) {
        for (int n = 1; n <= count; ++n) {
            const QString text = entry(n);
            // The read-only box shows the beginning of a long title, and the whole under the pointer.
            auto *slotBox = findChild<QLineEdit *>(str(boxStem).arg(n));
            slotBox->setText(text);
            slotBox->setCursorPosition(0);
            slotBox->setToolTip(text);
            // A slot without an entry cannot be rated.
            for (const char16_t *stem : {important, unimportant})
                optionNamed(indexed(stem, n))->setEnabled(!text.isEmpty());
        }
    };
    fillSlots(u"BerufsPraktikum%1Box", u"BerufsPraktikumWichtig", u"BerufsPraktikumUnwichtig", 4, [this](int n) {
        return field(QStringLiteral("BerufsPraktikumStelle%1").arg(n));
    });
    // Whether an internship can be rated follows its job title, as in the CV.
    for (int n = 1; n <= 4; ++n) {
        const bool titled = !field(QStringLiteral("BerufsPraktikumBezeichnung%1").arg(n)).isEmpty();
        for (const char16_t *stem : {u"BerufsPraktikumWichtig", u"BerufsPraktikumUnwichtig"})
            optionNamed(indexed(stem, n))->setEnabled(titled);
    }
    fillSlots(u"Studium%1Box", u"studiumWichtig", u"StudiumUnwichtig", 2,
          [this](int n) { return field(QStringLiteral("Studium%1").arg(n)); });
    fillSlots(u"Ausbildung%1Box", u"AusbildungWichtig", u"AusbildungUnwichtig", 4,
          [this](int n) { return field(QStringLiteral("AusbildungBezeichnung%1").arg(n)); });
    fillSlots(u"Stelle%1Box", u"StelleWichtig", u"StelleUnwichtig", 10,
          [this, &r](int n) { return LetterJobView::employer(r, LetterJobView::slot(n, m_jobOffset)); });
    fillSlots(u"Weiterbildung%1Box", u"WeiterbildungWichtig", u"WeiterbildungUnwichtig", 10,
          [this](int n) { return field(QStringLiteral("Weiterbildung%1").arg(n)); });
}

void SchreibenAssi::markTabs()
{
    const Bewerbungsdaten &r = m_ctx.state.record;
    const QIcon tick = style()->standardIcon(QStyle::SP_DialogApplyButton);
    const qint16 knowledge[] = {r.FlagSonstigekenntnisse1, r.FlagSonstigekenntnisse2, r.FlagSonstigekenntnisse3,
                                r.FlagSonstigekenntnisse4};
    for (int n = 0; n < 4; ++n)
        m_knowledgeTabs->setTabIcon(n, knowledge[n] == 1 ? tick : QIcon());
    m_knowledgeTabs->setCurrentIndex(0);
    const qint16 career[] = {r.FlagWerdegangBerufspraktikum, r.FlagWerdegangStudium,     r.FlagWerdegangAusbildung,
                             r.FlagWerdegangTaetigkeit,      r.FlagWerdegangTaetigkeit,  r.FlagWerdegangWeiterbildung};
    for (int n = 0; n < 6; ++n)
        m_careerTabs->setTabIcon(n, career[n] == 1 ? tick : QIcon());
    if (m_careerTabs->currentIndex() == 2)
        careerTabChanged(2);
    else
        m_careerTabs->setCurrentIndex(2);
}

void SchreibenAssi::applyEnglishCaptions()
{
    for (const LetterWizardTexts::Caption &c : LetterWizardTexts::captions()) {
        if (hasControl(c.control))
            setCaptionText(c.control, c.english);
    }
    m_knowledgeTabs->setTabText(m_knowledgeTabs->currentIndex(), QStringLiteral("Other knowledge 1"));
    m_careerTabs->setTabText(4, QStringLiteral("Employment description"));
}

// ---------------------------------------------------------------------------------------------
// The controls' own rules.

void SchreibenAssi::applyDependents()
{
    showControl(QStringLiteral("NameFrame"), checked(QStringLiteral("AnsprechpartnerOptionJa")));
    const bool employed = checked(QStringLiteral("JetzigeStelleOptionJa"));
    const bool ended = checked(QStringLiteral("JetzigeStelleOptionNein"));
    showControl(QStringLiteral("FristFrame"), employed);
    showControl(QStringLiteral("FreiFrame"), ended);
    showControl(QStringLiteral("ArbeitsbeginnBox"), ended && checked(QStringLiteral("FreiOptionNein")));
    showControl(QStringLiteral("DienstreisenBereitFrame"), checked(QStringLiteral("DienstreisenOptionJa")));
    showControl(QStringLiteral("UmzugBereitFrame"), checked(QStringLiteral("UmzugOptionJa")));
    const bool ownReason = checked(QStringLiteral("GrundOption_9"));
    showControl(QStringLiteral("Image5"), ownReason);
    showControl(QStringLiteral("BegruendungBox"), ownReason);
    applyStepDependents();
}

void SchreibenAssi::careerTabChanged(int tab)
{
    for (const char16_t *name : kCareerFrames)
        showControl(str(name), false);
    showControl(QStringLiteral("BeschreibungKeinFrame"), false);
    if (tab < 0 || tab > 5)
        return;
    if (tab == 4) {
        // The description belongs to the last job rated "ja".
        const int job = LetterWizardAnswers::describedJob(m_ctx.state.record, m_jobOffset);
        if (job > 0)
            setCaptionText(QStringLiteral("StellenBeschreibungFrame"),
                           u"Tätigkeitsbeschreibung für ''" + field(QStringLiteral("Taetigkeit%1").arg(job + m_jobOffset))
                               + u"'':");
        showControl(job > 0 ? QStringLiteral("StellenBeschreibungFrame") : QStringLiteral("BeschreibungKeinFrame"), true);
        return;
    }
    showControl(str(kCareerFrames[tab]), true);
}

void SchreibenAssi::careerKeyPressed(const QString &key)
{
    for (int tab = 0; tab < 6; ++tab) {
        if (key == QStringView(kCareerKeys[tab]))
            m_careerTabs->setCurrentIndex(tab);
    }
}

void SchreibenAssi::textEdited(QLineEdit *box)
{
    if (m_filling)
        return;
    const TextBinding binding = m_texts.value(box);
    if (binding.readOnly)
        return;
    if (stepTextEdited(box))
        return;
    const QString name = box->objectName();
    const QString tag = binding.tag;
    if (tag.isEmpty())
        return;
    setField(tag, box->text());
    Bewerbungsdaten &r = m_ctx.state.record;
    if (name == u"FirmennameBox") {
        r.FlagFirmenadresse = r.Firmenname.isEmpty() ? 0 : 1;
        m_ctx.state.hintLine.InfoZeileLeerenSub();
    }
    // The applicant's own address for the route: no preview.
    if (name.startsWith(u"AdresseBox")) {
        m_ctx.state.app.file.DatenGeaendertFlag = -1;
        return;
    }
    changed(LetterWizardAnchors::anchor(name));
    if (name == u"BerufBox")
        repairMainCaption();
}

void SchreibenAssi::repairMainCaption()
{
    // A text opened without its data file said so in the main window's caption; with data
    // entered the caption is the program's again.
    const MainWindow main(m_ctx.windows);
    if (m_ctx.state.TextGeoeffnetFlag == -1 && main.caption().contains(u"Keine Daten geladen"))
        main.setCaption(m_ctx.state.app.VantorTitel);
}

void SchreibenAssi::optionChosen(QAbstractButton *option)
{
    if (m_filling)
        return;
    TextBoxFarbeSub();
    if (stepOptionChosen(option))
        return;
    const QString name = option->objectName();
    if (m_options.contains(option)) {
        const OptionBinding b = m_options.value(option);
        const bool box = qobject_cast<QCheckBox *>(option) != nullptr;
        if (!box) {
            setField(b.tag, b.value);
        } else if (b.tag == u"LandInAdresseAngebenFlag") {
            // The country goes with the tick, as the list shows it.
            setField(QStringLiteral("FirmaLand"), m_land->currentText().toUpper());
            setField(b.tag, option->isChecked() ? QStringLiteral("-1") : QStringLiteral("0"));
        } else {
            setField(b.tag, option->isChecked() ? QStringLiteral("j") : QStringLiteral("n"));
        }
    } else {
        return;
    }
    applyDependents();
    const bool salutation = name == u"HerrOption" || name == u"FrauOption" || name == u"FraeuleinOption";
    if (salutation && isShownControl(QStringLiteral("AssiFirmenadresse")) && isShownControl(QStringLiteral("NameFrame")))
        widget(QStringLiteral("AnredeBox"))->setFocus();
    changed(LetterWizardAnchors::anchor(name));
    if (name.startsWith(u"StellenangebotOption") || name.startsWith(u"StellenangebotQuelle"))
        repairMainCaption();
}

void SchreibenAssi::changed(const QString &TXTPoint, const QString &TXTSelstartWort)
{
    m_ctx.state.app.file.DatenGeaendertFlag = -1;
    if (m_ErstellungAussetzenFlag == 1)
        return;
    if (m_ctx.previews)
        m_ctx.previews->letterPreview(TXTPoint, TXTSelstartWort);
}

void SchreibenAssi::variantChosen(int bar, int key)
{
    const LetterVariantBars::Bar variant = LetterVariantBars::bar(bar);
    if (variant.tag.isEmpty())
        return;
    if (key >= 1 && key <= 6)
        setField(variant.tag, QString::number(key - 1));
    changed(variant.anchor);
}

void SchreibenAssi::kindChosen(int index)
{
    if (m_filling || index < 0 || index > 3)
        return;
    m_ctx.state.record.BerufsArt = qint16(index);
    changed(QString(), QStringLiteral("0"));
}

void SchreibenAssi::countryChosen()
{
    if (m_filling)
        return;
    setField(QStringLiteral("FirmaLand"), m_land->currentText().toUpper());
    changed(LetterWizardAnchors::anchor(QStringLiteral("LandCombo")));
}

void SchreibenAssi::requirementsClick()
{
    m_ctx.state.app.StellenprofilOffenFlag = -1;
    showControl(QStringLiteral("StellenprofilPicture"), true);
    widget(QStringLiteral("StellenprofilPicture"))->raise();
    if (QWidget *first = widget(QStringLiteral("StellenprofilTextBox_1")); first && first->isVisible())
        first->setFocus();
    changed(QString(), QStringLiteral("StellenangebotArbeitgeberforderung:"));
}

bool SchreibenAssi::boxKeyPress(QLineEdit *box, QKeyEvent *event)
{
    const QString name = box->objectName();
    const int key = event->key();
    static const QStringList restoring = {QStringLiteral("FirmennameBox"), QStringLiteral("FirmenstrasseBox"),
                                          QStringLiteral("FirmenortBox"), QStringLiteral("FirmenabteilungBox"),
                                          QStringLiteral("AnredeBox")};
    if (name == u"FirmennameBox") {
        // The first input of the company's name counts as one answer of the letter.
        Bewerbungsdaten &r = m_ctx.state.record;
        const QString text = event->text();
        const bool character = !text.isEmpty() && text.at(0).isPrint();
        if (key == Qt::Key_Backspace && box->text().size() == 1)
            r.StatusSchreiben = qint16(r.StatusSchreiben - 1);
        else if (key == Qt::Key_Escape && r.Firmenname.isEmpty())
            r.StatusSchreiben = qint16(r.StatusSchreiben - 1);
        else if (character && box->text().isEmpty())
            r.StatusSchreiben = qint16(r.StatusSchreiben + 1);
    }
    if (key == Qt::Key_Escape && restoring.contains(name)) {
        box->setText(m_entered.value(box));
        return true;
    }
    if (const std::optional<bool> handled = stepKeyPress(box, event))
        return *handled;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        focusNextChild();
        return true;
    }
    if (key == Qt::Key_Down && (name == u"BerufBox" || name == u"FirmennameBox" || name == u"FirmenstrasseBox"
                                || name == u"FirmenortBox")) {
        focusNextChild();
        return true;
    }
    if (key == Qt::Key_Up && (name == u"FirmenstrasseBox" || name == u"FirmenortBox" || name == u"FirmenabteilungBox")) {
        focusPreviousChild();
        return true;
    }
    return false;
}

void SchreibenAssi::boxFocusIn(QLineEdit *box)
{
    static const QHash<QString, QString> hints = {
        {QStringLiteral("BerufBox"), QStringLiteral(" Bezeichnung des Berufs, für den Sie sich bewerben!")},
        {QStringLiteral("FirmennameBox"), QStringLiteral(" Firmenname der Stelle, auf die Sie sich bewerben wollen.")},
        {QStringLiteral("FirmenabteilungBox"),
         QStringLiteral(" Eine genaue Abteilungsbezeichnung sichert eine schnelle und richtige Zustellung Ihrer Bewerbung.")},
    };
    m_entered.insert(box, box->text());
    const QString hint = hints.value(box->objectName());
    if (!hint.isEmpty())
        m_ctx.state.hintLine.InfoTextZeigenSub(hint);
    TextBoxFarbeSub();
    stepFocusIn(box);
}

void SchreibenAssi::boxFocusOut(QLineEdit *box)
{
    stepFocusOut(box);
    const QString name = box->objectName();
    if (name == u"FirmenabteilungBox")
        m_ctx.state.hintLine.InfoZeileLeerenSub();
    if (name != u"FirmenstrasseBox" || m_ctx.state.wizards.StrasseHinweisGezeigtFlag != 0)
        return;
    // The spelling of the company's street is questioned once a run.
    const QString corrected = StreetSpelling::StrasseSchreibweisePruefenSub(
        m_ctx.state.record.Firmenstrasse, m_ctx.state.wizards.StrasseHinweisGezeigtFlag, m_ctx.asker.function());
    if (!corrected.isEmpty())
        box->setText(corrected);
}

void SchreibenAssi::TextBoxFarbeSub()
{
    const auto paint = [](QLineEdit *box, const QColor &colour) {
        QPalette palette = box->palette();
        palette.setColor(QPalette::Base, colour);
        box->setPalette(palette);
    };
    if (m_LetzteFarbigeTextBoxFlag == -1 && m_LetzteFarbigeTextBox && m_texts.contains(m_LetzteFarbigeTextBox))
        paint(m_LetzteFarbigeTextBox, QApplication::palette().color(QPalette::Base));
    auto *active = qobject_cast<QLineEdit *>(focusWidget());
    if (!active || !m_texts.contains(active))
        return;
    paint(active, QColor(0xFF, 0xFF, 0xC0));
    m_LetzteFarbigeTextBox = active;
    m_LetzteFarbigeTextBoxFlag = -1;
}

void SchreibenAssi::buildOwnAddressPanel(QWidget *page)
{
    auto *panel = new QFrame(page);
    panel->setObjectName(QStringLiteral("EigeneAdressePicture"));
    panel->setFrameShape(QFrame::Box);
    panel->setAutoFillBackground(true);
    QGridLayout *g = grid(panel);
    auto *title = new QLabel(QStringLiteral("Bitte Ihre Adresse eingeben:"), panel);
    title->setObjectName(QStringLiteral("EigeneAdresseLabel_0"));
    g->addWidget(title, 0, 0, 1, 2);
    const char16_t *labels[] = {u"Straße:", u"PLZ:", u"Ort:"};
    const char16_t *tags[] = {u"Strasse", u"Postleitzahl", u"Wohnort"};
    for (int i = 0; i < 3; ++i) {
        g->addWidget(new QLabel(str(labels[i]), panel), i + 1, 0);
        g->addWidget(box(panel, indexed(u"AdresseBox", i), str(tags[i])), i + 1, 1);
    }
    auto *why = new QLabel(QStringLiteral("Wird zur Fahrtrouten-Berechnung benötigt"), panel);
    why->setObjectName(QStringLiteral("EigeneAdresseLabel_1"));
    g->addWidget(why, 4, 0, 1, 2);
    auto *close = new QLabel(QStringLiteral("Schließen"), panel);
    close->setObjectName(QStringLiteral("EigeneAdresseSchliessenLabel"));
    close->installEventFilter(this);
    g->addWidget(close, 5, 1, Qt::AlignRight);
    panel->hide();
}

void SchreibenAssi::mapClick()
{
    const Bewerbungsdaten &r = m_ctx.state.record;
    if (findChild<QLineEdit *>(QStringLiteral("FirmenortBox"))->text().isEmpty()) {
        message(QStringLiteral("Bitte geben Sie die Firmenadresse ein.\r\nDanach bitte nochmals die Kartenanzeige starten"));
        return;
    }
    const QUrl page = m_ctx.platform.settings.webAddress(InstallationSettings::Key::KartenSeitenAdresse);
    const QUrl url = PageAddress::mapUrl(page, PageAddress::companyPlace(r.Firmenort, r.Firmenstrasse));
    // The desktop's browser shows and prints the page.
    if (m_ctx.platform.desktop && !url.isEmpty())
        (void)m_ctx.platform.desktop->openWebAddress(url.toString(QUrl::FullyEncoded));
}

void SchreibenAssi::routeClick()
{
    const Bewerbungsdaten &r = m_ctx.state.record;
    if (findChild<QLineEdit *>(QStringLiteral("FirmenortBox"))->text().isEmpty()) {
        message(QStringLiteral("Bitte geben Sie die Firmenadresse ein.\r\nDanach bitte nochmals die Kartenanzeige starten"));
        return;
    }
    if (r.Strasse.isEmpty()) {
        m_controls.set(QStringLiteral("EigeneAdressePicture"), ControlProperty::Left, 360);
        showControl(QStringLiteral("EigeneAdressePicture"), true);
        widget(QStringLiteral("EigeneAdressePicture"))->raise();
        message(QStringLiteral("Bitte geben Sie Ihre Adresse ein.\r\nDanach bitte den Routenplaner nochmals starten"));
        return;
    }
    const QUrl page = m_ctx.platform.settings.webAddress(InstallationSettings::Key::RoutenSeitenAdresse);
    const QUrl url = PageAddress::routeUrl(page, PageAddress::companyPlace(r.Firmenort, r.Firmenstrasse),
                                                PageAddress::homePlace(r.Postleitzahl, r.Wohnort, r.Strasse));
    if (m_ctx.platform.desktop && !url.isEmpty())
        (void)m_ctx.platform.desktop->openWebAddress(url.toString(QUrl::FullyEncoded));
}

// ---------------------------------------------------------------------------------------------
// The first preview, activation and the window's events.

void SchreibenAssi::firstPreview()
{
    ProgramState &s = m_ctx.state;
    m_previewBuilt = true;
    showControl(QStringLiteral("TXT"), false);
    s.DateiOeffnenFlag = 0;
    m_ErstellungAussetzenFlag = 0;
    // Building the preview changes nothing of the application.
    const qint16 changedBefore = s.app.file.DatenGeaendertFlag;
    if (m_ctx.previews)
        m_ctx.previews->letterPreview(QString(), QStringLiteral("0"));
    s.app.file.DatenGeaendertFlag = changedBefore;
}

void SchreibenAssi::showEvent(QShowEvent *event)
{
    AppWindow::showEvent(event);
    if (!m_previewBuilt && !m_loadStopped)
        firstPreview();
    activate();
}

void SchreibenAssi::changeEvent(QEvent *event)
{
    AppWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        activate();
}

void SchreibenAssi::activate()
{
    if (QWidget *job = widget(QStringLiteral("BerufBox")); job && job->isVisible())
        job->setFocus();
    // A box still showing its hint keeps the hint's colour.
    if (auto *free = findChild<QLineEdit *>(QStringLiteral("StellenprofilTextBox_8"));
        free && !free->text().contains(u"In diesem Feld bitte kompletten")) {
        QPalette palette = free->palette();
        palette.setColor(QPalette::Text, Qt::black);
        free->setPalette(palette);
    }
    MainWindow(m_ctx.windows).setVisible(QStringLiteral("PictureWarten"), false);
}

bool SchreibenAssi::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    stepPointerEvent(watched, event);
    if (auto *box = qobject_cast<QLineEdit *>(watched); box && m_texts.contains(box)) {
        switch (type) {
        case QEvent::KeyPress:
            return boxKeyPress(box, static_cast<QKeyEvent *>(event));
        case QEvent::FocusIn:
            boxFocusIn(box);
            break;
        case QEvent::FocusOut:
            boxFocusOut(box);
            break;
        default:
            break;
        }
        return false;
    }
    if (watched == m_knowledgeTabs && type == QEvent::FocusIn) {
        // The tabs pass the focus on to the box they show.
        if (QWidget *box = widget(QStringLiteral("SonstigeKenntnisseBox_%1").arg(m_knowledgeTabs->currentIndex() + 1)))
            box->setFocus();
        return false;
    }
    const QString name = watched->objectName();
    if (name == u"FormCaption" || name == u"Label16_17" || name == u"Label2")
        return dragWizardByLabel(event);
    if (type == QEvent::Enter && (name == u"weiter" || name == u"Zurueck" || name == u"OK")) {
        frameButtonHovered(name);
        return false;
    }
    if (type != QEvent::MouseButtonPress) {
        if (type == QEvent::MouseMove && name.startsWith(u"Assi"))
            restingColours();
        return AppWindow::eventFilter(watched, event);
    }
    if (name == u"TXTInfo") {
        showControl(name, false);
        return true;
    }
    if (name == u"EigeneAdresseSchliessenLabel") {
        showControl(QStringLiteral("EigeneAdressePicture"), false);
        return true;
    }
    if (stepLabelPressed(name))
        return true;
    if (name == u"WeiterLowClick1" || name == u"ZurueckLowClick1") {
        const int step = m_knowledgeTabs->currentIndex() + (name == u"WeiterLowClick1" ? 1 : -1);
        m_knowledgeTabs->setCurrentIndex(std::clamp(step, 0, 3));
        return true;
    }
    if (static_cast<QMouseEvent *>(event)->button() == Qt::RightButton && name.startsWith(u"Assi")) {
        popupContextMenu(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        return true;
    }
    return AppWindow::eventFilter(watched, event);
}

void SchreibenAssi::frameButtonHovered(const QString &button)
{
    // The colours follow the pointer through the style sheet; the hints stay.
    HintLine &hints = m_ctx.state.hintLine;
    if (button == u"OK") {
        hints.buttonHovered(QStringLiteral(" Klicken, um den Eingabe-Assistenten zu beenden."));
    } else if (button == u"Zurueck") {
        hints.InfoTextHinweisSub(QStringLiteral(" Klicken, um in das vorherige Eingabe-Menü zu kommen."));
    } else if (isShownControl(QStringLiteral("AssiAnlagen"))) {
        hints.buttonHovered(QStringLiteral(" Klicken, um in das Abschluss-Menü zu kommen."));
    } else if (isShownControl(QStringLiteral("AssiEnde"))) {
        hints.buttonHovered(QStringLiteral(" Klicken, um in den Assistenten zu beenden."));
    } else {
        hints.buttonHovered(QStringLiteral(" Klicken, um in das nächste Eingabe-Menü zu kommen."));
    }
}

void SchreibenAssi::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        popupContextMenu(event->globalPosition().toPoint());
    AppWindow::mousePressEvent(event);
}

void SchreibenAssi::mouseMoveEvent(QMouseEvent *event)
{
    restingColours();
    AppWindow::mouseMoveEvent(event);
}

void SchreibenAssi::restingColours()
{
    // The buttons' colours follow the pointer through the style sheet.
    if (!isShownControl(QStringLiteral("AssiWerdegang")))
        MainWindow(m_ctx.windows).setVisible(QStringLiteral("WerdegangCoolbar"), false);
    m_ctx.state.hintLine.backgroundHovered();
}

// ---------------------------------------------------------------------------------------------
// The frame buttons.

void SchreibenAssi::selectStep(int step)
{
    const MainWindow main(m_ctx.windows);
    for (int i = 0; i <= 9; ++i) {
        if (i != step)
            main.set(QStringLiteral("AssistentStatusSchreiben_%1").arg(i), ControlProperty::Value, false);
    }
    main.set(QStringLiteral("AssistentStatusSchreiben_%1").arg(step), ControlProperty::Value, true);
}

void SchreibenAssi::afterMove()
{
    if (m_ctx.state.SchuelerversionFlag != 1)
        return;
    const MainWindow main(m_ctx.windows);
    for (int i : {6, 8})
        main.set(QStringLiteral("AssistentStatusSchreiben_%1").arg(i), ControlProperty::ForeColor, QColor(0x80, 0x80, 0x80));
}

LetterWizardSteps::State SchreibenAssi::beginMove()
{
    const ProgramState &s = m_ctx.state;
    const MainWindow main(m_ctx.windows);
    const bool pupil = s.SchuelerversionFlag == 1;
    showControl(QStringLiteral("StellenprofilPicture"), false);
    showControl(QStringLiteral("weiter"), true);
    showControl(QStringLiteral("Zurueck"), true);
    main.setVisible(QStringLiteral("AssistentSchreibenPicture"), true);
    if (pupil)
        main.setVisible(QStringLiteral("BerufsSegmentPicture"), true);

    LetterWizardSteps::State state;
    state.step = s.wizards.AnschreibenSchritt;
    state.pupil = pupil;
    state.guided = s.wizards.AssistentModusFlag == -1;
    state.requirementsOpened = s.app.StellenprofilOffenFlag == -1;
    state.requirementsButtonShown = isShownControl(QStringLiteral("StellenprofilButton"));
    state.lastPageShown = isShownControl(QStringLiteral("AssiSonstiges"));
    state.ratingHintShown = s.wizards.EignungHinweisGezeigtFlag == -1;
    state.Eignung = s.record.Eignung;
    state.companyPageShown = isShownControl(QStringLiteral("AssiFirmenadresse"));
    return state;
}

void SchreibenAssi::weiterClick()
{
    ProgramState &s = m_ctx.state;
    const MainWindow main(m_ctx.windows);
    const LetterWizardSteps::Move move = LetterWizardSteps::next(beginMove());

    using Kind = LetterWizardSteps::Move::Kind;
    WindowRegistry *windows = &m_ctx.windows;
    switch (move.kind) {
    case Kind::Select:
        if (!main.get(QStringLiteral("AssistentStatus_1"), ControlProperty::Value).toBool())
            main.set(QStringLiteral("AssistentStatus_1"), ControlProperty::Value, true);
        if (move.hideWeiter)
            showControl(QStringLiteral("weiter"), false);
        selectStep(move.step);
        break;
    case Kind::OpenRequirements:
        requirementsClick();
        break;
    case Kind::RatingHint: {
        s.wizards.EignungHinweisGezeigtFlag = -1;
        Prompt prompt;
        prompt.title = QStringLiteral("Hinweis:");
        prompt.text = QStringLiteral("Bitte bewerten Sie Ihre Voraussetzungen für diese Stelle!");
        prompt.icon = Prompt::Icon::Exclamation;
        m_ctx.asker.ask(prompt);
        break;
    }
    case Kind::NextDocument: {
        // The main window closes this wizard and opens the next: once this click is handled.
        const int document = move.document;
        runQueued([windows, document] {
            MainWindow(*windows).set(QStringLiteral("AssistentStatus_%1").arg(document), ControlProperty::Value, true);
        });
        break;
    }
    case Kind::Close:
        main.setVisible(QStringLiteral("AssistentSchreibenPicture"), false);
        main.setVisible(QStringLiteral("BerufsSegmentPicture"), false);
        requestUnload();
        break;
    case Kind::CloseAndShowDeck:
        requestUnload();
        runQueued([windows] {
            if (ManagedWindow *deck = windows->load(WindowNames::DECK))
                deck->showWindow();
        });
        break;
    default:
        break;
    }
    afterMove();
}

void SchreibenAssi::zurueckClick()
{
    ProgramState &s = m_ctx.state;
    const MainWindow main(m_ctx.windows);
    const LetterWizardSteps::Move move = LetterWizardSteps::back(beginMove());

    using Kind = LetterWizardSteps::Move::Kind;
    WindowRegistry *windows = &m_ctx.windows;
    switch (move.kind) {
    case Kind::Select:
        if (move.hideZurueck)
            showControl(QStringLiteral("Zurueck"), false);
        selectStep(move.step);
        if (move.clearRequirements)
            s.app.StellenprofilOffenFlag = 0;
        break;
    case Kind::OpenRequirements:
        requirementsClick();
        break;
    case Kind::CloseAndOpenCv:
        // To the CV wizard's last step, once this click is handled.
        requestUnload();
        runQueued([windows] {
            const MainWindow m(*windows);
            m.set(QStringLiteral("AssistentStatus_0"), ControlProperty::Value, true);
            m.setVisible(QStringLiteral("AssistentLebenPicture"), true);
            m.set(QStringLiteral("AssistentStatusLeben_9"), ControlProperty::Value, true);
            m.setVisible(QStringLiteral("Textausgabe"), false);
        });
        break;
    default:
        break;
    }
    afterMove();
}

void SchreibenAssi::okClick()
{
    m_ctx.state.wizards.AssistentModusFlag = 0;
    MainWindow(m_ctx.windows).set(QStringLiteral("OnlineButton"), ControlProperty::Enabled, true);
    // Closing destroys this window: it happens once this click is handled.
    WindowRegistry *windows = &m_ctx.windows;
    runQueued([windows] {
        windows->unload(WindowNames::Schreiben_Assi);
        windows->unload(WindowNames::Leben_Assi);
    });
}

void SchreibenAssi::DruckenButtonClick()
{
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        m_toc1->print(&printer);
}

// ---------------------------------------------------------------------------------------------
// The preview's view of the wizard.

PreviewTarget *SchreibenAssi::previewTarget()
{
    return m_pane.get();
}

LetterWizardPage SchreibenAssi::visiblePage() const
{
    static const std::pair<const char16_t *, LetterWizardPage> pages[] = {
        {u"StellenprofilPicture", LetterWizardPage::StellenprofilPicture},
        {u"AssiFirmenadresse", LetterWizardPage::AssiFirmenadresse},
        {u"AssiStellenangebot", LetterWizardPage::AssiStellenangebot},
        {u"AssiWerdegang", LetterWizardPage::AssiWerdegang},
        {u"AssiKenntnisse", LetterWizardPage::AssiKenntnisse},
        {u"AssiEigenschaften", LetterWizardPage::AssiEigenschaften},
        {u"AssiFremdsprachen", LetterWizardPage::AssiFremdsprachen},
        {u"AssiGrund", LetterWizardPage::AssiGrund},
        {u"AssiArbeitsbeginn", LetterWizardPage::AssiArbeitsbeginn},
        {u"AssiSonstiges", LetterWizardPage::AssiSonstiges},
    };
    for (const auto &[page, value] : pages) {
        if (isShownControl(str(page)))
            return value;
    }
    return LetterWizardPage::None;
}

// ---------------------------------------------------------------------------------------------
// Closing: the main window's state back, the application recorded.

void SchreibenAssi::closing()
{
    ProgramState &s = m_ctx.state;
    const Bewerbungsdaten &r = s.record;
    const MainWindow main(m_ctx.windows);
    const bool pupil = s.SchuelerversionFlag == 1;

    // The query before closing: the outputs the data allow.
    main.setVisible(QStringLiteral("WerdegangCoolbar"), false);
    if (!r.NName.isEmpty() && !r.Geburtsdatum.isEmpty() && !r.Schule1.isEmpty()) {
        main.set(QStringLiteral("AusgabeLebenslaufButton"), ControlProperty::Enabled, true);
        main.set(QStringLiteral("btnOutput"), ControlProperty::Enabled, true);
        for (const char16_t *name : {u"AssistentLebenPicture", u"AssistentSchreibenPicture", u"BerufsSegmentPicture"})
            main.setVisible(QString::fromUtf16(name), false);
        main.set(QStringLiteral("OnlineButton"), ControlProperty::Enabled, true);
    }
    const bool letterReady = r.FlagStellenangebot == 1 && !r.Firmenname.isEmpty() && (r.FlagBeginn == 1 || pupil);
    if (letterReady)
        main.set(QStringLiteral("AusgabeAnschreibenButton"), ControlProperty::Enabled, true);
    if (r.DeckLebenslauf == u"j" || r.DeckAnschreiben == u"j")
        main.set(QStringLiteral("AusgabeDeckblattButton"), ControlProperty::Enabled, true);
    main.setVisible(QStringLiteral("AssistentSchreibenPicture"), false);
    main.setVisible(QStringLiteral("BerufsSegmentPicture"), false);
    m_ctx.windows.unload(WindowNames::DruckenSchreiben);

    // The unload.
    if (!s.language.englishCaptions()) {
        main.setVisible(QStringLiteral("BarRechtsPicture"), true);
        main.setVisible(QStringLiteral("BarRechtsLine"), true);
    }
    main.setVisible(QStringLiteral("AssistentLebenPicture"), false);
    main.set(QStringLiteral("AssistentStatus_1"), ControlProperty::ForeColor, QColor(Qt::white));
    main.set(QStringLiteral("AssistentStatus_1"), ControlProperty::BackColor, kSkinDocument);
    main.press(QStringLiteral("Command5"));
    // The table writes its file at once and reports a failed write itself.
    if (m_ctx.applicationLog)
        m_ctx.applicationLog->BewerbungsZeileAnfuegen(ApplicationLogEntry::fromLetter(s));
    m_LetzteFarbigeTextBoxFlag = 0;
    for (int i = 0; i <= 9; ++i)
        main.set(QStringLiteral("AssistentStatusSchreiben_%1").arg(i), ControlProperty::Value, false);
    main.JobboerseAktualisierungSub();
    main.press(QStringLiteral("WeitereVorherigeStellenButton_0"));
    main.setVisible(QStringLiteral("PictureWarten"), false);
    if (s.wizards.AssistentWechselFlag == 0)
        main.setVisible(QStringLiteral("Textausgabe"), true);
    main.set(QStringLiteral("btnOutput"), ControlProperty::Enabled, true);
}

} // namespace kd
