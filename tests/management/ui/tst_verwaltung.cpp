#include "ProgramFixture.h"
#include "ProgramSteps.h"

#include "frame/ending/VantorClose.h"
#include "frame/maintenance/ui/FolderTree.h"
#include "management/ApplicationTableFile.h"
#include "management/ApplicationTableStore.h"
#include "management/VerwaltungCfg.h"
#include "management/ui/Verwaltung.h"
#include "record/AtomicFile.h"
#include "record/Cp1252Codec.h"
#include "record/DataFileWriter.h"
#include "output/ui/TextausgabeForm.h"
#include "richtext/ui/RichTextEditor.h"
#include "session/ui/LongCellEditor.h"
#include "SmallDisk.h"
#include "TestSupport.h"
#include "WindowFit.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDirIterator>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTableView>
#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;

namespace {

using Cells = ApplicationTable::Cells;

Cells application(const QString &employer, const QString &termin)
{
    Cells cells;
    cells[Spalte::SpalteBewerbungAls - 1] = u"Koch"_s;
    cells[Spalte::SpalteArbeitgeber - 1] = employer;
    cells[Spalte::SpalteAnrede - 1] = u"Frau"_s;
    cells[Spalte::SpalteAnsprechpartner - 1] = u"Meier"_s;
    cells[Spalte::SpaltePLZ - 1] = u"54321"_s;
    cells[Spalte::SpalteOrt - 1] = u"Beispielstadt"_s;
    cells[Spalte::SpalteBeworbenAm - 1] = u"01.02.2026"_s;
    cells[Spalte::SpalteTerminNachfrage - 1] = termin;
    cells[Spalte::SpalteStatusBewerbung - 1] = u"offen"_s;
    return cells;
}

struct Table
{
    explicit Table(ProgramFixture &p) : p(p) {}
    ProgramFixture &p;

    QString file() const { return p.paths().verwaltungDatDatei(u"Benutzer1"_s); }
    bool write(const QList<Cells> &rows) const
    {
        QDir().mkpath(p.paths().datenOrdner());
        return AtomicFile::write(file(), ApplicationTableFile::format(rows, false)).has_value();
    }
    QList<Cells> onDisk() const { return ApplicationTableFile::parse(AtomicFile::read(file(), test::AnyFileBytes).value_or(QByteArray())); }
    Verwaltung *window() const { return p.windows.find<Verwaltung>(u"Verwaltung"_s); }
    QTableView *grid() const { return window()->findChild<QTableView *>(u"Grid"_s); }
    void click(int row, int spalte) const
    {
        const QModelIndex index = grid()->model()->index(row, spalte - 1);
        grid()->scrollTo(index);
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, grid()->visualRect(index).center());
    }
    void type(int row, int spalte, const QString &text) const
    {
        const QModelIndex index = grid()->model()->index(row, spalte - 1);
        grid()->scrollTo(index);
        const QPoint at = grid()->visualRect(index).center();
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, at);
        auto *editor = grid()->viewport()->findChild<QLineEdit *>();
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // The view commits from its queue.
        QTRY_COMPARE(index.data().toString(), text);
    }
    // A double-click on the first row's cell, as the user opens a cell for typing.
    void doubleClick(int spalte) const
    {
        const QPoint at = grid()->visualRect(grid()->model()->index(0, spalte - 1)).center();
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, at);
        ProgramSteps::settle();
    }
    // Text typed into the first row's cell, its box left open; the box, or null when none opened.
    QLineEdit *typeAndStay(int spalte, const QString &text) const
    {
        doubleClick(spalte);
        QLineEdit *editor = ProgramSteps::tableCellEditor(p);
        if (editor)
            QTest::keyClicks(editor, text);
        return editor;
    }
    // The welcome dialog of a start closed without an application, and the table window opened
    // from the toolbar.
    bool openWithoutApplication() const
    {
        QWidget *welcome = ProgramSteps::windowWidget(p, WindowNames::NeuAlt);
        if (!welcome)
            return false;
        QTest::keyClick(welcome, Qt::Key_Escape);
        if (!QTest::qWaitFor([this] { return !p.windows.isLoaded(WindowNames::NeuAlt); }))
            return false;
        p.vantor()->pressControl(u"btnVerwaltung"_s);
        return window() && window()->isVisible();
    }
    void press(const QString &control) const
    {
        auto *b = window()->findChild<QPushButton *>(control);
        QVERIFY2(b && b->isVisible(), qPrintable(control));
        QTest::mouseClick(b, Qt::LeftButton);
    }
    bool shown(const QString &control) const
    {
        return window()->controlProperty(control, ControlProperty::Visible).toBool();
    }
    // The postage of the cost settings typed anew, from the main window's menu.
    void changePostage() const
    {
        p.vantor()->pressControl(u"MenueKostenFinanzamt"_s);
        QVERIFY(window() && window()->isVisible());
        press(u"GrunddatenKostenCommand"_s);
        auto *box = window()->findChild<QLineEdit *>(u"KostenPortoBox"_s);
        QVERIFY(box && box->isVisible());
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, u"4,10"_s);
        QTest::keyClick(box, Qt::Key_Return);
    }
};

} // namespace

class TestVerwaltung : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The table window from the main window's toolbar: a typed cell, an added and a deleted row
    // reach the file at once; closing the window writes both files.
    void rowsAreEditedAddedAndDeletedOnDisk()
    {
        ProgramFixture p;
        p.start();
        Table t(p);
        p.vantor()->pressControl(u"btnVerwaltung"_s);
        QVERIFY(t.window() && t.window()->isVisible());
        QCOMPARE(t.window()->caption(), u"Verwaltung Ihrer Bewerbungen"_s);
        QCOMPARE(t.grid()->model()->rowCount(), 3);

        t.type(0, Spalte::SpalteArbeitgeber, u"Muster GmbH"_s);
        QCOMPARE(t.onDisk().size(), 3);
        QCOMPARE(t.onDisk().at(0)[Spalte::SpalteArbeitgeber - 1], u"Muster GmbH"_s);
        t.type(1, Spalte::SpalteArbeitgeber, u"Zweite AG"_s);
        QCOMPARE(t.onDisk().at(1)[Spalte::SpalteArbeitgeber - 1], u"Zweite AG"_s);

        t.press(u"HinzuCommand"_s);
        QCOMPARE(t.onDisk().size(), 4);
        QCOMPARE(t.onDisk().at(3)[Spalte::SpalteStatusBewerbung - 1], u"offen"_s);

        // Three rows selected: the question counts them; No keeps them.
        t.click(1, Spalte::SpalteArbeitgeber);
        QTest::mouseClick(t.grid()->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                          t.grid()->visualRect(t.grid()->model()->index(3, 4)).center());
        p.asker.answers.enqueue(Prompt::Answer::No);
        t.press(u"ZeileLoeschenCommand"_s);
        QCOMPARE(p.asker.asked.last().text,
                 u"Achtung!\r\nEs sind 3 Datensätze selektiert.\r\n\r\nAlle selektierten Datenzeilen löschen?"_s);
        QCOMPARE(t.onDisk().size(), 4);

        // One row and the Delete key: Yes deletes it.
        t.click(1, Spalte::SpalteArbeitgeber);
        p.asker.answers.enqueue(Prompt::Answer::Yes);
        QTest::keyClick(t.grid(), Qt::Key_Delete);
        QCOMPARE(p.asker.asked.last().text, u"Datensatz löschen?"_s);
        QCOMPARE(t.onDisk().size(), 3);
        QCOMPARE(t.onDisk().at(1)[Spalte::SpalteArbeitgeber - 1], QString());

        // "Druck-Seite einrichten" starts from the list's A4 landscape page; what the user sets
        // there is the page the printed list asks the browser for.
        QPageLayout shown;
        t.window()->setPageSetupDialog([&shown](QPrinter &printer) {
            shown = printer.pageLayout();
            printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 20, 15, 20),
                                              QPageLayout::Millimeter));
            return true;
        });
        t.press(u"xpButton1"_s);
        QCOMPARE(shown.orientation(), QPageLayout::Landscape);
        QCOMPARE(shown.pageSize().id(), QPageSize::A4);

        // The report goes to the browser; its progress bar hides after five seconds.
        t.press(u"DruckenCommand"_s);
        const QByteArray report = AtomicFile::read(p.paths().reportHtm(), test::AnyFileBytes).value_or(QByteArray());
        QVERIFY2(report.contains("@page { size: 210.0mm 297.0mm; margin: 20.0mm 15.0mm 20.0mm 15.0mm; }"),
                 report.constData());
        auto *desktop = static_cast<RecordingDesktop *>(p.platform.desktop.get());
        QCOMPARE(desktop->calls.last().target, p.paths().reportHtm());
        QVERIFY(desktop->calls.last().allowed);
        QVERIFY(t.shown(u"ProgressBar1"_s));
        p.timers.advance(5000);
        QVERIFY(!t.shown(u"ProgressBar1"_s));

        // "Alle Daten löschen": two empty rows, the file with its header line.
        p.asker.answers.enqueue(Prompt::Answer::Yes);
        t.press(u"cmdClear"_s);
        const QByteArray cleared = AtomicFile::read(t.file(), test::AnyFileBytes).value();
        QVERIFY(cleared.startsWith(Cp1252Codec::encode(ApplicationTableFile::headerLine(false))));
        QCOMPARE(t.onDisk().size(), 2);

        t.type(0, Spalte::SpalteBewerbungAls, u"Maler"_s);
        t.press(u"SchliessenCommand"_s);
        QTRY_VERIFY(!p.windows.isLoaded(u"Verwaltung"_s));
        QCOMPARE(t.onDisk().at(0)[Spalte::SpalteBewerbungAls - 1], u"Maler"_s);
        QVERIFY(!AtomicFile::read(t.file(), test::AnyFileBytes).value().startsWith("\t!!!"));
        QVERIFY(QFile::exists(p.paths().verwaltungCfgDatei(u"Benutzer1"_s)));
        QCOMPARE(p.asker.unexpected, 0);
    }

    // A crafted table of cells of 100 000 characters: the grid shows the start of such a cell,
    // ended by "…", while the editor and the file keep it whole; what is typed at its end, and
    // a pasted line break as a blank, is stored with it by Enter, and Esc leaves the cell as it was.
    void longCellIsShownByItsStart()
    {
        ProgramFixture p;
        Table t(p);
        QString longText;
        for (int i = 0; longText.size() < 100000; ++i)
            longText += QString::number(i) + u' ';
        longText.truncate(100000);
        Cells row = application(u"Lange GmbH"_s, QString());
        row[Spalte::SpalteAbteilung - 1] = longText;
        QVERIFY(t.write({row, row}));
        p.start();
        p.vantor()->pressControl(u"btnVerwaltung"_s);
        QVERIFY(t.window() && t.window()->isVisible());

        const QModelIndex cell = t.grid()->model()->index(0, Spalte::SpalteAbteilung - 1);
        const QString shown = cell.data().toString();
        QVERIFY2(shown.size() < 1000 && shown.endsWith(u'…'), qPrintable(shown.left(100)));
        QVERIFY(longText.startsWith(shown.chopped(1)));

        t.grid()->scrollTo(cell);
        const QPoint at = t.grid()->visualRect(cell).center();
        QTest::mouseClick(t.grid()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(t.grid()->viewport(), Qt::LeftButton, {}, at);
        const auto openEditor = [&] {
            QTest::mouseDClick(t.grid()->viewport(), Qt::LeftButton, {}, at);
            return t.grid()->viewport()->findChild<LongCellEditor *>();
        };
        LongCellEditor *editor = openEditor();
        QVERIFY(editor);
        QCOMPARE(editor->text(), longText);
        QTest::keyClicks(editor, u" verworfen"_s);
        QTest::keyClick(editor, Qt::Key_Escape);
        QTRY_VERIFY(!t.grid()->viewport()->findChild<LongCellEditor *>());
        QCOMPARE(cell.data(Qt::EditRole).toString(), longText);

        editor = openEditor();
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(editor, u" Ende"_s);
        QCoreApplication::processEvents();
        WindowFit::saveShot(t.window(), u"Verwaltung long cell typed"_s);
        auto *pasted = new QMimeData;
        pasted->setText(u"\r\nletzte Zeile"_s);
        QGuiApplication::clipboard()->setMimeData(pasted);
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_VERIFY(!t.grid()->viewport()->findChild<LongCellEditor *>());
        const QString typed = longText + u" Ende letzte Zeile"_s;
        QCOMPARE(cell.data(Qt::EditRole).toString(), typed);

        t.type(1, Spalte::SpalteOrt, u"Neustadt"_s);
        QCOMPARE(t.onDisk().at(0)[Spalte::SpalteAbteilung - 1], typed);
        QCOMPARE(t.onDisk().at(1)[Spalte::SpalteAbteilung - 1], longText);
        QCOMPARE(t.onDisk().at(1)[Spalte::SpalteOrt - 1], u"Neustadt"_s);
    }

    // The program's files on a full disk, the table window open, a cell typed that could not be
    // written, or the cost settings changed: the end asks before anything is lost, and each
    // answer keeps what was typed where the user says (again in its place once there is room,
    // in another place), or lets it go.
    void fullDiskAtTheEndAsks_data()
    {
        QTest::addColumn<bool>("settings"); // the cost settings, else a row
        QTest::addColumn<Prompt::Answer>("answer");
        for (const bool settings : {false, true}) {
            for (const auto &[name, answer] : {std::pair{"retry", Prompt::Answer::Yes}, std::pair{"another place", Prompt::Answer::No},
                                               std::pair{"end anyway", Prompt::Answer::Cancel}})
                QTest::addRow("%s, %s", settings ? "cost settings" : "row", name) << settings << answer;
        }
    }
    void fullDiskAtTheEndAsks()
    {
        QFETCH(bool, settings);
        QFETCH(Prompt::Answer, answer);
        if (!hasOwnMounts())
            QSKIP("no mounts of its own: no small disk to fill");
        QTemporaryDir root;
        QTemporaryDir elsewhere;
        SmallDisk disk(root.path(), 4 * 1024 * 1024);
        QVERIFY(disk.mounted());
        ProgramFixture p(root.path());
        p.start();
        Table t(p);
        const QString cfg = p.paths().verwaltungCfgDatei(u"Benutzer1"_s);
        const QString mine = settings ? cfg : t.file();
        if (settings) {
            t.changePostage();
            QVERIFY(disk.fill());
        } else {
            p.vantor()->pressControl(u"btnVerwaltung"_s);
            QVERIFY(t.window() && t.window()->isVisible());
            t.type(0, Spalte::SpalteArbeitgeber, u"Muster GmbH"_s);
            QCOMPARE(t.onDisk().at(0)[Spalte::SpalteArbeitgeber - 1], u"Muster GmbH"_s);
            QVERIFY(disk.fill());
            t.type(1, Spalte::SpalteArbeitgeber, u"Zweite AG"_s);
            QVERIFY(p.asker.asked.last().text.contains(u"Kein Speicherplatz"_s));
            QCOMPARE(t.onDisk().size(), 3);
            QCOMPARE(t.onDisk().at(1)[Spalte::SpalteArbeitgeber - 1], QString());
        }

        // Typed without an extension: the file gets the kind's own.
        const QString typed = elsewhere.filePath(u"Anderswo"_s);
        const QString other = typed + (settings ? u".cfg"_s : u".dat"_s);
        p.asker.answers << answer;
        disk.makeRoomWhenAsked(p.asker);
        p.dialogs.paths << typed;
        const int before = int(p.asker.asked.size());
        p.vantor()->pressControl(u"MenueEnde"_s);
        QCoreApplication::processEvents();
        QCOMPARE(p.asker.asked.size(), before + 1);
        const Prompt asked = p.asker.asked.last();
        QCOMPARE(asked.labels, (QStringList{u"Wiederholen"_s, u"Anderer Ort …"_s, u"Trotzdem beenden"_s}));
        // The file is named once; the help fits the reason.
        QVERIFY2(asked.text.count(QDir::toNativeSeparators(mine)) == 1 && asked.text.contains(u"Kein Speicherplatz"_s)
                     && asked.text.contains(u"Platz auf dem Datenträger"_s),
                 qPrintable(asked.text));
        QVERIFY(!p.windows.isLoaded(u"Verwaltung"_s));
        if (settings) {
            const auto postage = [](const QString &file) {
                VerwaltungCfg read;
                (void)read.read(file);
                return read.KostenPorto;
            };
            QCOMPARE(postage(answer == Prompt::Answer::No ? other : cfg), answer == Prompt::Answer::Cancel ? u"3.44"_s : u"4.10"_s);
            if (answer != Prompt::Answer::Yes)
                QCOMPARE(postage(cfg), u"3.44"_s);
        } else {
            const auto rows = [](const QString &file) {
                return ApplicationTableFile::parse(AtomicFile::read(file, test::AnyFileBytes).value_or(QByteArray()));
            };
            if (answer == Prompt::Answer::Yes) {
                QCOMPARE(rows(t.file()).at(1)[Spalte::SpalteArbeitgeber - 1], u"Zweite AG"_s);
            } else if (answer == Prompt::Answer::No) {
                QCOMPARE(rows(other).size(), 3);
                QCOMPARE(rows(other).at(0)[Spalte::SpalteArbeitgeber - 1], u"Muster GmbH"_s);
                QCOMPARE(rows(other).at(1)[Spalte::SpalteArbeitgeber - 1], u"Zweite AG"_s);
            } else {
                QCOMPARE(rows(t.file()).at(0)[Spalte::SpalteArbeitgeber - 1], u"Muster GmbH"_s);
            }
        }
        if (answer != Prompt::Answer::No)
            QVERIFY(!QFileInfo::exists(other));
        QCOMPARE(p.asker.unexpected, 0);
    }

    // A damaged settings file of the table: changed settings are not written over it, and the
    // closing window says so of the settings, not of the rows, which it wrote.
    void damagedSettingsAreToldInTheirOwnWords()
    {
        ProgramFixture p;
        Table t(p);
        const QString cfg = p.paths().verwaltungCfgDatei(u"Benutzer1"_s);
        QVERIFY(QDir().mkpath(p.paths().datenOrdner()));
        const QByteArray damaged = QByteArray("\x7f" "ELF\x02\x01\x01\x00\x00\x00", 10).repeated(100);
        QVERIFY(AtomicFile::write(cfg, damaged));
        p.start();
        const qsizetype atStart = p.asker.asked.size();
        QVERIFY(atStart >= 1 && p.asker.asked.last().text.contains(u"„Verwaltung-Benutzer1.cfg“"_s));

        t.changePostage();
        t.window()->requestUnload();
        QTRY_VERIFY(!p.windows.isLoaded(u"Verwaltung"_s));
        QCOMPARE(p.asker.asked.size(), atStart + 1);
        const QString told = p.asker.asked.last().text;
        QVERIFY2(told.contains(u"Einstellungen der Bewerbungsverwaltung"_s) && told.contains(u"beschädigt"_s)
                     && !told.contains(u"Liste Ihrer Bewerbungen"_s),
                 qPrintable(told));
        QCOMPARE(t.onDisk().size(), 3);
        QCOMPARE(AtomicFile::read(cfg, test::AnyFileBytes).value(), damaged);
    }

    // Backup, a row deleted in the table's window left open, the backup restored over the
    // table: the window shows the restored rows at once, and neither its close nor the end
    // writes the deleted row's absence back.
    void restoreIsNotUndoneByTheOpenWindow()
    {
        ProgramFixture p;
        p.start();
        Table t(p);
        p.vantor()->pressControl(u"btnVerwaltung"_s);
        t.type(0, Spalte::SpalteArbeitgeber, u"Erste GmbH"_s);
        t.type(1, Spalte::SpalteArbeitgeber, u"Zweite AG"_s);

        const QString stick = p.paths().eigeneDateienPfad() + u"/Stick";
        QVERIFY(QDir().mkpath(stick));
        p.vantor()->pressControl(u"MenueOptionenSichern"_s);
        auto *backup = p.windows.find(u"BackupForm"_s);
        QVERIFY(backup);
        // No application saved yet: the data folder is confirmed as what is saved.
        QVERIFY(backup->controlProperty(u"QuellverzeichnisCommand"_s, ControlProperty::Visible).toBool());
        backup->pressControl(u"QuellverzeichnisCommand"_s);
        QVERIFY(dynamic_cast<QWidget *>(backup)->findChild<FolderTree *>(u"Tree"_s)->select(stick));
        backup->pressControl(u"xpButton1"_s);
        QTRY_VERIFY(backup->controlProperty(u"EndeLabel"_s, ControlProperty::Visible).toBool());
        p.windows.unload(u"BackupForm"_s);

        // The backup was taken an hour before the deletion: the table in the data folder is the
        // newer by the clock of the files.
        for (QDirIterator it(stick, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            QFile copy(it.next());
            QVERIFY(copy.open(QIODevice::ReadWrite));
            QVERIFY(copy.setFileTime(copy.fileTime(QFileDevice::FileModificationTime).addSecs(-3600),
                                     QFileDevice::FileModificationTime));
        }
        t.click(1, Spalte::SpalteArbeitgeber);
        p.asker.answers.enqueue(Prompt::Answer::Yes);
        QTest::keyClick(t.grid(), Qt::Key_Delete);
        QCOMPARE(t.onDisk().size(), 2);

        p.vantor()->pressControl(u"MenueOptionenWiederherstellen"_s);
        auto *restore = p.windows.find(u"RecoveryForm"_s);
        QVERIFY(restore);
        QVERIFY(dynamic_cast<QWidget *>(restore)->findChild<FolderTree *>(u"Tree1"_s)->select(stick));
        restore->pressControl(u"StandardVerzeichnisOption"_s);
        p.asker.answers.enqueue(Prompt::Answer::Yes); // the newer table is replaced
        restore->pressControl(u"xpButton1"_s);
        QTRY_VERIFY(restore->controlProperty(u"EndeLabel"_s, ControlProperty::Visible).toBool());
        QCOMPARE(t.onDisk().size(), 3);
        QCOMPARE(t.grid()->model()->rowCount(), 3);
        QCOMPARE(t.grid()->model()->index(1, Spalte::SpalteArbeitgeber - 1).data().toString(), u"Zweite AG"_s);

        p.windows.unload(u"RecoveryForm"_s);
        t.press(u"SchliessenCommand"_s);
        QTRY_VERIFY(!p.windows.isLoaded(u"Verwaltung"_s));
        p.vantor()->pressControl(u"MenueEnde"_s);
        QCoreApplication::processEvents();
        const QList<Cells> rows = t.onDisk();
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0)[Spalte::SpalteArbeitgeber - 1], u"Erste GmbH"_s);
        QCOMPARE(rows.at(1)[Spalte::SpalteArbeitgeber - 1], u"Zweite AG"_s);
        QCOMPARE(p.asker.unexpected, 0);
    }

    // A table far longer than any user's: an edit is written beside the window's thread, the
    // edits typed while a write runs go with the next one, and nothing is written on the
    // window's thread, the close included.
    void longTableIsWrittenBesideTheWindow()
    {
        ProgramFixture p;
        Table t(p);
        const int rows = ApplicationTableStore::RowsWrittenAtOnce + 5000;
        QList<Cells> many;
        for (int row = 0; row < rows; ++row)
            many << application(u"Firma %1"_s.arg(row), u"01.01.2030"_s);
        QVERIFY(t.write(many));
        p.start();
        auto *store = dynamic_cast<ApplicationTableStore *>(p.ctx.applicationLog.get());
        QVERIFY(store);
        p.vantor()->pressControl(u"btnVerwaltung"_s);
        QCOMPARE(t.grid()->model()->rowCount(), rows);

        t.type(3, Spalte::SpalteArbeitgeber, u"Erste"_s);
        t.type(4, Spalte::SpalteArbeitgeber, u"Zweite"_s);
        t.type(rows - 1, Spalte::SpalteArbeitgeber, u"Dritte"_s);
        QCOMPARE(store->writeCounts().inWindowThread, 0);
        QVERIFY(store->writeCounts().inBackground >= 1 && store->writeCounts().inBackground <= 3);
        QTRY_VERIFY(!store->isWritingInBackground());
        const QList<Cells> written = t.onDisk();
        QCOMPARE(written.size(), rows);
        QCOMPARE(written.at(3)[Spalte::SpalteArbeitgeber - 1], u"Erste"_s);
        QCOMPARE(written.at(4)[Spalte::SpalteArbeitgeber - 1], u"Zweite"_s);
        QCOMPARE(written.at(rows - 1)[Spalte::SpalteArbeitgeber - 1], u"Dritte"_s);

        t.press(u"SchliessenCommand"_s);
        QTRY_VERIFY(!p.windows.isLoaded(u"Verwaltung"_s));
        QCOMPARE(store->writeCounts().inWindowThread, 0);
        QCOMPARE(t.onDisk().at(rows - 1)[Spalte::SpalteArbeitgeber - 1], u"Dritte"_s);
        QCOMPARE(p.asker.unexpected, 0);
    }

    // The names the table's settings keep fill the empty application of a start whose welcome
    // dialog was closed; what the program fills in is no work of the user's: the autosave
    // writes nothing and Ctrl+Q ends without asking.
    void namesFilledInAreNoWork()
    {
        using namespace ProgramSteps;
        QTemporaryDir root;
        {
            // A run that typed the applicant and saved, with the table opened and closed.
            ProgramFixture p(root.path());
            p.start();
            settle();
            p.state.vantorCfg.EndeFeedbackAusFlag = -1;
            QVERIFY(newApplication(p) && typeApplicant(p, u"Erika"_s, u"Mustermann"_s));
            p.dialogs.paths << p.dataFile(u"Erika.kvf"_s);
            p.vantor()->pressControl(u"MenueSpeichern"_s);
            settle();
            QCOMPARE(p.state.app.file.DatenGeaendertFlag, qint16(0));
            Table t(p);
            p.vantor()->pressControl(u"btnVerwaltung"_s);
            QVERIFY(t.window() && t.window()->isVisible());
            t.press(u"SchliessenCommand"_s);
            QTRY_VERIFY(!p.windows.isLoaded(u"Verwaltung"_s));
            p.vantor()->close();
            settle();
            QVERIFY(p.endProgramCalls > 0 || !p.windows.isLoaded(WindowNames::Vantor));
        }
        ProgramFixture p(root.path());
        p.start();
        settle();
        p.state.vantorCfg.EndeFeedbackAusFlag = -1;
        QWidget *welcome = windowWidget(p, WindowNames::NeuAlt);
        QVERIFY(welcome);
        QTest::keyClick(welcome, Qt::Key_Escape);
        QTRY_VERIFY(!p.windows.isLoaded(WindowNames::NeuAlt));
        QVERIFY(p.state.record.Vorname.isEmpty());
        Table t(p);
        p.vantor()->pressControl(u"btnVerwaltung"_s);
        QVERIFY(t.window() && t.window()->isVisible());
        QCOMPARE(p.state.record.Vorname, u"Erika"_s);
        t.press(u"SchliessenCommand"_s);
        QTRY_VERIFY(!p.windows.isLoaded(u"Verwaltung"_s));
        p.timers.advance(30000);
        QVERIFY(!QFileInfo::exists(p.paths().sicherungKvs()));
        p.vantor()->close();
        settle();
        QVERIFY2(!p.windows.isLoaded(WindowNames::Ende), "the exit dialog asked about names the program filled in");
        QVERIFY(p.endProgramCalls > 0 || !p.windows.isLoaded(WindowNames::Vantor));
        QCOMPARE(p.asker.unexpected, 0);
    }

    // A start without an application, the table window of a first run (no table file yet), a
    // town typed into a cell and its box left open: the autosave's tick and a kill -9, or the
    // end of the desktop session, keep it; the next start's "Ja" shows the cell as typed. The
    // mark column, which the reminder empties at every opening, opens no box to type into.
    void openCellOfAFreshTableIsKept()
    {
        using namespace ProgramSteps;
        QTemporaryDir killed;
        QTemporaryDir terminated;
        {
            QTemporaryDir root;
            ProgramFixture p(root.path());
            p.start();
            settle();
            Table t(p);
            QVERIFY(t.openWithoutApplication());
            QVERIFY(!QFileInfo::exists(t.file()));

            t.doubleClick(Spalte::Marke);
            QVERIFY(!tableCellEditor(p));
            QLineEdit *editor = t.typeAndStay(Spalte::SpalteOrt, u"Nordstadt"_s);
            QVERIFY(editor);
            p.timers.advance(30000);
            QVERIFY(copyFolder(root.path(), killed.path()));
            QCOMPARE(tableCellEditor(p), editor);
            VantorClose::sessionEnd(p.ctx);
            settle();
            QVERIFY(copyFolder(root.path(), terminated.path()));
        }
        for (const QTemporaryDir *ended : {&killed, &terminated}) {
            ProgramFixture p(ended->path());
            p.asker.answers << Prompt::Answer::Yes;
            p.start();
            settle();
            QVERIFY(crashNoticeAsked(p));
            Table t(p);
            p.vantor()->pressControl(u"btnVerwaltung"_s);
            QVERIFY(t.window() && t.window()->isVisible());
            QCOMPARE(t.grid()->model()->index(0, Spalte::SpalteOrt - 1).data().toString(), u"Nordstadt"_s);
            QCOMPARE(t.onDisk().value(0)[Spalte::SpalteOrt - 1], u"Nordstadt"_s);
        }
    }

    // A table file of more rows than the window can hold is refused with its reason at the
    // open, and stays as it is: the empty window takes no rows and saves nothing, and says
    // why to the user who tries.
    void tableOfTooManyRowsIsRefused()
    {
        ProgramFixture p;
        Table t(p);
        QVERIFY(QDir().mkpath(p.paths().datenOrdner()));
        const QByteArray tiny = QByteArray("x\r\n").repeated(ApplicationTableStore::MaxRows + 1);
        QVERIFY(AtomicFile::write(t.file(), tiny));
        p.start();
        p.vantor()->pressControl(u"btnVerwaltung"_s);
        QVERIFY(p.asker.asked.last().text.contains(u"mehr als 2.000.000 Zeilen"_s));
        QCOMPARE(t.grid()->model()->rowCount(), 0);
        for (const QString &edit : {u"HinzuCommand"_s, u"cmdSave"_s}) {
            const qsizetype before = p.asker.asked.size();
            t.press(edit);
            QCOMPARE(p.asker.asked.size(), before + 1);
            const QString told = p.asker.asked.last().text;
            QVERIFY2(told.contains(u"mehr als 2.000.000 Zeilen"_s) && told.contains(u"keine Änderungen"_s), qPrintable(told));
            QCOMPARE(t.grid()->model()->rowCount(), 0);
        }
        t.press(u"SchliessenCommand"_s);
        QTRY_VERIFY(!p.windows.isLoaded(u"Verwaltung"_s));
        QCOMPARE(AtomicFile::read(t.file(), test::AnyFileBytes).value(), tiny);
    }

    // A town typed into the table, the autosave's tick and a kill -9; meanwhile the list is
    // replaced by one the window cannot hold. The next start's "Ja" brings the typed row back,
    // with the table loaded for the reminder before the recovery or not: the list stays as it
    // is, the recovered rows are in a file of their own that the user is told of, and the
    // window shows nothing that no file keeps, nor opens a cell for typing.
    void rowsRecoveredForARefusedTableAreKept_data()
    {
        QTest::addColumn<bool>("reminder");
        QTest::newRow("table loaded for the reminder") << true;
        QTest::newRow("table not loaded") << false;
    }
    void rowsRecoveredForARefusedTableAreKept()
    {
        using namespace ProgramSteps;
        QFETCH(bool, reminder);
        QTemporaryDir killed;
        {
            QTemporaryDir root;
            ProgramFixture p(root.path());
            if (reminder) {
                VantorCfg cfg;
                cfg.NachfrageErinnerungFlag = -1;
                cfg.VersionsHinweisDatum = QDateTime(QDate::currentDate(), QTime(0, 0));
                QVERIFY(cfg.write(p.paths().vantorCfg()));
            }
            p.start();
            settle();
            Table t(p);
            QVERIFY(t.openWithoutApplication());
            QVERIFY(t.typeAndStay(Spalte::SpalteOrt, u"Nordstadt"_s));
            p.timers.advance(30000);
            QVERIFY(copyFolder(root.path(), killed.path()));
        }
        ProgramFixture p(killed.path());
        Table t(p);
        const QByteArray tooMany = QByteArray("x\r\n").repeated(ApplicationTableStore::MaxRows + 1);
        QVERIFY(AtomicFile::write(t.file(), tooMany));
        p.asker.answers << Prompt::Answer::Yes;
        p.start();
        settle();
        QVERIFY(crashNoticeAsked(p));

        QCOMPARE(AtomicFile::read(t.file(), test::AnyFileBytes).value_or(QByteArray()), tooMany);
        const QString own = p.paths().datenOrdner() + u"Verwaltung-Benutzer1 (wiederhergestellt).dat"_s;
        const QList<Cells> kept = ApplicationTableFile::parse(AtomicFile::read(own, test::AnyFileBytes).value_or(QByteArray()));
        QVERIFY(std::any_of(kept.cbegin(), kept.cend(), [](const Cells &row) { return row[Spalte::SpalteOrt - 1] == u"Nordstadt"; }));
        QVERIFY(std::any_of(p.asker.asked.cbegin(), p.asker.asked.cend(), [&own](const Prompt &prompt) {
            return prompt.text.contains(u"mehr als 2.000.000 Zeilen"_s) && prompt.text.contains(QDir::toNativeSeparators(own));
        }));

        p.vantor()->pressControl(u"btnVerwaltung"_s);
        QVERIFY(t.window() && t.window()->isVisible());
        QCOMPARE(t.grid()->model()->rowCount(), 0);
        t.doubleClick(Spalte::SpalteOrt);
        QVERIFY(!tableCellEditor(p));
        QCOMPARE(p.asker.unexpected, 0);
    }

    // Without the follow-up reminder the start leaves the table's window unbuilt: it is built
    // when the user opens it, with the rows and their marks.
    void startLeavesTheTableWindowToTheUser()
    {
        ProgramFixture p;
        Table t(p);
        QVERIFY(t.write({application(u"Fällig GmbH"_s, ApplicationTable::dateText(QDate::currentDate())),
                         application(u"Später AG"_s, ApplicationTable::dateText(QDate::currentDate().addDays(1)))}));
        p.start();
        QVERIFY(!p.windows.isLoaded(u"Verwaltung"_s));
        QVERIFY(!p.vantor()->controlProperty(u"NachfragebriefHinweis"_s, ControlProperty::Visible).toBool());

        p.vantor()->pressControl(u"btnVerwaltung"_s);
        QVERIFY(t.window() && t.window()->isVisible());
        QCOMPARE(t.grid()->model()->rowCount(), 2);
        QCOMPARE(t.grid()->model()->index(0, Spalte::Marke - 1).data().toString(), u">>"_s);
        QCOMPARE(t.grid()->model()->index(1, Spalte::Marke - 1).data().toString(), QString());
        QCOMPARE(p.asker.unexpected, 0);
    }

    // A due follow-up, reminders switched on: the start's hidden load of the table shows the
    // main window's notice; opening the window shows its own hint and the mark.
    void dueFollowUpShowsItsNoticeAtStart()
    {
        ProgramFixture p;
        Table t(p);
        VantorCfg cfg;
        cfg.NachfrageErinnerungFlag = -1;
        cfg.NachfrageErinnerungTage = 14;
        cfg.VersionsHinweisDatum = QDateTime(QDate::currentDate(), QTime(0, 0));
        QVERIFY(cfg.write(p.paths().vantorCfg()));
        const QString today = ApplicationTable::dateText(QDate::currentDate());
        QVERIFY(t.write({application(u"Fällig GmbH"_s, today),
                         application(u"Später AG"_s, ApplicationTable::dateText(QDate::currentDate().addDays(1)))}));
        p.start();

        QVERIFY(t.window());
        QVERIFY(!t.window()->isVisible());
        QVERIFY(p.vantor()->controlProperty(u"NachfragebriefHinweis"_s, ControlProperty::Visible).toBool());
        QCOMPARE(p.state.menus.VerwaltungImHintergrundFlag, qint16(-1));

        t.window()->showWindow();
        QVERIFY(t.shown(u"ErinnerungsLabel"_s));
        QCOMPARE(t.grid()->model()->index(0, Spalte::Marke - 1).data().toString(), u">>"_s);
        QCOMPARE(t.grid()->model()->index(1, Spalte::Marke - 1).data().toString(), QString());
        QCOMPARE(t.window()->controlProperty(u"ErinnerungsTageBox"_s, ControlProperty::Text).toString(), u"14"_s);
        QVERIFY(t.window()->controlProperty(u"ErinnerungsCheck"_s, ControlProperty::Value).toBool());

        // The days box takes only numbers.
        t.window()->setControlProperty(u"ErinnerungsTageBox"_s, ControlProperty::Text, u"viele"_s);
        QCOMPARE(t.window()->controlProperty(u"ErinnerungsTageBox"_s, ControlProperty::Text).toString(), u"30"_s);
        QCOMPARE(p.state.vantorCfg.NachfrageErinnerungTage, qint16(30));
    }

    // The notice of one user's due follow-ups goes with the switch to another user: it spoke of
    // the first user's table, and would open it for the second.
    void followUpNoticeStaysWithItsUser()
    {
        ProgramFixture p;
        Table t(p);
        VantorCfg cfg;
        cfg.NachfrageErinnerungFlag = -1;
        cfg.VersionsHinweisDatum = QDateTime(QDate::currentDate(), QTime(0, 0));
        QVERIFY(cfg.write(p.paths().vantorCfg()));
        QVERIFY(t.write({application(u"Fällig GmbH"_s, ApplicationTable::dateText(QDate::currentDate()))}));
        p.start();
        QVERIFY(p.vantor()->controlProperty(u"NachfragebriefHinweis"_s, ControlProperty::Visible).toBool());

        QVERIFY(ProgramSteps::chooseUserInUsersWindow(p, u"Anna"_s));
        QVERIFY(!p.vantor()->controlProperty(u"NachfragebriefHinweis"_s, ControlProperty::Visible).toBool());
        QCOMPARE(p.asker.unexpected, 0);
    }

    // The follow-up letter from the main window's menu: the row is chosen in the grid, the
    // letter is written, its row marked done, and the program's output window shows it and
    // saves it as PDF.
    void followUpLetterOpensInTheOutputWindow()
    {
        ProgramFixture p;
        Table t(p);
        QVERIFY(t.write({application(QString(), u"01.01.2026"_s), application(u"Muster & Co KG"_s, u"01.01.2026"_s)}));
        p.start();
        p.state.record.Vorname = u"Erika"_s;
        p.state.record.NName = u"Muster"_s;
        p.vantor()->pressControl(u"MenueNachfragebrief"_s);
        QVERIFY(t.window()->isVisible());
        QVERIFY(t.shown(u"ArbeitgeberPicture"_s));
        QVERIFY(!t.shown(u"NachfrageEinstellungenPicture"_s));

        // A row without employer cannot be chosen.
        t.click(0, Spalte::SpalteBewerbungAls);
        QCOMPARE(p.asker.asked.last().text,
                 u"In der gewählten Zeile fehlen Daten.\r\nBitte ergänzen und 'Brief an Arbeitgeber' neu starten."_s);
        QVERIFY(!t.shown(u"ArbeitgeberPicture"_s));

        t.press(u"ArbeitgeberCommand"_s);
        t.click(1, Spalte::SpalteBewerbungAls);
        QVERIFY(t.shown(u"Frame1"_s));
        QVERIFY(!t.shown(u"Grid"_s));
        QCOMPARE(t.window()->controlProperty(u"ArbeitgeberLabel"_s, ControlProperty::Text).toString(),
                 u"Muster & Co KG"_s);
        QVERIFY(t.window()->controlProperty(u"SchreibenOptionMitSchattierung"_s, ControlProperty::Value).toBool());
        // The address boxes show the record as it is when the panel opens.
        QCOMPARE(t.window()->controlProperty(u"VornameNachfrageBox"_s, ControlProperty::Text).toString(), u"Erika"_s);
        auto *town = t.window()->findChild<QLineEdit *>(u"OrtNachfrageBox"_s);
        QTest::keyClicks(town, u"Musterstadt"_s);
        QTest::keyClick(town, Qt::Key_Return);
        QCOMPARE(p.state.record.Wohnort, u"Musterstadt"_s);

        t.press(u"NachfrageTextausgabe"_s);
        const QString letter = p.paths().datenOrdner() + u"Bewerbungsnachfrage_Muster_&_Co_KG.rtf";
        const QString rtf = Cp1252Codec::decode(AtomicFile::read(letter, test::AnyFileBytes).value());
        QVERIFY(rtf.contains(u"\\cbpat2 "_s));
        auto *output = p.windows.find<TextausgabeForm>(TextausgabeForm::name());
        QVERIFY(output && output->isVisible());
        const QString shown = output->editor()->plainText();
        QVERIFY2(shown.contains(u"Sehr geehrte Frau Meier,"_s) && shown.contains(u"Erika Muster"_s), qPrintable(shown));
        QCOMPARE(output->controlProperty(u"TextLadenSpeichernNameBox"_s, ControlProperty::Text).toString(),
                 u"Bewerbungsnachfrage_Muster_&_Co_KG"_s);
        QCOMPARE(output->controlProperty(u"TextLadenSpeichernPfadBox"_s, ControlProperty::Text).toString(),
                 p.paths().datenOrdner());
        const QString folder = p.paths().datenOrdner() + u"Ablage/";
        output->setControlProperty(u"TextLadenSpeichernPfadBox"_s, ControlProperty::Text, folder);
        output->findChild<QCheckBox *>(u"PDFCheck"_s)->setChecked(true);
        output->pressControl(u"SpeichernButton"_s);
        const QByteArray pdf = AtomicFile::read(folder + u"Bewerbungsnachfrage_Muster_&_Co_KG.pdf", test::AnyFileBytes).value_or(QByteArray());
        QVERIFY(pdf.startsWith("%PDF"));
        QCOMPARE(t.onDisk().at(1)[Spalte::SpalteNachfrageErledigt - 1], ApplicationTable::dateText(QDate::currentDate()));
        QVERIFY(!t.shown(u"ArbeitgeberPicture"_s));
        QVERIFY(t.shown(u"Grid"_s));
        QCOMPARE(p.asker.unexpected, 0);
    }

    // A row of another application than the open one: the address boxes show that
    // application's applicant, and the letter is signed by it, with the address as corrected in
    // the boxes; the correction belongs to that letter and changes nothing of the open
    // application. A row typed by hand, which names no application, shows and edits the open
    // record.
    void followUpLetterIsSignedByItsRowsApplicant()
    {
        ProgramFixture p;
        Table t(p);
        const QString katrin = p.dataFile(u"Bewerbungsdaten Katrin.kvf"_s);
        QVERIFY(QDir().mkpath(p.paths().datenOrdner()));
        Bewerbungsdaten other;
        other.Vorname = u"Katrin"_s;
        other.NName = u"Berg"_s;
        other.Wohnort = u"Lemgo"_s;
        other.TelefonNr = u"05261 123"_s;
        QVERIFY(DataFileWriter::write(katrin, other, DataFileLayout::Data));
        Cells katrinsRow = application(u"Nordsee AG"_s, u"01.01.2026"_s);
        katrinsRow[Spalte::Datendatei - 1] = katrin;
        QVERIFY(t.write({katrinsRow, application(u"Muster AG"_s, u"01.01.2026"_s)}));
        p.start();
        p.state.record.Vorname = u"Jonas"_s;
        p.state.record.NName = u"Muster"_s;
        p.state.record.Wohnort = u"Kassel"_s;
        p.state.record.TelefonNr = u"0561 999"_s;
        const Bewerbungsdaten open = p.state.record;
        const auto box = [&t](const QString &name) { return t.window()->findChild<QLineEdit *>(name); };

        p.vantor()->pressControl(u"MenueNachfragebrief"_s);
        t.click(0, Spalte::SpalteArbeitgeber);
        QCOMPARE(box(u"VornameNachfrageBox"_s)->text(), u"Katrin"_s);
        QCOMPARE(box(u"OrtNachfrageBox"_s)->text(), u"Lemgo"_s);
        box(u"OrtNachfrageBox"_s)->selectAll();
        QTest::keyClicks(box(u"OrtNachfrageBox"_s), u"Detmold"_s);
        QTest::keyClick(box(u"OrtNachfrageBox"_s), Qt::Key_Return);
        t.press(u"NachfrageTextausgabe"_s);
        const QString letter =
            Cp1252Codec::decode(AtomicFile::read(p.paths().datenOrdner() + u"Bewerbungsnachfrage_Nordsee_AG.rtf", test::AnyFileBytes).value());
        QVERIFY2(letter.contains(u"Katrin Berg"_s) && letter.contains(u"Detmold"_s) && letter.contains(u"05261 123"_s),
                 qPrintable(letter));
        QVERIFY(!letter.contains(u"Jonas"_s) && !letter.contains(u"Kassel"_s) && !letter.contains(u"0561 999"_s));
        QVERIFY(p.state.record == open);

        // The row typed by hand: the open record, and a correction goes into it.
        t.press(u"ArbeitgeberCommand"_s);
        t.click(1, Spalte::SpalteArbeitgeber);
        QCOMPARE(box(u"VornameNachfrageBox"_s)->text(), u"Jonas"_s);
        box(u"OrtNachfrageBox"_s)->selectAll();
        QTest::keyClicks(box(u"OrtNachfrageBox"_s), u"Fulda"_s);
        QTest::keyClick(box(u"OrtNachfrageBox"_s), Qt::Key_Return);
        QCOMPARE(p.state.record.Wohnort, u"Fulda"_s);
    }

    // Without an output window the letter goes to the desktop's word processor; a letter that
    // cannot be written marks nothing and opens nothing.
    void letterWithoutOutputWindowAndFailedLetter()
    {
        ProgramFixture p;
        Table t(p);
        QVERIFY(t.write({application(u"Muster AG"_s, u"01.01.2026"_s), application(u"Kaputt AG"_s, u"01.01.2026"_s)}));
        QVERIFY(QDir().mkpath(p.paths().datenOrdner() + u"Bewerbungsnachfrage_Kaputt_AG.rtf"));
        // Without the output window the letter goes to the desktop's word processor.
        p.ctx.letterOutput.reset();
        p.start();
        p.vantor()->pressControl(u"MenueNachfragebrief"_s);
        t.click(0, Spalte::SpalteArbeitgeber);
        t.press(u"NachfrageTextausgabe"_s);
        auto *desktop = static_cast<RecordingDesktop *>(p.platform.desktop.get());
        QCOMPARE(desktop->calls.last().target, QString(p.paths().datenOrdner() + u"Bewerbungsnachfrage_Muster_AG.rtf"));
        const int calls = int(desktop->calls.size());

        t.press(u"ArbeitgeberCommand"_s);
        t.click(1, Spalte::SpalteArbeitgeber);
        t.press(u"NachfrageTextausgabe"_s);
        QCOMPARE(p.asker.asked.last().title, u"Fehler bei der Textausgabe"_s);
        QVERIFY(p.asker.asked.last().text.startsWith(u"Möglichkeiten zur Fehlerbehebung:"_s));
        QCOMPARE(desktop->calls.size(), calls);
        QCOMPARE(t.onDisk().at(1)[Spalte::SpalteNachfrageErledigt - 1], QString());
    }
};

int main(int argc, char *argv[])
{
    enterOwnMounts(); // while the process has one thread
    QApplication app(argc, argv);
    TestVerwaltung test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_verwaltung.moc"
