/*
 * Runs signed downloads against an HTTP server inside the test process and checks which of them
 * leave a file behind. One key pair, one server and one archive are shared by the whole class:
 * initTestCase registers files and signatures under fixed paths, and the tests ask for those
 * paths, mostly through fetch(), which turns the asynchronous finished signal into a return value
 * and an error text. The two tests of late module loading need a process that has checked and
 * fetched nothing yet; Qt Test runs slots in order of declaration, so they must stay first. Some
 * tests call SignatureCheck directly, without a download.
 */
#include "platform/VerifiedDownload.h"

#include "platform/SignatureCheck.h"
#include "platform/SignatureModule.h"

#include "record/AtomicFile.h"

#include "LocalHttpServer.h"
#include "TestKeys.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

using namespace kd;
using kd::test::LocalHttpServer;
using namespace Qt::StringLiterals;

namespace {

// The last field is 0 for an answer at once; limitsAndTimeOut puts 3000 there to get a slow one.
LocalHttpServer::Response ok(const QByteArray &body)
{
    return {200, body, "application/octet-stream", 0};
}

// Starts a download with a time limit and waits for its end.
bool fetch(VerifiedDownload &download, const QUrl &url, const QString &target, int timeLimitMs, QString *error)
{
    // The spy has to exist before start(), because a download that ends inside start() would
    // otherwise emit finished unseen.
    QSignalSpy finished(&download, &VerifiedDownload::finished);
    download.setTimeLimit(timeLimitMs);
    // A refused start returns false and leaves the error text as it was, so a test that compares
    // the text can tell it from a download that started and then failed.
    if (!download.start(url, target))
        return false;
    // QSignalSpy::wait() returns true only for an emission that comes while it waits. A signal
    // that came during start() is therefore looked for first, or the wait would run to its full
    // limit and report a failure.
    if (finished.isEmpty() && !finished.wait(test::hangLimit(30000)))
        return false;
    *error = finished.first().at(1).toString();
    return finished.first().at(0).toBool();
}

// The test server speaks plain http, which a download refuses unless this switch is on. Tests that
// need further options start from this set and change one field.
VerifiedDownload::Options testOptions()
{
    VerifiedDownload::Options options;
    options.allowLoopbackHttp = true;
    return options;
}

} // namespace

class TestVerifiedDownload : public QObject
{
    Q_OBJECT

private:
    // The signatures made in initTestCase match only this pair, so downloads that should succeed
    // must be given its public key.
    test::TestKeys m_keys;
    LocalHttpServer m_server;
    // Filled once in initTestCase and left alone afterwards: the served body, its signature and
    // the expected file content all come from these bytes.
    QByteArray m_archive;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        // The numbers 0 to 19999 have 88,890 digits, and with a space after each the archive has
        // 108,890 bytes. That is far above the 1000 bytes that limitsAndTimeOut allows.
        for (int i = 0; i < 20000; ++i)
            m_archive += QByteArray::number(i) + ' ';
        m_server.setResponse(QStringLiteral("/downloads/vantor.zip"), ok(m_archive));
        // A signature is served beside its file, under the same path with ".sig" added, here as
        // raw bytes.
        m_server.setResponse(QStringLiteral("/downloads/vantor.zip.sig"), ok(m_keys.sign(m_archive)));
        // Signed by the maker, but not this content.
        m_server.setResponse(QStringLiteral("/downloads/changed.zip"), ok(m_archive + "x"));
        // This signature covers the 108,890 bytes without the added "x", so both requests succeed
        // and only the check can refuse the file.
        m_server.setResponse(QStringLiteral("/downloads/changed.zip.sig"), ok(m_keys.sign(m_archive)));
        // A signature as base64 text.
        m_server.setResponse(QStringLiteral("/downloads/text.zip"), ok("abc"));
        // The line break at the end belongs to the case: base64Signature passes only if both the
        // encoding and the newline are accepted.
        m_server.setResponse(QStringLiteral("/downloads/text.zip.sig"), ok(m_keys.sign("abc").toBase64() + "\n"));
        // A file without a signature.
        m_server.setResponse(QStringLiteral("/downloads/unsigned.zip"), ok(m_archive));
    }

    // The signature module comes with the first check, so no start loads libsodium. (The first
    // test of this process: it has checked nothing before. This test links libsodium itself, to
    // sign.)
    void moduleIsLoadedWithTheFirstCheck()
    {
        // A control: it shows that libraryLoaded() does find a library that is in the process, so
        // that the negative answer on the next line means something.
        QVERIFY(test::libraryLoaded("libQt6Core"));
        QVERIFY(!test::libraryLoaded("karvolin-dexamora-signature"));
        QVERIFY(SignatureCheck::verify("abc", m_keys.sign("abc"), m_keys.publicBase64()));
        QVERIFY(test::libraryLoaded("karvolin-dexamora-signature"));
    }

    // Qt Network comes with the network module at the first download, so that no start loads it.
    // (The first download of this process; the test's own server links Qt Network itself.)
    void networkModuleIsLoadedWithTheFirstDownload()
    {
        QVERIFY(test::libraryLoaded("libQt6Core"));
        QVERIFY(!test::libraryLoaded("karvolin-dexamora-network"));
        QTemporaryDir dir;
        VerifiedDownload download(m_keys.publicBase64(), testOptions());
        // Asked again after construction, because creating the object must not load the module
        // either; only the start of a download may.
        QVERIFY(!test::libraryLoaded("karvolin-dexamora-network"));
        QString error;
        QVERIFY2(fetch(download, m_server.url(QStringLiteral("/downloads/vantor.zip")), dir.filePath(u"v"_s), 20000, &error),
                 qPrintable(error));
        QVERIFY(test::libraryLoaded("karvolin-dexamora-network"));
    }

    // A download's first check loads the signature module beside the window's thread: the start
    // returns, and the window's events run, before the module is there.
    void signatureModuleLoadsBesideTheWindowThread()
    {
        QTemporaryDir dir;
        // Earlier tests have already loaded the module under its usual name. A copy with a name of
        // its own lets libraryLoaded() tell this load from those.
        const QString copy = dir.filePath(u"beside-signature.so"_s);
        QVERIFY(QFile::copy(ProgramModule::pathFor(QCoreApplication::applicationFilePath(), SignatureModule::Entry::FileName), copy));
        VerifiedDownload::Options options = testOptions();
        options.signatureModuleFile = copy;
        VerifiedDownload download(m_keys.publicBase64(), options);
        QSignalSpy finished(&download, &VerifiedDownload::finished);
        // The pool's threads are held, so that the load cannot have run before they are let go.
        QThreadPool *pool = QThreadPool::globalInstance();
        // The global pool belongs to the whole process, so its limit is remembered here and put
        // back once the download has ended.
        const int threads = pool->maxThreadCount();
        pool->setMaxThreadCount(1);
        QSemaphore hold;
        // With one thread allowed and that one waiting on the semaphore, work queued in the pool
        // afterwards cannot begin until the release below.
        pool->start([&hold] { hold.acquire(); });
        QVERIFY(download.start(m_server.url(QStringLiteral("/downloads/vantor.zip")), dir.filePath(u"v"_s)));
        // One turn of the event loop: a load that start() had merely posted to this thread would
        // run here and be caught by the next check.
        QCoreApplication::processEvents();
        QVERIFY(!test::libraryLoaded("beside-signature"));
        QVERIFY(finished.isEmpty());
        // The release has to come before the wait, since the download needs the pool to load its
        // signature module and cannot finish while the thread is held.
        hold.release();
        QVERIFY(finished.wait(test::hangLimit(30000)));
        pool->setMaxThreadCount(threads);
        QVERIFY2(finished.first().at(0).toBool(), qPrintable(finished.first().at(1).toString()));
        QVERIFY(test::libraryLoaded("beside-signature"));
    }

    // Without its network module the download fails as a matter of the installation.
    void missingNetworkModuleFailsTheDownload()
    {
        QTemporaryDir dir;
        VerifiedDownload::Options options = testOptions();
        // The temporary folder is new and empty, so this path names no file.
        options.moduleFile = dir.filePath(u"karvolin-dexamora-network.so"_s);
        VerifiedDownload download(m_keys.publicBase64(), options);
        const QString target = dir.filePath(u"vantor.zip"_s);
        QString error;
        QVERIFY(!fetch(download, m_server.url(QStringLiteral("/downloads/vantor.zip")), target, 20000, &error));
        // The text arrives through finished, not through a refused start. It is compared as a
        // whole, with the module's full path and the CR LF between its two sentences.
        QCOMPARE(error, u"Der Internetzugang ist nicht verfügbar: Der Programmteil „"_s + options.moduleFile
                            + u"“ fehlt.\r\nBitte installieren Sie das Programm neu."_s);
        QCOMPARE(download.refusal(), VerifiedDownload::Refusal::MissingPart);
        QVERIFY(!QFileInfo::exists(target) && !QFileInfo::exists(target + u".part"));
    }

    // Without the signature module nothing that could not be checked is fetched: the download
    // is refused before its first request, naming the module.
    void missingSignatureModuleFetchesNothing_data() { test::foreignModuleRows(); }
    void missingSignatureModuleFetchesNothing()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        VerifiedDownload::Options options = testOptions();
        // The rows are the same ones that moduleThatIsNotInstalledConfirmsNothing uses, so the
        // download and the direct check meet the same kinds of unusable module.
        options.signatureModuleFile = test::foreignModule(dir.path(), SignatureModule::Entry::FileName, kind);
        VerifiedDownload download(m_keys.publicBase64(), options);
        // The server has already answered earlier tests, so only an unchanged count shows that
        // this download asked for nothing.
        const qsizetype requestsBefore = m_server.requests().size();
        QString error;
        QVERIFY(!fetch(download, m_server.url(QStringLiteral("/downloads/vantor.zip")), dir.filePath(u"v"_s), 20000, &error));
        // Only the beginning, up to the module's path, is compared; what follows may differ from
        // row to row.
        QVERIFY2(error.startsWith(u"Die Signaturprüfung ist nicht verfügbar: Der Programmteil „"_s + options.signatureModuleFile
                                  + u"“ "_s),
                 qPrintable(error));
        QCOMPARE(download.refusal(), VerifiedDownload::Refusal::MissingPart);
        QCOMPARE(m_server.requests().size(), requestsBefore);
    }

    void verifiedFileIsKept()
    {
        QTemporaryDir dir;
        // The folder "work" does not exist in the new temporary directory, so the download has to
        // create it.
        const QString target = dir.filePath(QStringLiteral("work/vantor.zip"));
        VerifiedDownload download(m_keys.publicBase64(), testOptions());
        QSignalSpy progress(&download, &VerifiedDownload::progress);
        QSignalSpy finished(&download, &VerifiedDownload::finished);
        QVERIFY(download.start(m_server.url(QStringLiteral("/downloads/vantor.zip")), target));
        QVERIFY(finished.wait(test::hangLimit(20000)));
        QCOMPARE(finished.first().at(0).toBool(), true);
        // A file that cannot be read becomes an empty array here, which differs from the archive
        // and fails the comparison.
        QCOMPARE(AtomicFile::read(target, test::AnyFileBytes).value_or(QByteArray()), m_archive);
        QVERIFY(!QFileInfo::exists(target + u".part"));
        QVERIFY(!progress.isEmpty());
        // The last progress report must give the full size, 108,890 bytes, and not stop at an
        // earlier block.
        QCOMPARE(progress.last().at(0).toLongLong(), qint64(m_archive.size()));
    }

    void failures_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("wrongKey");
        QTest::addColumn<QString>("says"); // the reason as the download's callers embed it; empty: any
        const QString mismatch = u"die Signatur passt nicht zur Datei"_s;
        QTest::newRow("content changed: signature fails") << QStringLiteral("/downloads/changed.zip") << false << mismatch;
        QTest::newRow("another maker's key") << QStringLiteral("/downloads/vantor.zip") << true << mismatch;
        // Neither this file nor its signature is registered with the server. The unsigned file two
        // lines down exists, but its ".sig" does not, so each half of the pair is missing once.
        QTest::newRow("file 404") << QStringLiteral("/downloads/missing.zip") << false << QString();
        QTest::newRow("signature 404") << QStringLiteral("/downloads/unsigned.zip") << false << QString();
    }
    void failures()
    {
        QFETCH(QString, path);
        QFETCH(bool, wrongKey);
        QFETCH(QString, says);
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("vantor.zip"));
        // An older file of the same name must not pass for the result.
        QVERIFY(AtomicFile::write(target, "old"));
        // A newly made TestKeys has a different pair, so the correctly signed archive has to fail
        // with the same text as a changed one.
        VerifiedDownload download(wrongKey ? test::TestKeys().publicBase64() : m_keys.publicBase64(), testOptions());
        QString error;
        QVERIFY(!fetch(download, m_server.url(path), target, 20000, &error));
        QVERIFY(!error.isEmpty());
        if (!says.isEmpty())
            QCOMPARE(error, says);
        // This also covers the "old" file written above: after a failure neither the earlier
        // content nor the new one may stand under the target name.
        QVERIFY(!QFileInfo::exists(target));
        QVERIFY(!QFileInfo::exists(target + u".part"));
    }

    void base64Signature()
    {
        QTemporaryDir dir;
        VerifiedDownload download(m_keys.publicBase64(), testOptions());
        QString error;
        QVERIFY2(fetch(download, m_server.url(QStringLiteral("/downloads/text.zip")), dir.filePath(QStringLiteral("t")), 20000, &error),
                 qPrintable(error));
        QCOMPARE(AtomicFile::read(dir.filePath(QStringLiteral("t")), test::AnyFileBytes).value_or(QByteArray()), QByteArray("abc"));
    }

    void redirects()
    {
        // Within the allowed addresses a redirect is followed; to any other it ends the download.
        m_server.setResponse(QStringLiteral("/moved.zip"), {302, QByteArray(), "text/plain", 0});
        // A relative address, which resolves to this same server and so stays within the allowed
        // addresses.
        m_server.setExtraHeaders(QStringLiteral("/moved.zip"), "Location: /downloads/vantor.zip\r\n");
        m_server.setResponse(QStringLiteral("/moved.zip.sig"), ok(m_keys.sign(m_archive)));
        m_server.setResponse(QStringLiteral("/away.zip"), {302, QByteArray(), "text/plain", 0});
        // The name lies in the reserved domain "invalid", which never resolves. The exact error
        // text below therefore shows that the address was refused, not that a lookup failed.
        m_server.setExtraHeaders(QStringLiteral("/away.zip"), "Location: http://example.invalid/x.zip\r\n");
        // With a fitting signature in place, the redirect is the only thing left that can end this
        // download.
        m_server.setResponse(QStringLiteral("/away.zip.sig"), ok(m_keys.sign(m_archive)));

        QTemporaryDir dir;
        VerifiedDownload download(m_keys.publicBase64(), testOptions());
        QString error;
        QVERIFY2(fetch(download, m_server.url(QStringLiteral("/moved.zip")), dir.filePath(QStringLiteral("m")), 20000, &error),
                 qPrintable(error));
        QCOMPARE(AtomicFile::read(dir.filePath(QStringLiteral("m")), test::AnyFileBytes).value_or(QByteArray()), m_archive);
        // The same object is started a second time, so a finished download must leave it ready for
        // another.
        QVERIFY(!fetch(download, m_server.url(QStringLiteral("/away.zip")), dir.filePath(QStringLiteral("a")), 20000, &error));
        QCOMPARE(error, QStringLiteral("Umleitung zu einer nicht erlaubten Adresse"));
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("a"))));
    }

    void addressRules_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("loopbackSwitch");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("https") << QStringLiteral("https://dl.example/x.zip") << false << true;
        QTest::newRow("http without the switch") << QStringLiteral("http://127.0.0.1:80/x") << false << false;
        QTest::newRow("http loopback with the switch") << QStringLiteral("http://127.0.0.1:80/x") << true << true;
        QTest::newRow("http IPv6 loopback with the switch") << QStringLiteral("http://[::1]:80/x") << true << true;
        QTest::newRow("http elsewhere even with the switch") << QStringLiteral("http://dl.example/x") << true << false;
        QTest::newRow("http name localhost") << QStringLiteral("http://localhost/x") << true << false;
        QTest::newRow("file") << QStringLiteral("file:///etc/passwd") << true << false;
        QTest::newRow("ftp") << QStringLiteral("ftp://dl.example/x") << false << false;
        // The scheme alone would pass, as the first row shows; the name and password in the
        // address are what rule it out.
        QTest::newRow("user info") << QStringLiteral("https://u:p@dl.example/x") << false << false;
    }
    void addressRules()
    {
        QFETCH(QString, url);
        QFETCH(bool, loopbackSwitch);
        QFETCH(bool, allowed);
        VerifiedDownload::Options options;
        options.allowLoopbackHttp = loopbackSwitch;
        // The rule is asked directly and nothing is started, so no row touches the network.
        QCOMPARE(VerifiedDownload(QString(), options).isAllowedUrl(QUrl(url)), allowed);
    }

    void plainHttpIsRefusedWithoutTheSwitch()
    {
        QTemporaryDir dir;
        const int before = m_server.requests().size();
        // Built without testOptions(), so this also pins down that the switch for plain http is
        // off by default.
        VerifiedDownload download(m_keys.publicBase64());
        QString error;
        QVERIFY(!fetch(download, m_server.url(QStringLiteral("/downloads/vantor.zip")), dir.filePath(QStringLiteral("v")), 20000, &error));
        QCOMPARE(m_server.requests().size(), before); // nothing was asked for
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("v"))));
    }

    void limitsAndTimeOut()
    {
        QTemporaryDir dir;
        VerifiedDownload::Options options = testOptions();
        // The archive is over a hundred times larger than this, so the download has to break off
        // and leave no partial file.
        options.maxBytes = 1000;
        VerifiedDownload small(m_keys.publicBase64(), options);
        QString error;
        QVERIFY(!fetch(small, m_server.url(QStringLiteral("/downloads/vantor.zip")), dir.filePath(QStringLiteral("v")), 20000, &error));
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("v.part"))));

        // Only the signature of slow.zip is registered, and its answer is held back far longer
        // than the 200 ms allowed below. Comparing the exact text keeps another failure from
        // passing for the time-out.
        m_server.setResponse(QStringLiteral("/slow.zip.sig"), {200, m_keys.sign("x"), "application/octet-stream", 3000});
        VerifiedDownload slow(m_keys.publicBase64(), testOptions());
        QVERIFY(!fetch(slow, m_server.url(QStringLiteral("/slow.zip")), dir.filePath(QStringLiteral("s")), 200, &error));
        QCOMPARE(error, QStringLiteral("Zeitüberschreitung"));
        QVERIFY(!slow.isRunning());
    }

    // Only the right key's signature of these very bytes passes; each refusal says which.
    void refusedSignatures()
    {
        using C = SignatureError::Code;
        const QString key = m_keys.publicBase64();
        // The raw and the base64 form both pass with this key, so the refusals below come from the
        // one thing each row changes.
        QVERIFY(SignatureCheck::verify("abc", m_keys.sign("abc"), key));
        QVERIFY(SignatureCheck::verify("abc", m_keys.sign("abc").toBase64(), key));
        struct Refused
        {
            QByteArray signature;
            QString key;
            C code;
        };
        // The first two rows keep a good signature and spoil the key. Ten bytes are Damaged
        // because they do not have the form of a signature, while the signature of "abd" is well
        // formed and merely does not fit "abc".
        for (const Refused &r : {Refused{m_keys.sign("abc"), QString(), C::NoKey},
                                 Refused{m_keys.sign("abc"), u"c2hvcnQ="_s, C::NoKey},
                                 Refused{QByteArray(10, 'x'), key, C::Damaged},
                                 Refused{m_keys.sign("abd"), key, C::Mismatch}}) {
            const Expected<void, SignatureError> verified = SignatureCheck::verify("abc", r.signature, r.key);
            QVERIFY(!verified);
            QCOMPARE(verified.error().code, r.code);
        }
        QTemporaryDir dir;
        const QString missing = dir.filePath(u"missing.zip"_s);
        // The signature given is a valid one for empty content. A check that took a missing file
        // for an empty one would confirm it, so this must end as Unreadable.
        const Expected<void, SignatureError> unread = SignatureCheck::verifyFile(missing, m_keys.sign(""), key);
        QVERIFY(!unread);
        QCOMPARE(unread.error().code, C::Unreadable);
        QCOMPARE(unread.error().path, missing);
    }

    // A signature module that is missing or not the program's own confirms nothing: the check
    // cannot run, and names the module.
    void moduleThatIsNotInstalledConfirmsNothing_data() { test::foreignModuleRows(); }
    void moduleThatIsNotInstalledConfirmsNothing()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString module = test::foreignModule(dir.path(), SignatureModule::Entry::FileName, kind);
        const QString file = dir.filePath(u"vantor.zip"_s);
        QVERIFY(AtomicFile::write(file, "abc"));
        // File, signature and key fit together, so only the module can stop the check. Unavailable
        // keeps "could not be checked" apart from Mismatch, which means checked and refused.
        const Expected<void, SignatureError> verified =
            SignatureCheck::verifyFile(file, m_keys.sign("abc"), m_keys.publicBase64(), module);
        QVERIFY(!verified);
        QCOMPARE(verified.error().code, SignatureError::Code::Unavailable);
        QCOMPARE(verified.error().path, module);
    }
};

// Creates a QCoreApplication without a GUI; the event loop it provides is what the spies' waits
// and the downloads run on.
QTEST_GUILESS_MAIN(TestVerifiedDownload)
#include "tst_verifieddownload.moc"
