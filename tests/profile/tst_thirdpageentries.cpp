/*
 * Checks the rules behind the third page's entry controls on plain records, without opening a
 * window. The handlers take a record by reference, write the entry into it and return an Effect:
 * the anchor of the item, the options to clear and the groups to enable or disable. fromRecord
 * goes the other way and turns a stored record into control texts, checked options and enabled
 * groups. Each test starts from a record of its own, but the steps inside a test often build on
 * one another, so their order matters.
 */
#include "profile/ThirdPageEntries.h"
#include "record/FieldTable.h"

#include <QTest>

using namespace kd;
using namespace kd::ThirdPageEntries;
using namespace Qt::StringLiterals;

class TestThirdPageEntries : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every box writes its own field, names its item's anchor and answers the arrow keys of its place.
    void boxes_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("anchor");
        QTest::addColumn<bool>("restoresCaption");
        QTest::addColumn<int>("arrows");
        // Box suffixes do not share one base. AbschlussBox_0 belongs to the tag ending in 1, so
        // these boxes count from zero, while StaerkenBox_10 belongs to Stärke10 and counts from
        // one.
        QTest::newRow("first degree") << u"AbschlussBox_0"_s << u"AbschlussDritteSeite1"_s << u"DS1010"_s << true << int(Arrows::DownOnly);
        QTest::newRow("fourth training") << u"WeiterbildungBox_3"_s << u"WeiterbildungDritteSeite4"_s << u"DS1020"_s << true << int(Arrows::Both);
        QTest::newRow("last internship") << u"PraktikumBox_3"_s << u"PraktikumDritteSeite4"_s << u"DS1030"_s << false << int(Arrows::UpOnly);
        QTest::newRow("second sector") << u"Branche2Box"_s << u"Branche2"_s << u"DS2010"_s << false << int(Arrows::Both);
        // Being the first function does not make this box the top of a chain: it answers Up as
        // well as Down, unlike the first degree.
        QTest::newRow("first function") << u"Funktion1Box"_s << u"Funktion1"_s << u"DS2020"_s << true << int(Arrows::Both);
        QTest::newRow("third area") << u"Aufgabenbereich3Box"_s << u"Aufgabenbereich3"_s << u"DS2030"_s << false << int(Arrows::UpOnly);
        QTest::newRow("seventh knowledge") << u"FachwissenBox_6"_s << u"Fachwissen7"_s << u"DS3010"_s << true << int(Arrows::Both);
        QTest::newRow("third special") << u"SpezialwissenBox_2"_s << u"Spezialwissen3"_s << u"DS3020"_s << false << int(Arrows::UpOnly);
        QTest::newRow("language 4") << u"Sprache4Box"_s << u"Sprache4"_s << u"DS4010"_s << false << int(Arrows::UpOnly);
        QTest::newRow("IT 6") << u"EDVKenntnisseBox_6"_s << u"EDVKenntnisse6"_s << u"DS5010"_s << false << int(Arrows::UpOnly);
        // The arrows cannot be worked out from the number: strength 10 answers Down only, as a
        // first box does, while strength 5 answers both.
        QTest::newRow("strength 10") << u"StaerkenBox_10"_s << u"Stärke10"_s << u"DS6010"_s << false << int(Arrows::DownOnly);
        QTest::newRow("strength 5") << u"StaerkenBox_5"_s << u"Stärke5"_s << u"DS6010"_s << false << int(Arrows::Both);
        QTest::newRow("hobby 1") << u"HobbyBox_0"_s << u"Hobby1DritteSeite"_s << u"DS7010"_s << false << int(Arrows::DownOnly);
        QTest::newRow("own wording") << u"GrundEigeneFormulierungBox"_s << u"GrundEigeneFormulierung"_s << u"DS8040"_s << false << int(Arrows::None);
    }
    void boxes()
    {
        QFETCH(QString, box);
        QFETCH(QString, tag);
        QFETCH(QString, anchor);
        QFETCH(bool, restoresCaption);
        QFETCH(int, arrows);
        Bewerbungsdaten r;
        const Effect effect = textChanged(r, box, u"Wert"_s);
        QCOMPARE(effect.anchor, anchor);
        QCOMPARE(effect.restoresCaption, restoresCaption);
        const TextBox *entry = textBox(box);
        QVERIFY(entry);
        // The entry holds a pointer to a member of the record. The arrow binds tighter than ".*",
        // so this reads the field named by entry->field out of r.
        QCOMPARE(r.*entry->field, u"Wert"_s);
        QCOMPARE(int(entry->arrows), arrows);
        // Exactly this field changed.
        Bewerbungsdaten expected;
        // The expected value goes in through the same member pointer, so comparing whole records
        // exposes a handler that writes a second field on the way.
        expected.*entry->field = u"Wert"_s;
        QCOMPARE(r, expected);
        // The field is the one the data file stores under the tag.
        const FieldInfo *field = fieldByTag(tag);
        QVERIFY(field);
        // The checks above would also pass if the box were bound to a wrong text field, as both
        // sides use the same pointer. Reading through the field table by tag catches that.
        QCOMPARE(fieldValueText(r, *field), u"Wert"_s);
    }

    void unknownBoxWritesNothing()
    {
        Bewerbungsdaten r;
        // Strength boxes run from 1 to 10, so 11 is the first number past the end. An empty anchor
        // is how the handler reports a box it does not know.
        QVERIFY(textChanged(r, u"StaerkenBox_11"_s, u"x"_s).anchor.isEmpty());
        QCOMPARE(r, Bewerbungsdaten());
        // One summand for each group of boxes, 54 in all. Adding or removing a box means changing
        // its group's summand here.
        QCOMPARE(textBoxes().size(), 3 + 4 + 4 + 2 + 2 + 3 + 7 + 3 + 4 + 6 + 10 + 5 + 1);
    }

    // Emptying a language clears its level and options; the language flag falls when no other
    // language has a level. A new name leaves the level empty.
    void languageRule()
    {
        Bewerbungsdaten r;
        textChanged(r, u"Sprache1Box"_s, u"Englisch"_s);
        // The level is set through the row number, counted from one here. Choosing it also raises
        // the row's own flag and the common language flag, which the emptying below has to take
        // back.
        languageLevelChosen(r, 1, u"g"_s);
        QCOMPARE(r.WerdegangSprache1, u"g"_s);
        QCOMPARE(r.FlagSprache1, qint16(1));
        QCOMPARE(r.FlagWerdegangSprache, qint16(1));
        const Effect emptied = textChanged(r, u"Sprache1Box"_s, QString());
        QVERIFY(r.WerdegangSprache1.isEmpty());
        // The window has to untick these itself, so the effect names the three level options of
        // the emptied row by their control names.
        QCOMPARE(emptied.clearedOptions, (QStringList{u"WerdegangSpracheOptionGrund_1"_s, u"WerdegangSpracheOptionGut_1"_s,
                                                      u"WerdegangSpracheOptionFliessend_1"_s}));
        QCOMPARE(r.FlagWerdegangSprache, qint16(0));
        textChanged(r, u"Sprache1Box"_s, u"Spanisch"_s);
        QVERIFY(r.WerdegangSprache1.isEmpty());

        // Another language with a level keeps the flag.
        languageLevelChosen(r, 1, u"f"_s);
        // Row 3 gets a level but no name. That is enough to hold the common flag when row 1 is
        // emptied, so the rule looks at levels and not at names.
        languageLevelChosen(r, 3, u"k"_s);
        textChanged(r, u"Sprache1Box"_s, QString());
        QCOMPARE(r.FlagWerdegangSprache, qint16(1));
        // Only row 1 resets the flag.
        Bewerbungsdaten s;
        // The flag is set by hand and no language has a level. Emptying row 1 would drop it in
        // this state, emptying row 2 must not.
        s.FlagWerdegangSprache = 1;
        textChanged(s, u"Sprache2Box"_s, QString());
        QCOMPARE(s.FlagWerdegangSprache, qint16(1));
    }

    // "Grundkenntnisse" as the first level counts once in the letter's status.
    void firstBasicLevelCounts()
    {
        Bewerbungsdaten r;
        languageLevelChosen(r, 2, u"k"_s);
        // A second "k" must not count again: the status stays at 1 and does not become 2.
        languageLevelChosen(r, 3, u"k"_s);
        QCOMPARE(r.StatusSchreiben, qint16(1));
        Bewerbungsdaten good;
        languageLevelChosen(good, 1, u"g"_s);
        // "First" means the first level chosen, not language 1. Above, "k" on row 2 counted
        // because no level existed yet; here the "g" on row 1 came before it, so the status stays
        // at 0.
        languageLevelChosen(good, 2, u"k"_s);
        QCOMPARE(good.StatusSchreiben, qint16(0));
    }

    void itRule()
    {
        Bewerbungsdaten r;
        textChanged(r, u"EDVKenntnisseBox_3"_s, u"Linux"_s);
        // IT levels count rows from zero, unlike languages: row 2 is EDVKenntnisseBox_3 and the
        // field EDVKenntnisse3Note. The option names below carry the same zero-based 2.
        QCOMPARE(itLevelChosen(r, 2, u"f"_s).anchor, u"DS5010"_s);
        QCOMPARE(r.EDVKenntnisse3Note, u"f"_s);
        const Effect emptied = textChanged(r, u"EDVKenntnisseBox_3"_s, QString());
        QVERIFY(r.EDVKenntnisse3Note.isEmpty());
        QCOMPARE(emptied.clearedOptions, (QStringList{u"EDVGrundOption_2"_s, u"EDVgutOption_2"_s, u"EDVsuperOption_2"_s}));
    }

    void reasons_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<QString>("flags"); // ErsteStelle Arbeitslos Stellenwechsel as 1/0
        QTest::addColumn<int>("unemployment"); // -1 unchanged, 0 disabled, 1 enabled
        QTest::addColumn<int>("jobChange");
        QTest::addColumn<QString>("anchor");
        QTest::addColumn<bool>("mark7");
        QTest::newRow("first job") << int(Reason::ErsteStelle) << u"100"_s << 0 << 0 << u"DS8010"_s << true;
        QTest::newRow("unemployed") << int(Reason::Arbeitslos) << u"010"_s << 1 << 0 << u"DS8020"_s << true;
        QTest::newRow("job change") << int(Reason::Stellenwechsel) << u"001"_s << 0 << 1 << u"DS8030"_s << false;
        // This reason clears all three flags but leaves both groups as they are, which is why the
        // columns need -1 beside 0 and 1.
        QTest::newRow("none of these") << int(Reason::KeinGrund) << u"000"_s << -1 << -1 << u"DS8040"_s << false;
    }
    void reasons()
    {
        QFETCH(int, reason);
        QFETCH(QString, flags);
        QFETCH(int, unemployment);
        QFETCH(int, jobChange);
        QFETCH(QString, anchor);
        QFETCH(bool, mark7);
        Bewerbungsdaten r;
        // All three flags start as chosen, so a row passes only if the handler also clears the
        // ones that do not belong to its reason. For "100" it has to drop two of them.
        r.ErstestelleFlag = r.ArbeitslosFlag = r.StellenwechselFlag = optionValue(true);
        const Effect effect = reasonChosen(r, Reason(reason));
        QCOMPARE(QString::number(optionChosen(r.ErstestelleFlag)) + QString::number(optionChosen(r.ArbeitslosFlag))
                     + QString::number(optionChosen(r.StellenwechselFlag)),
                 flags);
        // An empty optional means the group is to be left alone, which differs from disabling it.
        // Mapping it to -1 keeps the two apart in one int column.
        QCOMPARE(effect.unemploymentEnabled.has_value() ? int(*effect.unemploymentEnabled) : -1, unemployment);
        QCOMPARE(effect.jobChangeEnabled.has_value() ? int(*effect.jobChangeEnabled) : -1, jobChange);
        QCOMPARE(effect.anchor, anchor);
        QCOMPARE(effect.tickMark7, mark7);
    }

    void terminationAndChecks()
    {
        Bewerbungsdaten r;
        reasonChosen(r, Reason::EigeneKuendigung);
        QVERIFY(r.EigeneKuendigungFlag);
        // The two kinds of notice exclude each other but are stored differently: one flag is
        // tested directly, the other has to be read through optionChosen.
        QVERIFY(!optionChosen(r.BetriebsbedingeKuendigungFlag));
        reasonChosen(r, Reason::Betriebsbedingt);
        QVERIFY(!r.EigeneKuendigungFlag);
        QVERIFY(optionChosen(r.BetriebsbedingeKuendigungFlag));
        QCOMPARE(reasonChosen(r, Reason::KeineKuendigung).anchor, u"DS8020"_s);
        QVERIFY(!r.EigeneKuendigungFlag);
        QVERIFY(!optionChosen(r.BetriebsbedingeKuendigungFlag));

        const Effect ticked = jobChangeTicked(r, 3, true);
        QVERIFY(optionChosen(r.AufstiegFlag));
        QVERIFY(ticked.tickMark7);
        jobChangeTicked(r, 3, false);
        // The raw stored value is compared, so unticking has to write exactly what optionValue
        // gives for "not chosen", not just something that reads as false.
        QCOMPARE(r.AufstiegFlag, optionValue(false));
        QVERIFY(textChanged(r, u"GrundEigeneFormulierungBox"_s, u"x"_s).tickMark7);
    }

    // Filling the pages from a stored reason selects its options and enables its group.
    void fromStoredRecord()
    {
        Bewerbungsdaten r;
        r.Sprache2 = u"Polnisch"_s;
        r.WerdegangSprache2 = u"f"_s;
        r.EDVKenntnisse1Note = u"g"_s;
        r.StellenwechselFlag = optionValue(true);
        r.EntwicklungsmoeglichkeitFlag = optionValue(true);
        r.WettbewerbsKenntnisse = true;
        // Kept to show that filling the controls only reads the record.
        const Bewerbungsdaten before = r;
        const Controls c = fromRecord(r);
        QCOMPARE(r, before);
        QCOMPARE(c.texts.value(u"Sprache2Box"_s), u"Polnisch"_s);
        QVERIFY(c.checked.contains(u"WerdegangSpracheOptionFliessend_2"_s));
        // The first IT row has the option suffix 0, while language row 2 above keeps its 2. The
        // letters "g" and "f" select the "gut" and "Fliessend" options.
        QVERIFY(c.checked.contains(u"EDVgutOption_0"_s));
        QVERIFY(c.checked.contains(u"StellenwechselOption"_s));
        QVERIFY(c.checked.contains(u"Check2"_s));
        QVERIFY(!c.checked.contains(u"Check1"_s));
        QVERIFY(c.checked.contains(u"WettbewerbsKenntnisseCheck"_s));
        QVERIFY(c.jobChangeEnabled);
        QVERIFY(!c.unemploymentEnabled);

        // The mirror case: a stored unemployment reason enables the other group and leaves the job
        // change group disabled.
        Bewerbungsdaten jobless;
        jobless.ArbeitslosFlag = optionValue(true);
        jobless.EigeneKuendigungFlag = true;
        const Controls j = fromRecord(jobless);
        QVERIFY(j.checked.contains(u"Option1"_s));
        QVERIFY(j.checked.contains(u"EigeneKuendigungOption"_s));
        QVERIFY(j.unemploymentEnabled);
        QVERIFY(!j.jobChangeEnabled);
    }

    void outputData_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("expected");
        QTest::newRow("nothing") << QString() << false;
        QTest::newRow("internship only") << u"PraktikumBox_0"_s << false;
        QTest::newRow("hobby only") << u"HobbyBox_0"_s << false;
        QTest::newRow("special knowledge") << u"SpezialwissenBox_0"_s << true;
        // For strengths only the first box counts as output data; a later one filled on its own
        // does not.
        QTest::newRow("second strength only") << u"StaerkenBox_2"_s << false;
        QTest::newRow("first strength") << u"StaerkenBox_1"_s << true;
    }
    void outputData()
    {
        QFETCH(QString, box);
        QFETCH(bool, expected);
        Bewerbungsdaten r;
        // The "nothing" row has no box name and tests the record just as it is constructed.
        if (!box.isEmpty())
            textChanged(r, box, u"x"_s);
        QCOMPARE(hasOutputData(r), expected);
    }

    void englishCaptions()
    {
        // The qualifier is needed: inside this slot the plain name would find the slot itself and
        // not the function of the namespace. Suffix 5 is the sixth IT row, since these options
        // count from zero.
        QCOMPARE(ThirdPageEntries::englishCaptions().value(u"EDVsuperOption_5"_s), u"very good"_s);
        QCOMPARE(ThirdPageEntries::englishCaptions().value(u"WerdegangSpracheOptionFliessend_4"_s), u"fluent"_s);
        QCOMPARE(ThirdPageEntries::englishCaptions().value(u"OK"_s), u"Next/Continue"_s);
    }
};

QTEST_GUILESS_MAIN(TestThirdPageEntries)
#include "tst_thirdpageentries.moc"
