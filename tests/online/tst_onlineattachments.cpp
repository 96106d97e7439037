#include "online/OnlineAttachments.h"
#include "platform/ZipArchive.h"
#include "platform/ZipModule.h"
#include "record/AtomicFile.h"
#include "TestSupport.h"

#include <QDir>
#include <QScopeGuard>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace kd;
using namespace Qt::StringLiterals;

namespace {

struct Folder
{
    QTemporaryDir dir;
    QString file(const QString &name, qsizetype bytes)
    {
        const QString path = dir.filePath(name);
        QDir().mkpath(QFileInfo(path).path());
        if (!AtomicFile::write(path, QByteArray(bytes, 'a')))
            qFatal("cannot write a test file");
        return path;
    }
    QString totalFolder() const { return dir.filePath(u"program/temp/Onlinebewerbung-GesamtZip"_s); }
};

// The files a mail of the list would carry, once their packing ended.
std::optional<QStringList> mailFiles(OnlineAttachments &list, bool total, QString *error)
{
    bool answered = false;
    std::optional<QStringList> files;
    list.prepareMailFiles(total, [&](const std::optional<QStringList> &got, const QString &why) {
        answered = true;
        files = got;
        *error = why;
    });
    if (!test::waitFor([&] { return answered; }, 30000))
        qFatal("the packing did not end");
    return files;
}

QStringList entries(const QString &archive)
{
    QTemporaryDir out;
    if (!ZipArchive::extractAll(archive, out.path()))
        return {u"<unreadable>"_s};
    QStringList names = QDir(out.path()).entryList(QDir::Files);
    names.sort();
    return names;
}

} // namespace

class TestOnlineAttachments : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sizes_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<qint64>("kb");
        QTest::newRow("0") << qint64(0) << qint64(1);
        QTest::newRow("999") << qint64(999) << qint64(1);
        QTest::newRow("1999") << qint64(1999) << qint64(1);
        QTest::newRow("2000") << qint64(2000) << qint64(2);
        QTest::newRow("unreadable") << qint64(-1) << qint64(1);
    }
    void sizes()
    {
        QFETCH(qint64, bytes);
        QFETCH(qint64, kb);
        QCOMPARE(OnlineAttachments::sizeKb(bytes), kb);
    }

    // Adding packs nothing and writes nothing beside the user's file; a ticked row is sent as a
    // packed copy from the program's own folder; a ".zip" row cannot be ticked.
    void packingOnlyWhenNeeded()
    {
        Folder f;
        const QString cv = f.file(u"docs/Lebenslauf.rtf"_s, 3000);
        const QString zip = f.file(u"docs/Zeugnisse.zip"_s, 10);
        OnlineAttachments list(f.totalFolder());
        list.add(cv);
        list.add(zip);
        QCOMPARE(QDir(f.dir.filePath(u"docs"_s)).entryList(QDir::Files), (QStringList{u"Lebenslauf.rtf"_s, u"Zeugnisse.zip"_s}));
        QCOMPARE(list.rows().at(0).sizeKb, qint64(3));
        QVERIFY(!(list.flags(list.index(1, OnlineAttachments::Zip)) & Qt::ItemIsUserCheckable));
        list.setZip(1, true);
        QVERIFY(!list.rows().at(1).zip);

        QString error;
        std::optional<QStringList> files = mailFiles(list, false, &error);
        QVERIFY2(files, qPrintable(error));
        QCOMPARE(*files, (QStringList{cv, zip}));

        list.setZip(0, true);
        QTRY_COMPARE(list.rows().at(0).sizeKb, qint64(1)); // the packed copy of 3000 equal bytes
        files = mailFiles(list, false, &error);
        QVERIFY2(files, qPrintable(error));
        QCOMPARE(QFileInfo(files->at(0)).fileName(), u"Lebenslauf.zip"_s);
        QVERIFY(!files->at(0).startsWith(f.dir.filePath(u"docs"_s)));
        QCOMPARE(entries(files->at(0)), QStringList{u"Lebenslauf.rtf"_s});
        QCOMPARE(QDir(f.dir.filePath(u"docs"_s)).entryList(QDir::Files).size(), 2);
    }

    // The total archive holds exactly the current rows, under unique names, built afresh:
    // a removed row is gone from the next archive, and the archive never packs itself.
    void totalArchiveFollowsTheRows()
    {
        Folder f;
        const QString a = f.file(u"a/Zeugnis.pdf"_s, 100);
        const QString b = f.file(u"b/Zeugnis.pdf"_s, 200);
        const QString letter = f.file(u"a/Anschreiben.pdf"_s, 300);
        // An unrelated archive of the user's is never touched.
        const QString unrelated = f.file(u"a/Bewerbungsunterlagen.ZIP"_s, 5);
        OnlineAttachments list(f.totalFolder());
        list.add(a);
        list.add(b);
        list.add(letter);
        QString error;
        std::optional<QStringList> files = mailFiles(list, true, &error);
        QVERIFY2(files, qPrintable(error));
        QCOMPARE(files->size(), 1);
        QCOMPARE(QFileInfo(files->first()).fileName(), u"Bewerbungsunterlagen.ZIP"_s);
        QCOMPARE(entries(files->first()), (QStringList{u"Anschreiben.pdf"_s, u"Zeugnis (2).pdf"_s, u"Zeugnis.pdf"_s}));

        list.remove(0);
        files = mailFiles(list, true, &error);
        QVERIFY2(files, qPrintable(error));
        QCOMPARE(entries(files->first()), (QStringList{u"Anschreiben.pdf"_s, u"Zeugnis.pdf"_s}));
        QCOMPARE(QFileInfo(unrelated).size(), qint64(5));
        list.clearTotalFolder();
        QVERIFY(!QFileInfo::exists(list.totalArchivePath()));
    }

    // A missing file stops the send before anything is built or connected.
    void missingFileStopsTheSend()
    {
        Folder f;
        const QString cv = f.file(u"Lebenslauf.pdf"_s, 10);
        OnlineAttachments list(f.totalFolder());
        list.add(cv);
        QVERIFY(QFile::remove(cv));
        for (bool total : {false, true}) {
            QString error;
            QVERIFY(!mailFiles(list, total, &error));
            QVERIFY(error.contains(u"Lebenslauf.pdf"_s));
        }
        list.refresh();
        QCOMPARE(list.rowCount(), 0);
    }

    // Without the program's ZIP part the send is refused in a whole sentence that says the
    // attachments were not packed and names the part.
    void missingZipModuleSaysPackingFailed_data() { test::foreignModuleRows(); }
    void missingZipModuleSaysPackingFailed()
    {
        QFETCH(QString, kind);
        Folder f;
        const QString module = test::foreignModule(f.dir.path(), ZipModule::Entry::FileName, kind);
        ZipModule::useFile(module);
        const auto installed = qScopeGuard([] { ZipModule::useFile({}); });
        OnlineAttachments list(f.totalFolder());
        list.add(f.file(u"Lebenslauf.pdf"_s, 10));
        QString error;
        QVERIFY(!mailFiles(list, true, &error));
        QVERIFY2(error.startsWith(u"Die Anlagen konnten nicht gepackt werden: Der Programmteil „"_s + module + u"“ "_s)
                     && error.endsWith(u".\r\nBitte installieren Sie das Programm neu."_s),
                 qPrintable(error));
    }

    // Files that do not shrink in an archive and pass the mail's limit together are told before
    // anything is packed.
    void totalTooLargeIsToldBeforePacking()
    {
        Folder f;
        OnlineAttachments list(f.totalFolder());
        list.add(f.file(u"Anschreiben.rtf"_s, 1000));
        for (const QString &name : {u"Zeugnisse.pdf"_s, u"Foto.JPG"_s}) {
            QFile file(f.dir.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(26'000'000)); // sparse: no disk is filled
            file.close();
            list.add(file.fileName());
        }
        int packed = 0;
        connect(&list, &OnlineAttachments::packingProgress, this, [&packed] { ++packed; });
        QString error;
        QVERIFY(!mailFiles(list, true, &error));
        QVERIFY2(error.startsWith(u"Die Anlagen sind zusammen 52.000 kB groß; eine Mail kann höchstens 50.000 kB"_s),
                 qPrintable(error));
        QCOMPARE(packed, 0);
        QVERIFY(!QFileInfo::exists(list.totalArchivePath()));
    }

    // The list file keeps every cell; reading skips empty lines and a first line with
    // "Bewerbung als".
    void listFile()
    {
        Folder f;
        const QString cv = f.file(u"Lebenslauf.pdf"_s, 2500);
        const QString other = f.file(u"Zeugnis.pdf"_s, 10);
        OnlineAttachments list(f.totalFolder());
        list.add(cv);
        list.add(other);
        list.setZip(1, true);
        const QString file = f.dir.filePath(u"Onlinebewerbung_Anlagen-Anna.cfg"_s);
        QVERIFY(list.writeFile(file));
        QCOMPARE(*AtomicFile::read(file, test::AnyFileBytes), (u"Lebenslauf.pdf\t2\t\t"_s + cv + u"\r\nZeugnis.pdf\t1\t1\t"_s + other + u"\r\n"_s).toUtf8());

        OnlineAttachments again(f.totalFolder());
        again.readFile(file);
        QCOMPARE(again.rowCount(), 2);
        QCOMPARE(again.rows().at(1).path, other);
        QVERIFY(again.rows().at(1).zip && !again.rows().at(0).zip);

        // An attachment named "Bewerbung als …" is an attachment, first in the list or not; only
        // the list's own header line of captions is skipped.
        QVERIFY(AtomicFile::write(file, "Bewerbung als Koch.pdf\t1\t\t/x\r\n\r\nZeugnis.pdf\t1\t\t/y\r\n"));
        OnlineAttachments kept(f.totalFolder());
        kept.readFile(file);
        QCOMPARE(kept.rowCount(), 2);
        QCOMPARE(kept.rows().first().name, u"Bewerbung als Koch.pdf"_s);
        QCOMPARE(kept.rows().at(1).path, u"/y"_s);

        QVERIFY(AtomicFile::write(file, u"Anlage\tGröße [kB]\tZIP\tPfad\r\nZeugnis.pdf\t1\t\t/y\r\n"_s.toUtf8()));
        OnlineAttachments skipped(f.totalFolder());
        skipped.readFile(file);
        QCOMPARE(skipped.rowCount(), 1);
        QCOMPARE(skipped.rows().first().path, u"/y"_s);
    }

    // The letter as the first attachment survives the list's round trip through its file.
    void letterNamedAfterTheJobSurvivesAReopen()
    {
        Folder f;
        const QString letter = f.file(u"Bewerbung als Industriekauffrau.pdf"_s, 3000);
        const QString cv = f.file(u"Lebenslauf.pdf"_s, 2000);
        OnlineAttachments list(f.totalFolder());
        list.add(letter);
        list.add(cv);
        const QString file = f.dir.filePath(u"Onlinebewerbung_Anlagen-Anna.cfg"_s);
        QVERIFY(list.writeFile(file));
        OnlineAttachments again(f.totalFolder());
        again.readFile(file);
        QCOMPARE(again.rowCount(), 2);
        QCOMPARE(again.rows().first().path, letter);
        QCOMPARE(again.rows().at(1).path, cv);
    }

    // Packing never holds up the caller: a ticked row shows its file's size until its packed
    // copy is ready, then the copy's. Files that did not change are not packed again for the
    // send; a changed one is. A cancel ends the packing, and its caller hears why.
    void packingInTheBackground()
    {
        Folder f;
        const QString text = f.file(u"Lebenslauf.rtf"_s, 3000000); // 3 MB of one letter: packs small
        OnlineAttachments list(f.totalFolder());
        QSignalSpy packing(&list, &OnlineAttachments::packingProgress);
        QSignalSpy sizes(&list, &OnlineAttachments::sizesChanged);
        list.add(text);
        list.setZip(0, true);
        QCOMPARE(list.rows().at(0).sizeKb, qint64(3000));
        QVERIFY(list.isPacking());
        QTRY_VERIFY(!list.isPacking());
        QVERIFY(list.rows().at(0).sizeKb < 100);
        QCOMPARE(sizes.size(), 1);

        QString error;
        const qsizetype packedBefore = packing.size();
        QVERIFY2(mailFiles(list, false, &error), qPrintable(error));
        list.refresh();
        QTRY_VERIFY(!list.isPacking());
        QCOMPARE(packing.size(), packedBefore);
        QCOMPARE(sizes.size(), 1);
        QVERIFY(AtomicFile::write(text, test::noise(2000000)));
        const std::optional<QStringList> files = mailFiles(list, false, &error);
        QVERIFY2(files, qPrintable(error));
        QVERIFY(packing.size() > packedBefore);
        QCOMPARE(entries(files->first()), QStringList{u"Lebenslauf.rtf"_s});

        list.add(f.file(u"Zeugnisse.pdf"_s, 10));
        bool answered = false;
        list.prepareMailFiles(true, [&](const std::optional<QStringList> &got, const QString &why) {
            answered = true;
            QVERIFY(!got);
            error = why;
        });
        list.cancelPacking();
        QTRY_VERIFY(answered);
        QCOMPARE(error, u"abgebrochen"_s);
        QTRY_VERIFY(!list.isPacking());
        QVERIFY(!QFileInfo::exists(list.totalArchivePath()));
    }

    void totalAndRecommendation()
    {
        Folder f;
        OnlineAttachments list(f.totalFolder());
        list.add(f.file(u"groß.pdf"_s, 4999999));
        list.add(f.file(u"klein.pdf"_s, 1000));
        QCOMPARE(list.totalKb(), qint64(5000));
        QVERIFY(list.totalKb() >= OnlineAttachments::ZipEmpfehlungKb);
    }
};

QTEST_GUILESS_MAIN(TestOnlineAttachments)
#include "tst_onlineattachments.moc"
