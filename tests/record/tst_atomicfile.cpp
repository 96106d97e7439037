#include "record/AtomicFile.h"
#include "record/FileErrorText.h"
#include "record/FileRoutines.h"
#include "record/NotesFile.h"
#include "output/PersonalWordList.h"
#include "richtext/RichDocument.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#include <functional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace kd;
using namespace Qt::StringLiterals;

namespace {

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

bool put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file of `size` bytes that starts with `head` and takes no room on disk beyond it.
bool sparse(const QString &path, qint64 size, const QByteArray &head = {})
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(head) == head.size() && file.resize(size);
}

} // namespace

class TestAtomicFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // What a killed save leaves beside the file goes with the next save of that file; a save
    // still running (its temporary locked), other files' temporaries and the user's own files
    // with similar names stay.
    void staleTemporariesGoWithTheNextSave()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(u"Bewerbung.kvf"_s);
        QVERIFY(AtomicFile::write(file, "alt"));
        const QString prefix = AtomicFile::temporaryPrefix(file);
        QVERIFY(prefix.startsWith(dir.path() + u"/."));
        QVERIFY(put(prefix + u"abc123"_s, "halb"));
        QVERIFY(put(prefix + u"def456"_s, "halb"));
        QVERIFY(put(AtomicFile::temporaryPrefix(dir.filePath(u"Brief.kvf"_s)) + u"abc123"_s, "anderer"));
        QVERIFY(put(dir.filePath(u"Bewerbung.kvf.backup"_s), "eigene Kopie"));
        QVERIFY(put(dir.filePath(u"Bewerbung.kvf.abc123"_s), "eigene Kopie"));

        const QString running = prefix + u"lauf01"_s;
        QVERIFY(put(running, "laeuft"));
        const int fd = ::open(QFile::encodeName(running).constData(), O_RDONLY);
        QVERIFY(fd >= 0 && ::flock(fd, LOCK_EX) == 0);

        QVERIFY(AtomicFile::write(file, "neu"));
        ::close(fd);
        QCOMPARE(AtomicFile::read(file, test::AnyFileBytes), QByteArray("neu"));
        QCOMPARE(entries(dir.path()),
                 (QStringList{u".Bewerbung.kvf.kd-lauf01"_s, u".Brief.kvf.kd-abc123"_s, u"Bewerbung.kvf"_s,
                              u"Bewerbung.kvf.abc123"_s, u"Bewerbung.kvf.backup"_s}));
    }

    // Saving what the file holds already leaves the file as it is (nothing forced to disk
    // again); a change of a single byte, also at the end or in the length, replaces it.
    void unchangedBytesLeaveTheFile()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(u"main.cfg"_s);
        const QByteArray bytes = QByteArray(200000, 'a') + QByteArray("Ende");
        QVERIFY(AtomicFile::write(file, bytes));
        const auto inode = [&file] {
            struct stat st;
            return ::stat(QFile::encodeName(file).constData(), &st) == 0 ? st.st_ino : ino_t(0);
        };
        const ino_t first = inode();
        QVERIFY(first != 0);
        QVERIFY(AtomicFile::write(file, bytes));
        QCOMPARE(inode(), first);
        const QByteArray body(200000, 'a');
        const QList<QByteArray> changes = {body + "EndE", body + "End", body + "Ende!", "b" + body.mid(1) + "Ende"};
        for (const QByteArray &changed : changes) {
            const ino_t before = inode();
            QVERIFY(AtomicFile::write(file, changed));
            QVERIFY(inode() != before);
            QCOMPARE(AtomicFile::read(file, test::AnyFileBytes), changed);
        }
        QCOMPARE(entries(dir.path()), QStringList{u"main.cfg"_s});
    }

    // A save keeps the file's permissions and writes through a link to its target.
    void writeKeepsModeAndFollowsLinks()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(u"user.cfg"_s);
        QVERIFY(AtomicFile::write(file, "eins"));
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
        const QString link = dir.filePath(u"link.cfg"_s);
        QVERIFY(QFile::link(file, link));
        QVERIFY(AtomicFile::write(link, "zwei"));
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(AtomicFile::read(file, test::AnyFileBytes), QByteArray("zwei"));
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(file).constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, 0600u);
        QCOMPARE(entries(dir.path()), (QStringList{u"link.cfg"_s, u"user.cfg"_s}));
    }

    // Neither a read nor a write may wait on a pipe or use a folder or device as a file; a
    // read with a limit refuses a larger file unread.
    void onlyRegularFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("pipe") << u"pipe"_s;
        QTest::newRow("folder") << u"folder"_s;
        QTest::newRow("device") << u"device"_s;
    }
    void onlyRegularFiles()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QString path = dir.filePath(u"vantor.cfg"_s);
        if (kind == u"pipe")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == u"folder")
            QVERIFY(QDir().mkdir(path));
        else
            path = u"/dev/zero"_s;
        const FileBytes read = AtomicFile::read(path, test::AnyFileBytes);
        QVERIFY(!read);
        QVERIFY(!fileErrorText(read.error()).isEmpty());
        if (kind != u"device") {
            const FileWritten written = AtomicFile::write(path, "x");
            QVERIFY(!written);
            QVERIFY(!fileErrorText(written.error()).isEmpty());
            QCOMPARE(entries(dir.path()), QStringList{u"vantor.cfg"_s});
        }
    }

    void readLimit()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(u"a.kvf"_s);
        QVERIFY(AtomicFile::write(file, QByteArray(1000, 'x')));
        QCOMPARE(AtomicFile::read(file, 1000)->size(), 1000);
        const FileBytes refused = AtomicFile::read(file, 999);
        QVERIFY(!refused);
        QVERIFY(!fileErrorText(refused.error()).isEmpty());
        // A file holding more than its stated size is read on to the limit.
        const std::optional<QByteArray> status = AtomicFile::read(u"/proc/self/status"_s, 1024 * 1024);
        QVERIFY(status && status->startsWith("Name:") && status->contains("\nPid:"));
        QVERIFY(!AtomicFile::read(u"/proc/self/status"_s, 16));
    }

    // A file that holds more than its stated size (as in /proc, or one that grows while it is
    // read) is read in pieces: a limit far above the memory costs only what the file holds.
    void readInPiecesUpToTheLimit()
    {
        const FileBytes status = AtomicFile::read(u"/proc/self/status"_s, qint64(1) << 40);
        QVERIFY(status && status->startsWith("Name:") && status->contains("\nPid:"));
        QVERIFY(status->capacity() < 1024 * 1024);
    }

    // A read that fails says why as a code, so that each window can choose its words; the
    // usual sentence names the file.
    void failedReadSaysWhy_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<ReadError::Code>("code");
        QTest::newRow("missing") << u"missing"_s << ReadError::Code::Missing;
        QTest::newRow("missing folder") << u"missing folder"_s << ReadError::Code::Missing;
        QTest::newRow("folder") << u"folder"_s << ReadError::Code::NotRegular;
        QTest::newRow("pipe") << u"pipe"_s << ReadError::Code::NotRegular;
        QTest::newRow("one byte too large") << u"large"_s << ReadError::Code::TooLarge;
    }
    void failedReadSaysWhy()
    {
        QFETCH(QString, kind);
        QFETCH(ReadError::Code, code);
        QTemporaryDir dir;
        QString path = dir.filePath(u"Liste.txt"_s);
        if (kind == u"missing folder")
            path = dir.filePath(u"fehlt/Liste.txt"_s);
        else if (kind == u"folder")
            QVERIFY(QDir().mkdir(path));
        else if (kind == u"pipe")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == u"large")
            QVERIFY(put(path, QByteArray(101, 'x')));
        const FileBytes bytes = AtomicFile::read(path, 100);
        QVERIFY(!bytes);
        QCOMPARE(bytes.error().code, code);
        QCOMPARE(bytes.error().path, path);
        QVERIFY(fileErrorText(bytes.error()).contains(path));
    }

    // A file far larger than its limit is refused before a byte is read (2 GB read whole would
    // take a minute and the memory), and the user is told why in German.
    void hugeFileIsRefusedUnread()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(u"Bewerbung.rtf"_s);
        QVERIFY(sparse(file, qint64(2) * 1024 * 1024 * 1024));
        const FileBytes refused = AtomicFile::read(file, 4 * 1024 * 1024);
        QVERIFY(!refused);
        const QString error = fileErrorText(refused.error());
        QVERIFY2(error.contains(u"zu groß (mehr als 4 MB)"_s) && error.contains(u"Bewerbung.rtf"_s), qPrintable(error));
    }

    // Every reader of a file the user or another program may have put there names its limit:
    // a file one byte above it is not taken, one at the limit is.
    void everyReaderHasALimit()
    {
        const QByteArray rtf = "{\\rtf1 Text}";
        const struct
        {
            const char *reader;
            qint64 limit;
            QByteArray head;
            std::function<bool(const QString &)> reads;
        } readers[] = {
            {"document", RichDocument::MaxFileBytes, rtf,
             [](const QString &path) { return RichDocument().load(path).has_value(); }},
            {"notes", NotesFile::MaxFileBytes, "Notiz", [](const QString &path) { return NotesFile::read(path).has_value(); }},
            {"word list", PersonalWordList::MaxFileBytes, "*Wort*\r\n",
             [](const QString &path) { return PersonalWordList(path).contains(u"Wort"_s); }},
            {"text file", FileRoutines::MaxFileBytes, "Text",
             [](const QString &path) { return !FileRoutines::DateiEinlesen(path).isEmpty(); }},
        };
        QTemporaryDir dir;
        for (const auto &r : readers) {
            const QString file = dir.filePath(QString::fromLatin1(r.reader));
            QVERIFY(sparse(file, r.limit + 1, r.head));
            QVERIFY2(!r.reads(file), r.reader);
            QVERIFY(sparse(file, r.limit, r.head));
            QVERIFY2(r.reads(file), r.reader);
        }
    }

    // Every writer of a file with a reader's limit keeps to it: what the reader would refuse is
    // not written, the file keeps what it held (and stays readable), and the reason is given.
    // A document's reader refuses a text beyond the size of its file, and one beyond what lays
    // out without a long wait (here a few MB of text in one paragraph).
    void everyWriterKeepsToItsReadersLimit()
    {
        const auto document = [](const QString &path, qint64 bytes, QString *error) {
            RichDocument doc(RichDocument::Layout::None);
            // Words of ordinary length: a single word of a megabyte is refused for its own cost.
            QString text = QStringLiteral("dddddddd ").repeated(bytes / 9 + 1);
            text.truncate(bytes);
            QTextCursor(doc.body()).insertText(text);
            const RichTextDone saved = doc.save(path);
            if (!saved)
                *error = richTextErrorText(saved.error());
            return saved.has_value();
        };
        const auto readsDocument = [](const QString &path) { return RichDocument(RichDocument::Layout::None).load(path).has_value(); };
        const struct
        {
            const char *writer;
            qint64 fits;    // written and read
            qint64 refused; // not written
            const char16_t *reason;
            std::function<bool(const QString &, qint64, QString *)> write; // writes about `bytes` bytes
            std::function<bool(const QString &)> reads;
        } writers[] = {
            {"notes", NotesFile::MaxFileBytes / 2, NotesFile::MaxFileBytes, u"MB",
             [](const QString &path, qint64 bytes, QString *error) {
                 const FileWritten written = NotesFile::write(path, QString(bytes, u'n'));
                 if (!written)
                     *error = fileErrorText(written.error());
                 return written.has_value();
             },
             [](const QString &path) { return NotesFile::read(path).has_value(); }},
            {"word list", PersonalWordList::MaxFileBytes / 2, PersonalWordList::MaxFileBytes, u"MB",
             [](const QString &path, qint64 bytes, QString *error) {
                 const Expected<void, PersonalWordList::AddError> added = PersonalWordList(path).add(QString(bytes, u'w'));
                 if (!added)
                     *error = PersonalWordList::addErrorText(added.error());
                 return added.has_value();
             },
             [](const QString &path) { return PersonalWordList(path).contains(u"Wort"_s); }},
            {"document", 1024 * 1024, RichDocument::MaxFileBytes, u"MB", document, readsDocument},
            {"document beyond the reading time", 1024 * 1024, 4 * 1024 * 1024, u"zu umfangreich", document, readsDocument},
        };
        QTemporaryDir dir;
        for (const auto &w : writers) {
            const QString file = dir.filePath(QString::fromLatin1(w.writer));
            QString error;
            QVERIFY2(w.write(file, 6, &error), qPrintable(error));
            if (QByteArray(w.writer) == "word list")
                QVERIFY(PersonalWordList(file).add(u"Wort"_s));
            QVERIFY2(w.write(file, w.fits, &error), qPrintable(error));
            QVERIFY2(!w.write(file, w.refused, &error), w.writer);
            QVERIFY2(error.contains(QStringView(w.reason)), qPrintable(error));
            QVERIFY2(w.reads(file), w.writer);
        }
    }
};

QTEST_MAIN(TestAtomicFile)
#include "tst_atomicfile.moc"
