#include "ProgramFixture.h"

#include "cv/JobsGridModel.h"
#include "cv/ui/LebenAssi.h"
#include "cv/ui/SlotBar.h"
#include "record/DataFileReader.h"
#include "record/DataFileWriter.h"
#include "richtext/ui/RichTextEditor.h"
#include "session/MainWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTextDocument>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;

namespace {

struct Program : ProgramFixture
{
    Program()
    {
        QDir().mkpath(paths().datenOrdner());
        state.AktuellerBenutzer = u"Benutzer1"_s;
        state.language.setEingabeSprache(u"DE"_s);
        windows.load(u"Vantor"_s);
    }

    LebenAssi *jobsStep()
    {
        MainWindow main(windows);
        main.set(u"AssistentStatus_0"_s, ControlProperty::Value, true);
        main.set(u"AssistentStatusLeben_5"_s, ControlProperty::Value, true);
        return windows.find<LebenAssi>(u"Leben_Assi"_s);
    }
    void close(LebenAssi *w)
    {
        QTest::mouseClick(w->findChild<QPushButton *>(u"ok"_s), Qt::LeftButton);
        QTRY_VERIFY(!windows.isLoaded(u"Leben_Assi"_s));
    }
};

template <class T = QWidget>
T *child(QWidget *w, const QString &name)
{
    T *c = w->findChild<T *>(name);
    if (!c)
        qWarning("no control %s", qPrintable(name));
    return c;
}

void click(QWidget *w, const QString &name)
{
    QTest::mouseClick(child(w, name), Qt::LeftButton);
}

// Types into a box as the user does: focus, keys, key releases.
void type(QWidget *w, const QString &box, const QString &text)
{
    auto *edit = child<QLineEdit>(w, box);
    edit->setFocus();
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
}

QString previewText(LebenAssi *w)
{
    return w->previewEditor()->document().body()->toPlainText();
}

JobsGridModel *gridModel(QWidget *w)
{
    return qobject_cast<JobsGridModel *>(child<QTableView>(w, u"Grid"_s)->model());
}

// Edits a text cell through the grid's own editor.
void editCell(QWidget *w, int row, int column, const QString &text)
{
    auto *grid = child<QTableView>(w, u"Grid"_s);
    grid->setCurrentIndex(grid->model()->index(row, column));
    grid->edit(grid->currentIndex());
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY2(editor, QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none");
    editor->selectAll();
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The delegate takes the text over once the key is handled.
    QTRY_COMPARE(grid->model()->index(row, column).data().toString(), text);
}

QStringList jobs(const Bewerbungsdaten &r)
{
    return {r.Stelle1 + u'|' + r.Taetigkeit1 + u'|' + r.Arbeitsort1 + u'|' + QString::number(r.FlagStelle1) + u'|'
                + QString::number(r.Arbeitslos1Flag) + u'|' + r.ArbeitslosVon1 + u'|' + r.Schwerpunkt1Stelle1,
            r.Stelle2 + u'|' + r.Taetigkeit2 + u'|' + r.Arbeitsort2 + u'|' + QString::number(r.FlagStelle2) + u'|'
                + QString::number(r.Arbeitslos2Flag) + u'|' + r.ArbeitslosVon2 + u'|' + r.Schwerpunkt1Stelle2,
            r.Stelle3 + u'|' + r.Taetigkeit3 + u'|' + r.Arbeitsort3 + u'|' + QString::number(r.FlagStelle3) + u'|'
                + QString::number(r.Arbeitslos3Flag) + u'|' + r.ArbeitslosVon3 + u'|' + r.Schwerpunkt1Stelle3};
}

} // namespace

class TestJobsPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The slot bar follows the employer box, also for a pasted text; the town box lets the
    // preview show a job without a title; the gap's to-date box opens the next slot.
    void slotBarAndBoxes()
    {
        Program p;
        LebenAssi *w = p.jobsStep();
        QVERIFY(QTest::qWaitForWindowActive(w, test::HangLimitMs));
        SlotBar *bar = child<SlotBar>(w, u"CoolbarStellen"_s);
        Bewerbungsdaten &r = p.state.record;
        QVERIFY(bar->isButtonEnabled(u"btn1"_s));
        QVERIFY(!bar->isButtonEnabled(u"btn2"_s));
        QVERIFY(child(w, u"HinweisChronologischeEingabeLabel"_s)->isVisible());

        child<QLineEdit>(w, u"StelleBox"_s)->insert(u"Werft Kiel"_s); // as a paste does
        QCOMPARE(r.Stelle1, u"Werft Kiel"_s);
        QCOMPARE(r.FlagStelle1, 1);
        QCOMPARE(bar->buttonColor(u"btn1"_s), QColor(0, 0x80, 0));
        QVERIFY(bar->isButtonEnabled(u"btn2"_s));
        type(w, u"StelleBox"_s, QString());
        QCOMPARE(r.FlagStelle1, 0);
        QVERIFY(!bar->buttonColor(u"btn1"_s).isValid());
        QVERIFY(!bar->isButtonEnabled(u"btn2"_s));

        type(w, u"StelleBox"_s, u"Werft Kiel"_s);
        r.Taetigkeit1 = u" "_s;
        type(w, u"ArbeitsortBox"_s, u"Kiel"_s);
        QCOMPARE(r.Taetigkeit1, QString());
        QVERIFY2(previewText(w).contains(u"Kiel"_s), qPrintable(previewText(w)));
        // A typed title stays what it is, when the town is typed and when the keys only pass
        // through the town box (Shift+Tab from the title box; the release lands in the town box).
        type(w, u"TaetigkeitBox"_s, u"Schlosser"_s);
        type(w, u"ArbeitsortBox"_s, u"Kiel-Gaarden"_s);
        QCOMPARE(r.Taetigkeit1, u"Schlosser"_s);
        QCOMPARE(r.Arbeitsort1, u"Kiel-Gaarden"_s);
        child<QLineEdit>(w, u"TaetigkeitBox"_s)->setFocus();
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), child<QLineEdit>(w, u"ArbeitsortBox"_s));
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(r.Taetigkeit1, u"Schlosser"_s);
        QVERIFY2(previewText(w).contains(u"Schlosser"_s), qPrintable(previewText(w)));

        // The to-date box: the key-point caption, the grid button and the next-slot button.
        type(w, u"BbisBox"_s, u"2005"_s);
        QCOMPARE(child<QPushButton>(w, u"SchwerpunkteCommand"_s)->text(), u"Ggf. Schwerpunkte bei 'Werft Kiel' eingeben"_s);
        QVERIFY(child(w, u"ListenAnsichtCommand"_s)->isVisible());
        QVERIFY(!child(w, u"HinweisChronologischeEingabeLabel"_s)->isVisible());
        click(w, u"ButtonStellenWeiter"_s);
        QCOMPARE(bar->checkedKey(), u"btn2"_s);
        QVERIFY(!child(w, u"ButtonStellenWeiter"_s)->isVisible());
        QVERIFY(!child(w, u"SchwerpunkteCommand"_s)->isVisible());

        // Slot 2 without an employer: a gap after it opens slot 3, not slot 2 again.
        QVERIFY(!bar->isButtonEnabled(u"btn3"_s));
        QTest::mouseClick(child(w, u"ElternzeitJaOption"_s), Qt::LeftButton);
        QCOMPARE(r.ElternZeit2Flag, 1);
        QVERIFY(child(w, u"ArbeitslosBisBox"_s)->isVisible());
        QVERIFY(!child(w, u"ArbeitsLosJaOption"_s)->isVisible());
        type(w, u"ArbeitslosBisBox"_s, u"2007"_s);
        QCOMPARE(r.ArbeitslosBis2, u"2007"_s);
        QVERIFY(bar->isButtonEnabled(u"btn3"_s));
        // A choice by keyboard shows, but writes nothing.
        QTest::keyClick(child(w, u"ElternzeitNeinOption"_s), Qt::Key_Space);
        QCOMPARE(r.ElternZeit2Flag, 1);
        QTest::mouseClick(child(w, u"ElternzeitNeinOption"_s), Qt::LeftButton);
        QCOMPARE(r.ElternZeit2Flag, 0);

        // Back to slot 1: its boxes, and the key points with their punctuation rule.
        bar->check(u"btn1"_s);
        QCOMPARE(child<QLineEdit>(w, u"StelleBox"_s)->text(), u"Werft Kiel"_s);
        click(w, u"SchwerpunkteCommand"_s);
        QVERIFY(child(w, u"SchwerpunktFrame"_s)->isVisible());
        QVERIFY(!child(w, u"Punkt2Box"_s)->isVisible());
        type(w, u"Punkt1Box"_s, u"Planung,Steuerung von 1.5 t"_s);
        QCOMPARE(r.Schwerpunkt1Stelle1, u"Planung, Steuerung von 1.5 t"_s);
        child<QLineEdit>(w, u"StelleBox"_s)->setFocus();
        QCOMPARE(child<QPushButton>(w, u"SchwerpunkteCommand"_s)->text(), u"Schwerpunkte 'Werft Kiel' bearbeiten"_s);
        // Retyped, the button names the employer as typed, "&" and all ("&&" is Qt's way to
        // show one).
        type(w, u"StelleBox"_s, u"Mueller & Soehne GmbH & Co."_s);
        QCOMPARE(child<QPushButton>(w, u"SchwerpunkteCommand"_s)->text(),
                 u"Schwerpunkte 'Mueller && Soehne GmbH && Co.' bearbeiten"_s);
    }

    // Three jobs with key points and a gap in the single view; in the grid: sorted, a cell
    // edited, a row deleted; back in the single view and closed. The record, the saved data file
    // and the preview hold exactly the jobs shown.
    void singleViewGridAndBack()
    {
        Program p;
        LebenAssi *w = p.jobsStep();
        QVERIFY(QTest::qWaitForWindowActive(w, test::HangLimitMs));
        const auto job = [w](const QString &employer, const QString &title, const QString &from, const QString &until) {
            type(w, u"StelleBox"_s, employer);
            type(w, u"TaetigkeitBox"_s, title);
            type(w, u"BvonBox"_s, from);
            type(w, u"BbisBox"_s, until);
        };
        job(u"Stadtwerke Nord"_s, u"Monteur"_s, u"2001"_s, u"2005"_s);
        click(w, u"SchwerpunkteCommand"_s);
        type(w, u"Punkt1Box"_s, u"Leitungsbau"_s);
        QTest::mouseClick(child(w, u"ArbeitsLosJaOption"_s), Qt::LeftButton);
        type(w, u"ArbeitslosVonBox"_s, u"2005"_s);
        type(w, u"ArbeitslosBisBox"_s, u"2006"_s);
        click(w, u"ButtonStellenWeiter"_s);
        job(u"Bahn AG"_s, u"Fahrer"_s, u"2006"_s, u"2010"_s);
        click(w, u"ButtonStellenWeiter"_s);
        job(u"Werft"_s, u"Schweisser"_s, u"1998"_s, u"2001"_s);
        Bewerbungsdaten &r = p.state.record;
        QCOMPARE(jobs(r), (QStringList{u"Stadtwerke Nord|Monteur||1|1|2005|Leitungsbau"_s, u"Bahn AG|Fahrer||1|0||"_s,
                                      u"Werft|Schweisser||1|0||"_s}));

        click(w, u"ListenAnsichtCommand"_s);
        QCOMPARE(p.state.wizards.ListenAnsichtFlag, -1);
        QVERIFY(child(w, u"Grid"_s)->isVisible());
        JobsGridModel *m = gridModel(w);
        QCOMPARE(m->rowCount(), 4);
        click(w, u"SortierungCommand"_s);
        QCOMPARE(p.asker.asked.last().text, u"Die chronologische Sortierung wurde durchgeführt"_s);
        QCOMPARE(m->cell(0, JobsGridModel::Firma), u"Werft"_s);
        QCOMPARE(m->cell(2, JobsGridModel::Typ), JobsGridModel::jobSeekingKind());

        // The town of the Bahn row, now the third job row: slot 3 until the way back.
        editCell(w, 3, JobsGridModel::Ort, u"Hamburg"_s);
        QCOMPARE(m->cell(3, JobsGridModel::Ort), u"Hamburg"_s);
        QCOMPARE(r.Arbeitsort3, u"Hamburg"_s);

        // The Werft row goes.
        auto *grid = child<QTableView>(w, u"Grid"_s);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(m->index(0, JobsGridModel::Firma)).center());
        QCOMPARE(w->wizardPage().AktuelleStelleNr, 1);
        QCOMPARE(child<QGroupBox>(w, u"SchwerpunktFrame"_s)->title(), u"Schwerpunkte bei 'Stadtwerke Nord' eingeben"_s);
        p.asker.answers.enqueue(Prompt::Answer::Yes);
        click(w, u"LoeschenButton"_s);
        QCOMPARE(m->rowCount(), 3);
        // The key-point frame edits job 1; its row follows, so the way back keeps the entry.
        QVERIFY(child(w, u"Punkt2Box"_s)->isVisible());
        type(w, u"Punkt2Box"_s, u"Wartung"_s);
        QCOMPARE(r.Schwerpunkt2Stelle1, u"Wartung"_s);

        click(w, u"NormalAnsichtCommand"_s);
        QCOMPARE(p.state.wizards.ListenAnsichtFlag, 0);
        QVERIFY(!child(w, u"Grid"_s)->isVisible());
        QVERIFY(child(w, u"StelleBox"_s)->isVisible());
        QCOMPARE(child<QLineEdit>(w, u"StelleBox"_s)->text(), u"Stadtwerke Nord"_s);
        const QStringList expected = {u"Stadtwerke Nord|Monteur||1|1|2005|Leitungsbau"_s, u"Bahn AG|Fahrer|Hamburg|1|0||"_s,
                                      u"|||0|0||"_s};
        QCOMPARE(jobs(r), expected);
        QCOMPARE(r.Schwerpunkt2Stelle1, u"Wartung"_s);
        SlotBar *bar = child<SlotBar>(w, u"CoolbarStellen"_s);
        QCOMPARE(bar->buttonColor(u"btn2"_s), QColor(0, 0x80, 0));
        QVERIFY(!bar->buttonColor(u"btn3"_s).isValid());
        QVERIFY(!bar->isButtonEnabled(u"btn4"_s));
        const QString shown = previewText(w);
        QVERIFY2(shown.contains(u"Monteur"_s) && shown.contains(u"Fahrer"_s), qPrintable(shown));
        QVERIFY(!shown.contains(u"Schweisser"_s));

        p.close(w);
        QCOMPARE(jobs(r), expected);
        const QString file = p.paths().datenOrdner() + u"jobs.kvf"_s;
        QVERIFY(DataFileWriter::write(file, r, DataFileLayout::Data));
        Bewerbungsdaten saved;
        DataFileReader::readFile(file, saved);
        QCOMPARE(jobs(saved), expected);
        QCOMPARE(p.asker.unexpected, 0);
    }

    // Closing the wizard in the grid view writes the rows back whole: a deleted job is gone
    // and the later ones move up; the view stays the grid for the next opening.
    void closingInTheGridView()
    {
        Program p;
        Bewerbungsdaten &r = p.state.record;
        r.FlagStelle1 = r.FlagStelle2 = r.FlagStelle3 = 1;
        r.Stelle1 = u"A"_s;
        r.Stelle2 = u"B"_s;
        r.Stelle3 = u"C"_s;
        r.Taetigkeit3 = u"Koch"_s;
        LebenAssi *w = p.jobsStep();
        QVERIFY(QTest::qWaitForWindowActive(w, test::HangLimitMs));
        click(w, u"ListenAnsichtCommand"_s);
        auto *grid = child<QTableView>(w, u"Grid"_s);
        grid->setCurrentIndex(grid->model()->index(1, 0));
        p.asker.answers.enqueue(Prompt::Answer::Yes);
        click(w, u"LoeschenButton"_s);
        p.close(w);
        QCOMPARE(r.Stelle2, u"C"_s);
        QCOMPARE(r.Taetigkeit2, u"Koch"_s);
        QCOMPARE(r.Stelle3, QString());
        QCOMPARE(r.FlagStelle3, 0);
        QCOMPARE(p.state.wizards.ListenAnsichtFlag, -1);

        // Opened again on another step, the wizard has no rows of its own: closing keeps the slots.
        MainWindow(p.windows).set(u"AssistentStatus_0"_s, ControlProperty::Value, true);
        MainWindow(p.windows).set(u"AssistentStatusLeben_2"_s, ControlProperty::Value, true);
        LebenAssi *again = p.windows.find<LebenAssi>(u"Leben_Assi"_s);
        QVERIFY(again);
        p.close(again);
        QCOMPARE(r.Stelle1, u"A"_s);
        QCOMPARE(r.Stelle2, u"C"_s);
        QCOMPARE(r.FlagStelle1, 1);
    }

    // A key point typed into a row's cell shows at once in the frame below the grid, which shows
    // that row's job after the click on it; the other job's frame shows its own.
    void gridKeyPointShowsInTheFrame()
    {
        Program p;
        LebenAssi *w = p.jobsStep();
        QVERIFY(QTest::qWaitForWindowActive(w, test::HangLimitMs));
        type(w, u"StelleBox"_s, u"Stadtwerke Nord"_s);
        type(w, u"TaetigkeitBox"_s, u"Monteur"_s);
        type(w, u"BbisBox"_s, u"2005"_s);
        click(w, u"ButtonStellenWeiter"_s);
        type(w, u"StelleBox"_s, u"Bahn AG"_s);
        type(w, u"BbisBox"_s, u"2010"_s);
        click(w, u"ListenAnsichtCommand"_s);
        auto *grid = child<QTableView>(w, u"Grid"_s);
        JobsGridModel *m = gridModel(w);
        QCOMPARE(m->rowCount(), 2);
        for (int row : {1, 0}) {
            const QString point = row == 0 ? u"Leitungsbau"_s : u"Disposition"_s;
            const QRect cell = grid->visualRect(m->index(row, JobsGridModel::Schwerpunkt1));
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
            QCOMPARE(w->wizardPage().AktuelleStelleNr, row + 1);
            editCell(w, row, JobsGridModel::Schwerpunkt1, point);
            QCOMPARE(child<QLineEdit>(w, u"Punkt1Box"_s)->text(), point);
        }
        QCOMPARE(p.state.record.Schwerpunkt1Stelle1, u"Leitungsbau"_s);
        QCOMPARE(p.state.record.Schwerpunkt1Stelle2, u"Disposition"_s);
        // Back on the other row, its own key point.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(m->index(1, JobsGridModel::Firma)).center());
        QCOMPARE(child<QLineEdit>(w, u"Punkt1Box"_s)->text(), u"Disposition"_s);
        QCOMPARE(p.asker.unexpected, 0);
    }

    // The grid's edit rules reach the user: a new row takes one entry before its kind, then the
    // message; a step change leaves the grid and the jobs step opens it again from the slots.
    void gridEditRulesAndSteps()
    {
        Program p;
        p.state.record.FlagStelle1 = 1;
        p.state.record.Stelle1 = u"A"_s;
        LebenAssi *w = p.jobsStep();
        QVERIFY(QTest::qWaitForWindowActive(w, test::HangLimitMs));
        click(w, u"ListenAnsichtCommand"_s);
        click(w, u"StelleHinzufuegenCommand"_s);
        JobsGridModel *m = gridModel(w);
        QCOMPARE(m->rowCount(), 2);
        QCOMPARE(m->cell(1, JobsGridModel::Typ), u"Bitte wählen"_s);
        editCell(w, 1, JobsGridModel::Beruf, u"Koch"_s);
        QCOMPARE(m->cell(1, JobsGridModel::Beruf), u"Koch"_s);
        auto *grid = child<QTableView>(w, u"Grid"_s);
        grid->edit(m->index(1, JobsGridModel::Firma));
        QCOMPARE(m->cell(1, JobsGridModel::Firma), QString());
        QCOMPARE(p.asker.asked.last().text, u"Bitte wählen Sie den Berufstyp in der linken Spalte"_s);
        // Its kind can still be chosen: it becomes job 2.
        grid->setCurrentIndex(m->index(1, JobsGridModel::Typ));
        grid->edit(m->index(1, JobsGridModel::Typ));
        auto *kinds = qobject_cast<QComboBox *>(w->focusWidget());
        QVERIFY(kinds);
        QCOMPARE(kinds->count(), 3);
        kinds->setCurrentIndex(0);
        Q_EMIT kinds->activated(0); // as a choice from the list
        QTRY_COMPARE(m->cell(1, JobsGridModel::Typ), JobsGridModel::jobKind());
        QCOMPARE(p.state.record.FlagStelle2, 1);

        MainWindow(p.windows).set(u"AssistentStatusLeben_2"_s, ControlProperty::Value, true);
        QVERIFY(!child(w, u"Grid"_s)->isVisible());
        QCOMPARE(p.state.wizards.ListenAnsichtFlag, -1);
        MainWindow(p.windows).set(u"AssistentStatusLeben_5"_s, ControlProperty::Value, true);
        QVERIFY(child(w, u"Grid"_s)->isVisible());
        QCOMPARE(m->rowCount(), 2);
        QCOMPARE(p.asker.unexpected, 0);
    }

    // The town typed into the grid's open cell, not yet entered: unsaved work, which the
    // autosave holds as typed while the program's record keeps the town before; a save stores
    // it into the job's slot. Esc instead leaves the slot as it was.
    void cellBeingTypedIsWork()
    {
        Program p;
        Bewerbungsdaten &r = p.state.record;
        r.FlagStelle1 = 1;
        r.Stelle1 = u"Muster GmbH"_s;
        r.Arbeitsort1 = u"Hamburg"_s;
        LebenAssi *w = p.jobsStep();
        QVERIFY(QTest::qWaitForWindowActive(w, test::HangLimitMs));
        click(w, u"ListenAnsichtCommand"_s);
        auto *grid = child<QTableView>(w, u"Grid"_s);
        const QModelIndex town = grid->model()->index(0, JobsGridModel::Ort);
        QCOMPARE(town.data().toString(), u"Hamburg"_s);
        const QPoint at = grid->visualRect(town).center();
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
        auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_End);
        QTest::keyClicks(editor, u"-Nord"_s);
        QVERIFY(w->isModified());

        p.timers.advance(30000); // the autosave's tick
        Bewerbungsdaten held;
        QVERIFY(DataFileReader::readFile(p.paths().sicherungKvs(), held));
        QCOMPARE(held.Arbeitsort1, u"Hamburg-Nord"_s);
        QCOMPARE(r.Arbeitsort1, u"Hamburg"_s);

        QTest::keyClick(editor, Qt::Key_Escape);
        QTRY_VERIFY(!grid->viewport()->findChild<QLineEdit *>());
        QCOMPARE(town.data().toString(), u"Hamburg"_s);
        QVERIFY(!w->isModified());

        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
        editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_End);
        QTest::keyClicks(editor, u"-Nord"_s);
        p.ctx.ledger.commitPending(); // what every save does first
        QCOMPARE(r.Arbeitsort1, u"Hamburg-Nord"_s);
        QCOMPARE(r.FlagStelle1, 1);
        QCOMPARE(p.asker.unexpected, 0);

        // The window destroyed with the cell still open, as at the program's end: what was typed
        // is in the record, and the data count as changed.
        p.state.app.file.DatenGeaendertFlag = 0;
        QTest::keyClicks(editor, u"-Ost"_s);
        p.windows.unloadAll();
        QCOMPARE(r.Arbeitsort1, u"Hamburg-Nord-Ost"_s);
        QCOMPARE(p.state.app.file.DatenGeaendertFlag, -1);
    }
};

QTEST_MAIN(TestJobsPage)
#include "tst_jobspage.moc"
