/*
 * Checks Neudatei, the reset that starts a new application, by filling a FlowFixture's state first
 * and looking at what is left after the call. One test fills the record, the working state and
 * some settings, then compares whole structs with freshly built ones and goes on to the main
 * window and the welcome dialog. The other is data-driven and follows a chosen kind of application
 * through the reset, from the two kind lists to the mode flags and the caption. Both act through
 * the fixture's state and its logs, so anything a case depends on has to be set before the call to
 * Neudatei.
 */
#include "FlowFixture.h"

#include "record/FieldTable.h"
#include "frame/files/Neudatei.h"

#include <QTest>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;

namespace {

// Every field of the record set to something other than its empty value.
Bewerbungsdaten everyFieldSet()
{
    Bewerbungsdaten r;
    // Each entry of the table carries pointers to members of the record, and a null pointer means
    // that the field is not of that type. Because the loop follows the table, a field added there
    // is filled here as well without a change to this function.
    for (const FieldInfo &field : fieldTable()) {
        if (field.text)
            r.*field.text = u"x"_s;
        if (field.integer)
            r.*field.integer = 7;
        if (field.boolean)
            r.*field.boolean = true;
    }
    // Set after the loop, so that this text replaces an "x" the loop may have written here.
    r.Dateikennung = u"KARVOLINDEXAMORA"_s;
    return r;
}

// A sample of every group of the working state.
ApplicationState workingStateSet()
{
    ApplicationState a;
    a.file.AktuelleDatenDatei = u"/x/A.kvf"_s;
    a.file.AktuelleDatenDateiName = u"A.kvf"_s;
    a.file.AktuelleDatenDateiOrdner = u"/x"_s;
    a.file.DateinameEingabe = u"*.kvf"_s;
    a.file.DatenGeaendertFlag = -1;
    a.online.OnlineFirmaMail = u"a@b"_s;
    a.StandardtextprogrammGeoeffnetFlag = -1;
    // One element is set in each translation array, well past its start. A reset that cleared just
    // the first few entries would leave these behind and fail the comparison of the whole state.
    a.translations.DatumsSicherungDeutsch[133] = u"1.1.2000"_s;
    a.translations.UebersetzungLebenslauf[98] = u"CV"_s;
    a.translations.UebersetzungSchreiben[29] = u"Letter"_s;
    a.translations.UebersetzungDritteSeite[59] = u"Profile"_s;
    a.outputLanguage.DatumEnglischKonvertiertFlag = -1;
    a.outputLanguage.AusgabeSprache = u"EN"_s;
    a.outputLanguage.AmerikanischFlag = -1;
    a.OnlineStatusFlag = -1;
    a.handOver.HintergrundBildPfad = u"/b.jpg"_s;
    a.handOver.AusgabeDeckblattAktiv = -1;
    a.handOver.AusgabeTextArt = 4;
    a.handOver.TextPfadDeckblatt = u"/t"_s;
    a.handOver.DeckblattDatenGeaendertFlag = -1;
    a.handOver.FruehererTextPfad = u"/f"_s;
    a.handOver.FarbeintragSchattierungAktuell = u"\\red1"_s;
    a.VantorTitel = u"T"_s;
    a.generatorDesignPanelState[3] = 1;
    a.documentSavedThisRun[2] = 1;
    a.letterJobDescriptionTexts[1] = u"w"_s;
    a.welcomeDialogHeight = 5000;
    a.NotizenText = u"{\\rtf1 Notiz}"_s;
    a.notizenGeladen = true;
    return a;
}

} // namespace

class TestNeudatei : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Whole structs are compared instead of single members. A member that the reset forgets
    // therefore fails the test without being named here, provided the two fill functions gave it
    // something other than its default.
    void resetEmptiesEverything()
    {
        FlowFixture f;
        f.state.record = everyFieldSet();
        f.state.app = workingStateSet();
        // Some of these values have to go and some have to survive. Both sorts start away from
        // their defaults, as a value equal to the default could not show whether the reset had
        // touched it.
        f.state.versionDat.KomplettInstallationFlag = -1;
        f.state.vantorCfg.AssistentBild1AusFlag = -1;
        f.state.vantorCfg.AssistentBild2AusFlag = -1;
        f.state.benutzerCfg.VarianteStellenbeschreibung = 3;
        f.state.benutzerCfg.FarbSchema = 5;
        f.state.benutzerCfg.FarbeintragIndividuell = u"\\red255\\green0\\blue0 ;"_s;
        // The same path is stored twice with opposite expectations: this one must survive the
        // reset, while GewaehlteDateiPfad must come out empty.
        f.state.vantorCfg.LetzteDatei1 = u"/x/A.kvf"_s;
        f.state.saveLoad.GewaehlteDateiPfad = u"/x/A.kvf"_s;
        f.state.FarbeintragGrau = u"\\red128"_s;
        f.state.TextGeoeffnetFlag = -1;
        // Starts at 0 so that the 1 expected afterwards has to come from the reset.
        f.state.DatensatzBereitFlag = 0;
        // These values live in controls of the main window, not in the state, so the struct
        // comparisons would not notice if they stayed on.
        for (int i = 0; i < 10; ++i)
            f.main().set(u"LebenslaufErledigtFlag_%1"_s.arg(i), ControlProperty::Value, true);
        f.main().set(u"DritteSeiteErledigtFlag_7"_s, ControlProperty::Value, true);
        f.main().set(u"btnStellen"_s, ControlProperty::Value, true);

        Neudatei(f.ctx);

        QCOMPARE(f.state.record, Bewerbungsdaten{});
        // Creating the CV wizard for its welcome page marks its document changed; the new
        // application itself is unsaved only once something is written into it.
        ApplicationState expected;
        expected.handOver.LebenslaufDatenGeaendertFlag = -1;
        // An application of its own, which no text saved before belongs to.
        QVERIFY(f.state.app.serial != workingStateSet().serial);
        // The new serial has no fixed value to expect, so it is copied from the result. The
        // comparison below then covers the rest of the state.
        expected.serial = f.state.app.serial;
        // On a failure this says merely that the two states differ, not in which member.
        QVERIFY(f.state.app == expected);
        // A text saved now names no data file as its application's.
        QVERIFY(f.state.saveLoad.GewaehlteDateiPfad.isEmpty());
        QCOMPARE(f.state.versionDat.KomplettInstallationFlag, qint16(0));
        QCOMPARE(f.state.vantorCfg.AssistentBild1AusFlag, qint16(0));
        QCOMPARE(f.state.vantorCfg.AssistentBild2AusFlag, qint16(0));
        QCOMPARE(f.state.benutzerCfg.VarianteStellenbeschreibung, qint16(0));
        QCOMPARE(f.state.benutzerCfg.FarbSchema, qint16(0));
        QVERIFY(f.state.benutzerCfg.FarbeintragIndividuell.isEmpty());
        // Not touched.
        QCOMPARE(f.state.vantorCfg.LetzteDatei1, u"/x/A.kvf"_s);
        QCOMPARE(f.state.FarbeintragGrau, u"\\red128"_s);
        QCOMPARE(f.state.TextGeoeffnetFlag, qint16(-1));

        QCOMPARE(f.state.DatensatzBereitFlag, qint16(1));
        QCOMPARE(f.main().caption(), u"KARVOLINDEXAMORA Meridal 2012"_s);
        for (int i = 0; i < 10; ++i)
            QVERIFY(!f.control(u"Vantor"_s, u"LebenslaufErledigtFlag_%1"_s.arg(i), ControlProperty::Value).toBool());
        QVERIFY(!f.control(u"Vantor"_s, u"DritteSeiteErledigtFlag_7"_s, ControlProperty::Value).toBool());
        QVERIFY(!f.control(u"Vantor"_s, u"btnStellen"_s, ControlProperty::Value).toBool());
        // The progress text keeps its twenty letters although the panel around it is hidden again
        // by now.
        QCOMPARE(f.control(u"Vantor"_s, u"WaitBox"_s, ControlProperty::Text).toString(), QString(20, u'n'));
        // The welcome dialog's activation hides the wait panel again.
        QVERIFY(!f.visible(u"Vantor"_s, u"PictureWarten"_s));
        QVERIFY(f.shown(u"NeuAlt"_s));
        QVERIFY(f.visible(u"NeuAlt"_s, u"NeueBewerbungPicture"_s));
        // The welcome dialog's load closes the new-application dialog and the CV wizard again.
        QVERIFY(!f.windows.isLoaded(u"Neu"_s));
        QCOMPARE(f.state.NeuFormOffenFlag(), qint16(0));
        // That the window is not loaded would also hold if it had never been opened. The unload
        // log proves that the CV wizard was there and was closed.
        QVERIFY(f.log.unloads.contains(u"Leben_Assi"_s));
        QCOMPARE(f.state.LebenAssiOffenFlag(), qint16(0));
        // Nothing that the fixture logs as a call may come after this entry.
        QCOMPARE(f.log.calls.last(), u"arrow"_s);
    }

    void kindListsAfterReset_data()
    {
        QTest::addColumn<int>("berufsArt");
        QTest::addColumn<bool>("pupilsListShown");
        QTest::addColumn<int>("boxIndex");
        QTest::addColumn<int>("pupilBoxIndex");
        QTest::addColumn<int>("schuelerversion");
        QTest::addColumn<QString>("caption");
        // The list keeps index 2 here although the record's kind goes back to 0; the pupils' list
        // stays without a choice, at -1.
        QTest::newRow("ordinary kind 2") << 2 << false << 2 << -1 << 0 << u"KARVOLINDEXAMORA Meridal 2012"_s;
        QTest::newRow("pupil kind, main list shown") << 5 << false << 0 << 0 << 0 << u"KARVOLINDEXAMORA Meridal 2012"_s;
        // The welcome dialog shown by the reset chooses the pupils' internship on both lists.
        QTest::newRow("pupils' internship kept") << 6 << true << 6 << 1 << 1 << u"KARVOLINDEXAMORA TOVEK 2012"_s;
    }
    void kindListsAfterReset()
    {
        QFETCH(int, berufsArt);
        QFETCH(bool, pupilsListShown);
        QFETCH(int, boxIndex);
        QFETCH(int, pupilBoxIndex);
        QFETCH(int, schuelerversion);
        QFETCH(QString, caption);
        FlowFixture f;
        f.state.record.BerufsArt = qint16(berufsArt);
        // The flags have to agree with the kind before the reset starts: kinds 5 and 6 mean pupil
        // mode, and 6 sets the internship flag too. Kind 2 leaves both at 0.
        if (berufsArt >= 5)
            f.state.SchuelerversionFlag = 1;
        if (berufsArt == 6)
            f.state.PraktikumFlag = 1;
        // Exactly one of the two lists is visible, and the expected values follow from which one
        // it is.
        f.main().setVisible(u"BerufsartBox"_s, !pupilsListShown);
        f.main().setVisible(u"BerufsartSchuelerBox"_s, pupilsListShown);

        Neudatei(f.ctx);
        // In pupil mode the welcome dialog's load sets the pupils' kind again.
        QCOMPARE(f.state.record.BerufsArt, qint16(pupilsListShown ? 5 : 0));
        QCOMPARE(f.control(u"Vantor"_s, u"BerufsartBox"_s, ControlProperty::ListIndex).toInt(), boxIndex);
        QCOMPARE(f.control(u"Vantor"_s, u"BerufsartSchuelerBox"_s, ControlProperty::ListIndex).toInt(), pupilBoxIndex);
        QCOMPARE(f.state.SchuelerversionFlag, qint16(schuelerversion));
        // The internship flag outlives the reset: it is still 1 for kind 6 and 0 for the other two
        // rows.
        QCOMPARE(f.state.PraktikumFlag, qint16(berufsArt == 6 ? 1 : 0));
        QCOMPARE(f.main().caption(), caption);
        QVERIFY(f.log.calls.contains(u"BerufsartBoxSub"_s));
    }
};

QTEST_GUILESS_MAIN(TestNeudatei)
#include "tst_neudatei.moc"
