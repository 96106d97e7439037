/*
 * Runs the third-page generator end to end and compares the RTF it writes, decoded to text, with
 * golden files or with short expected pieces. Most tests fill a Bewerbungsdaten record, put it in
 * a Generator fixture, set flags in its state and ask for a final text or a preview. A final text
 * runs the generator twice on one path, first to collect translations and then for the text that
 * is read back. For the English CV, DirectThirdPage hands the CV's own output to the same
 * generator, so the page lands inside that document. The remaining tests call the line writer, the
 * phrases, the section check and the style choice directly.
 */
#include "cv/DruckenLeben.h"
#include "cv/ThirdPageWriter.h"
#include "platform/BlockTranslation.h"
#include "profile/DruckenDritteSeite.h"
#include "profile/ThirdPagePhrases.h"
#include "profile/ThirdPageRun.h"
#include "profile/ThirdPageSections.h"
#include "record/DataFileReader.h"
#include "record/RtfCharacters.h"
#include "richtext/RtfSegment.h"
#include "richtext/RtfOutput.h"

#include "FakeTranslator.h"
#include "FixedWidthMeasurer.h"
#include "GermanWords.h"
#include "PreviewStandIn.h"
#include "ProfileFixtures.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <array>

using namespace kd;
using namespace Qt::StringLiterals;

namespace {

// An entry of an RTF colour table, with the semicolon that ends it. It serves as the page's
// default shading colour and as both colours of the CV header.
const QString kBlue = QStringLiteral("\\red149\\green195\\blue223 ;");

// The third-page generator over a record, with a fixed-width measurer (76 characters a line)
// and, for English, a fake translation page.
struct Generator
{
    // The record is copied into r, and the generator is built on that copy. Tests may therefore
    // still change t.r after construction, and the next run sees it; changing the record that was
    // passed in has no effect.
    explicit Generator(const Bewerbungsdaten &record = Bewerbungsdaten())
        : r(record)
        , translation(cache, sources, translator.web.get(), [this](const Prompt &p) {
            // Each notice is kept and answered with Ok at once, so a run never waits for a user
            // and failedTranslation can count what was reported.
            notices << p;
            return Prompt::Answer::Ok;
        }, QStringLiteral("Persönlichen Profil"))
        , g(r, s, measurer)
    {
        // Previews and final texts go to different files in the same temporary folder, so a test
        // can tell that no preview was written by the missing file alone.
        g.setPreviewFile(dir.filePath(QStringLiteral("TXTDritteSeite.tmp")));
        g.setTranslation(&translation);
    }

    // Returns the finished file as decoded text, or "not written" when the generator reports
    // failure. It can be called several times on one Generator: the translations stay, and the
    // file is begun anew each time.
    QString finalText(ThirdPageMode mode, const QString &lines = GeneratorHeaderLines(),
                      const QString &shading = kBlue)
    {
        const QString path = dir.filePath(QStringLiteral("DritteSeiteTMP.rtf"));
        // The translations come first, as the output window fetches them before the run.
        translator.prefetch([&] {
            // The result of this pass is dropped on purpose; it runs only so that the page asks
            // for its translations. It needs its own beginFinalOutput, just like the real pass
            // below.
            g.beginFinalOutput(path, DruckenDritteSeite::finalHeader(lines, shading));
            (void)g.klassisch(mode, QString(), QString());
        });
        g.beginFinalOutput(path, DruckenDritteSeite::finalHeader(lines, shading));
        if (!g.klassisch(mode, QString(), QString()))
            return QStringLiteral("not written");
        // Decoding turns the RTF character escapes into plain characters, so expected texts can be
        // written with umlauts, such as "fließend".
        return RtfCharacters::decode(readBytes(path));
    }
    // Writes a preview and returns it decoded. Unlike finalText it fetches no translations and
    // begins no output, because the Preview mode writes to the file set in the constructor.
    QString preview(const QString &anchor, const QString &word = QString())
    {
        if (!g.klassisch(ThirdPageMode::Preview, anchor, word))
            return QStringLiteral("not written");
        return RtfCharacters::decode(readBytes(dir.filePath(QStringLiteral("TXTDritteSeite.tmp"))));
    }
    // The colour entry that finalText uses for the lines when a test gives none.
    static QString GeneratorHeaderLines() { return QStringLiteral("\\red253\\green255\\blue255 ;"); }

    // C++ builds members in the order they are declared and destroys them in reverse. The
    // translation takes cache, sources and translator, and the generator takes r, s and measurer,
    // so those must stay above the two objects that use them.
    QTemporaryDir dir;
    Bewerbungsdaten r;
    ThirdPageGeneratorState s;
    FixedWidthMeasurer measurer;
    FakeTranslator translator;
    // These two arrays live as long as the Generator, so translations survive from one finalText
    // call to the next. translationCache depends on that when it counts what is sent.
    std::array<QString, 60> cache;
    std::array<QString, 60> sources;
    QList<Prompt> notices;
    BlockTranslation translation;
    DruckenDritteSeite g;
};

// Writes the third page into the English CV as the program wires it.
class DirectThirdPage : public ThirdPageWriter
{
public:
    // Only a reference is kept, so the generator must outlive this writer.
    explicit DirectThirdPage(DruckenDritteSeite &generator) : m_generator(generator) {}
    // Ignores both strings and passes empty ones on, so no anchor stops the page. Handing over the
    // address of out makes the generator write into the CV's output instead of a file of its own.
    void klassisch(RtfOutput &out, const QString &, const QString &) override
    {
        m_generator.klassisch(ThirdPageMode::EmbeddedInCv, QString(), QString(), &out);
    }

private:
    DruckenDritteSeite &m_generator;
};

// Marks the place of the profile with one fixed word. A CV written with it shows what belongs to
// the CV alone, against which the CV with the real page is compared.
class StandInThirdPage : public ThirdPageWriter
{
public:
    void klassisch(RtfOutput &out, const QString &, const QString &) override { out.write(QStringLiteral("PROFILE")); }
};

// What the page puts before each list entry: eight non-breaking spaces, a dash, then the tab
// control on a line of its own. In plain text the end of it reads as a dash and a tab.
const QString kEntry = QStringLiteral("\\~\\~\\~\\~\\~\\~\\~\\~-\r\n\\tab \r\n");

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. The test function runs once per row, so a Generator built inside it is
// new for each row.
class TestThirdPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each expected file was checked line by line against the page's rules once.
    void goldenFiles_data()
    {
        // Column names and types must match the QFETCH lines of the test, because Qt looks them up
        // by name at run time. The mode is stored as an int and cast back to ThirdPageMode there.
        QTest::addColumn<bool>("full");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("style"); // 0 shading, 1 lines, 2 none (the page's; English takes the CV's)
        QTest::addColumn<QString>("anchor");
        QTest::addColumn<QString>("golden");
        QTest::newRow("empty record, German final") << false << int(ThirdPageMode::FinalGerman) << 0 << QString()
                                                    << QStringLiteral("leer_de_final.rtf");
        QTest::newRow("full record, German final, lines") << true << int(ThirdPageMode::FinalGerman) << 1 << QString()
                                                          << QStringLiteral("voll_de_final_linien.rtf");
        QTest::newRow("full record, English final") << true << int(ThirdPageMode::FinalEnglish) << 0 << QString()
                                                    << QStringLiteral("voll_en_final.rtf");
        // The anchor ends this preview at the languages, so the golden file holds only the first
        // part of the page.
        QTest::newRow("preview stopped at the languages") << true << int(ThirdPageMode::Preview) << 2
                                                          << QStringLiteral("DS4010")
                                                          << QStringLiteral("vorschau_ds4010.tmp");
    }
    void goldenFiles()
    {
        QFETCH(bool, full);
        QFETCH(int, mode);
        QFETCH(int, style);
        QFETCH(QString, anchor);
        QFETCH(QString, golden);
        Generator t(full ? fullProfile() : Bewerbungsdaten());
        // One style number becomes three flags of which exactly one is set: style 1 gives false,
        // true, false.
        t.s.DritteSeiteMitSchattierungFlag = style == 0;
        t.s.DritteSeiteMitLinienFlag = style == 1;
        t.s.DritteSeiteOhneLinienFlag = style == 2;
        // An English page takes its style from the CV's flags and not from the three above, so
        // this line decides the look of the English row.
        t.s.LebenslaufMitSchattierungFlag = 1;
        // The step list shows the languages: the preview highlights them.
        t.s.AssistentStatusDritteSeite = 3;
        QString text;
        if (ThirdPageMode(mode) == ThirdPageMode::Preview)
            text = t.preview(anchor);
        else
            text = t.finalText(ThirdPageMode(mode));
        // The text was decoded when it was read, so it is turned back into bytes before it is
        // compared with the golden file.
        compareGolden(golden, rtfBytes(text));
    }

    // The English CV with the profile inside: no header, name line or closing brace of its own,
    // and the CV goes on exactly as it would without it, with its own widths.
    void embeddedInEnglishCv_data()
    {
        // The flag is an int, not a bool: -1 puts the strengths first and 0 the career.
        QTest::addColumn<int>("staerkenZuerst");
        QTest::addColumn<QString>("golden");
        QTest::newRow("strengths first") << -1 << QStringLiteral("lebenslauf_en_staerken_zuerst.rtf");
        QTest::newRow("career first") << 0 << QStringLiteral("lebenslauf_en_werdegang_zuerst.rtf");
    }
    void embeddedInEnglishCv()
    {
        QFETCH(int, staerkenZuerst);
        QFETCH(QString, golden);
        Bewerbungsdaten record;
        // The CV comes from a data file. The fields below are then copied from the full profile,
        // so that the embedded page has a language, a strength and a reason for the job change to
        // show.
        DataFileReader::readFile(test::dataPath(QStringLiteral("cv/lebenslauf.kvf")), record);
        const Bewerbungsdaten profile = fullProfile();
        record.Sprache1 = profile.Sprache1;
        record.WerdegangSprache1 = profile.WerdegangSprache1;
        record.Staerke1 = profile.Staerke1;
        record.StellenwechselFlag = profile.StellenwechselFlag;
        record.AufstiegFlag = profile.AufstiegFlag;
        record.LebenslaufChronologischFlag = 2;

        // Writes one complete CV with the given page writer. State, folder, measurer and generator
        // are new in each call, so the runs cannot influence each other; only the record is
        // shared. A failed run returns an empty text, which the position checks below turn into a
        // test failure.
        auto cv = [&](ThirdPageWriter &writer) {
            CvGeneratorState cs;
            cs.AusgabeSprache = QStringLiteral("EN");
            cs.StaerkenZuerstFlag = staerkenZuerst;
            cs.AusgabeLebenslaufButton = true;
            QTemporaryDir dir;
            FixedWidthMeasurer measurer;
            DruckenLeben generator(record, cs, measurer);
            generator.setThirdPageWriter(&writer);
            const QString path = dir.filePath(QStringLiteral("LebenslaufTMP.rtf"));
            generator.beginFinalOutput(path, DruckenLeben::finalHeader(kBlue, kBlue));
            if (!generator.KlassischMit(QStringLiteral("0"), QStringLiteral("0")))
                return QString();
            return RtfCharacters::decode(readBytes(path));
        };
        // The page generator has its own state, separate from the CV's, so the language and the
        // order of the sections must be set here as well as in the lambda.
        Generator t(record);
        t.s.AusgabeSprache = QStringLiteral("EN");
        t.s.StaerkenZuerstFlag = staerkenZuerst;
        DirectThirdPage direct(t.g);
        // A whole CV is written and thrown away first, so that the embedded page has its
        // translations when the CV is written again for the checks.
        t.translator.prefetch([&] { (void)cv(direct); });
        const QString withProfile = cv(direct);
        StandInThirdPage standIn;
        const QString withStandIn = cv(standIn);

        // Around the profile the CV is the same as with a stand-in.
        const qsizetype start = withProfile.indexOf(QStringLiteral("2) Personal Profile"));
        // Greater than zero rather than not negative: the CV must have text of its own before the
        // profile begins.
        QVERIFY(start > 0);
        const qsizetype standInAt = withStandIn.indexOf(QStringLiteral("PROFILE"));
        QVERIFY(standInAt > 0);
        // The 9 covers the seven letters of PROFILE and the two characters after them, so what
        // remains is the CV behind the page. If the marker word changes, this number must change
        // with it.
        const QString after = withStandIn.mid(standInAt + 9);
        QVERIFY2(withProfile.endsWith(after), qPrintable(after));
        // Together with the check of the ending, this leaves only the middle free to differ, which
        // is the page itself.
        QVERIFY(withProfile.startsWith(withStandIn.left(standInAt)));
        // One closing brace: the CV's.
        QCOMPARE(withProfile.count(QStringLiteral("\r\n}\r\n")), 1);
        // An embedded page must not repeat the applicant's name line, so the name may not appear
        // anywhere from the profile's heading on.
        QVERIFY(!withProfile.mid(start).contains(QStringLiteral("Jörg")));
        compareGolden(golden, rtfBytes(withProfile));
    }

    // The line writer at 7600 twips: the continuation starts at the list's tab stop.
    void wrapping_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        const QString a75(75, u'a');
        // The measurer allows 76 characters, and the writer puts a blank behind the last word. 75
        // letters and that blank make exactly 76, so the line is not broken.
        QTest::newRow("fits exactly") << a75 << a75 + u" \r\n";
        // 40 letters, a blank and 35 letters make 76, and the closing blank makes 77. That is one
        // too many, so the second word moves to a new line behind the tab.
        const QString a40(40, u'a');
        const QString b35(35, u'b');
        QTest::newRow("one character over")
            << a40 + u" " + b35 << a40 + u" \r\n\\par \r\n\\tab \r\n" + b35 + u" \r\n";
        // A word longer than a line is never split here. After "kurz" the 100 letters get a line
        // of their own and run over it.
        const QString x100(100, u'x');
        QTest::newRow("over-long word after the first line")
            << u"kurz " + x100 << u"kurz \r\n\\par \r\n\\tab \r\n" + x100 + u" \r\n";
        // With the long word in front there is no break before it, since that would leave an empty
        // first line, and the short word after it stays on the same line.
        QTest::newRow("over-long first word") << x100 + u" kurz" << x100 + u" kurz \r\n";
        // The 100 blanks are shared out as 5, 75 and 20. The first line takes 70 letters and 5
        // blanks, the next would hold 75 blanks only and is dropped, and the last 20 stand before
        // the ten letters.
        const QString a70(70, u'a');
        const QString b10(10, u'b');
        QTest::newRow("a line of blanks only is left out")
            << a70 + QString(100, u' ') + b10
            << a70 + QString(5, u' ') + u"\r\n\\par \r\n\\tab \r\n" + QString(20, u' ') + b10 + u" \r\n";
        // Braces and backslashes are RTF syntax, so each must reach the file with a backslash
        // before it, or it would open a group or start a control word.
        QTest::newRow("escaped when written") << QStringLiteral("{x} \\ y") << QStringLiteral("\\{x\\} \\\\ y \r\n");
    }
    void wrapping()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        Bewerbungsdaten r;
        ThirdPageGeneratorState s;
        RtfOutput out;
        FixedWidthMeasurer measurer;
        // The line writer is used here without the generator around it, so the output holds the
        // one entry and nothing of the header or the other sections.
        ThirdPageRun run(r, s, out, measurer, ThirdPageMode::FinalGerman);
        run.entryLine(text);
        // An entry is the fixed prefix, the wrapped text and a closing paragraph mark. Only the
        // middle part differs between the rows.
        QCOMPARE(out.text(), kEntry + expected + u"\\par\r\n");
    }

    // With an empty record the heading band still writes its format, a line of two blanks and its
    // paragraph marks. An entry leaves out a line made of blanks, but the band must keep its own,
    // because its shading colours belong to that line.
    void blankBandIsWritten()
    {
        Bewerbungsdaten r;
        ThirdPageGeneratorState s;
        RtfOutput out;
        FixedWidthMeasurer measurer;
        ThirdPageRun run(r, s, out, measurer, ThirdPageMode::FinalGerman);
        run.headingBand();
        QCOMPARE(out.text(), QStringLiteral("\\plain\\f2\\fs22\\b\\i\\cfpat1\\cbpat2 \r\n  \r\n\\par\\pard \r\n\\par \r\n"));
    }

    // Lists whose first field is empty: languages and IT skills vanish; strengths, knowledge and
    // free time keep the later entries.
    void firstFieldEmpty_data()
    {
        // An empty "present" or "absent" means that the row makes no such check.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("present");
        QTest::addColumn<QString>("absent");
        QTest::newRow("second language only") << QStringLiteral("Sprache2") << QString() << QStringLiteral("Fremdsprachen");
        QTest::newRow("second IT skill only") << QStringLiteral("EDVKenntnisse2") << QString() << QStringLiteral("EDV-Kenntnis");
        // The second strength alone is printed as an entry, but the heading with "meine St" does
        // not appear.
        QTest::newRow("second strength only")
            << QStringLiteral("Staerke2") << kEntry + u"WERT \r\n" << QStringLiteral("meine St");
        QTest::newRow("second knowledge entry")
            << QStringLiteral("Fachwissen2") << QStringLiteral("Mein fachspezifisches Wissen") << QString();
        QTest::newRow("second hobby") << QStringLiteral("Hobby2DritteSeite")
                                      << QStringLiteral("Was ich in meiner Freizeit mache") << QString();
    }
    void firstFieldEmpty()
    {
        QFETCH(QString, field);
        QFETCH(QString, present);
        QFETCH(QString, absent);
        Bewerbungsdaten r;
        // The row's name picks the field to fill. A name that matches none of the first four falls
        // through to the second hobby, so a row for another field needs its own branch here.
        QString *target = field == u"Sprache2"         ? &r.Sprache2
                          : field == u"EDVKenntnisse2" ? &r.EDVKenntnisse2
                          : field == u"Staerke2"       ? &r.Staerke2
                          : field == u"Fachwissen2"    ? &r.Fachwissen2
                                                       : &r.Hobby2DritteSeite;
        *target = QStringLiteral("WERT");
        // The Generator copies the record, so the field has to be filled before this line.
        Generator t(r);
        const QString text = t.finalText(ThirdPageMode::FinalGerman);
        if (!present.isEmpty())
            QVERIFY2(text.contains(present), qPrintable(text));
        if (!absent.isEmpty())
            QVERIFY2(!text.contains(absent), qPrintable(text));
        // The entry itself must be missing for languages and IT skills and present for the other
        // three lists, whatever the headings do.
        QCOMPARE(text.contains(u"WERT"), field != u"Sprache2" && field != u"EDVKenntnisse2");
    }

    void levelWords_data()
    {
        // The expected word includes its leading blank and brackets, so it can be put straight
        // behind an entry. The same letter can read differently in the two lists: f is "fließend"
        // for a language but "sehr gut" for an IT skill.
        QTest::addColumn<QString>("level");
        QTest::addColumn<bool>("it");
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("word");
        // The level as the applicant chose it: "fließend", not "in Wort und Schrift" as well.
        QTest::newRow("language f DE") << u"f"_s << false << false << u" (fließend)"_s;
        QTest::newRow("language f EN") << u"f"_s << false << true << u" (fluent)"_s;
        QTest::newRow("language g EN") << u"g"_s << false << true << u" (good)"_s;
        QTest::newRow("IT g EN") << u"g"_s << true << true << u" (good)"_s;
        QTest::newRow("language k DE") << u"k"_s << false << false << u" (Grundkenntnisse)"_s;
        QTest::newRow("IT f DE") << u"f"_s << true << false << u" (sehr gut)"_s;
        QTest::newRow("IT f EN") << u"f"_s << true << true << u" (very good)"_s;
        QTest::newRow("IT g DE") << u"g"_s << true << false << u" (gut)"_s;
        // A letter without a meaning gives an empty text, the same as no level at all, so no empty
        // brackets follow the entry.
        QTest::newRow("other level") << u"x"_s << true << false << QString();
        QTest::newRow("no level") << QString() << false << true << QString();
    }
    void levelWords()
    {
        QFETCH(QString, level);
        QFETCH(bool, it);
        QFETCH(bool, english);
        QFETCH(QString, word);
        QCOMPARE(it ? ThirdPagePhrases::itLevel(level, english) : ThirdPagePhrases::languageLevel(level, english), word);
    }

    // A level without a name still gives its line.
    void levelWithoutName()
    {
        // The first language is filled because the whole section disappears without it. The second
        // has only its level, so its line consists of the prefix and " (gut)".
        Bewerbungsdaten r;
        r.Sprache1 = QStringLiteral("Englisch");
        r.WerdegangSprache2 = QStringLiteral("g");
        Generator t(r);
        QVERIFY(t.finalText(ThirdPageMode::FinalGerman).contains(kEntry + u" (gut) \r\n\\par"));
        QVERIFY(t.finalText(ThirdPageMode::FinalEnglish).contains(kEntry + u" (good) \r\n\\par"));
        QVERIFY(t.finalText(ThirdPageMode::FinalEnglish).contains(u"Language skill\r\n"));
    }

    // The level stands after the entry, inside the entry's own brackets where it has them.
    void levelInsideTheEntrysBrackets_data()
    {
        QTest::addColumn<bool>("it");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("level");
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("line");
        QTest::newRow("plain name") << false << u"Englisch"_s << u"g"_s << false << u"Englisch (gut)"_s;
        // The level goes in before the closing bracket, after a comma: "Türkisch (Muttersprache)"
        // with f becomes "Türkisch (Muttersprache, fließend)" and not two pairs of brackets in a
        // row.
        QTest::newRow("own brackets") << false << u"Türkisch (Muttersprache)"_s << u"f"_s << false
                                      << u"Türkisch (Muttersprache, fließend)"_s;
        QTest::newRow("own brackets, English") << false << u"Türkisch (Muttersprache)"_s << u"f"_s << true
                                               << u"Turkish (native language, fluent)"_s;
        // Without a level nothing is added, so no stray comma appears inside the brackets.
        QTest::newRow("own brackets, no level") << false << u"Deutsch (Muttersprache)"_s << QString() << false
                                                << u"Deutsch (Muttersprache)"_s;
        QTest::newRow("IT skill") << true << u"SAP (Modul FI)"_s << u"k"_s << false << u"SAP (Modul FI, Grundkenntnisse)"_s;
    }
    void levelInsideTheEntrysBrackets()
    {
        QFETCH(bool, it);
        QFETCH(QString, entry);
        QFETCH(QString, level);
        QFETCH(bool, english);
        QFETCH(QString, line);
        // In the two assignments below the conditional chooses the field itself, so entry and
        // level land either in the IT skill or in the first language.
        Bewerbungsdaten r;
        (it ? r.EDVKenntnisse1 : r.Sprache1) = entry;
        (it ? r.EDVKenntnisse1Note : r.WerdegangSprache1) = level;
        Generator t(r);
        // Without an address there is no translation service, so the English rows show the names
        // the program knows itself, such as "Turkish (native language, fluent)".
        t.translator.web->setAddress(QString());
        const QString text = t.finalText(english ? ThirdPageMode::FinalEnglish : ThirdPageMode::FinalGerman);
        QVERIFY2(text.contains(kEntry + line + u" \r\n\\par"_s), qPrintable(text));
        // A mother tongue is no foreign language.
        if (!it && !english)
            QCOMPARE(text.contains(u"\r\nSprachkenntnisse\r\n"_s), entry.contains(u"Muttersprache"));
        // The two headings exclude each other: an entry with "Muttersprache" gives
        // "Sprachkenntnisse", any other language gives "Fremdsprachen-Kenntnis". The line breaks
        // on both sides make sure that a whole heading line is matched.
        if (!it && !english)
            QCOMPARE(text.contains(u"\r\nFremdsprachen-Kenntnis\r\n"_s), !entry.contains(u"Muttersprache"));
    }

    void motivationParagraphs_data()
    {
        // The eight rows are all combinations of the three flags. The A row and the A E row expect
        // the same first sentence, so the check of the start does not tell those two apart.
        QTest::addColumn<bool>("I");
        QTest::addColumn<bool>("E");
        QTest::addColumn<bool>("A");
        QTest::addColumn<QString>("start");
        QTest::newRow("none") << false << false << false << QString();
        QTest::newRow("I") << true << false << false << u"Die angebotene Stelle bietet für mich den gewünschten Aufgabenbereich."_s;
        QTest::newRow("E") << false << true << false << u"Die angebotene Stelle bietet für mich Entwicklungsmöglichkeiten,"_s;
        QTest::newRow("I E") << true << true << false << u"Die angebotene Stelle bietet für mich nicht nur das ideale Aufgabenfeld,"_s;
        QTest::newRow("A") << false << false << true << u"Die angebotene Stelle bietet mir den gewünschten Aufstieg."_s;
        QTest::newRow("A E") << false << true << true << u"Die angebotene Stelle bietet mir den gewünschten Aufstieg."_s;
        QTest::newRow("A I") << true << false << true << u"Die angebotene Stelle bietet mir nicht nur den gewünschten Aufstieg,"_s;
        QTest::newRow("A I E") << true << true << true
                               << u"Die angebotene Stelle bietet für mich nicht nur den gewünschten Aufstieg mit"_s;
    }
    void motivationParagraphs()
    {
        QFETCH(bool, I);
        QFETCH(bool, E);
        QFETCH(bool, A);
        QFETCH(QString, start);
        const QString text = ThirdPagePhrases::jobChange(I, E, A);
        // Without a reason the text must be completely empty; a check of the start would pass
        // there for any text, since every string starts with the empty one.
        QVERIFY2(start.isEmpty() ? text.isEmpty() : text.startsWith(start), qPrintable(text));
        if (A && I && E)
            QVERIFY(text.contains(u"Diese Voraussetzungen haben sich mir in meiner bisherigen Tätigkeit leider nicht geboten."));
    }

    // Both flags false gives the plain sentence, the first alone the dismissal for business
    // reasons. With both set, the applicant's own notice takes precedence.
    void unemployment()
    {
        QVERIFY(ThirdPagePhrases::unemployed(false, false).startsWith(u"Ich bin zurzeit arbeitslos"));
        QVERIFY(ThirdPagePhrases::unemployed(true, false).startsWith(u"Auf Grund einer betriebsbedingten"));
        QVERIFY(ThirdPagePhrases::unemployed(true, true).startsWith(u"Auf Grund meiner eigenen Kündigung"));
    }

    // Job change without a reason: only the format piece; the page still has its heading.
    void jobChangeWithoutReason()
    {
        Bewerbungsdaten r;
        r.StellenwechselFlag = optionValue(true);
        Generator t(r);
        const QString text = t.finalText(ThirdPageMode::FinalGerman);
        // The heading depends on the job-change flag alone, so it is written although no reason
        // follows it.
        QVERIFY(text.contains(u"Warum ich mich um diese Stelle bewerbe"));
        // the heading keeps with what follows it, down to the end
        QVERIFY(text.endsWith(u"\\par \r\n\\keepn \r\n\\plain\\f2\\fs22 \r\n}\r\n"));
    }

    // The motivation paragraphs and the names of languages are the program's own words: an
    // English page and the English CV that holds it have them in English, with a translation
    // service or without one, and the level words read as English.
    void englishPagesSpeakEnglish_data()
    {
        // The number codes the reason for the application: reasons 1 to 3 differ in the kind of
        // notice, and 4 to 10 are the seven ways to tick at least one of three boxes.
        QTest::addColumn<int>("reason"); // 0 first job, 1-3 unemployed, 4-10 job change
        QTest::addColumn<bool>("translating");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("languageLine"); // untranslated
        QTest::addColumn<QString>("levelWord");
        struct Language
        {
            QString typed, level, english;
        };
        // Builds the level word expected behind a name the service has translated. With an empty
        // level it gives an empty text.
        const auto word = [](const QString &level) {
            return level == u"f" ? u" (fluent)"_s : level == u"g" ? u" (good)"_s : level == u"k" ? u" (basic)"_s : QString();
        };
        // The reason number is also the index into this list, so it needs an entry for each reason
        // from 0 to 10. The entries cover a lower-case name, a compound of which only the language
        // part changes, and names with their own brackets.
        const Language languages[] = {
            {u"Englisch"_s, u"f"_s, u"English (fluent)"_s},
            {u"Französisch"_s, u"g"_s, u"French (good)"_s},
            {u"Deutsch (Muttersprache)"_s, QString(), u"German (native language)"_s},
            {u"spanisch"_s, u"k"_s, u"Spanish (basic)"_s},
            {u"Business-Englisch"_s, u"f"_s, u"Business-English (fluent)"_s},
            {u"Türkisch (Muttersprache)"_s, u"f"_s, u"Turkish (native language, fluent)"_s},
            {u"Englisch (verhandlungssicher)"_s, QString(), u"English (business fluent)"_s},
            {u"Polnisch"_s, u"k"_s, u"Polish (basic)"_s},
            {u"Russisch"_s, u"f"_s, u"Russian (fluent)"_s},
            {u"Italienisch"_s, u"g"_s, u"Italian (good)"_s},
            {u"Arabisch"_s, u"k"_s, u"Arabic (basic)"_s},
        };
        for (int reason = 0; reason <= 10; ++reason) {
            const Language &l = languages[reason];
            // Each reason gives two rows, one with the translation service and one without, which
            // makes 22 in all.
            QTest::addRow("reason %d, translated", reason) << reason << true << l.typed << l.level << l.english << word(l.level);
            QTest::addRow("reason %d, untranslated", reason) << reason << false << l.typed << l.level << l.english << word(l.level);
        }
    }
    void englishPagesSpeakEnglish()
    {
        QFETCH(int, reason);
        QFETCH(bool, translating);
        QFETCH(QString, language);
        QFETCH(QString, level);
        QFETCH(QString, languageLine);
        QFETCH(QString, levelWord);
        Bewerbungsdaten r;
        r.Sprache1 = language;
        r.WerdegangSprache1 = level;
        if (reason == 0) {
            r.ErstestelleFlag = optionValue(true);
        } else if (reason <= 3) {
            r.ArbeitslosFlag = optionValue(true);
            // Reason 1 sets neither flag, 2 sets this one, and 3 sets both, which is the case
            // where the own notice wins.
            r.BetriebsbedingeKuendigungFlag = optionValue(reason >= 2);
            r.EigeneKuendigungFlag = reason == 3 ? 1 : 0;
        } else {
            // Example: reason 8 gives 5, binary 101, which ticks IdentifizierungFlag and
            // AufstiegFlag but not EntwicklungsmoeglichkeitFlag.
            const int ticked = reason - 3; // 1..7: the three reasons as bits
            r.StellenwechselFlag = optionValue(true);
            r.IdentifizierungFlag = optionValue(ticked & 1);
            r.EntwicklungsmoeglichkeitFlag = optionValue(ticked & 2);
            r.AufstiegFlag = optionValue(ticked & 4);
        }
        Generator t(r);
        // An empty address turns the service off for the page and also for the CV below, since
        // both use the same Generator.
        if (!translating)
            t.translator.web->setAddress(QString());
        t.s.AusgabeSprache = u"EN"_s;
        // This run must come before the CV. It fetches the translations, and the CV below is
        // written without a fetching pass of its own, so its page relies on what this Generator
        // has already stored.
        QVERIFY(t.finalText(ThirdPageMode::FinalEnglish) != u"not written"_s);
        const QString page = PreviewStandIn::toPlainText(readBytes(t.dir.filePath(QStringLiteral("DritteSeiteTMP.rtf"))));

        // The same page inside the English CV.
        CvGeneratorState cs;
        cs.AusgabeSprache = u"EN"_s;
        cs.AusgabeLebenslaufButton = true;
        // The CV generator is new, but the page inside it comes from t.g, so both documents share
        // one record and one set of translations.
        DruckenLeben cvGenerator(r, cs, t.measurer);
        DirectThirdPage direct(t.g);
        cvGenerator.setThirdPageWriter(&direct);
        const QString cvPath = t.dir.filePath(QStringLiteral("LebenslaufTMP.rtf"));
        cvGenerator.beginFinalOutput(cvPath, DruckenLeben::finalHeader(kBlue, kBlue));
        QVERIFY(cvGenerator.KlassischMit(QStringLiteral("0"), QStringLiteral("0")));
        const QString cv = PreviewStandIn::toPlainText(readBytes(cvPath));

        // The page alone and the CV with the page inside have to pass the same checks.
        for (const QString &document : {page, cv}) {
            const qsizetype objective = document.indexOf(u"Job objective:"_s);
            QVERIFY2(objective >= 0, qPrintable(document));
            const QString paragraph = document.mid(objective);
            // The label takes up 14 characters, so a text of more than 40 shows that a paragraph
            // really follows it. Otherwise the search for German words could pass on a bare
            // heading.
            QVERIFY2(paragraph.size() > 40, qPrintable(paragraph));
            // Takes runs of letters, umlauts included; digits and punctuation separate them.
            // "Business-English" is therefore checked as two words.
            static const QRegularExpression word(u"\\p{L}+"_s);
            for (auto it = word.globalMatch(paragraph); it.hasNext();) {
                const QString w = it.next().captured();
                QVERIFY2(!isGermanWordOfTheProgram(w), qPrintable(u"German \""_s + w + u"\" in: "_s + paragraph));
            }
            // The service's answer where it gives one; else the program names the language itself.
            QVERIFY2(document.contains(u"-\t"_s + (translating ? u"EN["_s + language + u"]"_s + levelWord : languageLine)),
                     qPrintable(document));
        }
    }

    // The applicant's own reason is a sentence of the page, however it was typed.
    void ownReasonIsASentence_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // The first letter becomes a capital and a full stop is added.
        QTest::newRow("lower case, no stop") << u"die Arbeit auf einer größeren Intensivstation reizt mich"_s
                                             << u"Die Arbeit auf einer größeren Intensivstation reizt mich."_s;
        // A sentence that already ends in an exclamation mark gets no full stop behind it.
        QTest::newRow("whole") << u"Ich suche neue Aufgaben!"_s << u"Ich suche neue Aufgaben!"_s;
    }
    void ownReasonIsASentence()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Bewerbungsdaten r;
        // No other reason is set, so the applicant's own wording is enough to bring the section
        // onto the page.
        r.GrundEigeneFormulierung = typed;
        Generator t(r);
        const QString text = t.finalText(ThirdPageMode::FinalGerman);
        QVERIFY2(text.contains(shown), qPrintable(text.right(300)));
    }

    void proposedName_data()
    {
        QTest::addColumn<QString>("vorname");
        QTest::addColumn<QString>("nname");
        QTest::addColumn<QString>("firma");
        QTest::addColumn<QString>("expected");
        QTest::newRow("nothing") << QString() << QString() << QString() << u"Meine_DritteSeite"_s;
        // Blanks and hyphens both become underscores, while umlauts stay as they are.
        QTest::newRow("name") << u"Anna Maria"_s << u"Müller-Lüdenscheid"_s << QString()
                              << u"DritteSeite_Anna_Maria_Müller_Lüdenscheid"_s;
        // A company replaces the person's name completely. The full stop and the blank after "Co"
        // each give an underscore, hence two in a row, and the ampersand is kept.
        QTest::newRow("company wins") << u"Anna"_s << u"Muster"_s << u"Schmidt & Co. KG"_s
                                      << u"DritteSeite_Schmidt_&_Co__KG"_s;
        // An empty first name still leaves its separator, so two underscores stand before the
        // surname.
        QTest::newRow("surname only") << QString() << u"Muster"_s << QString() << u"DritteSeite__Muster"_s;
    }
    void proposedName()
    {
        QFETCH(QString, vorname);
        QFETCH(QString, nname);
        QFETCH(QString, firma);
        QFETCH(QString, expected);
        QCOMPARE(DruckenDritteSeite::proposedName(vorname, nname, firma), expected);
    }

    // The preview draws no rules and highlights the selected step only; the final texts draw a
    // rule above every section that has an entry, and one that closes a page without reasons.
    void rulesAndHighlight()
    {
        // Step 5 of the wizard selects the strengths. In the text \cf0 marks the highlight and
        // \cf1 a rule, so counting these codes counts highlights and rules.
        Generator t(fullProfile());
        t.s.AssistentStatusDritteSeite = 5;
        const QString preview = t.preview(QString());
        QVERIFY(!preview.contains(u"\\cf1 "));
        QCOMPARE(preview.count(u"\\cf0 "), 2); // the section's start and its first entry
        QVERIFY(preview.contains(u"\\plain\\f2\\fs22\\b\\cf0 \r\n\\par \r\n\\plain\\f3\\fs22\\b \r\n\\keepn \r\nDas sehe ich als meine Stärken"));
        // With -1 no step is selected, and the same preview must come out without a highlight.
        t.s.AssistentStatusDritteSeite = -1;
        QVERIFY(!t.preview(QString()).contains(u"\\cf0 "));

        // An empty record has no section to frame and no reasons to end the page, so only the
        // closing rule remains, in German and in English.
        Generator empty;
        QCOMPARE(empty.finalText(ThirdPageMode::FinalGerman).count(u"\\cf1 "), 1);
        QCOMPARE(empty.finalText(ThirdPageMode::FinalEnglish).count(u"\\cf1 "), 1);
        QVERIFY(!empty.finalText(ThirdPageMode::FinalGerman).contains(u"\\cf0 "));
    }

    // Each section alone, also with only a later entry of its list: its rule stands above it and
    // one closes the page (the reasons end a page without a rule under them); no rule stands
    // above another or beside an entry. In English the German-only sections leave the closing
    // rule alone.
    void everyRuleFramesASection()
    {
        using Set = void (*)(Bewerbungsdaten &);
        // One section to test: its name for messages, a function that fills a single field, and
        // two facts from which the expected number of rules follows. The functions capture
        // nothing, so they fit into a plain function pointer.
        struct Row
        {
            const char *name;
            Set set;
            bool english; // the section is on the English page too
            bool reasons;
        };
        const Row rows[] = {
            {"qualification", [](Bewerbungsdaten &r) { r.AbschlussDritteSeite1 = u"Industriekauffrau"_s; }, true, false},
            {"course", [](Bewerbungsdaten &r) { r.WeiterbildungDritteSeite1 = u"Excel-Kurs"_s; }, true, false},
            {"sector", [](Bewerbungsdaten &r) { r.Branche1 = u"Logistik"_s; }, false, false},
            {"competition knowledge", [](Bewerbungsdaten &r) { r.WettbewerbsKenntnisse = true; }, false, false},
            {"responsibility", [](Bewerbungsdaten &r) { r.Aufgabenbereich1 = u"Einkauf"_s; }, false, false},
            {"third knowledge item", [](Bewerbungsdaten &r) { r.Fachwissen3 = u"SAP MM"_s; }, false, false},
            {"special knowledge", [](Bewerbungsdaten &r) { r.Spezialwissen1 = u"Zollrecht"_s; }, false, false},
            {"language", [](Bewerbungsdaten &r) { r.Sprache1 = u"Englisch"_s; }, true, false},
            {"IT skill", [](Bewerbungsdaten &r) { r.EDVKenntnisse1 = u"Excel"_s; }, true, false},
            {"second strength", [](Bewerbungsdaten &r) { r.Staerke2 = u"Geduld"_s; }, true, false},
            {"third hobby", [](Bewerbungsdaten &r) { r.Hobby3DritteSeite = u"Schach"_s; }, false, false},
            {"reason", [](Bewerbungsdaten &r) { r.ErstestelleFlag = optionValue(true); }, true, true},
        };
        // A rule in the plain text is a line of at least ten underscores with nothing but white
        // space behind them.
        static const QRegularExpression rule(u"^_{10,}\\s*$"_s);
        for (const Row &row : rows) {
            for (const bool english : {false, true}) {
                Generator t;
                // The field is set in the Generator's own copy of the record, after construction
                // and before the run that reads it.
                row.set(t.r);
                const QString text = t.finalText(english ? ThirdPageMode::FinalEnglish : ThirdPageMode::FinalGerman);
                const QString where = QString::fromLatin1(row.name) + (english ? u" (English)"_s : u" (German)"_s);
                const bool shown = !english || row.english;
                // One rule for a visible section plus one to close the page, unless the reasons
                // close it. "sector" gives 2 in German and 1 in English, where the section is
                // missing; "reason" gives 1 in both.
                const int rules = (shown ? 1 : 0) + (row.reasons && shown ? 0 : 1);
                QVERIFY2(text.count(u"\\cf1 "_s) == rules, qPrintable(where + u"\n"_s + text));
                const QStringList lines = PreviewStandIn::toPlainText(readBytes(t.dir.filePath(u"DritteSeiteTMP.rtf"_s)))
                                              .split(u'\n');
                // Remembers whether the last line with text was a rule. Empty lines are skipped
                // without resetting it, so two rules with only blank lines between them still
                // count as one above the other.
                bool ruleAbove = false;
                for (const QString &line : lines) {
                    if (line.trimmed().isEmpty())
                        continue;
                    const bool isRule = rule.match(line).hasMatch();
                    // A line that begins with underscores must consist of them entirely. This
                    // finds an entry that ended up on the same line as a rule.
                    QVERIFY2(isRule || !line.startsWith(u"___"_s), qPrintable(where + u": "_s + line));
                    QVERIFY2(!(isRule && ruleAbove), qPrintable(where + u": two rules\n"_s + lines.join(u'\n')));
                    ruleAbove = isRule;
                }
            }
        }
        Generator full(fullProfile());
        // These totals follow from the sections that fullProfile fills, so a change to that
        // fixture can change them. English has fewer because the German-only sections drop out.
        QCOMPARE(full.finalText(ThirdPageMode::FinalGerman).count(u"\\cf1 "_s), 8);
        QCOMPARE(full.finalText(ThirdPageMode::FinalEnglish).count(u"\\cf1 "_s), 5);
    }

    // Pupil mode: an empty paragraph above the name.
    void pupilMode()
    {
        Bewerbungsdaten r;
        r.Vorname = QStringLiteral("Anna");
        Generator t(r);
        // The expected text has a paragraph mark between the format codes and the name, which is
        // the empty paragraph this flag adds.
        t.s.SchuelerversionFlag = 1;
        QVERIFY(t.finalText(ThirdPageMode::FinalGerman).contains(u"\\plain\\f2\\fs22\\b\\ql \r\n\\par \r\nAnna \r\n\\par \r\n"));
    }

    // An untitled page shows the title the wizard's box shows while it is open, and the box's
    // first title without it; the record stays untitled. A title of the record wins.
    void titleFromWizard()
    {
        // The title keeps with the first section under it.
        const auto titleBlock = [](const QString &title) -> QString {
            // The expected piece runs from the "keep with next" code before the title to the one
            // before the first section, so both the title and the space under it are checked.
            return u"\\keepn \r\n"_s + title
                   + u"\r\n\\par \r\n\\par \r\n\\keepn \r\n"_s;
        };
        Generator t;
        t.s.DritteSeiteAssiOffenFlag = 1;
        t.s.DritteSeiteTitelBox = QStringLiteral("Über mich");
        QVERIFY(t.preview(QString()).contains(titleBlock(u"Über mich"_s)));
        QVERIFY(t.r.DritteSeiteTitel.isEmpty());
        // The box still holds its text, but it counts only while the wizard is open, so the page
        // falls back to the default title.
        t.s.DritteSeiteAssiOffenFlag = 0;
        QVERIFY(t.finalText(ThirdPageMode::FinalGerman).contains(titleBlock(u"Mein persönliches Profil"_s)));
        QVERIFY(t.r.DritteSeiteTitel.isEmpty());

        // Here the wizard is open and the box is filled, yet the title in the record takes
        // precedence.
        Generator titled;
        titled.r.DritteSeiteTitel = QStringLiteral("Mein Profil");
        titled.s.DritteSeiteAssiOffenFlag = 1;
        titled.s.DritteSeiteTitelBox = QStringLiteral("Über mich");
        QVERIFY(titled.preview(QString()).contains(titleBlock(u"Mein Profil"_s)));
    }

    // The English page has content when one of its own sections has an entry; the German-only
    // sections do not count.
    void englishContent()
    {
        QVERIFY(ThirdPageSections::englishContent(fullProfile()));
        // All four fields are filled, but a title is no section, and sector, knowledge and hobby
        // belong to the German page only.
        Bewerbungsdaten r;
        r.DritteSeiteTitel = u"Mein Profil"_s;
        r.Branche1 = u"Energieversorgung"_s;
        r.Fachwissen1 = u"SQL"_s;
        r.Hobby1DritteSeite = u"Segeln"_s;
        QVERIFY(!ThirdPageSections::englishContent(r));
        // Any entry of the list will do: the third strength counts although the first two are
        // empty.
        r.Staerke3 = u"Ausdauer"_s;
        QVERIFY(ThirdPageSections::englishContent(r));
        r.Staerke3.clear();
        // The job-change flag is enough without any reason ticked, which fits the heading that the
        // page writes in that case.
        r.StellenwechselFlag = optionValue(true);
        QVERIFY(ThirdPageSections::englishContent(r));
    }

    // The two passes of a preview shown in the wizard and the caret placed after them.
    void previewCaret_data()
    {
        QTest::addColumn<QString>("anchor");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("dateiOeffnen");
        QTest::addColumn<int>("expected"); // -1: base of the first pass + 100; -2: after the word
        // The expected caret is either a fixed position or a negative code, because the real
        // position depends on the length of the generated text and is only known after the run.
        QTest::newRow("behind the anchor") << u"DS2020"_s << QString() << 0 << -1;
        // An opened data file overrides the anchor: the first pass then runs to the end and the
        // caret goes to the top.
        QTest::newRow("data file just opened") << u"DS2020"_s << QString() << 1 << 1;
        QTest::newRow("title box: top") << QString() << u"0"_s << 0 << 1;
        QTest::newRow("after a word") << QString() << u"Englisch"_s << 0 << -2;
    }
    void previewCaret()
    {
        QFETCH(QString, anchor);
        QFETCH(QString, word);
        QFETCH(int, dateiOeffnen);
        QFETCH(int, expected);
        Generator t(fullProfile());
        PreviewStandIn pane;
        // With a target set, the preview also goes to the pane, which records the passes, how
        // often it was shown and the caret.
        t.g.setPreviewTarget(&pane);
        t.s.DritteSeiteAssiOffenFlag = 1;
        t.s.DateiOeffnenFlag = dateiOeffnen;
        t.preview(anchor, word);
        // The pane is shown once although the page is generated twice.
        QCOMPARE(pane.shown, 1);
        QCOMPARE(pane.passes.size(), 2);
        const QString first = PreviewStandIn::toPlainText(pane.passes[0]);
        const QString whole = PreviewStandIn::toPlainText(pane.passes[1]);
        // The first pass stops at the anchor unless a data file was just opened.
        QCOMPARE(first == whole, anchor.isEmpty() || dateiOeffnen == 1);
        // Behind an anchor, the length of the first pass shows where it stopped, and the caret
        // goes 100 characters further. Behind a word it is the zero-based index, plus 1, plus the
        // word's length, plus 5: "Englisch" found at index 200 gives 200 + 1 + 8 + 5 = 214.
        if (expected == -1)
            QCOMPARE(pane.shownCaret, int(first.size()) + 100);
        else if (expected == -2)
            QCOMPARE(pane.shownCaret, int(whole.indexOf(word)) + 1 + int(word.size()) + 5);
        else
            QCOMPARE(pane.shownCaret, expected);
        // The flag must be back to 0 after the run, so that a later run is not taken for a
        // preview.
        QCOMPARE(t.s.VorschauFlag, 0);
    }

    // English: entries are translated once per text and kept per block and source text; an
    // edited entry is translated again; degrees stay German.
    void translationCache()
    {
        Bewerbungsdaten r = fullProfile();
        Generator t(r);
        const QString first = t.finalText(ThirdPageMode::FinalEnglish);
        QVERIFY(first.contains(u"EN[Projektmanagement nach PRINCE2]"));
        QVERIFY(first.contains(u"EN[Englisch] (fluent)"));
        // A degree is printed as typed, without the EN[...] that marks a text the fake service has
        // translated.
        QVERIFY(first.contains(u"Diplom-Informatiker (FH)"));
        QVERIFY(first.contains(u"EN[Ich möchte Verantwortung übernehmen.]"));
        // The number of texts sent so far. The next run with an unchanged record must not add to
        // it.
        const qsizetype sent = t.translator.page->sent.size();
        t.finalText(ThirdPageMode::FinalEnglish);
        QCOMPARE(t.translator.page->sent.size(), sent);
        // The change is made in t.r, because r was only copied at the start.
        t.r.Staerke1 = QStringLiteral("Geduld");
        QVERIFY(t.finalText(ThirdPageMode::FinalEnglish).contains(u"EN[Geduld]"));
        // finalText goes through the page twice, yet the edited entry is sent a single time and
        // the others not at all.
        QCOMPARE(t.translator.page->sent.size(), sent + 1);
    }

    void activitiesKeptGerman()
    {
        Generator t(fullProfile());
        // Keeps activities and IT skills as typed, while strengths and languages are still
        // translated. The level behind an IT skill is English all the same.
        t.s.TaetigkeitenNichtUebersetzenFlag = -1;
        const QString text = t.finalText(ThirdPageMode::FinalEnglish);
        QVERIFY(text.contains(kEntry + u"Projektmanagement nach PRINCE2 \r\n"));
        QVERIFY(text.contains(kEntry + u"MS Office (very good) \r\n"));
        QVERIFY(text.contains(u"EN[Teamfähigkeit]"));
        QVERIFY(text.contains(u"EN[Englisch]"));
    }

    // A translation that does not arrive keeps the German text and is reported once per run.
    void failedTranslation()
    {
        Generator t(fullProfile());
        // The fake page gives no answer from here on, so each entry has to fall back to its German
        // text.
        t.translator.page->silent = true;
        const QString text = t.finalText(ThirdPageMode::FinalEnglish);
        QVERIFY(text.contains(kEntry + u"Teamfähigkeit \r\n"));
        QVERIFY(text.contains(u"Verantwortung übernehmen."));
        // The list collects notices from both passes of finalText, and together they may report
        // the failure only once, however many entries stayed German.
        QCOMPARE(t.notices.size(), 1);
    }

    // A wizard loading: nothing written, the preview flag back to 0.
    void nothingWhileWizardLoads()
    {
        Generator t(fullProfile());
        t.s.EingabeFormLaedtFlag = -1;
        // Calls the generator directly, since preview() would go on to read a file that does not
        // exist here. The result is true: skipping the page while a form loads is not a failure.
        QVERIFY(t.g.klassisch(ThirdPageMode::Preview, QString(), QString()));
        QVERIFY(!QFile::exists(t.dir.filePath(QStringLiteral("TXTDritteSeite.tmp"))));
        QCOMPARE(t.s.VorschauFlag, 0);
    }

    // An English page takes the CV's style; a preview is shaded without changing the page's.
    void styles()
    {
        // One state goes through all the steps below, so their order matters: each check relies on
        // the flags left by the lines before it.
        ThirdPageGeneratorState s;
        QCOMPARE(thirdPageStyle(s, ThirdPageMode::FinalGerman), ThirdPageStyle::Shading);
        // The style choice can write to the state: after the first call the shading flag reads 1.
        // It must be cleared below before the lines flag can decide.
        QCOMPARE(s.DritteSeiteMitSchattierungFlag, 1);
        s.DritteSeiteMitSchattierungFlag = 0;
        s.DritteSeiteMitLinienFlag = 1;
        s.LebenslaufOhneLinienFlag = 1;
        // The preview comes out shaded although the lines flag is set, and the next check shows
        // that the flag is still there for the final text.
        QCOMPARE(thirdPageStyle(s, ThirdPageMode::Preview), ThirdPageStyle::Shading);
        QCOMPARE(s.DritteSeiteMitLinienFlag, 1);
        QCOMPARE(thirdPageStyle(s, ThirdPageMode::FinalGerman), ThirdPageStyle::Lines);
        // The page's own flag still asks for lines, but both English forms follow the CV's flag
        // and come out plain.
        QCOMPARE(thirdPageStyle(s, ThirdPageMode::FinalEnglish), ThirdPageStyle::Plain);
        QCOMPARE(thirdPageStyle(s, ThirdPageMode::EmbeddedInCv), ThirdPageStyle::Plain);
    }
};

QTEST_GUILESS_MAIN(TestThirdPage)
#include "tst_thirdpage.moc"
