#include "FakePlatform.h"
#include "QueuedAnswers.h"

#include "management/ApplicationTableFile.h"
#include "management/ApplicationTableStore.h"
#include "record/AtomicFile.h"
#include "record/Cp1252Codec.h"
#include "record/FileErrorText.h"
#include "session/AppContext.h"
#include "session/PlainWindow.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;

namespace {

// The store over a temporary data folder for the user "Anna", on a fixed day, with a main
// window that only carries the follow-up notice.
struct Fixture
{
    Fixture()
        : platform(fakePlatform(dir.path()))
    {
        QDir().mkpath(platform.paths.datenOrdner());
        state.AktuellerBenutzer = u"Anna"_s;
        windows.add(u"Vantor"_s, [] {
            auto main = std::make_unique<PlainWindow>(u"Vantor"_s, QString(), QStringList{u"NachfragebriefHinweis"_s});
            main->setControlProperty(u"NachfragebriefHinweis"_s, ControlProperty::Visible, false);
            return main;
        });
        store.today = [] { return QDate(2026, 3, 10); };
    }
    ~Fixture() { windows.unloadAll(); }

    QString dat() const { return platform.paths.verwaltungDatDatei(u"Anna"_s); }
    QString cfg() const { return platform.paths.verwaltungCfgDatei(u"Anna"_s); }
    QList<ApplicationTable::Cells> rowsOnDisk() const
    {
        return ApplicationTableFile::parse(AtomicFile::read(dat(), test::AnyFileBytes).value_or(QByteArray()));
    }
    bool noticeShown()
    {
        return windows.load(u"Vantor"_s)->controlProperty(u"NachfragebriefHinweis"_s, ControlProperty::Visible).toBool();
    }
    void hideNotice()
    {
        windows.load(u"Vantor"_s)->setControlProperty(u"NachfragebriefHinweis"_s, ControlProperty::Visible, false);
    }

    QTemporaryDir dir;
    ProgramState state;
    WindowRegistry windows;
    QueuedAsker asker;
    QueuedFileDialogs dialogs;
    PlatformServices platform;
    AppContext ctx{state, windows, asker, dialogs, platform};
    ApplicationTableStore store{ctx};
};

ApplicationLogEntry application(const QString &employer)
{
    ApplicationLogEntry e;
    e.jobTitle = u"Koch"_s;
    e.employer = employer;
    e.postcodeAndTown = u"12345 Musterstadt"_s;
    return e;
}

QByteArray row(const QString &employer, const QString &termin, const QString &erledigt = QString())
{
    ApplicationTable::Cells cells;
    cells[Spalte::SpalteArbeitgeber - 1] = employer;
    cells[Spalte::SpalteBeworbenAm - 1] = u"01.02.2026"_s;
    cells[Spalte::SpalteTerminNachfrage - 1] = termin;
    cells[Spalte::SpalteNachfrageErledigt - 1] = erledigt;
    return ApplicationTableFile::format({cells}, false);
}

} // namespace

class TestApplicationTableStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstLoadStartsThreeRowsAndUnloadWritesBothFiles()
    {
        Fixture f;
        f.state.record.Vorname = u"Erika"_s;
        f.state.record.NName = u"Muster"_s;
        f.store.load();
        QCOMPARE(f.store.table().rows(), 3);
        QVERIFY(f.store.unload());
        QVERIFY(!f.store.isLoaded());
        QCOMPARE(f.store.table().rows(), 0);
        const QByteArray empty = "\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\toffen\t\r\n";
        QCOMPARE(AtomicFile::read(f.dat(), test::AnyFileBytes).value(), QByteArray(empty + empty + empty));
        QCOMPARE(AtomicFile::read(f.cfg(), test::AnyFileBytes).value(),
                 QByteArray("\"Erika\",\"Muster\",\"\",\"\",\"\",\"3\",\"3\",\"3.44\",\"2\",\"0\",\"Ggf. eintragen\",\"0.3\"\r\n"));
    }

    void settingsFileRules()
    {
        Fixture f;
        // Quotes inside a value are doubled and read back as they were.
        VerwaltungCfg written;
        written.Vorname = u"Anna"_s;
        written.NName = u"Muster"_s;
        written.Finanzamt = u"Köln \"Mitte\", Nord"_s;
        written.KostenPorto = QString(); // empty: the default stays
        QVERIFY(written.write(f.cfg()));
        QVERIFY(AtomicFile::read(f.cfg(), test::AnyFileBytes).value().contains("\"K\xf6ln \"\"Mitte\"\", Nord\""));
        const VerwaltungCfg read = VerwaltungCfg::readOverDefaults(f.cfg());
        QCOMPARE(read.Finanzamt, written.Finanzamt);
        QCOMPARE(read.KostenPorto, u"3.44"_s);
        QCOMPARE(VerwaltungCfg::readOverDefaults(f.cfg() + u".fehlt"_s), VerwaltungCfg());

        // The names fill the record only where it has none.
        f.state.record.NName = u"Schmidt"_s;
        f.store.load();
        QCOMPARE(f.state.record.Vorname, u"Anna"_s);
        QCOMPARE(f.state.record.NName, u"Schmidt"_s);
        QVERIFY(f.store.unload());
        QVERIFY(AtomicFile::read(f.cfg(), test::AnyFileBytes).value().startsWith("\"Anna\",\"Schmidt\",\"K\xf6ln \"\"Mitte\"\", Nord\""));

        // Loaded only for the start's reminder: names neither taken nor the file written.
        Fixture g;
        QVERIFY(written.write(g.cfg()));
        g.state.menus.VerwaltungImHintergrundFlag = -1;
        g.store.load();
        QCOMPARE(g.state.record.Vorname, QString());
        QVERIFY(QFile::remove(g.cfg()));
        QVERIFY(g.store.unload());
        QVERIFY(!QFile::exists(g.cfg()));
        QVERIFY(QFile::exists(g.dat()));
    }

    // A writer's row reaches the file at once, whether the window holds the table or not.
    void applicationsAreRecordedThroughTheLog()
    {
        Fixture f;
        ApplicationLog &log = f.store;
        f.state.vantorCfg.NachfrageErinnerungTage = 14;
        QVERIFY(log.BewerbungsZeileAnfuegen(application(u"Muster GmbH"_s)));
        QVERIFY(!f.store.isLoaded());
        QList<ApplicationTable::Cells> disk = f.rowsOnDisk();
        QCOMPARE(disk.size(), 3); // the three starting rows, the first one filled
        QCOMPARE(disk.at(0)[Spalte::SpalteArbeitgeber - 1], u"Muster GmbH"_s);
        QCOMPARE(disk.at(0)[Spalte::SpalteTerminNachfrage - 1], u"24.03.2026"_s);
        QCOMPARE(disk.at(0)[Spalte::SpaltePLZ - 1], u"12345"_s);

        f.store.load();
        f.store.reminderDaysText = u"3"_s; // the window's box
        QVERIFY(log.BewerbungsZeileAnfuegen(application(u"Zweite AG"_s)));
        QVERIFY(f.store.isLoaded());
        QCOMPARE(f.store.table().text(1, Spalte::SpalteArbeitgeber), u"Zweite AG"_s);
        disk = f.rowsOnDisk();
        QCOMPARE(disk.at(1)[Spalte::SpalteTerminNachfrage - 1], u"13.03.2026"_s);
        QCOMPARE(f.asker.asked.size(), 0);
    }

    void failedWriteIsReportedAndTheRowsStay()
    {
        Fixture f;
        QVERIFY(QDir().mkpath(f.dat())); // a folder where the file belongs: every write fails
        QVERIFY(!f.store.BewerbungsZeileAnfuegen(application(u"Muster GmbH"_s)));
        QCOMPARE(f.asker.asked.size(), 1);
        QVERIFY(f.asker.asked.at(0).text.startsWith(u"Die Liste Ihrer Bewerbungen konnte nicht gespeichert werden"_s));
        QVERIFY(f.store.isLoaded());
        QCOMPARE(f.store.table().text(0, Spalte::SpalteArbeitgeber), u"Muster GmbH"_s);

        // Further failures of the same kind are not reported one by one.
        QVERIFY(!f.store.writeTable());
        QCOMPARE(f.asker.asked.size(), 1);

        // The next load keeps the rows; once the file can be written, they reach it.
        f.store.load();
        QCOMPARE(f.store.table().text(0, Spalte::SpalteArbeitgeber), u"Muster GmbH"_s);
        QVERIFY(QDir(f.dat()).removeRecursively());
        QVERIFY(f.store.unload());
        QCOMPARE(f.rowsOnDisk().at(0)[Spalte::SpalteArbeitgeber - 1], u"Muster GmbH"_s);
    }

    // A row written while the table file is refused (more rows than the window holds), with the
    // table loaded or not: the file stays as it was, the row is not held where nothing keeps it,
    // and the user is told which application is missing from the list and why.
    void rowForARefusedTableIsTold_data()
    {
        QTest::addColumn<bool>("loaded");
        QTest::newRow("table window loaded") << true;
        QTest::newRow("table not loaded") << false;
    }
    void rowForARefusedTableIsTold()
    {
        QFETCH(bool, loaded);
        Fixture f;
        const QByteArray tooMany = QByteArray("x\r\n").repeated(ApplicationTableStore::MaxRows + 1);
        QVERIFY(AtomicFile::write(f.dat(), tooMany));
        if (loaded)
            f.store.load();
        QVERIFY(!f.store.BewerbungsZeileAnfuegen(application(u"Muster GmbH"_s)));
        const QString told = f.asker.asked.last().text;
        QVERIFY2(told.startsWith(u"Die Bewerbung als „Koch“ bei „Muster GmbH“ wurde nicht in die Liste"_s)
                     && told.contains(u"mehr als 2.000.000 Zeilen"_s),
                 qPrintable(told));
        QCOMPARE(f.store.table().rows(), 0);
        f.store.unload();
        QCOMPARE(AtomicFile::read(f.dat(), test::AnyFileBytes).value_or(QByteArray()), tooMany);
    }

    // A path that replaces the work (a user switch) and cannot write the table asks as the end
    // does, in the path's words; "Trotzdem fortfahren" goes on with the rows in the program,
    // and nothing asks about them again before the next change.
    void failedSaveAtAPathAsks()
    {
        Fixture f;
        f.store.load();
        QVERIFY(QDir().mkpath(f.dat())); // a folder where the file belongs: every write fails
        ApplicationTable &table = f.store.table();
        table.setData(table.cellIndex(0, Spalte::SpalteArbeitgeber), u"Muster GmbH"_s);
        QCOMPARE(f.asker.asked.size(), 1); // the failed write
        QCOMPARE(f.ctx.ledger.modified().size(), size_t(1));

        f.asker.answers << Prompt::Answer::Cancel;
        QVERIFY(f.ctx.ledger.settle(u"Benutzer wechseln"_s));
        QCOMPARE(f.asker.asked.size(), 2);
        const Prompt &asked = f.asker.asked.last();
        QCOMPARE(asked.title, u"Benutzer wechseln"_s);
        QCOMPARE(asked.labels.value(2), u"Trotzdem fortfahren"_s);
        QVERIFY2(asked.text.startsWith(u"Die Liste Ihrer Bewerbungen konnte nicht gespeichert werden:"_s), qPrintable(asked.text));
        QVERIFY(f.store.isLoaded());
        QCOMPARE(table.text(0, Spalte::SpalteArbeitgeber), u"Muster GmbH"_s);
        QVERIFY(f.ctx.ledger.modified().empty());
        f.store.keepBeforeEnd();
        QCOMPARE(f.asker.asked.size(), 2);
    }

    // The cost settings typed are work until the settings file has them (the names, taken from
    // the record, are the record's): the autosave takes them, and a recovery in a program started
    // anew gives them to the table's next load over its older file, still unsaved.
    void costSettingsGoThroughTheAutosave()
    {
        Fixture f;
        f.state.record.Vorname = u"Erika"_s;
        f.store.load();
        QVERIFY(f.ctx.ledger.modified().empty());
        f.store.settings().KostenPorto = u"1.55"_s;
        QCOMPARE(f.ctx.ledger.modified().size(), size_t(1));
        QTemporaryDir side;
        AutosaveSet set(side.path(), f.state.record);
        QVERIFY(f.ctx.ledger.writeAutosave(set));

        Fixture again;
        again.ctx.ledger.recover(side.path());
        again.store.load();
        QCOMPARE(again.store.settings().KostenPorto, u"1.55"_s);
        QCOMPARE(again.ctx.ledger.modified().size(), size_t(1));
        QVERIFY(again.store.unload());
        QCOMPARE(VerwaltungCfg::readOverDefaults(again.cfg()).KostenPorto, u"1.55"_s);
    }

    // A table the reader would refuse is not written: the file keeps the rows it had, and the
    // user is told why.
    void tableBeyondTheReadersLimitIsNotWritten()
    {
        Fixture f;
        QVERIFY(f.store.BewerbungsZeileAnfuegen(application(u"Muster GmbH"_s)));
        const std::optional<QByteArray> before = AtomicFile::read(f.dat(), test::AnyFileBytes);
        QVERIFY(before);
        f.store.load();
        ApplicationTable &table = f.store.table();
        table.setData(table.cellIndex(0, Spalte::SpalteAbteilung), QString(ApplicationTableFile::MaxFileBytes, u'x'));
        QCOMPARE(f.asker.asked.size(), 1);
        QVERIFY2(f.asker.asked.at(0).text.contains(u"zu groß"_s), qPrintable(f.asker.asked.at(0).text.left(300)));
        QCOMPARE(AtomicFile::read(f.dat(), test::AnyFileBytes), before);
        QVERIFY(f.store.isLoaded());
    }

    // A table opens only when an edit can be written back: the program writes every row with all
    // its columns and CR LF, so a file of short LF lines grows when it is written.
    void tableOpensOnlyWhenItCanBeWrittenBack_data()
    {
        // A line of one cell of 300 characters is written as 300 + 18 TABs + CR LF = 320 bytes.
        constexpr int fitting = int(ApplicationTableFile::MaxFileBytes / 320);
        QTest::addColumn<int>("rows");
        QTest::newRow("written, it fills the limit") << fitting;
        QTest::newRow("written, one row beyond it") << fitting + 1;
    }
    void tableOpensOnlyWhenItCanBeWrittenBack()
    {
        QFETCH(int, rows);
        const bool fits = qint64(rows) * 320 <= ApplicationTableFile::MaxFileBytes;
        Fixture f;
        const QByteArray file = QByteArray(QByteArray(300, 'x') + '\n').repeated(rows);
        QVERIFY(file.size() <= ApplicationTableFile::MaxFileBytes);
        QVERIFY(AtomicFile::write(f.dat(), file));

        f.store.load();
        ApplicationTable &table = f.store.table();
        if (!fits) {
            QCOMPARE(f.asker.asked.size(), 1);
            QVERIFY2(f.asker.asked.at(0).text.endsWith(u"\r\nDie Liste ist zu groß: Gespeichert wäre sie größer als 32 MB."_s),
                     qPrintable(f.asker.asked.at(0).text));
            QCOMPARE(table.rows(), 0);
            f.store.unload();
            QCOMPARE(AtomicFile::read(f.dat(), test::AnyFileBytes).value_or(QByteArray()), file);
            return;
        }
        QCOMPARE(table.rows(), rows);
        table.setData(table.cellIndex(rows - 1, 1), QString(300, u'y'));
        QTRY_VERIFY(!f.store.isWritingInBackground());
        QCOMPARE(f.asker.asked.size(), 0);
        QVERIFY(f.store.unload());
        const QByteArray written = AtomicFile::read(f.dat(), test::AnyFileBytes).value_or(QByteArray());
        QCOMPARE(written.size(), qint64(rows) * 320);
        QVERIFY(written.endsWith(QByteArray(QByteArray(300, 'y') + QByteArray(18, '\t') + "\r\n")));
    }

    // The table's own refusals are told in their words, when the write fails and again at the
    // end, where a retry that fails the same way says so once more.
    void refusalsAreToldInTheTablesWords_data()
    {
        QTest::addColumn<bool>("tooLarge");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a table turned up meanwhile")
            << false << u"Die Datei wurde erst nach dem Öffnen der Liste angelegt und wird nicht überschrieben."_s;
        QTest::newRow("beyond the reader's limit") << true << u"Die Liste ist zu groß (mehr als 32 MB)."_s;
    }
    void refusalsAreToldInTheTablesWords()
    {
        QFETCH(bool, tooLarge);
        QFETCH(QString, reason);
        Fixture f;
        f.store.load(); // no table yet
        const QByteArray other = row(u"Andere GmbH"_s, u"01.03.2026"_s);
        if (!tooLarge)
            QVERIFY(AtomicFile::write(f.dat(), other));
        ApplicationTable &table = f.store.table();
        table.setData(table.cellIndex(0, Spalte::SpalteAbteilung),
                      tooLarge ? QString(ApplicationTableFile::MaxFileBytes, u'x') : u"Einkauf"_s);
        QCOMPARE(f.asker.asked.size(), 1);
        QVERIFY2(f.asker.asked.at(0).text.contains(u"\r\n" + reason + u"\r\n"), qPrintable(f.asker.asked.at(0).text.left(300)));

        f.asker.answers << Prompt::Answer::Yes << Prompt::Answer::Cancel;
        f.store.keepBeforeEnd();
        QCOMPARE(f.asker.asked.size(), 3);
        const QString atEnd = u"Die Liste Ihrer Bewerbungen konnte nicht gespeichert werden:\r\n" + QDir::toNativeSeparators(f.dat())
            + u"\r\n" + reason + u"\r\n\r\nWiederholen:";
        for (int i : {1, 2})
            QVERIFY2(f.asker.asked.at(i).text.startsWith(atEnd), qPrintable(f.asker.asked.at(i).text.left(300)));
        if (tooLarge)
            QVERIFY(!QFileInfo::exists(f.dat()));
        else
            QCOMPARE(AtomicFile::read(f.dat(), test::AnyFileBytes).value_or(QByteArray()), other);
    }

    // A background run shows the main window's notice; the first run with the window open shows
    // it once more and from then on only the window's label.
    void reminderNoticeAndLabel()
    {
        Fixture f;
        QVERIFY(AtomicFile::write(f.dat(), QByteArray(row(u"A"_s, u"10.03.2026"_s) + row(u"B"_s, u"11.03.2026"_s))));
        f.store.load();
        ApplicationTableStore::Reminder r = f.store.Nachfrageerinnerung(false);
        QCOMPARE(r.due, 1);
        QVERIFY(!r.showLabel);
        QVERIFY(f.noticeShown());
        f.hideNotice();

        r = f.store.Nachfrageerinnerung(true);
        QVERIFY(r.showLabel);
        QVERIFY(f.noticeShown());
        f.hideNotice();
        r = f.store.Nachfrageerinnerung(true);
        QVERIFY(r.showLabel);
        QVERIFY(!f.noticeShown());

        // Nothing due: nothing shown.
        Fixture g;
        QVERIFY(AtomicFile::write(g.dat(), row(u"A"_s, u"10.03.2026"_s, u"09.03.2026"_s)));
        g.store.load();
        QCOMPARE(g.store.Nachfrageerinnerung(true).due, 0);
        QVERIFY(!g.noticeShown());
    }

    // The letter's file name keeps to the data folder, whatever the employer is called; the row
    // is marked done only by its own call.
    void followUpLetterFileNames_data()
    {
        QTest::addColumn<QString>("employer");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("blanks") << u"Muster & Co KG"_s << u"Bewerbungsnachfrage_Muster_&_Co_KG.rtf"_s;
        QTest::newRow("separators and dots") << u"A/B ..\\Firma"_s << u"Bewerbungsnachfrage_A_B____Firma.rtf"_s;
        QTest::newRow("only dots") << u".."_s << u"Bewerbungsnachfrage___.rtf"_s;
    }
    void followUpLetterFileNames()
    {
        QFETCH(QString, employer);
        QFETCH(QString, fileName);
        Fixture f;
        QVERIFY(AtomicFile::write(f.dat(), row(employer, u"01.03.2026"_s)));
        f.store.load();
        const std::optional<QString> path = f.store.writeFollowUpLetter(0, Bewerbungsdaten());
        QVERIFY(path);
        QCOMPARE(*path, QString(f.platform.paths.datenOrdner() + fileName));
        QVERIFY(QFile::exists(*path));
        QCOMPARE(QDir(f.platform.paths.datenOrdner()).entryList(QDir::Files).size(), 2); // the table and the letter
        QCOMPARE(f.store.table().text(0, Spalte::SpalteNachfrageErledigt), QString());

        f.store.Nachfrageerinnerung(false);
        QCOMPARE(f.store.table().text(0, Spalte::Marke), u">>"_s);
        f.store.markFollowUpDone(0);
        QCOMPARE(f.store.table().text(0, Spalte::Marke), QString());
        QCOMPARE(f.rowsOnDisk().at(0)[Spalte::SpalteNachfrageErledigt - 1], u"10.03.2026"_s);
    }

    void reportEscapesEveryValue()
    {
        Fixture f;
        f.store.load();
        f.store.table().setText(0, Spalte::SpalteArbeitgeber, u"<script>alert(\"x\")</script> & Söhne"_s);
        const Expected<QString, WriteError> path = f.store.writeReport();
        QVERIFY2(path, qPrintable(path ? QString() : fileErrorText(path.error())));
        QCOMPARE(*path, f.platform.paths.reportHtm());
        const QString html = QString::fromUtf8(AtomicFile::read(*path, test::AnyFileBytes).value());
        QVERIFY(html.contains(u"<td>&lt;script&gt;alert(&quot;x&quot;)&lt;/script&gt; &amp; Söhne</td>"_s));
        QVERIFY(!html.contains(u"<script>"_s));
        QVERIFY(html.contains(u"<th>Termin für Nachfrage</th>"_s));
    }
};

QTEST_MAIN(TestApplicationTableStore)
#include "tst_applicationtablestore.moc"
