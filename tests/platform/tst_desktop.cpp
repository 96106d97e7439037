#include "platform/Desktop.h"

#include "record/AtomicFile.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace kd;

Q_DECLARE_METATYPE(kd::DesktopPolicy::Refusal)

namespace {

// Records what would reach the desktop instead of opening it.
class RecordingDesktop : public SystemDesktop
{
public:
    QList<QUrl> launched;

protected:
    bool launch(const QUrl &url) override
    {
        launched << url;
        return true;
    }
};

constexpr QFile::Permissions readWrite = QFile::ReadOwner | QFile::WriteOwner;

} // namespace

class TestDesktop : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString file(const QString &name, const QByteArray &bytes, QFile::Permissions permissions = readWrite)
    {
        const QString path = m_dir.filePath(name);
        if (!AtomicFile::write(path, bytes) || !QFile::setPermissions(path, permissions))
            return {};
        return path;
    }

private Q_SLOTS:
    void webAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << QStringLiteral("https://example.org/hilfe") << true;
        QTest::newRow("http upper case") << QStringLiteral("HTTP://example.org") << true;
        QTest::newRow("blanks around") << QStringLiteral("  https://example.org  ") << true;
        QTest::newRow("empty: feature off") << QString() << false;
        QTest::newRow("file") << QStringLiteral("file:///bin/sh") << false;
        QTest::newRow("javascript") << QStringLiteral("javascript:alert(1)") << false;
        QTest::newRow("no scheme") << QStringLiteral("example.org") << false;
        QTest::newRow("no host") << QStringLiteral("https:///path") << false;
        QTest::newRow("ftp") << QStringLiteral("ftp://example.org/x") << false;
        QTest::newRow("local program") << QStringLiteral("/usr/bin/xterm") << false;
    }
    void webAddresses()
    {
        QFETCH(QString, address);
        QFETCH(bool, opened);
        RecordingDesktop desktop;
        QCOMPARE(desktop.openWebAddress(address), opened);
        QCOMPARE(desktop.launched.size(), opened ? 1 : 0);
        if (opened)
            QCOMPARE(desktop.launched.first().scheme().toLower().left(4), QStringLiteral("http"));
    }

    void documents_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("executable");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<DesktopPolicy::Refusal>("why"); // when not opened
        using R = DesktopPolicy::Refusal;
        const R none = R::Missing;
        QTest::newRow("rtf") << QStringLiteral("Anschreiben.rtf") << QByteArray("{\\rtf1 Hallo}") << false << true << none;
        QTest::newRow("pdf upper case") << QStringLiteral("Lebenslauf.PDF") << QByteArray("%PDF-1.4\n") << false << true << none;
        QTest::newRow("html report") << QStringLiteral("report.htm") << QByteArray("<html><body>x</body></html>") << false << true << none;
        QTest::newRow("text") << QStringLiteral("notiz.txt") << QByteArray("Hallo") << false << true << none;
        QTest::newRow("shell script") << QStringLiteral("run.sh") << QByteArray("#!/bin/sh\necho\n") << false << false << R::NotDocumentType;
        QTest::newRow("desktop entry") << QStringLiteral("x.desktop") << QByteArray("[Desktop Entry]\nExec=sh\n") << false << false << R::NotDocumentType;
        QTest::newRow("windows program") << QStringLiteral("setup.exe") << QByteArray("MZ") << false << false << R::NotDocumentType;
        QTest::newRow("no extension") << QStringLiteral("README") << QByteArray("text") << false << false << R::NotDocumentType;
        QTest::newRow("document with execute bit") << QStringLiteral("brief.rtf") << QByteArray("{\\rtf1 x}") << true << false << R::Executable;
        QTest::newRow("program named as pdf") << QStringLiteral("fake.pdf") << QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x02\0", 18) << false << false << R::Program;
        QTest::newRow("script named as txt") << QStringLiteral("fake.txt") << QByteArray("#!/bin/sh\nrm -rf ~\n") << false << false << R::Program;
    }
    void documents()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, executable);
        QFETCH(bool, opened);
        QFETCH(DesktopPolicy::Refusal, why);
        const QString path = file(name, bytes, executable ? readWrite | QFile::ExeOwner : readWrite);
        QVERIFY(!path.isEmpty());
        const Expected<void, DesktopPolicy::Refusal> judged = DesktopPolicy::isOpenableDocument(path);
        QCOMPARE(judged.has_value(), opened);
        if (!opened)
            QCOMPARE(judged.error(), why);
        RecordingDesktop desktop;
        QCOMPARE(desktop.openDocument(path), opened);
        QCOMPARE(desktop.launched, opened ? QList<QUrl>{QUrl::fromLocalFile(path)} : QList<QUrl>{});
    }

    void linksAreJudgedByTheirTarget()
    {
        const QString script = file(QStringLiteral("target.sh"), "#!/bin/sh\n");
        const QString link = m_dir.filePath(QStringLiteral("harmless.pdf"));
        QVERIFY(QFile::link(script, link));
        RecordingDesktop desktop;
        QVERIFY(!desktop.openDocument(link));
        QCOMPARE(DesktopPolicy::isOpenableDocument(link).error(), DesktopPolicy::Refusal::NotDocumentType);
        QVERIFY(!desktop.openDocument(m_dir.filePath(QStringLiteral("missing.pdf"))));
        QCOMPARE(DesktopPolicy::isOpenableDocument(m_dir.filePath(QStringLiteral("missing.pdf"))).error(),
                 DesktopPolicy::Refusal::Missing);
        QVERIFY(!desktop.openDocument(m_dir.path())); // a folder is no document
        QVERIFY(desktop.launched.isEmpty());
    }

    void folders()
    {
        RecordingDesktop desktop;
        QVERIFY(desktop.openFolder(m_dir.path()));
        QVERIFY(!desktop.openFolder(m_dir.filePath(QStringLiteral("missing"))));
        QVERIFY(!desktop.openFolder(QString()));
        QCOMPARE(desktop.launched, QList<QUrl>{QUrl::fromLocalFile(m_dir.path())});
    }

    // The desktop's opener ends with an error when no program takes the address (no browser
    // installed): the user is told in German, once the opener has ended.
    void openerFailureIsReported_data()
    {
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("reported");
        QTest::newRow("no program for it") << 3 << true;
        QTest::newRow("opened") << 0 << false;
    }
    void openerFailureIsReported()
    {
        QFETCH(int, exitCode);
        QFETCH(bool, reported);
        QTemporaryDir bin;
        const QString opener = bin.filePath(QStringLiteral("xdg-open"));
        QVERIFY(AtomicFile::write(opener, QStringLiteral("#!/bin/sh\nexit %1\n").arg(exitCode).toUtf8()));
        QVERIFY(QFile::setPermissions(opener, readWrite | QFile::ExeOwner));
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", bin.path().toUtf8() + ':' + path);

        SystemDesktop desktop;
        QStringList messages;
        desktop.setFailureNotice([&messages](const QString &message) { messages << message; });
        QVERIFY(desktop.openWebAddress(QStringLiteral("https://example.org/seite")));
        if (reported) {
            QTRY_COMPARE(messages.size(), 1);
            QCOMPARE(messages.first(), QStringLiteral("Die Internetseite „https://example.org/seite“ konnte nicht geöffnet "
                                                      "werden: Auf diesem Computer ist kein Internet-Browser eingerichtet."));
        } else {
            // The opener's end is handled once its process, which goes with the handling, is
            // gone: a message would have come by then.
            const auto openers = [] { return QCoreApplication::instance()->findChildren<QProcess *>(Qt::FindDirectChildrenOnly); };
            QVERIFY(!openers().isEmpty());
            QTRY_VERIFY(openers().isEmpty());
            QVERIFY(messages.isEmpty());
        }
        qputenv("PATH", path);
    }
};

QTEST_GUILESS_MAIN(TestDesktop)
#include "tst_desktop.moc"
