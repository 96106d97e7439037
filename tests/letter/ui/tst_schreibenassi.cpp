#include "ProgramFixture.h"
#include "TestSupport.h"

#include "DocumentText.h"
#include "FakePlatform.h"
#include "ProgramSteps.h"
#include "letter/LetterWizardAnswers.h"
#include "letter/LetterWizardFields.h"
#include "letter/LetterWizardTexts.h"
#include "letter/ui/LetterPreviewPane.h"
#include "letter/ui/LetterStepPage.h"
#include "letter/ui/SchreibenAssi.h"
#include "session/UnloadLists.h"
#include "session/LetterVariantBars.h"
#include "management/ApplicationTable.h"
#include "management/ApplicationTableFile.h"
#include "record/FileErrorText.h"
#include "record/DataFileReader.h"
#include "record/AtomicFile.h"
#include "record/DataFileWriter.h"
#include "richtext/ui/RichTextEditor.h"
#include "session/AppContext.h"
#include "session/InfoLineView.h"
#include "session/MainWindow.h"
#include "session/ui/Twips.h"
#include "session/ui/WrappingTabBar.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolBar>
#include <QTextDocument>
#include <QToolButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;

namespace {

// The pupils of these tests apply for an apprenticeship.
LetterWizardTexts::Applicant applicantOf(bool pupil)
{
    // The proposed openings are worded by kind of applicant. Tests that switch SchuelerversionFlag
    // have to ask LetterWizardTexts for the matching kind, otherwise they would compare the
    // wizard's sentence with the wording for the other group.
    return pupil ? LetterWizardTexts::Applicant::Apprentice : LetterWizardTexts::Applicant::Adult;
}

// Letter answers beside the sample's CV (below).
void answerLetter(Bewerbungsdaten &r);

// The program's real windows over the sample application, with the main window loaded.
struct Program : ProgramFixture
{
    // The user and the input language are set before the main window loads, so it comes up with
    // both. The user's name also decides which table file tableRows() reads later, so it has to
    // stay the same between a wizard's closing and the check of its row.
    Program()
    {
        // mkpath() creates missing parent folders too and succeeds when the folder is already
        // there, so the fixture may have made part of the path before.
        QDir().mkpath(paths().datenOrdner());
        state.AktuellerBenutzer = u"Benutzer1"_s;
        state.language.setEingabeSprache(u"DE"_s);
        windows.load(u"Vantor"_s);
    }

    void loadSample()
    {
        const Expected<DataFileKind, ReadError> kind = DataFileReader::readFile(test::dataPath(u"applications/muster.kvf"_s), state.record);
        // The message may be put together on success as well, so error() is asked for only when
        // the read gave no value. Reading the sample fills the whole record; a test that wants
        // other answers sets them after this call and before open().
        QVERIFY2(kind, qPrintable(kind ? QString() : fileErrorText(kind.error())));
    }

    // Loads the wizard without showing it. The controls are filled from the state as it is at this
    // moment, so record, language and mode flags must be set before the call. A test that acts as
    // a user has to call show() afterwards, since act() refuses targets that are not visible.
    SchreibenAssi *open() { return windows.load<SchreibenAssi>(u"Schreiben_Assi"_s); }
    // The wizard shown over the sample application with the letter's answers.
    SchreibenAssi *openAnswered()
    {
        // The order matters: the sample is read first, the letter's answers are laid over it, and
        // the wizard then takes its controls from the finished record. With the answers set after
        // open() the boxes would still show the sample.
        loadSample();
        answerLetter(state.record);
        SchreibenAssi *w = open();
        if (w)
            w->show();
        return w;
    }
    // Gives an invalid QVariant when the wizard is not loaded, which the helpers below turn into
    // an empty text or false. A check such as !p.shows(...) therefore also holds for a closed
    // wizard, so it means something only together with a check that the window is there.
    QVariant wizard(const QString &control, ControlProperty property)
    {
        ManagedWindow *w = windows.find(u"Schreiben_Assi"_s);
        return w ? w->controlProperty(control, property) : QVariant();
    }
    QString text(const QString &control) { return wizard(control, ControlProperty::Text).toString(); }
    bool value(const QString &control) { return wizard(control, ControlProperty::Value).toBool(); }
    // Visible is the control's own setting and not whether it is in sight. kindLayout() expects
    // LeitendTaetigFrame to show in a wizard that was not shown at all, and the load test expects
    // frames of different steps to show at the same time.
    bool shows(const QString &control) { return wizard(control, ControlProperty::Visible).toBool(); }

    // Writes the record in the data file's layout and returns the bytes, so that comparing two
    // calls finds a change in whichever stored field it happened, without listing the fields. A
    // failed write or open gives an empty array, and two empty arrays would compare equal; the
    // load test therefore checks first that the earlier bytes are not empty.
    QByteArray dataFileBytes()
    {
        // The name is the same for each call and the file is written anew, so a caller compares
        // the returned bytes and not the files.
        const QString path = dataFile(u"vorher.kvf"_s);
        if (!DataFileWriter::write(path, state.record, DataFileLayout::Data))
            return {};
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Parses the table of the current user from disk, not from memory, so it shows what a closing
    // wizard has really written. A file that cannot be opened gives an empty list, the same as an
    // empty table; callers check the number of rows before they index into them.
    QList<ApplicationTable::Cells> tableRows()
    {
        QFile file(paths().verwaltungDatDatei(state.AktuellerBenutzer));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return ApplicationTableFile::parse(file.readAll());
    }
};

// The preview's text as the pane shows it.
QString previewText(SchreibenAssi *w)
{
    // Plain text drops the formatting, so two letters that differ in fonts or spacing alone would
    // count as equal here. The tests of the variant bars rely on this when they ask for a
    // different wording.
    return w->previewEditor()->document().body()->toPlainText();
}

// The columns of the table count from 1 and the array from 0: column 1 is cells[0]. A column of 0
// would wrap round to a huge index, so pass the constants of the Spalte namespace.
QString cell(const ApplicationTable::Cells &cells, int spalte)
{
    return cells[size_t(spalte - 1)];
}

// Letter answers beside the sample's CV, one for each kind of control the load fills.
void answerLetter(Bewerbungsdaten &r)
{
    r.Beruf = u"Industriekaufmann"_s;
    r.Firmenname = u"Muster AG"_s;
    r.Firmenort = u"80331 München"_s;
    // The record keeps the country in capitals, while the list offers it as "Deutschland". The
    // load has to find the entry regardless of case, which the load test checks on LandCombo.
    r.FirmaLand = u"DEUTSCHLAND"_s;
    r.LandInAdresseAngebenFlag = true;
    // A capital J among answers that are otherwise in small letters. The option
    // AnsprechpartnerOptionJa must still be chosen at the load, so answers are compared without
    // regard to case, as verifyShownIsStored() does too.
    r.Ansprech = u"J"_s;
    r.Geschlecht = u"Frau"_s;
    r.Anrede = u"Schneider"_s;
    r.StellenAngebot = u"j"_s;
    // The source's kind picks the field behind QuelleBox: "j" stands for the newspaper in Zeitung,
    // "i" for the internet in QuelleInternet, "n" for another source in Quelle. Here both
    // QuelleInternet and Zeitung are filled, so a load that read the wrong one would show
    // "Tagblatt" instead of "Jobportal".
    r.StellenAngebotZ = u"i"_s;
    r.QuelleInternet = u"Jobportal"_s;
    r.Zeitung = u"Tagblatt"_s;
    r.Artikel = u"dem"_s;
    // Left empty on purpose of the checks: for an empty opening the box shows the proposed
    // sentence, and for an empty salary it shows " EUR". Both are shown without being stored,
    // which the byte comparison of the load test proves.
    r.Einleitungssatz1.clear();
    r.Gehalt.clear();
    // Gives the ratings an answer other than "important": "n" must choose StudiumUnwichtig_1 and
    // leave studiumWichtig_1 free, and the "g" of the first language must choose
    // WerdegangSpracheOptionGut_1.
    r.WerdegangStudium1 = u"n"_s;
    r.Sprache1 = u"Englisch"_s;
    r.WerdegangSprache1 = u"g"_s;
    r.Reise = u"j"_s;
    r.ReiseBereitschaft = u"n"_s;
    // Without a current job the wizard asks whether the applicant is free at once, and "n" to that
    // asks for a date. These two answers are what makes FreiFrame show and FristFrame stay hidden
    // after the load.
    r.JetzigeStelle = u"n"_s;
    r.Frei = u"n"_s;
    r.Arbeitsbeginn = u"1. Mai"_s;
    // Reason 9 is the user's own sentence, so Begruendung must be filled with it; the other
    // reasons have wordings of their own.
    r.Grund = 9;
    r.Begruendung = u"Ich möchte in die Region zurück."_s;
    r.DeckAnschreiben = u"j"_s;
    r.StatusDeck = 3;
    r.Engagement = u"j"_s;
}


// One user's action on the wizard, as written in the step tables:
// "click:Control", "type:Box:text", "key:Box:Escape|Backspace|Return|Home", "erase:Box" (Backspace
// until empty), "tab:TabBar:index" (a click on the tab), "show:Control" (a page no step shows).
void act(SchreibenAssi *w, const QString &action)
{
    // value() gives an empty string for a part that is missing, so a malformed action does not run
    // past the list. For "type:QuelleBox:Nordstadt Zeitung" the parts are the verb, the object
    // name and the text. A failed check leaves only this function, which is why loops over actions
    // ask QTest::currentTestFailed() after each call.
    const QStringList parts = action.split(u':');
    QWidget *target = w->findChild<QWidget *>(parts.value(1));
    QVERIFY2(target, qPrintable(action));
    const QString verb = parts.value(0);
    // Comes before the visibility check, because its purpose is to bring up something that is
    // hidden: the enclosures page is not among the steps of the main window's list, so no step
    // switch would show it.
    if (verb == u"show") {
        target->show();
        return;
    }
    // The user reaches only what is shown.
    QVERIFY2(target->isVisible(), qPrintable(u"not shown: "_s + action));
    if (verb == u"click") {
        // Option and check boxes take the click on their indicator at the left.
        const bool indicator = qobject_cast<QRadioButton *>(target) || qobject_cast<QCheckBox *>(target);
        // An empty QPoint makes mouseClick() hit the middle of the widget. That suits push
        // buttons, but a wide option with a short caption has nothing to hit there. For an option
        // 20 pixels high the click goes to (6, 10).
        QTest::mouseClick(target, Qt::LeftButton, {}, indicator ? QPoint(6, target->height() / 2) : QPoint());
    } else if (verb == u"type") {
        // Joins what the split took apart, so a text may itself contain colons: "type:Box:a:b"
        // types "a:b".
        QTest::keyClicks(target, parts.mid(2).join(u':'));
    } else if (verb == u"key") {
        // A name that is not in this table gives key code 0 instead of a failure, so a new key has
        // to be entered here before a row uses it.
        static const QHash<QString, Qt::Key> keys = {{u"Escape"_s, Qt::Key_Escape}, {u"Backspace"_s, Qt::Key_Backspace},
                                                     {u"Return"_s, Qt::Key_Return}, {u"Home"_s, Qt::Key_Home}};
        QTest::keyClick(target, keys.value(parts.value(2)));
    } else if (verb == u"erase") {
        auto *edit = qobject_cast<QLineEdit *>(target);
        QVERIFY(edit);
        // The caret goes to the end without a selection, so Backspace takes one character at a
        // time and the wizard reacts to each shorter text as it would for a user. The loop ends
        // when the box is empty, so the box has to accept Backspace.
        edit->end(false);
        while (!edit->text().isEmpty())
            QTest::keyClick(edit, Qt::Key_Backspace);
    } else if (verb == u"tab") {
        // The tab's own button, wherever the strip has put it.
        auto *tabs = qobject_cast<WrappingTabBar *>(target);
        // The index counts from 0 and is the tab's number, not its place on the screen, because
        // the strip may wrap onto several rows.
        QVERIFY(tabs && tabs->tabButton(parts.value(2).toInt()));
        QTest::mouseClick(tabs->tabButton(parts.value(2).toInt()), Qt::LeftButton);
    } else {
        QFAIL(qPrintable(u"unknown action "_s + action));
    }
}

// The columns of every step's table.
void stepColumns()
{
    // Rows are filled by position, so the order of these calls is the order of the values after
    // newRow(), while answerStep() fetches them by name. A new column has to be added in both
    // functions and in the rows of all the step tables.
    QTest::addColumn<QStringList>("setup");   // "Tag=value" written into the record before the load
    QTest::addColumn<QStringList>("actions"); // see act()
    QTest::addColumn<QStringList>("fields");  // "Tag=value" expected afterwards
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    QTest::addColumn<QStringList>("values");  // "Control=caption" or "Control=1" / "Control=0" (option state)
    QTest::addColumn<int>("counted");         // growth of `StatusSchreiben`
    QTest::addColumn<QString>("preview");     // text the preview shows; "" any new preview; "-" none
    QTest::addColumn<int>("mark");            // the step's done mark afterwards: 1, 0, or -1 not checked
}

// Answers one step as a user would and checks the record, the frames, the count, the
// preview and the step's done mark in the main window.
void answerStep(int step)
{
    QFETCH(QStringList, setup);
    QFETCH(QStringList, actions);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    QFETCH(QStringList, values);
    QFETCH(int, counted);
    QFETCH(QString, preview);
    QFETCH(int, mark);
    // A new program for each row, so that counts, flags and once-a-run questions of one row cannot
    // reach the next.
    Program p;
    p.loadSample();
    Bewerbungsdaten &r = p.state.record;
    // The sample brings a count of its own. Starting from 0 makes the final value equal to the
    // growth that the row states in "counted".
    r.StatusSchreiben = 0;
    // The setup is written before the wizard opens, because the load reads it. The tag is what
    // stands before the first "=", and the rest is the value even if it has further "=" signs;
    // "Quelle=" therefore empties the field. Entries are applied in order, so a later one for the
    // same tag wins.
    for (const QString &f : setup)
        QVERIFY2(LetterWizardFields::set(r, f.section(u'=', 0, 0), f.section(u'=', 1)), qPrintable(f));
    SchreibenAssi *w = p.open();
    QVERIFY(w);
    w->show();
    // The letter wizard is chosen in the main window first and its step second, as a user would.
    // The comparison after it makes sure that the switch has really happened, since otherwise the
    // actions would fail one by one as "not shown".
    p.main().set(u"AssistentStatus_1"_s, ControlProperty::Value, true);
    p.main().set(u"AssistentStatusSchreiben_%1"_s.arg(step), ControlProperty::Value, true);
    QCOMPARE(p.state.wizards.AnschreibenSchritt, qint16(step));
    // Taken after the load and the step switch, because both may build a preview. From here on the
    // count grows through the row's actions alone.
    const int previews = w->previewPane()->shownCount();
    for (const QString &a : actions) {
        act(w, a);
        // act() reports its failures to the test but returns to this loop. Without the check the
        // remaining actions would run on a wizard in an unexpected state and bury the first
        // message.
        if (QTest::currentTestFailed())
            return;
    }
    for (const QString &f : fields) {
        const QString tag = f.section(u'=', 0, 0);
        // Compares the stored text exactly, including case and trailing blanks. That is how a row
        // can tell "Ich bewerbe mich" in the box from "Ich bewerbe mich. " in the record.
        QVERIFY2(LetterWizardFields::text(r, tag) == f.section(u'=', 1),
                 qPrintable(tag + u": "_s + LetterWizardFields::text(r, tag)));
    }
    for (const QString &c : shown)
        QVERIFY2(p.shows(c), qPrintable(u"hidden: "_s + c));
    for (const QString &c : hidden)
        QVERIFY2(!p.shows(c), qPrintable(u"shown: "_s + c));
    for (const QString &v : values) {
        const QString control = v.section(u'=', 0, 0);
        const QString expected = v.section(u'=', 1);
        // A lone "1" or "0" means an option's state, so a caption that is just "1" or "0" cannot
        // be checked with this column.
        if (expected == u"1" || expected == u"0")
            QVERIFY2(p.value(control) == (expected == u"1"), qPrintable(v));
        else
            QVERIFY2(p.text(control) == expected, qPrintable(control + u": "_s + p.text(control)));
    }
    QCOMPARE(r.StatusSchreiben, qint16(counted));
    if (preview == u"-") {
        // Equal counts mean that the preview was not rebuilt at all, not merely that it reads the
        // same.
        QCOMPARE(w->previewPane()->shownCount(), previews);
    } else {
        QVERIFY(w->previewPane()->shownCount() > previews);
        // An empty expected text is contained in whatever the preview shows, so for such rows the
        // grown count above is the whole check.
        QVERIFY2(previewText(w).contains(preview), qPrintable(previewText(w)));
    }
    // The step is left last, after the frames, values and preview have been checked on the page
    // the actions worked on. For step 4 the list goes to step 0 and AnschreibenErledigtFlag_4 is
    // read; step 0 itself would go to step 1. Rows that state -1 skip this.
    if (mark >= 0) {
        // The main window ticks its step marks at the next step switch.
        p.main().set(u"AssistentStatusSchreiben_%1"_s.arg(step == 0 ? 1 : 0), ControlProperty::Value, true);
        QCOMPARE(p.main().get(u"AnschreibenErledigtFlag_%1"_s.arg(step), ControlProperty::Value).toBool(), mark == 1);
    }
}

// Whether the control shows on its step: a hidden frame hides its controls; the step itself
// need not be the one in sight, but it is one the main window's list of steps offers.
bool shownOnItsStep(const QWidget *control, const QWidget *window, const MainWindow &main)
{
    // The position in this list is the step's number in the main window, so the order must not
    // change: AssiWerdegang at 3 belongs to AssistentStatusSchreiben_3. A page that is missing
    // here, such as the enclosures page, gives -1 and counts as offered.
    static const QStringList steps = {u"AssiFirmenadresse"_s, u"AssiStellenangebot"_s, u"AssiArbeitsbeginn"_s,
                                      u"AssiWerdegang"_s,     u"AssiFremdsprachen"_s,  u"AssiKenntnisse"_s,
                                      u"AssiEigenschaften"_s, u"AssiDienstreise"_s,    u"AssiGrund"_s,
                                      u"AssiSonstiges"_s};
    // Climbs from the control to the window and stops at the first hidden ancestor. isHidden() is
    // used and not isVisible(), because it tells of a widget's own state, while isVisible() would
    // be false for everything on a page that is not in sight. For step pages their hidden state is
    // passed over: one of them is in sight at a time, and what counts is whether the main window
    // offers the step. In a pupil's letter this leaves out the whole career page.
    for (const QWidget *w = control; w && w != window; w = w->parentWidget()) {
        if (qobject_cast<const LetterStepPage *>(w)) {
            const qsizetype step = steps.indexOf(w->objectName());
            if (step >= 0 && !main.isVisible(u"AssistentStatusSchreiben_%1"_s.arg(step)))
                return false;
        } else if (w->isHidden()) {
            return false;
        }
    }
    return true;
}

// Every option, check box, list and style button the wizard shows stands for what is stored:
// the record's answer as the letter reads it, or, for the few that set the program's own
// settings, the user's settings.
void verifyShownIsStored(Program &p, SchreibenAssi *w, const QString &when)
{
    // A copy of the answers as they are now, so the function has to be called again after each
    // action. It is compared through shownAnswers() because some answers are shown by default
    // without being stored in the raw record.
    const Bewerbungsdaten r = LetterWizardAnswers::shownAnswers(p.state.record, p.state.SchuelerversionFlag == 1);
    const BenutzerCfg &cfg = p.state.benutzerCfg;
    const auto &options = w->form().options();
    const MainWindow main = p.main();
    int compared = 0;
    // findChildren() also delivers push and tool buttons, which have no stored state of this kind;
    // the cast sorts them out. The style buttons are checked by the loop over the variant bars
    // further down.
    for (QAbstractButton *b : w->findChildren<QAbstractButton *>()) {
        if ((!qobject_cast<QRadioButton *>(b) && !qobject_cast<QCheckBox *>(b)) || !shownOnItsStep(b, w, main))
            continue;
        const QString name = b->objectName();
        bool stored = false;
        // The form's own table ties an option to a tag and the value it stands for. An option must
        // be on exactly when the record holds that value, so a group with two options on, or with
        // none on for a stored answer, fails.
        if (const auto bound = options.constFind(b); bound != options.cend())
            stored = LetterWizardFields::text(r, bound->tag).compare(bound->value, Qt::CaseInsensitive) == 0;
        else if (name.startsWith(u"BerufstypOption_"))
            stored = name.section(u'_', 1).toInt() == r.BerufsArt;
        else if (name == u"ModernCheck")
            stored = cfg.TextvarianteSelbstsicher == 1;
        else if (name.startsWith(u"AnlagenOrtOption_"))
            stored = name.section(u'_', 1).toInt() == (cfg.AnlagenAufDeckblattFlag == 1 ? 2 : 1);
        else
            QFAIL(qPrintable(u"no stored answer known for "_s + name));
        QVERIFY2(b->isChecked() == stored,
                 qPrintable(when + u": "_s + name + (b->isChecked() ? u" chosen, not stored"_s : u" stored, not chosen"_s)));
        ++compared;
    }
    for (const QComboBox *list : w->findChildren<QComboBox *>()) {
        if (!shownOnItsStep(list, w, main))
            continue;
        // Makes sure that a further list added to the wizard is noticed, since the comparison
        // below knows just the country.
        QCOMPARE(list->objectName(), u"LandCombo"_s);
        // The country counts with its tick only.
        if (!r.LandInAdresseAngebenFlag)
            continue;
        QVERIFY2(list->currentText().compare(r.FirmaLand, Qt::CaseInsensitive) == 0,
                 qPrintable(when + u": the country list shows "_s + list->currentText() + u", stored: "_s + r.FirmaLand));
    }
    const auto &bars = w->form().variantBars();
    for (auto bar = bars.cbegin(); bar != bars.cend(); ++bar) {
        if (!shownOnItsStep(bar->buttons, w, main))
            continue;
        // Styles are stored from 0 while the buttons are numbered from 1 in their names: a stored
        // 2 means that keys.at(2), the button ending in _3, is checked and the others of its bar
        // are not.
        const int stored = LetterWizardFields::text(r, LetterVariantBars::bar(bar.key()).tag).toInt();
        for (qsizetype i = 0; i < bar->keys.size(); ++i)
            QVERIFY2(bar->keys.at(i)->isChecked() == (i == stored),
                     qPrintable(when + u": "_s + bar->keys.at(i)->objectName() + u", stored style "_s + QString::number(stored)));
    }
    // Guards the test itself: if the visibility rule left out too many controls, the loops would
    // compare next to nothing and still pass.
    QVERIFY(compared > 20);
}

// A box's whole text replaced as a user does it: into the box, all of it selected, the new text
// typed, and on with Tab.
bool retype(FlowFixture &p, const QString &window, const QString &box, const QString &text)
{
    // Returns false for a box that is missing or not in sight, so the caller's QVERIFY reports it.
    auto *edit = ProgramSteps::control<QLineEdit>(p, window, box);
    if (!edit || !edit->isVisible())
        return false;
    // A mouse reason does not select the text, unlike arriving with Tab, so Ctrl+A has to do it
    // before the new text is typed over the old. The closing Tab takes the focus away, which lets
    // the window run what it does when a box is left.
    edit->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Tab);
    ProgramSteps::settle();
    // Also false if the window changed the text while it was left, for instance by correcting it,
    // so success means the box holds exactly what was typed.
    return edit->text() == text;
}

// The letter as its generator makes it for the output window, in `language`, as plain text.
QString finalLetter(Program &p, const QString &language)
{
    // The language has to be set before the generator loads. It stays set afterwards: a caller
    // that goes on with the German interface has to set it back, as
    // proposedOpeningNamesTheCurrentTitle() does.
    p.state.app.outputLanguage.AusgabeSprache = language;
    // If the generator does not load, the empty text makes the caller's search for the salutation
    // fail, so this is not mistaken for a letter.
    ManagedWindow *generator = p.windows.load(u"DruckenSchreiben"_s);
    if (!generator)
        return {};
    generator->pressControl(u"OK"_s);
    ProgramSteps::settle();
    // Reads the temporary document the generator wrote when OK was pressed. settle() before it
    // lets pending events run, so the document is complete when it is read.
    const QString text = ownEngineText(p.paths().tempDocument(Paths::TempDocument::AnschreibenTMP));
    p.windows.unload(u"DruckenSchreiben"_s);
    ProgramSteps::settle();
    return text;
}

// The main window's info line as far as the hints reach it.
struct RecordedInfoLine : InfoLineView
{
    QString text;
    void showInfoText(const QString &t) override { text = t; }
    void clearStatusPanel() override { text.clear(); }
};

} // namespace

// Qt Test runs the private slots in the order they stand here and calls a slot once for each row
// of the slot with the same name and _data. No slot relies on an earlier one, because each builds
// its own Program; keep it so, since single slots can be run by name. The slots named step1 to
// step9 and enclosures leave the work to answerStep().
class TestSchreibenAssi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Loading shows the record in the controls, in either interface and mode, and changes
    // nothing of it: the data file written afterwards is the one written before.
    void loadShowsTheRecordAndChangesNothing_data()
    {
        // Crosses both interface languages with both modes, because captions depend on the
        // language, the offered parts on the mode, and one question on both together.
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("pupil");
        QTest::newRow("German, standard") << u"DE"_s << false;
        QTest::newRow("German, pupil") << u"DE"_s << true;
        QTest::newRow("English, standard") << u"EN"_s << false;
        QTest::newRow("English, pupil") << u"EN"_s << true;
    }
    void loadShowsTheRecordAndChangesNothing()
    {
        QFETCH(QString, language);
        QFETCH(bool, pupil);
        Program p;
        p.loadSample();
        answerLetter(p.state.record);
        // Language and mode are set after the fixture has loaded the main window and before the
        // wizard loads, so the wizard must take both from the state at its own load.
        p.state.language.setEingabeSprache(language);
        p.state.SchuelerversionFlag = pupil ? 1 : 0;
        // Set to 0 so that the check at the end means something: an edit sets this flag to -1, so
        // a load that stores something would show.
        p.state.app.file.DatenGeaendertFlag = 0;
        const QByteArray before = p.dataFileBytes();
        QVERIFY(!before.isEmpty());

        SchreibenAssi *w = p.open();
        QVERIFY(w);
        w->show();
        QVERIFY(p.asker.asked.isEmpty()); // the sample's CV is complete
        // The flag is 1 while the wizard is open. Closing it, or a load that breaks off for the CV
        // wizard, brings it back to 0, as other tests here check.
        QCOMPARE(p.state.SchreibenAssiOffenFlag(), qint16(1));

        const Bewerbungsdaten &r = p.state.record;
        // Texts that are not plain copies of the record are the point of this list: the salary box
        // shows the bare currency, the country appears in its listed spelling, and the first
        // opening is the proposal for the job title although its field is empty.
        const QList<std::pair<QString, QString>> texts = {
            {u"BerufBox"_s, r.Beruf},
            {u"FirmennameBox"_s, r.Firmenname},
            {u"FirmenortBox"_s, r.Firmenort},
            {u"FirmenstrasseBox"_s, r.Firmenstrasse},
            {u"AnredeBox"_s, u"Schneider"_s},
            {u"QuelleBox"_s, u"Jobportal"_s},
            {u"Sprache1Box"_s, u"Englisch"_s},
            {u"ArbeitsbeginnBox"_s, u"1. Mai"_s},
            {u"BegruendungBox"_s, r.Begruendung},
            {u"Studium1Box"_s, r.Studium1},
            {u"Stelle1Box"_s, r.Stelle1},
            {u"GehaltBox"_s, u" EUR"_s},
            {u"LandCombo"_s, u"Deutschland"_s},
            {u"Einleitungssatz1Box"_s, LetterWizardTexts::defaultOpening1(applicantOf(pupil), r.Beruf)},
        };
        for (const auto &[control, expected] : texts)
            QVERIFY2(p.text(control) == expected, qPrintable(control + u": " + p.text(control)));
        // Each option follows from one line of answerLetter() or from a default: "i" as the source
        // chooses StellenangebotQuelle_1, reason 9 chooses GrundOption_9, "n" for being free
        // chooses FreiOptionNein.
        for (const char16_t *option : {u"AnsprechpartnerOptionJa", u"FrauOption", u"StellenangebotOptionJa",
                                       u"StellenangebotQuelle_1", u"QuelleArtikelOptionDem", u"DienstreisenOptionJa",
                                       u"DienstreisenBereitOptionNein", u"JetzigeStelleOptionNein", u"FreiOptionNein",
                                       u"GrundOption_9", u"CheckAnschreiben", u"StudiumUnwichtig_1",
                                       u"WerdegangSpracheOptionGut_1", u"EngagementJa", u"LandCheck", u"AnlagenOrtOption_1"})
            QVERIFY2(p.value(QString::fromUtf16(option)), qPrintable(QString::fromUtf16(option)));
        // The counterparts, so that a load that switches too much on fails as well. The small
        // first letters of two names are right: object names are matched with their case.
        for (const char16_t *option : {u"ansprechpartnerOptionNein", u"HerrOption", u"StellenangebotOptionNein",
                                       u"FreiOptionJa", u"CheckLebenslauf", u"studiumWichtig_1", u"EngagementNein"})
            QVERIFY2(!p.value(QString::fromUtf16(option)), qPrintable(QString::fromUtf16(option)));
        // The frames that follow the answers.
        for (const char16_t *shown : {u"NameFrame", u"DienstreisenBereitFrame", u"FreiFrame", u"Image5"})
            QVERIFY2(p.shows(QString::fromUtf16(shown)), qPrintable(QString::fromUtf16(shown)));
        // Each of these frames needs an answer the record does not have: a current job, a required
        // move, an application without an offer, and the management kind.
        for (const char16_t *hidden : {u"FristFrame", u"UmzugBereitFrame", u"KeinStellenangebotFrame", u"LeitendTaetigFrame"})
            QVERIFY2(!p.shows(QString::fromUtf16(hidden)), qPrintable(QString::fromUtf16(hidden)));
        // A slot without an entry cannot be rated.
        QVERIFY(p.wizard(u"StelleWichtig_1"_s, ControlProperty::Enabled).toBool());
        // The wizard shows ten job slots and the sample leaves the tenth empty. Its rating is
        // disabled, so no rating can be stored for a job that does not exist.
        QVERIFY(!p.wizard(u"StelleWichtig_10"_s, ControlProperty::Enabled).toBool());

        // The modes.
        const MainWindow main = p.main();
        // A pupil's letter has no requirements, no style bars and no kinds of application, and its
        // main window leaves out the career step.
        QCOMPARE(p.shows(u"VoraussetzungPicture"_s), !pupil);
        QCOMPARE(p.shows(u"StellenprofilButton"_s), !pupil);
        QCOMPARE(p.shows(u"CoolbarTextVarianten_0"_s), !pupil);
        QCOMPARE(p.shows(u"BerufstypOption_0"_s), !pupil);
        QCOMPARE(main.isVisible(u"AssistentStatusSchreiben_3"_s), !pupil);
        // With the career step gone the step after it moves up, from 1320 to 1080, and the list's
        // frame shrinks by 1200 from 2850 to 1650. Both sides are stated in the window's own units
        // and not in pixels.
        QCOMPARE(main.get(u"AssistentStatusSchreiben_4"_s, ControlProperty::Top).toInt(), pupil ? 1080 : 1320);
        QCOMPARE(main.get(u"AssistentSchreibenPicture"_s, ControlProperty::Height).toInt(), pupil ? 1650 : 2850);
        const bool english = language == u"EN";
        // The pupils' wording of this question is expected in one of the four rows, German with
        // pupil mode; the other three expect the same standard caption.
        QCOMPARE(p.text(u"Frame18"_s), pupil && !english ? u"Sind Sie noch in schulischer Ausbildung?"_s
                                                        : u"Sind Sie noch in einem Arbeitsverhältnis?"_s);
        QCOMPARE(p.text(u"weiter"_s), english ? u"&Next/Continue"_s : u"&Weiter"_s);
        QCOMPARE(p.text(u"HerrOption"_s), english ? u"Mister"_s : u"Herr"_s);
        QCOMPARE(p.text(u"StelleWichtig_3"_s), english ? u"Yes"_s : u"ja"_s);
        QCOMPARE(p.text(u"WeiterbildungUnwichtig_2"_s), english ? u"unimportant"_s : u"unwichtig"_s);
        QCOMPARE(p.text(u"GehaltFrame"_s), english ? u" Is there a demand for your salary expectations?"_s
                                                   : u"Ist die Angabe einer Gehaltsvorstellung gefordert?"_s);

        // The first preview was built, and nothing of the application changed.
        QVERIFY(w->previewPane()->shownCount() >= 1);
        QCOMPARE(p.state.app.file.DatenGeaendertFlag, qint16(0));
        // The strongest check of the test: the boxes show a proposed opening and a currency, yet
        // the written file is the same byte for byte, so showing a default must not store it.
        QCOMPARE(p.dataFileBytes(), before);
    }

    // The kind of application changes the salary question and the senior-position question.
    void kindLayout_data()
    {
        // Kind 1 changes the word for pay in the question, and kind 3 adds the question about a
        // senior position. Kind 0 is the reference for both.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("salary");
        QTest::addColumn<bool>("senior");
        QTest::newRow("standard") << 0 << u"Ist die Angabe einer Gehaltsvorstellung gefordert?"_s << false;
        QTest::newRow("worker") << 1 << u"Ist die Angabe einer Lohnvorstellung gefordert?"_s << false;
        QTest::newRow("management") << 3 << u"Ist die Angabe einer Gehaltsvorstellung gefordert?"_s << true;
    }
    void kindLayout()
    {
        QFETCH(int, kind);
        QFETCH(QString, salary);
        QFETCH(bool, senior);
        Program p;
        p.loadSample();
        p.state.record.BerufsArt = qint16(kind);
        // The wizard is loaded and not shown, which is enough here because captions and the
        // visible setting are read from the controls themselves.
        QVERIFY(p.open());
        QCOMPARE(p.text(u"GehaltFrame"_s), salary);
        QCOMPARE(p.shows(u"LeitendTaetigFrame"_s), senior);
        // The second proposal is worded by the kind as well, unlike the first one, whose text is
        // made from applicant and job title alone.
        QCOMPARE(p.text(u"Einleitungssatz2Box"_s), LetterWizardTexts::defaultOpening2(LetterWizardTexts::Applicant::Adult, kind, p.state.record.Beruf));
    }

    // Jobs in slots 1 to 15: the wizard shows slots 6 to 15, the record keeps its slots.
    void jobsAboveTenAreShownWithoutMovingTheRecord()
    {
        Program p;
        p.loadSample();
        // Three slots are enough to tell a shifted view from a moved record: 1 falls out of view,
        // 6 becomes the first shown and 15 the last.
        QString *employers[] = {&p.state.record.Stelle1, &p.state.record.Stelle6, &p.state.record.Stelle15};
        *employers[0] = u"Erste GmbH"_s;
        *employers[1] = u"Sechste GmbH"_s;
        *employers[2] = u"Fünfzehnte GmbH"_s;
        // This flag makes the wizard start five slots later. Box n then shows slot n + 5: box 1
        // shows slot 6 and box 10 shows slot 15.
        p.state.record.FlagStelle15 = 1;
        const QByteArray before = p.dataFileBytes();
        SchreibenAssi *w = p.open();
        QVERIFY(w);
        QCOMPARE(w->jobOffset(), 5);
        QCOMPARE(p.text(u"Stelle1Box"_s), u"Sechste GmbH"_s);
        QCOMPARE(p.text(u"Stelle10Box"_s), u"Fünfzehnte GmbH"_s);
        QCOMPARE(p.state.record.Stelle1, u"Erste GmbH"_s);
        // A wizard that copied the jobs down in the record to show them would pass the box checks
        // and fail here, because the file's slots would have changed.
        QCOMPARE(p.dataFileBytes(), before);

        p.state.record.FlagStelle15 = 0;
        // The offset is settled when the wizard loads, so changing the flag needs a fresh load to
        // be seen. With the flag at 0, box 1 is slot 1 again.
        p.windows.unload(u"Schreiben_Assi"_s);
        w = p.open();
        QCOMPARE(w->jobOffset(), 0);
        QCOMPARE(p.text(u"Stelle1Box"_s), u"Erste GmbH"_s);
    }

    // The wizard's height follows the main window's within its limits, and the parts that hang
    // from the bottom follow it.
    void sizeFollowsTheMainWindow_data()
    {
        // The middle row gives the wizard 1700 less than the main window, 11000 to 9300, while the
        // outer rows stand at the limits 7450 and 12000. The last column keeps a distance of 5500
        // to the height in the middle and large rows (9300 - 3800, 12000 - 6500); in the small row
        // that would give 1950, but 3720 is expected, so the part does not move up without end.
        QTest::addColumn<int>("mainHeight");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("conditionsTop");
        QTest::newRow("small") << 8000 << 7450 << 3720;
        QTest::newRow("middle") << 11000 << 9300 << 3800;
        QTest::newRow("large") << 20000 << 12000 << 6500;
    }
    void sizeFollowsTheMainWindow()
    {
        QFETCH(int, mainHeight);
        QFETCH(int, height);
        QFETCH(int, conditionsTop);
        QCOMPARE(SchreibenAssi::wizardHeight(mainHeight), height);
        Program p;
        p.loadSample();
        auto *main = dynamic_cast<QWidget *>(p.main().window());
        QVERIFY(main);
        // resize() sets the size without the window's frame and in whole pixels, so the outer
        // height is not exactly the row's figure. The expected height is therefore computed again
        // from the frame's geometry before the parts are checked.
        main->resize(main->width(), Twips::toPixels(mainHeight));
        SchreibenAssi *w = p.open();
        QVERIFY(w);
        const int actual = SchreibenAssi::wizardHeight(Twips::fromPixels(main->frameGeometry().height()));
        QCOMPARE(p.wizard(u"AssiStellenangebot"_s, ControlProperty::Height).toInt(), actual - 1400);
        QCOMPARE(p.wizard(u"OK"_s, ControlProperty::Top).toInt(), actual - 600);
        QCOMPARE(p.wizard(u"Picture11"_s, ControlProperty::Height).toInt(), actual - 1500);
        // The fixed figure is valid for the row's exact height. At the limits a few units more or
        // less on the main window change nothing, while in the middle row the real height may
        // differ and the check is then passed over.
        if (actual == height)
            QCOMPARE(p.wizard(u"VoraussetzungPicture"_s, ControlProperty::Top).toInt(), conditionsTop);
    }

    // A CV without name, town or first school: the question is asked once a run when answered
    // No; Yes opens the CV wizard instead and asks again next time.
    void incompleteCvAsks()
    {
        Program p;
        // No sample is loaded, so the CV is empty and the question comes up during the load. The
        // answer has to be in the queue before open(), as the load waits for it.
        p.asker.answers.enqueue(Prompt::Answer::No);
        QVERIFY(p.open());
        QCOMPARE(p.asker.asked.size(), 1);
        QCOMPARE(p.asker.asked.first().title, u"Hinweis:"_s);
        QCOMPARE(p.asker.asked.first().text, LetterWizardTexts::completenessQuestion());
        // The value -1 remembers that the user declined. It belongs to the running program and not
        // to the window, so closing and opening the wizard does not ask a second time and the
        // count stays at 1.
        QCOMPARE(p.state.wizards.FehlendeLebenslaufDatenHinweisFlag, qint16(-1));
        QCOMPARE(p.text(u"Einleitungssatz1Box"_s), LetterWizardTexts::defaultOpening1(LetterWizardTexts::Applicant::Adult, QString()));
        p.windows.unload(u"Schreiben_Assi"_s);
        QVERIFY(p.open());
        QCOMPARE(p.asker.asked.size(), 1);

        // A second program is needed, because the first one has already noted the answer No and
        // would not ask.
        Program yes;
        yes.asker.answers.enqueue(Prompt::Answer::Yes);
        SchreibenAssi *w = yes.open();
        // The load hands back the window even though it broke off, so loadStopped() has to tell
        // the two cases apart.
        QVERIFY(w && w->loadStopped());
        // The switch to the CV wizard happens after the load has returned, through the event loop,
        // so the test waits up to two seconds for it instead of checking at once.
        QVERIFY(test::waitFor([&yes] { return yes.windows.isLoaded(u"Leben_Assi"_s); }, 2000));
        QVERIFY(!yes.windows.isLoaded(u"Schreiben_Assi"_s));
        QCOMPARE(yes.state.wizards.FehlendeLebenslaufDatenHinweisFlag, qint16(0));
        QCOMPARE(yes.state.SchreibenAssiOffenFlag(), qint16(0));
    }

    // Typing into a field of each step stores it at once and rebuilds the preview; the fields of
    // the letter's head show in the preview, with the caret behind them.
    void everyStepsFieldsReachTheRecordAndThePreview_data()
    {
        // The number in a row's name is the step the box belongs to. Box and tag are listed
        // separately since they often differ: StellenprofilTextBox_2 stores into FirmaFachwissen1.
        // False in the last column means that the preview's text is not searched, not that the
        // text must be missing there.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("inPreview");
        QTest::newRow("0 job title") << u"BerufBox"_s << u"Beruf"_s << u"Lagerist"_s << true;
        QTest::newRow("0 company") << u"FirmennameBox"_s << u"Firmenname"_s << u"Alpha GmbH"_s << true;
        QTest::newRow("0 street") << u"FirmenstrasseBox"_s << u"Firmenstrasse"_s << u"Ringweg 2"_s << true;
        QTest::newRow("0 department") << u"FirmenabteilungBox"_s << u"FirmenAbteilung"_s << u"Einkauf"_s << true;
        QTest::newRow("1 date of the offer") << u"AnzeigendatumQuelleBox"_s << u"Anzeigendatum"_s << u"3.4.2026"_s << false;
        QTest::newRow("1 requirement") << u"StellenprofilTextBox_2"_s << u"FirmaFachwissen1"_s << u"SAP"_s << false;
        QTest::newRow("2 notice") << u"FristBox"_s << u"Frist"_s << u"drei Monate"_s << false;
        QTest::newRow("3 task") << u"AufgabeBox"_s << u"Aufgabe"_s << u"Disposition"_s << false;
        QTest::newRow("4 language") << u"Sprache2Box"_s << u"Sprache2"_s << u"Polnisch"_s << false;
        QTest::newRow("5 knowledge") << u"SonstigeKenntnisseBox_3"_s << u"SonstigeKenntnis3"_s << u"Staplerschein"_s
                                     << false;
        QTest::newRow("8 own reason") << u"BegruendungBox"_s << u"Begründung"_s << u"Umzug"_s << false;
        QTest::newRow("9 licence") << u"FuehrerscheinKlasseBox"_s << u"Führerscheinklasse"_s << u"B"_s << false;
        QTest::newRow("enclosures") << u"Anlage2Box"_s << u"Anlage2"_s << u"Zeugnisse"_s << false;
    }
    void everyStepsFieldsReachTheRecordAndThePreview()
    {
        QFETCH(QString, box);
        QFETCH(QString, tag);
        QFETCH(QString, typed);
        QFETCH(bool, inPreview);
        Program p;
        p.loadSample();
        SchreibenAssi *w = p.open();
        QVERIFY(w);
        w->show();
        auto *edit = w->findChild<QLineEdit *>(box);
        QVERIFY(edit);
        // The box is emptied before the previews are counted, so a preview built by the clearing
        // is not taken for one built by the typing.
        edit->clear();
        const int shown = w->previewPane()->shownCount();
        QTest::keyClicks(edit, typed);
        QCOMPARE(LetterWizardFields::text(p.state.record, tag), typed);
        // The value -1 marks the data as changed, which is what later makes the program aware of
        // unsaved work. Storing without setting it would lose the user's input quietly.
        QCOMPARE(p.state.app.file.DatenGeaendertFlag, qint16(-1));
        QVERIFY(w->previewPane()->shownCount() > shown);
        if (inPreview) {
            const QString text = previewText(w);
            const qsizetype at = text.indexOf(typed);
            QVERIFY2(at >= 0, qPrintable(text.left(300)));
            // The caret must lie beyond the end of the typed text. With "Lagerist", 8 characters,
            // found at 100, the caret has to be greater than 108, so a caret left in front of or
            // inside the text fails.
            QVERIFY(w->previewPane()->caret() > at + typed.size());
        }
    }

    // The company's name keeps its done flag and its first-input count; Esc brings back the
    // name the box had when it got the focus.
    void companyNameFlagCountAndEscape()
    {
        Program p;
        p.loadSample();
        Bewerbungsdaten &r = p.state.record;
        // Empty name, flag 0 and count 0 are the state before the first input, which is what the
        // count reacts to.
        r.Firmenname.clear();
        r.FlagFirmenadresse = 0;
        r.StatusSchreiben = 0;
        SchreibenAssi *w = p.open();
        w->show();
        auto *name = w->findChild<QLineEdit *>(u"FirmennameBox"_s);
        // The focus comes first, because Escape returns to the text the box had at that moment,
        // which is the empty one here.
        name->setFocus();
        QTest::keyClicks(name, u"AB"_s);
        QCOMPARE(r.FlagFirmenadresse, qint16(1));
        // Two letters raise the count by one and not by two: it counts the change from empty to
        // filled. Emptying the box takes the count and the flag back, so typing and deleting
        // leaves no trace.
        QCOMPARE(r.StatusSchreiben, qint16(1));
        QTest::keyClick(name, Qt::Key_Backspace);
        QTest::keyClick(name, Qt::Key_Backspace);
        QCOMPARE(r.StatusSchreiben, qint16(0));
        QCOMPARE(r.FlagFirmenadresse, qint16(0));
        QTest::keyClicks(name, u"Neu"_s);
        QTest::keyClick(name, Qt::Key_Escape);
        QCOMPARE(name->text(), QString());
        QCOMPARE(r.Firmenname, QString());
    }

    // Leaving the company's street offers the spelling with "ß" once a run.
    void streetSpellingOnceARun()
    {
        Program p;
        p.loadSample();
        SchreibenAssi *w = p.open();
        w->show();
        auto *street = w->findChild<QLineEdit *>(u"FirmenstrasseBox"_s);
        // Sends the focus event straight to the box, so the result does not depend on whether the
        // test's window is the active one on the desktop.
        const auto leave = [street] {
            QFocusEvent out(QEvent::FocusOut);
            QApplication::sendEvent(street, &out);
        };
        street->setText(u"Hauptstrasse 1"_s);
        p.asker.answers.enqueue(Prompt::Answer::Yes);
        leave();
        QCOMPARE(p.asker.asked.size(), 1);
        QCOMPARE(street->text(), u"Hauptstraße 1"_s);
        QCOMPARE(p.state.record.Firmenstrasse, u"Hauptstraße 1"_s);
        // No answer is queued this time. The spelling would qualify just like the first street, so
        // a size that stays at 1 shows that the question is limited to once a run, and the text is
        // stored as typed.
        street->setText(u"Nebenstrasse 2"_s);
        leave();
        QCOMPARE(p.asker.asked.size(), 1);
        QCOMPARE(p.state.record.Firmenstrasse, u"Nebenstrasse 2"_s);
    }

    // A variant bar stores its style and the preview's sentence changes with it.
    void variantBarChangesThePreviewsSentence()
    {
        Program p;
        p.loadSample();
        Bewerbungsdaten &r = p.state.record;
        // The first bar belongs to the sentence about the offer. It needs an offer, a newspaper as
        // its source, the paper's name and an article, otherwise there would be no sentence to
        // vary.
        r.StellenAngebot = u"j"_s;
        r.StellenAngebotZ = u"j"_s;
        r.Zeitung = u"Tagblatt"_s;
        r.Artikel = u"der"_s;
        r.VarianteStellenangebot = 0;
        SchreibenAssi *w = p.open();
        w->show();
        const QString first = previewText(w);
        QVERIFY(first.contains(u"Tagblatt"_s));
        // The button ending in _3 is the third style and stores 2, since the record counts styles
        // from 0.
        QTest::mouseClick(w->findChild<QToolButton *>(u"CoolbarTextVarianten_0_3"_s), Qt::LeftButton);
        QCOMPARE(r.VarianteStellenangebot, qint16(2));
        const QString third = previewText(w);
        QVERIFY(third.contains(u"Tagblatt"_s));
        QVERIFY(third != first);
        QTest::mouseClick(w->findChild<QToolButton *>(u"CoolbarTextVarianten_0_1"_s), Qt::LeftButton);
        QCOMPARE(r.VarianteStellenangebot, qint16(0));
        // Going back to the first style must give the first letter again, word for word, so the
        // preview depends on the stored style and not on the way to it.
        QCOMPARE(previewText(w), first);
    }

    // Every button of every variant bar is shown; each one offered stores its style, keeps the
    // section in the letter and gives a wording of its own; one that would not change the
    // letter is not offered and says why. A bar has exactly the wordings its section has.
    void everyVariantKeepsItsSection_data()
    {
        // The bar's number is its own and does not follow the steps: bar 3 is on step 1, bar 2 on
        // step 2, and 31 and 32 share step 3. The section is a regular expression made from the
        // answers that the test fills in, such as the paper's name or the knowledge, or from a
        // word that the topic's sentences have in common.
        QTest::addColumn<int>("bar");
        QTest::addColumn<int>("step");        // the main window's letter step that shows the bar
        QTest::addColumn<QString>("panel");   // a button that opens the bar's panel, or none
        QTest::addColumn<int>("wordings");    // the section's wordings
        QTest::addColumn<QString>("section"); // what each wording of the section says
        QTest::newRow("opening") << 0 << 1 << QString() << 6 << u"Tagblatt"_s;
        QTest::newRow("requirements") << 1 << 1 << u"StellenprofilButton"_s << 4 << u"Logistik"_s;
        QTest::newRow("salary") << 3 << 1 << QString() << 5 << u"[Gg]ehalt"_s;
        QTest::newRow("start of work") << 2 << 2 << QString() << 6 << u"Kündigungsfrist"_s;
        QTest::newRow("jobs") << 31 << 3 << QString() << 3 << u"Berufserfahrung"_s;
        QTest::newRow("job description") << 32 << 3 << QString() << 3 << u"Angebotsvergleiche"_s;
        QTest::newRow("languages") << 4 << 4 << QString() << 5 << u"Englisch"_s;
        QTest::newRow("knowledge") << 5 << 5 << QString() << 3 << u"SAP"_s;
        QTest::newRow("qualities") << 6 << 6 << QString() << 6 << u"Menschen"_s;
        QTest::newRow("travel") << 7 << 7 << QString() << 3 << u"Führerschein"_s;
        QTest::newRow("reason") << 8 << 8 << QString() << 3 << u"Wirkungskreis|Herausforderung"_s;
        QTest::newRow("confidentiality") << 9 << 9 << QString() << 3 << u"vertraulich|Vertraulichkeit|diskret"_s;
        QTest::newRow("closing sentence") << 10 << 9 << QString() << 5 << u"Gespräch|Einladung|vorstellen"_s;
    }

    void everyVariantKeepsItsSection()
    {
        QFETCH(int, bar);
        QFETCH(int, step);
        QFETCH(QString, panel);
        QFETCH(int, wordings);
        QFETCH(QString, section);
        Program p;
        p.loadSample();
        // The same full set of answers serves all the rows, so a bar's section is in the letter
        // whichever row runs. Without the answer a section depends on, its styles would all give
        // the same letter.
        Bewerbungsdaten &r = p.state.record;
        // Answers for every section with a variant bar.
        for (const QString &answer :
             {u"StellenAngebot=j"_s, u"StellenAngebotZ=j"_s, u"Zeitung=Tagblatt"_s, u"Artikel=der"_s, u"Branche=Logistik"_s,
              u"Eignung=j"_s, u"Gehaltsvorstellung=j"_s, u"Gehalt=45.000 EUR"_s, u"JetzigeStelle=j"_s, u"Frist=drei Monate"_s,
              u"WerdegangTaetigkeit3=j"_s, u"FlagWerdegangTaetigkeit=1"_s, u"Gebiet=Angebotsvergleiche"_s,
              u"Sprache1=Englisch"_s, u"WerdegangSprache1=f"_s, u"SonstigeKenntnis1=SAP"_s, u"FlagSonstigekenntnisse1=1"_s,
              u"Geschick=j"_s, u"Führerschein=j"_s, u"Führerscheinklasse=B"_s, u"Grund=1"_s, u"Vertraulich=j"_s})
            QVERIFY2(LetterWizardFields::set(r, answer.section(u'=', 0, 0), answer.section(u'=', 1)), qPrintable(answer));
        const QString tag = LetterVariantBars::bar(bar).tag;
        SchreibenAssi *w = p.open();
        w->show();
        // The bar must be in sight before it is clicked, so its step is chosen in the main window
        // first. One bar lies in a panel and needs its button pressed as well.
        p.main().set(u"AssistentStatus_1"_s, ControlProperty::Value, true);
        p.main().set(u"AssistentStatusSchreiben_%1"_s.arg(step), ControlProperty::Value, true);
        if (!panel.isEmpty())
            QTest::mouseClick(w->findChild<QWidget *>(panel), Qt::LeftButton);

        const QList<QToolButton *> buttons = w->findChild<QWidget *>(u"CoolbarTextVarianten_%1"_s.arg(bar))
                                                 ->findChildren<QToolButton *>(QRegularExpression(u"^CoolbarTextVarianten_\\d+_\\d$"_s));
        // The buttons on the bar must match the number of wordings: a surplus button would have no
        // wording behind it, and a missing one would hide a wording from the user. The pattern
        // takes in the numbered style buttons and passes over other tool buttons of the bar.
        QCOMPARE(buttons.size(), wordings);
        const QRegularExpression says(section);
        QStringList texts;
        for (int key = 1; key <= wordings; ++key) {
            auto *button = w->findChild<QToolButton *>(u"CoolbarTextVarianten_%1_%2"_s.arg(bar).arg(key));
            QVERIFY2(button && button->isVisible(), qPrintable(u"Stil %1 not shown"_s.arg(key)));
            QCOMPARE(button->text(), u"Stil %1"_s.arg(key));
            // A disabled style is accepted as long as its tooltip gives a reason, and it is then
            // left out of the comparison of wordings.
            if (!button->isEnabled()) {
                QVERIFY2(!button->toolTip().isEmpty(), qPrintable(u"Stil %1 not offered without a reason"_s.arg(key)));
                continue;
            }
            QTest::mouseClick(button, Qt::LeftButton);
            // "Stil 1" stores 0 and "Stil 3" stores 2, so the expected value is one less than the
            // number on the button.
            QCOMPARE(LetterWizardFields::text(r, tag), QString::number(key - 1));
            const QString text = previewText(w);
            QVERIFY2(says.match(text).hasMatch(), qPrintable(u"Stil %1 leaves the section out:\n"_s.arg(key) + text));
            // The whole letter is compared with those of the earlier styles, not just with the one
            // before, so two styles further apart that read the same are found too.
            QVERIFY2(!texts.contains(text), qPrintable(u"Stil %1 reads as a style before it"_s.arg(key)));
            texts << text;
        }
        // At least two styles have to be offered, otherwise a bar with a single working button
        // would pass the comparisons above without comparing anything.
        QVERIFY(texts.size() > 1);
    }

    // The whole-letter switches, by mouse and by keyboard alike; the country in upper case.
    void switchesAndCountry()
    {
        Program p;
        p.loadSample();
        Bewerbungsdaten &r = p.state.record;
        r.LandInAdresseAngebenFlag = false;
        SchreibenAssi *w = p.open();
        w->show();
        // Focus and the space bar replace the click here, so a switch that reacts to the mouse
        // alone would fail.
        auto *management = w->findChild<QAbstractButton *>(u"BerufstypOption_3"_s);
        management->setFocus();
        QTest::keyClick(management, Qt::Key_Space);
        QCOMPARE(r.BerufsArt, qint16(3));
        auto *land = w->findChild<QAbstractButton *>(u"LandCheck"_s);
        land->setFocus();
        QTest::keyClick(land, Qt::Key_Space);
        QVERIFY(r.LandInAdresseAngebenFlag);
        // Ticking the box stores the country that the list shows, in capitals. A tick without a
        // country would leave the address line empty.
        QCOMPARE(r.FirmaLand, u"DEUTSCHLAND"_s);
        auto *combo = w->findChild<QComboBox *>(u"LandCombo"_s);
        // Setting the index in code still sends the list's change signal, so the record follows as
        // after a user's choice. The entry is looked up by its text so that the test does not
        // depend on the order of the list.
        combo->setCurrentIndex(combo->findText(u"Anderes Land!"_s));
        QCOMPARE(r.FirmaLand, u"ANDERES LAND!"_s);
        QVERIFY(previewText(w).contains(u"ANDERES LAND!"_s));
        auto *modern = w->findChild<QAbstractButton *>(u"ModernCheck"_s);
        QTest::mouseClick(modern, Qt::LeftButton, {}, QPoint(6, modern->height() / 2));
        // This switch is kept in the user's settings and not in the record, so it applies beyond
        // the one application.
        QCOMPARE(p.state.benutzerCfg.TextvarianteSelbstsicher, qint16(1));
    }

    // Map and route open the installation's pages with the encoded places; without the pages'
    // addresses the buttons are hidden.
    void mapAndRoute()
    {
        Program p;
        p.loadSample();
        Bewerbungsdaten &r = p.state.record;
        r.Firmenort = u"80331 München"_s;
        // Chosen for its awkward characters: an umlaut letter, a sharp s, an ampersand and a
        // number sign, which would break a query string if they went in unencoded.
        r.Firmenstrasse = u"Hauptstraße 5 & Hof #2"_s;
        r.Postleitzahl = u"10115"_s;
        r.Wohnort = u"Berlin"_s;
        r.Strasse = u"Große Allee 3"_s;
        {
            SchreibenAssi *w = p.open();
            QVERIFY(!p.shows(u"MapCommand"_s));
            QVERIFY(!p.shows(u"RouteCommand"_s));
            // shows() is false for a wizard that did not load as well, so this check gives the two
            // before it their meaning.
            QVERIFY(w);
            // The wizard is closed before the settings are written, and opened again after,
            // because the buttons are decided at its load.
            p.windows.unload(u"Schreiben_Assi"_s);
        }
        const QString ini = p.paths().settingsFiles().first();
        QDir().mkpath(QFileInfo(ini).absolutePath());
        QVERIFY(AtomicFile::write(ini, "[Installation]\nKartenSeitenAdresse=https://karten.example/maps.html\n"
                                       "RoutenSeitenAdresse=https://karten.example/route.html\n"));
        SchreibenAssi *w = p.open();
        QVERIFY(p.shows(u"MapCommand"_s));
        // The fixture puts a recording desktop in place of the system's, so the clicks open no
        // browser and the targets can be compared.
        auto *desktop = static_cast<RecordingDesktop *>(p.platform.desktop.get());
        QTest::mouseClick(w->findChild<QPushButton *>(u"MapCommand"_s), Qt::LeftButton);
        QTest::mouseClick(w->findChild<QPushButton *>(u"RouteCommand"_s), Qt::LeftButton);
        QCOMPARE(desktop->calls.size(), 2);
        // The place is sent in small letters with ü as ue and ß as ss, blanks as +, the ampersand
        // as %26 and the number sign as %23. Town and street form one value, so a bare ampersand
        // would cut the street off and start a new parameter.
        QCOMPARE(desktop->calls[0].target,
                 u"https://karten.example/maps.html?ort=80331+muenchen+hauptstrasse+5+%26+hof+%232"_s);
        QCOMPARE(desktop->calls[1].target, u"https://karten.example/route.html?ortstelle=80331+muenchen+hauptstrasse+5+%26+hof+%232"
                                           u"&orthome=10115+berlin+grosse+allee+3"_s);

        // Without the applicant's street the route asks for it in the own-address panel.
        r.Strasse.clear();
        QTest::mouseClick(w->findChild<QPushButton *>(u"RouteCommand"_s), Qt::LeftButton);
        // The count still stands at 2: without a street no page is opened, and the panel for the
        // own address comes up in its place.
        QCOMPARE(desktop->calls.size(), 2);
        QVERIFY(p.shows(u"EigeneAdressePicture"_s));
        QCOMPARE(p.wizard(u"EigeneAdressePicture"_s, ControlProperty::Left).toInt(), 360);
        QVERIFY(p.asker.asked.last().text.startsWith(u"Bitte geben Sie Ihre Adresse ein."_s));
        auto *street = w->findChild<QLineEdit *>(u"AdresseBox_0"_s);
        street->clear();
        QTest::keyClicks(street, u"Neuer Weg 1"_s);
        QCOMPARE(r.Strasse, u"Neuer Weg 1"_s);
    }

    // The advert's date box stays where it is while the source's name is typed letter by
    // letter, whether the article options show for it or not: a click meant for the date lands
    // on it.
    void advertDateStaysAsTheSourceIsTyped_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("name");
        QTest::newRow("newspaper, its article guessed at the end") << u"StellenangebotQuelle_0"_s << u"Kieler Nachrichten"_s;
        QTest::newRow("other source, its article asked") << u"StellenangebotQuelle_2"_s << u"neue welt"_s;
    }
    void advertDateStaysAsTheSourceIsTyped()
    {
        QFETCH(QString, source);
        QFETCH(QString, name);
        Program p;
        p.loadSample();
        p.state.record.StatusSchreiben = 0;
        // Clears what the sample says about offer and source, so that the date box appears through
        // the clicks below and QuelleBox starts empty.
        for (const QString &f : {u"StellenAngebot="_s, u"Zeitung="_s, u"Quelle="_s})
            QVERIFY(LetterWizardFields::set(p.state.record, f.section(u'=', 0, 0), f.section(u'=', 1)));
        SchreibenAssi *w = p.open();
        QVERIFY(w);
        w->show();
        p.main().set(u"AssistentStatus_1"_s, ControlProperty::Value, true);
        p.main().set(u"AssistentStatusSchreiben_1"_s, ControlProperty::Value, true);
        act(w, u"click:StellenangebotOptionJa"_s);
        act(w, u"click:"_s + source);
        auto *date = w->findChild<QWidget *>(u"AnzeigendatumQuelleBox"_s);
        QVERIFY(date && date->isVisible());
        // Lets pending layout work finish before the reference position is taken; otherwise the
        // first letter could seem to move the box.
        QCoreApplication::processEvents();
        // Measured in the wizard's coordinates, so a shift of the frame around the box counts as
        // well, not just a move inside that frame.
        const QRect first(date->mapTo(w, QPoint()), date->size());
        auto *box = w->findChild<QLineEdit *>(u"QuelleBox"_s);
        QVERIFY(box);
        // One letter at a time, with the events handled in between, because the article frame may
        // appear or go at a certain letter and the final position alone would not show a jump on
        // the way.
        for (const QChar c : name) {
            QTest::keyClicks(box, QString(c));
            QCoreApplication::processEvents();
            QVERIFY(date->isVisible());
            const QRect now(date->mapTo(w, QPoint()), date->size());
            QVERIFY2(now == first, qPrintable(u"after „%1“: %2,%3 → %4,%5"_s.arg(box->text()).arg(first.y()).arg(first.x())
                                                  .arg(now.y()).arg(now.x())));
        }
    }

    // Step 1: the offer, its source and article, the openings of an unsolicited application,
    // the requirements, the self-rating and the salary.
    void step1JobOffer_data()
    {
        stepColumns();
        // Clears the step's answers and its flag, so the first answer counts as new. Artikel
        // starts as "dem" so that a guessed article can be told from one that was left alone.
        const QStringList fresh = {u"StellenAngebot="_s, u"FlagStellenangebot=0"_s, u"Eignung="_s, u"Quelle="_s,
                                   u"Zeitung="_s, u"Artikel=dem"_s, u"Einleitung=0"_s, u"Gehalt="_s};
        // The ending "Zeitung" is enough for the article "der", so the article options stay
        // hidden. The name goes into Zeitung because the source is a newspaper, while Quelle stays
        // empty. Several answers on this step still count as 1.
        QTest::newRow("newspaper, article guessed")
            << fresh
            << QStringList{u"click:StellenangebotOptionJa"_s, u"click:StellenangebotQuelle_0"_s,
                           u"type:QuelleBox:Nordstadt Zeitung"_s}
            << QStringList{u"StellenAngebot=j"_s, u"FlagStellenangebot=1"_s, u"StellenAngebotZ=j"_s,
                           u"Zeitung=Nordstadt Zeitung"_s, u"Artikel=der"_s, u"Quelle="_s}
            << QStringList{u"QuelleFrame"_s, u"StellenprofilButton"_s, u"VoraussetzungPicture"_s, u"GehaltFrame"_s,
                           u"CoolbarTextVarianten_0"_s, u"AnzeigendatumQuelleBox"_s}
            << QStringList{u"QuelleArtikelFrame"_s, u"KeinStellenangebotFrame"_s, u"HomepageOption_0"_s}
            << QStringList{u"QuelleFrame=Aus welcher Zeitung?"_s, u"QuelleArtikelOptionDer=1"_s} << 1
            << u"Nordstadt Zeitung"_s << 1;
        // The ending "Nachrichten" gives "den" in place of the "dem" from the setup, and again no
        // options are needed.
        QTest::newRow("newspaper ending in Nachrichten, empty Quelle")
            << fresh
            << QStringList{u"click:StellenangebotOptionJa"_s, u"click:StellenangebotQuelle_0"_s,
                           u"type:QuelleBox:Kieler Nachrichten"_s}
            << QStringList{u"Zeitung=Kieler Nachrichten"_s, u"Artikel=den"_s} << QStringList{}
            << QStringList{u"QuelleArtikelFrame"_s} << QStringList{} << 1 << u"Kieler Nachrichten"_s << 1;
        // The name gives no hint at an article, so the options appear and the stored "dem" stays
        // until the user picks. For this kind of source the name is kept in Quelle and
        // StellenAngebotZ becomes "n".
        QTest::newRow("other source without a guess: the user picks")
            << fresh
            << QStringList{u"click:StellenangebotOptionJa"_s, u"click:StellenangebotQuelle_2"_s,
                           u"type:QuelleBox:neue welt"_s}
            << QStringList{u"Quelle=neue welt"_s, u"Artikel=dem"_s, u"StellenAngebotZ=n"_s}
            << QStringList{u"QuelleArtikelFrame"_s} << QStringList{}
            << QStringList{u"QuelleFrame=Aus welcher Quelle?"_s} << 1 << u"neue welt"_s << 1;
        QTest::newRow("article chosen by hand")
            << fresh
            << QStringList{u"click:StellenangebotOptionJa"_s, u"click:StellenangebotQuelle_2"_s,
                           u"type:QuelleBox:Stadtanzeiger"_s, u"click:QuelleArtikelOptionDen"_s}
            << QStringList{u"Quelle=Stadtanzeiger"_s, u"Artikel=den"_s} << QStringList{} << QStringList{}
            << QStringList{} << 1 << u"Stadtanzeiger"_s << 1;
        // With the employer's own homepage there is nothing to name, so the box for the name, the
        // date and the article are all hidden, and the step is done without further input.
        QTest::newRow("internet: the employer's homepage needs no name")
            << fresh
            << QStringList{u"click:StellenangebotOptionJa"_s, u"click:StellenangebotQuelle_1"_s,
                           u"click:HomepageOption_0"_s}
            << QStringList{u"StellenAngebotZ=i"_s, u"HomePageOptionFlag=0"_s}
            << QStringList{u"HomepageOption_2"_s}
            << QStringList{u"QuelleBox"_s, u"AnzeigendatumQuelleBox"_s, u"QuelleArtikelFrame"_s}
            << QStringList{u"QuelleFrame=Von welcher Homepage?"_s} << 1 << QString() << 1;
        QTest::newRow("internet: a job portal by name")
            << fresh
            << QStringList{u"click:StellenangebotOptionJa"_s, u"click:StellenangebotQuelle_1"_s,
                           u"click:HomepageOption_1"_s, u"type:QuelleBox:Jobs24"_s}
            << QStringList{u"QuelleInternet=Jobs24"_s, u"HomePageOptionFlag=1"_s, u"Zeitung="_s}
            << QStringList{u"QuelleBox"_s} << QStringList{} << QStringList{} << 1 << QString() << 1;
        // The numbers cross over here: the option captioned Formulierung 2 is Einleitung1Option
        // and stores 1. It is preset when the user says there is no offer, so the letter has an
        // opening at once, and the parts that belong to an offer are hidden.
        QTest::newRow("no offer: Formulierung 2 chosen")
            << fresh << QStringList{u"click:StellenangebotOptionNein"_s}
            << QStringList{u"StellenAngebot=n"_s, u"FlagStellenangebot=1"_s, u"Einleitung=1"_s}
            << QStringList{u"KeinStellenangebotFrame"_s}
            << QStringList{u"StellenangebotZFrame"_s, u"VoraussetzungPicture"_s, u"GehaltFrame"_s,
                           u"StellenprofilButton"_s, u"CoolbarTextVarianten_0"_s}
            << QStringList{u"Einleitung1Option=1"_s} << 1 << QString() << 1;
        // Typing is enough to choose the sentence, so Einleitung goes from 1 to 2 without a click
        // on the option. The record keeps the sentence as typed; the small first letter and the
        // full stop are put in when the letter is made.
        QTest::newRow("typing into Formulierung 1 chooses it")
            << fresh
            << QStringList{u"click:StellenangebotOptionNein"_s, u"erase:Einleitungssatz2Box"_s,
                           u"type:Einleitungssatz2Box:Gern arbeite ich bei Ihnen"_s}
            << QStringList{u"Einleitung=2"_s, u"Einleitungssatz2=Gern arbeite ich bei Ihnen"_s} << QStringList{}
            << QStringList{} << QStringList{u"Einleitung2Option=1"_s, u"Einleitung1Option=0"_s} << 1
            // After the salutation's comma the sentence goes on in lower case, closed by a full stop.
            << u"gern arbeite ich bei Ihnen."_s << 1;
        // For the own opening the record gets the sentence with a full stop and a blank after it,
        // while the box goes on showing what the user typed. The completion must not come back
        // into the box, as it would get in the way of further typing.
        QTest::newRow("own opening completed with a full stop")
            << fresh
            << QStringList{u"click:StellenangebotOptionNein"_s, u"click:EinleitungOption"_s,
                           u"erase:EinleitungssatzBox"_s, u"type:EinleitungssatzBox:Ich bewerbe mich"_s}
            << QStringList{u"Einleitung=3"_s, u"Einleitungssatz=Ich bewerbe mich. "_s} << QStringList{}
            << QStringList{} << QStringList{u"EinleitungssatzBox=Ich bewerbe mich"_s} << 1
            << u"ich bewerbe mich."_s << 1;
        // The box holds a prompt when the option is chosen. It must not be taken for the user's
        // sentence, so the field stays empty.
        QTest::newRow("the own opening's prompt is no sentence")
            << fresh << QStringList{u"click:StellenangebotOptionNein"_s, u"click:EinleitungOption"_s}
            << QStringList{u"Einleitung=3"_s, u"Einleitungssatz="_s} << QStringList{} << QStringList{}
            << QStringList{} << 1 << QString() << 1;
        // The count is 2: one for the offer and one for the self-rating, whose second click
        // changes the answer without counting again. Home puts the caret before the " EUR" that
        // the box already has, so typing 45.000 gives "45.000 EUR".
        QTest::newRow("self-rating twice counts once; salary asked")
            << fresh
            << QStringList{u"click:StellenangebotOptionJa"_s, u"click:EignungOptionMittel"_s,
                           u"click:EignungOptionJa"_s, u"click:GehaltOptionJa"_s, u"key:GehaltBox:Home"_s,
                           u"type:GehaltBox:45.000"_s}
            << QStringList{u"Eignung=j"_s, u"FlagAngaben=1"_s, u"Gehaltsvorstellung=j"_s, u"Gehalt=45.000 EUR"_s}
            << QStringList{u"GehaltBox"_s, u"GehaltPfeil"_s, u"CoolbarTextVarianten_3"_s, u"CoolbarTextVarianten_3Label"_s}
            << QStringList{}
            << QStringList{u"GehaltOptionJa=ja (bitte eingeben:)"_s} << 2 << u"45.000 EUR"_s << 1;
        // Answering "nein" after "ja" hides the amount with its arrow and style bar and gives the
        // option its short caption back.
        QTest::newRow("salary not asked")
            << fresh
            << QStringList{u"click:StellenangebotOptionJa"_s, u"click:GehaltOptionJa"_s, u"click:GehaltOptionNein"_s}
            << QStringList{u"Gehaltsvorstellung=n"_s} << QStringList{}
            << QStringList{u"GehaltBox"_s, u"GehaltPfeil"_s, u"CoolbarTextVarianten_3"_s, u"CoolbarTextVarianten_3Label"_s}
            << QStringList{u"GehaltOptionJa=ja"_s} << 1 << QString() << 1;
        // The second box of the panel stores into FirmaFachwissen1, so the numbers of box and
        // field differ by one. The click on Label16_24 closes the panel again and the input
        // remains.
        QTest::newRow("requirements panel")
            << fresh
            << QStringList{u"click:StellenangebotOptionJa"_s, u"click:StellenangebotQuelle_0"_s,
                           u"click:StellenprofilButton"_s, u"type:StellenprofilTextBox_2:SAP-Kenntnisse"_s,
                           u"click:Label16_24"_s}
            << QStringList{u"FirmaFachwissen1=SAP-Kenntnisse"_s} << QStringList{}
            << QStringList{u"StellenprofilPicture"_s} << QStringList{} << 1 << QString() << 1;
    }
    void step1JobOffer() { answerStep(1); }

    // Step 2: the current job, the notice period or the start date, the senior position.
    void step2Start_data()
    {
        stepColumns();
        // Frist and Arbeitsbeginn start with texts, so the rows can show that switching between
        // the answers hides a box without losing what is in it.
        const QStringList fresh = {u"JetzigeStelle="_s, u"FlagBeginn=0"_s, u"Frei="_s, u"Frist=drei Monate"_s,
                                   u"Arbeitsbeginn=1. Mai"_s};
        // Changing the answer swaps the two frames and does not count again. The notice period
        // stays stored although its frame is hidden, so the user finds it again on switching back.
        QTest::newRow("employed, then not: counted once")
            << fresh << QStringList{u"click:JetzigeStelleOptionJa"_s, u"click:JetzigeStelleOptionNein"_s}
            << QStringList{u"JetzigeStelle=n"_s, u"FlagBeginn=1"_s, u"Frist=drei Monate"_s}
            << QStringList{u"FreiFrame"_s} << QStringList{u"FristFrame"_s, u"ArbeitsbeginnBox"_s} << QStringList{}
            << 1 << QString() << 1;
        QTest::newRow("notice period typed")
            << fresh << QStringList{u"click:JetzigeStelleOptionJa"_s, u"erase:FristBox"_s, u"type:FristBox:sechs Wochen"_s}
            << QStringList{u"JetzigeStelle=j"_s, u"Frist=sechs Wochen"_s} << QStringList{u"FristFrame"_s}
            << QStringList{u"FreiFrame"_s} << QStringList{} << 1 << u"sechs Wochen"_s << 1;
        // The option's caption points to the date box with an arrow while the box is there, and
        // the next row checks that it returns to a plain "nein" with the box.
        QTest::newRow("free from a date")
            << fresh
            << QStringList{u"click:JetzigeStelleOptionNein"_s, u"click:FreiOptionNein"_s, u"erase:ArbeitsbeginnBox"_s,
                           u"type:ArbeitsbeginnBox:1. Juli"_s}
            << QStringList{u"Frei=n"_s, u"Arbeitsbeginn=1. Juli"_s} << QStringList{u"ArbeitsbeginnBox"_s}
            << QStringList{} << QStringList{u"FreiOptionNein=nein, frei ab -->"_s} << 1 << u"1. Juli"_s << 1;
        QTest::newRow("free at once after all")
            << fresh
            << QStringList{u"click:JetzigeStelleOptionNein"_s, u"click:FreiOptionNein"_s, u"click:FreiOptionJa"_s}
            << QStringList{u"Frei=j"_s, u"Arbeitsbeginn=1. Mai"_s} << QStringList{}
            << QStringList{u"ArbeitsbeginnBox"_s} << QStringList{u"FreiOptionNein=nein"_s} << 1 << QString() << 1;
        // The senior position is stored on its own terms: it neither counts, nor ticks the step,
        // nor rebuilds the preview, which the "-" states.
        QTest::newRow("management: senior position, no preview")
            << QStringList{u"BerufsArt=3"_s, u"FlagBeginn=0"_s} << QStringList{u"click:LeitendtaetigOptionNein"_s}
            << QStringList{u"LeitendTätigFlag=2"_s} << QStringList{u"LeitendTaetigFrame"_s} << QStringList{}
            << QStringList{u"BerufstypOption_3=1"_s} << 0 << u"-"_s << 0;
        // The frame on step 2 has to react to the kind at once, without leaving and entering the
        // step again. The done mark is not checked, as the kind does not belong to this step's
        // answers.
        QTest::newRow("management chosen here: the senior position asked at once")
            << QStringList{u"BerufsArt=0"_s, u"FlagBeginn=0"_s} << QStringList{u"click:BerufstypOption_3"_s}
            << QStringList{u"BerufsArt=3"_s} << QStringList{u"LeitendTaetigFrame"_s} << QStringList{}
            << QStringList{u"BerufstypOption_3=1"_s, u"BerufstypOption_0=0"_s} << 0 << QString() << -1;
        QTest::newRow("standard chosen here: no senior position")
            << QStringList{u"BerufsArt=3"_s, u"FlagBeginn=0"_s} << QStringList{u"click:BerufstypOption_0"_s}
            << QStringList{u"BerufsArt=0"_s} << QStringList{} << QStringList{u"LeitendTaetigFrame"_s}
            << QStringList{u"BerufstypOption_0=1"_s} << 0 << QString() << -1;
    }
    void step2Start() { answerStep(2); }

    // Step 3: ratings count while slot 1 is unrated; the job description; the notice without a
    // job rated "ja".
    void step3Career_data()
    {
        stepColumns();
        const QStringList fresh = {u"WerdegangTaetigkeit1="_s, u"WerdegangTaetigkeit2="_s, u"WerdegangTaetigkeit3="_s,
                                   u"FlagWerdegangTaetigkeit=0"_s, u"FlagWerdegangAusbildung=0"_s,
                                   u"WerdegangAusbildung1="_s, u"Aufgabe="_s, u"Gebiet="_s, u"Bereich="_s};
        // Slots are rated from 3 up to 1 and slot 1 twice. The first three ratings find slot 1
        // unrated and count, the fourth finds it rated and does not, which gives 3. Rated in the
        // other order, from slot 1 down, the later ones would no longer count.
        QTest::newRow("jobs rated from the bottom")
            << fresh
            << QStringList{u"tab:SSTab2:3"_s, u"click:StelleUnwichtig_3"_s, u"click:StelleWichtig_2"_s,
                           u"click:StelleWichtig_1"_s, u"click:StelleUnwichtig_1"_s}
            << QStringList{u"WerdegangTaetigkeit3=n"_s, u"WerdegangTaetigkeit2=j"_s, u"WerdegangTaetigkeit1=n"_s,
                           u"FlagWerdegangTaetigkeit=1"_s}
            << QStringList{u"StellenFrame"_s} << QStringList{} << QStringList{} << 3 << QString() << 1;
        QTest::newRow("apprenticeship")
            << fresh << QStringList{u"tab:SSTab2:2"_s, u"click:AusbildungWichtig_1"_s}
            << QStringList{u"WerdegangAusbildung1=j"_s, u"FlagWerdegangAusbildung=1"_s}
            << QStringList{u"AusbildungFrame"_s} << QStringList{} << QStringList{} << 1 << QString() << 1;
        // The added setup entry comes after the empty one for the same tag and so wins. With a job
        // rated "j" the description frame shows and names that job in its caption; filling all
        // three boxes counts once.
        QTest::newRow("job description")
            << (fresh + QStringList{u"WerdegangTaetigkeit2=j"_s})
            << QStringList{u"tab:SSTab2:4"_s, u"type:AufgabeBox:Disposition"_s, u"type:GebietBox:Einkauf"_s,
                           u"type:BereichBox:Maschinenbau"_s}
            << QStringList{u"Aufgabe=Disposition"_s, u"Gebiet=Einkauf"_s, u"Bereich=Maschinenbau"_s}
            << QStringList{u"StellenBeschreibungFrame"_s} << QStringList{u"BeschreibungKeinFrame"_s}
            << QStringList{u"StellenBeschreibungFrame=Tätigkeitsbeschreibung für ''Disponent'':"_s} << 1
            << QString() << -1;
        // The count is taken back when the last text of the description goes, so the row ends at 0
        // and not at 1.
        QTest::newRow("task typed and taken back")
            << (fresh + QStringList{u"WerdegangTaetigkeit2=j"_s})
            << QStringList{u"tab:SSTab2:4"_s, u"type:AufgabeBox:D"_s, u"key:AufgabeBox:Backspace"_s}
            << QStringList{u"Aufgabe="_s} << QStringList{} << QStringList{} << QStringList{} << 0 << QString() << -1;
        // With no job rated as important there is nothing to describe, so a notice stands in place
        // of the boxes. Clicking it goes to the tab with the jobs and changes no answer, hence no
        // preview and no mark.
        QTest::newRow("no job rated ja: the notice leads to the jobs")
            << fresh << QStringList{u"tab:SSTab2:4"_s, u"click:Label16_32"_s} << QStringList{}
            << QStringList{u"StellenFrame"_s} << QStringList{u"BeschreibungKeinFrame"_s, u"StellenBeschreibungFrame"_s}
            << QStringList{} << 0 << u"-"_s << 0;
    }
    void step3Career() { answerStep(3); }

    // A rating puts the check-mark face on its button of the main window's career bar; the
    // description's button follows its three boxes.
    void careerBarShowsWhatIsRated()
    {
        Program p;
        p.loadSample();
        Bewerbungsdaten &r = p.state.record;
        // A job rated "j" is needed for the description boxes to be there, and the three emptied
        // fields make sure that the description's button starts without the mark.
        r.WerdegangTaetigkeit2 = u"j"_s;
        r.Aufgabe.clear();
        r.Gebiet.clear();
        r.Bereich.clear();
        SchreibenAssi *w = p.open();
        w->show();
        const MainWindow main = p.main();
        main.set(u"AssistentStatus_1"_s, ControlProperty::Value, true);
        main.set(u"AssistentStatusSchreiben_3"_s, ControlProperty::Value, true);
        const QColor rated(0xC0, 0xE8, 0xC0);
        const auto face = [&main](const QString &key) { return main.get(key, ControlProperty::BackColor).value<QColor>(); };
        // The button must not have the colour beforehand, or the comparison after the rating would
        // prove nothing.
        QVERIFY(face(u"btnWeiterbildung"_s) != rated);
        act(w, u"tab:SSTab2:5"_s);
        act(w, u"click:WeiterbildungWichtig_1"_s);
        QCOMPARE(face(u"btnWeiterbildung"_s), rated);
        QCOMPARE(r.WerdegangWeiterbildung1, u"j"_s);
        act(w, u"tab:SSTab2:4"_s);
        act(w, u"type:GebietBox:Einkauf"_s);
        QCOMPARE(face(u"btnStellenbeschreibung"_s), rated);
        // GebietBox was the only filled one of the three, so erasing it leaves the description
        // empty and the mark has to go.
        act(w, u"erase:GebietBox"_s);
        QVERIFY(face(u"btnStellenbeschreibung"_s) != rated);
    }

    // The steps' hover hints reach the info line; a click on a CV entry shows the note that
    // such entries are changed in the CV.
    void hintsAndCvNote()
    {
        // Declared before the program, so it is destroyed after it and the hint line cannot be
        // left pointing at a view that is gone.
        RecordedInfoLine line;
        Program p;
        p.loadSample();
        SchreibenAssi *w = p.open();
        w->show();
        p.state.hintLine.setView(&line);
        const QList<std::pair<QString, QString>> hovers = {
            {u"Frame27"_s, u" Empfehlung: Nur dann 'ja' eingeben, wenn der Führerschein für die neue Tätigkeit wirklich notwendig ist!"_s},
            {u"StelleWichtig_2"_s, u" Die aufgeführten Tätigkeiten sind dem Lebenslauf entnommen."_s},
            {u"BegruendungBox"_s, u" Bitte vollständigen Satz formulieren."_s},
        };
        for (const auto &[control, hint] : hovers) {
            // Puts the pointer over the background between two controls, so each hint has to come
            // from its own control and not from the one before.
            p.state.hintLine.backgroundHovered();
            // The event is sent directly, so the place of the real pointer on the screen does not
            // matter and the controls need not be on the step in sight.
            QEvent enter(QEvent::Enter);
            QApplication::sendEvent(w->findChild<QWidget *>(control), &enter);
            QCOMPARE(line.text, hint);
        }
        p.state.hintLine.setView(nullptr);
        QVERIFY(!p.shows(u"InfoZeile"_s));
        QTest::mouseClick(w->findChild<QWidget *>(u"Stelle1Box"_s), Qt::LeftButton);
        QVERIFY(p.shows(u"InfoZeile"_s));
        QCOMPARE(p.text(u"InfoZeile"_s), u"Änderungen dieser Tätigkeitsfelder können Sie im Lebenslauf vornehmen"_s);
    }

    // The wizard's standing hint goes with the wizard, also when another window's unload list
    // (the users window's) closes it.
    void standingHintGoesWithTheWizard()
    {
        RecordedInfoLine line;
        Program p;
        p.loadSample();
        SchreibenAssi *w = p.open();
        w->show();
        p.state.hintLine.setView(&line);
        // A standing hint stays until something clears it. If the wizard left that to the button
        // or step that normally does it, closing through another window's list would leave the
        // text in the main window.
        p.state.hintLine.InfoTextZeigenSub(u" Bitte den Namen der Firma eingeben."_s);
        p.windows.unload(UnloadLists::benutzerFormLaden());
        QVERIFY(!p.windows.isLoaded(u"Schreiben_Assi"_s));
        QCOMPARE(line.text, QString());
        p.state.hintLine.setView(nullptr);
    }

    // A click on the preview shows the notice that it takes no changes for five seconds, and
    // hides it when it shows; a click on the notice hides it. A click on a CV entry shows its
    // note for three seconds; the notice that shows then goes with it.
    void previewNoticeAndCvNote()
    {
        Program p;
        SchreibenAssi *w = p.openAnswered();
        QVERIFY(w);
        // A text view takes its mouse events on the viewport, so a click on the editor itself
        // would not arrive as a user's click does.
        QWidget *preview = w->previewEditor()->viewport();
        auto *notice = w->findChild<QWidget *>(u"TXTInfo"_s);
        auto *cvNote = w->findChild<QWidget *>(u"InfoZeile"_s);
        QVERIFY(notice && notice->isHidden() && cvNote && cvNote->isHidden());

        QTest::mouseClick(preview, Qt::LeftButton);
        QVERIFY(!notice->isHidden());
        QTest::mouseClick(notice, Qt::LeftButton);
        QVERIFY(notice->isHidden());
        // Two clicks in a row show and hide the notice, so the click works as a switch and does
        // not start the five seconds again.
        QTest::mouseClick(preview, Qt::LeftButton);
        QTest::mouseClick(preview, Qt::LeftButton);
        QVERIFY(notice->isHidden());
        QTest::mouseClick(preview, Qt::LeftButton);
        // The fixture's timers run on a clock the test moves itself: after 4999 ms the notice is
        // still there and one more takes it away. Nothing waits, and the limit is checked to the
        // millisecond.
        p.timers.advance(4999);
        QVERIFY(!notice->isHidden());
        p.timers.advance(1);
        QVERIFY(notice->isHidden());

        QTest::mouseClick(preview, Qt::LeftButton);
        QTest::mouseClick(w->findChild<QWidget *>(u"Stelle1Box"_s), Qt::LeftButton);
        // The notice has been open for less than its own five seconds when the CV note's 3000 ms
        // are over, yet both must go together then.
        QVERIFY(!notice->isHidden() && !cvNote->isHidden());
        p.timers.advance(2999);
        QVERIFY(!notice->isHidden() && !cvNote->isHidden());
        p.timers.advance(1);
        QVERIFY(notice->isHidden() && cvNote->isHidden());
    }

    // Step 4: a level counts once; emptying a name clears its level.
    void step4Languages_data()
    {
        stepColumns();
        // A name without a level is the starting point for the second language, since the level is
        // what counts and not the name.
        const QStringList fresh = {u"Sprache1="_s, u"Sprache2=Polnisch"_s, u"WerdegangSprache1="_s,
                                   u"WerdegangSprache2="_s, u"FlagWerdegangSprache=0"_s, u"FlagSprache2=0"_s};
        // Changing "g" to "f" replaces the level and leaves the count at 1.
        QTest::newRow("level chosen")
            << fresh << QStringList{u"click:WerdegangSpracheOptionGut_2"_s, u"click:WerdegangSpracheOptionFliessend_2"_s}
            << QStringList{u"WerdegangSprache2=f"_s, u"FlagSprache2=1"_s, u"FlagWerdegangSprache=1"_s} << QStringList{}
            << QStringList{} << QStringList{} << 1 << u"Polnisch"_s << 1;
        // A level without a language would put an empty name into the letter, so it is cleared
        // with the name. Language 1 also takes the step's flag with it, and the done mark goes
        // too.
        QTest::newRow("language 1 emptied while no other has a level")
            << QStringList{u"Sprache1=Englisch"_s, u"WerdegangSprache1=f"_s, u"FlagWerdegangSprache=1"_s,
                           u"WerdegangSprache2="_s}
            << QStringList{u"erase:Sprache1Box"_s}
            << QStringList{u"Sprache1="_s, u"WerdegangSprache1="_s, u"FlagWerdegangSprache=0"_s} << QStringList{}
            << QStringList{} << QStringList{u"WerdegangSpracheOptionFliessend_1=0"_s} << 0 << QString() << 0;
        // Emptying language 2 clears its level in the same way but leaves the step's flag at 1, so
        // the step stays ticked. Only the first language resets it.
        QTest::newRow("language 2 emptied keeps the step's flag")
            << QStringList{u"Sprache2=Polnisch"_s, u"WerdegangSprache2=g"_s, u"FlagWerdegangSprache=1"_s,
                           u"WerdegangSprache1="_s}
            << QStringList{u"erase:Sprache2Box"_s}
            << QStringList{u"WerdegangSprache2="_s, u"FlagWerdegangSprache=1"_s} << QStringList{} << QStringList{}
            << QStringList{u"WerdegangSpracheOptionGut_2=0"_s} << 0 << QString() << 1;
    }
    void step4Languages() { answerStep(4); }

    // Step 5: the four boxes count once together; each box marks its own tab.
    void step5Knowledge_data()
    {
        stepColumns();
        const QStringList fresh = {u"SonstigeKenntnis1="_s, u"SonstigeKenntnis2="_s, u"FlagSonstigekenntnisse1=0"_s,
                                   u"FlagSonstigekenntnisse2=0"_s};
        QTest::newRow("first box")
            << fresh << QStringList{u"type:SonstigeKenntnisseBox_1:Zollabwicklung"_s}
            << QStringList{u"SonstigeKenntnis1=Zollabwicklung"_s, u"FlagSonstigekenntnisse1=1"_s} << QStringList{}
            << QStringList{} << QStringList{} << 1 << u"Zollabwicklung"_s << 1;
        // The first box is filled, so text in the second adds nothing to the count. Its own flag
        // follows its text and is 0 again after Backspace, while the step keeps its mark from the
        // first box.
        QTest::newRow("second box beside the first")
            << QStringList{u"SonstigeKenntnis1=SAP"_s, u"FlagSonstigekenntnisse1=1"_s, u"SonstigeKenntnis2="_s}
            << QStringList{u"tab:SSTab6:1"_s, u"type:SonstigeKenntnisseBox_2:X"_s, u"key:SonstigeKenntnisseBox_2:Backspace"_s}
            << QStringList{u"SonstigeKenntnis2="_s, u"FlagSonstigekenntnisse2=0"_s} << QStringList{} << QStringList{}
            << QStringList{} << 0 << QString() << 1;
    }
    void step5Knowledge() { answerStep(5); }

    // Step 6: only the first quality counts and ticks the step.
    void step6Qualities_data()
    {
        stepColumns();
        const QStringList fresh = {u"Eigenverantwortung="_s, u"Engagement="_s, u"Durchsetzung="_s,
                                   u"FlagEigenschaften=0"_s};
        // The answer is stored, yet flag, count and mark stay at 0 because the step hangs on
        // Eigenverantwortung.
        QTest::newRow("Engagement alone")
            << fresh << QStringList{u"click:EngagementJa"_s} << QStringList{u"Engagement=j"_s, u"FlagEigenschaften=0"_s}
            << QStringList{} << QStringList{} << QStringList{} << 0 << QString() << 0;
        // The change from "nein" to "ja" counts once, and Durchsetzung after it adds nothing.
        QTest::newRow("Eigenverantwortung twice")
            << fresh
            << QStringList{u"click:EigenverantwortungNein"_s, u"click:EigenverantwortungJa"_s, u"click:DurchsetzungJa"_s}
            << QStringList{u"Eigenverantwortung=j"_s, u"Durchsetzung=j"_s, u"FlagEigenschaften=1"_s} << QStringList{}
            << QStringList{} << QStringList{} << 1 << QString() << 1;
    }
    void step6Qualities() { answerStep(6); }

    // Step 7: "nein" after "ja" empties the readiness answer.
    void step7Trips_data()
    {
        stepColumns();
        const QStringList fresh = {u"Reise="_s, u"ReiseBereitschaft="_s, u"FlagReise=0"_s, u"Umzug="_s,
                                   u"UmzugsBereitschaft="_s};
        // Readiness for trips makes no sense when none are needed, so it is emptied in the record
        // and its option is switched off with the frame hidden. An old "j" left there could still
        // reach the letter.
        QTest::newRow("trips ready, then none needed")
            << fresh
            << QStringList{u"click:DienstreisenOptionJa"_s, u"click:DienstreisenBereitOptionJa"_s,
                           u"click:DienstreisenOptionNein"_s}
            << QStringList{u"Reise=n"_s, u"ReiseBereitschaft="_s, u"FlagReise=1"_s} << QStringList{}
            << QStringList{u"DienstreisenBereitFrame"_s} << QStringList{u"DienstreisenBereitOptionJa=0"_s} << 1
            << QString() << 1;
        // Moving is asked on the same page but has no part in the step's count, flag or mark,
        // which belong to the trips.
        QTest::newRow("moving: ready, not counted")
            << fresh << QStringList{u"click:UmzugOptionJa"_s, u"click:UmzugBereitJaOption"_s}
            << QStringList{u"Umzug=j"_s, u"UmzugsBereitschaft=j"_s, u"FlagReise=0"_s}
            << QStringList{u"UmzugBereitFrame"_s} << QStringList{} << QStringList{} << 0 << QString() << 0;
    }
    void step7Trips() { answerStep(7); }

    // Step 8: reason 8 has no sentence and no variants; reason 9 is the user's own.
    void step8Reason_data()
    {
        stepColumns();
        const QStringList fresh = {u"Grund=0"_s, u"FlagGrund=0"_s, u"Begründung="_s};
        // Choosing no reason is an answer too: it counts and ticks the step. As there is no
        // sentence, the style bar and the box for the own text are hidden.
        QTest::newRow("no reason")
            << fresh << QStringList{u"click:GrundOption_8"_s} << QStringList{u"Grund=8"_s, u"FlagGrund=1"_s}
            << QStringList{} << QStringList{u"CoolbarTextVarianten_8"_s, u"BegruendungBox"_s} << QStringList{} << 1
            << QString() << 1;
        // Going from reason 2 to 9 counts once. The own sentence appears in the letter as typed,
        // and the bar is back.
        QTest::newRow("own reason")
            << fresh
            << QStringList{u"click:GrundOption_2"_s, u"click:GrundOption_9"_s,
                           u"type:BegruendungBox:Ich ziehe nach Kassel."_s}
            << QStringList{u"Grund=9"_s, u"Begründung=Ich ziehe nach Kassel."_s}
            << QStringList{u"BegruendungBox"_s, u"Image5"_s, u"CoolbarTextVarianten_8"_s} << QStringList{}
            << QStringList{} << 1 << u"Ich ziehe nach Kassel."_s << 1;
    }
    void step8Reason() { answerStep(8); }

    // Step 9: the licence class only with the licence; confidentiality ticks the step.
    void step9Miscellaneous_data()
    {
        stepColumns();
        const QStringList fresh = {u"Führerschein="_s, u"Führerscheinklasse="_s, u"Vertraulich="_s, u"FlagAngaben=0"_s};
        // The class is hidden with "nein" but kept in the record, so it is there again if the user
        // changes his mind. The licence does not count and does not tick the step.
        QTest::newRow("licence class kept when not mentioned")
            << fresh
            << QStringList{u"click:FuehrerscheinOptionJa"_s, u"type:FuehrerscheinKlasseBox:B"_s,
                           u"click:FuehrerscheinOptionNein"_s}
            << QStringList{u"Führerschein=n"_s, u"Führerscheinklasse=B"_s} << QStringList{}
            << QStringList{u"FuehrerscheinKlasseBox"_s, u"FuehrerscheinLabel"_s} << QStringList{} << 0 << QString() << 0;
        // FlagAngaben is what ticks this step. The self-rating of step 1 sets the same flag, so a
        // change to how either step uses it touches both.
        QTest::newRow("confidential")
            << fresh << QStringList{u"click:VertraulichOptionJa"_s}
            << QStringList{u"Vertraulich=j"_s, u"FlagAngaben=1"_s} << QStringList{u"CoolbarTextVarianten_9"_s}
            << QStringList{} << QStringList{} << 0 << QString() << 1;
        // The step stays ticked with "nein" as well, because the question has been answered; just
        // the style bar goes.
        QTest::newRow("not confidential")
            << fresh << QStringList{u"click:VertraulichOptionJa"_s, u"click:VertraulichOptionNein"_s}
            << QStringList{u"Vertraulich=n"_s, u"FlagAngaben=1"_s} << QStringList{}
            << QStringList{u"CoolbarTextVarianten_9"_s} << QStringList{} << 0 << QString() << 1;
    }
    void step9Miscellaneous() { answerStep(9); }

    // The enclosures page: the CV counts for the cover sheet, the letter follows its box.
    void enclosures_data()
    {
        stepColumns();
        const QStringList fresh = {u"DeckLebenslauf="_s, u"DeckAnschreiben="_s, u"StatusDeck=0"_s, u"FlagAnlagen=0"_s,
                                   u"Anlage1="_s};
        // Letter and CV are both ticked, yet StatusDeck ends at 1: the CV adds to the cover
        // sheet's count and the letter does not.
        QTest::newRow("on the cover sheet")
            << fresh
            << QStringList{u"show:AssiAnlagen"_s, u"click:AnlagenOrtOption_2"_s, u"click:CheckAnschreiben"_s,
                           u"click:CheckLebenslauf"_s}
            << QStringList{u"DeckAnschreiben=j"_s, u"DeckLebenslauf=j"_s, u"StatusDeck=1"_s, u"FlagAnlagen=1"_s,
                           u"FlagAnlagenSchreiben=1"_s}
            << QStringList{u"CheckAnschreiben"_s} << QStringList{} << QStringList{} << 0 << QString() << -1;
        // With the enclosures listed in the letter, the box for the letter itself makes no sense
        // and is hidden. The typed enclosure must appear in the preview.
        QTest::newRow("in the letter, a further enclosure")
            << fresh
            << QStringList{u"show:AssiAnlagen"_s, u"click:AnlagenOrtOption_1"_s, u"type:Anlage1Box:Zeugnisse"_s}
            << QStringList{u"Anlage1=Zeugnisse"_s, u"FlagAnlagen1=1"_s} << QStringList{}
            << QStringList{u"CheckAnschreiben"_s} << QStringList{} << 0 << u"Zeugnisse"_s << -1;
    }
    // The enclosures page is not a step, so the step given here is just a valid one for the main
    // window's list; the rows bring up the page themselves and leave the done mark unchecked.
    void enclosures() { answerStep(2); }

    // Next and back through the main window's step list: the requirements panel stops once at
    // step 1, and back from step 2 lets it stop again.
    void nextAndBackThroughTheStepList()
    {
        Program p;
        p.loadSample();
        // The requirements button belongs to an offer with its source.
        p.state.record.StellenAngebot = u"j"_s;
        p.state.record.StellenAngebotZ = u"j"_s;
        // Choosing the letter in the main window loads the wizard by itself, so the test finds it
        // afterwards instead of opening it. The record has to be ready by then.
        p.main().set(u"AssistentStatus_1"_s, ControlProperty::Value, true);
        SchreibenAssi *w = p.windows.find<SchreibenAssi>(u"Schreiben_Assi"_s);
        QVERIFY(w);
        QCOMPARE(p.state.wizards.AnschreibenSchritt, qint16(0));
        auto *next = w->findChild<QPushButton *>(u"weiter"_s);
        auto *back = w->findChild<QPushButton *>(u"Zurueck"_s);
        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(p.state.wizards.AnschreibenSchritt, qint16(1));
        QVERIFY(p.shows(u"AssiStellenangebot"_s));
        QTest::mouseClick(next, Qt::LeftButton);
        // The second press of Next opens the requirements panel and keeps the step at 1. The flag,
        // now -1, notes that the stop has been made, so the third press goes on to step 2.
        QCOMPARE(p.state.wizards.AnschreibenSchritt, qint16(1));
        QVERIFY(p.shows(u"StellenprofilPicture"_s));
        QCOMPARE(p.state.app.StellenprofilOffenFlag, qint16(-1));
        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(p.state.wizards.AnschreibenSchritt, qint16(2));
        QVERIFY(p.shows(u"AssiArbeitsbeginn"_s));
        QTest::mouseClick(back, Qt::LeftButton);
        QCOMPARE(p.state.wizards.AnschreibenSchritt, qint16(1));
        // Going back resets the flag to 0, which is why the next press stops at the panel once
        // more instead of passing it.
        QCOMPARE(p.state.app.StellenprofilOffenFlag, qint16(0));
        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(p.state.wizards.AnschreibenSchritt, qint16(1));
        QVERIFY(p.shows(u"StellenprofilPicture"_s));
    }

    // The career bar comes with the career step only: a pupil's letter, which has none, moves
    // from step 2 to the languages and back without it.
    void careerBarOnlyOnTheWayToTheCareerStep_data()
    {
        QTest::addColumn<bool>("pupil");
        QTest::newRow("experienced") << false;
        QTest::newRow("pupil") << true;
    }
    void careerBarOnlyOnTheWayToTheCareerStep()
    {
        QFETCH(bool, pupil);
        Program p;
        p.loadSample();
        // The mode has to be set before the wizard is loaded by the next line, since the list of
        // steps depends on it.
        p.state.SchuelerversionFlag = pupil ? 1 : 0;
        p.main().set(u"AssistentStatus_1"_s, ControlProperty::Value, true);
        SchreibenAssi *w = p.windows.find<SchreibenAssi>(u"Schreiben_Assi"_s);
        QVERIFY(w);
        auto *next = w->findChild<QPushButton *>(u"weiter"_s);
        auto *back = w->findChild<QPushButton *>(u"Zurueck"_s);
        p.main().set(u"AssistentStatusSchreiben_2"_s, ControlProperty::Value, true);
        QCOMPARE(p.state.wizards.AnschreibenSchritt, qint16(2));
        QTest::mouseClick(next, Qt::LeftButton);
        // Next must skip the step that a pupil's list does not offer: from 2 to 4 instead of 3,
        // and Back from 4 to 2 in the same way. Counting simply up or down by one would land on a
        // hidden step.
        QCOMPARE(p.state.wizards.AnschreibenSchritt, qint16(pupil ? 4 : 3));
        QCOMPARE(p.main().isVisible(u"WerdegangCoolbar"_s), !pupil);
        p.main().set(u"AssistentStatusSchreiben_4"_s, ControlProperty::Value, true);
        QCOMPARE(p.state.wizards.AnschreibenSchritt, qint16(4));
        QTest::mouseClick(back, Qt::LeftButton);
        QCOMPARE(p.state.wizards.AnschreibenSchritt, qint16(pupil ? 2 : 3));
        QCOMPARE(p.main().isVisible(u"WerdegangCoolbar"_s), !pupil);
    }

    // Closing records the application in the table: the employer's row with its cells and
    // dates; closing again updates the same row.
    void closingRecordsTheApplication()
    {
        Program p;
        p.loadSample();
        // Both boxes start empty and are filled by typing, so the row is made from a user's input
        // and the data count as changed.
        p.state.record.Firmenname.clear();
        p.state.record.Beruf.clear();
        // Postcode and town share one field in the record and two columns in the table. The split
        // has to keep the country prefix with the postcode, giving "D-80331" and "München".
        p.state.record.Firmenort = u"D-80331 München"_s;
        SchreibenAssi *w = p.open();
        QVERIFY(w);
        w->show();
        QTest::keyClicks(w->findChild<QLineEdit *>(u"FirmennameBox"_s), u"Muster AG"_s);
        QTest::keyClicks(w->findChild<QLineEdit *>(u"BerufBox"_s), u"Einkaufsleiter"_s);
        QCOMPARE(p.state.record.Firmenname, u"Muster AG"_s);
        QCOMPARE(p.state.app.file.DatenGeaendertFlag, qint16(-1));
        p.windows.unload(u"Schreiben_Assi"_s);
        QCOMPARE(p.state.SchreibenAssiOffenFlag(), qint16(0));

        const QDate today = QDate::currentDate();
        QList<ApplicationTable::Cells> rows = p.tableRows();
        QCOMPARE(rows.size(), 3); // a new table's three rows, the first one used
        using namespace Spalte;
        QCOMPARE(cell(rows[0], SpalteBewerbungAls), u"Einkaufsleiter"_s);
        QCOMPARE(cell(rows[0], SpalteArbeitgeber), u"Muster AG"_s);
        QCOMPARE(cell(rows[0], SpalteAbteilung), p.state.record.FirmenAbteilung);
        QCOMPARE(cell(rows[0], SpalteAnrede), p.state.record.Geschlecht);
        QCOMPARE(cell(rows[0], SpalteAnsprechpartner), p.state.record.Anrede);
        QCOMPARE(cell(rows[0], SpaltePLZ), u"D-80331"_s);
        QCOMPARE(cell(rows[0], SpalteOrt), u"München"_s);
        QCOMPARE(cell(rows[0], SpalteStrasse), p.state.record.Firmenstrasse);
        QCOMPARE(cell(rows[0], SpalteBeworbenAm), today.toString(u"dd.MM.yyyy"_s));
        // The reminder to ask again is set 20 days after the day of the application, and both
        // dates are written as day, month and year with leading zeros.
        QCOMPARE(cell(rows[0], SpalteTerminNachfrage), today.addDays(20).toString(u"dd.MM.yyyy"_s));
        QCOMPARE(cell(rows[0], SpalteStatusBewerbung), u"offen"_s);
        QCOMPARE(cell(rows[0], SpalteStatusDatum), QString());
        QVERIFY(cell(rows[1], SpalteArbeitgeber).isEmpty());

        // The same employer again, now as a pupil's internship: the same row.
        p.state.SchuelerversionFlag = 1;
        p.state.PraktikumFlag = 1;
        // The town now comes without a postcode. The cell of the first closing must be emptied, so
        // an update writes the new value even if it is empty and does not keep the old one.
        p.state.record.Firmenort = u"München"_s;
        QVERIFY(p.open());
        p.windows.unload(u"Schreiben_Assi"_s);
        rows = p.tableRows();
        // Still three rows, and the second still empty below: the employer was found again and
        // updated. A new row for each closing would fill the table with repeats.
        QCOMPARE(rows.size(), 3);
        QCOMPARE(cell(rows[0], SpalteArbeitgeber), u"Muster AG"_s);
        QCOMPARE(cell(rows[0], SpaltePLZ), QString());
        QCOMPARE(cell(rows[0], SpalteOrt), u"München"_s);
        QCOMPARE(cell(rows[0], SpalteStatusDatum), u"2"_s);
        QVERIFY(cell(rows[1], SpalteArbeitgeber).isEmpty());
    }

    // An application made from an earlier one's data, answered "Gibt es einen Ansprechpartner?
    // nein": its row in the table names no contact person, so neither do the follow-up letter
    // and the lists, which read the row.
    void noContactPersonInTheTableRow()
    {
        Program p;
        SchreibenAssi *w = p.openAnswered();
        QVERIFY(w);
        p.main().set(u"AssistentStatusSchreiben_0"_s, ControlProperty::Value, true);
        // The option's name begins with a small letter, unlike its counterpart for "ja";
        // findChild() matches the case exactly.
        act(w, u"click:ansprechpartnerOptionNein"_s);
        QCOMPARE(p.state.record.Ansprech, u"n"_s);
        // The sample answers name a contact person, so the general salutation shows that the
        // letter follows the answer and not the name that was entered before.
        QVERIFY2(previewText(w).contains(u"Sehr geehrte Damen und Herren,"), qPrintable(previewText(w)));
        p.windows.unload(u"Schreiben_Assi"_s);
        const QList<ApplicationTable::Cells> rows = p.tableRows();
        QVERIFY(!rows.isEmpty());
        using namespace Spalte;
        QCOMPARE(cell(rows[0], SpalteArbeitgeber), u"Muster AG"_s);
        QCOMPARE(cell(rows[0], SpalteAnrede), QString());
        // The row is built when the wizard closes and must follow the answer in the same way,
        // leaving both cells of the person empty.
        QCOMPARE(cell(rows[0], SpalteAnsprechpartner), QString());
    }

    // The proposed opening "hiermit bewerbe ich mich als …" names the job of step 0's "Bewerbung
    // als", also when the title changes after the wizard proposed it; a sentence the user wrote
    // himself stays as written.
    void openingFollowsTheJobTitle_data()
    {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QString>("sentence");
        const QString typed = u"Gern arbeite ich als Industriekaufmann bei Ihnen."_s;
        // "step:" is a verb of this test and of everyChoiceShownIsStored(); act() does not know
        // it. The two parts are joined in either order, because the proposal has to follow the
        // title whether it is made before or after the change.
        const QStringList title{u"step:0"_s, u"erase:BerufBox"_s, u"type:BerufBox:Medizinische Fachangestellte"_s};
        const QStringList noOffer{u"step:1"_s, u"click:StellenangebotOptionNein"_s};
        QTest::newRow("title changed, then no job offer")
            << title + noOffer << LetterWizardTexts::defaultOpening1(LetterWizardTexts::Applicant::Adult, u"Medizinische Fachangestellte"_s);
        QTest::newRow("no job offer, then title changed")
            << noOffer + title << LetterWizardTexts::defaultOpening1(LetterWizardTexts::Applicant::Adult, u"Medizinische Fachangestellte"_s);
        QTest::newRow("an edited sentence stays")
            << noOffer + QStringList{u"erase:Einleitungssatz1Box"_s, u"type:Einleitungssatz1Box:"_s + typed} + title
            << typed;
    }
    void openingFollowsTheJobTitle()
    {
        QFETCH(QStringList, actions);
        QFETCH(QString, sentence);
        Program p;
        SchreibenAssi *w = p.openAnswered();
        QVERIFY(w);
        for (const QString &a : std::as_const(actions)) {
            // mid(5) cuts off "step:", so "step:1" chooses AssistentStatusSchreiben_1.
            if (a.startsWith(u"step:"))
                p.main().set(u"AssistentStatusSchreiben_"_s + a.mid(5), ControlProperty::Value, true);
            else
                act(w, a);
            if (QTest::currentTestFailed())
                return;
        }
        QCOMPARE(p.state.record.Beruf, u"Medizinische Fachangestellte"_s);
        QCOMPARE(p.state.record.Einleitung, qint16(1));
        // The record is checked as well as the box: a proposal renewed on the screen alone would
        // leave the old job title in the stored sentence.
        QCOMPARE(p.state.record.Einleitungssatz1, sentence);
        QCOMPARE(p.text(u"Einleitungssatz1Box"_s), sentence);
        p.main().set(u"AssistentStatusSchreiben_1"_s, ControlProperty::Value, true);
        const QString letter = previewText(w);
        // The old title may appear in a row whose expected sentence has it, which is the one the
        // user wrote; in the other rows it must be gone from the opening.
        QVERIFY2(!letter.contains(u"als Industriekaufmann.") || sentence.contains(u"Industriekaufmann"), qPrintable(letter));
    }

    // Every option, check box, list and style button shows what the record stores, after the
    // load (also where the load shows an answer of its own: an application begun as unsolicited
    // in the welcome dialog) and after each answer that changes other controls in code.
    void everyChoiceShownIsStored_data()
    {
        QTest::addColumn<QStringList>("setup");
        QTest::addColumn<bool>("unsolicited");
        QTest::addColumn<bool>("pupil");
        QTest::addColumn<QStringList>("actions");
        QTest::newRow("a stored offer") << QStringList{} << false << false << QStringList{};
        // With the offer unanswered and no opening chosen, the load has to settle on answers of
        // its own, and what it shows must also be what the letter uses.
        QTest::newRow("begun as unsolicited, nothing answered")
            << QStringList{u"StellenAngebot="_s, u"Einleitung=0"_s} << true << false << QStringList{};
        QTest::newRow("begun as unsolicited over a stored offer")
            << QStringList{u"StellenAngebot=j"_s, u"Eignung=m"_s} << true << false << QStringList{};
        QTest::newRow("pupil begun as unsolicited") << QStringList{u"StellenAngebot="_s} << true << true << QStringList{};
        // The tick is stored without a country, so the list shows an entry that the record lacks.
        // The comparison goes through shownAnswers(), which has to give the same country as the
        // list.
        QTest::newRow("no country stored") << QStringList{u"FirmaLand="_s, u"LandInAdresseAngebenFlag=-1"_s} << false
                                           << false << QStringList{};
        // A single long row on purpose: each click changes further controls in code, and the state
        // left by one step is the start of the next, so leftovers from an earlier answer are found
        // too.
        QTest::newRow("answers that change other controls")
            << QStringList{u"Reise=j"_s, u"ReiseBereitschaft=j"_s} << false << false
            << QStringList{u"step:1"_s, u"click:StellenangebotQuelle_2"_s, u"erase:QuelleBox"_s,
                           u"type:QuelleBox:Nordstadt Zeitung"_s, u"click:StellenangebotOptionNein"_s,
                           u"click:Einleitung2Option"_s, u"click:StellenangebotOptionJa"_s, u"click:GehaltOptionJa"_s,
                           u"step:0"_s, u"click:BerufstypOption_1"_s, u"click:ansprechpartnerOptionNein"_s,
                           u"click:LandCheck"_s, u"step:2"_s, u"click:JetzigeStelleOptionJa"_s, u"step:4"_s,
                           u"erase:Sprache1Box"_s, u"step:7"_s, u"click:DienstreisenOptionNein"_s,
                           u"click:UmzugOptionJa"_s, u"click:UmzugBereitJaOption"_s, u"click:UmzugOptionNein"_s,
                           u"step:8"_s, u"click:GrundOption_2"_s};
    }
    void everyChoiceShownIsStored()
    {
        QFETCH(QStringList, setup);
        QFETCH(bool, unsolicited);
        QFETCH(bool, pupil);
        QFETCH(QStringList, actions);
        Program p;
        p.loadSample();
        answerLetter(p.state.record);
        for (const QString &f : std::as_const(setup))
            QVERIFY2(LetterWizardFields::set(p.state.record, f.section(u'=', 0, 0), f.section(u'=', 1)), qPrintable(f));
        // The flag has to be set before the load, which is where an application begun as
        // unsolicited turns into the answer "no offer".
        p.state.BlindbewerbungFlag = unsolicited ? -1 : 0;
        p.state.SchuelerversionFlag = pupil ? 1 : 0;
        SchreibenAssi *w = p.open();
        QVERIFY(w);
        w->show();
        verifyShownIsStored(p, w, u"after the load"_s);
        if (QTest::currentTestFailed())
            return;
        // Here the load does write to the record, unlike in loadShowsTheRecordAndChangesNothing():
        // the answer "n" and an opening of at least 1 are stored.
        if (unsolicited) {
            // The letter opens with the sentence the wizard shows chosen.
            QCOMPARE(p.state.record.StellenAngebot, u"n"_s);
            QVERIFY(p.state.record.Einleitung >= 1);
            QVERIFY2(previewText(w).contains(u"hiermit bewerbe ich mich"_s), qPrintable(previewText(w)));
        }
        for (const QString &a : std::as_const(actions)) {
            if (a.startsWith(u"step:"))
                p.main().set(u"AssistentStatusSchreiben_"_s + a.mid(5), ControlProperty::Value, true);
            else
                act(w, a);
            // Checked after each action and named after it, so the message tells which click left
            // a control and its stored answer apart.
            verifyShownIsStored(p, w, u"after "_s + a);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // A proposed opening the user did not edit names the job title as it is when the letter is
    // made, whichever window changed it (the letter wizard, the CV wizard, the cover sheet), in
    // the German and the English letter; an opening the user wrote stays as written.
    void proposedOpeningNamesTheCurrentTitle_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("pupil");
        QTest::addColumn<QString>("typed");
        const QString typed = u"Gern arbeite ich als Industriekaufmann bei Ihnen."_s;
        // Three windows with four rows each give 12 rows. The names of the options cross with
        // their captions: Einleitung1Option is Formulierung 2.
        for (const char16_t *window : {u"Schreiben_Assi", u"Leben_Assi", u"DECK"}) {
            const QString name = QString::fromUtf16(window);
            QTest::addRow("%s, Formulierung 2", qPrintable(name)) << name << u"Einleitung1Option"_s << false << QString();
            QTest::addRow("%s, Formulierung 2, pupil", qPrintable(name)) << name << u"Einleitung1Option"_s << true << QString();
            QTest::addRow("%s, Formulierung 1, pupil", qPrintable(name)) << name << u"Einleitung2Option"_s << true << QString();
            QTest::addRow("%s, typed", qPrintable(name)) << name << u"Einleitung1Option"_s << false << typed;
        }
    }
    void proposedOpeningNamesTheCurrentTitle()
    {
        QFETCH(QString, window);
        QFETCH(QString, option);
        QFETCH(bool, pupil);
        QFETCH(QString, typed);
        const QString title = u"Einkaufsassistentin"_s;
        Program p;
        p.loadSample();
        answerLetter(p.state.record);
        // The sample answers say that there is an offer. Clearing this makes the click on "nein" a
        // first answer, and the openings appear through it.
        p.state.record.StellenAngebot.clear();
        p.state.SchuelerversionFlag = pupil ? 1 : 0;
        SchreibenAssi *w = p.open();
        QVERIFY(w);
        w->show();
        p.main().set(u"AssistentStatusSchreiben_1"_s, ControlProperty::Value, true);
        act(w, u"click:StellenangebotOptionNein"_s);
        act(w, u"click:"_s + option);
        const QString box = option == u"Einleitung1Option" ? u"Einleitungssatz1Box"_s : u"Einleitungssatz2Box"_s;
        if (!typed.isEmpty()) {
            act(w, u"erase:"_s + box);
            act(w, u"type:"_s + box + u':' + typed);
        }
        if (QTest::currentTestFailed())
            return;

        // The title changed where the row says.
        if (window == u"Schreiben_Assi") {
            p.main().set(u"AssistentStatusSchreiben_0"_s, ControlProperty::Value, true);
            QVERIFY(retype(p, window, u"BerufBox"_s, title));
            p.windows.unload(window);
        } else {
            // The letter wizard is closed before another window changes the title, so it cannot
            // renew its sentence itself. The stored proposal then still names the old job, and the
            // letter has to make up for that.
            p.windows.unload(u"Schreiben_Assi"_s);
            if (window == u"Leben_Assi") {
                p.main().set(u"AssistentStatus_0"_s, ControlProperty::Value, true);
                p.main().set(u"AssistentStatusLeben_0"_s, ControlProperty::Value, true);
            } else {
                ManagedWindow *deck = p.windows.load(window);
                QVERIFY(deck);
                deck->showWindow();
                // The cover sheet opens on its enclosures when its data are complete: its
                // first tab has the job.
                auto *tabs = ProgramSteps::control<QTabBar>(p, window, u"SSTab1"_s);
                // The tab strip is clicked in the middle of its first tab, which works whatever
                // width the captions give it.
                QVERIFY(tabs);
                QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
            }
            ProgramSteps::settle();
            QVERIFY(retype(p, window, u"BerufBox"_s, title));
            p.windows.unload(window);
        }
        ProgramSteps::settle();
        QCOMPARE(p.state.record.Beruf, title);

        // The option's name carries the stored number: Einleitung1Option stands for opening 1 and
        // Einleitung2Option for opening 2. The proposal is built with the new title.
        const int opening = option == u"Einleitung1Option" ? 1 : 2;
        const QString proposal = opening == 1 ? LetterWizardTexts::defaultOpening1(applicantOf(pupil), title)
                                              : LetterWizardTexts::defaultOpening2(applicantOf(pupil), 0, title);
        for (const QString &language : {u"DE"_s, u"EN"_s}) {
            const QString letter = finalLetter(p, language);
            const bool english = language == u"EN";
            // The subject (German letters have one), and the opening after the salutation.
            const qsizetype salutation = letter.indexOf(english ? u"\nDear "_s : u"\nSehr geehrte "_s);
            // A letter without a salutation, or an empty one from a generator that did not load,
            // ends the test here instead of comparing the wrong lines below.
            QVERIFY2(salutation > 0, qPrintable(letter));
            const QString head = letter.left(salutation);
            if (!english) {
                // The subject is taken as the last line before the salutation once the blank lines
                // in between are trimmed away.
                const QString subject = head.trimmed().section(u'\n', -1).trimmed();
                QVERIFY2(subject.contains(title), qPrintable(language + u" subject: "_s + subject));
            }
            QVERIFY2(!head.contains(u"Industriekaufmann"_s), qPrintable(head));
            QString first;
            // mid(salutation + 1) starts at the salutation itself, past the line break that was
            // part of the search, and mid(1) drops that line. The first line after it that is not
            // blank is the opening.
            const QStringList lines = letter.mid(salutation + 1).split(u'\n').mid(1);
            for (const QString &line : lines) {
                if (!line.trimmed().isEmpty()) {
                    first = line.trimmed();
                    break;
                }
            }
            QVERIFY2(!first.contains(u"Industriekaufmann"_s) || !typed.isEmpty(), qPrintable(language + u": "_s + first));
            if (!typed.isEmpty()) {
                // Written by the user: as written (the first letter after the salutation's comma
                // in lower case), translated in English where the translation is on.
                QVERIFY2(first.contains(typed.mid(1)), qPrintable(language + u": "_s + first));
            } else if (!english) {
                // The first letter is left out of the comparison, because the letter writes it
                // small after the salutation's comma: "Hiermit" in a proposal and "hiermit" in the
                // letter agree from the second letter on.
                QVERIFY2(first.contains(proposal.trimmed().mid(1)), qPrintable(language + u": "_s + first));
            } else {
                QVERIFY2(first.contains(title), qPrintable(language + u": "_s + first));
                // The English letter may word the sentence in its own way, so the test asks for
                // the title and for the absence of German words instead of a fixed text.
                QVERIFY2(!first.contains(u"bewerbe"_s) && !first.contains(u"Sie "_s), qPrintable(language + u": "_s + first));
            }
        }

        // The letter wizard opened again shows the opening the letter has.
        p.state.app.outputLanguage.AusgabeSprache = u"DE"_s;
        QVERIFY(p.open());
        QCOMPARE(p.text(box), typed.isEmpty() ? proposal : typed);
        // The wizard's load brings the stored sentence up to date with the title too, so box and
        // record agree again.
        QCOMPARE(LetterWizardFields::text(p.state.record, opening == 1 ? u"Einleitungssatz1"_s : u"Einleitungssatz2"_s),
                 typed.isEmpty() ? proposal : typed);
    }

    // A table file that cannot be written is reported, and the row is kept for the next write.
    void failedTableWriteIsReportedAndKept()
    {
        Program p;
        p.loadSample();
        const QString path = p.paths().verwaltungDatDatei(p.state.AktuellerBenutzer);
        // A folder with the file's name makes the write fail on each platform without changing any
        // access rights.
        QVERIFY(QDir().mkpath(path)); // a folder where the file belongs
        QVERIFY(p.open());
        p.windows.unload(u"Schreiben_Assi"_s);
        // No answer was queued and none is needed: the single message reports the failure when the
        // wizard closes, and the wizard still closes.
        QCOMPARE(p.asker.asked.size(), 1);
        QVERIFY(p.asker.asked.first().text.startsWith(u"Die Liste Ihrer Bewerbungen konnte nicht gespeichert werden"_s));

        // With the folder gone the path is free again, so the next closing can write the file.
        QVERIFY(QDir(path).removeRecursively());
        p.state.record.Firmenname = u"Zweite AG"_s;
        QVERIFY(p.open());
        p.windows.unload(u"Schreiben_Assi"_s);
        const QList<ApplicationTable::Cells> rows = p.tableRows();
        QVERIFY(rows.size() >= 3);
        // The first row is the application whose write failed. It stayed in memory and reaches the
        // disk with the second one, which takes the next row instead of its place.
        QCOMPARE(cell(rows[0], Spalte::SpalteArbeitgeber), u"Mittelhessische Fahrzeugteile GmbH"_s);
        QCOMPARE(cell(rows[1], Spalte::SpalteArbeitgeber), u"Zweite AG"_s);
    }
};

// QTEST_MAIN creates the application object that the widgets need before the first slot runs. The
// include below it holds the meta-object code of the class, which is declared in a source file and
// not in a header, so it has to come after the class.
QTEST_MAIN(TestSchreibenAssi)
#include "tst_schreibenassi.moc"
