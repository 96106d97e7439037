#include "ProgramFixture.h"
#include "ProgramSteps.h"

#include "frame/files/ApplicationWork.h"
#include "management/ApplicationTableFile.h"
#include "record/DataFileReader.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

using namespace kd;
using namespace kd::test;
using namespace kd::test::ProgramSteps;
using namespace Qt::StringLiterals;

namespace {

QByteArray fileBytes(const QString &path)
{
    return AtomicFile::read(path, ApplicationTableFile::MaxFileBytes).value_or(QByteArray());
}

} // namespace

class TestAutosavePending : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The 30-second autosave takes what is being typed into a box that stores when left, but
    // leaves the box as it is: Esc afterwards still brings back the stored value.
    void escAfterTheAutosaveKeepsTheStoredValueOfABox()
    {
        ProgramFixture p;
        p.start();
        settle();
        QVERIFY(newApplication(p) && typeApplicant(p, u"Erika"_s, u"Mustermann"_s));
        QVERIFY(type(p, WindowNames::Leben_Assi, u"BerufBox"_s, u"Bibliothekar"_s));
        auto *box = control<QLineEdit>(p, WindowNames::Leben_Assi, u"BerufBox"_s);
        QVERIFY(box);
        box->setFocus(Qt::MouseFocusReason);
        box->end(false);
        QTest::keyClicks(box, u"in"_s);
        p.timers.advance(30000);

        Bewerbungsdaten autosaved;
        QVERIFY(DataFileReader::readFile(p.paths().sicherungKvs(), autosaved));
        QCOMPARE(autosaved.Beruf, u"Bibliothekarin"_s);
        QCOMPARE(p.state.record.Beruf, u"Bibliothekar"_s);
        QTest::keyClick(box, Qt::Key_Escape);
        QCOMPARE(box->text(), u"Bibliothekar"_s);
        QCOMPARE(p.state.record.Beruf, u"Bibliothekar"_s);
    }

    // The same for a cell of the table of applications: the autosave holds the cell as typed,
    // the table file keeps what was stored, and Esc leaves the cell as it was.
    void escAfterTheAutosaveKeepsTheStoredValueOfACell()
    {
        ProgramFixture p;
        p.start();
        settle();
        QVERIFY(newApplication(p) && typeApplicant(p, u"Erika"_s, u"Mustermann"_s));
        p.vantor()->pressControl(u"MenueDatenbank"_s);
        settle();
        QLineEdit *editor = editFirstTableCell(p);
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, u"Firma Alt"_s);
        QTest::keyClick(editor, Qt::Key_Return);
        settle();
        const QString table = p.paths().verwaltungDatDatei(p.state.AktuellerBenutzer);
        QVERIFY(fileBytes(table).contains("Firma Alt"));

        editor = editFirstTableCell(p);
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, u"Firma Neu"_s);
        p.timers.advance(30000);
        QVERIFY(fileBytes(ApplicationWork::sideFolder(p.paths().sicherungKvs()) + u"/Verwaltung.dat"_s).contains("Firma Neu"));
        QVERIFY(!fileBytes(table).contains("Firma Neu"));
        QTest::keyClick(editor, Qt::Key_Escape);
        settle();
        QVERIFY(!tableCellEditor(p));
        QVERIFY(fileBytes(table).contains("Firma Alt"));
        QVERIFY(!fileBytes(table).contains("Firma Neu"));
    }
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TestAutosavePending test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_autosavepending.moc"
