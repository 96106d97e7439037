#include "record/DataFileReader.h"
#include "record/DataFileWriter.h"

#include <QFile>
#include <QTest>

using namespace kd;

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
            Bewerbungsdaten record;
            DataFileReader::read(m_bytes, record);
        }
    }

    void save()
    {
        QBENCHMARK {
            const QByteArray bytes = DataFileWriter::toBytes(m_record, DataFileLayout::Data);
            Q_UNUSED(bytes);
        }
    }

private:
    QByteArray m_bytes;
    Bewerbungsdaten m_record;
};

QTEST_GUILESS_MAIN(BenchDataFile)
#include "bench_datafile.moc"
