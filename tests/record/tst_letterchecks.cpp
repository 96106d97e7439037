#include "record/LetterChecks.h"

#include <QTest>

using namespace kd;
using namespace Qt::StringLiterals;

using Kind = LetterChecks::Step::Kind;
using Steps = LetterChecks::Steps;
using Answer = Prompt::Answer;

Q_DECLARE_METATYPE(LetterChecks::Input)
Q_DECLARE_METATYPE(LetterChecks::Steps)
Q_DECLARE_METATYPE(QList<Prompt::Answer>)

namespace {

LetterChecks::Input input(qint16 schule, qint16 stelle1, qint16 stelle2, const QString &bewertung,
                          const QString &jetzige, qint16 textGeoeffnet = 0)
{
    Bewerbungsdaten record;
    record.Flagschule1 = schule;
    record.FlagStelle1 = stelle1;
    record.FlagStelle2 = stelle2;
    record.WerdegangTaetigkeit1 = bewertung;
    record.JetzigeStelle = jetzige;
    return LetterChecks::Input::fromRecord(record, textGeoeffnet);
}

const QString missingCv = u"Hinweis:"_s;      // title of the missing-CV question
const QString notRated = u"Hinweis:|jobs"_s;  // marks the jobs question among equal titles
const QString presentJob = u"Wichtiger Hinweis!"_s;

QString label(const Prompt &prompt)
{
    return prompt.text.contains(u"nicht bewertet") ? notRated : prompt.title;
}

} // namespace

class TestLetterChecks : public QObject
{
    Q_OBJECT

private:
    // Runs a check with queued answers; returns the steps and the questions asked, in order.
    template<typename Check>
    static std::pair<Steps, QStringList> run(Check check, const LetterChecks::Input &in, QList<Answer> answers)
    {
        QStringList asked;
        const AskFunction ask = [&](const Prompt &prompt) {
            asked.append(label(prompt));
            return answers.isEmpty() ? Answer::Cancel : answers.takeFirst();
        };
        const Steps steps = check(in, ask);
        return {steps, asked};
    }

private Q_SLOTS:
    void ausgabe_data()
    {
        QTest::addColumn<LetterChecks::Input>("in");
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<Steps>("steps");

        const Steps output{{Kind::StartLetterOutput}, {Kind::HideLetterGenerator}};

        QTest::newRow("not rated, yes") << input(1, 1, 0, u""_s, u""_s) << QList{Answer::Yes} << QStringList{notRated}
                                        << Steps{{Kind::SelectAssistentStatus, 1},
                                                 {Kind::SelectAssistentStatusSchreiben, 3},
                                                 {Kind::SetLetterWizardTab, 3}};
        QTest::newRow("not rated, no") << input(1, 1, 0, u"x"_s, u""_s) << QList{Answer::No} << QStringList{notRated}
                                       << Steps{{Kind::StartLetterOutput}};
        QTest::newRow("not rated, cancel") << input(1, 1, 0, u""_s, u"j"_s) << QList{Answer::Cancel}
                                           << QStringList{notRated} << Steps{};
        QTest::newRow("not rated comes before present job")
            << input(1, 1, 1, u"J"_s, u""_s) << QList{Answer::No} << QStringList{notRated} << Steps{{Kind::StartLetterOutput}};
        QTest::newRow("present job open, yes") << input(1, 1, 0, u"j"_s, u""_s) << QList{Answer::Yes}
                                               << QStringList{presentJob}
                                               << Steps{{Kind::SelectAssistentStatus, 1},
                                                        {Kind::SelectAssistentStatusSchreiben, 2}};
        QTest::newRow("present job open, no") << input(1, 1, 0, u"j"_s, u"x"_s) << QList{Answer::No}
                                              << QStringList{presentJob} << Steps{};
        QTest::newRow("present job open for job 2 only") << input(1, 0, 1, u""_s, u""_s) << QList{Answer::Cancel}
                                                         << QStringList{presentJob} << Steps{};
        QTest::newRow("all answered") << input(1, 1, 1, u"n"_s, u"n"_s) << QList<Answer>{} << QStringList{} << output;
        QTest::newRow("school only") << input(1, 0, 0, u""_s, u""_s) << QList<Answer>{} << QStringList{} << output;
        QTest::newRow("no CV data, yes") << input(0, 0, 0, u""_s, u""_s) << QList{Answer::Yes} << QStringList{missingCv}
                                         << Steps{{Kind::SelectAssistentStatus, 0}, {Kind::HideLetterGenerator}};
        QTest::newRow("no CV data, no") << input(0, 0, 0, u""_s, u""_s) << QList{Answer::No} << QStringList{missingCv}
                                        << output;
        QTest::newRow("no CV data, cancel") << input(0, 0, 0, u""_s, u""_s) << QList{Answer::Cancel}
                                            << QStringList{missingCv} << Steps{};
        QTest::newRow("opened text, no CV data") << input(0, 0, 0, u""_s, u""_s, -1) << QList<Answer>{}
                                                 << QStringList{} << output;
        QTest::newRow("opened text, jobs not rated")
            << input(1, 1, 0, u""_s, u""_s, -1) << QList{Answer::No} << QStringList{notRated} << Steps{{Kind::StartLetterOutput}};
    }
    void ausgabe()
    {
        QFETCH(LetterChecks::Input, in);
        QFETCH(QList<Answer>, answers);
        QFETCH(QStringList, asked);
        QFETCH(Steps, steps);
        const auto [gotSteps, gotAsked] = run(&LetterChecks::AnschreibenAusgabeSub, in, answers);
        QCOMPARE(gotAsked, asked);
        QVERIFY(gotSteps == steps);
    }

    void eingabe_data()
    {
        QTest::addColumn<LetterChecks::Input>("in");
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<Steps>("steps");
        QTest::newRow("CV has data") << input(1, 0, 0, u""_s, u""_s) << QList<Answer>{} << QStringList{}
                                     << Steps{{Kind::ShowStatusPanel}, {Kind::SelectAssistentStatus, 1}};
        QTest::newRow("job only counts as data") << input(0, 1, 0, u""_s, u""_s) << QList<Answer>{} << QStringList{}
                                                 << Steps{{Kind::ShowStatusPanel}, {Kind::SelectAssistentStatus, 1}};
        QTest::newRow("no data, yes") << input(0, 0, 0, u""_s, u""_s) << QList{Answer::Yes} << QStringList{missingCv}
                                      << Steps{{Kind::ShowStatusPanel}, {Kind::SelectAssistentStatus, 0}};
        QTest::newRow("no data, no") << input(0, 0, 0, u""_s, u""_s) << QList{Answer::No} << QStringList{missingCv}
                                     << Steps{{Kind::ShowStatusPanel}, {Kind::SelectAssistentStatus, 1}};
        QTest::newRow("no data, cancel") << input(0, 0, 0, u""_s, u""_s) << QList{Answer::Cancel}
                                         << QStringList{missingCv} << Steps{{Kind::ShowStatusPanel}};
        QTest::newRow("second job alone is no data") << input(0, 0, 1, u""_s, u""_s) << QList{Answer::No}
                                                     << QStringList{missingCv}
                                                     << Steps{{Kind::ShowStatusPanel}, {Kind::SelectAssistentStatus, 1}};
    }
    void eingabe()
    {
        QFETCH(LetterChecks::Input, in);
        QFETCH(QList<Answer>, answers);
        QFETCH(QStringList, asked);
        QFETCH(Steps, steps);
        const auto [gotSteps, gotAsked] = run(&LetterChecks::AnschreibenEingabeSub, in, answers);
        QCOMPARE(gotAsked, asked);
        QVERIFY(gotSteps == steps);
    }

    void questionTexts()
    {
        QList<Prompt> asked;
        const AskFunction ask = [&](const Prompt &prompt) {
            asked.append(prompt);
            return Answer::Cancel;
        };
        LetterChecks::AnschreibenAusgabeSub(input(1, 1, 0, u""_s, u""_s), ask);
        LetterChecks::AnschreibenAusgabeSub(input(1, 1, 0, u"j"_s, u""_s), ask);
        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked[0].text, u"          Zur sinnvollen Texterstellung fehlen wichtige Angaben!\r\n"
                                u"     Sie haben Arbeitsstellen eingegeben, aber nicht bewertet.\r\n"
                                u"                            Bitte zu folgendem Menü wechseln:\r\n"
                                u"DATENEINGABE/ANSCHREIBEN/WERDEGANG/TÄTIGKEITEN\r\n\r\n"
                                u"                       Wollen Sie die Daten jetzt eingeben?"_s);
        QCOMPARE(asked[1].text, u"      Zur sinnvollen Texterstellung fehlen wichtige Angaben!\r\n"
                                u"Bitte die Eingabe unbedingt in folgendem Menü durchführen:\r\n"
                                u"          DATENEINGABE/ANSCHREIBEN/ARBEITSBEGINN\r\n\r\n"
                                u"                 Wollen Sie zur Dateneingabe wechseln?"_s);
        for (const Prompt &prompt : asked)
            QCOMPARE(prompt.buttons, Prompt::Buttons::YesNoCancel);
    }
};

QTEST_APPLESS_MAIN(TestLetterChecks)
#include "tst_letterchecks.moc"
