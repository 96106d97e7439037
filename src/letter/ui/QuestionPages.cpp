/*
 * Builds the wizard's question steps and turns the user's answers into changes of the application
 * record. Each constructor creates its controls through the shared form, which binds them to field
 * tags, and lays them out in a grid. An answer comes in through optionChosen or textEdited; a
 * handler returns false for a control it does not deal with, otherwise it stores the answer and
 * emits signals. dependentsChanged goes out where other controls hang on the answer, and always
 * before the focus moves to one of them. The applyDependents methods work out visibility from the
 * checked buttons, not from the record, so the buttons must be set first.
 */
#include "letter/ui/QuestionPages.h"

#include "letter/LetterWizardAnchors.h"
#include "letter/LetterWizardAnswers.h"
#include "letter/LetterWizardTexts.h"
#include "letter/ui/LetterWizardForm.h"
#include "letter/ui/LetterWizardWidgets.h"
#include "session/AppContext.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace kd {

using LetterWizardWidgets::grid;
using LetterWizardWidgets::indexed;
using LetterWizardWidgets::str;

namespace A = LetterWizardAnswers;

namespace {

// The lookup goes by object name, so renaming a control in a constructor also changes which anchor
// its answers report.
QString anchorOf(const QObject *control)
{
    return LetterWizardAnchors::anchor(control->objectName());
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The start of work.

StartPage::StartPage(QWidget &window, AppContext &ctx, LetterWizardForm &form)
    : LetterStepPage(window, str(u"AssiArbeitsbeginn"), ctx, form)
{
    QGridLayout *g = grid(this);
    QGroupBox *current = m_form.frame(this, str(u"Frame18"));
    auto *cl = new QHBoxLayout(current);
    // Each question has a button group of its own. A QButtonGroup is exclusive by default, so
    // checking one answer unchecks its partner and leaves the other questions on the page alone.
    auto *now = new QButtonGroup(current);
    m_employed = m_form.choice(current, str(u"JetzigeStelleOptionJa"), str(u"JetzigeStelle"), str(u"j"), now);
    m_ended = m_form.choice(current, str(u"JetzigeStelleOptionNein"), str(u"JetzigeStelle"), str(u"n"), now);
    cl->addWidget(m_employed);
    cl->addWidget(m_ended);
    g->addWidget(current, 0, 0);
    m_notice = new QFrame(this);
    m_notice->setObjectName(str(u"FristFrame"));
    QGridLayout *ng = grid(m_notice);
    ng->addWidget(m_form.caption(m_notice, str(u"Label16_8")), 0, 0);
    m_noticeBox = m_form.box(m_notice, str(u"FristBox"), str(u"Frist"));
    ng->addWidget(m_noticeBox, 1, 0);
    // Stays hidden until applyDependents finds the first job option checked.
    m_notice->hide();
    g->addWidget(m_notice, 1, 0);
    m_free = new QFrame(this);
    m_free->setObjectName(str(u"FreiFrame"));
    QGridLayout *fg = grid(m_free);
    fg->addWidget(m_form.caption(m_free, str(u"Label16_6")), 0, 0, 1, 2);
    auto *freeGroup = new QButtonGroup(m_free);
    m_freeNow = m_form.choice(m_free, str(u"FreiOptionJa"), str(u"Frei"), str(u"j"), freeGroup);
    m_freeLater = m_form.choice(m_free, str(u"FreiOptionNein"), str(u"Frei"), str(u"n"), freeGroup);
    fg->addWidget(m_freeNow, 1, 0);
    fg->addWidget(m_freeLater, 1, 1);
    m_startBox = m_form.box(m_free, str(u"ArbeitsbeginnBox"), str(u"Arbeitsbeginn"));
    // Hidden separately from its frame, because it needs a second condition: the frame appears
    // once the job has ended, the box only when the later start is chosen too.
    m_startBox->hide();
    fg->addWidget(m_startBox, 2, 0, 1, 2);
    m_free->hide();
    g->addWidget(m_free, 2, 0);
    QGroupBox *senior = m_form.frame(this, str(u"LeitendTaetigFrame"));
    auto *sl = new QHBoxLayout(senior);
    auto *seniorGroup = new QButtonGroup(senior);
    // These two carry "1" and "2" instead of "j" and "n", matching the numbers optionChosen puts
    // into LeitendTaetigFlag.
    m_senior = m_form.choice(senior, str(u"LeitendtaetigOptionJa"), str(u"LeitendTätigFlag"), str(u"1"), seniorGroup);
    m_notSenior = m_form.choice(senior, str(u"LeitendtaetigOptionNein"), str(u"LeitendTätigFlag"), str(u"2"), seniorGroup);
    sl->addWidget(m_senior);
    sl->addWidget(m_notSenior);
    senior->hide();
    g->addWidget(senior, 3, 0);
    // The returned bar is not kept, since no answer on this page switches its visibility.
    // ReasonPage keeps its bar for that purpose.
    m_form.variantBar(this, g, 4, 2);
    g->setRowStretch(5, 1);
}

bool StartPage::optionChosen(QAbstractButton *option)
{
    Bewerbungsdaten &r = record();
    if (option == m_employed || option == m_ended) {
        A::currentJob(r, valueOf(option));
        // The notice box starts out hidden and applyDependents is what shows it, so this signal
        // has to come before the attempt to focus the box.
        Q_EMIT dependentsChanged();
        if (option == m_employed)
            focusShown(m_noticeBox);
        Q_EMIT answered(anchorOf(option));
        // Of the answers on these pages, only the one about the current job also emits
        // dataEntered.
        Q_EMIT dataEntered();
        return true;
    }
    if (option == m_freeNow || option == m_freeLater) {
        r.Frei = valueOf(option);
        Q_EMIT dependentsChanged();
        if (option == m_freeLater)
            focusShown(m_startBox);
        Q_EMIT answered(anchorOf(option));
        return true;
    }
    if (option == m_senior || option == m_notSenior) {
        // Steers the letter's wording only later: no preview.
        r.LeitendTaetigFlag = option == m_senior ? 1 : 2;
        return true;
    }
    return false;
}

// Recomputes everything from the buttons, so it can be run repeatedly with the same result. With
// the job ended and the later start chosen, the frame and the start box show; switching to
// employed hides both, although the later option itself stays checked.
void StartPage::applyDependents()
{
    m_notice->setVisible(m_employed->isChecked());
    m_free->setVisible(m_ended->isChecked());
    // The job answer is tested as well because m_freeLater keeps its check mark when the user goes
    // back to the first job option.
    m_startBox->setVisible(m_ended->isChecked() && m_freeLater->isChecked());
    const bool later = m_freeLater->isChecked();
    const QString no = english() ? QStringLiteral("no") : QStringLiteral("nein");
    // The "no" caption grows an arrow toward the date box while it is chosen and returns to the
    // plain word otherwise. It is set again on each run, in the language english() reports at that
    // moment.
    setCaption(QStringLiteral("FreiOptionNein"),
               later ? (english() ? QStringLiteral("no, available from -->") : QStringLiteral("nein, frei ab -->")) : no);
}

// ---------------------------------------------------------------------------------------------
// The languages.

LanguagesPage::LanguagesPage(QWidget &window, AppContext &ctx, LetterWizardForm &form)
    : LetterStepPage(window, str(u"AssiFremdsprachen"), ctx, form)
{
    QGridLayout *g = grid(this);
    // Controls and tags count from 1, but the frames and the array count from 0. For n = 2 the
    // frame is Frame25_1, the box Sprache2Box with tag Sprache2, and the levels end in _2 and
    // share the tag WerdegangSprache2.
    for (int n = 1; n <= 4; ++n) {
        Language &language = m_languages[n - 1];
        QGroupBox *f = m_form.frame(this, indexed(u"Frame25", n - 1));
        QGridLayout *fg = grid(f);
        language.name = m_form.box(f, QStringLiteral("Sprache%1Box").arg(n), QStringLiteral("Sprache%1").arg(n));
        fg->addWidget(language.name, 0, 0, 1, 3);
        auto *levels = new QButtonGroup(f);
        const QString tag = QStringLiteral("WerdegangSprache%1").arg(n);
        const std::pair<const char16_t *, const char16_t *> kinds[] = {
            {u"WerdegangSpracheOptionFliessend", u"f"}, {u"WerdegangSpracheOptionGut", u"g"}, {u"WerdegangSpracheOptionGrund", u"k"}};
        for (int i = 0; i < 3; ++i) {
            language.levels[i] = m_form.choice(f, indexed(kinds[i].first, n), tag, str(kinds[i].second), levels);
            fg->addWidget(language.levels[i], 1, i);
        }
        g->addWidget(f, n - 1, 0);
    }
    m_form.variantBar(this, g, 4, 4);
    g->setRowStretch(5, 1);
}

// Finds the language by looking for the button in each language's three levels; a match in
// m_languages[2] is stored as language 3. Nothing on this page is shown or hidden by an answer, so
// dependentsChanged is not emitted.
bool LanguagesPage::optionChosen(QAbstractButton *option)
{
    for (int n = 1; n <= 4; ++n) {
        const auto &levels = m_languages[n - 1].levels;
        if (std::find(levels.begin(), levels.end(), option) != levels.end()) {
            A::languageLevel(record(), n, valueOf(option));
            Q_EMIT answered(anchorOf(option));
            return true;
        }
    }
    return false;
}

bool LanguagesPage::textEdited(QLineEdit *box)
{
    for (int n = 1; n <= 4; ++n) {
        const Language &language = m_languages[n - 1];
        if (language.name != box)
            continue;
        // languageNamed updates the record and its result decides whether the level buttons are
        // cleared too. Without this step the page would go on showing a level beside the changed
        // name.
        if (A::languageNamed(record(), n, box->text())) {
            for (QAbstractButton *level : language.levels)
                setChecked(level, false);
        }
        Q_EMIT answered(anchorOf(box));
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// The qualities.

QualitiesPage::QualitiesPage(QWidget &window, AppContext &ctx, LetterWizardForm &form)
    : LetterStepPage(window, str(u"AssiEigenschaften"), ctx, form)
{
    QGridLayout *g = grid(this);
    g->addWidget(m_form.caption(this, str(u"Label8_6")), 0, 0, 1, 3);
    // The order matters: entry i goes into the frame named Frame_i, which brings its caption.
    // Entry 2, for example, gives ZuverlaessigkeitJa and ZuverlaessigkeitNein with the tag
    // Zuverlaessigkeit, inside Frame_2 on grid row 3.
    const char16_t *qualities[] = {u"Eigenverantwortung", u"Engagement", u"Zuverlaessigkeit", u"Flexibilitaet",
                                   u"Umgangsformen",     u"Geschick",   u"Verhandlung",      u"Auftreten",
                                   u"Durchsetzung"};
    // One quality a line, its name at the left and the answers beside it: three boxes a line
    // left no room for names as long as "Geschick im Umgang mit Menschen".
    int nameWidth = 0;
    // Takes the widest of the nine captions in German and English alike, so the column is wide
    // enough whichever language is shown. The widths are measured in the window's font.
    for (int i = 0; i < 9; ++i) {
        for (const LetterWizardTexts::Caption &c : LetterWizardTexts::captions()) {
            if (c.control == indexed(u"Frame", i))
                nameWidth = std::max({nameWidth, window.fontMetrics().horizontalAdvance(c.german),
                                      window.fontMetrics().horizontalAdvance(c.english)});
        }
    }
    for (int i = 0; i < 9; ++i) {
        QGroupBox *f = m_form.frame(this, indexed(u"Frame", i));
        f->setFlat(true);
        // Moves the group box title from its usual place at the top edge to the left centre, on
        // the same line as the answers.
        f->setStyleSheet(QStringLiteral("QGroupBox { border: none; margin: 0; padding: 0; }"
                                        "QGroupBox::title { subcontrol-origin: padding; subcontrol-position: left center; }"));
        auto *fl = new QHBoxLayout(f);
        // The title is drawn by the group box and takes no part in the layout, so the left margin
        // keeps its space free. Using one width for all nine frames lines the answers up in a
        // column.
        fl->setContentsMargins(nameWidth + 12, 0, 0, 0);
        auto *group = new QButtonGroup(f);
        const QString stem = str(qualities[i]);
        fl->addWidget(m_form.choice(f, stem + u"Ja", stem, str(u"j"), group));
        fl->addWidget(m_form.choice(f, stem + u"Nein", stem, str(u"n"), group));
        fl->addStretch();
        g->addWidget(f, 1 + i, 0, 1, 3);
    }
    m_form.variantBar(this, g, 10, 6);
    g->setRowStretch(11, 1);
}

// The page keeps no button pointers and takes the field tag and value from the form's binding. The
// test accepts any option bound in the form, so the caller must pass only options that belong to
// this page.
bool QualitiesPage::optionChosen(QAbstractButton *option)
{
    if (!m_form.options().contains(option))
        return false;
    const LetterWizardForm::OptionBinding binding = m_form.options().value(option);
    A::quality(record(), binding.tag, binding.value);
    Q_EMIT answered(anchorOf(option));
    return true;
}

// ---------------------------------------------------------------------------------------------
// Business trips and moving.

TripsPage::TripsPage(QWidget &window, AppContext &ctx, LetterWizardForm &form)
    : LetterStepPage(window, str(u"AssiDienstreise"), ctx, form)
{
    QGridLayout *g = grid(this);
    m_trips = question(g, 0, u"Frame19", u"Reise", u"DienstreisenOptionJa", u"DienstreisenOptionNein",
                       u"DienstreisenBereitFrame", u"Label8_8", u"ReiseBereitschaft", u"DienstreisenBereitOptionJa",
                       u"DienstreisenBereitOptionNein");
    m_moving = question(g, 1, u"Frame20", u"Umzug", u"UmzugOptionJa", u"UmzugOptionNein", u"UmzugBereitFrame", u"Label8_9",
                        u"UmzugsBereitschaft", u"UmzugBereitJaOption", u"UmzugBereitNeinOption");
    m_form.variantBar(this, g, 2, 7);
    g->setRowStretch(3, 1);
}

// Builds one yes/no question with a follow-up frame nested beneath it, hidden until
// applyDependents sees a yes. The returned struct only points at the widgets; their Qt parents own
// them.
TripsPage::Question TripsPage::question(QGridLayout *g, int row, const char16_t *frameName, const char16_t *tag, const char16_t *yes,
                                        const char16_t *no, const char16_t *readyFrame, const char16_t *readyLabel,
                                        const char16_t *readyTag, const char16_t *readyYes, const char16_t *readyNo)
{
    Question q;
    QGroupBox *f = m_form.frame(this, str(frameName));
    QGridLayout *fg = grid(f);
    auto *group = new QButtonGroup(f);
    q.yes = m_form.choice(f, str(yes), str(tag), str(u"j"), group);
    q.no = m_form.choice(f, str(no), str(tag), str(u"n"), group);
    fg->addWidget(q.yes, 0, 0);
    fg->addWidget(q.no, 0, 1);
    q.ready = new QFrame(f);
    q.ready->setObjectName(str(readyFrame));
    QGridLayout *rg = grid(q.ready);
    rg->addWidget(m_form.caption(q.ready, str(readyLabel)), 0, 0, 1, 2);
    // A second group keeps the readiness answer independent of the yes/no above it; in a shared
    // group, checking one would uncheck the other.
    auto *readyGroup = new QButtonGroup(q.ready);
    q.readyYes = m_form.choice(q.ready, str(readyYes), str(readyTag), str(u"j"), readyGroup);
    q.readyNo = m_form.choice(q.ready, str(readyNo), str(readyTag), str(u"n"), readyGroup);
    rg->addWidget(q.readyYes, 1, 0);
    rg->addWidget(q.readyNo, 1, 1);
    q.ready->hide();
    fg->addWidget(q.ready, 1, 0, 1, 2);
    g->addWidget(f, row, 0);
    return q;
}

bool TripsPage::optionChosen(QAbstractButton *option)
{
    Bewerbungsdaten &r = record();
    if (option == m_trips.yes || option == m_trips.no) {
        A::trips(r, valueOf(option));
        // Looks at the record after trips() has stored the answer. A no unchecks both readiness
        // buttons, so a later yes opens the follow-up question unanswered.
        if (r.Reise == u"n") {
            setChecked(m_trips.readyYes, false);
            setChecked(m_trips.readyNo, false);
        }
    } else if (option == m_moving.yes || option == m_moving.no) {
        A::moving(r, valueOf(option));
        if (r.Umzug == u"n") {
            setChecked(m_moving.readyYes, false);
            setChecked(m_moving.readyNo, false);
        }
    } else {
        // The readiness buttons end up here as well: they have their own field tags, and nothing
        // else on the page depends on them.
        return false;
    }
    Q_EMIT dependentsChanged();
    Q_EMIT answered(anchorOf(option));
    return true;
}

// Only a checked yes shows the follow-up, so it stays hidden while a question has no answer at
// all.
void TripsPage::applyDependents()
{
    m_trips.ready->setVisible(m_trips.yes->isChecked());
    m_moving.ready->setVisible(m_moving.yes->isChecked());
}

// ---------------------------------------------------------------------------------------------
// The reason.

ReasonPage::ReasonPage(QWidget &window, AppContext &ctx, LetterWizardForm &form)
    : LetterStepPage(window, str(u"AssiGrund"), ctx, form)
{
    QGridLayout *g = grid(this);
    g->addWidget(m_form.caption(this, str(u"Label8_7")), 0, 0, 1, 2);
    auto *group = new QButtonGroup(this);
    // Reason i sits at m_reasons[i - 1], on grid row i, and has its number as the bound value. The
    // handlers below rely on this order to turn a position back into a reason.
    for (int i = 1; i <= 9; ++i) {
        m_reasons[i - 1] = m_form.choice(this, indexed(u"GrundOption", i), str(u"Grund"), QString::number(i), group);
        g->addWidget(m_reasons[i - 1], i, 0, 1, 2);
    }
    // The mark and the text box share row 10, right below the ninth reason, and appear only
    // together with it.
    m_ownMark = new QLabel(str(u"✎"), this);
    m_ownMark->setObjectName(str(u"Image5"));
    m_ownMark->hide();
    g->addWidget(m_ownMark, 10, 0);
    m_own = m_form.box(this, str(u"BegruendungBox"), str(u"Begründung"));
    m_own->hide();
    g->addWidget(m_own, 10, 1);
    m_bar = m_form.variantBar(this, g, 11, 8);
    g->setRowStretch(12, 1);
}

bool ReasonPage::optionChosen(QAbstractButton *option)
{
    const auto at = std::find(m_reasons.begin(), m_reasons.end(), option);
    if (at == m_reasons.end())
        return false;
    // Array positions start at 0 and reasons at 1: the button at position 2 is stored as reason 3.
    const int reason = int(at - m_reasons.begin()) + 1;
    A::reason(record(), reason);
    Q_EMIT dependentsChanged();
    // Reason 9 is the applicant's own wording, so the cursor goes to its text box, which the
    // signal above has to make visible first.
    if (reason == 9)
        focusShown(m_own);
    Q_EMIT answered(anchorOf(option));
    return true;
}

void ReasonPage::applyDependents()
{
    // Zero stands for no reason checked, which hides the mark, the text box and the bar alike.
    int reason = 0;
    for (int i = 1; i <= 9; ++i) {
        if (m_reasons[i - 1]->isChecked())
            reason = i;
    }
    m_ownMark->setVisible(reason == 9);
    m_own->setVisible(reason == 9);
    // The bar shows for reasons 1 to 7 and for 9. Reason 8 hides it, as does a page without an
    // answer.
    showBar(m_bar, reason != 0 && reason != 8);
}

// ---------------------------------------------------------------------------------------------
// The licence, confidentiality and the closing sentence.

MiscellaneousPage::MiscellaneousPage(QWidget &window, AppContext &ctx, LetterWizardForm &form)
    : LetterStepPage(window, str(u"AssiSonstiges"), ctx, form)
{
    QGridLayout *g = grid(this);
    QGroupBox *outer = m_form.frame(this, str(u"Frame29_1"));
    QGridLayout *og = grid(outer);
    QGroupBox *licence = m_form.frame(outer, str(u"Frame27"));
    QGridLayout *lg = grid(licence);
    auto *licenceGroup = new QButtonGroup(licence);
    m_licence = m_form.choice(licence, str(u"FuehrerscheinOptionJa"), str(u"Führerschein"), str(u"j"), licenceGroup);
    m_noLicence = m_form.choice(licence, str(u"FuehrerscheinOptionNein"), str(u"Führerschein"), str(u"n"), licenceGroup);
    lg->addWidget(m_licence, 0, 0);
    lg->addWidget(m_noLicence, 0, 1);
    // Kept as members because applyDependents shows the label and box only while the licence is
    // answered with yes. They are not hidden here, so their first state also depends on that
    // method being run.
    m_classLabel = m_form.caption(licence, str(u"FuehrerscheinLabel"));
    lg->addWidget(m_classLabel, 1, 0);
    m_class = m_form.box(licence, str(u"FuehrerscheinKlasseBox"), str(u"Führerscheinklasse"));
    lg->addWidget(m_class, 1, 1);
    og->addWidget(licence, 0, 0);
    // The request for confidentiality with its wordings, and the closing sentence's in a frame
    // of its own.
    QGroupBox *confidential = m_form.frame(outer, str(u"Frame16"));
    QGridLayout *cl = grid(confidential);
    auto *confidentialGroup = new QButtonGroup(confidential);
    m_confidential = m_form.choice(confidential, str(u"VertraulichOptionJa"), str(u"Vertraulich"), str(u"j"), confidentialGroup);
    m_notConfidential =
        m_form.choice(confidential, str(u"VertraulichOptionNein"), str(u"Vertraulich"), str(u"n"), confidentialGroup);
    cl->addWidget(m_confidential, 0, 0);
    cl->addWidget(m_notConfidential, 0, 1);
    // The empty third column takes up the spare width, which keeps the two answers together at the
    // left.
    cl->setColumnStretch(2, 1);
    m_confidentialBar = m_form.variantBar(confidential, cl, 1, 9);
    og->addWidget(confidential, 1, 0);
    g->addWidget(outer, 0, 0);
    QGroupBox *closing = m_form.frame(this, str(u"AbschlusssatzFrame"));
    // grid() installs the layout in the closing frame and hands it straight on. This bar is always
    // part of the page, whereas the confidentiality bar above is kept so that it can be switched.
    m_form.variantBar(closing, grid(closing), 0, 10);
    g->addWidget(closing, 1, 0);
    g->setRowStretch(2, 1);
}

bool MiscellaneousPage::optionChosen(QAbstractButton *option)
{
    if (option == m_licence || option == m_noLicence) {
        record().Fuehrerschein = valueOf(option);
        Q_EMIT dependentsChanged();
        if (option == m_licence)
            focusShown(m_class);
    } else if (option == m_confidential || option == m_notConfidential) {
        A::confidential(record(), valueOf(option));
        Q_EMIT dependentsChanged();
    } else {
        return false;
    }
    Q_EMIT answered(anchorOf(option));
    return true;
}

// With neither answer given, the licence class and the confidentiality wordings are both hidden,
// just as they are after a no.
void MiscellaneousPage::applyDependents()
{
    m_classLabel->setVisible(m_licence->isChecked());
    m_class->setVisible(m_licence->isChecked());
    showBar(m_confidentialBar, m_confidential->isChecked());
}

// ---------------------------------------------------------------------------------------------
// The enclosures.

EnclosuresPage::EnclosuresPage(QWidget &window, AppContext &ctx, LetterWizardForm &form)
    : LetterStepPage(window, str(u"AssiAnlagen"), ctx, form)
{
    QGridLayout *g = grid(this);
    QGroupBox *f = m_form.frame(this, str(u"Frame1_0"));
    QGridLayout *fg = grid(f);
    // Created without a group, so these are check boxes that can be on or off independently of
    // each other.
    m_cv = m_form.choice(f, str(u"CheckLebenslauf"), str(u"DeckLebenslauf"), str(u"j"));
    m_letter = m_form.choice(f, str(u"CheckAnschreiben"), str(u"DeckAnschreiben"), str(u"j"));
    fg->addWidget(m_cv, 0, 0);
    fg->addWidget(m_letter, 1, 0);
    fg->addWidget(m_form.caption(f, str(u"Label16_5")), 2, 0);
    // The boxes take rows 3 to 6 between the two captions on rows 2 and 7; the places follow on
    // rows 8 and 9.
    for (int n = 1; n <= 4; ++n) {
        m_boxes[n - 1] = m_form.box(f, QStringLiteral("Anlage%1Box").arg(n), QStringLiteral("Anlage%1").arg(n));
        fg->addWidget(m_boxes[n - 1], 2 + n, 0);
    }
    fg->addWidget(m_form.caption(f, str(u"Label16_7")), 7, 0);
    auto *where = new QButtonGroup(f);
    for (int n = 1; n <= 2; ++n) {
        // The place belongs to the user's settings and not to the record, so no field tag is
        // given; fill and optionChosen read and write the setting themselves.
        m_places[n - 1] = m_form.choice(f, indexed(u"AnlagenOrtOption", n), QString(), QString(), where);
        fg->addWidget(m_places[n - 1], 7 + n, 0);
    }
    g->addWidget(f, 0, 0);
    g->setRowStretch(1, 1);
}

// Gives the box's number from 1 to 4, or 0 for a box that is not one of the enclosures. Callers
// must test for 0 before using it as an index.
int EnclosuresPage::boxNumber(const QLineEdit *box) const
{
    const auto at = std::find(m_boxes.begin(), m_boxes.end(), box);
    return at == m_boxes.end() ? 0 : int(at - m_boxes.begin()) + 1;
}

bool EnclosuresPage::optionChosen(QAbstractButton *option)
{
    if (option == m_places[0] || option == m_places[1]) {
        // The second place is stored as 1 and the first as 0. The signal follows because the check
        // box for the letter is shown only with the second place.
        m_ctx.state.benutzerCfg.AnlagenAufDeckblattFlag = option == m_places[1] ? 1 : 0;
        Q_EMIT dependentsChanged();
    } else if (option == m_cv) {
        // A check box reports being switched off as well as on, so its state is passed along
        // instead of its fixed value.
        A::cvEnclosed(record(), option->isChecked());
    } else if (option == m_letter) {
        A::letterEnclosed(record(), option->isChecked());
    } else {
        return false;
    }
    Q_EMIT answered(anchorOf(option));
    return true;
}

bool EnclosuresPage::textEdited(QLineEdit *box)
{
    const int n = boxNumber(box);
    if (n == 0)
        return false;
    A::enclosure(record(), n, box->text());
    Q_EMIT answered(anchorOf(box));
    return true;
}

std::optional<bool> EnclosuresPage::keyPress(QLineEdit *box, QKeyEvent *event)
{
    const int n = boxNumber(box);
    const int key = event->key();
    if (n == 0)
        return std::nullopt;
    // Because n counts from 1, m_boxes[n] is already the next box and m_boxes[n - 2] the previous
    // one: from box 2 these are indexes 2 and 0. Moving down from box 4 or up from box 1 returns
    // nullopt and leaves the key to the caller.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down) && n < 4) {
        m_boxes[n]->setFocus();
        return true;
    }
    if (key == Qt::Key_Up && n > 1) {
        m_boxes[n - 2]->setFocus();
        return true;
    }
    return std::nullopt;
}

void EnclosuresPage::fill()
{
    // Any setting other than 1 selects the first place, so one of the two is always chosen.
    setChecked(m_places[m_ctx.state.benutzerCfg.AnlagenAufDeckblattFlag == 1 ? 1 : 0], true);
}

void EnclosuresPage::applyDependents()
{
    // Only the visibility changes; the check mark and the record keep their values while the box
    // is hidden.
    m_letter->setVisible(m_places[1]->isChecked());
}

// ---------------------------------------------------------------------------------------------
// The end.

EndPage::EndPage(QWidget &window, AppContext &ctx, LetterWizardForm &form)
    : LetterStepPage(window, str(u"AssiEnde"), ctx, form)
{
    // This page asks nothing, so it overrides no handler and makes its label directly, without a
    // binding in the form.
    auto *endLayout = new QVBoxLayout(this);
    auto *endText = new QLabel(str(u"Die Dateneingabe für das Anschreiben ist abgeschlossen."), this);
    endText->setObjectName(str(u"EndeLabel"));
    endLayout->addWidget(endText);
    endLayout->addStretch();
}

} // namespace kd
