/*
 * Generates German and English cover letters from filled-in application records and checks the RTF
 * that comes out, byte for byte against stored files or by searching its text. Most tests put
 * answers into the record and settings into the state of a window, run the generator, then read
 * the letter back from the temporary folder. Preview tests instead collect the two passes handed
 * to a preview pane: the first may stop at an anchor, the second is the whole letter. Salutation,
 * subject and heading words are also tested by calling their functions directly, without a window.
 * Settings have to be in place before the run, because the checks look at what that run wrote.
 */
#include "letter/DruckenSchreiben.h"
#include "letter/LetterHead.h"
#include "letter/LetterJobOrder.h"
#include "letter/LetterRun.h"
#include "letter/LetterWizardAnswers.h"
#include "letter/QualificationParagraphs.h"
#include "platform/BlockTranslation.h"
#include "record/RtfCharacters.h"
#include "session/PlainWindow.h"
#include "session/WindowNames.h"
#include "session/WindowRegistry.h"

#include "LetterFixture.h"
#include "PreviewStandIn.h"
#include "TestSupport.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTest>

using namespace kd;
using namespace letterfixtures;

namespace {

// A file that cannot be read comes back as empty bytes, so to the callers a missing file looks the
// same as an empty one.
QByteArray readFile(const QString &path)
{
    return AtomicFile::read(path, test::AnyFileBytes).value_or(QByteArray());
}

// A failed check in here is recorded and returns from this helper only. The calling test function
// goes on with its next statement, so checks placed after the call still run.
void compareGolden(const QByteArray &actual, const QString &golden)
{
    const QString goldenPath = test::dataPath(u"letter/"_qs + golden);
    // The file is written before the comparison below reads it, so an update run compares the
    // output with itself. Such a run says nothing about whether the letter is right.
    if (qEnvironmentVariableIntValue("KD_UPDATE_GOLDEN") == 1)
        QVERIFY(AtomicFile::write(goldenPath, actual));
    const QString diff = test::firstDifference(readFile(goldenPath), actual);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

// A preview in the loaded wizard: two passes through the stand-in pane.
struct WizardPreview : Window
{
    // The order matters: the window is registered, the state is given the registry, and only then
    // is the window loaded by name. The pane is set last and collects the passes that the helpers
    // below read.
    WizardPreview()
    {
        // The letter wizard is loaded; the state learns so from the registry.
        windows.add(WindowNames::Schreiben_Assi,
                    [] { return std::make_unique<PlainWindow>(WindowNames::Schreiben_Assi, QString(), QStringList()); });
        // The state holds a plain pointer, so the registry has to be a member of this struct and
        // live as long as the preview runs.
        state.windows = &windows;
        windows.load(WindowNames::Schreiben_Assi);
        window.setPreviewTarget(&pane);
    }
    // Success means that the call reported no error, not that something was written: with a guard
    // active it is true as well while the pane receives no pass.
    bool run(const QString &anchor, const QString &word) { return window.preview(anchor, word).has_value(); }
    // Asking for the pass by value() gives empty bytes when there was no such pass, so a preview
    // that wrote nothing yields an empty text instead of an index failure.
    QString firstPass() const { return RtfCharacters::decode(pane.passes.value(0)); }
    QString secondPass() const { return RtfCharacters::decode(pane.passes.value(1)); }
    QString previewFile() const
    {
        // Reads the file from disk and not the pane's copy, so a test can compare what was shown
        // with what was written.
        return RtfCharacters::decode(readFile(paths.tempDocument(Paths::TempDocument::TXTSchreiben)));
    }

    WindowRegistry windows;
    PreviewStandIn pane;
};

// An applicant with fourteen jobs, the latest three as master; jobs rated in letter order.
void fourteenJobs(Bewerbungsdaten &r)
{
    // Position i becomes job i + 1: the three entries "Meister" at 11 to 13 are jobs 12 to 14. The
    // repeated titles form groups of neighbouring jobs, for instance three times "Monteur" at jobs
    // 7 to 9.
    const QStringList titles = {u"Aushilfe"_qs, u"Aushilfe"_qs, u"Lehrling"_qs, u"Geselle"_qs, u"Geselle"_qs,
                                u"Vorarbeiter"_qs, u"Monteur"_qs, u"Monteur"_qs, u"Monteur"_qs, u"Techniker"_qs,
                                u"Techniker"_qs, u"Meister"_qs, u"Meister"_qs, u"Meister"_qs};
    LetterJobOrder::Slots slots;
    for (int i = 0; i < 14; ++i) {
        slots.FlagStelle[i] = 1;
        slots.Taetigkeit[i] = titles.at(i);
        // The number in the company's name tells the jobs with equal titles apart. The English
        // letter names "Firma 14", which shows that the last slot is taken as the present job.
        slots.Stelle[i] = u"Firma %1"_qs.arg(i + 1);
    }
    slots.writeTo(r);
    // Just the ratings 3, 6, 9 and 10 are given. Ratings 4, 5, 7 and 8 have to stay unset here,
    // because goldenBodies checks that the run itself fills 4, 7 and 8 and leaves 5 empty.
    r.WerdegangTaetigkeit3 = u"j"_qs;
    r.WerdegangTaetigkeit6 = u"j"_qs;
    r.WerdegangTaetigkeit9 = u"j"_qs;
    r.WerdegangTaetigkeit10 = u"j"_qs;
    r.FlagWerdegangTaetigkeit = 1;
    r.JetzigeStelle = u"j"_qs;
    r.Eignung = u"j"_qs;
    // These terms come back one by one in the expected sentences of englishBody: the field of
    // work, the main tasks, the area of operation, the sector and the expert knowledge. Changing
    // one means changing that text and the stored German letter.
    r.Gebiet = u"Anlagenbau"_qs;
    r.Aufgabe = u"Wartung"_qs;
    r.Bereich = u"Montage"_qs;
    r.Branche = u"Maschinenbau"_qs;
    r.FirmaFachwissen1 = u"Hydraulik"_qs;
    r.VarianteStellenangebotArbeitgeberForderung = 1;
    // The German letter has a knowledge paragraph for this, which the anchor S6010 relies on. The
    // English letter must not mention it, and englishBody searches for this very word.
    r.SonstigeKenntnis1 = u"Excel"_qs;
    r.FlagSonstigekenntnisse1 = 1;
}

// An employee with an apprenticeship, studies, two internships, one job and two courses rated.
void educated(Bewerbungsdaten &r)
{
    r.BerufsArt = 2;
    r.Eignung = u"m"_qs;
    r.AusbildungBezeichnung1 = u"Industriekaufmann"_qs;
    r.WerdegangAusbildung1 = u"j"_qs;
    r.Studium1 = u"BWL"_qs;
    // In the English letter the kind of school goes through the translator and the town does not:
    // "EN[Universität] Mannheim".
    r.Uni1 = u"Universität"_qs;
    r.StOrt1 = u"Mannheim"_qs;
    r.Flagstudium1 = 1;
    r.WerdegangStudium1 = u"j"_qs;
    r.BerufsPraktikumBezeichnung1 = u"Praktikant Marketing"_qs;
    r.WerdegangBerufspraktikum1 = u"j"_qs;
    // The second internship is the last one named, so the preview that stops at S8110 ends with
    // "als Werkstudent."
    r.BerufsPraktikumBezeichnung2 = u"Werkstudent"_qs;
    r.WerdegangBerufspraktikum2 = u"j"_qs;
    r.FlagStelle1 = 1;
    r.Taetigkeit1 = u"Controller"_qs;
    r.Stelle1 = u"Alpha AG"_qs;
    r.WerdegangTaetigkeit1 = u"j"_qs;
    r.JetzigeStelle = u"n"_qs;
    r.VarianteStellen = 1;
    r.VarianteStellenbeschreibung = 1;
    r.Gebiet = u"Controlling"_qs;
    r.Bereich = u"Finanzen"_qs;
    r.Weiterbildung1 = u"SAP FI"_qs;
    r.FlagWeiterbildung1 = 1;
    r.WerdegangWeiterbildung1 = u"j"_qs;
    r.Weiterbildung2 = u"Bilanzierung"_qs;
    r.WerdegangWeiterbildung2 = u"j"_qs;
    r.VarianteKenntnisse = 2;
    r.SonstigeKenntnis1 = u"Englisch"_qs;
    r.FlagSonstigekenntnisse1 = 1;
}

// A pupil with two internships, entered in the apprenticeship slots.
void pupil(Bewerbungsdaten &r)
{
    // Fills the record only. The caller also has to set SchuelerversionFlag in the state, as
    // goldenBodies and bodyAnchors do, because pupil mode is not part of the record.
    r.Eignung = u"j"_qs;
    r.AusbildungBezeichnung1 = u"Bäcker"_qs;
    r.Ausbildungsstelle1 = u"Bäckerei Korn"_qs;
    r.AusbildungBezeichnung2 = u"Kfz-Mechatroniker"_qs;
    r.Ausbildungsstelle2 = u"Autohaus Ost"_qs;
    r.Branche = u"Handwerk"_qs;
    r.SonstigeKenntnis1 = u"Computer"_qs;
    r.FlagSonstigekenntnisse1 = 1;
}

// An applicant who answered every step of the letter: rated job, qualities, a language, the
// employer's requirements, travel and licence, salary, reason, start of work, confidentiality,
// a closing variant and enclosures.
void everyStep(Bewerbungsdaten &r)
{
    // Writes on top of what the record already holds. Fields not named here, such as the company
    // and the contact person, keep the values the window started with.
    r.FlagStelle1 = 1;
    r.Taetigkeit1 = u"Sachbearbeiter"_qs;
    r.Stelle1 = u"Beta GmbH"_qs;
    r.WerdegangTaetigkeit1 = u"j"_qs;
    r.JetzigeStelle = u"j"_qs;
    r.Eignung = u"j"_qs;
    r.Geschick = u"j"_qs;
    r.Verhandlung = u"j"_qs;
    r.Durchsetzung = u"j"_qs;
    r.Auftreten = u"j"_qs;
    r.Umgangsformen = u"j"_qs;
    r.Zuverlaessigkeit = u"j"_qs;
    r.Flexibilitaet = u"j"_qs;
    r.Engagement = u"j"_qs;
    r.Eigenverantwortung = u"j"_qs;
    r.Sprache1 = u"Englisch"_qs;
    r.WerdegangSprache1 = u"f"_qs;
    r.FirmaForderung1 = u"teamfähig"_qs;
    r.Reise = u"j"_qs;
    r.ReiseBereitschaft = u"j"_qs;
    r.Fuehrerschein = u"j"_qs;
    r.Fuehrerscheinklasse = u"B"_qs;
    r.Gehaltsvorstellung = u"j"_qs;
    r.Gehalt = u"45.000 Euro"_qs;
    r.Grund = 6;
    r.Frei = u"j"_qs;
    r.Arbeitsbeginn = u"01.04.2027"_qs;
    r.Vertraulich = u"j"_qs;
    r.VarianteAbschlusssatz = 3;
    r.DeckLebenslauf = u"j"_qs;
    r.Anlage1 = u"Zeugnisse"_qs;
    r.Anlage2 = u"Referenzen"_qs;
}

} // namespace

// Qt Test calls each function once per row of the data function with the same name. Tests that
// need a window create it as a local variable, so settings, cached translations and temporary
// files of one row do not reach the next.
class TestLetterGenerator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each expected file was written out piece by piece from the letter's rules and checked
    // against them once; KD_UPDATE_GOLDEN=1 rewrites them from the output (check them again).
    void goldenLetters_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("golden");
        QTest::newRow("German") << u"DE"_qs << u"de_final.rtf"_qs;
        QTest::newRow("English") << u"EN"_qs << u"en_final.rtf"_qs;
    }

    void goldenLetters()
    {
        QFETCH(QString, language);
        QFETCH(QString, golden);
        Window w;
        // German is the empty string in the state. "DE" exists in the table to make the rows
        // readable and is turned into an empty value here; English is passed on as "EN".
        w.state.app.outputLanguage.AusgabeSprache = language == u"DE" ? QString() : language;
        QVERIFY(w.translatedOK());
        compareGolden(w.finalBytes(), golden);
        // Of a letter to a newspaper offer with a contact person only the job title, the
        // applicant's German word, is translated: the English letter's phrases are the program's own.
        QCOMPARE(w.translator.page->sent, language == u"DE" ? QStringList() : QStringList{w.state.record.Beruf});
        // The date text in the state has its German form in the English row too. It is a constant,
        // so the stored letters do not depend on the day of the run.
        QCOMPARE(w.state.DatumText, u"14. Dezember 2026"_qs);
    }

    // The whole letter of an applicant who answered every step, in each length and wording, in
    // English and as a pupil; each file checked by hand against the sections' rules once.
    void goldenCompleteLetters_data()
    {
        QTest::addColumn<QString>("language");
        // Goes unchanged into TextlaengeAnschreiben: 0 belongs to the "komplett" files, 1 to
        // "mittel" and 2 to "kurz". The rows are a selection and not each combination; the medium
        // length, for example, is covered in the classic wording alone.
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("selbstsicher");
        QTest::addColumn<bool>("pupil");
        QTest::addColumn<QString>("golden");
        QTest::newRow("komplett klassisch") << u"DE"_qs << 0 << 0 << false << u"de_komplett_klassisch.rtf"_qs;
        QTest::newRow("komplett selbstsicher") << u"DE"_qs << 0 << 1 << false << u"de_komplett_selbstsicher.rtf"_qs;
        QTest::newRow("mittel klassisch") << u"DE"_qs << 1 << 0 << false << u"de_mittel_klassisch.rtf"_qs;
        QTest::newRow("kurz selbstsicher") << u"DE"_qs << 2 << 1 << false << u"de_kurz_selbstsicher.rtf"_qs;
        QTest::newRow("English") << u"EN"_qs << 0 << 0 << false << u"en_komplett.rtf"_qs;
        QTest::newRow("pupil") << u"DE"_qs << 0 << 0 << true << u"de_schueler_komplett.rtf"_qs;
    }

    void goldenCompleteLetters()
    {
        QFETCH(QString, language);
        QFETCH(int, length);
        QFETCH(int, selbstsicher);
        // This local hides the helper function pupil(). The row does not use that helper's record:
        // it takes the applicant of everyStep and switches pupil mode on.
        QFETCH(bool, pupil);
        QFETCH(QString, golden);
        Window w;
        everyStep(w.state.record);
        w.state.app.outputLanguage.AusgabeSprache = language == u"DE" ? QString() : language;
        w.state.app.TextlaengeAnschreiben = qint16(length);
        w.state.benutzerCfg.TextvarianteSelbstsicher = qint16(selbstsicher);
        // Mode, sector and age are changed after everyStep, so the rated job, the salary and the
        // other answers stay in the record and the stored letter shows what a pupil's letter makes
        // of them.
        if (pupil) {
            w.state.SchuelerversionFlag = 1;
            w.state.record.BerufsSegment = 2;
            w.state.record.Alter = u"16"_qs;
        }
        QVERIFY(w.translatedOK());
        compareGolden(w.finalBytes(), golden);
    }

    // The program's signature and enclosure settings reach the letter; the final file carries
    // the signature picture where the mark stood, and never the mark itself.
    void signatureAndEnclosures_data()
    {
        // A picture is expected when both flags are -1 and the path leads to a readable image.
        // Each row that expects none breaks exactly one of these conditions, so a failure points
        // to the condition that was ignored.
        QTest::addColumn<int>("vorhanden");
        QTest::addColumn<int>("aktiv");
        QTest::addColumn<QString>("picture"); // "png", "text" (no picture), "" (no path)
        QTest::addColumn<int>("deckblatt");
        QTest::addColumn<bool>("pict");
        QTest::newRow("picture on") << -1 << -1 << u"png"_qs << 0 << true;
        QTest::newRow("picture, enclosures on the cover sheet") << -1 << -1 << u"png"_qs << 1 << true;
        QTest::newRow("option off") << -1 << 0 << u"png"_qs << 0 << false;
        QTest::newRow("no picture inserted") << 0 << -1 << u"png"_qs << 0 << false;
        QTest::newRow("unreadable picture") << -1 << -1 << u"text"_qs << 0 << false;
        QTest::newRow("no path") << -1 << -1 << QString() << 0 << false;
    }

    void signatureAndEnclosures()
    {
        QFETCH(int, vorhanden);
        QFETCH(int, aktiv);
        QFETCH(QString, picture);
        QFETCH(int, deckblatt);
        QFETCH(bool, pict);
        Window w;
        w.state.record.DeckLebenslauf = u"j"_qs;
        // The empty kind enters neither branch: no file is created and the record keeps the path
        // it started with.
        if (picture == u"png") {
            QImage image(40, 20, QImage::Format_RGB32);
            // A new QImage has undefined pixels until it is filled.
            image.fill(Qt::blue);
            QVERIFY(image.save(w.root.filePath(u"unterschrift.png"_qs)));
            w.state.record.UnterschriftPfadUndName = w.root.filePath(u"unterschrift.png"_qs);
        } else if (picture == u"text") {
            // The text is stored under a .png name, so the row checks that the content decides and
            // not the file's ending.
            QVERIFY(AtomicFile::write(w.root.filePath(u"unterschrift.png"_qs), QByteArray("kein Bild")));
            w.state.record.UnterschriftPfadUndName = w.root.filePath(u"unterschrift.png"_qs);
        }
        w.state.UnterschriftVorhandenFlag = qint16(vorhanden);
        w.state.UnterschriftAnschreibenAktivFlag = qint16(aktiv);
        w.state.benutzerCfg.AnlagenAufDeckblattFlag = qint16(deckblatt);
        QVERIFY(w.translatedOK());
        const QString text = w.finalText();
        QVERIFY(!text.contains(u"BBIILLDD"_qs));
        // 40 x 20 pixels at 3000 twips wide: 1500 twips high, right under the greeting.
        const QString group = u"Mit freundlichen Grüßen\r\n\\par \r\n{\\pict\\pngblip\\picw40\\pich20\\picwgoal3000\\pichgoal1500"_qs;
        // The first comparison checks the place and size of the picture where one is expected. The
        // second is needed for the other rows, where it rules out a picture anywhere in the letter
        // and not just under the greeting.
        QCOMPARE(text.contains(group), pict);
        QCOMPARE(text.contains(u"{\\pict"_qs), pict);
        // The heading disappears when the enclosures are listed on the cover sheet. The record has
        // one enclosure in each row, so its absence cannot come from an empty list.
        QCOMPARE(text.contains(u"Anlagen:"_qs), deckblatt == 0);
    }

    // The unload deletes the temporary files the window noted, and nothing else.
    void unloadDeletesOnlyOwnTemporaryFiles()
    {
        Window w;
        const QString temp = w.paths.tempOrdner();
        // Three cases are set up: a temporary file that is noted, one in the same folder that is
        // not, and one in the data folder that the window refuses to note.
        const QString noted = temp + u"/Anschreiben.BU"_qs;
        const QString other = temp + u"/Fremd.BU"_qs;
        const QString outside = w.paths.datenOrdner() + u"/Eigene.BU"_qs;
        for (const QString &file : {noted, other, outside})
            QVERIFY(AtomicFile::write(file, QByteArray("x")));
        QVERIFY(w.window.noteTempFile(noted));
        // A path outside the temporary folder is turned down with false and is not kept for
        // deletion, which protects the user's own files from the unload.
        QVERIFY(!w.window.noteTempFile(outside));
        // The entry is filled by hand, without a run, so that the check after the unload can see
        // that the cached translations are emptied along with the files.
        w.state.app.translations.UebersetzungSchreiben[0] = u"Dear Sir or Madam,"_qs;
        w.window.unload();
        QVERIFY(!QFile::exists(noted));
        QVERIFY(QFile::exists(other));
        QVERIFY(QFile::exists(outside));
        QVERIFY(w.state.app.translations.UebersetzungSchreiben[0].isEmpty());
    }

    // German letters for three applicants, checked by hand against the paragraphs' rules: the
    // body between the opening and the end.
    void goldenBodies_data()
    {
        QTest::addColumn<QString>("applicant");
        QTest::addColumn<QString>("golden");
        QTest::newRow("fourteen jobs") << u"jobs"_qs << u"de_fourteen_jobs.rtf"_qs;
        QTest::newRow("studies and apprenticeship") << u"educated"_qs << u"de_educated.rtf"_qs;
        QTest::newRow("pupil") << u"pupil"_qs << u"de_pupil.rtf"_qs;
    }

    void goldenBodies()
    {
        QFETCH(QString, applicant);
        QFETCH(QString, golden);
        Window w;
        Bewerbungsdaten &r = w.state.record;
        // Any name other than these two takes the pupil's record. A new applicant therefore needs
        // a branch of its own here, and the same choice is made once more in bodyAnchors.
        if (applicant == u"jobs")
            fourteenJobs(r);
        else if (applicant == u"educated")
            educated(r);
        else
            pupil(r);
        w.state.SchuelerversionFlag = applicant == u"pupil" ? 1 : 0;
        // The copy has to be taken after the record is filled and before the run, because the
        // comparisons below look for changes made by the generator.
        const Bewerbungsdaten before = r;
        QVERIFY(w.translatedOK());
        compareGolden(w.finalBytes(), golden);
        if (applicant == u"jobs") {
            // The propagated ratings went into the record; the jobs stay in the user's order.
            QCOMPARE(r.WerdegangTaetigkeit4, u"j"_qs);
            // The neighbours 4, 7 and 8 were filled by the run, this one was not: a rating is not
            // simply spread over all gaps.
            QCOMPARE(r.WerdegangTaetigkeit5, QString());
            QCOMPARE(r.WerdegangTaetigkeit7, u"j"_qs);
            QCOMPARE(r.WerdegangTaetigkeit8, u"j"_qs);
            // The records as a whole differ by now because of the ratings, so just the job slots
            // are compared.
            QVERIFY(LetterJobOrder::Slots::of(r) == LetterJobOrder::Slots::of(before));
        } else {
            // For these two applicants the run must leave the whole record as it was, field for
            // field.
            QVERIFY(r == before);
        }
    }

    // The English body: the qualification and requirement sentences in the program's English,
    // only the applicant's terms translated,
    // the experience paragraph's own sentences left out for the key strengths, no internship
    // sentence and no knowledge paragraph; a fixed sentence replaces the requirement after studies.
    void englishBody()
    {
        Window w;
        Bewerbungsdaten &r = w.state.record;
        fourteenJobs(r);
        w.state.app.outputLanguage.AusgabeSprache = u"EN"_qs;
        QVERIFY(w.translatedOK());
        const QString text = w.finalText();
        // The test translator wraps what it is sent in "EN[...]". The brackets therefore show
        // exactly which words were translated: the job title is, while "Firma 14" and the
        // sentences around it are not.
        QVERIFY2(text.contains(u"Based on my professional career, I am convinced that I am well suited for this position.\r\n\\par \r\n\\par \r\n"
                               u"As you require, I have already worked in the EN[Maschinenbau] sector and have expert knowledge of EN[Hydraulik].\r\n\\par \r\n"
                               u"\\par \r\nAt present I am working as an EN[Meister] at Firma 14. My main tasks include EN[Wartung]. My field of work is EN[Anlagenbau]. My area of operation is EN[Montage]. \r\n\\par \r\n"
                               u"\\par \r\nSince I am currently employed, I could start after the notice period. \r\n\\par "_qs),
                 qPrintable(text.right(700)));
        QVERIFY(!text.contains(u"Früher"_qs));
        QVERIFY(!text.contains(u"Excel"_qs));
        // The job title is kept in German, as the applicant entered it, even though the letter
        // shows its translation.
        QCOMPARE(w.state.app.LetzteWichtigeTaetigkeit, u"Meister"_qs);

        // The variable refers to the window's record, so this replaces the first applicant
        // completely and no job of his is left over. The output language is kept in the state and
        // stays English for the second run.
        r = newspaperApplication();
        educated(r);
        r.Branche = u"Finanzwesen"_qs;
        QVERIFY(w.translatedOK());
        QVERIFY(w.finalText().contains(u"\r\nThe opportunity presented in this advertisement is very interesting, and I am sure that my education, professional career and experience make me a competitive candidate for the role, not least because I see new fields of work and new tasks as a welcome challenge. \r\n"_qs));
        // The list holds what was sent in both runs, and contains() looks for a whole entry. The
        // German requirement sentence must not have been sent, since a fixed English sentence
        // takes its place.
        QVERIFY(!w.translator.page->sent.contains(QString(QualificationParagraphs::requirement(r))));
        // The text has to be fetched anew, because the local variable still holds the first
        // applicant's letter.
        QVERIFY(w.finalText().contains(u"The key strengths that I possess for success in this position are my degree in EN[BWL] from the EN[Universität] Mannheim and the professional experience I have gained in this field. Most recently I worked as an EN[Controller] at Alpha AG."_qs));
        QVERIFY(!w.finalText().contains(u"Praktika"_qs));
    }

    void previewStoppedAtAnchorIsHighlighted()
    {
        WizardPreview p;
        p.window.generatorState().SichtbareSeite = LetterWizardPage::AssiFirmenadresse;
        QVERIFY(p.run(u"S2030"_qs, QString()));
        QCOMPARE(p.pane.passes.size(), 2);
        // The bytes are compared as the pane received them, so this also covers the highlighting
        // and the end of a pass that was cut short.
        compareGolden(p.pane.passes.first(), u"vorschau_S2030.rtf"_qs);
        // The second pass writes the whole letter into the preview file.
        QCOMPARE(p.previewFile(), p.secondPass());
        QVERIFY(p.secondPass().contains(u"Diese Stelle interessiert mich sehr. "_qs));
        // The pane takes two passes but is shown once.
        QCOMPARE(p.pane.shown, 1);
    }

    // The first pass stops right behind its anchor's item; codes that are no anchor of this
    // letter, and a data file just opened, let it write the whole letter.
    void stopRule_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("dateiOeffnen");
        QTest::addColumn<QString>("anchor");
        QTest::addColumn<QString>("lastPiece"); // empty: the whole letter

        const QString de = u"DE"_qs;
        // The numbers are no guide to the place in the letter: S9999 stops before the subject and
        // S1050 right behind it. The expected text is the last item written before the stop, in
        // the sender's block, the company's block or the text.
        QTest::newRow("S1010 name") << de << 0 << u"S1010"_qs << u"Jörg Muster"_qs;
        QTest::newRow("S1030 street") << de << 0 << u"S1030"_qs << u"Kaiser-Wilhelm-Ring 12"_qs;
        QTest::newRow("S1020 town") << de << 0 << u"S1020"_qs << u"40545 Düsseldorf"_qs;
        // This anchor lies behind the paragraph mark, so the mark belongs to the expected piece.
        // At S1045 the pass stops directly behind the address, without a mark.
        QTest::newRow("S1040 after the mobile line") << de << 0 << u"S1040"_qs << u"Mobil-Nr.: 0170 9876543\r\n\\par "_qs;
        QTest::newRow("S1045 e-mail") << de << 0 << u"S1045"_qs << u"Email: joerg@example.org"_qs;
        QTest::newRow("S2010 company") << de << 0 << u"S2010"_qs << u"\\{Müller\\} & Söhne\\\\"_qs;
        QTest::newRow("S2040 department") << de << 0 << u"S2040"_qs << u"Personalabteilung\r\n\\par "_qs;
        QTest::newRow("S2050 contact") << de << 0 << u"S2050"_qs << u"Frau Meier"_qs;
        QTest::newRow("S2020 company street") << de << 0 << u"S2020"_qs << u"Hauptstraße 5"_qs;
        QTest::newRow("S2030 company town") << de << 0 << u"S2030"_qs << u"80331 MÜNCHEN"_qs;
        QTest::newRow("S9999 before the subject") << de << 0 << u"S9999"_qs << u"\\plain\\b\\f2\\fs22 "_qs;
        QTest::newRow("S1050 subject") << de << 0 << u"S1050"_qs << u"Bewerbung als Bürokaufmann"_qs;
        QTest::newRow("S2110 salutation") << de << 0 << u"S2110"_qs << u"Sehr geehrte Frau Meier,"_qs;
        QTest::newRow("S3010 opening") << de << 0 << u"S3010"_qs << u"Ihrer Annonce in der Rundschau vom 12.03.2010 konnte ich entnehmen, dass Sie einen Bürokaufmann suchen. Diese Stelle interessiert mich sehr. "_qs;
        QTest::newRow("English S2110") << u"EN"_qs << 0 << u"S2110"_qs << u"Dear Ms. Meier,"_qs;
        QTest::newRow("S10010 is no anchor") << de << 0 << u"S10010"_qs << QString();
        QTest::newRow("S12050 is no anchor") << de << 0 << u"S12050"_qs << QString();
        // Starts with the valid code S9999, so this row would stop early if codes were compared by
        // their beginning and not as a whole.
        QTest::newRow("S99999 is no anchor") << de << 0 << u"S99999"_qs << QString();
        QTest::newRow("empty code") << de << 0 << QString() << QString();
        // S1010 is a valid anchor, as the first row shows. It is the flag alone that makes the
        // first pass run to the end here.
        QTest::newRow("data file just opened") << de << 1 << u"S1010"_qs << QString();
    }

    void stopRule()
    {
        QFETCH(QString, language);
        QFETCH(int, dateiOeffnen);
        QFETCH(QString, anchor);
        QFETCH(QString, lastPiece);

        WizardPreview p;
        p.state.app.outputLanguage.AusgabeSprache = language == u"DE" ? QString() : language;
        p.state.DateiOeffnenFlag = qint16(dateiOeffnen);
        QVERIFY(p.run(anchor, QString()));
        QCOMPARE(p.pane.passes.size(), 2);
        const QString first = p.firstPass();
        // An empty piece stands for a pass that did not stop, which shows in both passes having
        // the same text.
        if (lastPiece.isEmpty()) {
            QCOMPARE(first, p.secondPass());
        } else {
            // The piece must stand on a line of its own, and the closing brace must follow it: a
            // pass that stops early still ends as a complete RTF document.
            QVERIFY2(first.endsWith(u"\r\n" + lastPiece + u"\r\n}\r\n"), qPrintable(first.right(200)));
            QVERIFY(first.size() < p.secondPass().size());
        }
        // The mark for a running preview is back at 0 afterwards, so that a later final letter is
        // not taken for a preview.
        QCOMPARE(p.window.generatorState().VorschauFlag, 0);
    }

    // The anchors of the letter body, on applicants who have the sections.
    void bodyAnchors_data()
    {
        QTest::addColumn<QString>("applicant");
        QTest::addColumn<QString>("anchor");
        QTest::addColumn<QString>("lastPieces");
        QTest::newRow("S4110 requirement") << u"jobs"_qs << u"S4110"_qs << u"Hydraulik.\r\n\\par "_qs;
        QTest::newRow("S4210 education") << u"educated"_qs << u"S4210"_qs << u"Mannheim vorweisen. \r\n\\plain\\f3\\fs22 "_qs;
        // Between these two positions stand just font codes, so this stop shows no new text. It
        // marks the place directly before the experience paragraph.
        QTest::newRow("S4000 before the experience") << u"jobs"_qs << u"S4000"_qs << u"\\plain\\f3\\fs22 \r\n\\plain\\f2\\fs22 "_qs;
        QTest::newRow("S4410 experience") << u"jobs"_qs << u"S4410"_qs
                                          << u"als Monteur tätig.\r\n\\plain\\f3\\fs22 \r\n\\par "_qs;
        QTest::newRow("S8110 internships") << u"educated"_qs << u"S8110"_qs
                                           << u"als Werkstudent. \r\n\\par \r\n\\plain\\f2\\fs22 "_qs;
        QTest::newRow("S6010 knowledge") << u"jobs"_qs << u"S6010"_qs << u"für unerlässlich.\r\n\\par "_qs;
        // The same code closes a differently worded paragraph for a pupil, so the anchor goes with
        // the section and not with its text.
        QTest::newRow("S6010 knowledge, pupil") << u"pupil"_qs << u"S6010"_qs << u"angeeignet.\r\n\\par "_qs;
    }

    void bodyAnchors()
    {
        QFETCH(QString, applicant);
        QFETCH(QString, anchor);
        QFETCH(QString, lastPieces);
        WizardPreview p;
        Bewerbungsdaten &r = p.state.record;
        if (applicant == u"jobs")
            fourteenJobs(r);
        else if (applicant == u"educated")
            educated(r);
        else
            pupil(r);
        p.state.SchuelerversionFlag = applicant == u"pupil" ? 1 : 0;
        QVERIFY(p.run(anchor, QString()));
        const QString first = p.firstPass();
        // Unlike in stopRule, the expected text may begin in the middle of a line, so no line
        // break is demanded before it.
        QVERIFY2(first.endsWith(lastPieces + u"\r\n}\r\n"), qPrintable(first.right(300)));
        // The knowledge paragraph ends the body written so far.
        if (anchor != u"S6010")
            QVERIFY(first.size() < p.secondPass().size());
    }

    void headingWords_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("expectedCode");
        QTest::addColumn<QString>("expectedWord");

        // The word "0" means the top of the letter, as the caret test shows. This heading is
        // turned into it because the address stands there, and no code is set.
        QTest::newRow("Firmenadresse") << QString() << u"Firmenadresse:"_qs << QString() << u"0"_qs;
        QTest::newRow("Stellenangebot") << QString() << u"Stellenangebot:"_qs << u"S3010"_qs << QString();
        QTest::newRow("job profile") << QString() << u"StellenangebotArbeitgeberforderung:"_qs << u"S4110"_qs << QString();
        // The code passed in is dropped as well. A heading without an anchor of its own ends with
        // both values empty, and the same goes for "Grund:".
        QTest::newRow("Arbeitsbeginn") << u"S1010"_qs << u"Arbeitsbeginn:"_qs << QString() << QString();
        QTest::newRow("Werdegang") << QString() << u"Werdegang:"_qs << u"S4410"_qs << QString();
        QTest::newRow("Fremdsprachen") << QString() << u"Fremdsprachen:"_qs << u"S5010"_qs << QString();
        QTest::newRow("Kenntnisse") << QString() << u"Kenntnisse:"_qs << u"S6010"_qs << QString();
        QTest::newRow("Eigenschaften") << QString() << u"Eigenschaften:"_qs << u"S7010"_qs << QString();
        QTest::newRow("Dienstreise") << QString() << u"Dienstreise:"_qs << u"S8010"_qs << QString();
        QTest::newRow("Sonstiges") << QString() << u"Sonstiges:"_qs << u"S11010"_qs << QString();
        QTest::newRow("Grund") << QString() << u"Grund:"_qs << QString() << QString();
        // If both are given, "0" wins over the code, while the next row shows that a code wins
        // over an ordinary word.
        QTest::newRow("word 0 empties the code") << u"S2020"_qs << u"0"_qs << QString() << u"0"_qs;
        QTest::newRow("a code empties a word") << u"S2020"_qs << u"Rundschau"_qs << u"S2020"_qs << QString();
        QTest::newRow("another word stays") << QString() << u"Rundschau"_qs << QString() << u"Rundschau"_qs;
    }

    void headingWords()
    {
        QFETCH(QString, code);
        QFETCH(QString, word);
        QFETCH(QString, expectedCode);
        QFETCH(QString, expectedWord);
        // Both arguments are changed in place, so the comparisons read the same variables that
        // were passed in.
        DruckenSchreiben::mapHeadingWord(code, word);
        QCOMPARE(code, expectedCode);
        QCOMPARE(word, expectedWord);
    }

    void caret_data()
    {
        QTest::addColumn<QString>("anchor");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("dateiOeffnen");
        // Names the formula that the test uses for the expected caret; the offset column is used
        // by behindAnchor and behindEnd.
        QTest::addColumn<QString>("rule"); // top, behindAnchor, behindEnd, behindWord, missingWord
        QTest::addColumn<int>("offset");

        QTest::newRow("word 0: top") << u"S2030"_qs << u"0"_qs << 0 << u"top"_qs << 0;
        QTest::newRow("Firmenadresse: top") << QString() << u"Firmenadresse:"_qs << 0 << u"top"_qs << 0;
        QTest::newRow("data file just opened: top") << u"S2030"_qs << QString() << 1 << u"top"_qs << 0;
        QTest::newRow("behind the anchor") << u"S2030"_qs << QString() << 0 << u"behindAnchor"_qs << 500;
        // Here the distance added behind the anchor is 800, where the row above has 500, so the
        // anchor before the subject is a case of its own.
        QTest::newRow("behind the subject's anchor") << u"S9999"_qs << QString() << 0 << u"behindAnchor"_qs << 800;
        // The code passes as an anchor but does not occur in this letter. The first pass therefore
        // never stops, and the caret is counted from the end of the text.
        QTest::newRow("anchor not written: behind the end") << u"SP1500"_qs << QString() << 0 << u"behindEnd"_qs << 500;
        QTest::newRow("Grund: behind the end") << QString() << u"Grund:"_qs << 0 << u"behindEnd"_qs << 500;
        QTest::newRow("word found") << QString() << u"Rundschau"_qs << 0 << u"behindWord"_qs << 0;
        // A missing word is no error: the caret is then counted from the end of the letter, with
        // the word's length still added.
        QTest::newRow("word missing") << QString() << u"Zeugnisse"_qs << 0 << u"missingWord"_qs << 0;
    }

    void caret()
    {
        QFETCH(QString, anchor);
        QFETCH(QString, word);
        QFETCH(int, dateiOeffnen);
        QFETCH(QString, rule);
        QFETCH(int, offset);

        WizardPreview p;
        p.state.DateiOeffnenFlag = qint16(dateiOeffnen);
        QVERIFY(p.run(anchor, word));
        // The first pass is measured only for a caret behind the anchor; the last is the letter.
        const QString first = PreviewStandIn::toPlainText(p.pane.passes.first());
        const QString whole = PreviewStandIn::toPlainText(p.pane.passes.last());
        // Caret positions start at 1, so this value is the top of the letter and stays in force
        // for the rule "top".
        int expected = 1;
        if (rule == u"behindAnchor") {
            // Makes sure that the first pass did stop. Otherwise the caret behind the anchor and
            // the caret behind the end would come to the same number, and the row would prove
            // nothing.
            QVERIFY(first.size() < whole.size());
            expected = int(first.size()) + offset;
        } else if (rule == u"behindEnd") {
            expected = int(whole.size()) + offset;
        } else if (rule == u"behindWord") {
            // indexOf counts from 0 and the caret from 1, hence the 1. For "Rundschau" with 9
            // letters, found at index i, the caret is i + 1 + 9 + 5 = i + 15.
            expected = int(whole.indexOf(word)) + 1 + int(word.size()) + 5;
        } else if (rule == u"missingWord") {
            // The same sum with the text's length in place of the index: "Zeugnisse" also has 9
            // letters, so the caret is the length plus 15.
            expected = int(whole.size()) + 1 + int(word.size()) + 5;
        }
        QCOMPARE(p.pane.shownCaret, expected);
    }

    void guardsWriteNothing_data()
    {
        QTest::addColumn<bool>("wizardLoading");
        QTest::newRow("a wizard loads") << true;
        QTest::newRow("generation suspended") << false;
    }

    void guardsWriteNothing()
    {
        QFETCH(bool, wizardLoading);
        WizardPreview p;
        // The two guards sit in different places: the loading wizard is noted in the application's
        // state, the suspension in the generator's own state.
        if (wizardLoading)
            p.state.app.EingabeFormLaedtFlag = -1;
        else
            p.window.generatorState().ErstellungAussetzenFlag = 1;
        // A guarded call still reports success, so a caller cannot tell from the result that
        // nothing was written.
        QVERIFY(p.run(u"S2030"_qs, QString()));
        QVERIFY(p.pane.passes.isEmpty());
        QVERIFY(!QFile::exists(p.paths.tempDocument(Paths::TempDocument::TXTSchreiben)));
        // Every call counts as a change of the application.
        QCOMPARE(p.state.app.file.DatenGeaendertFlag, qint16(-1));
    }

    void salutation_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("ansprech");
        QTest::addColumn<QString>("geschlecht");
        QTest::addColumn<int>("selbstsicher");
        QTest::addColumn<int>("pupil");
        QTest::addColumn<int>("sector");
        QTest::addColumn<QString>("contact");
        QTest::addColumn<QString>("expected");
        // True where the general form is used and no person is named. It is checked apart from the
        // text, since the caller gets both values.
        QTest::addColumn<bool>("general");

        const QString dh = u"Sehr geehrte Damen und Herren,"_qs;
        QTest::newRow("Frau") << u"DE"_qs << u"j"_qs << u"Frau"_qs << 0 << 0 << 0 << u"Frau Meier"_qs << u"Sehr geehrte Frau Meier,"_qs << false;
        // A capital "J" counts as yes too. The address line has "Herrn", the salutation "Herr", so
        // the two texts cannot be built from one string.
        QTest::newRow("Herr, J") << u"DE"_qs << u"J"_qs << u"Herr"_qs << 0 << 0 << 0 << u"Herrn Meier"_qs << u"Sehr geehrter Herr Meier,"_qs << false;
        QTest::newRow("English Ms.") << u"EN"_qs << u"j"_qs << u"Frau"_qs << 0 << 0 << 0 << u"Ms. Meier"_qs << u"Dear Ms. Meier,"_qs << false;
        QTest::newRow("English Mr.") << u"EN"_qs << u"j"_qs << u"Herr"_qs << 0 << 0 << 0 << u"Mr. Meier"_qs << u"Dear Mr. Meier,"_qs << false;
        // "Fräulein" stands in the address; she is greeted as "Frau" (in English "Ms.").
        QTest::newRow("Fräulein") << u"DE"_qs << u"j"_qs << u"Fräulein"_qs << 0 << 0 << 0 << u"Fräulein Meier"_qs
                                  << u"Sehr geehrte Frau Meier,"_qs << false;
        QTest::newRow("English Ms.") << u"EN"_qs << u"j"_qs << u"Fräulein"_qs << 0 << 0 << 0 << u"Ms. Meier"_qs << u"Dear Ms. Meier,"_qs << false;
        // The general salutation is the program's text: English in an English letter.
        QTest::newRow("English, no contact") << u"EN"_qs << u"n"_qs << QString() << 1 << 0 << 0 << QString()
                                             << u"Dear Sir or Madam,"_qs << true;
        // The contact line is still "Frau Meier" although the salutation is general: contactLine
        // does not look at Ansprech, so a caller has to decide whether the line is wanted.
        QTest::newRow("contact not wanted") << u"DE"_qs << u"n"_qs << u"Frau"_qs << 0 << 0 << 0 << u"Frau Meier"_qs << dh << true;
        QTest::newRow("self-confident") << u"DE"_qs << u"n"_qs << QString() << 1 << 0 << 0 << QString() << u"Guten Tag,"_qs << true;
        // For pupils the sector decides and not the chosen wording: sector 2 stays formal although
        // self-confident is set, and sector 4 below gets "Guten Tag," without it.
        QTest::newRow("pupil, self-confident, sector 2") << u"DE"_qs << u"n"_qs << QString() << 1 << 1 << 2 << QString() << dh << true;
        QTest::newRow("pupil, sector 4") << u"DE"_qs << u"n"_qs << QString() << 0 << 1 << 4 << QString() << u"Guten Tag,"_qs << true;
    }

    void salutation()
    {
        QFETCH(QString, language);
        QFETCH(QString, ansprech);
        QFETCH(QString, geschlecht);
        QFETCH(int, selbstsicher);
        QFETCH(int, pupil);
        QFETCH(int, sector);
        QFETCH(QString, contact);
        QFETCH(QString, expected);
        QFETCH(bool, general);

        Bewerbungsdaten r;
        r.Ansprech = ansprech;
        r.Geschlecht = geschlecht;
        // The name is set in each row, so a general salutation comes from the other answers and
        // not from a missing name.
        r.Anrede = u"Meier"_qs;
        r.BerufsSegment = qint16(sector);
        LetterGeneratorState s;
        s.AusgabeSprache = language == u"DE" ? QString() : language;
        s.TextvarianteSelbstsicher = selbstsicher;
        s.SchuelerversionFlag = pupil;
        QCOMPARE(LetterHead::contactLine(r, language == u"EN"), contact);
        const LetterHead::Salutation greeting = LetterHead::salutation(r, s);
        QCOMPARE(greeting.text, expected);
        QCOMPARE(greeting.general, general);
    }

    // A contact person whose name was left empty is no contact person: no "Herrn" alone in the
    // address and no "Sehr geehrter Herr ,".
    void contactWithoutName()
    {
        Bewerbungsdaten r;
        r.Ansprech = u"j"_qs;
        r.Geschlecht = u"Herr"_qs;
        // Two blanks and not an empty string: a name that consists of blanks has to count as left
        // empty.
        r.Anrede = u"  "_qs;
        LetterGeneratorState s;
        QCOMPARE(LetterHead::contactLine(r, false), QString());
        QCOMPARE(LetterHead::salutation(r, s).text, u"Sehr geehrte Damen und Herren,"_qs);
    }

    void subject_data()
    {
        // The internship row is also a pupil's row. An adult with the internship flag set is not
        // covered here.
        QTest::addColumn<int>("pupil");
        QTest::addColumn<int>("internship");
        QTest::addColumn<QString>("expected");
        QTest::newRow("adult") << 0 << 0 << u"Bewerbung als Koch"_qs;
        QTest::newRow("apprenticeship") << 1 << 0 << u"Bewerbung um eine Ausbildungsstelle als Koch"_qs;
        QTest::newRow("internship") << 1 << 1 << u"Bewerbung um eine Praktikantenstelle als Koch"_qs;
    }

    void subject()
    {
        QFETCH(int, pupil);
        QFETCH(int, internship);
        QFETCH(QString, expected);
        Bewerbungsdaten r;
        r.Beruf = u"Koch"_qs;
        LetterGeneratorState s;
        s.SchuelerversionFlag = pupil;
        s.PraktikumFlag = internship;
        QCOMPARE(LetterHead::subject(r, s), expected);
    }

    // Without telephone, mobile and e-mail the sender block ends after the town, two empty lines
    // above the company as after any last line; a country is written in capitals when asked for.
    void shortSenderAndCountry()
    {
        Window w;
        w.state.record.TelefonNr.clear();
        w.state.record.Handynummer.clear();
        w.state.record.EmailAdresse.clear();
        w.state.record.LandInAdresseAngebenFlag = true;
        w.state.record.FirmaLand = u"Österreich"_qs;
        QVERIFY(w.translatedOK());
        const QString text = w.finalText();
        // Of the three paragraph marks the first ends the town's line and the other two are the
        // empty lines. With fewer of them the company would move up when the telephone lines are
        // missing.
        QVERIFY2(text.contains(u"40545 Düsseldorf\r\n\\par \r\n\\par \r\n\\par \r\n\\{Müller"_qs), qPrintable(text));
        QVERIFY(text.contains(u"80331 MÜNCHEN\r\n\\par \r\nÖSTERREICH\r\n\\par "_qs));
    }

    void finalHandOver_data()
    {
        QTest::addColumn<QString>("firmenname");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("label");
        // The label differs from the file's name in one case: without a company the name is plain
        // "Anschreiben", while the label says "Anschreiben_Firma".
        QTest::newRow("no company") << QString() << u"Anschreiben"_qs << u"Anschreiben_Firma"_qs;
        // Each character is replaced by itself and runs are not merged: the blank, slash and blank
        // before "Nord" become three underscores.
        QTest::newRow("blanks, hyphen, slash") << u"Müller Bau-GmbH / Nord"_qs << u"Anschreiben_Müller_Bau_GmbH___Nord"_qs
                                               << u"Anschreiben_Müller_Bau_GmbH___Nord"_qs;
        // The one strict stem: no way out of the folder, no drive, no reserved characters.
        QTest::newRow("path characters") << u"..\\a:b*?\"<>|.de"_qs << u"Anschreiben____a_b_______de"_qs
                                         << u"Anschreiben____a_b_______de"_qs;
    }

    void finalHandOver()
    {
        QFETCH(QString, firmenname);
        QFETCH(QString, name);
        QFETCH(QString, label);
        Window w;
        w.state.record.Firmenname = firmenname;
        // Both marks start with the opposite of what is expected, so the test can see that the run
        // switches them over to the letter.
        w.state.app.handOver.AnschreibenZuletztErstelltFlag = 0;
        w.state.app.handOver.LebenslaufZuletztErstelltFlag = 1;
        QVERIFY(w.translatedOK());
        QCOMPARE(w.output.loaded.size(), 1);
        QCOMPARE(w.output.loaded.first().path, w.paths.tempDocument(Paths::TempDocument::AnschreibenTMP));
        QCOMPARE(w.output.loaded.first().name, name);
        // The folder handed over is the user's data folder, although the file itself lies in the
        // temporary one: it goes with the proposed name and not with the path loaded.
        QCOMPARE(w.output.loaded.first().folder, w.paths.datenOrdner());
        QCOMPARE(w.window.namealtLabel(), label);
        QCOMPARE(w.state.app.handOver.AnschreibenZuletztErstelltFlag, qint16(1));
        QCOMPARE(w.state.app.handOver.LebenslaufZuletztErstelltFlag, qint16(0));
        QCOMPARE(w.window.generatorState().VorschauFlag, 0);
    }

    // Lines slot 1, shading slot 2, black 3; a style that is not chosen keeps its placeholder.
    void colourSlots_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("scheme");
        QTest::addColumn<QString>("table");
        // The two unused slots hold almost the same colour, 253 and 254 in red, so lines and
        // shading remain two distinct entries even when neither is coloured.
        const QString lines = u"\\red253\\green255\\blue255 ;"_qs;
        const QString shading = u"\\red254\\green255\\blue255 ;"_qs;
        const QString black = u"\\red0\\green0\\blue0;"_qs;
        QTest::newRow("shading, grey") << u"shading"_qs << 0 << lines + u"\\red210\\green210\\blue210 ;" + black;
        QTest::newRow("lines, red") << u"lines"_qs << 3 << u"\\red242\\green203\\blue152 ;" + shading + black;
        // Lines are chosen here, yet the slot keeps its placeholder: scheme 5 brings no colour of
        // its own into the table.
        QTest::newRow("lines, individual") << u"lines"_qs << 5 << lines + shading + black;
        QTest::newRow("plain, blue") << u"plain"_qs << 1 << lines + shading + black;
        // Without any choice the letter is shaded, and the test further down checks that this
        // choice is also written back into the settings.
        QTest::newRow("none chosen: shading") << u"none"_qs << 4 << lines + u"\\red242\\green233\\blue168 ;" + black;
    }

    void colourSlots()
    {
        QFETCH(QString, style);
        QFETCH(int, scheme);
        QFETCH(QString, table);
        Window w;
        BenutzerCfg &cfg = w.state.benutzerCfg;
        cfg.FarbSchema = qint16(scheme);
        cfg.AnschreibenMitSchattierungFlag = style == u"shading";
        cfg.AnschreibenMitLinienFlag = style == u"lines";
        cfg.AnschreibenOhneLinienFlag = style == u"plain";
        QVERIFY(w.translatedOK());
        QVERIFY2(w.finalText().contains(u"{\\colortbl;" + table + u"}"), qPrintable(w.finalText().left(300)));
        // The two entries kept in the state must be exactly the text that went into the file,
        // blanks and semicolons included, because code that looks for a slot needs the identical
        // string.
        QCOMPARE(w.state.app.handOver.FarbeintragTrennlinienAktuell + w.state.app.handOver.FarbeintragSchattierungAktuell + u"\\red0\\green0\\blue0;",
                 table);
        if (style == u"none")
            QCOMPARE(cfg.AnschreibenMitSchattierungFlag, qint16(1));
        // Without graphic separation the name is not italic.
        QCOMPARE(w.finalText().contains(u"\\plain\\f2\\fs24\\b\\i \r\n\\plain\\f2\\fs24\\b \r\nJörg"_qs), style == u"plain");
    }

    // A preview is shaded, but the letter keeps the style the user chose.
    void previewKeepsTheDocumentsStyle()
    {
        WizardPreview p;
        p.state.benutzerCfg.AnschreibenMitSchattierungFlag = 0;
        p.state.benutzerCfg.AnschreibenOhneLinienFlag = 1;
        QVERIFY(p.run(u"S2030"_qs, QString()));
        QCOMPARE(p.state.benutzerCfg.AnschreibenOhneLinienFlag, qint16(1));
        QCOMPARE(p.state.benutzerCfg.AnschreibenMitSchattierungFlag, qint16(0));
        // This font line belongs to the style without graphic separation, as the end of
        // colourSlots shows. Its absence proves that the preview was drawn shaded although the
        // settings say otherwise.
        QVERIFY(!p.secondPass().contains(u"\\plain\\f2\\fs24\\b \r\n"_qs));
    }

    void spellCheckRunning()
    {
        Window w;
        // While the spell check is marked as active, the run is refused before a letter reaches
        // the output window.
        w.state.app.handOver.RechtschreibpruefungAktivFlag = -1;
        QVERIFY(!w.translatedOK());
        QVERIFY(w.output.loaded.isEmpty());
    }

    void failedWriteIsReported()
    {
        Window w;
        // The folder has to be gone first, because QFile::rename does not replace something that
        // already exists.
        QVERIFY(QDir(w.paths.tempOrdner()).removeRecursively());
        QVERIFY(AtomicFile::write(w.root.filePath(u"blocker"_qs), "x"));
        // The temporary folder's place is taken by a file: nothing can be written there.
        QVERIFY(QFile::rename(w.root.filePath(u"blocker"_qs), QDir::cleanPath(w.paths.tempOrdner())));
        // OK is called directly here, since the test needs the error inside the result and not
        // just a yes or no.
        const GeneratorDone done = w.window.OK();
        QVERIFY(!done);
        QCOMPARE(done.error().code, GeneratorError::Code::NotWritten);
        QVERIFY(!generatorErrorText(done.error()).isEmpty());
        // The output window must not be given a letter that could not be written.
        QVERIFY(w.output.loaded.isEmpty());
    }

    // English letters translate the applicant's own opening sentence (block 20) once, again only
    // when its German text changed; the general salutation is the program's and has its English
    // form.
    void translationCache()
    {
        Window w;
        ApplicationState &app = w.state.app;
        app.outputLanguage.AusgabeSprache = u"EN"_qs;
        // The interface language does not decide; the document's does.
        w.state.language.setEingabeSprache(u"EN"_qs);
        Bewerbungsdaten &r = w.state.record;
        r.Ansprech = u"n"_qs;
        r.StellenAngebot = u"n"_qs;
        // Value 3 selects the applicant's own sentence in Einleitungssatz. In
        // failedTranslationKeepsGerman the value 1 goes with Einleitungssatz1 instead.
        r.Einleitung = 3;
        r.Einleitungssatz = u"Ich bewerbe mich initiativ."_qs;
        r.Eignung = u"n"_qs; // no qualification sentence to translate
        // A reference to the translator's list, which grows over the runs of this test. The
        // expected sizes 1, 1, 2 and 3 therefore count the texts sent since the start.
        QStringList &sent = w.translator.page->sent;

        QVERIFY(w.translatedOK());
        // The whole list is compared, so the salutation cannot have been sent either, although the
        // letter has it in English.
        QCOMPARE(sent, QStringList({u"Ich bewerbe mich initiativ."_qs}));
        QVERIFY(w.finalText().contains(u"\r\nDear Sir or Madam,\r\n"_qs));
        QVERIFY(w.finalText().contains(u"\r\nEN[Ich bewerbe mich initiativ.]\r\n"_qs));

        QVERIFY(w.translatedOK());
        QCOMPARE(sent.size(), 1); // from the cache

        r.Einleitungssatz = u"Ich bewerbe mich hiermit initiativ."_qs;
        QVERIFY(w.translatedOK());
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent.last(), r.Einleitungssatz);
        QVERIFY(w.finalText().contains(u"EN[Ich bewerbe mich hiermit initiativ.]"_qs));
        // Entry 1 holds the translated opening. A new text replaces the old translation in the
        // same place.
        QCOMPARE(app.translations.UebersetzungSchreiben[1], u"EN[Ich bewerbe mich hiermit initiativ.]"_qs);

        // The sentence is the same as in the last run. That it is sent a third time below comes
        // solely from the unload having emptied the cache.
        w.window.unload();
        QVERIFY(app.translations.UebersetzungSchreiben[1].isEmpty());
        QVERIFY(w.translatedOK());
        QCOMPARE(sent.size(), 3);
        QVERIFY(w.prompts.isEmpty());
        QCOMPARE(w.state.DatumText, u"14. Dezember 2026"_qs);
    }

    // A translation that does not arrive keeps the German text, is told once per run and is
    // tried again by the next run.
    void failedTranslationKeepsGerman()
    {
        Window w;
        w.state.app.outputLanguage.AusgabeSprache = u"EN"_qs;
        w.state.record.Ansprech = u"n"_qs;
        w.state.record.StellenAngebot = u"n"_qs;
        w.state.record.Einleitung = 1;
        w.state.record.Einleitungssatz1 = u"Gern stelle ich mich Ihnen vor."_qs;
        w.state.record.Eignung = u"n"_qs;
        w.translator.page->silent = true;

        // A missing translation does not make the run fail: the letter is finished with the German
        // sentence in it.
        QVERIFY(w.translatedOK());
        QVERIFY(w.finalText().contains(u"\r\nDear Sir or Madam,\r\n"_qs));
        QVERIFY(w.finalText().contains(u"\r\nGern stelle ich mich Ihnen vor.\r\n"_qs));
        QCOMPARE(w.prompts.size(), 1);
        QCOMPARE(w.prompts.first().text, BlockTranslation::failureText(u"Anschreiben"_qs));
        // The entry must stay empty. If the German text were stored as its own translation, the
        // next run would take it from the cache and not ask again.
        QVERIFY(w.state.app.translations.UebersetzungSchreiben[1].isEmpty());

        w.translator.page->silent = false;
        QVERIFY(w.translatedOK());
        QVERIFY(w.finalText().contains(u"EN[Gern stelle ich mich Ihnen vor.]"_qs));
        // Still the one message from the first run; a run that succeeds adds none.
        QCOMPARE(w.prompts.size(), 1);
    }

    // An English unsolicited letter opens in English whatever the translation: a proposed
    // opening is the program's own English sentence with the job named (translated where the
    // translation is on); the applicant's own sentence is translated as a whole; no sentence is
    // glued to the next.
    void englishUnsolicitedOpenings_data()
    {
        QTest::addColumn<int>("opening");
        QTest::addColumn<bool>("pupil");
        QTest::addColumn<bool>("translating");
        // Gives ten rows: the five openings once without and once with the translation.
        for (const bool translating : {false, true}) {
            const char *translation = translating ? "translated" : "not translated";
            QTest::addRow("Formulierung 2, %s", translation) << 1 << false << translating;
            QTest::addRow("Formulierung 2, pupil, %s", translation) << 1 << true << translating;
            QTest::addRow("Formulierung 1, %s", translation) << 2 << false << translating;
            QTest::addRow("Formulierung 1, pupil, %s", translation) << 2 << true << translating;
            QTest::addRow("own sentence, %s", translation) << 3 << false << translating;
        }
    }
    void englishUnsolicitedOpenings()
    {
        QFETCH(int, opening);
        QFETCH(bool, pupil);
        QFETCH(bool, translating);
        Window w;
        // Without an address the translator is out of use, so English sentences in these rows can
        // only come from the program itself.
        if (!translating)
            w.translator.web->setAddress(QString());
        w.state.app.outputLanguage.AusgabeSprache = u"EN"_qs;
        w.state.SchuelerversionFlag = pupil ? 1 : 0;
        Bewerbungsdaten &r = w.state.record;
        r.StellenAngebot = u"n"_qs;
        r.Einleitung = qint16(opening);
        r.Einleitungssatz = u"Ich bewerbe mich bei Ihrem Unternehmen."_qs;
        // The proposals as the wizard stores them when chosen.
        const auto who = pupil ? LetterWizardTexts::Applicant::Apprentice : LetterWizardTexts::Applicant::Adult;
        // Both proposals are stored and the own sentence is set too, so the row also shows that
        // Einleitung alone picks the one that is printed.
        for (const int n : {1, 2})
            LetterWizardAnswers::storeOpening(r, n, LetterWizardAnswers::proposedOpening(r, n, who), who);
        QVERIFY(w.translatedOK());
        const QString text = w.finalText();
        const qsizetype salutation = text.indexOf(u"\r\nDear "_qs);
        QVERIFY2(salutation > 0, qPrintable(text.right(800)));
        // The first line of text after the salutation's line.
        QString first;
        // The 2 skips the line break that was part of the search text, and mid(1) then drops the
        // salutation's own line.
        const QStringList lines = text.mid(salutation + 2).split(u"\r\n"_qs).mid(1);
        for (const QString &line : lines) {
            // Lines that start with a backslash are RTF codes and no text. The first line that is
            // neither empty nor such a code is the opening.
            if (!line.trimmed().isEmpty() && !line.trimmed().startsWith(u'\\')) {
                first = line.trimmed();
                break;
            }
        }
        const QString job = translating ? u"EN[Bürokaufmann]"_qs : u"Bürokaufmann"_qs;
        if (opening == 3) {
            QVERIFY2(first.startsWith(translating ? u"EN[Ich bewerbe mich bei Ihrem Unternehmen.]"_qs
                                                  : u"Ich bewerbe mich bei Ihrem Unternehmen."_qs),
                     qPrintable(first));
        } else {
            // Just the part before the job's name is searched, because the name itself may be
            // German or stand in "EN[...]". If the name does not occur, section() returns the
            // whole line, which is then searched completely.
            for (const char16_t *german : {u"hiermit", u"bewerbe", u"Sie ", u"Ausbildung", u"EN["})
                QVERIFY2(!first.section(job, 0, 0).contains(QString::fromUtf16(german)), qPrintable(first));
            // The article is worked out from the job as it is printed, brackets included, so
            // "EN[Bürokaufmann]" may take another article than "Bürokaufmann". For an adult's
            // opening 2 this wording is not demanded.
            if (opening == 1 || pupil)
                QVERIFY2(first.contains(u" as "_qs + LetterRun::englishArticle(job) + u' ' + job), qPrintable(first));
        }
        // Finds an end of sentence or a closing bracket directly followed by a capital:
        // "initiativ.Diese" would match, "initiativ. Diese" does not.
        static const QRegularExpression glued(u"[.!?\\]][A-Z]"_qs);
        QVERIFY2(!text.mid(salutation).contains(glued), qPrintable(text.mid(salutation, 600)));
    }

    // A pupil's proposed openings 1 and 2 ask for what he applies for, an apprenticeship or an
    // internship, in German and in English, with the job as he names it (without the advert's
    // "(m/w/d)"); a sentence he edited stands as he wrote it (translated in English).
    void pupilProposals_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("internship");
        QTest::addColumn<int>("opening"); // `Einleitung`: 1 "Formulierung 2", 2 "Formulierung 1"
        QTest::addColumn<bool>("edited");
        QTest::addColumn<QString>("expected");
        const QString edited = u"Gerne würde ich Ihren Salon kennenlernen."_qs;
        QTest::newRow("internship 1") << u"DE"_qs << true << 1 << false
                                      << u"hiermit bewerbe ich mich um einen Praktikumsplatz als Friseurin (m/w/d)."_qs;
        QTest::newRow("internship 2") << u"DE"_qs << true << 2 << false
                                      << u"bieten Sie Schülerpraktika an? Dann würde ich mich gerne um einen geeigneten "
                                         u"Praktikumsplatz als Friseurin (m/w/d) bewerben."_qs;
        // After the salutation's comma the German sentence goes on in lower case.
        QTest::newRow("internship 1 edited") << u"DE"_qs << true << 1 << true << u"gerne würde ich Ihren Salon kennenlernen."_qs;
        QTest::newRow("internship 2 edited") << u"DE"_qs << true << 2 << true << u"gerne würde ich Ihren Salon kennenlernen."_qs;
        QTest::newRow("apprenticeship 1") << u"DE"_qs << false << 1 << false
                                          << u"hiermit bewerbe ich mich um eine Ausbildungsstelle als Friseurin (m/w/d)."_qs;
        QTest::newRow("apprenticeship 2") << u"DE"_qs << false << 2 << false
                                          << u"brauchen Sie einen guten Auszubildenden? Dann würde ich mich gerne um einen "
                                             u"geeigneten Ausbildungsplatz als Friseurin (m/w/d) bewerben."_qs;
        // The English rows name the job as "EN[Friseurin]": the "(m/w/d)" is taken off before the
        // job is sent, while the German rows above keep it.
        QTest::newRow("English internship 1") << u"EN"_qs << true << 1 << false
                                              << u"I am writing to apply for an internship as an EN[Friseurin]."_qs;
        QTest::newRow("English internship 2") << u"EN"_qs << true << 2 << false
                                              << u"Do you offer internships for pupils? If so, I would like to apply for a "
                                                 u"suitable internship as an EN[Friseurin]."_qs;
        // An edited sentence goes to the translator whole and keeps its capital letter, while the
        // German letter above goes on with a small one after the comma.
        QTest::newRow("English internship 1 edited") << u"EN"_qs << true << 1 << true << u"EN["_qs + edited + u"]"_qs;
        QTest::newRow("English internship 2 edited") << u"EN"_qs << true << 2 << true << u"EN["_qs + edited + u"]"_qs;
        QTest::newRow("English apprenticeship 1") << u"EN"_qs << false << 1 << false
                                                  << u"I am writing to apply for an apprenticeship as an EN[Friseurin]."_qs;
        QTest::newRow("English apprenticeship 2") << u"EN"_qs << false << 2 << false
                                                  << u"Do you need a good apprentice? If so, I would like to apply for a "
                                                     u"suitable apprenticeship as an EN[Friseurin]."_qs;
    }
    void pupilProposals()
    {
        QFETCH(QString, language);
        QFETCH(bool, internship);
        QFETCH(int, opening);
        QFETCH(bool, edited);
        QFETCH(QString, expected);
        Window w;
        w.state.SchuelerversionFlag = 1;
        w.state.PraktikumFlag = internship ? 1 : 0;
        w.state.app.outputLanguage.AusgabeSprache = language == u"EN" ? language : QString();
        Bewerbungsdaten &r = w.state.record;
        r.Beruf = u"Friseurin (m/w/d)"_qs;
        r.StellenAngebot = u"n"_qs;
        r.Einleitung = qint16(opening);
        // The wizard stores the proposals it shows; the pupil may write over the chosen one.
        const auto who = LetterWizardTexts::applicant(1, w.state.PraktikumFlag);
        // Storing comes before the edit below, which then replaces the chosen opening and leaves
        // the other proposal as it was.
        for (const int n : {1, 2})
            LetterWizardAnswers::storeOpening(r, n, LetterWizardAnswers::proposedOpening(r, n, who), who);
        if (edited)
            LetterWizardAnswers::storeOpening(r, opening, u"Gerne würde ich Ihren Salon kennenlernen."_qs, who);
        QVERIFY(w.translatedOK());
        const QString text = PreviewStandIn::toPlainText(w.finalBytes());
        // Matches the salutation's line up to its comma and the empty line after it, so the end of
        // the match is the start of the opening. The multiline option lets ^ match at the start of
        // a line inside the letter.
        static const QRegularExpression salutation(u"^(Sehr geehrte|Dear ).*,\\n\\n"_qs, QRegularExpression::MultilineOption);
        const QRegularExpressionMatch m = salutation.match(text);
        QVERIFY2(m.hasMatch(), qPrintable(text));
        const QString body = text.mid(m.capturedEnd());
        // The opening has to stand at the very start of the body; what follows it is left open.
        QVERIFY2(body.startsWith(expected), qPrintable(body.left(300)));
    }
};

// Runs without a graphical application object, so these tests need no display. QImage, which
// writes the signature picture, works without one.
QTEST_GUILESS_MAIN(TestLetterGenerator)
#include "tst_lettergenerator.moc"
