#include "ProgramFixture.h"

#include "FakePlatform.h"
#include "letter/LetterWizardFields.h"
#include "letter/LetterWizardTexts.h"
#include "letter/ui/LetterPreviewPane.h"
#include "letter/ui/SchreibenAssi.h"
#include "management/ApplicationTable.h"
#include "management/ApplicationTableFile.h"
#include "record/DataFileReader.h"
#include "record/AtomicFile.h"
#include "record/DataFileWriter.h"
#include "richtext/ui/RichTextEditor.h"
#include "session/AppContext.h"
#include "session/MainWindow.h"
#include "session/ui/Twips.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QToolButton>
#include <QTest>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;

namespace {

// The program's real windows over the sample application, with the main window loaded.
struct Program : ProgramFixture
{
    Program()
    {
        QDir().mkpath(paths().datenOrdner());
        state.AktuellerBenutzer = u"Benutzer1"_s;
        state.language.setEingabeSprache(u"DE"_s);
        windows.load(u"Vantor"_s);
    }

    void loadSample()
    {
        QString error;
        DataFileReader::readFile(QStringLiteral(KD_TEST_DATA_DIR "/applications/muster.kvf"), state.record, {}, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    SchreibenAssi *open() { return windows.load<SchreibenAssi>(u"Schreiben_Assi"_s); }
    QVariant wizard(const QString &control, ControlProperty property)
    {
        ManagedWindow *w = windows.find(u"Schreiben_Assi"_s);
        return w ? w->controlProperty(control, property) : QVariant();
    }
    QString text(const QString &control) { return wizard(control, ControlProperty::Text).toString(); }
    bool value(const QString &control) { return wizard(control, ControlProperty::Value).toBool(); }
    bool shows(const QString &control) { return wizard(control, ControlProperty::Visible).toBool(); }

    QByteArray dataFileBytes()
    {
        const QString path = dataFile(u"vorher.kvf"_s);
        if (!DataFileWriter::write(path, state.record, DataFileLayout::Data))
            return {};
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QList<ApplicationTable::Cells> tableRows()
    {
        QFile file(paths().verwaltungDatDatei(state.AktuellerBenutzer));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return ApplicationTableFile::parse(file.readAll());
    }
};

// The preview's text as the pane shows it.
QString previewText(SchreibenAssi *w)
{
    return w->previewEditor()->document().body()->toPlainText();
}

QString cell(const ApplicationTable::Cells &cells, int spalte)
{
    return cells[size_t(spalte - 1)];
}

// Letter answers beside the sample's CV, one for each kind of control the load fills.
void answerLetter(Bewerbungsdaten &r)
{
    r.Beruf = u"Industriekaufmann"_s;
    r.Firmenname = u"Muster AG"_s;
    r.Firmenort = u"80331 München"_s;
    r.FirmaLand = u"DEUTSCHLAND"_s;
    r.LandInAdresseAngebenFlag = true;
    r.Ansprech = u"J"_s;
    r.Geschlecht = u"Frau"_s;
    r.Anrede = u"Schneider"_s;
    r.StellenAngebot = u"j"_s;
    r.StellenAngebotZ = u"i"_s;
    r.QuelleInternet = u"Jobportal"_s;
    r.Zeitung = u"Tagblatt"_s;
    r.Artikel = u"dem"_s;
    r.Einleitungssatz1.clear();
    r.Gehalt.clear();
    r.WerdegangStudium1 = u"n"_s;
    r.Sprache1 = u"Englisch"_s;
    r.WerdegangSprache1 = u"g"_s;
    r.Reise = u"j"_s;
    r.ReiseBereitschaft = u"n"_s;
    r.JetzigeStelle = u"n"_s;
    r.Frei = u"n"_s;
    r.Arbeitsbeginn = u"1. Mai"_s;
    r.Grund = 9;
    r.Begruendung = u"Ich möchte in die Region zurück."_s;
    r.DeckAnschreiben = u"j"_s;
    r.StatusDeck = 3;
    r.Engagement = u"j"_s;
}

} // namespace

class TestSchreibenAssi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Loading shows the record in the controls, in either interface and mode, and changes
    // nothing of it: the data file written afterwards is the one written before.
    void loadShowsTheRecordAndChangesNothing_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("pupil");
        QTest::newRow("German, standard") << u"DE"_s << false;
        QTest::newRow("German, pupil") << u"DE"_s << true;
        QTest::newRow("English, standard") << u"EN"_s << false;
        QTest::newRow("English, pupil") << u"EN"_s << true;
    }
    void loadShowsTheRecordAndChangesNothing()
    {
        QFETCH(QString, language);
        QFETCH(bool, pupil);
        Program p;
        p.loadSample();
        answerLetter(p.state.record);
        p.state.language.setEingabeSprache(language);
        p.state.SchuelerversionFlag = pupil ? 1 : 0;
        p.state.app.DatenGeaendertFlag = 0;
        const QByteArray before = p.dataFileBytes();
        QVERIFY(!before.isEmpty());

        SchreibenAssi *w = p.open();
        QVERIFY(w);
        w->show();
        QVERIFY(p.asker.asked.isEmpty()); // the sample's CV is complete
        QCOMPARE(p.state.SchreibenAssiOffenFlag, qint16(1));

        const Bewerbungsdaten &r = p.state.record;
        const QList<std::pair<QString, QString>> texts = {
            {u"BerufBox"_s, r.Beruf},
            {u"FirmennameBox"_s, r.Firmenname},
            {u"FirmenortBox"_s, r.Firmenort},
            {u"FirmenstrasseBox"_s, r.Firmenstrasse},
            {u"AnredeBox"_s, u"Schneider"_s},
            {u"QuelleBox"_s, u"Jobportal"_s},
            {u"Sprache1Box"_s, u"Englisch"_s},
            {u"ArbeitsbeginnBox"_s, u"1. Mai"_s},
            {u"BegruendungBox"_s, r.Begruendung},
            {u"Studium1Box"_s, r.Studium1},
            {u"Stelle1Box"_s, r.Stelle1},
            {u"GehaltBox"_s, u" EUR"_s},
            {u"LandCombo"_s, u"Deutschland"_s},
            {u"Einleitungssatz1Box"_s, LetterWizardTexts::defaultOpening1(pupil, r.Beruf)},
        };
        for (const auto &[control, expected] : texts)
            QVERIFY2(p.text(control) == expected, qPrintable(control + u": " + p.text(control)));
        for (const char16_t *option : {u"AnsprechpartnerOptionJa", u"FrauOption", u"StellenangebotOptionJa",
                                       u"StellenangebotQuelle_1", u"QuelleArtikelOptionDem", u"DienstreisenOptionJa",
                                       u"DienstreisenBereitOptionNein", u"JetzigeStelleOptionNein", u"FreiOptionNein",
                                       u"GrundOption_9", u"CheckAnschreiben", u"StudiumUnwichtig_1",
                                       u"WerdegangSpracheOptionGut_1", u"EngagementJa", u"LandCheck", u"AnlagenOrtOption_1"})
            QVERIFY2(p.value(QString::fromUtf16(option)), qPrintable(QString::fromUtf16(option)));
        for (const char16_t *option : {u"ansprechpartnerOptionNein", u"HerrOption", u"StellenangebotOptionNein",
                                       u"FreiOptionJa", u"CheckLebenslauf", u"studiumWichtig_1", u"EngagementNein"})
            QVERIFY2(!p.value(QString::fromUtf16(option)), qPrintable(QString::fromUtf16(option)));
        // The frames that follow the answers.
        for (const char16_t *shown : {u"NameFrame", u"DienstreisenBereitFrame", u"FreiFrame", u"Image5"})
            QVERIFY2(p.shows(QString::fromUtf16(shown)), qPrintable(QString::fromUtf16(shown)));
        for (const char16_t *hidden : {u"FristFrame", u"UmzugBereitFrame", u"KeinStellenangebotFrame", u"LeitendTaetigFrame"})
            QVERIFY2(!p.shows(QString::fromUtf16(hidden)), qPrintable(QString::fromUtf16(hidden)));
        // A slot without an entry cannot be rated.
        QVERIFY(p.wizard(u"StelleWichtig_1"_s, ControlProperty::Enabled).toBool());
        QVERIFY(!p.wizard(u"StelleWichtig_10"_s, ControlProperty::Enabled).toBool());

        // The modes.
        const MainWindow main = p.main();
        QCOMPARE(p.shows(u"VoraussetzungPicture"_s), !pupil);
        QCOMPARE(p.shows(u"StellenprofilButton"_s), !pupil);
        QCOMPARE(p.shows(u"CoolbarTextVarianten_0"_s), !pupil);
        QCOMPARE(p.shows(u"BerufstypOption_0"_s), !pupil);
        QCOMPARE(main.isVisible(u"AssistentStatusSchreiben_3"_s), !pupil);
        QCOMPARE(main.get(u"AssistentStatusSchreiben_4"_s, ControlProperty::Top).toInt(), pupil ? 1080 : 1320);
        QCOMPARE(main.get(u"AssistentSchreibenPicture"_s, ControlProperty::Height).toInt(), pupil ? 1650 : 2850);
        const bool english = language == u"EN";
        QCOMPARE(p.text(u"Frame18"_s), pupil && !english ? u"Sind Sie noch in schulischer Ausbildung?"_s
                                                        : u"Sind Sie noch in einem Arbeitsverhältnis?"_s);
        QCOMPARE(p.text(u"weiter"_s), english ? u"Next/Continue"_s : u"Weiter"_s);
        QCOMPARE(p.text(u"HerrOption"_s), english ? u"Mister"_s : u"Herr"_s);
        QCOMPARE(p.text(u"StelleWichtig_3"_s), english ? u"Yes"_s : u"ja"_s);
        QCOMPARE(p.text(u"WeiterbildungUnwichtig_2"_s), english ? u"unimportant"_s : u"unwichtig"_s);
        QCOMPARE(p.text(u"GehaltFrame"_s), english ? u" Is there a demand for your salary expectations?"_s
                                                   : u"Ist die Angabe einer Gehaltsvorstellung gefordert?"_s);

        // The first preview was built, and nothing of the application changed.
        QVERIFY(w->previewPane()->shownCount() >= 1);
        QCOMPARE(p.state.app.DatenGeaendertFlag, qint16(0));
        QCOMPARE(p.dataFileBytes(), before);
    }

    // The kind of application changes the salary question and the senior-position question.
    void kindLayout_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("salary");
        QTest::addColumn<bool>("senior");
        QTest::newRow("standard") << 0 << u"Ist die Angabe einer Gehaltsvorstellung gefordert?"_s << false;
        QTest::newRow("worker") << 1 << u"Ist die Angabe einer Lohnvorstellung gefordert?"_s << false;
        QTest::newRow("management") << 3 << u"Ist die Angabe einer Gehaltsvorstellung gefordert?"_s << true;
    }
    void kindLayout()
    {
        QFETCH(int, kind);
        QFETCH(QString, salary);
        QFETCH(bool, senior);
        Program p;
        p.loadSample();
        p.state.record.BerufsArt = qint16(kind);
        QVERIFY(p.open());
        QCOMPARE(p.text(u"GehaltFrame"_s), salary);
        QCOMPARE(p.shows(u"LeitendTaetigFrame"_s), senior);
        QCOMPARE(p.text(u"Einleitungssatz2Box"_s), LetterWizardTexts::defaultOpening2(false, kind, p.state.record.Beruf));
    }

    // Jobs in slots 1 to 15: the wizard shows slots 6 to 15, the record keeps its slots.
    void jobsAboveTenAreShownWithoutMovingTheRecord()
    {
        Program p;
        p.loadSample();
        QString *employers[] = {&p.state.record.Stelle1, &p.state.record.Stelle6, &p.state.record.Stelle15};
        *employers[0] = u"Erste GmbH"_s;
        *employers[1] = u"Sechste GmbH"_s;
        *employers[2] = u"Fünfzehnte GmbH"_s;
        p.state.record.FlagStelle15 = 1;
        const QByteArray before = p.dataFileBytes();
        SchreibenAssi *w = p.open();
        QVERIFY(w);
        QCOMPARE(w->jobOffset(), 5);
        QCOMPARE(p.text(u"Stelle1Box"_s), u"Sechste GmbH"_s);
        QCOMPARE(p.text(u"Stelle10Box"_s), u"Fünfzehnte GmbH"_s);
        QCOMPARE(p.state.record.Stelle1, u"Erste GmbH"_s);
        QCOMPARE(p.dataFileBytes(), before);

        p.state.record.FlagStelle15 = 0;
        p.windows.unload(u"Schreiben_Assi"_s);
        w = p.open();
        QCOMPARE(w->jobOffset(), 0);
        QCOMPARE(p.text(u"Stelle1Box"_s), u"Erste GmbH"_s);
    }

    // The wizard's height follows the main window's within its limits, and the parts that hang
    // from the bottom follow it.
    void sizeFollowsTheMainWindow_data()
    {
        QTest::addColumn<int>("mainHeight");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("conditionsTop");
        QTest::newRow("small") << 8000 << 7450 << 3720;
        QTest::newRow("middle") << 11000 << 9300 << 3800;
        QTest::newRow("large") << 20000 << 12000 << 6500;
    }
    void sizeFollowsTheMainWindow()
    {
        QFETCH(int, mainHeight);
        QFETCH(int, height);
        QFETCH(int, conditionsTop);
        QCOMPARE(SchreibenAssi::wizardHeight(mainHeight), height);
        Program p;
        p.loadSample();
        auto *main = dynamic_cast<QWidget *>(p.main().window());
        QVERIFY(main);
        main->resize(main->width(), Twips::toPixels(mainHeight));
        SchreibenAssi *w = p.open();
        QVERIFY(w);
        const int actual = SchreibenAssi::wizardHeight(Twips::fromPixels(main->frameGeometry().height()));
        QCOMPARE(p.wizard(u"AssiStellenangebot"_s, ControlProperty::Height).toInt(), actual - 1400);
        QCOMPARE(p.wizard(u"OK"_s, ControlProperty::Top).toInt(), actual - 600);
        QCOMPARE(p.wizard(u"Picture11"_s, ControlProperty::Height).toInt(), actual - 1500);
        if (actual == height)
            QCOMPARE(p.wizard(u"VoraussetzungPicture"_s, ControlProperty::Top).toInt(), conditionsTop);
    }

    // A CV without name, town or first school: the question is asked once a run when answered
    // No; Yes opens the CV wizard instead and asks again next time.
    void incompleteCvAsks()
    {
        Program p;
        p.asker.answers.enqueue(Prompt::Answer::No);
        QVERIFY(p.open());
        QCOMPARE(p.asker.asked.size(), 1);
        QCOMPARE(p.asker.asked.first().title, u"Hinweis:"_s);
        QCOMPARE(p.asker.asked.first().text, LetterWizardTexts::completenessQuestion());
        QCOMPARE(p.state.FehlendeLebenslaufDatenHinweisFlag, qint16(-1));
        QCOMPARE(p.text(u"Einleitungssatz1Box"_s), LetterWizardTexts::defaultOpening1(false, QString()));
        p.windows.unload(u"Schreiben_Assi"_s);
        QVERIFY(p.open());
        QCOMPARE(p.asker.asked.size(), 1);

        Program yes;
        yes.asker.answers.enqueue(Prompt::Answer::Yes);
        SchreibenAssi *w = yes.open();
        QVERIFY(w && w->loadStopped());
        QVERIFY(QTest::qWaitFor([&yes] { return yes.windows.isLoaded(u"Leben_Assi"_s); }, 2000));
        QVERIFY(!yes.windows.isLoaded(u"Schreiben_Assi"_s));
        QCOMPARE(yes.state.FehlendeLebenslaufDatenHinweisFlag, qint16(0));
        QCOMPARE(yes.state.SchreibenAssiOffenFlag, qint16(0));
    }

    // Typing into a field of each step stores it at once and rebuilds the preview; the fields of
    // the letter's head show in the preview, with the caret behind them.
    void everyStepsFieldsReachTheRecordAndThePreview_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("inPreview");
        QTest::newRow("0 job title") << u"BerufBox"_s << u"Beruf"_s << u"Lagerist"_s << true;
        QTest::newRow("0 company") << u"FirmennameBox"_s << u"Firmenname"_s << u"Alpha GmbH"_s << true;
        QTest::newRow("0 street") << u"FirmenstrasseBox"_s << u"Firmenstrasse"_s << u"Ringweg 2"_s << true;
        QTest::newRow("0 department") << u"FirmenabteilungBox"_s << u"FirmenAbteilung"_s << u"Einkauf"_s << true;
        QTest::newRow("1 date of the offer") << u"AnzeigendatumQuelleBox"_s << u"Anzeigendatum"_s << u"3.4.2026"_s << false;
        QTest::newRow("1 requirement") << u"StellenprofilTextBox_2"_s << u"FirmaFachwissen1"_s << u"SAP"_s << false;
        QTest::newRow("2 notice") << u"FristBox"_s << u"Frist"_s << u"drei Monate"_s << false;
        QTest::newRow("3 task") << u"AufgabeBox"_s << u"Aufgabe"_s << u"Disposition"_s << false;
        QTest::newRow("4 language") << u"Sprache2Box"_s << u"Sprache2"_s << u"Polnisch"_s << false;
        QTest::newRow("5 knowledge") << u"SonstigeKenntnisseBox_3"_s << u"SonstigeKenntnis3"_s << u"Staplerschein"_s
                                     << false;
        QTest::newRow("8 own reason") << u"BegruendungBox"_s << u"Begründung"_s << u"Umzug"_s << false;
        QTest::newRow("9 licence") << u"FuehrerscheinKlasseBox"_s << u"Führerscheinklasse"_s << u"B"_s << false;
        QTest::newRow("enclosures") << u"Anlage2Box"_s << u"Anlage2"_s << u"Zeugnisse"_s << false;
    }
    void everyStepsFieldsReachTheRecordAndThePreview()
    {
        QFETCH(QString, box);
        QFETCH(QString, tag);
        QFETCH(QString, typed);
        QFETCH(bool, inPreview);
        Program p;
        p.loadSample();
        SchreibenAssi *w = p.open();
        QVERIFY(w);
        w->show();
        auto *edit = w->findChild<QLineEdit *>(box);
        QVERIFY(edit);
        edit->clear();
        const int shown = w->previewPane()->shownCount();
        QTest::keyClicks(edit, typed);
        QCOMPARE(LetterWizardFields::text(p.state.record, tag), typed);
        QCOMPARE(p.state.app.DatenGeaendertFlag, qint16(-1));
        QVERIFY(w->previewPane()->shownCount() > shown);
        if (inPreview) {
            const QString text = previewText(w);
            const qsizetype at = text.indexOf(typed);
            QVERIFY2(at >= 0, qPrintable(text.left(300)));
            QVERIFY(w->previewPane()->caret() > at + typed.size());
        }
    }

    // The company's name keeps its done flag and its first-input count; Esc brings back the
    // name the box had when it got the focus.
    void companyNameFlagCountAndEscape()
    {
        Program p;
        p.loadSample();
        Bewerbungsdaten &r = p.state.record;
        r.Firmenname.clear();
        r.FlagFirmenadresse = 0;
        r.StatusSchreiben = 0;
        SchreibenAssi *w = p.open();
        w->show();
        auto *name = w->findChild<QLineEdit *>(u"FirmennameBox"_s);
        name->setFocus();
        QTest::keyClicks(name, u"AB"_s);
        QCOMPARE(r.FlagFirmenadresse, qint16(1));
        QCOMPARE(r.StatusSchreiben, qint16(1));
        QTest::keyClick(name, Qt::Key_Backspace);
        QTest::keyClick(name, Qt::Key_Backspace);
        QCOMPARE(r.StatusSchreiben, qint16(0));
        QCOMPARE(r.FlagFirmenadresse, qint16(0));
        QTest::keyClicks(name, u"Neu"_s);
        QTest::keyClick(name, Qt::Key_Escape);
        QCOMPARE(name->text(), QString());
        QCOMPARE(r.Firmenname, QString());
    }

    // Leaving the company's street offers the spelling with "ß" once a run.
    void streetSpellingOnceARun()
    {
        Program p;
        p.loadSample();
        SchreibenAssi *w = p.open();
        w->show();
        auto *street = w->findChild<QLineEdit *>(u"FirmenstrasseBox"_s);
        const auto leave = [street] {
            QFocusEvent out(QEvent::FocusOut);
            QApplication::sendEvent(street, &out);
        };
        street->setText(u"Hauptstrasse 1"_s);
        p.asker.answers.enqueue(Prompt::Answer::Yes);
        leave();
        QCOMPARE(p.asker.asked.size(), 1);
        QCOMPARE(street->text(), u"Hauptstraße 1"_s);
        QCOMPARE(p.state.record.Firmenstrasse, u"Hauptstraße 1"_s);
        street->setText(u"Nebenstrasse 2"_s);
        leave();
        QCOMPARE(p.asker.asked.size(), 1);
        QCOMPARE(p.state.record.Firmenstrasse, u"Nebenstrasse 2"_s);
    }

    // A variant bar stores its style and the preview's sentence changes with it.
    void variantBarChangesThePreviewsSentence()
    {
        Program p;
        p.loadSample();
        Bewerbungsdaten &r = p.state.record;
        r.StellenAngebot = u"j"_s;
        r.StellenAngebotZ = u"j"_s;
        r.Zeitung = u"Tagblatt"_s;
        r.Artikel = u"der"_s;
        r.VarianteStellenangebot = 0;
        SchreibenAssi *w = p.open();
        w->show();
        const QString first = previewText(w);
        QVERIFY(first.contains(u"Tagblatt"_s));
        QTest::mouseClick(w->findChild<QToolButton *>(u"CoolbarTextVarianten_0_3"_s), Qt::LeftButton);
        QCOMPARE(r.VarianteStellenangebot, qint16(2));
        const QString third = previewText(w);
        QVERIFY(third.contains(u"Tagblatt"_s));
        QVERIFY(third != first);
        QTest::mouseClick(w->findChild<QToolButton *>(u"CoolbarTextVarianten_0_1"_s), Qt::LeftButton);
        QCOMPARE(r.VarianteStellenangebot, qint16(0));
        QCOMPARE(previewText(w), first);
    }

    // The whole-letter switches, by mouse and by keyboard alike; the country in upper case.
    void switchesAndCountry()
    {
        Program p;
        p.loadSample();
        Bewerbungsdaten &r = p.state.record;
        r.LandInAdresseAngebenFlag = false;
        SchreibenAssi *w = p.open();
        w->show();
        auto *management = w->findChild<QAbstractButton *>(u"BerufstypOption_3"_s);
        management->setFocus();
        QTest::keyClick(management, Qt::Key_Space);
        QCOMPARE(r.BerufsArt, qint16(3));
        auto *land = w->findChild<QAbstractButton *>(u"LandCheck"_s);
        land->setFocus();
        QTest::keyClick(land, Qt::Key_Space);
        QVERIFY(r.LandInAdresseAngebenFlag);
        QCOMPARE(r.FirmaLand, u"DEUTSCHLAND"_s);
        auto *combo = w->findChild<QComboBox *>(u"LandCombo"_s);
        combo->setCurrentIndex(combo->findText(u"Anderes Land!"_s));
        QCOMPARE(r.FirmaLand, u"ANDERES LAND!"_s);
        QVERIFY(previewText(w).contains(u"ANDERES LAND!"_s));
        auto *modern = w->findChild<QAbstractButton *>(u"ModernCheck"_s);
        QTest::mouseClick(modern, Qt::LeftButton, {}, QPoint(6, modern->height() / 2));
        QCOMPARE(p.state.benutzerCfg.TextvarianteSelbstsicher, qint16(1));
    }

    // Map and route open the installation's pages with the encoded places; without the pages'
    // addresses the buttons are hidden.
    void mapAndRoute()
    {
        Program p;
        p.loadSample();
        Bewerbungsdaten &r = p.state.record;
        r.Firmenort = u"80331 München"_s;
        r.Firmenstrasse = u"Hauptstraße 5 & Hof #2"_s;
        r.Postleitzahl = u"10115"_s;
        r.Wohnort = u"Berlin"_s;
        r.Strasse = u"Große Allee 3"_s;
        {
            SchreibenAssi *w = p.open();
            QVERIFY(!p.shows(u"MapCommand"_s));
            QVERIFY(!p.shows(u"RouteCommand"_s));
            QVERIFY(w);
            p.windows.unload(u"Schreiben_Assi"_s);
        }
        const QString ini = p.paths().settingsFiles().first();
        QDir().mkpath(QFileInfo(ini).absolutePath());
        QVERIFY(AtomicFile::write(ini, "[Installation]\nKartenSeitenAdresse=https://karten.example/maps.html\n"
                                       "RoutenSeitenAdresse=https://karten.example/route.html\n"));
        SchreibenAssi *w = p.open();
        QVERIFY(p.shows(u"MapCommand"_s));
        auto *desktop = static_cast<RecordingDesktop *>(p.platform.desktop.get());
        QTest::mouseClick(w->findChild<QPushButton *>(u"MapCommand"_s), Qt::LeftButton);
        QTest::mouseClick(w->findChild<QPushButton *>(u"RouteCommand"_s), Qt::LeftButton);
        QCOMPARE(desktop->calls.size(), 2);
        QCOMPARE(desktop->calls[0].target,
                 u"https://karten.example/maps.html?ort=80331+muenchen+hauptstrasse+5+%26+hof+%232"_s);
        QCOMPARE(desktop->calls[1].target, u"https://karten.example/route.html?ortstelle=80331+muenchen+hauptstrasse+5+%26+hof+%232"
                                           u"&orthome=10115+berlin+grosse+allee+3"_s);

        // Without the applicant's street the route asks for it in the own-address panel.
        r.Strasse.clear();
        QTest::mouseClick(w->findChild<QPushButton *>(u"RouteCommand"_s), Qt::LeftButton);
        QCOMPARE(desktop->calls.size(), 2);
        QVERIFY(p.shows(u"EigeneAdressePicture"_s));
        QCOMPARE(p.wizard(u"EigeneAdressePicture"_s, ControlProperty::Left).toInt(), 360);
        QVERIFY(p.asker.asked.last().text.startsWith(u"Bitte geben Sie Ihre Adresse ein."_s));
        auto *street = w->findChild<QLineEdit *>(u"AdresseBox_0"_s);
        street->clear();
        QTest::keyClicks(street, u"Neuer Weg 1"_s);
        QCOMPARE(r.Strasse, u"Neuer Weg 1"_s);
    }

    // Next and back through the main window's step list: the requirements panel stops once at
    // step 1, and back from step 2 lets it stop again.
    void nextAndBackThroughTheStepList()
    {
        Program p;
        p.loadSample();
        p.main().set(u"AssistentStatus_1"_s, ControlProperty::Value, true);
        SchreibenAssi *w = p.windows.find<SchreibenAssi>(u"Schreiben_Assi"_s);
        QVERIFY(w);
        QCOMPARE(p.state.AnschreibenSchritt, qint16(0));
        auto *next = w->findChild<QPushButton *>(u"weiter"_s);
        auto *back = w->findChild<QPushButton *>(u"Zurueck"_s);
        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(p.state.AnschreibenSchritt, qint16(1));
        QVERIFY(p.shows(u"AssiStellenangebot"_s));
        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(p.state.AnschreibenSchritt, qint16(1));
        QVERIFY(p.shows(u"StellenprofilPicture"_s));
        QCOMPARE(p.state.app.StellenprofilOffenFlag, qint16(-1));
        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(p.state.AnschreibenSchritt, qint16(2));
        QVERIFY(p.shows(u"AssiArbeitsbeginn"_s));
        QTest::mouseClick(back, Qt::LeftButton);
        QCOMPARE(p.state.AnschreibenSchritt, qint16(1));
        QCOMPARE(p.state.app.StellenprofilOffenFlag, qint16(0));
        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(p.state.AnschreibenSchritt, qint16(1));
        QVERIFY(p.shows(u"StellenprofilPicture"_s));
    }

    // Closing records the application in the table: the employer's row with its cells and
    // dates; closing again updates the same row.
    void closingRecordsTheApplication()
    {
        Program p;
        p.loadSample();
        p.state.record.Firmenname.clear();
        p.state.record.Beruf.clear();
        p.state.record.Firmenort = u"D-80331 München"_s;
        SchreibenAssi *w = p.open();
        QVERIFY(w);
        w->show();
        QTest::keyClicks(w->findChild<QLineEdit *>(u"FirmennameBox"_s), u"Muster AG"_s);
        QTest::keyClicks(w->findChild<QLineEdit *>(u"BerufBox"_s), u"Einkaufsleiter"_s);
        QCOMPARE(p.state.record.Firmenname, u"Muster AG"_s);
        QCOMPARE(p.state.app.DatenGeaendertFlag, qint16(-1));
        p.windows.unload(u"Schreiben_Assi"_s);
        QCOMPARE(p.state.SchreibenAssiOffenFlag, qint16(0));

        const QDate today = QDate::currentDate();
        QList<ApplicationTable::Cells> rows = p.tableRows();
        QCOMPARE(rows.size(), 3); // a new table's three rows, the first one used
        using namespace Spalte;
        QCOMPARE(cell(rows[0], SpalteBewerbungAls), u"Einkaufsleiter"_s);
        QCOMPARE(cell(rows[0], SpalteArbeitgeber), u"Muster AG"_s);
        QCOMPARE(cell(rows[0], SpalteAbteilung), p.state.record.FirmenAbteilung);
        QCOMPARE(cell(rows[0], SpalteAnrede), p.state.record.Geschlecht);
        QCOMPARE(cell(rows[0], SpalteAnsprechpartner), p.state.record.Anrede);
        QCOMPARE(cell(rows[0], SpaltePLZ), u"D-80331"_s);
        QCOMPARE(cell(rows[0], SpalteOrt), u"München"_s);
        QCOMPARE(cell(rows[0], SpalteStrasse), p.state.record.Firmenstrasse);
        QCOMPARE(cell(rows[0], SpalteBeworbenAm), today.toString(u"dd.MM.yyyy"_s));
        QCOMPARE(cell(rows[0], SpalteTerminNachfrage), today.addDays(20).toString(u"dd.MM.yyyy"_s));
        QCOMPARE(cell(rows[0], SpalteStatusBewerbung), u"offen"_s);
        QCOMPARE(cell(rows[0], SpalteStatusDatum), QString());
        QVERIFY(cell(rows[1], SpalteArbeitgeber).isEmpty());

        // The same employer again, now as a pupil's internship: the same row.
        p.state.SchuelerversionFlag = 1;
        p.state.PraktikumFlag = 1;
        p.state.record.Firmenort = u"München"_s;
        QVERIFY(p.open());
        p.windows.unload(u"Schreiben_Assi"_s);
        rows = p.tableRows();
        QCOMPARE(rows.size(), 3);
        QCOMPARE(cell(rows[0], SpalteArbeitgeber), u"Muster AG"_s);
        QCOMPARE(cell(rows[0], SpaltePLZ), QString());
        QCOMPARE(cell(rows[0], SpalteOrt), u"München"_s);
        QCOMPARE(cell(rows[0], SpalteStatusDatum), u"2"_s);
        QVERIFY(cell(rows[1], SpalteArbeitgeber).isEmpty());
    }

    // A table file that cannot be written is reported, and the row is kept for the next write.
    void failedTableWriteIsReportedAndKept()
    {
        Program p;
        p.loadSample();
        const QString path = p.paths().verwaltungDatDatei(p.state.AktuellerBenutzer);
        QVERIFY(QDir().mkpath(path)); // a folder where the file belongs
        QVERIFY(p.open());
        p.windows.unload(u"Schreiben_Assi"_s);
        QCOMPARE(p.asker.asked.size(), 1);
        QVERIFY(p.asker.asked.first().text.startsWith(u"Die Liste Ihrer Bewerbungen konnte nicht gespeichert werden"_s));

        QVERIFY(QDir(path).removeRecursively());
        p.state.record.Firmenname = u"Zweite AG"_s;
        QVERIFY(p.open());
        p.windows.unload(u"Schreiben_Assi"_s);
        const QList<ApplicationTable::Cells> rows = p.tableRows();
        QVERIFY(rows.size() >= 3);
        QCOMPARE(cell(rows[0], Spalte::SpalteArbeitgeber), u"Mittelhessische Fahrzeugteile GmbH"_s);
        QCOMPARE(cell(rows[1], Spalte::SpalteArbeitgeber), u"Zweite AG"_s);
    }
};

QTEST_MAIN(TestSchreibenAssi)
#include "tst_schreibenassi.moc"
