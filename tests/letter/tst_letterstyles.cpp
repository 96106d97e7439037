/*
 * Checks which style buttons are offered for the variable parts of an application letter. A sample
 * record with every question answered and a letter state with a fixed date go to
 * LetterStyles::buttons, and the resulting enabled flags and tool tips are compared with expected
 * values. One test also writes the letter once per style through DruckenSchreiben::finalText, so
 * the button states are measured against the real text. The data rows vary the bar, the applicant
 * kind and a few overriding answers.
 */
#include "frame/startup/SampleApplication.h"
#include "letter/DruckenSchreiben.h"
#include "letter/LetterStyles.h"
#include "letter/LetterWizardFields.h"
#include "record/DateForms.h"
#include "session/LetterVariantBars.h"

#include "FixedWidthMeasurer.h"
#include "TestSupport.h"

#include <QTest>

using namespace kd;

namespace {

// The numbers are not contiguous: after 10 come 31 and 32. A bar missing from this list gets no
// rows in everyButtonGivesItsOwnWording.
const QList<int> kBars = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 31, 32};

// The sample applicant's CV with an answer to every question of the letter, so that every
// section is written.
Bewerbungsdaten fullAnswers(int kind, const QStringList &more = {})
{
    Bewerbungsdaten r = SampleApplication::record();
    const QStringList answers = {
        u"StellenAngebot=j"_qs, u"StellenAngebotZ=j"_qs, u"Zeitung=Rundschau"_qs, u"Artikel=der"_qs,
        u"Anzeigendatum=12.03.2026"_qs, u"Beruf=Kaufmann für Büromanagement"_qs, u"Branche=Logistik"_qs,
        u"FirmaFachwissen1=Disposition"_qs, u"FirmaForderung1=teamfähig"_qs, u"Eignung=j"_qs, u"Gehaltsvorstellung=j"_qs,
        u"Gehalt=46.000 EUR"_qs, u"Geschick=j"_qs, u"Verhandlung=j"_qs, u"Durchsetzung=j"_qs, u"Auftreten=j"_qs,
        u"Umgangsformen=j"_qs, u"Zuverlaessigkeit=j"_qs, u"Flexibilitaet=j"_qs, u"Engagement=j"_qs,
        u"Eigenverantwortung=j"_qs, u"LeitendTätigFlag=1"_qs, u"Sprache1=Englisch"_qs, u"WerdegangSprache1=f"_qs,
        u"Sprache2=Französisch"_qs, u"WerdegangSprache2=g"_qs, u"SonstigeKenntnis1=MS Excel"_qs,
        u"FlagSonstigekenntnisse1=1"_qs, u"Reise=j"_qs, u"ReiseBereitschaft=j"_qs, u"Umzug=j"_qs,
        u"UmzugsBereitschaft=j"_qs, u"Grund=1"_qs, u"JetzigeStelle=j"_qs, u"Frist=drei Monate"_qs, u"Vertraulich=j"_qs,
        u"Gebiet=Disposition"_qs, u"WerdegangTaetigkeit1=j"_qs, u"FlagWerdegangTaetigkeit=1"_qs,
    };
    // The extra answers come last, so they replace a default with the same tag: "Gehalt= EUR"
    // overwrites "46.000 EUR", and "Sprache1=" empties the language.
    for (const QString &answer : answers + more) {
        // Everything after the first equals sign is the value, even if it contains another one. An
        // unknown tag aborts the run, because a mistyped answer would otherwise leave the record
        // unchanged and the row would test something else.
        if (!LetterWizardFields::set(r, answer.section(u'=', 0, 0), answer.section(u'=', 1)))
            qFatal("unknown answer %s", qPrintable(answer));
    }
    r.BerufsArt = qint16(kind);
    return r;
}

// Kinds 0 to 4 leave both flags at 0, kind 5 sets only the first, and kind 6 sets both.
LetterGeneratorState stateFor(int kind)
{
    LetterGeneratorState s;
    s.SchuelerversionFlag = kind >= 5 ? 1 : 0;
    s.PraktikumFlag = kind == 6 ? 1 : 0;
    // The date is fixed so that the letters do not depend on the day of the run. It must agree
    // with heute below and with the date that letterWith hands to DateForms.
    s.DatumText = u"14. Dezember 2026"_qs;
    s.heute = QDate(2026, 12, 14);
    return s;
}

// The letter of `r` with the style `variant` of `bar`, written independently of the buttons.
QString letterWith(int bar, int variant, const Bewerbungsdaten &record, const LetterGeneratorState &s)
{
    // A copy is changed, so the caller can try one style after another on the same record.
    Bewerbungsdaten r = record;
    // The variant is stored counting from 0, while the messages and tool tips count from 1:
    // variant 0 is "Stil 1".
    LetterWizardFields::set(r, LetterVariantBars::bar(bar).tag, QString::number(variant));
    FixedWidthMeasurer measurer;
    const DateForms forms([] { return QDate(2026, 12, 14); });
    return DruckenSchreiben::finalText(r, s, measurer, forms);
}

// One digit per button, first style on the left: "00011" means that only the fourth and fifth
// styles are offered.
QString mask(const QList<LetterStyles::Button> &buttons)
{
    QString text;
    for (const LetterStyles::Button &b : buttons)
        text += b.enabled ? u'1' : u'0';
    return text;
}

} // namespace

class TestLetterStyles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every bar for every kind of applicant who answered every question: each button gives its
    // own letter, and every one is offered to an adult applicant (pupils see no bars).
    void everyButtonGivesItsOwnWording_data()
    {
        QTest::addColumn<int>("bar");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("answers");
        for (const int bar : kBars) {
            for (const int kind : {0, 1, 2, 3, 5, 6}) {
                const QString name = u"bar %1 kind %2"_qs.arg(bar).arg(kind);
                // With 13 bars and 6 kinds this gives 78 rows; the two special cases below add 13
                // each, 104 in all.
                QTest::newRow(qPrintable(name)) << bar << kind << QStringList();
                // An unsolicited application and a management applicant who never led have their
                // own wordings.
                if (kind == 0)
                    QTest::newRow(qPrintable(name + u" unsolicited"_qs)) << bar << kind << QStringList{u"StellenAngebot=n"_qs};
                if (kind == 3)
                    QTest::newRow(qPrintable(name + u" never led"_qs)) << bar << kind << QStringList{u"LeitendTätigFlag=2"_qs};
            }
        }
    }

    void everyButtonGivesItsOwnWording()
    {
        QFETCH(int, bar);
        QFETCH(int, kind);
        QFETCH(QStringList, answers);
        const Bewerbungsdaten r = fullAnswers(kind, answers);
        const LetterGeneratorState s = stateFor(kind);
        const QList<LetterStyles::Button> buttons = LetterStyles::buttons(bar, r, s);
        // The loop below takes its range from the buttons, so a missing button would otherwise go
        // unnoticed.
        QCOMPARE(buttons.size(), LetterVariantBars::bar(bar).variants);
        QStringList letters;
        for (qsizetype v = 0; v < buttons.size(); ++v) {
            const QString letter = letterWith(bar, int(v), r, s);
            if (buttons.at(v).enabled) {
                // Only letters of enabled styles are collected, so a disabled style may repeat one
                // of them.
                QVERIFY2(!letters.contains(letter), qPrintable(u"Stil %1 reads as an enabled style before it"_qs.arg(v + 1)));
                letters << letter;
            } else {
                QVERIFY2(!buttons.at(v).toolTip.isEmpty(), qPrintable(u"Stil %1 is not offered without a reason"_qs.arg(v + 1)));
            }
        }
        // Without an advertised job, bars 0, 1 and 3 may have disabled buttons, so the full mask
        // is not demanded there. The checks in the loop still apply.
        const bool unsolicitedSection = answers.contains(u"StellenAngebot=n"_qs) && (bar == 0 || bar == 1 || bar == 3);
        if (kind < 5 && !unsolicitedSection)
            QCOMPARE(mask(buttons), QString(buttons.size(), u'1'));
    }

    // Where the answers leave a style without text or give two styles the same words, its
    // button is not offered, and its tool tip says why.
    void buttonsThatWouldNotChangeTheLetter_data()
    {
        QTest::addColumn<int>("bar");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QString>("reason");
        QTest::newRow("salary without its amount")
            << 3 << 0 << QStringList{u"Gehalt= EUR"_qs} << u"00011"_qs << u"Betrag Ihres Gehaltswunsches"_qs;
        // Both languages and their levels have to be emptied, because fullAnswers fills in all
        // four.
        QTest::newRow("no foreign language")
            << 4 << 2 << QStringList{u"Sprache1="_qs, u"WerdegangSprache1="_qs, u"Sprache2="_qs, u"WerdegangSprache2="_qs}
            << u"00000"_qs << u"ändert kein Stil"_qs;
        // With only reliability ticked outside management, the first, third, fourth and sixth
        // style say the same.
        QTest::newRow("reliability alone")
            << 6 << 0
            << QStringList{u"Geschick="_qs, u"Verhandlung="_qs, u"Durchsetzung="_qs, u"Auftreten="_qs, u"Umgangsformen="_qs,
                           u"Flexibilitaet="_qs, u"Engagement="_qs, u"Eigenverantwortung="_qs}
            << u"110010"_qs << u"wie „Stil 1“"_qs;
        QTest::newRow("own reason") << 8 << 0 << QStringList{u"Grund=9"_qs, u"Begründung=Ich ziehe nach Köln."_qs}
                                    << u"000"_qs << u"ändert kein Stil"_qs;
        QTest::newRow("no reason") << 8 << 0 << QStringList{u"Grund=8"_qs} << u"000"_qs << u"ändert kein Stil"_qs;
        QTest::newRow("not confidential") << 9 << 0 << QStringList{u"Vertraulich=n"_qs} << u"000"_qs << u"ändert kein Stil"_qs;
        // No answer is changed here: kind 5 alone disables all six styles.
        QTest::newRow("pupil's opening") << 0 << 5 << QStringList() << u"000000"_qs << u"ändert kein Stil"_qs;
    }

    void buttonsThatWouldNotChangeTheLetter()
    {
        QFETCH(int, bar);
        QFETCH(int, kind);
        QFETCH(QStringList, answers);
        QFETCH(QString, offered);
        QFETCH(QString, reason);
        const QList<LetterStyles::Button> buttons = LetterStyles::buttons(bar, fullAnswers(kind, answers), stateFor(kind));
        QCOMPARE(mask(buttons), offered);
        for (const LetterStyles::Button &b : buttons) {
            // Each disabled button must give the expected reason. In the "reliability alone" row,
            // styles 3, 4 and 6 must all name "Stil 1", the first style with that wording.
            if (!b.enabled)
                QVERIFY2(b.toolTip.contains(reason), qPrintable(b.toolTip));
        }
    }

    // An English letter has none of the German-only sections: their styles change nothing.
    void englishLetterOffersNoGermanStyles()
    {
        LetterGeneratorState s = stateFor(0);
        s.AusgabeSprache = u"EN"_qs;
        // For the same applicant with the state left as it is, everyButtonGivesItsOwnWording
        // expects all styles of these bars to be enabled, so the language alone makes the
        // difference.
        for (const int bar : {2, 3, 4, 6, 7, 8}) {
            const QList<LetterStyles::Button> buttons = LetterStyles::buttons(bar, fullAnswers(0), s);
            QVERIFY2(!mask(buttons).contains(u'1'), qPrintable(u"bar %1: "_qs.arg(bar) + mask(buttons)));
        }
    }
};

QTEST_MAIN(TestLetterStyles)
#include "tst_letterstyles.moc"
