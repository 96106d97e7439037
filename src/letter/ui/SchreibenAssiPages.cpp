// The letter wizard's entry pages as the user sees them: the controls of each step, their names,
// captions and record bindings, and the career page's tabs.
#include "letter/ui/SchreibenAssi.h"

#include "letter/LetterWizardAnswers.h"
#include "letter/LetterWizardTexts.h"
#include "letter/ui/LetterWizardWidgets.h"
#include "session/AppContext.h"
#include "session/LetterVariantBars.h"
#include "session/ui/WrappingTabBar.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace kd {

using LetterWizardWidgets::grid;
using LetterWizardWidgets::indexed;
using LetterWizardWidgets::place;
using LetterWizardWidgets::str;

namespace {

// The career page's tabs and the frame each shows.
const char16_t *const kCareerFrames[] = {u"BerufspraktikumFrame", u"StudiumFrame", u"AusbildungFrame",
                                         u"StellenFrame", u"StellenBeschreibungFrame", u"WeiterbildungFrame"};
// The keys of the career toolbar `Coolbar1` by tab.
const char16_t *const kCareerKeys[] = {u"btnBerufspraktikum", u"btnStudium", u"btnAusbildung",
                                       u"btnStellen", u"btnBeschreibung", u"btnWeiterbildung"};

} // namespace

// Searches all descendants, not just direct children, and returns null when there is no such name.
// Names are case-sensitive and should be unique within the wizard, otherwise one of several
// matches comes back.
QWidget *SchreibenAssi::widget(const QString &name) const
{
    return findChild<QWidget *>(name);
}

// Also returns null when the name exists but belongs to something other than a button.
QAbstractButton *SchreibenAssi::optionNamed(const QString &name) const
{
    return findChild<QAbstractButton *>(name);
}

// Creates an entry box and registers it in m_texts, even when its tag is empty. The tag is the
// record field the text belongs to; boxes without one need handling of their own. The parent owns
// the box.
QLineEdit *SchreibenAssi::box(QWidget *parent, const QString &name, const QString &tag, bool readOnly)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(readOnly);
    e->installEventFilter(this);
    m_texts.insert(e, TextBinding{tag, readOnly});
    // textChanged fires for texts set by code as well as for typing. That is why build() keeps
    // m_filling set while it runs.
    connect(e, &QLineEdit::textChanged, this, [this, e] { textEdited(e); });
    return e;
}

// The group decides the kind of control: with one it is a radio button, without one a check box.
// The value is what choosing it means for the field, so "AnsprechpartnerOptionJa" stands for "j"
// in "Ansprech".
QAbstractButton *SchreibenAssi::choice(QWidget *parent, const QString &name, const QString &tag, const QString &value,
                                       QButtonGroup *group)
{
    QAbstractButton *b = nullptr;
    if (group) {
        b = new QRadioButton(LetterWizardTexts::german(name), parent);
        // The explicit group is needed because radio buttons with the same parent would otherwise
        // exclude each other, and some parents, such as the company page's, hold other controls
        // besides.
        group->addButton(b);
    } else {
        b = new QCheckBox(LetterWizardTexts::german(name), parent);
    }
    b->setObjectName(name);
    // Without a tag there is no binding, but a click is still reported to optionChosen, which then
    // has to recognise the button in another way. The AnlagenOrtOption buttons are made like this.
    if (!tag.isEmpty())
        m_options.insert(b, OptionBinding{tag, value});
    // `clicked` is the user's choice (also a press from code); a fill sets the state only.
    connect(b, &QAbstractButton::clicked, this, [this, b] { optionChosen(b); });
    return b;
}

// The name serves twice, as the object name and as the key of the German text. Word wrap lets long
// questions grow downwards within the narrow page.
QLabel *SchreibenAssi::caption(QWidget *parent, const QString &name)
{
    auto *l = new QLabel(LetterWizardTexts::german(name), parent);
    l->setObjectName(name);
    l->setWordWrap(true);
    return l;
}

// The caption becomes the box's title, so later changes of the text go through the title and not
// through a label.
QGroupBox *SchreibenAssi::frame(QWidget *parent, const QString &name)
{
    auto *g = new QGroupBox(LetterWizardTexts::german(name), parent);
    g->setObjectName(name);
    return g;
}

// Pages are direct children of the wizard, are placed by layOut and start hidden. Tracking and the
// filter let the wizard see the pointer moving over the free areas of a page.
QWidget *SchreibenAssi::page(const QString &name)
{
    auto *p = new QFrame(this);
    p->setObjectName(name);
    p->setMouseTracking(true);
    p->installEventFilter(this);
    p->hide();
    return p;
}

// Creates every control once. The order is free for most pages, but installStepHints has to come
// after them, as it looks their controls up by name.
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
    // The closing page asks nothing, so it has no bindings and is built right here.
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

// Adds one row with a button for each wording of a letter section. The row spans four columns, so
// it fits pages whose grid uses fewer. The bar number is part of the object names and is handed to
// variantChosen together with the key.
void SchreibenAssi::variantBar(QWidget *page, QGridLayout *g, int row, int bar, const QString &section)
{
    // A step with two bars names the part of the letter each one words.
    QWidget *holder = page;
    // The extra holder keeps the heading and its tool bar together in a single grid row; otherwise
    // the caller would have to count two rows.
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
    // The group is exclusive by default, so checking one wording unchecks the one before.
    auto *group = new QButtonGroup(toolBar);
    // Exactly the wordings the section has: a button beyond them would drop the section.
    const int buttons = LetterVariantBars::bar(bar).variants;
    // Keys count from 1: the second button of bar 31 is called "CoolbarTextVarianten_31_2" and
    // reads "Stil 2".
    for (int key = 1; key <= buttons; ++key) {
        auto *b = new QToolButton(toolBar);
        b->setObjectName(QStringLiteral("CoolbarTextVarianten_%1_%2").arg(bar).arg(key));
        b->setText(QStringLiteral("Stil %1").arg(key));
        b->setCheckable(true);
        group->addButton(b);
        toolBar->addWidget(b);
        // bar and key are captured by value, since both are gone when the user clicks.
        connect(b, &QToolButton::clicked, this, [this, bar, key] { variantChosen(bar, key); });
    }
    // Without a heading the tool bar is a child of the page itself and goes straight into its
    // grid.
    if (holder == page) {
        g->addWidget(toolBar, row, 0, 1, 4);
        return;
    }
    holder->layout()->addWidget(toolBar);
    g->addWidget(holder, row, 0, 1, 4);
}

// Fills the grid from top to bottom with a running row number. In a line of several controls only
// the last one advances it, so inserting a control means checking where the increment stands.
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
    // Each line pairs a label with a box and its record field. Box names and fields are spelled
    // differently in places, such as "FirmenabteilungBox" and "FirmenAbteilung", so one cannot be
    // derived from the other.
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
    // Editable, so any country can be typed; the list only offers the common cases. The text, not
    // the index, is therefore what counts.
    m_land->setEditable(true);
    m_land->setMinimumContentsLength(12);
    m_land->addItems({str(u"Deutschland"), str(u"Österreich"), str(u"Schweiz"), str(u"Anderes Land!")});
    // Connected after the items are added: filling an empty combo box selects its first entry, and
    // that must not count as a choice of country. Afterwards the signal also comes with each typed
    // character.
    connect(m_land, &QComboBox::currentTextChanged, this, [this] { countryChosen(); });
    g->addWidget(m_land, row, 1);
    // A check box, as no group is passed. Its value is "-1", the way this flag says yes, and not
    // the "j" of the other answers.
    g->addWidget(choice(p, str(u"LandCheck"), str(u"LandInAdresseAngebenFlag"), str(u"-1")), row++, 2, 1, 2);
    g->addWidget(caption(p, str(u"Label8_3")), row++, 0, 1, 4);
    g->addWidget(caption(p, str(u"Label8_12")), row++, 0, 1, 4);
    g->addWidget(caption(p, str(u"Label8_1")), row, 0);
    // Contact and salutation questions get groups of their own, so an answer to one leaves the
    // other alone.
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
    // Starts hidden together with its contents. The hidden frame takes no height in the grid, so
    // the lines below move up.
    nameFrame->hide();
    g->addWidget(nameFrame, row++, 0, 1, 4);
    g->addWidget(caption(p, str(u"Label8_4")), row++, 0, 1, 4);
    const InstallationSettings &settings = m_ctx.platform.settings;
    for (const char16_t *name : {u"MapCommand", u"RouteCommand"}) {
        auto *b = new QPushButton(LetterWizardTexts::german(str(name)), p);
        b->setObjectName(str(name));
        // In a dialog an auto-default button can be pressed by Enter; this keeps Enter in an
        // address box from starting a map or route.
        b->setAutoDefault(false);
        // Without a page address the feature is off.
        const bool map = name == std::u16string_view(u"MapCommand");
        // The button is created in any case and merely hidden, so a lookup by name finds it even
        // when the feature is off.
        b->setVisible(settings.isEnabled(map ? InstallationSettings::Key::KartenSeitenAdresse
                                             : InstallationSettings::Key::RoutenSeitenAdresse));
        connect(b, &QPushButton::clicked, this, map ? &SchreibenAssi::mapClick : &SchreibenAssi::routeClick);
        g->addWidget(b, row++, 0, 1, 4);
    }
    // Built with the page as parent but without a row of this grid.
    buildOwnAddressPanel(p);
    // The map and route pages with their buttons; shown by the map and route commands.
    for (const char16_t *name : {u"WebBrowser", u"WebBrowserRoute"}) {
        auto *browser = new QFrame(p);
        browser->setObjectName(str(name));
        browser->setFrameShape(QFrame::StyledPanel);
        browser->hide();
        g->addWidget(browser, row++, 0, 1, 4);
    }
    // Hidden like the two frames above and placed below them, so they appear under the map or
    // route when shown.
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
    // row now points one past the last line. The empty row takes all spare height and keeps the
    // lines packed at the top instead of spread over the page.
    g->setRowStretch(row, 1);
}

// Consists of three blocks without a common layout: the questions at the top, the button for the
// requirements and the conditions. layOut moves the last two depending on the window's height,
// which a page layout would undo.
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
    // The order is fixed by the captions of the options: StellenangebotQuelle_0 stands for "j", _1
    // for "i" and _2 for "n".
    const char16_t *kinds[] = {u"j", u"i", u"n"};
    for (int i = 0; i < 3; ++i)
        sg->addWidget(choice(source, indexed(u"StellenangebotQuelle", i), str(u"StellenAngebotZ"), str(kinds[i]), kind), 0, i);
    QGroupBox *sourceName = frame(source, str(u"QuelleFrame"));
    sourceName->setFlat(true);
    QGridLayout *qg = grid(sourceName);
    // Has no field of its own, so the binding made by box() carries an empty tag.
    qg->addWidget(box(sourceName, str(u"QuelleBox")), 0, 0, 1, 3);
    auto *homepage = new QButtonGroup(sourceName);
    // Here the value is simply the option's index as text, "0" to "2".
    for (int i = 0; i < 3; ++i)
        qg->addWidget(choice(sourceName, indexed(u"HomepageOption", i), str(u"HomePageOptionFlag"), QString::number(i), homepage),
                      1, i);
    sg->addWidget(sourceName, 1, 0, 1, 3);
    QGroupBox *article = frame(source, str(u"QuelleArtikelFrame"));
    article->setFlat(true);
    auto *ag = new QHBoxLayout(article);
    ag->setContentsMargins(4, 0, 4, 0);
    auto *articles = new QButtonGroup(article);
    // The value is the article itself as it is used in the letter's sentence, not a code for it.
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
    // A label has no click signal, so the wizard watches its events through the filter.
    openingTitle->installEventFilter(this);
    og->addWidget(openingTitle, 0, 0, 1, 2);
    auto *openings = new QButtonGroup(opening);
    // The values do not follow the order on screen: the first line stands for "2" with
    // Einleitungssatz2, the second for "1" with Einleitungssatz1 and the third for "3" with
    // Einleitungssatz. Each option must keep its value and its box together when lines are moved.
    og->addWidget(choice(opening, str(u"Einleitung2Option"), str(u"Einleitung"), str(u"2"), openings), 1, 0);
    og->addWidget(box(opening, str(u"Einleitungssatz2Box"), str(u"Einleitungssatz2")), 1, 1);
    og->addWidget(choice(opening, str(u"Einleitung1Option"), str(u"Einleitung"), str(u"1"), openings), 2, 0);
    og->addWidget(box(opening, str(u"Einleitungssatz1Box"), str(u"Einleitungssatz1")), 2, 1);
    og->addWidget(choice(opening, str(u"EinleitungOption"), str(u"Einleitung"), str(u"3"), openings), 3, 0);
    og->addWidget(box(opening, str(u"EinleitungssatzBox"), str(u"Einleitungssatz")), 3, 1);
    // Source and opening occupy neighbouring rows and the opening starts hidden, so showing one
    // and hiding the other looks like an exchange in the same place.
    opening->hide();
    g->addWidget(opening, row++, 0, 1, 4);
    variantBar(top, g, row++, 0);
    g->setRowStretch(row, 1);
    // A fixed place at the top of the page. layOut does not set this block again, so its size is
    // independent of the window's height.
    place(top, 0, 0, 5890, 3700);

    auto *requirements = new QPushButton(LetterWizardTexts::german(str(u"StellenprofilButton")), p);
    requirements->setObjectName(str(u"StellenprofilButton"));
    requirements->setAutoDefault(false);
    connect(requirements, &QPushButton::clicked, this, &SchreibenAssi::requirementsClick);

    // The self-assessment and the salary question.
    auto *conditions = new QFrame(p);
    // Looked up by this name in layOut, which gives the block its size and its top.
    conditions->setObjectName(str(u"VoraussetzungPicture"));
    QGridLayout *cg = grid(conditions);
    QGroupBox *suitability = frame(conditions, str(u"VoraussetzungFrame"));
    auto *su = new QHBoxLayout(suitability);
    auto *suit = new QButtonGroup(suitability);
    // A middle answer exists here, so the field can hold "m" besides "j" and "n".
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
    // Only the unit is preset, with a blank before it, and the amount goes in front. The change
    // signal this causes falls into build(), where m_filling is set, so it is no answer.
    amount->setText(str(u" EUR"));
    sa->addWidget(amount, 1, 1, 1, 2);
    cg->addWidget(salary, 1, 0, 1, 3);
    // The bar sits inside the conditions block, right under the salary question it belongs to, and
    // moves with it.
    variantBar(conditions, cg, 2, 3, str(u"Formulierung zum Gehaltswunsch:"));
}

// Four blocks below each other, of which only the first is visible at the start. The others are
// shown as answers or the kind of job call for them, and hidden ones leave no gap.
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
    // Hidden on its own, not just through its frame: when FreiFrame is shown, the box stays away
    // until it is shown explicitly.
    start->hide();
    fg->addWidget(start, 2, 0, 1, 2);
    free->hide();
    g->addWidget(free, 2, 0);
    QGroupBox *senior = frame(p, str(u"LeitendTaetigFrame"));
    auto *sl = new QHBoxLayout(senior);
    auto *seniorGroup = new QButtonGroup(senior);
    // The field is a flag with "1" for yes and "2" for no, unlike the "j" and "n" around it.
    sl->addWidget(choice(senior, str(u"LeitendtaetigOptionJa"), str(u"LeitendTätigFlag"), str(u"1"), seniorGroup));
    sl->addWidget(choice(senior, str(u"LeitendtaetigOptionNein"), str(u"LeitendTätigFlag"), str(u"2"), seniorGroup));
    // applyKindLayout shows it for kind 3 and hides it for the rest.
    senior->hide();
    g->addWidget(senior, 3, 0);
    variantBar(p, g, 4, 2, str(u"Formulierung zum Arbeitsbeginn:"));
    g->setRowStretch(5, 1);
}

// A tab bar above a stack of frames. The bar and the frames are separate widgets: careerTabChanged
// connects them by showing the frame that goes with the tab. The toolbar offers the same choice by
// key and ends in the same method.
void SchreibenAssi::buildCareerPage()
{
    QWidget *p = page(str(u"AssiWerdegang"));
    QGridLayout *g = grid(p);
    g->addWidget(caption(p, str(u"Label8_5")), 0, 0);
    m_careerTabs = new WrappingTabBar(p);
    m_careerTabs->setObjectName(str(u"SSTab2"));
    // The order must match kCareerFrames and kCareerKeys, which are read with the tab's index.
    // careerTabChanged also relies on the job description being index 4.
    for (const char16_t *tab : {u"Praktikum", u"Studium", u"Ausbildung", u"Tätigkeiten", u"&Stellenbeschreibung",
                                u"Weiterbildung"})
        m_careerTabs->addTab(str(tab));
    g->addWidget(m_careerTabs, 1, 0);
    auto *keys = new QToolBar(p);
    keys->setObjectName(str(u"Coolbar1"));
    for (const char16_t *key : kCareerKeys) {
        auto *b = new QToolButton(keys);
        b->setObjectName(str(key));
        // Drops the three letters "btn", so "btnStellen" reads "Stellen".
        b->setText(str(key).mid(3));
        keys->addWidget(b);
        // key points to a string literal, which lives as long as the program, so capturing the
        // pointer is enough.
        connect(b, &QToolButton::clicked, this, [this, key] { careerKeyPressed(str(key)); });
    }
    // The bar stays hidden, but its buttons exist and react when they are pressed from code.
    keys->hide();
    g->addWidget(keys, 2, 0);

    auto *stack = new QWidget(p);
    auto *stackLayout = new QGridLayout(stack);
    stackLayout->setContentsMargins(0, 0, 0, 0);
    // Builds the rows of one frame: a box with the entry and two options to rate it. For row 3 of
    // the jobs these are "Stelle3Box", "StelleWichtig_3" and "StelleUnwichtig_3", and both options
    // answer the field "WerdegangTaetigkeit3" with "j" or "n". boxStem carries the %1 because its
    // number stands in the middle of the name.
    const auto ratings = [this](QGroupBox *f, int count, const char16_t *boxStem, const char16_t *important,
                                const char16_t *unimportant, const char16_t *ratingStem) {
        QGridLayout *fg = grid(f);
        for (int n = 1; n <= count; ++n) {
            // Read-only and without a field: the text is only displayed here and cannot be changed
            // in this wizard.
            fg->addWidget(box(f, str(boxStem).arg(n), QString(), true), n - 1, 0);
            // A group for each row, otherwise rating one entry would clear the rating of the
            // others in the frame.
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
    // The first stem starts with a small letter. Lookups are case-sensitive, so other code has to
    // use exactly this spelling.
    ratings(studies, 2, u"Studium%1Box", u"studiumWichtig", u"StudiumUnwichtig", u"WerdegangStudium");
    QGroupBox *training = frame(stack, str(u"AusbildungFrame"));
    ratings(training, 4, u"Ausbildung%1Box", u"AusbildungWichtig", u"AusbildungUnwichtig", u"WerdegangAusbildung");
    QGroupBox *jobs = frame(stack, str(u"StellenFrame"));
    // installStepHints counts on these ten rows and would meet a null pointer with fewer.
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
        // Starts at 1, as the caption above occupies row 0.
        int row = 1;
        for (const auto &[label, boxAndTag] : rows) {
            dg->addWidget(caption(description, str(label)), row, 0);
            dg->addWidget(box(description, str(boxAndTag.first), str(boxAndTag.second)), row++, 1);
        }
        dg->addWidget(caption(description, str(u"Label16_31")), row++, 0, 1, 2);
        dg->setRowStretch(row, 1);
    }
    // Stands in for the description frame when no job can be described; careerTabChanged shows one
    // or the other.
    auto *none = new QFrame(stack);
    none->setObjectName(str(u"BeschreibungKeinFrame"));
    {
        auto *nl = new QVBoxLayout(none);
        nl->addWidget(caption(none, str(u"BeschreibungKeinFramealt")));
        QLabel *toJobs = caption(none, str(u"Label16_32"));
        // Watched through the filter, so that the text can react to the pointer like a link.
        toJobs->installEventFilter(this);
        nl->addWidget(toJobs);
        nl->addStretch();
    }
    QGroupBox *further = frame(stack, str(u"WeiterbildungFrame"));
    ratings(further, 10, u"Weiterbildung%1Box", u"WeiterbildungWichtig", u"WeiterbildungUnwichtig",
            u"WerdegangWeiterbildung");
    // All frames share one cell and start hidden. Only one is meant to be visible at a time; two
    // visible ones would be drawn over each other.
    for (QWidget *w : std::initializer_list<QWidget *>{internships, studies, training, jobs, description, none, further}) {
        stackLayout->addWidget(w, 0, 0);
        w->hide();
    }
    // The covers of the tabs a pupil does not rate.
    const char16_t *covered[] = {u"StudiumFrame", u"AusbildungFrame", u"StellenFrame", u"StellenBeschreibungFrame"};
    // The covers are children of the frames found by name, so those have to exist already. A cover
    // therefore appears and disappears with its tab.
    for (int i = 0; i < 4; ++i) {
        auto *cover = new QLabel(str(u"Für Schüler nicht erforderlich"), widget(str(covered[i])));
        cover->setObjectName(indexed(u"SchulversionAbdeckung", i));
        cover->setAutoFillBackground(true);
        cover->setAlignment(Qt::AlignCenter);
        // Parked at 20000 twips, far outside the page's width of 5890, where it cannot be seen. A
        // cover has to be moved in to take effect.
        place(cover, 20000, 600, 5000, 3000);
    }
    g->addWidget(stack, 3, 0);
    auto *missing = new QLabel(str(u"Im Lebenslauf sind hierzu noch keine Daten eingegeben."), p);
    missing->setObjectName(str(u"FehlendeLLEingabenLabel"));
    // Starts hidden below the stack and takes no room until shown.
    missing->hide();
    g->addWidget(missing, 4, 0);
    // Two bars on one page, so each gets a heading that says which part of the letter it words.
    variantBar(p, g, 5, 31, str(u"Formulierung des Werdegangs:"));
    variantBar(p, g, 6, 32, str(u"Formulierung der Stellenbeschreibung:"));
    g->setRowStretch(3, 1);
    // Connected last: a change signalled while the tabs were being added would reach
    // careerTabChanged before the frames exist.
    connect(m_careerTabs, &WrappingTabBar::currentChanged, this, [this](int tab) { careerTabChanged(tab); });
}

// Languages count from 1 but their frames from 0: Sprache1Box lies in Frame25_0 and Sprache4Box in
// Frame25_3.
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
        // The lowest level is stored as "k", because "g" already stands for the level before it.
        fg->addWidget(choice(f, indexed(u"WerdegangSpracheOptionGrund", n), tag, str(u"k"), levels), 1, 2);
        g->addWidget(f, n - 1, 0);
    }
    variantBar(p, g, 4, 4);
    g->setRowStretch(5, 1);
}

// Four alike tabs with one entry each. Unlike on the career page, the switching is done by a small
// function here, as nothing beyond visibility depends on the tab.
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
    // The numbers of the example captions are not consecutive, so they are listed by tab. Tab 2
    // takes its question from Label16_1 and its example from Label16_13.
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
        // The first tab has no such frame, hence the null pointer in the table.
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
        // The bar's signal is not connected yet, so the first tab is shown by hand.
        tab->setVisible(n == 1);
        tabs << tab;
    }
    // The list is captured as a copy because the local one ends with this method. An index of -1
    // matches no tab and hides them all.
    connect(m_knowledgeTabs, &WrappingTabBar::currentChanged, this, [tabs](int current) {
        for (int i = 0; i < tabs.size(); ++i)
            tabs[i]->setVisible(i == current);
    });
    g->addWidget(stack, 1, 0);
    auto *moves = new QWidget(p);
    auto *ml = new QHBoxLayout(moves);
    ml->setContentsMargins(0, 0, 0, 0);
    // Two labels serve as buttons for moving between the tabs. They give no click signal, so their
    // events go through the wizard's filter.
    for (const char16_t *name : {u"ZurueckLowClick1", u"WeiterLowClick1"}) {
        QLabel *l = caption(moves, str(name));
        l->installEventFilter(this);
        ml->addWidget(l);
    }
    g->addWidget(moves, 2, 0);
    variantBar(p, g, 3, 5);
    g->setRowStretch(1, 1);
}

// Nine yes-or-no questions, each in a flat group box whose title is the quality's name. The order
// of the table has to match the captions of Frame_0 to Frame_8, since both are read with the same
// index.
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
    // Finds the widest of the nine names, measured in German and in English, so the column fits
    // after a change of language as well.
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
        // Moves the title from above the box to its left side, level with the answers. Without it
        // each line would need the height of a title too.
        f->setStyleSheet(QStringLiteral("QGroupBox { border: none; margin: 0; padding: 0; }"
                                        "QGroupBox::title { subcontrol-origin: padding; subcontrol-position: left center; }"));
        auto *fl = new QHBoxLayout(f);
        // The title is no part of the layout, so the margin keeps its place free. As the same
        // width is used in all nine boxes, the answers line up in columns.
        fl->setContentsMargins(nameWidth + 12, 0, 0, 0);
        auto *group = new QButtonGroup(f);
        // One word gives all names: "Engagement" is the field, "EngagementJa" and "EngagementNein"
        // are its options.
        const QString stem = str(qualities[i]);
        fl->addWidget(choice(f, stem + u"Ja", stem, str(u"j"), group));
        fl->addWidget(choice(f, stem + u"Nein", stem, str(u"n"), group));
        fl->addStretch();
        // Row 0 holds the question, so the qualities take rows 1 to 9 and the bar follows in row
        // 10.
        g->addWidget(f, 1 + i, 0, 1, 3);
    }
    variantBar(p, g, 10, 6);
    g->setRowStretch(11, 1);
}

// Two questions of the same form, each followed by a second one about the user's willingness. One
// local function builds both, so a change to it affects travel and moving house alike.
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
        // The follow-up question starts hidden inside the frame of the first and adds no height
        // until it is shown.
        ready->hide();
        fg->addWidget(ready, 1, 0, 1, 2);
        g->addWidget(f, row, 0);
    };
    question(0, u"Frame19", u"Reise", u"DienstreisenOptionJa", u"DienstreisenOptionNein", u"DienstreisenBereitFrame",
             u"Label8_8", u"ReiseBereitschaft", u"DienstreisenBereitOptionJa", u"DienstreisenBereitOptionNein");
    // The names are passed in full because they follow no common pattern: compare
    // "UmzugBereitJaOption" with "DienstreisenBereitOptionJa".
    question(1, u"Frame20", u"Umzug", u"UmzugOptionJa", u"UmzugOptionNein", u"UmzugBereitFrame", u"Label8_9",
             u"UmzugsBereitschaft", u"UmzugBereitJaOption", u"UmzugBereitNeinOption");
    variantBar(p, g, 2, 7);
    g->setRowStretch(3, 1);
}

// Offers nine reasons of which one can be chosen. The option's number is at once its grid row and
// the value of the field, so GrundOption_4 lies in row 4 and stands for "4".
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
    // The box for a reason in the user's own words shares row 10 with the pencil sign. Both start
    // hidden.
    QLineEdit *own = box(p, str(u"BegruendungBox"), str(u"Begründung"));
    own->hide();
    g->addWidget(own, 10, 1);
    variantBar(p, g, 11, 8);
    g->setRowStretch(12, 1);
}

// Licence and confidentiality lie in one outer frame but have separate groups, so they are
// answered independently of each other.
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
    // Bars 9 and 10 follow in rows of their own, without headings.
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
    // Made without a group, so this one and the next are check boxes and can both be ticked.
    fg->addWidget(choice(f, str(u"CheckLebenslauf"), str(u"DeckLebenslauf"), str(u"j")), 0, 0);
    fg->addWidget(choice(f, str(u"CheckAnschreiben"), str(u"DeckAnschreiben"), str(u"j")), 1, 0);
    fg->addWidget(caption(f, str(u"Label16_5")), 2, 0);
    // The four boxes land in rows 3 to 6, between the captions in rows 2 and 7. A fifth box would
    // collide with the caption below.
    for (int n = 1; n <= 4; ++n)
        fg->addWidget(box(f, QStringLiteral("Anlage%1Box").arg(n), QStringLiteral("Anlage%1").arg(n)), 2 + n, 0);
    fg->addWidget(caption(f, str(u"Label16_7")), 7, 0);
    // These two options exclude each other but have no field or value, so choice() makes no
    // binding for them.
    auto *where = new QButtonGroup(f);
    fg->addWidget(choice(f, indexed(u"AnlagenOrtOption", 1), QString(), QString(), where), 8, 0);
    fg->addWidget(choice(f, indexed(u"AnlagenOrtOption", 2), QString(), QString(), where), 9, 0);
    g->addWidget(f, 0, 0);
    g->setRowStretch(1, 1);
}

// ---------------------------------------------------------------------------------------------
// The career page's tabs.

void SchreibenAssi::careerTabChanged(int tab)
{
    // Hides everything first, so that at most one frame is visible afterwards, whichever tab was
    // open before.
    for (const char16_t *name : kCareerFrames)
        showControl(str(name), false);
    showControl(QStringLiteral("BeschreibungKeinFrame"), false);
    // No tab selected, or an index beyond the tables: the page stays empty and kCareerFrames is
    // not read out of range.
    if (tab < 0 || tab > 5)
        return;
    if (tab == 4) {
        // The description belongs to the last job rated "ja".
        const int job = LetterWizardAnswers::describedJob(m_ctx.state.record, m_jobOffset);
        // The job number counts from the offset: job 2 with an offset of 3 names the text of
        // "Taetigkeit5". With no such job the caption is left alone, as the frame is not shown.
        if (job > 0)
            setCaptionText(QStringLiteral("StellenBeschreibungFrame"),
                           u"Tätigkeitsbeschreibung für ''" + field(QStringLiteral("Taetigkeit%1").arg(job + m_jobOffset))
                               + u"'':");
        // Tab 4 has two possible frames, which is why it does not use the table like the other
        // tabs.
        showControl(job > 0 ? QStringLiteral("StellenBeschreibungFrame") : QStringLiteral("BeschreibungKeinFrame"), true);
        return;
    }
    showControl(str(kCareerFrames[tab]), true);
}

// Only selects the tab; the frames follow through the tab bar's signal, so both ways of choosing
// end in careerTabChanged. An unknown key changes nothing.
void SchreibenAssi::careerKeyPressed(const QString &key)
{
    for (int tab = 0; tab < 6; ++tab) {
        if (key == QStringView(kCareerKeys[tab]))
            m_careerTabs->setCurrentIndex(tab);
    }
}

} // namespace kd
