#include "FlowFixture.h"

#include "record/DataFileWriter.h"
#include "record/NotesFile.h"

#include <QTest>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;

class TestApplicationWork : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A restore replaced the open application's file and its notes while the program held
    // unsaved changes of both: the record and the notes show the restored copies, and nothing
    // is left to write over them. Another file restored leaves the application alone.
    void restoreIsReadAgainNotWrittenOver_data()
    {
        QTest::addColumn<bool>("ownFile");
        QTest::newRow("its file restored") << true;
        QTest::newRow("another file restored") << false;
    }
    void restoreIsReadAgainNotWrittenOver()
    {
        QFETCH(bool, ownFile);
        FlowFixture f;
        const QString file = f.dataFile(u"Erika.kvf"_s);
        Bewerbungsdaten restored;
        restored.NName = u"Wiederhergestellt"_s;
        QVERIFY(DataFileWriter::write(file, restored, DataFileLayout::Data));
        QVERIFY(NotesFile::write(f.paths().notizenDatei(file), u"Notizen aus der Sicherung"_s));

        f.state.app.file.AktuelleDatenDatei = file;
        f.state.record.NName = u"Im Speicher"_s;
        f.state.app.NotizenText = u"leer"_s;

        const QString replaced = ownFile ? file : f.dataFile(u"Hans.kvf"_s);
        f.ctx.ledger.reloadReplaced({replaced, f.paths().notizenDatei(replaced)});
        if (ownFile) {
            QCOMPARE(f.state.record.NName, u"Wiederhergestellt"_s);
            QCOMPARE(f.state.app.NotizenText, u"Notizen aus der Sicherung"_s);
            QVERIFY(f.ctx.ledger.modified().empty());
        } else {
            QCOMPARE(f.state.record.NName, u"Im Speicher"_s);
            QCOMPARE(f.state.app.NotizenText, u"leer"_s);
            // The record and the notes differ from what their files hold.
            QCOMPARE(f.ctx.ledger.modified().size(), size_t(2));
        }
    }
};

QTEST_GUILESS_MAIN(TestApplicationWork)

#include "tst_applicationwork.moc"
