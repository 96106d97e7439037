#include "LetterFixture.h"
#include "PreviewStandIn.h"

#include <QRegularExpression>
#include <QTest>

using namespace kd;
using namespace letterfixtures;

namespace {

// The languages an applicant gives, name and level ("f" fluent, "g" good, "k" basic).
struct Language
{
    const char16_t *name;
    const char16_t *level;
};

struct Languages
{
    const char *label;
    QList<Language> list;
};

const QList<Languages> kLanguages = {
    {"English good", {{u"Englisch", u"g"}}},
    {"English basic, French good", {{u"Englisch", u"k"}, {u"Französisch", u"g"}}},
    {"English fluent, Spanish basic", {{u"Englisch", u"f"}, {u"Spanisch", u"k"}}},
    {"Italian fluent, Spanish and Polish good", {{u"Italienisch", u"f"}, {u"Spanisch", u"g"}, {u"Polnisch", u"g"}}},
};

enum class Kind { Offer, Unsolicited, Pupil };

// The sentences of the text, each ending with its full stop.
QStringList sentences(const QString &text)
{
    static const QRegularExpression end(u"(?<=[.!?])\\s+"_qs);
    return text.simplified().split(end, Qt::SkipEmptyParts);
}

} // namespace

// A letter goes to an employer: it states what the applicant's answers give and nothing more,
// whichever style the applicant picks for a section.
class TestLetterClaims : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Answers (kind of application, self-rating, languages, self-confident wording) × the six
    // styles of the qualities, languages and salary sections.
    void claimsFollowTheAnswers_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("eignung");
        QTest::addColumn<int>("self");
        QTest::addColumn<int>("languages");
        const char *const kinds[] = {"offer", "unsolicited", "pupil"};
        for (int kind = 0; kind < 3; ++kind) {
            for (const char16_t *eignung : {u"", u"j", u"m"}) {
                for (int self = 0; self <= 1; ++self) {
                    for (int l = 0; l < kLanguages.size(); ++l) {
                        QTest::addRow("%s, Eignung '%s', self-confident %d, %s", kinds[kind],
                                      qPrintable(QString::fromUtf16(eignung)), self, kLanguages.at(l).label)
                            << kind << QString::fromUtf16(eignung) << self << l;
                    }
                }
            }
        }
    }

    void claimsFollowTheAnswers()
    {
        QFETCH(int, kind);
        QFETCH(QString, eignung);
        QFETCH(int, self);
        QFETCH(int, languages);
        const Kind k = Kind(kind);
        for (qint16 style = 0; style <= 5; ++style) {
            Window w;
            Bewerbungsdaten &r = w.state.record;
            r.StellenAngebot = k == Kind::Unsolicited ? u"n"_qs : u"j"_qs;
            r.Einleitung = 1;
            r.Einleitungssatz1 = u"hiermit bewerbe ich mich bei Ihnen."_qs;
            r.Eignung = eignung;
            r.Gehaltsvorstellung = u"j"_qs;
            r.Gehalt = u"52.000 EUR"_qs;
            r.Engagement = u"j"_qs;
            r.Flexibilitaet = u"j"_qs;
            r.Zuverlaessigkeit = u"j"_qs;
            r.VarianteEigenschaften = style;
            r.VarianteSprache = style;
            r.VarianteGehalt = style;
            QString *names[4] = {&r.Sprache1, &r.Sprache2, &r.Sprache3, &r.Sprache4};
            QString *levels[4] = {&r.WerdegangSprache1, &r.WerdegangSprache2, &r.WerdegangSprache3, &r.WerdegangSprache4};
            QStringList fluent;
            QStringList notFluent;
            const QList<Language> &given = kLanguages.at(languages).list;
            for (qsizetype i = 0; i < given.size(); ++i) {
                *names[i] = QString::fromUtf16(given.at(i).name);
                *levels[i] = QString::fromUtf16(given.at(i).level);
                (*levels[i] == u"f" ? fluent : notFluent) << *names[i];
            }
            r.FlagWerdegangSprache = 1;
            w.state.SchuelerversionFlag = k == Kind::Pupil ? 1 : 0;
            w.state.benutzerCfg.TextvarianteSelbstsicher = qint16(self);
            w.state.app.TextlaengeAnschreiben = 0;
            QVERIFY(w.window.OK());
            const QString text = PreviewStandIn::toPlainText(w.finalBytes());
            QVERIFY(!text.isEmpty());
            const QString where = u"style " + QString::number(style) + u": ";

            for (const QString &sentence : sentences(text)) {
                const QString say = where + sentence;
                // Levels: "fließend" only of a language given as fluent, never "in Wort und
                // Schrift"; no excellent languages without a fluent one.
                const qsizetype at = sentence.indexOf(u"fließend");
                if (at >= 0) {
                    QVERIFY2(!fluent.isEmpty(), qPrintable(say));
                    for (const QString &name : std::as_const(notFluent))
                        QVERIFY2(!sentence.left(at).contains(name), qPrintable(say));
                }
                QVERIFY2(!sentence.contains(u"in Wort und Schrift"), qPrintable(say));
                if (fluent.isEmpty())
                    QVERIFY2(!sentence.contains(u"hervorragende") && !sentence.contains(u"sehr gute Sprach"), qPrintable(say));
                // No stay abroad, no dealings with partners abroad as done already.
                QVERIFY2(!sentence.contains(u"Ausland"), qPrintable(say));
                QVERIFY2(!sentence.contains(QRegularExpression(u"Geschäftspartnern bereite"_qs)), qPrintable(say));
                // No superior's judgement: no answer names one.
                QVERIFY2(!sentence.contains(u"Vorgesetzte"), qPrintable(say));
                // Missing knowledge only for one who rated himself medium.
                if (sentence.contains(u"fehlende Kenntnisse"))
                    QVERIFY2(k == Kind::Offer && eignung == u"m" && self == 1, qPrintable(say));
                // No indifference to the salary.
                QVERIFY2(!sentence.contains(u"nicht so wichtig") && !sentence.contains(u"nicht relevant"), qPrintable(say));
            }
            // The amount typed is named wherever a salary sentence stands: in the letters to an
            // offer, styles 1 to 5.
            const bool salary = k == Kind::Offer && style <= 4;
            QVERIFY2(text.contains(u"52.000 EUR") == salary, qPrintable(where + text));
        }
    }
};

QTEST_MAIN(TestLetterClaims)
#include "tst_letterclaims.moc"
