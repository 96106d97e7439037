/*
 * Checks the rules behind the CV wizard's pages directly on the record, without opening a window:
 * judging names, working out an age, hints and prompts, and the flags that say which entries are
 * filled. Most tests are tables, where a `_data` slot lists inputs with expected results and the
 * slot of the same name applies the rule to each row. Rules that change data do so in place on a
 * Bewerbungsdaten that the test has just created. Where a rule needs flags worked out beforehand,
 * the test calls the recompute function first.
 */
#include "cv/PersonalDataPage.h"
#include "cv/ServicePage.h"
#include "cv/SlotPages.h"
#include "session/InterfaceLanguage.h"

#include <QTest>

using namespace kd;
using namespace Qt::StringLiterals;
using PersonalDataPage::Plausibility;
using SlotPages::Family;

// Test table columns pass through Qt's meta-type system, and these declarations make the three
// types known to it. The macro has to stand outside any namespace, which is why it comes before
// the class and uses the names imported above.
Q_DECLARE_METATYPE(Plausibility)
Q_DECLARE_METATYPE(Family)
Q_DECLARE_METATYPE(ServicePage::Option)

class TestCvPageRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Three rules meet here: one of the surname's first six letters must be a vowel, its first
    // four characters must not all be the same, and both names must be present.
    void plausibility_data()
    {
        QTest::addColumn<QString>("surname");
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<Plausibility>("finding");
        using P = Plausibility;
        QTest::newRow("real names") << u"Muster"_s << u"Hans"_s << P::Fine;
        // Places past the end count as vowel-free: a short consonant name looks made up.
        QTest::newRow("two consonants") << u"Xz"_s << u"Hans"_s << P::Unrealistic;
        // Place six is the limit: in "Schmdta" the a is the seventh letter and comes too late,
        // while in "Schmda" it is the sixth and just counts.
        QTest::newRow("six consonants, vowel at seven") << u"Schmdta"_s << u"Hans"_s << P::Unrealistic;
        QTest::newRow("vowel at six") << u"Schmda"_s << u"Hans"_s << P::Fine;
        QTest::newRow("umlaut and y are no vowels") << u"Müy"_s << u"Hans"_s << P::Unrealistic;
        QTest::newRow("capital vowel") << u"Ebb"_s << u"Hans"_s << P::Fine;
        // This surname is full of vowels, so the finding can come from the repetition alone. The
        // comparison minds case, which is why "Aaaa" below is fine.
        QTest::newRow("four equal") << u"aaaa"_s << u"Hans"_s << P::Unrealistic;
        QTest::newRow("four equal, then more") << u"eeeeder"_s << u"Hans"_s << P::Unrealistic;
        QTest::newRow("capital then three lower") << u"Aaaa"_s << u"Hans"_s << P::Fine;
        QTest::newRow("three equal") << u"aaab"_s << u"Hans"_s << P::Fine;
        // The surname is judged before missing fields are reported, so "Xz" without a first name
        // is Unrealistic, not Incomplete.
        QTest::newRow("unrealistic before incomplete") << u"Xz"_s << QString() << P::Unrealistic;
        // An empty surname has no vowel either, yet it must be reported as Incomplete. The vowel
        // rule therefore must not be applied to an empty name.
        QTest::newRow("no surname") << QString() << u"Hans"_s << P::Incomplete;
        QTest::newRow("no first name") << u"Muster"_s << QString() << P::Incomplete;
        QTest::newRow("nothing") << QString() << QString() << P::Incomplete;
    }
    void plausibility()
    {
        QFETCH(QString, surname);
        QFETCH(QString, firstName);
        QFETCH(Plausibility, finding);
        QCOMPARE(PersonalDataPage::checkBasicData(surname, firstName), finding);
    }

    // The question names the missing target job only when it is missing, and speaks English in
    // the English interface.
    void plausibilityPrompt()
    {
        const InterfaceLanguage german(u"DE"_s);
        // The second argument says that the target job is missing. With true the text gains the
        // paragraph about it; the check further down passes false and expects that paragraph to be
        // gone.
        Prompt p = PersonalDataPage::plausibilityPrompt(Plausibility::Unrealistic, true, german);
        QCOMPARE(p.title, u"Hinweis"_s);
        QCOMPARE(p.buttons, Prompt::Buttons::YesNo);
        QCOMPARE(p.text, u"Die eingegebenen Daten sind vermutlich nicht realistisch.\r\n"
                         u"Zur korrekten Funktion der Software und sinnvollen Texterstellung\r\n"
                         u"wird empfohlen, richtige Daten in alle Felder einzugeben.\r\n\r\n"
                         u"Bitte geben Sie auf jeden Fall auch Ihren Ziel-Beruf ein!\r\n\r\n"
                         u"Wollen Sie zurück zu den Grunddaten?"_s);
        QVERIFY(!PersonalDataPage::plausibilityPrompt(Plausibility::Unrealistic, false, german).text.contains(u"Ziel-Beruf"));
        QVERIFY(PersonalDataPage::plausibilityPrompt(Plausibility::Incomplete, true, german)
                    .text.startsWith(u"Es wurden nicht alle notwendigen Daten eingegeben."));
        InterfaceLanguage english(u"EN"_s);
        // Called before the prompt is built, so that the messages are switched to English by the
        // time the text is put together.
        english.EnglischeMeldungenSub();
        QVERIFY(PersonalDataPage::plausibilityPrompt(Plausibility::Incomplete, false, english)
                    .text.startsWith(u"Not all necessary data"));
    }

    // Completed years from a German date, whatever the system's locale; nothing for a date in
    // the future or one that cannot be read.
    void age_data()
    {
        QTest::addColumn<QString>("birth");
        QTest::addColumn<int>("age"); // -1: no age
        // Today is 14 December 2026.
        QTest::newRow("birthday today") << u"14.12.1990"_s << 36;
        // 2026 - 1990 is 36, but the birthday is one day away, so 35 years are completed.
        QTest::newRow("birthday tomorrow") << u"15.12.1990"_s << 35;
        // The next birthday is 16 days off. Rounding the span to the nearest year would give 27;
        // completed years give 26.
        QTest::newRow("26 years and 11 1/2 months") << u"30.12.1999"_s << 26;
        QTest::newRow("short form") << u"1.2.1990"_s << 36;
        // The two-digit year is placed in a century: 85 is read as 1985, giving 2026 - 1985 = 41,
        // and 05 in the next row as 2005, giving 21.
        QTest::newRow("two-digit year, past century") << u"01.02.85"_s << 41;
        QTest::newRow("two-digit year, this century") << u"1.2.05"_s << 21;
        QTest::newRow("blanks around") << u" 14.12.2000 "_s << 26;
        // 2026 has no 29 February. By 14 December that birthday counts as passed, so the result is
        // the full 2026 - 2000 = 26.
        QTest::newRow("29 February before its day") << u"29.02.2000"_s << 26;
        // Zero is a real age and must differ from "no age", which is why the table uses -1 for the
        // latter.
        QTest::newRow("born today") << u"14.12.2026"_s << 0;
        QTest::newRow("future") << u"15.12.2026"_s << -1;
        // Plain subtraction would give a negative number here; a birth date in the future has to
        // give no age, however far ahead it lies.
        QTest::newRow("two years ahead") << u"14.12.2028"_s << -1;
        QTest::newRow("empty") << QString() << -1;
        QTest::newRow("no date") << u"Sommer 1990"_s << -1;
        // An impossible day is refused rather than carried over into March.
        QTest::newRow("no such day") << u"31.02.1990"_s << -1;
        QTest::newRow("month first") << u"12/14/1990"_s << -1;
        QTest::newRow("year only") << u"1990"_s << -1;
    }
    void age()
    {
        QFETCH(QString, birth);
        QFETCH(int, age);
        // Today's date is passed in, not taken from the clock, so the expected ages stay right
        // whenever the test runs.
        const std::optional<int> years = PersonalDataPage::ageInYears(birth, QDate(2026, 12, 14));
        QCOMPARE(years.value_or(-1), age);
    }

    // The first name is offered as user name when four things hold together: the first user still
    // has the default name, there are no other users, a first name is entered, and the names are
    // not the sample pair Hans Muster. The last row shows that Hans with another surname is still
    // offered.
    void firstUser_data()
    {
        QTest::addColumn<QString>("user1");
        QTest::addColumn<bool>("others");
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<QString>("surname");
        QTest::addColumn<bool>("offered");
        QTest::newRow("default user") << u"Benutzer1"_s << false << u"Anna"_s << u"Berg"_s << true;
        QTest::newRow("user named") << u"Karl"_s << false << u"Anna"_s << u"Berg"_s << false;
        QTest::newRow("second user") << u"Benutzer1"_s << true << u"Anna"_s << u"Berg"_s << false;
        QTest::newRow("no first name") << u"Benutzer1"_s << false << QString() << u"Berg"_s << false;
        QTest::newRow("sample names") << u"Benutzer1"_s << false << u"Hans"_s << u"Muster"_s << false;
        QTest::newRow("Hans only") << u"Benutzer1"_s << false << u"Hans"_s << u"Berg"_s << true;
    }
    void firstUser()
    {
        QFETCH(QString, user1);
        QFETCH(bool, others);
        QFETCH(QString, firstName);
        QFETCH(QString, surname);
        QFETCH(bool, offered);
        Bewerbungsdaten r;
        r.Vorname = firstName;
        r.NName = surname;
        QCOMPARE(PersonalDataPage::firstNameNamesFirstUser(r, user1, others), offered);
    }

    void mailHint()
    {
        QCOMPARE(PersonalDataPage::mailDomainHint(u"anna@aol.de"_s), u"Vermutlich muss es 'aol.com' heissen. Bitte prüfen!"_s);
        QCOMPARE(PersonalDataPage::mailDomainHint(u"ANNA@AOL.DE"_s), u"Vermutlich muss es 'AOL.COM' heissen. Bitte prüfen!"_s);
        // The hint copies the case of the address, small or capital, but a mixed spelling gets
        // none. The rule therefore knows two spellings and is not a search that ignores case.
        QVERIFY(PersonalDataPage::mailDomainHint(u"anna@Aol.de"_s).isEmpty());
        QVERIFY(PersonalDataPage::mailDomainHint(u"anna@aol.com"_s).isEmpty());
        QVERIFY(PersonalDataPage::mailDomainHint(QString()).isEmpty());
    }

    void maritalStatus()
    {
        Bewerbungsdaten r;
        // Two choices in a row: the second must empty what the first one set, so that a single
        // status holds "j". Index 4 stands for verwitwet, the last of the five fields.
        PersonalDataPage::setMaritalStatus(r, 3);
        PersonalDataPage::setMaritalStatus(r, 4);
        QCOMPARE(QStringList({r.ledig, r.verheiratet, r.getrenntlebend, r.geschieden, r.verwitwet}),
                 QStringList({QString(), QString(), QString(), QString(), u"j"_s}));
    }

    // A first entry of one blank is none; the rule looks at slot 1 only.
    void blankRule_data()
    {
        QTest::addColumn<Family>("family");
        QTest::addColumn<int>("slot");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("flag");
        QTest::newRow("school, blank") << Family::School << 1 << u" "_s << QString() << 0;
        // Just a single blank counts as no entry. Two blanks are kept and the slot still counts as
        // filled.
        QTest::newRow("school, two blanks") << Family::School << 1 << u"  "_s << u"  "_s << 1;
        QTest::newRow("school, blank in slot 2") << Family::School << 2 << u" "_s << u" "_s << 1;
        QTest::newRow("training, blank") << Family::FurtherTraining << 1 << u" "_s << QString() << 0;
        QTest::newRow("training, text") << Family::FurtherTraining << 1 << u"Kurs"_s << u"Kurs"_s << 1;
        QTest::newRow("training, blank in slot 3") << Family::FurtherTraining << 3 << u" "_s << u" "_s << 1;
    }
    void blankRule()
    {
        QFETCH(Family, family);
        QFETCH(int, slot);
        QFETCH(QString, text);
        QFETCH(QString, stored);
        QFETCH(int, flag);
        Bewerbungsdaten r;
        // A reference into the record, so the rules work on the very field that is checked later.
        // The choice knows slots 1 and 2 for school and 1 and 3 for training; a row with another
        // slot would need its field added here.
        QString &field = family == Family::School ? (slot == 1 ? r.Schule1 : r.Schule2)
                                                  : (slot == 1 ? r.Weiterbildung1 : r.Weiterbildung3);
        field = text;
        // The flags are worked out from the text first, and a blank counts as text there: in slot
        // 2 it ends with flag 1. blankRule() then has to empty slot 1 and its flag together, or
        // the flag would claim an entry that is gone.
        SlotPages::recomputeFlags(r, family);
        SlotPages::blankRule(r, family);
        QCOMPARE(field, stored);
        QCOMPARE(SlotPages::flag(r, family, slot), flag);
    }

    // Typing a designation sets the flag of its slot only, and in pupil mode also the pupil's
    // internship flag; a slot counts for its bar when either training family is filled.
    void trainingFlags()
    {
        Bewerbungsdaten r;
        r.AusbildungBezeichnung2 = u"Bäcker"_s;
        SlotPages::recomputeTrainingFlags(r, Family::Apprenticeship, 2, true);
        QCOMPARE(r.FlagAusbildung2, 1);
        QCOMPARE(r.FlagPraktikum2, 1);
        QCOMPARE(r.Flagausbildung1, 0);
        // The same call must also take the flags back. Emptying the designation sets both to 0, so
        // nothing remains from the time the slot was filled.
        r.AusbildungBezeichnung2.clear();
        SlotPages::recomputeTrainingFlags(r, Family::Apprenticeship, 2, true);
        QCOMPARE(r.FlagAusbildung2, 0);
        QCOMPARE(r.FlagPraktikum2, 0);

        r.BerufsPraktikumBezeichnung4 = u"Labor"_s;
        // Now without pupil mode: the internship's own flag is set, while the apprenticeship flag
        // and the pupil's flag of slot 4 stay 0.
        SlotPages::recomputeTrainingFlags(r, Family::Internship, 4, false);
        QCOMPARE(r.FlagBerufsPraktikum4, 1);
        QCOMPARE(r.FlagAusbildung4, 0);
        QCOMPARE(r.FlagPraktikum4, 0);
        // One filled family is enough, so asking for either of them gives the same answer for slot
        // 4. Slot 3 has neither and does not count.
        QVERIFY(SlotPages::filledForBar(r, Family::Apprenticeship, 4));
        QVERIFY(SlotPages::filledForBar(r, Family::Internship, 4));
        QVERIFY(!SlotPages::filledForBar(r, Family::Apprenticeship, 3));
    }

    // The fields each service option sets, from a record that holds a military service with
    // another organisation and a period.
    void serviceOptions_data()
    {
        QTest::addColumn<ServicePage::Option>("option");
        QTest::addColumn<bool>("answered"); // `Wehrdienst` held an answer before
        // The order of the six values has to match the list that serviceOptions() builds from the
        // record, since the comparison goes by position.
        QTest::addColumn<QStringList>("fields"); // Wehrdienst Ersatz Bundeswehr WehrOrganisation Ersatzdienst DienstVon
        QTest::addColumn<int>("flag");
        // 1 where Statusleben must rise. That happens with the first answer alone; changing an
        // answer given earlier must not count the page twice.
        QTest::addColumn<int>("counted");
        QTest::addColumn<QList<bool>>("shown"); // military frame, civil frame, organisation box, period
        using O = ServicePage::Option;
        const QString org = u"THW"_s, civil = u"Caritas"_s, from = u"2005"_s;
        QTest::newRow("military, first answer")
            << O::Wehrdienst << false << QStringList{u"j"_s, u"n"_s, u"n"_s, org, civil, from} << 1 << 1
            << QList<bool>{true, false, true, true};
        QTest::newRow("civil, first answer")
            << O::Ersatzdienst << false << QStringList{u"n"_s, u"j"_s, u"n"_s, org, civil, from} << 1 << 1
            << QList<bool>{false, true, false, true};
        // The change swaps "j" and "n" between the two services and keeps both organisation texts,
        // so switching back loses nothing. What does not fit the choice is hidden by display(),
        // not deleted.
        QTest::newRow("civil after military keeps the armed-forces choice")
            << O::Ersatzdienst << true << QStringList{u"n"_s, u"j"_s, u"n"_s, org, civil, from} << 1 << 0
            << QList<bool>{false, true, false, true};
        // The period stays in the record although it is no longer shown.
        QTest::newRow("none empties all but the period")
            << O::KeinWehrErsatz << true << QStringList{QString(), QString(), QString(), QString(), QString(), from} << 0 << 0
            << QList<bool>{false, false, false, false};
        // Having done no service is an answer too: FlagWehrdienst stays 0, but Statusleben still
        // goes up by one.
        QTest::newRow("none, first answer, counts")
            << O::KeinWehrErsatz << false << QStringList{QString(), QString(), QString(), QString(), QString(), from} << 0 << 1
            << QList<bool>{false, false, false, false};
        // Choosing the federal forces empties the other organisation's name and hides its box,
        // while the civil service text is left alone.
        QTest::newRow("federal forces empty the organisation")
            << O::Bundeswehr << true << QStringList{u"j"_s, u"n"_s, u"j"_s, QString(), civil, from} << 1 << 0
            << QList<bool>{true, false, false, true};
        QTest::newRow("other organisation")
            << O::WehrOrganisation << true << QStringList{u"j"_s, u"n"_s, u"n"_s, org, civil, from} << 1 << 0
            << QList<bool>{true, false, true, true};
    }
    void serviceOptions()
    {
        QFETCH(ServicePage::Option, option);
        QFETCH(bool, answered);
        QFETCH(QStringList, fields);
        QFETCH(int, flag);
        QFETCH(int, counted);
        QFETCH(QList<bool>, shown);
        Bewerbungsdaten r;
        r.Wehrdienst = answered ? u"j"_s : QString();
        r.Ersatz = answered ? u"n"_s : QString();
        r.Bundeswehr = u"n"_s;
        r.WehrOrganisation = u"THW"_s;
        r.Ersatzdienst = u"Caritas"_s;
        r.DienstVon = u"2005"_s;
        r.FlagWehrdienst = answered ? 1 : 0;
        // A start value other than 0 shows that the rule adds to the count instead of setting it:
        // 3 becomes 4 after a first answer and stays 3 otherwise.
        r.Statusleben = 3;
        ServicePage::choose(r, option);
        QCOMPARE(QStringList({r.Wehrdienst, r.Ersatz, r.Bundeswehr, r.WehrOrganisation, r.Ersatzdienst, r.DienstVon}), fields);
        QCOMPARE(r.FlagWehrdienst, flag);
        QCOMPARE(r.Statusleben, 3 + counted);
        // What is visible is worked out from the record after the choice, so this also checks that
        // the stored fields are enough to restore the page.
        const ServicePage::Display d = ServicePage::display(r);
        QCOMPARE(QList<bool>({d.militaryFrame, d.civilFrame, d.organisationBox, d.period}), shown);
    }

    void flagFreizeit_data()
    {
        QTest::addColumn<QStringList>("hobbies");
        QTest::addColumn<int>("flag");
        QTest::newRow("none") << QStringList{{}, {}, {}, {}} << 0;
        QTest::newRow("first") << QStringList{u"Schach"_s, {}, {}, {}} << 1;
        QTest::newRow("second") << QStringList{{}, u"Lesen"_s, {}, {}} << 1;
        // The flag depends on the first two hobbies. Entries in the third and fourth place alone
        // leave it at 0.
        QTest::newRow("third and fourth only") << QStringList{{}, {}, u"Laufen"_s, u"Kochen"_s} << 0;
    }
    void flagFreizeit()
    {
        QFETCH(QStringList, hobbies);
        QFETCH(int, flag);
        Bewerbungsdaten r;
        // Each row must supply four entries, empty ones included, because they are read by index.
        r.Hobby1 = hobbies[0];
        r.Hobby2 = hobbies[1];
        r.Hobby3 = hobbies[2];
        r.Hobby4 = hobbies[3];
        // Starts from the opposite of the expected value, 0 where 1 is expected and the other way
        // round, so a function that left the flag untouched would fail in each row.
        r.FlagFreizeit = 1 - flag;
        ServicePage::recomputeFlagFreizeit(r);
        QCOMPARE(r.FlagFreizeit, flag);
    }
};

// The rules need no window, so a core application without a GUI is enough to run them.
QTEST_GUILESS_MAIN(TestCvPageRules)
#include "tst_cvpagerules.moc"
