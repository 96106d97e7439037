#include "BenchLoad.h"

#include "record/DataFileReader.h"
#include "record/DataFileWriter.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

using namespace kd;
using namespace Qt::StringLiterals;

namespace {

// A tagged file of about `kilobytes` KB in one of three shapes.
QByteArray taggedFile(const QByteArray &shape, int kilobytes, const QByteArray &real)
{
    QByteArray bytes = "KARVOLINDEXAMORA\r\n";
    const qsizetype size = qsizetype(kilobytes) * 1024;
    if (shape == "real") {
        // A real file whose values grew: every field's value is repeated.
        while (bytes.size() < size)
            bytes += real.mid(18);
    } else if (shape == "tags") {
        // Many distinct tags that are no field.
        for (int i = 0; bytes.size() < size; ++i)
            bytes += "<*Feld" + QByteArray::number(i) + "*>x\r\n";
    } else {
        // Tag openings that one distant close answers.
        while (bytes.size() < size)
            bytes += "<*";
        bytes += "*>";
    }
    return bytes;
}

} // namespace

// Loading and saving a full data file; both run on user actions and every 30 s as autosave.
class BenchDataFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QFile f(QStringLiteral(KD_TEST_DATA_DIR "/datafiles/voll.kvf"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        m_bytes = f.readAll();
        QCOMPARE(DataFileReader::read(m_bytes, m_record), DataFileKind::Tagged);
    }

    void load()
    {
        QBENCHMARK {
            readChecked(m_bytes);
        }
    }

    // The time per KB must stay flat from 16 KB to 1 MB whatever the file's shape.
    void loadGrowing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        for (const char *shape : {"real", "tags", "openings"}) {
            for (int kilobytes : {16, 64, 256, 1024})
                QTest::addRow("%s %d KB", shape, kilobytes) << taggedFile(shape, kilobytes, m_bytes);
        }
    }
    void loadGrowing()
    {
        QFETCH(QByteArray, bytes);
        QBENCHMARK {
            readChecked(bytes);
        }
    }

    // What each KB adds to a read, per shape of file: flat from 16 KB to 1 MB.
    void loadGrowth()
    {
        if (kdbench::countingInstructions())
            QSKIP("timed by the clock");
        const QList<int> sizes = {16, 64, 256, 1024};
        for (const char *shape : {"real", "tags", "openings"}) {
            QList<double> medians;
            for (const int kilobytes : sizes) {
                const QByteArray bytes = taggedFile(shape, kilobytes, m_bytes);
                QList<double> times;
                QElapsedTimer clock;
                for (int round = 0; round < 7; ++round) {
                    clock.start();
                    readChecked(bytes);
                    times << double(clock.nsecsElapsed()) / 1e6;
                }
                medians << kdbench::spread(times).median;
            }
            qInfo("a data file of %s read: %s", shape, qPrintable(kdbench::growthText(sizes, medians, u"KB"_s)));
        }
    }

    void save()
    {
        QBENCHMARK {
            if (DataFileWriter::toBytes(m_record, DataFileLayout::Data).isEmpty())
                qFatal("nothing written");
        }
    }

private:
    // A read that fails or finds the file of another kind fails the benchmark.
    static void readChecked(const QByteArray &bytes)
    {
        Bewerbungsdaten record;
        if (DataFileReader::read(bytes, record) != DataFileKind::Tagged)
            qFatal("the data file was not read");
    }

    QByteArray m_bytes;
    Bewerbungsdaten m_record;
};

QTEST_GUILESS_MAIN(BenchDataFile)
#include "bench_datafile.moc"
