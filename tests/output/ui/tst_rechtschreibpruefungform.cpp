#include "ManualTimers.h"
#include "OutputProgram.h"

#include "output/PersonalWordList.h"
#include "output/SpellCheck.h"
#include "output/SpellCheckRun.h"
#include "output/ui/RechtschreibpruefungForm.h"
#include "platform/HunspellDictionary.h"
#include "record/AtomicFile.h"
#include "record/Cp1252Codec.h"
#include "richtext/ui/RichTextEditor.h"
#include "TestSupport.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace kd;
using namespace kd::test;

namespace {

// Outlives the windows that hold timers of it.
struct ManualClock
{
    ManualTimerSource timers;
};

// The sample application's CV in the output window, with the spell check's timers on a
// manual clock.
struct SpellProgram : ManualClock, OutputProgram
{
    SpellProgram()
    {
        ctx.timers = &timers;
        const QString muster = paths().datenOrdner() + u"muster.kvf";
        QFile::copy(dataPath(u"frame/muster.kvf"_qs), muster);
        open(muster);
        chooseCv();
    }
    RichTextEditor *editor() const { return output()->editor(); }
    RechtschreibpruefungForm *check() const
    {
        return windows.find<RechtschreibpruefungForm>(RechtschreibpruefungForm::name());
    }
    QString text() const { return SpellCheck::documentText(editor()->document()); }
    QString control(const QString &name) const
    {
        return check()->controlProperty(name, ControlProperty::Text).toString();
    }
    // Lets the check's steps run until a word waits or the check has ended.
    bool waitForCheck()
    {
        for (int i = 0; i < 1000 && check(); ++i) {
            if (check()->findChild<QPushButton *>(u"cmdIgnore_0"_qs)->isEnabled()
                || check()->controlProperty(u"EndePicture"_qs, ControlProperty::Visible).toBool())
                return true;
            QCoreApplication::processEvents();
        }
        return false;
    }
};

// The names and places of the sample CV that the dictionary lacks, put into the user's list as
// a user would have done before, so that the check stops only at the words a test plants.
void listUnknownWords(SpellProgram &p)
{
    const std::shared_ptr<HunspellDictionary> dictionary = HunspellDictionary::shared(u"de_DE"_qs).value_or(nullptr);
    QVERIFY2(dictionary, "scripts/install-deps installs hunspell-de-de");
    const PersonalWordList list(p.paths().woerterbuch());
    SpellCheckRun run(*dictionary, list);
    for (;;) {
        const SpellCheckRun::Step step = run.advance(p.text(), 1000);
        if (step == SpellCheckRun::Step::Finished)
            break;
        if (step == SpellCheckRun::Step::Found) {
            QVERIFY(list.add(run.current().word));
            run.passed();
        }
    }
}

} // namespace

class TestRechtschreibpruefungForm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A CV with two planted misspellings, one of them twice: the first occurrence is passed
    // over, the second word is passed over into the word list, the second occurrence of the
    // first is replaced (that one, not the first in the text); at 100 % the window closes itself.
    void checkCv()
    {
        SpellProgram p;
        QVERIFY(p.output());
        // The output window has the dictionary opened beside the window's thread, before the
        // check asks for it (the first test of this process: nothing opened it before).
        QTRY_VERIFY_WITH_TIMEOUT(HunspellDictionary::isOpen(RechtschreibpruefungForm::language(p.state.app)), 60000);
        listUnknownWords(p);
        const QByteArray listBefore = AtomicFile::read(p.paths().woerterbuch(), test::AnyFileBytes).value_or(QByteArray());

        RichTextEditor *editor = p.editor();
        editor->setCaretPosition(1);
        editor->insertText(u"Tätigkiet "_qs);
        editor->setCaretPosition(p.text().size() + 1);
        editor->insertText(u" Fusball Tätigkiet"_qs);
        const QString planted = p.text();
        const QByteArray rtf = editor->rtfText();

        p.output()->pressControl(u"RechtschreibungCommand"_qs);
        QVERIFY(p.check());
        QCOMPARE(p.state.app.handOver.RechtschreibpruefungAktivFlag, qint16(-1));
        QVERIFY(p.waitForCheck());
        QCOMPARE(p.control(u"txtWrongWord"_qs), u"Tätigkiet"_qs);
        QCOMPARE(editor->selectedText(), u"Tätigkiet"_qs);
        QCOMPARE(editor->caretPosition(), 10); // the selection ends behind the first occurrence
        QVERIFY(editor->isReadOnly());
        // The word's mark is the view's only: the document's RTF is as before.
        QCOMPARE(editor->rtfText(), rtf);

        // An empty replacement is refused.
        p.check()->setControlProperty(u"txtNewWord"_qs, ControlProperty::Text, QString());
        p.check()->pressControl(u"cmdChange_0"_qs);
        QCOMPARE(p.asker.asked.size(), 1);
        QCOMPARE(p.asker.asked.last().text, u"Bitte erst Ersatzwort eintragen oder auf 'Weitersuchen' drücken"_qs);
        QCOMPARE(p.text(), planted);

        p.check()->pressControl(u"cmdIgnore_0"_qs);
        QVERIFY(p.waitForCheck());
        QCOMPARE(p.control(u"txtWrongWord"_qs), u"Fusball"_qs);
        QCOMPARE(editor->selectedText(), u"Fusball"_qs);
        p.check()->findChild<QCheckBox *>(u"xpCheck1"_qs)->setChecked(true);
        p.check()->pressControl(u"cmdIgnore_0"_qs);

        QVERIFY(p.waitForCheck());
        QCOMPARE(p.control(u"txtWrongWord"_qs), u"Tätigkiet"_qs);
        QCOMPARE(editor->caretPosition(), planted.size() + 1);
        auto *suggestions = p.check()->findChild<QListWidget *>(u"lstSuggestions"_qs);
        QVERIFY(suggestions->count() > 0);
        QCOMPARE(suggestions->item(0)->text(), u"Tätigkeit"_qs);
        QCOMPARE(p.control(u"txtNewWord"_qs), u"Tätigkeit"_qs);
        p.check()->pressControl(u"cmdChange_0"_qs);

        QVERIFY(p.waitForCheck());
        QCOMPARE(p.control(u"lblProgress"_qs), u"100 %"_qs);
        QVERIFY(p.check()->controlProperty(u"EndePicture"_qs, ControlProperty::Visible).toBool());
        QCOMPARE(p.asker.asked.size(), 1);

        // The first occurrence stays, the second was replaced in its place.
        const QString text = p.text();
        QVERIFY(text.startsWith(u"Tätigkiet "));
        QVERIFY(text.endsWith(u" Fusball Tätigkeit"));
        QCOMPARE(text.size(), planted.size());
        QCOMPARE(text.count(u"Tätigkiet"), 1);
        QCOMPARE(p.state.app.output.TextGeaendertFlag, qint16(-1));
        // The list grew by the passed word and the replacement, nothing else.
        QCOMPARE(AtomicFile::read(p.paths().woerterbuch(), test::AnyFileBytes).value_or(QByteArray()),
                 listBefore + Cp1252Codec::encode(u"*Fusball*\r\n*Tätigkeit*\r\n"));

        // Three seconds later the window has closed and the editor is editable again.
        p.timers.advance(3000);
        OutputProgram::settle();
        QVERIFY(!p.check());
        QCOMPARE(p.state.app.handOver.RechtschreibpruefungAktivFlag, qint16(0));
        QVERIFY(!editor->isReadOnly());
    }

    // "Abbrechen" while a word waits ends the check and closes the window.
    void abortWhileAWordWaits()
    {
        SpellProgram p;
        p.editor()->setCaretPosition(1);
        p.editor()->insertText(u"Bewrbung "_qs);
        p.output()->pressControl(u"RechtschreibungCommand"_qs);
        QVERIFY(p.waitForCheck());
        QVERIFY(p.check()->findChild<QPushButton *>(u"cmdIgnore_0"_qs)->isEnabled());
        p.check()->pressControl(u"cmdAbort"_qs);
        OutputProgram::settle();
        QVERIFY(!p.check());
        QCOMPARE(p.state.app.handOver.RechtschreibpruefungAktivFlag, qint16(0));
        QVERIFY(!p.editor()->isReadOnly());
        QVERIFY(p.text().startsWith(u"Bewrbung "));
    }

    // Closing the output window during a check ends the check with it.
    void closingTheOutputWindowEndsTheCheck()
    {
        SpellProgram p;
        p.editor()->setCaretPosition(1);
        p.editor()->insertText(u"Bewrbung "_qs);
        p.output()->pressControl(u"RechtschreibungCommand"_qs);
        QVERIFY(p.waitForCheck());
        p.asker.answers << Prompt::Answer::No; // the text's save question
        p.output()->pressControl(u"Abbrechen"_qs);
        OutputProgram::settle();
        QVERIFY(!p.output());
        QVERIFY(!p.check());
        QCOMPARE(p.state.app.handOver.RechtschreibpruefungAktivFlag, qint16(0));
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents();
    }

    // Without a text to check the window says why and closes.
    void nothingToCheck()
    {
        OutputProgram p;
        p.state.app.handOver.RechtschreibpruefungAktivFlag = -1;
        ManagedWindow *w = p.windows.load(RechtschreibpruefungForm::name());
        QVERIFY(w);
        w->showWindow();
        OutputProgram::settle();
        QVERIFY(!p.windows.isLoaded(RechtschreibpruefungForm::name()));
        QCOMPARE(p.asker.asked.size(), 1);
        QVERIFY(p.asker.asked.last().text.startsWith(u"Die Rechtschreibprüfung kann leider nicht gestartet werden."));
        QCOMPARE(p.state.app.handOver.RechtschreibpruefungAktivFlag, qint16(0));
    }
};

QTEST_MAIN(TestRechtschreibpruefungForm)
#include "tst_rechtschreibpruefungform.moc"
