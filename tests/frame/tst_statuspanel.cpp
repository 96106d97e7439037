/*
 * Checks the status panel at the left of the main window: the step lists of the CV, the letter and
 * the third page, the document list above them, the ticks for finished steps and the change
 * between kinds of application. The tests drive StatusSwitch, ApplicationKind, CareerBar and
 * PanelLayout through one fixture. A choice travels from the panel to the wizard window, which the
 * switch loads if needed, and on to the hooks for preview and focus; the tests then read the step
 * in state.wizards, the controls and the recorded hook calls. Several tests build more than one
 * fixture, because a step that is already chosen raises nothing when chosen again.
 */
#include "FlowFixture.h"

#include "frame/panels/ApplicationKind.h"
#include "frame/panels/CareerBar.h"
#include "frame/panels/DoneMarks.h"
#include "frame/panels/PanelHooks.h"
#include "frame/panels/PanelLayout.h"
#include "frame/panels/StatusSwitch.h"
#include "session/UnloadLists.h"

#include <QTest>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;
using namespace kd::StatusPanelTables;

namespace {

// Records what the panel asks of the generators and where it puts the focus.
struct RecordingHooks : PanelHooks
{
    QStringList previews; // "cv|anchor|word"
    QStringList focused;  // "Window.Control", "Window." for the window itself

    // Both parts may be empty and the separators stay: no anchor with the word "0" gives "cv||0",
    // and anchor L3010 without a word gives "cv|L3010|".
    void cvPreview(const QString &point, const QString &word) override { previews << u"cv|"_s + point + u'|' + word; }
    void letterPreview(const QString &point, const QString &word) override
    {
        previews << u"letter|"_s + point + u'|' + word;
    }
    void thirdPagePreview(const QString &point, const QString &word) override
    {
        previews << u"third|"_s + point + u'|' + word;
    }
    // An empty control name leaves the dot at the end, as in "DritteSeite.", which stands for
    // focus on the window itself.
    void focus(const QString &window, const QString &control) override { focused << window + u'.' + control; }
};

// The fixture with a status panel on top. The FlowFixture base is built first, so its context is
// there when the members below are made.
struct Panel : FlowFixture
{
    Panel()
    {
        // Gives the controls their designed positions, which the layout tests measure from.
        PanelLayout::applyDesignGeometry(main());
        // Switches the third page's notice off, so that choosing one of its steps opens the step
        // at once. Tests about the notice set this back to 0.
        state.vantorCfg.DritteSeiteHinweisAusFlag = 1;
    }
    RecordingHooks hooks;
    // The order of these members matters, as they are built in the order of declaration: the
    // switch takes the hooks, and the kind takes the switch. Moving either one up would hand over
    // an object that is not built yet.
    StatusSwitch panel{ctx, hooks};
    ApplicationKind kind{ctx, panel};

    QVariant wizard(const QString &window, const QString &control, ControlProperty property = ControlProperty::Visible)
    {
        // The parameter named control hides the fixture's function of the same name, so the call
        // has to go through this.
        return this->control(window, control, property);
    }
    int top(const QString &control) { return main().get(control, ControlProperty::Top).toInt(); }
    int height(const QString &control) { return main().get(control, ControlProperty::Height).toInt(); }
    // The pages of a wizard that are visible.
    QStringList shownPages(const QString &window, const QStringList &pages)
    {
        // Keeps the order of the given list and leaves out hidden pages. Comparing the result with
        // a list of one page therefore also proves that no other page of the wizard is visible.
        QStringList list;
        for (const QString &page : pages) {
            if (visible(window, page))
                list << page;
        }
        return list;
    }
};

} // namespace

class TestStatusPanel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cvStepSwitch_data()
    {
        QTest::addColumn<bool>("pupil");
        QTest::addColumn<bool>("guided");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("preview");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("weiter");
        QTest::addColumn<bool>("zurueck");
        // The texts are plain UTF-16 literals, so the table can be a simple constant array; they
        // become QStrings when the rows are added.
        const struct
        {
            int step;
            const char16_t *preview;
            const char16_t *focus;
        } rows[] = {
            {0, u"cv||0", u"Leben_Assi.VornameBox"},
            {1, u"cv||0", u"Leben_Assi.GeburtsdatumBox"},
            {2, u"cv||0", u"Leben_Assi.SchuleBox"},
            {3, u"cv|L3010|", u"Leben_Assi.Uni1Box"},
            {4, u"cv|L4010|", u"Leben_Assi.AusbildungBezeichnungBox"},
            {5, u"cv|L51001|", u"Leben_Assi.StelleBox"},
            {6, u"cv|L6910|", u"Leben_Assi.WeiterbildungBox"},
            {7, u"cv|L9999|", u"Leben_Assi.AusbildungBezeichnungBox"},
            {8, u"cv|L9999|", u"Leben_Assi.WehrdienstOption"},
            {9, u"cv|L9999|", u"Leben_Assi.FreizeitBox_1"},
        };
        // Outside the guided mode the two ends of the list are closed: step 9 has no "weiter" and
        // step 0 has no "Zurueck". The steps between them have both.
        for (const auto &r : rows) {
            QTest::addRow("standard %d", r.step) << false << false << r.step << QString::fromUtf16(r.preview)
                                                 << QString::fromUtf16(r.focus) << (r.step != 9) << (r.step != 0);
        }
        // In the guided mode both buttons show even at steps 0 and 9, because the way goes on to
        // the next document and back beyond the first step.
        QTest::addRow("guided 0") << false << true << 0 << u"cv||0"_s << u"Leben_Assi.VornameBox"_s << true << true;
        QTest::addRow("guided 9") << false << true << 9 << u"cv|L9999|"_s << u"Leben_Assi.FreizeitBox_1"_s << true << true;
        QTest::addRow("pupil 2") << true << false << 2 << u"cv||0"_s << u"Leben_Assi.SchuleBox"_s << true << true;
        // The same step as the standard row 4, but for pupils the preview is found by the word
        // "Praktikum:" and not by the anchor L4010.
        QTest::addRow("pupil 4") << true << false << 4 << u"cv||Praktikum:"_s << u"Leben_Assi.AusbildungBezeichnungBox"_s
                                 << true << true;
        QTest::addRow("pupil 6") << true << false << 6 << u"cv|L6910|"_s << u"Leben_Assi.WeiterbildungBox"_s << true << true;
        // Step 8 is not part of the pupils' order 0, 1, 2, 4, 6, 9, yet choosing it directly still
        // opens it, with both buttons.
        QTest::addRow("pupil 8") << true << false << 8 << u"cv|L9999|"_s << u"Leben_Assi.WehrdienstOption"_s << true << true;
        QTest::addRow("pupil 9") << true << false << 9 << u"cv|L9999|"_s << u"Leben_Assi.FreizeitBox_1"_s << false << true;
    }
    // The switch marks the step, has the wizard show it and asks for its preview and focus.
    void cvStepSwitch()
    {
        QFETCH(bool, pupil);
        QFETCH(bool, guided);
        QFETCH(int, step);
        QFETCH(QString, preview);
        QFETCH(QString, focus);
        QFETCH(bool, weiter);
        QFETCH(bool, zurueck);
        Panel p;
        // The mode flags have to be set before the choice, since the switch reads them while it
        // opens the step.
        p.state.SchuelerversionFlag = pupil ? 1 : 0;
        p.state.wizards.AssistentModusFlag = guided ? -1 : 0;
        p.panel.choose(PanelArray::Leben, step);

        const QString w = u"Leben_Assi"_s;
        QVERIFY(p.shown(w));
        // The filtered log must hold exactly one entry, so the wizard is told once to show the
        // step, even though it is also loaded by this choice.
        QCOMPARE(p.log.calls.filter(u"showStep"_s), QStringList{u"Leben_Assi.showStep(%1)"_s.arg(step)});
        QCOMPARE(p.hooks.previews, QStringList{preview});
        // Just the last focus is compared; what had the focus while the wizard was opening does
        // not matter here.
        QCOMPARE(p.hooks.focused.last(), focus);
        QCOMPARE(p.visible(w, u"weiter"_s), weiter);
        QCOMPARE(p.visible(w, u"Zurueck"_s), zurueck);
        QVERIFY(p.main().get(entryName(PanelArray::Leben, step), ControlProperty::Value).toBool());
        QCOMPARE(p.state.wizards.LebenslaufSchritt, step);
        // Choosing the chosen entry again raises nothing.
        p.panel.choose(PanelArray::Leben, step);
        // Still the one preview from the first choice. Code that wants a step shown anew has to
        // take the choice back first, as unchooseAll does in the last test.
        QCOMPARE(p.hooks.previews.size(), 1);
    }

    // A field holding a single blank counts as empty when its step is opened: the text is cleared
    // and its flag goes from 1 to 0. Two blanks are left as they are, so the rule is an exact
    // match and not a trim.
    void cvStepEdgeCases()
    {
        Panel p;
        p.state.record.Studium1 = u" "_s;
        p.state.record.Flagstudium1 = 1;
        p.panel.choose(PanelArray::Leben, 3);
        QCOMPARE(p.state.record.Studium1, QString());
        QCOMPARE(p.state.record.Flagstudium1, 0);

        Panel twoBlanks;
        twoBlanks.state.record.Studium1 = u"  "_s;
        twoBlanks.panel.choose(PanelArray::Leben, 3);
        QCOMPARE(twoBlanks.state.record.Studium1, u"  "_s);
    }

    // The mended fault: an apprenticeship entered before the change to a pupil kind stays in the
    // record; the internship page only does not show it.
    void pupilInternshipPageKeepsApprenticeship()
    {
        Panel p;
        p.state.SchuelerversionFlag = 1;
        // The flag of the slot without the internship flag marks an apprenticeship, not a pupil's
        // internship. Step 4 is the page that both share.
        p.state.record.Flagausbildung1 = 1;
        p.state.record.FlagPraktikum1 = 0;
        p.state.record.AusbildungBezeichnung1 = u"Bäcker"_s;
        p.panel.choose(PanelArray::Leben, 4);
        QCOMPARE(p.state.record.AusbildungBezeichnung1, u"Bäcker"_s);
        QCOMPARE(p.state.record.Flagausbildung1, 1);
    }

    void letterStepSwitch_data()
    {
        QTest::addColumn<bool>("guided");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("weiter");
        QTest::addColumn<bool>("zurueck");
        const struct
        {
            int step;
            const char16_t *page;
            const char16_t *header;
            const char16_t *word;
            // An empty string means that the window itself gets the focus, which the hook records
            // as "Schreiben_Assi.".
            const char16_t *focus;
        } rows[] = {
            {0, u"AssiFirmenadresse", u"Anschreiben - Firmenadresse", u"Firmenadresse:", u"BerufBox"},
            {1, u"AssiStellenangebot", u"Anschreiben - Stellenangebot", u"Stellenangebot:", u""},
            {2, u"AssiArbeitsbeginn", u"Anschreiben - Arbeitsbeginn", u"Arbeitsbeginn:", u""},
            {3, u"AssiWerdegang", u"Anschreiben - Werdegang", u"Werdegang:", u""},
            {4, u"AssiFremdsprachen", u"Anschreiben - Fremdsprachen", u"Fremdsprachen:", u"Sprache1Box"},
            {5, u"AssiKenntnisse", u"Anschreiben - Sonstige Kenntnisse", u"Kenntnisse:", u"SonstigeKenntnisseBox_1"},
            {6, u"AssiEigenschaften", u"Anschreiben - Eigenschaften", u"Eigenschaften:", u""},
            {7, u"AssiDienstreise", u"Anschreiben - Dienstreise", u"Dienstreise:", u""},
            {8, u"AssiGrund", u"Anschreiben - Bewerbungsgrund", u"Grund:", u""},
            {9, u"AssiSonstiges", u"Anschreiben - Sonstiges", u"Sonstiges:", u""},
        };
        for (const auto &r : rows) {
            QTest::addRow("standard %d", r.step)
                << false << r.step << QString::fromUtf16(r.page) << QString::fromUtf16(r.header)
                << QString::fromUtf16(r.word) << QString::fromUtf16(r.focus) << (r.step != 9) << (r.step != 0);
        }
        // As with the CV, the guided mode keeps both buttons at the first and the last step.
        QTest::addRow("guided 0") << true << 0 << u"AssiFirmenadresse"_s << u"Anschreiben - Firmenadresse"_s
                                  << u"Firmenadresse:"_s << u"BerufBox"_s << true << true;
        QTest::addRow("guided 9") << true << 9 << u"AssiSonstiges"_s << u"Anschreiben - Sonstiges"_s << u"Sonstiges:"_s
                                  << u""_s << true << true;
    }
    void letterStepSwitch()
    {
        QFETCH(bool, guided);
        QFETCH(int, step);
        QFETCH(QString, page);
        QFETCH(QString, header);
        QFETCH(QString, word);
        QFETCH(QString, focus);
        QFETCH(bool, weiter);
        QFETCH(bool, zurueck);
        Panel p;
        p.state.wizards.AssistentModusFlag = guided ? -1 : 0;
        // Starts as set, so the 0 found below shows that choosing a step clears it.
        p.state.app.StellenprofilOffenFlag = -1;
        p.panel.choose(PanelArray::Schreiben, step);

        const QString w = u"Schreiben_Assi"_s;
        QCOMPARE(p.shownPages(w, letterPages()), QStringList{page});
        QCOMPARE(p.wizard(w, u"FormCaption"_s, ControlProperty::Text).toString(), header);
        QCOMPARE(p.hooks.previews, QStringList{u"letter||"_s + word});
        // The whole list is compared, so the focus must be set exactly once, unlike in the CV
        // test, where the last call alone counts.
        QCOMPARE(p.hooks.focused, QStringList{w + u'.' + focus});
        QCOMPARE(p.visible(w, u"weiter"_s), weiter);
        QCOMPARE(p.visible(w, u"Zurueck"_s), zurueck);
        QCOMPARE(p.state.app.StellenprofilOffenFlag, 0);
        QVERIFY(!p.visible(w, u"WebBrowser"_s));
    }

    // Opening a letter step presses the variant button that matches the number in the record. The
    // button's last number is the variant plus one: variant 0 gives CoolbarTextVarianten_0_1, 2
    // gives _1_3 and 5 gives _6_6.
    void letterVariantBars()
    {
        Panel p;
        Bewerbungsdaten &r = p.state.record;
        r.VarianteStellenangebot = 0;
        r.VarianteStellenangebotArbeitgeberForderung = 2;
        // Stays out of the expected list: a variant without a button must be passed over and not
        // lead to a press on a control that does not exist.
        r.VarianteGehalt = 7; // no such button
        r.VarianteEigenschaften = 5;
        // Step 4 is opened below with this value, and still no press on a variant bar is expected
        // for it.
        r.VarianteSprache = 5;
        p.panel.choose(PanelArray::Schreiben, 1);
        p.panel.choose(PanelArray::Schreiben, 6);
        p.panel.choose(PanelArray::Schreiben, 4);
        QStringList bars;
        // Presses are logged as "Window.Control". The section after the first dot drops the window
        // name, and the constant view keeps the loop from copying the list.
        for (const QString &press : std::as_const(p.log.presses)) {
            if (press.contains(u"CoolbarTextVarianten"_s))
                bars << press.section(u'.', 1);
        }
        // The order is that of the steps chosen above, first 1 and then 6.
        QCOMPARE(bars, (QStringList{u"CoolbarTextVarianten_0_1"_s, u"CoolbarTextVarianten_1_3"_s,
                                    u"CoolbarTextVarianten_6_6"_s}));
        // Pressing the bar must leave the stored variant as it was, or merely opening a step would
        // change the letter.
        QCOMPARE(p.state.record.VarianteEigenschaften, 5);
    }

    void letterRatingsCheck()
    {
        // Yes to the studies question opens the career page on tab 1 and asks nothing more.
        Panel p;
        // Studies and a job are both entered, so two questions would be possible. The Yes to the
        // first one must end the asking.
        p.state.record.Flagstudium1 = 1;
        p.state.record.FlagStelle1 = 1;
        // The answers are queued before the choice, since the questions come up while choose is
        // still running.
        p.asker.answers << Prompt::Answer::Yes;
        p.panel.choose(PanelArray::Schreiben, 4);
        QCOMPARE(p.asker.asked.size(), 1);
        QCOMPARE(p.asker.asked[0].title, u"Hinweis:"_s);
        QVERIFY(p.asker.asked[0].text.startsWith(u"Sie haben im Lebenslauf ein Studium eingegeben.\r"_s));
        // Step 4 was asked for, but the Yes leads to step 3, and the state must name the page that
        // is really open.
        QCOMPARE(p.state.wizards.AnschreibenSchritt, 3);
        QCOMPARE(p.shownPages(u"Schreiben_Assi"_s, letterPages()), QStringList{u"AssiWerdegang"_s});
        QCOMPARE(p.wizard(u"Schreiben_Assi"_s, u"SSTab2"_s, ControlProperty::ListIndex).toInt(), 1);

        // No to all three shows the languages page.
        Panel all;
        // With studies, an apprenticeship and a job there is one question each. Three times No
        // leads through to step 4, the step that was chosen.
        all.state.record.Flagstudium1 = 1;
        all.state.record.Flagausbildung1 = 1;
        all.state.record.FlagStelle1 = 1;
        all.asker.answers << Prompt::Answer::No << Prompt::Answer::No << Prompt::Answer::No;
        all.panel.choose(PanelArray::Schreiben, 4);
        QCOMPARE(all.asker.asked.size(), 3);
        QCOMPARE(all.state.wizards.AnschreibenSchritt, 4);
        QCOMPARE(all.shownPages(u"Schreiben_Assi"_s, letterPages()), QStringList{u"AssiFremdsprachen"_s});

        // Pupils are not asked about apprenticeships.
        Panel pupil;
        pupil.state.SchuelerversionFlag = 1;
        // The same flag that led to a question above; in pupil mode it must lead to none.
        pupil.state.record.Flagausbildung1 = 1;
        pupil.panel.choose(PanelArray::Schreiben, 4);
        QCOMPARE(pupil.asker.asked.size(), 0);
    }

    void thirdPageStepSwitch_data()
    {
        QTest::addColumn<bool>("guided");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("anchor");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<bool>("relevant");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<bool>("zurueck");
        // The focus is null for step 7, which has no first box; the loop below turns that into the
        // bare "DritteSeite.".
        const struct
        {
            int step;
            const char16_t *page;
            const char16_t *header;
            const char16_t *anchor;
            const char16_t *focus;
        } rows[] = {
            {0, u"QualifikationPicture", u"Persönliches Profil - Qualifikationen", u"DS1010", u"AbschlussBox_0"},
            {1, u"BisherigeTaetigkeitenPicture", u"Persönliches Profil - Bisherige Tätigkeiten", u"DS2010", u"Branche1Box"},
            {2, u"FachlicheFaehigkeitenPicture", u"Persönliches Profil - Fachliche Fähigkeiten", u"DS3010",
             u"FachwissenBox_0"},
            {3, u"SprachenPicture", u"Persönliches Profil - Sprachkenntnisse", u"DS4010", u"Sprache1Box"},
            {4, u"EDVPicture", u"Persönliches Profil - EDV/PC-Kenntnisse", u"DS5010", u"EDVKenntnisseBox_1"},
            {5, u"StaerkenPicture", u"Persönliches Profil - Persönliche Stärken", u"DS6010", u"StaerkenBox_1"},
            {6, u"FreizeitPicture", u"Persönliches Profil - Freizeit-Aktivitäten", u"DS7010", u"HobbyBox_0"},
            {7, u"GrundPicture", u"Persönliches Profil - Bewerbungs-Motivation", u"DS8010", nullptr},
        };
        for (const auto &r : rows) {
            // The last three values follow from the step number: the relevance label belongs to
            // steps 5 and 6, "OK" is missing at step 7 and "Zurueck" at step 0. Step 5, for
            // example, gives true, true, true.
            QTest::addRow("standard %d", r.step)
                << false << r.step << QString::fromUtf16(r.page) << QString::fromUtf16(r.header)
                << QString::fromUtf16(r.anchor) << u"DritteSeite."_s + (r.focus ? QString::fromUtf16(r.focus) : QString())
                << (r.step == 5 || r.step == 6) << (r.step != 7) << (r.step != 0);
        }
        // At step 7 the guided mode still shows "OK", as the cover sheet comes next.
        QTest::addRow("guided 0") << true << 0 << u"QualifikationPicture"_s << u"Persönliches Profil - Qualifikationen"_s
                                  << u"DS1010"_s << u"DritteSeite.AbschlussBox_0"_s << false << true << true;
        QTest::addRow("guided 7") << true << 7 << u"GrundPicture"_s << u"Persönliches Profil - Bewerbungs-Motivation"_s
                                  << u"DS8010"_s << u"DritteSeite."_s << false << true << true;
    }
    void thirdPageStepSwitch()
    {
        QFETCH(bool, guided);
        QFETCH(int, step);
        QFETCH(QString, page);
        QFETCH(QString, header);
        QFETCH(QString, anchor);
        QFETCH(QString, focus);
        QFETCH(bool, relevant);
        QFETCH(bool, ok);
        QFETCH(bool, zurueck);
        Panel p;
        p.state.wizards.AssistentModusFlag = guided ? -1 : 0;
        p.panel.choose(PanelArray::DritteSeite, step);

        const QString w = u"DritteSeite"_s;
        QVERIFY(p.shown(w));
        QCOMPARE(p.shownPages(w, thirdPagePages()), QStringList{page});
        QCOMPARE(p.wizard(w, u"KopfzeileLinksLabel"_s, ControlProperty::Text).toString(), header);
        // The third page is found by its anchor alone, so the word after the last separator is
        // empty.
        QCOMPARE(p.hooks.previews, QStringList{u"third|"_s + anchor + u'|'});
        // A step without a first box gives the keyboard to the window ("DritteSeite.").
        QCOMPARE(p.hooks.focused, QStringList{focus});
        QCOMPARE(p.visible(w, u"InfoRelevantLabel"_s), relevant);
        QCOMPARE(p.visible(w, u"OK"_s), ok);
        QCOMPARE(p.visible(w, u"Zurueck"_s), zurueck);
    }

    void thirdPageNoticeOncePerRun()
    {
        Panel p;
        // The fixture switched the notice off; 0 lets it appear.
        p.state.vantorCfg.DritteSeiteHinweisAusFlag = 0;
        p.state.record.Sprache1 = u"Englisch"_s;
        // Step 2 is asked for, but the notice comes first: no page is visible and no preview is
        // asked for.
        p.panel.choose(PanelArray::DritteSeite, 2);
        QVERIFY(p.visible(u"DritteSeite"_s, u"InfoPicture"_s));
        // The wizard's load shows which steps hold data, the notice open over its first page.
        for (int i = 0; i < 8; ++i)
            QCOMPARE(p.main().get(markName(PanelArray::DritteSeite, i), ControlProperty::Value).toBool(), i == 3);
        // The header belongs to the notice as long as it is open, not to the step that was chosen.
        QCOMPARE(p.wizard(u"DritteSeite"_s, u"KopfzeileLinksLabel"_s, ControlProperty::Text).toString(),
                 u"Hinweis zum 'persönlichem Profil'"_s);
        QVERIFY(p.hooks.previews.isEmpty());
        QVERIFY(p.shownPages(u"DritteSeite"_s, thirdPagePages()).isEmpty());
        // Outside the guided mode the notice, before the first step, has "Weiter" and no way back.
        QVERIFY(p.visible(u"DritteSeite"_s, u"OK"_s));
        QVERIFY(!p.visible(u"DritteSeite"_s, u"Zurueck"_s));
        // The wizard's OK on the notice opens step 0; the notice does not come back.
        p.panel.weiter(DokumentDritteSeite);
        QVERIFY(!p.visible(u"DritteSeite"_s, u"InfoPicture"_s));
        QCOMPARE(p.hooks.previews, QStringList{u"third|DS1010|"_s});
        // Goes straight to step 3, which proves that the notice has been used up for this run.
        p.panel.choose(PanelArray::DritteSeite, 3);
        QCOMPARE(p.state.wizards.DritteSeiteSchritt, 3);

        Panel off;
        // The fixture's usual value is 1; -1 has to switch the notice off just the same.
        off.state.vantorCfg.DritteSeiteHinweisAusFlag = -1;
        off.panel.choose(PanelArray::DritteSeite, 2);
        QVERIFY(!off.visible(u"DritteSeite"_s, u"InfoPicture"_s));
        QCOMPARE(off.state.wizards.DritteSeiteSchritt, 2);
    }

    // Each list holds the steps in the order of the forward and backward buttons. Pupils skip
    // steps 3, 5, 7 and 8 in the CV, and in the letter they go 0, 1, 2, 4, 5.
    void navigationOrder_data()
    {
        QTest::addColumn<int>("array");
        QTest::addColumn<bool>("pupil");
        QTest::addColumn<QList<int>>("order");
        QTest::newRow("cv") << int(PanelArray::Leben) << false << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
        QTest::newRow("cv pupil") << int(PanelArray::Leben) << true << QList<int>{0, 1, 2, 4, 6, 9};
        QTest::newRow("letter pupil") << int(PanelArray::Schreiben) << true << QList<int>{0, 1, 2, 4, 5};
        QTest::newRow("third page") << int(PanelArray::DritteSeite) << false << QList<int>{0, 1, 2, 3, 4, 5, 6, 7};
    }
    void navigationOrder()
    {
        QFETCH(int, array);
        QFETCH(bool, pupil);
        QFETCH(QList<int>, order);
        const auto a = PanelArray(array);
        QList<int> forward{order.first()};
        // A negative result marks the end of the list and ends the loop. For a pupil's CV the
        // calls give 1, 2, 4, 6, 9 and then a negative number.
        for (int s = nextStep(a, order.first(), pupil); s >= 0; s = nextStep(a, s, pupil))
            forward << s;
        QCOMPARE(forward, order);
        QList<int> backward{order.last()};
        // Steps found on the way back are put in front, so the list is ascending again and can be
        // compared with the same order.
        for (int s = previousStep(a, order.last(), pupil); s >= 0; s = previousStep(a, s, pupil))
            backward.prepend(s);
        QCOMPARE(backward, order);
    }

    void documentSwitch()
    {
        Panel p;
        // Two other wizards are opened beforehand, so that the switch to the CV has something to
        // close.
        p.windows.load(u"DritteSeite"_s);
        p.windows.load(u"Schreiben_Assi"_s);
        p.panel.choose(PanelArray::Dokument, DokumentLebenslauf);
        QVERIFY(p.shown(u"Leben_Assi"_s));
        QVERIFY(!p.windows.isLoaded(u"DritteSeite"_s));
        QVERIFY(!p.windows.isLoaded(u"Schreiben_Assi"_s));
        // The flag must be down again when the switch is over.
        QCOMPARE(p.state.wizards.AssistentWechselFlag, 0);
        QCOMPARE(p.state.LebenAssiOffenFlag(), 1);
        QVERIFY(p.main().isVisible(u"AssistentLebenPicture"_s));
        QVERIFY(!p.main().isVisible(u"Textausgabe"_s));
        QVERIFY(p.main().isVisible(u"PictureWarten"_s));
        QCOMPARE(p.main().get(u"WaitBox"_s, ControlProperty::Text).toString(), u"nnnnnnnnnnnn"_s);
        // Opening a document from the list also chooses its first step.
        QCOMPARE(p.state.wizards.LebenslaufSchritt, 0);

        // The cover sheet closes the other wizards and shows the output selector.
        p.panel.choose(PanelArray::Dokument, DokumentDeckblatt);
        QVERIFY(p.shown(u"DECK"_s));
        QVERIFY(!p.windows.isLoaded(u"Leben_Assi"_s));
        QVERIFY(!p.main().isVisible(u"AssistentLebenPicture"_s));
        QVERIFY(p.main().isVisible(u"Textausgabe"_s));

        // While the CV wizard shows its welcome page, opening the CV does not choose step 0.
        Panel welcome;
        // The welcome page has to be visible before the document is chosen, since the switch looks
        // at it to decide whether to choose step 0.
        welcome.windows.load(u"Leben_Assi"_s)->setControlProperty(u"AssiWillkommenPicture"_s, ControlProperty::Visible, true);
        welcome.panel.choose(PanelArray::Dokument, DokumentLebenslauf);
        // -1 stands for no step chosen.
        QCOMPARE(welcome.state.wizards.LebenslaufSchritt, -1);
        QVERIFY(welcome.hooks.previews.isEmpty());

        // A press on a document entry ends the guided mode; a wizard's choice keeps it.
        Panel guided;
        // Choosing the entry from code and pressing it by hand are two different calls: choose
        // keeps the guided mode, and documentEntryPressed ends it.
        guided.state.wizards.AssistentModusFlag = -1;
        guided.panel.choose(PanelArray::Dokument, DokumentAnschreiben);
        QCOMPARE(guided.state.wizards.AssistentModusFlag, -1);
        guided.panel.documentEntryPressed();
        QCOMPARE(guided.state.wizards.AssistentModusFlag, 0);
    }

    void unloadListsNameRegisteredWindows()
    {
        Panel p;
        for (int d = 0; d < 4; ++d) {
            // The names are plain strings, so a misspelt one shows up here as a window that is not
            // registered.
            for (const QString &name : UnloadLists::statusPanelDocument(d))
                QVERIFY2(p.windows.isRegistered(name), qPrintable(name));
            // The list names the windows to close for a document. With the document's own wizard
            // on it, the switch would close the window it is about to show.
            QVERIFY(!UnloadLists::statusPanelDocument(d).contains(wizardOfDocument(d)));
        }
    }

    // The guided mode chains the wizards: CV, letter, third page, cover sheet.
    void guidedChain()
    {
        Panel p;
        // Switched on here, so that the third page starts with its notice and the chain has to
        // lead through it.
        p.state.vantorCfg.DritteSeiteHinweisAusFlag = 0;
        p.panel.startGuidedMode(true);
        QCOMPARE(p.state.wizards.AssistentModusFlag, -1);
        QCOMPARE(p.state.DatensatzBereitFlag, 1);
        QVERIFY(p.shown(u"Leben_Assi"_s));
        QVERIFY(p.visible(u"Leben_Assi"_s, u"AssiWillkommenPicture"_s));
        QVERIFY(p.main().isVisible(u"AssistentPicture_0"_s));
        QVERIFY(p.main().isVisible(u"BerufsSegmentPicture"_s));

        QStringList walk;
        // Writes down a letter for the document and its step, for example "L3", so the whole way
        // can be compared in one list at the end.
        auto note = [&](const QString &doc, int step) { walk << doc + QString::number(step); };
        // From the welcome page ten calls lead to L0 up to L9 and the eleventh opens the letter.
        // The limit of 12 leaves one to spare and keeps a broken chain from looping for ever.
        for (int guard = 0; guard < 12 && !p.windows.isLoaded(u"Schreiben_Assi"_s); ++guard) {
            p.panel.weiter(DokumentLebenslauf);
            // The call that leaves the CV closes its wizard, so there is no step to write down for
            // it.
            if (p.windows.isLoaded(u"Leben_Assi"_s))
                note(u"L"_s, p.state.wizards.LebenslaufSchritt);
        }
        // Differs from the "cv||0" of step 0, so it was asked for before that step, from the
        // welcome page.
        QCOMPARE(p.hooks.previews.first(), u"cv|L1000|"_s);
        QVERIFY(!p.windows.isLoaded(u"Leben_Assi"_s));
        // Written down outside the loops: the call that closed the CV already opened the letter at
        // step 0.
        note(u"S"_s, p.state.wizards.AnschreibenSchritt);
        // Starting at step 0, nine calls lead to S9 and the tenth opens the third page.
        for (int guard = 0; guard < 12 && !p.windows.isLoaded(u"DritteSeite"_s); ++guard) {
            p.panel.weiter(DokumentAnschreiben);
            if (p.windows.isLoaded(u"Schreiben_Assi"_s))
                note(u"S"_s, p.state.wizards.AnschreibenSchritt);
        }
        QVERIFY(!p.windows.isLoaded(u"Schreiben_Assi"_s));
        QVERIFY(p.visible(u"DritteSeite"_s, u"InfoPicture"_s));
        // The first call leaves the notice for D0, so this loop records step 0 itself. Seven more
        // lead to D7, and the ninth opens the cover sheet.
        for (int guard = 0; guard < 12 && !p.windows.isLoaded(u"DECK"_s); ++guard) {
            p.panel.weiter(DokumentDritteSeite);
            if (p.windows.isLoaded(u"DritteSeite"_s))
                note(u"D"_s, p.state.wizards.DritteSeiteSchritt);
        }
        QVERIFY(p.shown(u"DECK"_s));
        QVERIFY(!p.windows.isLoaded(u"DritteSeite"_s));
        QCOMPARE(walk, (QStringList{u"L0"_s, u"L1"_s, u"L2"_s, u"L3"_s, u"L4"_s, u"L5"_s, u"L6"_s, u"L7"_s, u"L8"_s,
                                    u"L9"_s, u"S0"_s, u"S1"_s, u"S2"_s, u"S3"_s, u"S4"_s, u"S5"_s, u"S6"_s, u"S7"_s,
                                    u"S8"_s, u"S9"_s, u"D0"_s, u"D1"_s, u"D2"_s, u"D3"_s, u"D4"_s, u"D5"_s, u"D6"_s,
                                    u"D7"_s}));
        // The cover sheet has no steps, so going on from it ends the guided mode and the output
        // button becomes usable.
        p.panel.weiter(DokumentDeckblatt);
        QCOMPARE(p.state.wizards.AssistentModusFlag, 0);
        QVERIFY(p.main().get(u"btnOutput"_s, ControlProperty::Enabled).toBool());
    }

    void pupilChainEndsInCoverSheet()
    {
        Panel p;
        p.state.SchuelerversionFlag = 1;
        p.panel.choose(PanelArray::Dokument, DokumentAnschreiben);
        QVERIFY(p.main().isVisible(u"BerufsSegmentPicture"_s));
        // The pupils' letter goes 0, 1, 2, 4, 5: four calls reach step 5 and the fifth closes the
        // wizard, well within the limit of 8.
        for (int guard = 0; guard < 8 && p.windows.isLoaded(u"Schreiben_Assi"_s); ++guard)
            p.panel.weiter(DokumentAnschreiben);
        // The third page is left out for pupils; the letter is followed directly by the cover
        // sheet.
        QVERIFY(p.shown(u"DECK"_s));

        // Outside the guided mode the CV wizard closes after its last step.
        Panel cv;
        cv.panel.choose(PanelArray::Dokument, DokumentLebenslauf);
        cv.panel.choose(PanelArray::Leben, 9);
        // Step 9 is the last one, and without the guided mode there is no next document: the
        // wizard closes and its sub-panel goes with it.
        cv.panel.weiter(DokumentLebenslauf);
        QVERIFY(!cv.windows.isLoaded(u"Leben_Assi"_s));
        QVERIFY(!cv.main().isVisible(u"AssistentLebenPicture"_s));
    }

    void layoutGeometry()
    {
        // All CV entries visible, CV sub-panel open.
        Panel p;
        // The layout depends on which sub-panel and which entries are visible, so visibility is
        // set before the positions are worked out.
        p.main().setVisible(u"AssistentLebenPicture"_s, true);
        PanelLayout::LinkesMenueFormatierenSub(p.main(), p.state);
        // Entries follow each other at a distance of 250, less one: entry 1 is at 249 and entry 9
        // at 2249. Each tick sits 30 below the top of its entry, so the first one is at 279.
        for (int i = 1; i < 10; ++i) {
            QCOMPARE(p.top(entryName(PanelArray::Leben, i)), 250 * i - 1);
            QCOMPARE(p.top(markName(PanelArray::Leben, i)), 250 * i - 1 + 30);
        }
        // Ten entries of 250 each.
        QCOMPARE(p.height(u"AssistentLebenPicture"_s), 2500);
        QCOMPARE(p.top(u"AssistentLebenPicture"_s), 600);
        QCOMPARE(p.top(u"AssistentStatus_0"_s), 240);
        // The open sub-panel pushes the later document entries down: it starts at 600 and is 2500
        // high, so it ends at 3100, and the next entry follows 40 below. The ones after that are
        // 360 apart.
        QCOMPARE(p.top(u"AssistentStatus_1"_s), 3140);
        QCOMPARE(p.top(u"AssistentStatus_2"_s), 3500);
        QCOMPARE(p.top(u"AssistentStatus_3"_s), 3860);
        QCOMPARE(p.height(u"AssistentPicture_0"_s), 4180);
        QCOMPARE(p.top(markName(PanelArray::Schreiben, 0)), 30);
        QVERIFY(p.main().isVisible(u"BarRechtsPicture"_s));

        // Pupil mode: CV entries 3, 5, 7, 8 hidden.
        Panel pupil;
        for (int i : {3, 5, 7, 8})
            pupil.main().setVisible(entryName(PanelArray::Leben, i), false);
        PanelLayout::LinkesMenueFormatierenSub(pupil.main(), pupil.state);
        // The entries left over close the gaps. Entry 4 takes the place that entry 3 had, at 749,
        // and entry 9 moves up to 1249.
        const QList<int> tops = {249, 499, 749, 999, 1249};
        const QList<int> entries = {1, 2, 4, 6, 9};
        for (int k = 0; k < entries.size(); ++k)
            QCOMPARE(pupil.top(entryName(PanelArray::Leben, entries[k])), tops[k]);
        // Six entries remain, counting entry 0, so the height is 6 times 250.
        QCOMPARE(pupil.height(u"AssistentLebenPicture"_s), 1500);

        // No sub-panel.
        Panel none;
        none.state.language.setEingabeSprache(u"EN"_s);
        // Hidden beforehand, to check that the layout does not bring it back in this case; in the
        // first case it is visible after the call.
        none.main().setVisible(u"BarRechtsPicture"_s, false);
        PanelLayout::LinkesMenueFormatierenSub(none.main(), none.state);
        QCOMPARE(none.top(u"AssistentStatus_0"_s), 240);
        // With no sub-panel open the document entries are evenly spaced, 360 apart from 240 on.
        QCOMPARE(none.top(u"AssistentStatus_1"_s), 600);
        QCOMPARE(none.top(u"AssistentStatus_2"_s), 960);
        QCOMPARE(none.top(u"AssistentStatus_3"_s), 1320);
        QCOMPARE(none.height(u"AssistentPicture_0"_s), 1680);
        QVERIFY(!none.main().isVisible(u"BarRechtsPicture"_s));
    }

    void doneMarkRules()
    {
        using B = Bewerbungsdaten;
        // One way to finish a step: fill sets a single field of an otherwise empty record, and the
        // tick for that step alone has to follow. Rows outside pupil mode can leave the last
        // member out.
        struct Row
        {
            PanelArray array;
            int step;
            std::function<void(B &)> fill;
            bool pupil = false;
        };
        // Where a step appears more than once, any one of the listed fields is enough to tick it.
        // Step 3 of the letter has three such rows, for an apprenticeship, studies and a job.
        const QList<Row> rows = {
            {PanelArray::Leben, 0, [](B &r) { r.FlagGr = 1; }},
            {PanelArray::Leben, 1, [](B &r) { r.FlagPerson = 1; }},
            {PanelArray::Leben, 2, [](B &r) { r.Flagschule1 = 1; }},
            {PanelArray::Leben, 3, [](B &r) { r.Flagstudium1 = 1; }},
            {PanelArray::Leben, 4, [](B &r) { r.Flagausbildung1 = 1; }},
            {PanelArray::Leben, 4, [](B &r) { r.FlagPraktikum1 = 1; }, true},
            {PanelArray::Leben, 5, [](B &r) { r.FlagStelle1 = 1; }},
            {PanelArray::Leben, 6, [](B &r) { r.FlagWeiterbildung1 = 1; }},
            {PanelArray::Leben, 7, [](B &r) { r.FlagBerufsPraktikum1 = 1; }},
            {PanelArray::Leben, 8, [](B &r) { r.FlagWehrdienst = 1; }},
            {PanelArray::Leben, 9, [](B &r) { r.FlagFreizeit = 1; }},
            {PanelArray::Schreiben, 0, [](B &r) { r.FlagFirmenadresse = 1; }},
            {PanelArray::Schreiben, 1, [](B &r) { r.FlagStellenangebot = 1; }},
            {PanelArray::Schreiben, 2, [](B &r) { r.FlagBeginn = 1; }},
            {PanelArray::Schreiben, 3, [](B &r) { r.FlagWerdegangAusbildung = 1; }},
            {PanelArray::Schreiben, 3, [](B &r) { r.FlagWerdegangStudium = 1; }},
            {PanelArray::Schreiben, 3, [](B &r) { r.FlagWerdegangTaetigkeit = 1; }},
            {PanelArray::Schreiben, 4, [](B &r) { r.FlagWerdegangSprache = 1; }},
            {PanelArray::Schreiben, 5, [](B &r) { r.FlagSonstigekenntnisse1 = 1; }},
            {PanelArray::Schreiben, 6, [](B &r) { r.FlagEigenschaften = 1; }},
            {PanelArray::Schreiben, 7, [](B &r) { r.FlagReise = 1; }},
            {PanelArray::Schreiben, 8, [](B &r) { r.FlagGrund = 1; }},
            {PanelArray::Schreiben, 9, [](B &r) { r.FlagAngaben = 1; }},
            {PanelArray::DritteSeite, 0, [](B &r) { r.AbschlussDritteSeite1 = u"Abitur"_s; }},
            {PanelArray::DritteSeite, 0, [](B &r) { r.PraktikumDritteSeite1 = u"x"_s; }},
            {PanelArray::DritteSeite, 1, [](B &r) { r.Aufgabenbereich1 = u"x"_s; }},
            {PanelArray::DritteSeite, 2, [](B &r) { r.Spezialwissen1 = u"x"_s; }},
            {PanelArray::DritteSeite, 3, [](B &r) { r.Sprache1 = u"Englisch"_s; }},
            {PanelArray::DritteSeite, 4, [](B &r) { r.EDVKenntnisse1 = u"x"_s; }},
            {PanelArray::DritteSeite, 5, [](B &r) { r.Staerke1 = u"x"_s; }},
            {PanelArray::DritteSeite, 6, [](B &r) { r.Hobby1DritteSeite = u"x"_s; }},
            {PanelArray::DritteSeite, 7, [](B &r) { r.GrundEigeneFormulierung = u"x"_s; }},
            {PanelArray::DritteSeite, 7, [](B &r) { r.ArbeitslosFlag = optionValue(true); }},
        };
        for (const Row &row : rows) {
            // A new fixture for each row, so that a field filled for an earlier row cannot tick
            // anything here.
            Panel p;
            p.state.SchuelerversionFlag = row.pupil ? 1 : 0;
            row.fill(p.state.record);
            p.panel.refreshDoneMarks(row.array);
            for (int i = 0; i < entryCount(row.array); ++i) {
                const bool checked = p.main().get(markName(row.array, i), ControlProperty::Value).toBool();
                // Checks both directions: the row's step is ticked and the other steps of the same
                // list are not.
                QVERIFY2(checked == (i == row.step), qPrintable(markName(row.array, i)));
            }
        }
        // In pupil mode an apprenticeship does not tick the internship step.
        Bewerbungsdaten r;
        // The same record gives different answers for step 4: not done in pupil mode, where an
        // internship is needed, and done otherwise.
        r.Flagausbildung1 = 1;
        QVERIFY(!DoneMarks::cv(r, 4, true));
        QVERIFY(DoneMarks::cv(r, 4, false));
    }

    void doneMarkClick()
    {
        Panel p;
        p.state.record.FlagPerson = 1;
        // The user cannot set a tick by hand. Pressing one brings up the explanation and opens the
        // step that belongs to it.
        p.panel.doneMarkPressed(PanelArray::Leben, 3);
        QCOMPARE(p.asker.asked.size(), 1);
        QVERIFY(p.asker.asked[0].text.startsWith(u"Die Haken werden automatisch gesetzt"_s));
        QCOMPARE(p.state.wizards.LebenslaufSchritt, 3);
        // Releasing the button works the ticks out again from the record: step 3 has no studies
        // and loses its tick, while step 1 keeps the one it has from FlagPerson.
        p.panel.doneMarkReleased(PanelArray::Leben);
        QVERIFY(!p.main().get(markName(PanelArray::Leben, 3), ControlProperty::Value).toBool());
        QVERIFY(p.main().get(markName(PanelArray::Leben, 1), ControlProperty::Value).toBool());

        // The service mark follows the wizard's options outside pupil mode.
        p.state.record.FlagWehrdienst = 1;
        // The pointer is used without a check, which works because the press on the tick above has
        // opened the CV wizard.
        p.windows.find(u"Leben_Assi"_s)->setControlProperty(u"ErsatzdienstOption"_s, ControlProperty::Value, true);
        p.panel.doneMarkReleased(PanelArray::Leben);
        QVERIFY(p.main().get(markName(PanelArray::Leben, 8), ControlProperty::Value).toBool());
    }

    void kindRefusal_data()
    {
        QTest::addColumn<int>("kind");
        // Number of the record to prepare: 0 is empty, 1 has a job, 2 has studies, 3 has the first
        // slot marked as a pupil's internship, and 4 has the same slot as an apprenticeship.
        QTest::addColumn<int>("setup");
        // Empty where no refusal is expected, which includes the separator, as that one has a
        // message of its own.
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("kindAfter");
        QTest::addColumn<int>("pupilAfter");
        QTest::newRow("job 1 filled") << 5 << 1 << u"Umwandlung in die Schülerversion fehlgeschlagen!"_s << 0 << 0;
        QTest::newRow("studies, internship kind")
            << 6 << 2 << u"Umwandlung in die Bewerbung als Praktikant fehlgeschlagen!"_s << 0 << 0;
        // Setups 3 and 4 both fill the first slot. The internship flag alone decides that this row
        // is accepted and the one with setup 4 is refused.
        QTest::newRow("pupil internship in slot 1") << 5 << 3 << QString() << 5 << 1;
        QTest::newRow("pupil internship, internship kind") << 6 << 3 << QString() << 6 << 1;
        QTest::newRow("apprenticeship without internship") << 5 << 4 << u"Umwandlung in die Schülerversion fehlgeschlagen!"_s
                                                           << 0 << 0;
        QTest::newRow("separator") << 4 << 0 << QString() << 0 << 0;
        // A job entry stands in the way of the pupil kinds alone; kind 3 is accepted with it.
        QTest::newRow("management") << 3 << 1 << QString() << 3 << 0;
    }
    void kindRefusal()
    {
        QFETCH(int, kind);
        QFETCH(int, setup);
        QFETCH(QString, title);
        QFETCH(int, kindAfter);
        QFETCH(int, pupilAfter);
        Panel p;
        Bewerbungsdaten &r = p.state.record;
        if (setup == 1)
            r.FlagStelle1 = 1;
        if (setup == 2)
            r.Flagstudium1 = 1;
        if (setup == 3) {
            r.Flagausbildung1 = 1;
            r.FlagPraktikum1 = 1;
        }
        if (setup == 4)
            r.Flagausbildung1 = 1;
        // The list is set first, as it would be by the user, because the handler reads the new
        // kind from it.
        p.main().set(u"BerufsartBox"_s, ControlProperty::ListIndex, kind);
        p.kind.BerufsartBoxSub();
        QCOMPARE(int(r.BerufsArt), kindAfter);
        QCOMPARE(int(p.state.SchuelerversionFlag), pupilAfter);
        // After a refusal the list has to go back as well. A choice of 5 that is refused leaves 0
        // both in the record and in the list.
        QCOMPARE(p.main().get(u"BerufsartBox"_s, ControlProperty::ListIndex).toInt(), kindAfter);
        QCOMPARE(p.state.PraktikumFlag, kindAfter == 6 ? 1 : 0);
        if (kind == 4) {
            QCOMPARE(p.asker.asked.size(), 1);
            QCOMPARE(p.asker.asked[0].text, u"Bitte wählen Sie einen Berufstyp."_s);
        } else if (!title.isEmpty()) {
            QCOMPARE(p.asker.asked.size(), 1);
            QCOMPARE(p.asker.asked[0].title, title);
            // The first part of the text differs with the reason, so just the closing sentence is
            // compared.
            QVERIFY(p.asker.asked[0].text.endsWith(u"\r\n\r\nEs wird wieder die vorherige Berufsart eingestellt."_s));
        } else {
            QVERIFY(p.asker.asked.isEmpty());
        }
        // Holds for refused changes too: the job exchange is brought up to date for each choice
        // but the separator.
        if (kind != 4)
            QVERIFY(p.log.calls.contains(u"JobboerseAktualisierungSub"_s));
    }

    // The separator line is no kind: chosen while the application is a pupil's internship, it
    // asks for a kind and leaves the kind, pupil mode and the pupils' step captions as they were.
    void separatorKeepsTheKindAndItsMode()
    {
        Panel p;
        Bewerbungsdaten &r = p.state.record;
        // The slot has to be marked as an internship, or the change to kind 6 would be refused
        // before the separator comes into play.
        r.Flagausbildung1 = 1;
        r.FlagPraktikum1 = 1;
        p.main().set(u"BerufsartBox"_s, ControlProperty::ListIndex, 6);
        p.kind.BerufsartBoxSub();
        QCOMPARE(p.state.SchuelerversionFlag, qint16(1));
        p.main().set(u"BerufsartBox"_s, ControlProperty::ListIndex, 4);
        p.kind.BerufsartBoxSub();
        // One message in all, so the change to kind 6 before it went through without a question.
        QCOMPARE(p.asker.asked.size(), 1);
        QCOMPARE(p.asker.asked[0].text, u"Bitte wählen Sie einen Berufstyp."_s);
        QCOMPARE(int(r.BerufsArt), 6);
        QCOMPARE(p.state.SchuelerversionFlag, qint16(1));
        QCOMPARE(p.state.PraktikumFlag, qint16(1));
        QCOMPARE(p.main().get(u"BerufsartBox"_s, ControlProperty::ListIndex).toInt(), 6);
        QCOMPARE(p.main().get(entryName(PanelArray::Leben, 4), ControlProperty::Text).toString(), u"Praktikum"_s);
        // The button for the third page stays hidden, which shows that the pupils' layout was not
        // undone.
        QVERIFY(!p.main().isVisible(u"AusgabeDritteSeiteButton"_s));
    }

    void kindLayouts()
    {
        Panel p;
        Bewerbungsdaten &r = p.state.record;
        r.Flagausbildung1 = 1;
        r.FlagPraktikum1 = 1;
        r.AusbildungBezeichnung1 = u"Praktikum Tischlerei"_s;
        // The flag for leisure is not set in this test, so the tick on step 9 checked below has to
        // come from this text.
        r.Hobby2 = u"Fußball"_s;
        p.main().set(u"BerufsartBox"_s, ControlProperty::ListIndex, 6);
        p.kind.BerufsartBoxSub();
        for (int i : {3, 5, 7, 8})
            QVERIFY(!p.main().isVisible(entryName(PanelArray::Leben, i)));
        // The pupil kinds bring their own positions, with the tick 40 below the entry. They differ
        // from those of LinkesMenueFormatierenSub, which puts entry 4 at 749 in pupil mode.
        QCOMPARE(p.top(entryName(PanelArray::Leben, 4)), 1080);
        QCOMPARE(p.top(markName(PanelArray::Leben, 4)), 1120);
        QCOMPARE(p.top(entryName(PanelArray::Leben, 9)), 1560);
        QCOMPARE(p.height(u"AssistentLebenPicture"_s), 2100);
        QCOMPARE(p.height(u"AssistentSchreibenPicture"_s), 1650);
        QCOMPARE(p.main().get(entryName(PanelArray::Leben, 4), ControlProperty::Text).toString(), u"Praktikum"_s);
        QVERIFY(!p.main().isVisible(u"AssistentStatus_2"_s));
        QVERIFY(p.main().get(markName(PanelArray::Leben, 4), ControlProperty::Value).toBool());
        QVERIFY(p.main().get(markName(PanelArray::Leben, 9), ControlProperty::Value).toBool());

        // Back to a normal kind: the steps come back, the slots keep their entries.
        const Bewerbungsdaten before = r;
        p.main().set(u"BerufsartBox"_s, ControlProperty::ListIndex, 0);
        p.kind.BerufsartBoxSub();
        QCOMPARE(r.BerufsArt, 0);
        // Put back by hand so that the kind does not count as a difference. The comparison then
        // shows that the change of kind altered nothing else in the record.
        r.BerufsArt = before.BerufsArt;
        QCOMPARE(r, before);
        for (int i : {3, 5, 7, 8, 9})
            QVERIFY(p.main().isVisible(entryName(PanelArray::Leben, i)));
        // Each shown entry below the one before it, the panel around them all.
        for (int i = 1; i < 10; ++i) {
            const QString entry = entryName(PanelArray::Leben, i);
            const QString above = entryName(PanelArray::Leben, i - 1);
            // Neighbouring entries may overlap by one, as the -1 in their positions brings with
            // it.
            QVERIFY2(p.top(entry) >= p.top(above) + p.height(above) - 1, qPrintable(entry));
        }
        // (within a pixel: the last entry is 10 twips taller than the others)
        QVERIFY(p.height(u"AssistentLebenPicture"_s) + 15
                >= p.top(entryName(PanelArray::Leben, 9)) + p.height(entryName(PanelArray::Leben, 9)));
        QVERIFY(p.main().isVisible(u"AssistentStatus_2"_s));
        // In line with the other entries, as the panel showed it before the pupils' menus.
        QCOMPARE(p.main().get(entryName(PanelArray::Leben, 4), ControlProperty::Text).toString(), u"Ausbildung"_s);

        // Pupils' list and sector list.
        p.main().set(u"BerufsartSchuelerBox"_s, ControlProperty::ListIndex, 1);
        p.kind.BerufsartSchuelerBoxSub();
        QCOMPARE(r.BerufsArt, 6);
        QCOMPARE(p.state.PraktikumFlag, 1);
        QVERIFY(!p.main().get(entryName(PanelArray::Leben, 5), ControlProperty::Enabled).toBool());
        // Choosing a sector stores its number and has the letter preview jump to the job offer,
        // the part that depends on it.
        p.kind.berufsSegmentChosen(3);
        QCOMPARE(r.BerufsSegment, 3);
        QCOMPARE(p.hooks.previews.last(), u"letter||Stellenangebot:"_s);
    }

    void careerBar()
    {
        Panel p;
        p.windows.load(u"Schreiben_Assi"_s);
        // Works on the same context as the panel, so the frames it shows belong to the letter
        // wizard loaded above.
        CareerBar bar(p.ctx);
        // With no job in the record the notice frame shows instead of the description, but the
        // wizard's button is pressed all the same.
        bar.clicked(u"btnStellenbeschreibung"_s);
        QVERIFY(p.visible(u"Schreiben_Assi"_s, u"BeschreibungKeinFrame"_s));
        QVERIFY(!p.visible(u"Schreiben_Assi"_s, u"StellenBeschreibungFrame"_s));
        QVERIFY(p.log.presses.contains(u"Schreiben_Assi.btnBeschreibung"_s));

        Bewerbungsdaten &r = p.state.record;
        // Jobs 2 and 5 are both marked for the letter. The caption checked below takes the name of
        // job 5.
        r.WerdegangTaetigkeit2 = r.WerdegangTaetigkeit5 = u"j"_s;
        r.FlagStelle2 = r.FlagStelle5 = 1;
        r.Taetigkeit5 = u"Koch"_s;
        bar.clicked(u"btnStellenbeschreibung"_s);
        QVERIFY(!p.visible(u"Schreiben_Assi"_s, u"BeschreibungKeinFrame"_s));
        QCOMPARE(p.wizard(u"Schreiben_Assi"_s, u"StellenBeschreibungFrame"_s, ControlProperty::Text).toString(),
                 u"Tätigkeitsbeschreibung für ''Koch'':"_s);

        // A family without CV entries shows the notice.
        bar.clicked(u"btnStudium"_s);
        QVERIFY(p.visible(u"Schreiben_Assi"_s, u"StudiumFrame"_s));
        QVERIFY(p.visible(u"Schreiben_Assi"_s, u"FehlendeLLEingabenLabel"_s));
        QVERIFY(!p.visible(u"Schreiben_Assi"_s, u"StellenBeschreibungFrame"_s));

        // Pointing at entry 3 opens the side bar and marks the entry with arrows; pointing at
        // another entry closes the bar.
        bar.letterEntryHovered(3);
        QVERIFY(p.main().isVisible(u"WerdegangCoolbar"_s));
        QCOMPARE(p.main().get(u"AssistentStatusSchreiben_3"_s, ControlProperty::Text).toString(), u"      Werdegang >>>"_s);
        bar.letterEntryHovered(5);
        QVERIFY(!p.main().isVisible(u"WerdegangCoolbar"_s));
        // Needs the panel because pointing at the bar chooses step 3 of the letter through it.
        bar.barHovered(p.panel);
        QCOMPARE(p.state.wizards.AnschreibenSchritt, 3);
        // The marked jobs do not count as rated yet; one filled description field, Gebiet, is
        // enough to turn the answer to true.
        QVERIFY(CareerBar::rated(r, u"btnStellenbeschreibung"_s) == false);
        r.Gebiet = u"x"_s;
        QVERIFY(CareerBar::rated(r, u"btnStellenbeschreibung"_s));
    }

    void timerTxtHidesNotices()
    {
        Panel p;
        // The notices are made visible by hand, so that a single tick has something to hide in
        // both wizards.
        p.windows.load(u"Leben_Assi"_s)->setControlProperty(u"TXTInfo"_s, ControlProperty::Visible, true);
        ManagedWindow *letter = p.windows.load(u"Schreiben_Assi"_s);
        letter->setControlProperty(u"TXTInfo"_s, ControlProperty::Visible, true);
        letter->setControlProperty(u"InfoZeile"_s, ControlProperty::Visible, true);
        p.panel.timerTxtTick();
        QVERIFY(!p.visible(u"Leben_Assi"_s, u"TXTInfo"_s));
        QVERIFY(!p.visible(u"Schreiben_Assi"_s, u"TXTInfo"_s));
        QVERIFY(!p.visible(u"Schreiben_Assi"_s, u"InfoZeile"_s));
    }

    void wizardsGetEveryControlTheSwitchesUse()
    {
        Panel p;
        p.panel.startGuidedMode(false);
        // The first three documents have steps; the cover sheet has none and is left out.
        for (int d = 0; d < 3; ++d) {
            p.panel.choose(PanelArray::Dokument, d);
            const PanelArray array = stepArrayOfDocument(d);
            for (int i = 0; i < entryCount(array); ++i) {
                // Needed because choosing an entry that is already chosen raises nothing: opening
                // the document has chosen step 0, and the first round would otherwise pass without
                // running the switch.
                p.panel.unchooseAll(array);
                p.panel.choose(array, i);
            }
        }
        // Every control the switches reach exists: the fixture fails on any other.
        QCOMPARE(p.state.wizards.AssistentStartFlag, 1);
    }
};

// Runs the slots without a GUI application, so the tests must keep to the fixture's windows and
// create no real widgets.
QTEST_GUILESS_MAIN(TestStatusPanel)
#include "tst_statuspanel.moc"
