#include "record/DataFileReader.h"
#include "record/DataFileWriter.h"

#include <QFile>
#include <QTest>

using namespace kd;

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
            Bewerbungsdaten record;
            DataFileReader::read(m_bytes, record);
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
            Bewerbungsdaten record;
            DataFileReader::read(bytes, record);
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
