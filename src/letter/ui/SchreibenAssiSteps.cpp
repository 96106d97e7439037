// The letter wizard's steps 1 to 9 and the enclosures page: what an answer does beyond storing
// its value (counts, follow-up questions, focus), and which frames follow the answers shown.
#include "letter/ui/SchreibenAssi.h"

#include "letter/LetterWizardAnswers.h"
#include "letter/LetterWizardAnchors.h"
#include "letter/LetterWizardFields.h"
#include "letter/ui/CareerPage.h"
#include "letter/ui/LetterPreviewPanel.h"
#include "letter/ui/LetterWizardForm.h"
#include "letter/ui/LetterWizardWidgets.h"
#include "session/AppContext.h"
#include "session/MainWindow.h"
#include "session/ui/WrappingTabBar.h"

#include <QAbstractButton>
#include <QColor>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QStyle>

namespace kd {

namespace A = LetterWizardAnswers;

namespace {

// The number behind the last "_" of an array element's name, -1 for a plain name.
int elementIndex(const QString &name)
{
    // The part after the last "_" has to read as a whole number: "Frame25_3" gives 3, while
    // "QuelleBox" and a name ending in "_" give -1.
    const qsizetype underscore = name.lastIndexOf(u'_');
    if (underscore < 0)
        return -1;
    bool ok = false;
    const int n = name.mid(underscore + 1).toInt(&ok);
    return ok ? n : -1;
}

// Cuts the index off, so that "StelleWichtig_7" becomes "StelleWichtig" and one comparison covers
// the whole array. A name whose tail is no number comes back whole.
QString elementStem(const QString &name)
{
    const qsizetype underscore = name.lastIndexOf(u'_');
    return elementIndex(name) < 0 ? name : name.left(underscore);
}

// The hover hints of the steps' controls.
const QHash<QString, QString> &hints()
{
    static const QHash<QString, QString> table = {
        {QStringLiteral("VoraussetzungFrame"), QStringLiteral(" Die ehrliche Beantwortung ist wichtig für die Formulierung des Schreibens.")},
        {QStringLiteral("Ausbildung4Box"), QStringLiteral(" Die aufgeführten Ausbildungen sind dem Lebenslauf entnommen.")},
        {QStringLiteral("Stelle5Box"), QStringLiteral(" Die aufgeführten Tätigkeiten sind dem Lebenslauf entnommen.")},
        {QStringLiteral("Weiterbildung4Box"), QStringLiteral(" Die aufgeführten Weiterbildungen sind dem Lebenslauf entnommen.")},
        {QStringLiteral("StellenBeschreibungFrame"),
         QStringLiteral(" Bitte beachten Sie unbedingt die nach ''z.B.'' aufgeführten Formulierungen!")},
        {QStringLiteral("SSTab6"), QStringLiteral(" Bitte einfache Formulierung wie unter ''z. B:'' angegeben, verwenden!")},
        {QStringLiteral("BegruendungBox"), QStringLiteral(" Bitte vollständigen Satz formulieren.")},
        {QStringLiteral("Frame16"), QStringLiteral(" Tip: Ein Hinweis auf Vertraulichkeit ist immer empfehlenswert!")},
        {QStringLiteral("Frame27"), QStringLiteral(" Empfehlung: Nur dann 'ja' eingeben, wenn der Führerschein für die neue "
                                                   "Tätigkeit wirklich notwendig ist!")},
    };
    return table;
}

// The hint of a control; the rating options share the hint of their CV boxes.
QString hintOf(const QString &name)
{
    // The table has no entries for the rating options, so "WeiterbildungWichtig_3" is led to the
    // entry of its CV box by its stem. Other names are looked up in full; an unknown one yields an
    // empty string, which stepPointerEvent takes as "no hint".
    const QString stem = elementStem(name);
    if (stem == u"StelleWichtig" || stem == u"StelleUnwichtig")
        return hints().value(QStringLiteral("Stelle5Box"));
    if (stem == u"WeiterbildungWichtig" || stem == u"WeiterbildungUnwichtig")
        return hints().value(QStringLiteral("Weiterbildung4Box"));
    return hints().value(name);
}

// Frames that pop up the main window's menu on the right button.
const QStringList &menuFrames()
{
    static const QStringList list = {
        QStringLiteral("Frame16"),    QStringLiteral("Frame18"),   QStringLiteral("Frame19"),
        QStringLiteral("Frame20"),    QStringLiteral("Frame25_0"), QStringLiteral("Frame25_1"),
        QStringLiteral("Frame25_2"),  QStringLiteral("Frame25_3"), QStringLiteral("Frame27"),
        QStringLiteral("FristFrame"), QStringLiteral("VoraussetzungFrame"), QStringLiteral("StellenBeschreibungFrame"),
        QStringLiteral("SSTab6")};
    return list;
}

// Frames over which a mouse move counts as background for the hint line. The prefix takes in
// Frame25_0 to Frame25_3 of the menu list.
bool clearsInfoLine(const QString &name)
{
    return name == u"Frame18" || name == u"Frame20" || name.startsWith(u"Frame25_") || name == u"BeschreibungKeinFrame";
}

// The three arrays share the index of StellenangebotQuelle_0 to _2: 0 is the newspaper, 1 the
// website, 2 another source. Reordering them also means changing the choice of record field in
// stepOptionChosen and the letters compared in stepTextEdited.
const char16_t *const kSourceKinds[] = {u"j", u"i", u"n"};
const char16_t *const kSourceCaptions[] = {u"Aus welcher Zeitung?", u"Von welcher Homepage?", u"Aus welcher Quelle?"};
const char16_t *const kSourceCaptionsEnglish[] = {u"From which newspaper?", u"From which website?",
                                                  u"From which source?"};

} // namespace

// Makes this object the event filter of the controls that stepPointerEvent answers for. Some names
// stand in both lists; Qt keeps a filter once per object, so a second installation doesn't deliver
// events twice.
void SchreibenAssi::installStepHints()
{
    for (const QString &name : hints().keys()) {
        if (QWidget *w = widget(name)) {
            // Without mouse tracking, Qt sends move events just while a button is held, and a
            // plain hover would never reach the MouseMove branch.
            w->setMouseTracking(true);
            w->installEventFilter(this);
        }
    }
    for (const QString &name : menuFrames() + QStringList{QStringLiteral("BeschreibungKeinFrame")}) {
        if (QWidget *w = widget(name)) {
            w->setMouseTracking(true);
            w->installEventFilter(this);
        }
    }
    // The rating options need no tracking, as their hint hangs on the Enter event. Unlike the
    // loops above, this one uses widget() without a check: all four options must exist for each
    // number from 1 to 10.
    for (int n = 1; n <= 10; ++n) {
        for (const QString &option : {QStringLiteral("StelleWichtig_%1").arg(n), QStringLiteral("StelleUnwichtig_%1").arg(n),
                                      QStringLiteral("WeiterbildungWichtig_%1").arg(n),
                                      QStringLiteral("WeiterbildungUnwichtig_%1").arg(n)})
            widget(option)->installEventFilter(this);
    }
}

// Answers by object name and returns true where the event was dealt with here. A frame may have
// several roles: Frame16 shows a hint on Enter and the menu on a right press, Frame18 has the menu
// and resets the hint line on a move. A left press falls through to false.
bool SchreibenAssi::stepPointerEvent(QObject *watched, QEvent *event)
{
    const QString name = watched->objectName();
    if (event->type() == QEvent::Enter) {
        const QString hint = hintOf(name);
        if (hint.isEmpty())
            return false;
        m_ctx.state.hintLine.InfoTextHinweisSub(hint);
        return true;
    }
    if (event->type() == QEvent::MouseMove && clearsInfoLine(name)) {
        m_ctx.state.hintLine.backgroundHovered();
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress && menuFrames().contains(name)) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::RightButton) {
            popupContextMenu(mouse->globalPosition().toPoint());
            return true;
        }
    }
    return false;
}

// Fills a box from the program. m_filling is true while setText sends its signals and then gets
// its former value back, so a call during another fill doesn't end that one early.
void SchreibenAssi::showText(const QString &box, const QString &text)
{
    const QScopedValueRollback<bool> filling(m_filling, true);
    if (auto *edit = findChild<QLineEdit *>(box))
        edit->setText(text);
}

// Takes the answer into the record, brings the dependent controls up to date, sets the focus and
// then reports the change under the option's anchor. False means that the option has no special
// handling here.
bool SchreibenAssi::stepOptionChosen(QAbstractButton *option)
{
    ProgramState &s = m_ctx.state;
    Bewerbungsdaten &r = s.record;
    const QString name = option->objectName();
    const QString stem = elementStem(name);
    const int index = elementIndex(name);
    const QString anchor = LetterWizardAnchors::anchor(name);
    const bool pageShown = isVisible();
    // Focus moves just to a box that is visible, on a page that was visible when the option was
    // chosen. Hence applyDependents comes before focus() below: it can bring up the box the answer
    // asks for.
    const auto focus = [this, pageShown](const QString &box) {
        QWidget *w = widget(box);
        if (pageShown && w && w->isVisible())
            w->setFocus();
    };

    if (name == u"StellenangebotOptionJa" || name == u"StellenangebotOptionNein") {
        const bool offer = name.endsWith(u"Ja");
        // Einleitung 0 stands for no opening chosen yet. click() is used instead of setChecked, so
        // that the option's click handling runs as for a user's click.
        if (!offer && r.Einleitung == 0)
            optionNamed(QStringLiteral("Einleitung1Option"))->click();
        A::jobOffer(r, offer);
        if (!offer) {
            // The source stays in the record for a later "ja".
            for (int i = 0; i < 3; ++i)
                setChecked(QStringLiteral("StellenangebotQuelle_%1").arg(i), false);
            // Asks the buttons and not r.Einleitung: the record may already hold an opening, which
            // skips the click above, while none of the three buttons is checked.
            const bool none = !checked(QStringLiteral("Einleitung1Option")) && !checked(QStringLiteral("Einleitung2Option"))
                           && !checked(QStringLiteral("EinleitungOption"));
            if (s.BlindbewerbungFlag == -1 && none)
                optionNamed(QStringLiteral("Einleitung2Option"))->click();
        }
        applyDependents();
        changed(anchor);
        repairMainCaption();
        return true;
    }
    if (stem == u"StellenangebotQuelle" && index >= 0 && index <= 2) {
        // The kind is stored before the box is filled, as stepTextEdited uses it to decide which
        // field the typed text goes to.
        r.StellenAngebotZ = QString::fromUtf16(kSourceKinds[index]);
        // One box serves three record fields. Going from newspaper to website and back shows the
        // newspaper's name again, since each kind keeps its own text.
        const QString source = index == 0 ? r.Zeitung : index == 1 ? r.QuelleInternet : r.Quelle;
        showText(QStringLiteral("QuelleBox"), source);
        applyDependents();
        focus(QStringLiteral("QuelleBox"));
        changed(anchor);
        repairMainCaption();
        return true;
    }
    if (stem == u"HomepageOption" && index >= 0 && index <= 2) {
        r.HomePageOptionFlag = qint16(index);
        // An empty website name leaves the box as it is.
        if (!r.QuelleInternet.isEmpty())
            showText(QStringLiteral("QuelleBox"), r.QuelleInternet);
        applyDependents();
        focus(QStringLiteral("QuelleBox"));
        changed(anchor);
        return true;
    }
    // A::opening answers for each option name; Einleitung 0 means that the name is no opening, and
    // the checks below go on.
    if (const A::Opening o = A::opening(name); o.Einleitung != 0) {
        const QString text = findChild<QLineEdit *>(o.box)->text();
        r.Einleitung = qint16(o.Einleitung);
        // Openings 1 and 2 store the box's text as it stands. The user's own sentence, 3, is
        // completed first, and while the box still holds the prompt the stored sentence stays
        // untouched.
        if (o.Einleitung != 3)
            setField(o.sentenceTag, text);
        else if (!A::isOwnSentencePrompt(text))
            r.Einleitungssatz = A::completedSentence(text);
        if (o.Einleitung == 3 && isShownControl(QStringLiteral("AssiStellenangebot")))
            focus(o.box);
        changed(anchor);
        return true;
    }
    if (name.startsWith(u"EignungOption")) {
        // The number comes from the form's entry for the button, not from the button's name.
        A::suitability(r, m_form->options().value(option).value);
        changed(anchor);
        return true;
    }
    if (name == u"GehaltOptionJa" || name == u"GehaltOptionNein") {
        r.Gehaltsvorstellung = name.endsWith(u"Ja") ? QStringLiteral("j") : QStringLiteral("n");
        applyDependents();
        if (name.endsWith(u"Ja"))
            focus(QStringLiteral("GehaltBox"));
        changed(anchor);
        return true;
    }
    return false;
}

bool SchreibenAssi::stepTextEdited(QLineEdit *box)
{
    Bewerbungsdaten &r = m_ctx.state.record;
    const QString name = box->objectName();
    const QString text = box->text();
    const QString anchor = LetterWizardAnchors::anchor(name);
    if (name == u"QuelleBox") {
        // Any other kind, such as an empty one before a source is chosen, stores the text in none
        // of the three fields.
        const QString kind = r.StellenAngebotZ;
        if (kind == u"j")
            r.Zeitung = text;
        else if (kind == u"i")
            r.QuelleInternet = text;
        else if (kind == u"n")
            r.Quelle = text;
        // The guess reads the name just typed, whichever source it is.
        const QString guess = A::articleGuess(text);
        // An empty guess keeps the article chosen so far. With the guess "dem", the loop checks
        // QuelleArtikelOptionDem and unchecks the other two.
        if (!guess.isEmpty()) {
            r.Artikel = guess;
            for (const auto &[option, article] : {std::pair{u"QuelleArtikelOptionDer", u"der"},
                                                  {u"QuelleArtikelOptionDem", u"dem"}, {u"QuelleArtikelOptionDen", u"den"}})
                setChecked(QString::fromUtf16(option), guess == QStringView(article));
        }
        // Needed at each edit, because the article question depends on the text typed.
        applyDependents();
        changed(anchor);
        return true;
    }
    if (name == u"EinleitungssatzBox") {
        // Just the record gets the completed sentence; the box keeps what was typed, so the cursor
        // isn't disturbed.
        r.Einleitungssatz = A::completedSentence(text);
        changed(anchor);
        return true;
    }
    return false;
}

// True means the key is dealt with; an empty result leaves it to the caller.
std::optional<bool> SchreibenAssi::stepKeyPress(QLineEdit *box, QKeyEvent *event)
{
    const QString name = box->objectName();
    const int key = event->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    // Leads the box back to its option, so that A::opening serves both. Other boxes ask with an
    // empty name, which has to yield Einleitung 0 for the branches below to be reached.
    const A::Opening o = A::opening(name == u"Einleitungssatz1Box"   ? QStringLiteral("Einleitung1Option")
                                    : name == u"Einleitungssatz2Box" ? QStringLiteral("Einleitung2Option")
                                    : name == u"EinleitungssatzBox"  ? QStringLiteral("EinleitungOption")
                                                                     : QString());
    if (o.Einleitung != 0) {
        // Tested before the option is chosen: Escape brings back the stored sentence without
        // selecting it.
        if (key == Qt::Key_Escape) {
            box->setText(field(o.sentenceTag));
            return true;
        }
        // Writing into a sentence chooses it.
        const QString option = o.Einleitung == 1 ? QStringLiteral("Einleitung1Option")
                             : o.Einleitung == 2 ? QStringLiteral("Einleitung2Option")
                                                 : QStringLiteral("EinleitungOption");
        if (!checked(option))
            optionNamed(option)->click();
        return std::nullopt;
    }
    if (name == u"QuelleBox") {
        // Escape ends here without a change and doesn't get to the general restore below.
        if (key == Qt::Key_Escape)
            return true;
        if (enter) {
            widget(QStringLiteral("AnzeigendatumQuelleBox"))->setFocus();
            return true;
        }
        if (key == Qt::Key_Down) {
            focusNextChild();
            return true;
        }
        return std::nullopt;
    }
    // The boxes of these pages come back from their field.
    if (key == Qt::Key_Escape) {
        // A box without a tag has no field to come back from, and a read-only one is left alone;
        // both leave Escape to the caller.
        const QString tag = m_form->texts().value(box).tag;
        if (!tag.isEmpty() && !m_form->texts().value(box).readOnly) {
            box->setText(field(tag));
            return true;
        }
    }
    return std::nullopt;
}

void SchreibenAssi::stepFocusIn(QLineEdit *box)
{
    const QString name = box->objectName();
    // The prompt goes at the first focus, along with its text colour. Text of the user's own
    // doesn't contain it and stays.
    if (name == u"StellenprofilTextBox_8" && box->text().contains(u"In diesem Feld bitte kompletten")) {
        showText(name, QString());
        QPalette palette = box->palette();
        palette.setColor(QPalette::Text, Qt::black);
        box->setPalette(palette);
    }
}


bool SchreibenAssi::stepLabelPressed(const QString &name)
{
    if (name == u"Label16_24") {
        showControl(QStringLiteral("StellenprofilPicture"), false);
        return true;
    }
    return false;
}

// Works out visibility and captions anew from the checked buttons and writes nothing to the
// record, so it can run after any answer and as often as needed.
void SchreibenAssi::applyStepDependents()
{
    const ProgramState &s = m_ctx.state;
    const bool pupil = s.SchuelerversionFlag == 1;
    const bool english = s.language.englishCaptions();
    const auto bar = [this, pupil](int index, bool visible) { showVariantBar(index, visible && !pupil); };

    // Step 1.
    const bool offer = checked(QStringLiteral("StellenangebotOptionJa"));
    // Before the first answer both are false: the two follow-up frames are hidden, but
    // VoraussetzungFrame is shown.
    const bool none = checked(QStringLiteral("StellenangebotOptionNein"));
    // Stays -1 while no source is checked, as after a "nein", which unchecks all three. The
    // captions below may not be indexed then.
    int source = -1;
    for (int i = 0; i < 3; ++i) {
        if (checked(QStringLiteral("StellenangebotQuelle_%1").arg(i)))
            source = i;
    }
    const bool sourceShown = offer && source >= 0;
    showControl(QStringLiteral("StellenangebotZFrame"), offer);
    showControl(QStringLiteral("KeinStellenangebotFrame"), none);
    showControl(QStringLiteral("VoraussetzungFrame"), !none);
    showControl(QStringLiteral("VoraussetzungPicture"), offer && !pupil);
    showControl(QStringLiteral("GehaltFrame"), offer && !pupil);
    showControl(QStringLiteral("QuelleFrame"), sourceShown);
    bar(0, sourceShown);
    showControl(QStringLiteral("StellenprofilButton"), sourceShown && s.BlindbewerbungFlag != -1 && !pupil);
    if (source >= 0)
        setCaptionText(QStringLiteral("QuelleFrame"),
                       QString::fromUtf16(english ? kSourceCaptionsEnglish[source] : kSourceCaptions[source]));
    const bool internet = source == 1;
    // A website is asked for by name just with HomepageOption_1 or _2; with _0 the box stays
    // hidden. The other sources show it at once.
    const bool homepage = checked(QStringLiteral("HomepageOption_1")) || checked(QStringLiteral("HomepageOption_2"));
    showControl(QStringLiteral("QuelleBox"), !internet || homepage);
    for (int i = 0; i < 3; ++i)
        showControl(QStringLiteral("HomepageOption_%1").arg(i), internet);
    showControl(QStringLiteral("AnzeigendatumQuelleBox"), !internet);
    showControl(QStringLiteral("Label16_10"), !internet);
    const QString typed = findChild<QLineEdit *>(QStringLiteral("QuelleBox"))->text();
    // The article is asked for just when a name is typed and articleGuess finds none for it; a
    // website never needs it.
    showControl(QStringLiteral("QuelleArtikelFrame"),
                sourceShown && !internet && !typed.isEmpty() && A::articleGuess(typed).isEmpty());
    const bool salary = checked(QStringLiteral("GehaltOptionJa"));
    showControl(QStringLiteral("GehaltBox"), salary);
    showControl(QStringLiteral("Label16_12"), salary);
    showControl(QStringLiteral("GehaltPfeil"), salary);
    // The salary answer can stay "ja" after the offer is changed to "nein", so the bar needs both.
    bar(3, salary && offer);
    const QString yes = english ? QStringLiteral("yes") : QStringLiteral("ja");
    setCaptionText(QStringLiteral("GehaltOptionJa"),
                   salary ? (english ? QStringLiteral("yes (please enter:)") : QStringLiteral("ja (bitte eingeben:)")) : yes);

}

} // namespace kd
