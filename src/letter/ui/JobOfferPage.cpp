/*
 * Asks whether the application answers a job offer and adapts the page to the reply: with an offer
 * it takes the source, date, suitability and salary, without one the opening sentence of the
 * letter. optionChosen and textEdited write the record and then emit their signals, while
 * applyDependents works out from the ticked options what is visible. Openings 1 and 2 are
 * proposals made from the record until the user words them himself; fill and followProposalSources
 * renew them, and the third is the user's own. Sources and openings are kept in arrays whose index
 * ties options, captions and stored values together.
 */
#include "letter/ui/JobOfferPage.h"

#include "letter/LetterWizardAnchors.h"
#include "letter/LetterWizardAnswers.h"
#include "letter/LetterWizardTexts.h"
#include "letter/ui/LetterWizardForm.h"
#include "letter/ui/LetterWizardWidgets.h"
#include "session/AppContext.h"
#include "session/ui/NamedWidgets.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace kd {

using LetterWizardWidgets::grid;
using LetterWizardWidgets::indexed;
using LetterWizardWidgets::place;
using LetterWizardWidgets::str;

namespace A = LetterWizardAnswers;

namespace {

// The index is shared by these codes, both caption lists and m_sources: 0 is the newspaper, 1 the
// website, 2 any other source. applyDependents tests for index 1 directly, so a new order has to
// be carried through all of them.
const char16_t *const kSourceKinds[] = {u"j", u"i", u"n"};
const char16_t *const kSourceCaptions[] = {u"Aus welcher Zeitung?", u"Von welcher Homepage?", u"Aus welcher Quelle?"};
const char16_t *const kSourceCaptionsEnglish[] = {u"From which newspaper?", u"From which website?",
                                                  u"From which source?"};
// The articles the source's name takes, as the options offer them.
const char16_t *const kArticles[] = {u"der", u"dem", u"den"};

// The anchor is derived from the object name, so renaming a control also changes the anchor that
// `answered` reports for it.
QString anchorOf(const QObject *control)
{
    return LetterWizardAnchors::anchor(control->objectName());
}

// The name of the chosen source of the offer.
QString sourceName(const Bewerbungsdaten &r)
{
    return r.StellenAngebotZ == u"j"   ? r.Zeitung
           : r.StellenAngebotZ == u"i" ? r.QuelleInternet
           : r.StellenAngebotZ == u"n" ? r.Quelle
                                       : QString();
}

// The stored sentence of the prepared opening 1 or 2.
const QString &storedOpening(const Bewerbungsdaten &r, int Einleitung)
{
    return Einleitung == 1 ? r.Einleitungssatz1 : r.Einleitungssatz2;
}

} // namespace

// Builds the controls only. What the record holds comes in with fill, and which parts show is
// settled by applyDependents.
JobOfferPage::JobOfferPage(QWidget &window, AppContext &ctx, LetterWizardForm &form)
    : LetterStepPage(window, str(u"AssiStellenangebot"), ctx, form)
{
    auto *top = new QWidget(this);
    top->setObjectName(str(u"StellenangebotOben"));
    buildOffer(top);
    place(top, 0, 0, 5890, 3700);

    m_requirements = new QPushButton(LetterWizardTexts::german(str(u"StellenprofilButton")), this);
    m_requirements->setObjectName(str(u"StellenprofilButton"));
    m_requirements->setAutoDefault(false);
    // The click is passed on as the page's own signal; the page does nothing else with it.
    connect(m_requirements, &QPushButton::clicked, this, &JobOfferPage::requirementsAsked);
    buildConditions();
}

// Source frame and opening frame get neighbouring rows of the same grid. Only one of them is shown
// at a time, and a hidden one takes no room, so they appear to swap places.
void JobOfferPage::buildOffer(QWidget *top)
{
    QGridLayout *g = grid(top);
    int row = 0;
    g->addWidget(m_form.caption(top, str(u"Label16_20")), row++, 0, 1, 4);
    auto *offer = new QButtonGroup(top);
    m_offer = m_form.choice(top, str(u"StellenangebotOptionJa"), str(u"StellenAngebot"), str(u"j"), offer);
    m_noOffer = m_form.choice(top, str(u"StellenangebotOptionNein"), str(u"StellenAngebot"), str(u"n"), offer);
    g->addWidget(m_offer, row, 0);
    g->addWidget(m_noOffer, row++, 1, 1, 3);

    m_sourceFrame = m_form.frame(top, str(u"StellenangebotZFrame"));
    QGridLayout *sg = grid(m_sourceFrame);
    auto *kind = new QButtonGroup(m_sourceFrame);
    for (int i = 0; i < 3; ++i) {
        m_sources[i] = m_form.choice(m_sourceFrame, indexed(u"StellenangebotQuelle", i), str(u"StellenAngebotZ"),
                                     str(kSourceKinds[i]), kind);
        sg->addWidget(m_sources[i], 0, i);
    }
    m_sourceName = m_form.frame(m_sourceFrame, str(u"QuelleFrame"));
    m_sourceName->setFlat(true);
    QGridLayout *qg = grid(m_sourceName);
    // Made without a tag, unlike the date box: its field depends on the chosen source.
    // optionChosen, textEdited and fill therefore move the text between box and record themselves.
    m_sourceBox = m_form.box(m_sourceName, str(u"QuelleBox"));
    qg->addWidget(m_sourceBox, 0, 0, 1, 3);
    auto *homepage = new QButtonGroup(m_sourceName);
    for (int i = 0; i < 3; ++i) {
        // The values "0" to "2" equal the array index, which optionChosen stores as
        // HomePageOptionFlag.
        m_homepages[i] = m_form.choice(m_sourceName, indexed(u"HomepageOption", i), str(u"HomePageOptionFlag"),
                                       QString::number(i), homepage);
        qg->addWidget(m_homepages[i], 1, i);
    }
    sg->addWidget(m_sourceName, 1, 0, 1, 3);
    m_articleFrame = m_form.frame(m_sourceFrame, str(u"QuelleArtikelFrame"));
    m_articleFrame->setFlat(true);
    auto *ag = new QHBoxLayout(m_articleFrame);
    ag->setContentsMargins(4, 0, 4, 0);
    auto *articles = new QButtonGroup(m_articleFrame);
    const char16_t *articleNames[] = {u"QuelleArtikelOptionDer", u"QuelleArtikelOptionDem", u"QuelleArtikelOptionDen"};
    for (int i = 0; i < 3; ++i) {
        m_articles[i] = m_form.choice(m_articleFrame, str(articleNames[i]), str(u"Artikel"), str(kArticles[i]), articles);
        ag->addWidget(m_articles[i]);
    }
    sg->addWidget(m_articleFrame, 2, 0, 1, 3);
    // The article options come and go as the source's name is typed: their row keeps its room,
    // so that the date below stays where the user is about to click.
    NamedWidgets::keepPlaceWhenHidden(m_articleFrame);
    m_dateLabel = m_form.caption(m_sourceFrame, str(u"Label16_10"));
    sg->addWidget(m_dateLabel, 3, 0);
    m_date = m_form.box(m_sourceFrame, str(u"AnzeigendatumQuelleBox"), str(u"Anzeigendatum"));
    sg->addWidget(m_date, 3, 1, 1, 2);
    g->addWidget(m_sourceFrame, row++, 0, 1, 4);

    // The opening of an unsolicited application takes the source's place.
    m_openingFrame = new QFrame(top);
    m_openingFrame->setObjectName(str(u"KeinStellenangebotFrame"));
    QGridLayout *og = grid(m_openingFrame);
    QLabel *openingTitle = m_form.caption(m_openingFrame, str(u"Label2"));
    m_form.watch(openingTitle);
    og->addWidget(openingTitle, 0, 0, 1, 2);
    auto *openings = new QButtonGroup(m_openingFrame);
    // In the order shown: the second opening first, the own sentence last.
    const std::tuple<int, const char16_t *, const char16_t *, const char16_t *, const char16_t *> rows[] = {
        {1, u"Einleitung2Option", u"2", u"Einleitungssatz2Box", u"Einleitungssatz2"},
        {0, u"Einleitung1Option", u"1", u"Einleitungssatz1Box", u"Einleitungssatz1"},
        {2, u"EinleitungOption", u"3", u"EinleitungssatzBox", u"Einleitungssatz"},
    };
    int openingRow = 1;
    for (const auto &[index, option, value, box, tag] : rows) {
        // The index is the opening's number less one: the option with value "2" fills
        // m_openings[1] though it stands in the first row. textEdited and fill rely on this when
        // they use n - 1.
        Opening &o = m_openings[index];
        o.option = m_form.choice(m_openingFrame, str(option), str(u"Einleitung"), str(value), openings);
        o.sentence = m_form.box(m_openingFrame, str(box), str(tag));
        og->addWidget(o.option, openingRow, 0);
        og->addWidget(o.sentence, openingRow++, 1);
    }
    m_openingFrame->hide();
    g->addWidget(m_openingFrame, row++, 0, 1, 4);
    m_sourceBar = m_form.variantBar(top, g, row++, 0);
    g->setRowStretch(row, 1);
}

// The suitability and salary frames both lie inside m_conditions, so hiding that one frame hides
// both whatever their own state is.
void JobOfferPage::buildConditions()
{
    // The self-assessment and the salary question.
    m_conditions = new QFrame(this);
    m_conditions->setObjectName(str(u"VoraussetzungPicture"));
    QGridLayout *cg = grid(m_conditions);
    m_suitability = m_form.frame(m_conditions, str(u"VoraussetzungFrame"));
    auto *su = new QHBoxLayout(m_suitability);
    auto *suit = new QButtonGroup(m_suitability);
    const std::pair<const char16_t *, const char16_t *> answers[] = {
        {u"EignungOptionJa", u"j"}, {u"EignungOptionMittel", u"m"}, {u"EignungOptionNein", u"n"}};
    for (int i = 0; i < 3; ++i) {
        m_suitable[i] = m_form.choice(m_suitability, str(answers[i].first), str(u"Eignung"), str(answers[i].second), suit);
        su->addWidget(m_suitable[i]);
    }
    cg->addWidget(m_suitability, 0, 0, 1, 3);
    m_salaryFrame = m_form.frame(m_conditions, str(u"GehaltFrame"));
    QGridLayout *sa = grid(m_salaryFrame);
    auto *wants = new QButtonGroup(m_salaryFrame);
    m_salary = m_form.choice(m_salaryFrame, str(u"GehaltOptionJa"), str(u"Gehaltsvorstellung"), str(u"j"), wants);
    m_noSalary = m_form.choice(m_salaryFrame, str(u"GehaltOptionNein"), str(u"Gehaltsvorstellung"), str(u"n"), wants);
    sa->addWidget(m_salary, 0, 0);
    sa->addWidget(m_noSalary, 0, 1);
    m_arrow = new QLabel(str(u"→"), m_salaryFrame);
    m_arrow->setObjectName(str(u"GehaltPfeil"));
    m_arrow->hide();
    sa->addWidget(m_arrow, 0, 2);
    m_amountLabel = m_form.caption(m_salaryFrame, str(u"Label16_12"));
    sa->addWidget(m_amountLabel, 1, 0);
    m_amount = m_form.box(m_salaryFrame, str(u"GehaltBox"), str(u"Gehalt"));
    // The same text that fill puts back while the record holds no amount.
    m_amount->setText(str(u" EUR"));
    sa->addWidget(m_amount, 1, 1, 1, 2);
    cg->addWidget(m_salaryFrame, 1, 0, 1, 3);
    m_salaryBar = m_form.variantBar(m_conditions, cg, 2, 3);
}

// Finds the opening by either of its two controls, so optionChosen can ask with the option and
// keyPress with the sentence box. The result points into m_openings; it is null for every other
// control.
const JobOfferPage::Opening *JobOfferPage::openingOf(const QObject *control) const
{
    for (const Opening &o : m_openings) {
        if (o.option == control || o.sentence == control)
            return &o;
    }
    return nullptr;
}

// Looks for the option group by group: offer, source, homepage, opening, suitability, salary. Each
// branch writes the record before it emits, so listeners find the new answer. An option of no
// group, such as an article, returns false.
bool JobOfferPage::optionChosen(QAbstractButton *option)
{
    Bewerbungsdaten &r = record();
    const QString anchor = anchorOf(option);
    if (option == m_offer || option == m_noOffer) {
        const bool offer = option == m_offer;
        // Einleitung 0 means that no opening has been chosen yet, and the letter would lack one,
        // so the first is taken. It is clicked rather than just ticked, so that the choice takes
        // the same path as one made by the user.
        if (!offer && r.Einleitung == 0)
            m_openings[0].option->click();
        A::jobOffer(r, offer);
        if (offer) {
            // The source kept in the record shows again, with its name.
            for (int i = 0; i < 3; ++i)
                setChecked(m_sources[i], r.StellenAngebotZ == QStringView(kSourceKinds[i]));
            showText(m_sourceBox, sourceName(r));
        } else {
            // The source stays in the record for a later "ja".
            for (QAbstractButton *source : m_sources)
                setChecked(source, false);
            // With Einleitung at 0 the click above has already ticked the first opening. This case
            // is left for a record that names an opening while no option is ticked; an unsolicited
            // application then gets the second one.
            const bool none = std::none_of(m_openings.begin(), m_openings.end(),
                                           [](const Opening &o) { return o.option->isChecked(); });
            if (m_ctx.state.BlindbewerbungFlag == -1 && none)
                m_openings[1].option->click();
        }
        Q_EMIT dependentsChanged();
        Q_EMIT answered(anchor);
        Q_EMIT dataEntered();
        return true;
    }
    if (const auto source = std::find(m_sources.begin(), m_sources.end(), option); source != m_sources.end()) {
        const int index = int(source - m_sources.begin());
        r.StellenAngebotZ = str(kSourceKinds[index]);
        // Each source keeps its name in a field of its own. Changing from newspaper to website and
        // back brings the newspaper's name up again instead of losing it.
        showText(m_sourceBox, index == 0 ? r.Zeitung : index == 1 ? r.QuelleInternet : r.Quelle);
        Q_EMIT dependentsChanged();
        // Comes after dependentsChanged, because the box may have been hidden until a source was
        // chosen.
        focusShown(m_sourceBox);
        Q_EMIT answered(anchor);
        Q_EMIT dataEntered();
        return true;
    }
    if (const auto page = std::find(m_homepages.begin(), m_homepages.end(), option); page != m_homepages.end()) {
        // The position in the array is the stored value: the first option gives 0, the last 2.
        r.HomePageOptionFlag = qint16(page - m_homepages.begin());
        // With no website stored, the box keeps what it shows.
        if (!r.QuelleInternet.isEmpty())
            showText(m_sourceBox, r.QuelleInternet);
        Q_EMIT dependentsChanged();
        focusShown(m_sourceBox);
        Q_EMIT answered(anchor);
        return true;
    }
    if (const Opening *o = openingOf(option)) {
        // The number comes from the option's object name and runs from 1 to 3, where 3 is the
        // user's own sentence.
        const A::Opening opening = A::opening(option->objectName());
        const QString text = o->sentence->text();
        r.Einleitung = qint16(opening.Einleitung);
        // Openings 1 and 2 go through storeOpening together with the kind of applicant. The own
        // sentence is stored only if it is more than the prompt; otherwise the request to write
        // something would end up in the letter.
        if (opening.Einleitung != 3)
            A::storeOpening(r, opening.Einleitung, text, applicant());
        else if (!A::isOwnSentencePrompt(text))
            r.Einleitungssatz = A::completedSentence(text);
        // The option can also be clicked by code while the page is hidden, and then the focus must
        // stay where it is.
        if (opening.Einleitung == 3 && !isHidden())
            focusShown(o->sentence);
        Q_EMIT answered(anchor);
        return true;
    }
    if (std::find(m_suitable.begin(), m_suitable.end(), option) != m_suitable.end()) {
        A::suitability(r, valueOf(option));
        Q_EMIT answered(anchor);
        return true;
    }
    if (option == m_salary || option == m_noSalary) {
        // Only the answer is stored. The amount is left alone, so it is still there when "n" is
        // changed back to "j".
        r.Gehaltsvorstellung = valueOf(option);
        Q_EMIT dependentsChanged();
        if (option == m_salary)
            focusShown(m_amount);
        Q_EMIT answered(anchor);
        return true;
    }
    return false;
}

// Stores the source's name and the three opening sentences. Other boxes, such as date and amount,
// return false.
bool JobOfferPage::textEdited(QLineEdit *box)
{
    Bewerbungsdaten &r = record();
    const QString text = box->text();
    if (box == m_sourceBox) {
        // The chosen source decides which field takes the text. With none chosen no field is
        // written, but the article is still guessed and the signals still go out.
        const QString kind = r.StellenAngebotZ;
        if (kind == u"j")
            r.Zeitung = text;
        else if (kind == u"i")
            r.QuelleInternet = text;
        else if (kind == u"n")
            r.Quelle = text;
        // The guess reads the name just typed, whichever source it is.
        const QString guess = A::articleGuess(text);
        // An empty guess leaves the article in the record unchanged. applyDependents then offers
        // the three options for the user to decide.
        if (!guess.isEmpty()) {
            r.Artikel = guess;
            for (int i = 0; i < 3; ++i)
                setChecked(m_articles[i], guess == QStringView(kArticles[i]));
        }
        Q_EMIT dependentsChanged();
        Q_EMIT answered(anchorOf(box));
        return true;
    }
    if (box == m_openings[2].sentence) {
        // completedSentence works on the copy for the record only; the box keeps the text as
        // typed, so the cursor is not disturbed.
        r.Einleitungssatz = A::completedSentence(text);
        Q_EMIT answered(anchorOf(box));
        return true;
    }
    // The numbers are those of the openings, one above the array index. The own sentence at index
    // 2 has been dealt with before.
    for (const int n : {1, 2}) {
        if (box == m_openings[n - 1].sentence) {
            A::storeOpening(r, n, text, applicant());
            Q_EMIT answered(anchorOf(box));
            return true;
        }
    }
    return false;
}

// Serves the sentence boxes and the source box; for the others it returns no value.
std::optional<bool> JobOfferPage::keyPress(QLineEdit *box, QKeyEvent *event)
{
    const int key = event->key();
    if (const Opening *o = openingOf(box)) {
        if (key == Qt::Key_Escape) {
            // Back to what is stored: a proposal as it reads now.
            const int n = A::opening(o->option->objectName()).Einleitung;
            box->setText(A::openingProposed(record(), n) ? A::proposedOpening(record(), n, applicant())
                                                         : storedOpening(record(), n));
            return true;
        }
        // Writing into a sentence chooses it.
        if (!o->option->isChecked())
            o->option->click();
        return std::nullopt;
    }
    if (box == m_sourceBox) {
        // Escape is taken here and does nothing, so the name typed so far stays.
        if (key == Qt::Key_Escape)
            return true;
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            m_date->setFocus();
            return true;
        }
        if (key == Qt::Key_Down) {
            focusNextChild();
            return true;
        }
    }
    return std::nullopt;
}

// Worked out from the two flags at each call instead of being kept, so the proposals always match
// the present mode of the program.
LetterWizardTexts::Applicant JobOfferPage::applicant() const
{
    return LetterWizardTexts::applicant(m_ctx.state.SchuelerversionFlag, m_ctx.state.PraktikumFlag);
}

// Puts into the boxes what depends on more than one field of the record. The parts follow no fixed
// order among themselves.
void JobOfferPage::fill()
{
    Bewerbungsdaten &r = record();
    if (r.Gehalt.isEmpty())
        m_amount->setText(QStringLiteral(" EUR"));
    // The prompt goes into the box only, and the record stays empty. optionChosen recognises it
    // with isOwnSentencePrompt and does not store it.
    if (r.Einleitungssatz.isEmpty())
        m_openings[2].sentence->setText(LetterWizardTexts::ownOpeningPrompt());
    // A proposal shows as the record makes it now, also when the job title changed in another
    // window; a stored one is made anew, so that the data file holds what the letter says.
    for (const int n : {1, 2}) {
        // A sentence the user worded himself is no longer a proposal and must not be overwritten.
        if (!A::openingProposed(r, n))
            continue;
        const QString proposal = A::proposedOpening(r, n, applicant());
        m_openings[n - 1].sentence->setText(proposal);
        // An empty field stays empty: merely showing the proposal must not store an opening that
        // nobody has chosen.
        if (!storedOpening(r, n).isEmpty())
            A::storeOpening(r, n, proposal, applicant());
    }
    m_sourceBox->setText(sourceName(r));
}

// Has to run after the record has taken the new title or kind. The old values come in as arguments
// and serve only to rebuild the former proposal, while the new one is made from the record.
void JobOfferPage::followProposalSources(const QString &titleBefore, int kindBefore)
{
    Bewerbungsdaten &r = record();
    // A proposed opening the user never edited names the job the application is for; one the
    // user wrote himself stays as written. A proposal stored without its seal (an older
    // version's) is known by its text.
    for (const int n : {1, 2}) {
        // Only the second opening depends on the kind, so kindBefore plays no part in the first.
        const QString before = n == 1 ? LetterWizardTexts::defaultOpening1(applicant(), titleBefore)
                                      : LetterWizardTexts::defaultOpening2(applicant(), kindBefore, titleBefore);
        const QString stored = storedOpening(r, n);
        // Example: the title changes from "Koch" to "Bäcker". A stored sentence equal to the
        // "Koch" proposal is replaced even without a seal. If the user changed one word of it, it
        // is neither sealed nor equal, and it stays.
        if (!A::openingProposed(r, n) && stored != before)
            continue;
        const QString now = A::proposedOpening(r, n, applicant());
        showText(m_openings[n - 1].sentence, now);
        // The box shows the new proposal in any case; the record takes it only if it held a
        // sentence before.
        if (!stored.isEmpty())
            A::storeOpening(r, n, now, applicant());
    }
}

// Sets each visibility from the present state of the options and never from what was shown before,
// so it can be called again at any time with the same result. While neither offer option is
// ticked, source and opening are both hidden.
void JobOfferPage::applyDependents()
{
    const ProgramState &s = m_ctx.state;
    const bool pupil = s.SchuelerversionFlag == 1;
    const bool offer = m_offer->isChecked();
    const bool none = m_noOffer->isChecked();
    // -1 stands for no source chosen. The source frame is then open, but its name, bar and caption
    // wait for a choice.
    int source = -1;
    for (int i = 0; i < 3; ++i) {
        if (m_sources[i]->isChecked())
            source = i;
    }
    const bool sourceShown = offer && source >= 0;
    m_sourceFrame->setVisible(offer);
    m_openingFrame->setVisible(none);
    // This alone does not show the frame: it lies in m_conditions, which also asks for an offer
    // and excludes pupils.
    m_suitability->setVisible(!none);
    m_conditions->setVisible(offer && !pupil);
    m_salaryFrame->setVisible(offer && !pupil);
    m_sourceName->setVisible(sourceShown);
    showBar(m_sourceBar, sourceShown);
    m_requirements->setVisible(sourceShown && s.BlindbewerbungFlag != -1 && !pupil);
    // The captions are indexed with the source, so -1 must not get this far.
    if (source >= 0)
        setCaption(QStringLiteral("QuelleFrame"),
                   str(english() ? kSourceCaptionsEnglish[source] : kSourceCaptions[source]));
    const bool internet = source == 1;
    const bool homepage = m_homepages[1]->isChecked() || m_homepages[2]->isChecked();
    // For a website the name is asked only with the second or third homepage option; the other
    // sources always ask for it.
    m_sourceBox->setVisible(!internet || homepage);
    for (QAbstractButton *page : m_homepages)
        page->setVisible(internet);
    m_date->setVisible(!internet);
    m_dateLabel->setVisible(!internet);
    const QString typed = m_sourceBox->text();
    // The article is asked only when it cannot be guessed. For an empty name there is nothing to
    // ask yet, and a successful guess has been stored by textEdited. A website is never asked for
    // one.
    m_articleFrame->setVisible(sourceShown && !internet && !typed.isEmpty() && A::articleGuess(typed).isEmpty());
    const bool salary = m_salary->isChecked();
    m_amount->setVisible(salary);
    m_amountLabel->setVisible(salary);
    m_arrow->setVisible(salary);
    // Asks for the offer as well, because the salary option may still be ticked after the user has
    // switched to "no offer".
    showBar(m_salaryBar, salary && offer);
    const QString yes = english() ? QStringLiteral("yes") : QStringLiteral("ja");
    // Ticked, the option reads "ja (bitte eingeben:)" and points to the amount; otherwise it goes
    // back to the plain "ja", or to the English wording of each.
    setCaption(QStringLiteral("GehaltOptionJa"),
               salary ? (english() ? QStringLiteral("yes (please enter:)") : QStringLiteral("ja (bitte eingeben:)")) : yes);
}

} // namespace kd
