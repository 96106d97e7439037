#include "record/FileRoutines.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace kd;
using namespace Qt::StringLiterals;

class TestFileRoutines : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString put(const QString &name, const QByteArray &bytes)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write the fixture");
        return path;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir(m_dir.path()).mkdir(u"folder"_s));
    }

    void dateiEinlesen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes"); // written first unless null
        QTest::addColumn<QString>("expected");
        QTest::newRow("Windows-1252 bytes, CR LF kept")
            << u"brief.rtf"_s << QByteArray("Gr\xfc\xdf" "e \x80 \x84x\x93\r\nEnde") << u"Grüße € „x“\r\nEnde"_s;
        QTest::newRow("NUL bytes kept") << u"nul.txt"_s << QByteArray("a\0b", 3) << QString(u"a\0b"_s);
        QTest::newRow("empty file") << u"leer.txt"_s << QByteArray("") << QString();
        QTest::newRow("missing file") << u"fehlt.txt"_s << QByteArray() << QString();
        QTest::newRow("hidden file counts as missing") << u".versteckt.txt"_s << QByteArray("x") << QString();
        QTest::newRow("folder") << u"folder"_s << QByteArray() << QString();
    }
    void dateiEinlesen()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        const QString path = bytes.isNull() ? m_dir.filePath(name) : put(name, bytes);
        const QString text = FileRoutines::DateiEinlesen(path);
        QCOMPARE(text, expected);
        QVERIFY(!text.isNull() || expected.isEmpty());
    }

    void fileExists_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("expected");
        QTest::newRow("file") << put(u"da.kvf"_s, "x") << true;
        QTest::newRow("empty file") << put(u"leer.kvf"_s, "") << true;
        QTest::newRow("missing") << m_dir.filePath(u"fehlt.kvf"_s) << false;
        QTest::newRow("folder") << m_dir.filePath(u"folder"_s) << false;
        QTest::newRow("empty path") << QString() << false;
    }
    void fileExists()
    {
        QFETCH(QString, path);
        QFETCH(bool, expected);
        QCOMPARE(FileRoutines::FileExists(path), expected);
    }

    void emptyPathReadsNothing() { QCOMPARE(FileRoutines::DateiEinlesen(QString()), QString()); }
};

QTEST_GUILESS_MAIN(TestFileRoutines)
#include "tst_fileroutines.moc"
