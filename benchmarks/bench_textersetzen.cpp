/*
 * Times TextRoutines::TextErsetzen on one large RTF string that initTestCase() builds once and the
 * benchmarks only read; each benchmark also aborts the run if the expected text is missing from
 * the result.
 */
#include "record/TextRoutines.h"

#include <QTest>

using namespace kd;
using namespace Qt::StringLiterals;

// The generators run the replacement many times per document on RTF texts of many kilobytes.
class BenchTextErsetzen : public QObject
{
    Q_OBJECT

private:
    QString m_rtf;

private Q_SLOTS:
    void initTestCase()
    {
        // The line has 63 characters, so 2000 copies make a text of 126,000 characters with 2000
        // places for each placeholder.
        const QString line = u"\\pard\\plain\\f2\\fs22 <Vorname> <NName>, <Strasse> in <Ort>\\par\r\n"_s;
        for (int i = 0; i < 2000; ++i)
            m_rtf += line;
    }

    void sameLength()
    {
        QBENCHMARK {
            if (!TextRoutines::TextErsetzen(m_rtf, u"<Ort>"_s, u"Essen"_s).contains(u"in Essen"_s))
                qFatal("nothing replaced");
        }
    }

    // A placeholder of 9 characters becomes 27, so the text grows by 18 at each replacement;
    // sameLength() swaps 5 for 5.
    void longerReplacement()
    {
        QBENCHMARK {
            if (!TextRoutines::TextErsetzen(m_rtf, u"<Strasse>"_s, u"Hauptstraße 123, Hinterhaus"_s)
                     .contains(u"Hauptstraße 123, Hinterhaus in"_s))
                qFatal("nothing replaced");
        }
    }

    void caseInsensitive()
    {
        // `<nname>` matches the text's `<NName>` only when case is ignored.
        QBENCHMARK {
            if (!TextRoutines::TextErsetzen(m_rtf, u"<nname>"_s, u"Mustermann"_s, 1, 2147483647, true)
                     .contains(u"Mustermann,"_s))
                qFatal("nothing replaced");
        }
    }
};

QTEST_APPLESS_MAIN(BenchTextErsetzen)
#include "bench_textersetzen.moc"
