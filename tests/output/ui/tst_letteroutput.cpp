#include "OutputProgram.h"
#include "FakeTranslator.h"

#include "record/AtomicFile.h"
#include "richtext/ui/RichTextEditor.h"
#include "session/DocumentOutput.h"

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

using namespace kd;
using namespace kd::test;

namespace {

// The sample application's letter in the output window, chosen in the main window's selector.
TextausgabeForm *sampleLetter(OutputProgram &p, bool pupil = false)
{
    const QString muster = p.paths().datenOrdner() + u"muster.kvf";
    if (!QFile::copy(dataPath(u"frame/muster.kvf"_qs), muster))
        return nullptr;
    p.open(muster);
    if (pupil)
        p.state.SchuelerversionFlag = 1;
    // The sample's jobs are not rated: the letter is made all the same.
    p.asker.answers << Prompt::Answer::No;
    p.vantor->pressControl(QStringLiteral("AusgabeAnschreibenButton"));
    OutputProgram::settle();
    return p.output();
}

// Pictures in the editor's text.
int pictures(const RichTextEditor *editor)
{
    int count = 0;
    for (QTextBlock block = editor->document().body()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it)
            count += it.fragment().charFormat().isImageFormat() ? 1 : 0;
    }
    return count;
}

// The paragraph that holds the first picture.
QTextBlock pictureBlock(const RichTextEditor *editor)
{
    for (QTextBlock block = editor->document().body()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isImageFormat())
                return block;
        }
    }
    return {};
}

} // namespace

class TestLetterOutput : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Length, wording, sector and language regenerate the sample letter in the output window;
    // the PDF holds the company and the closing.
    void optionsRegenerateTheLetter()
    {
        FakeTranslator translator;
        OutputProgram p;
        p.platform.translation = std::move(translator.web);
        p.state.benutzerCfg.TextvarianteSelbstsicher = 1;
        TextausgabeForm *w = sampleLetter(p);
        QVERIFY(w);
        QCOMPARE(p.state.app.handOver.AusgabeAnschreibenAktiv, qint16(-1));
        const QString firma = p.state.record.Firmenname;
        QVERIFY(!firma.isEmpty());
        // Answers that only the complete letter carries: people skills and travel.
        p.state.record.Geschick = u"j"_qs;
        p.state.record.Reise = u"j"_qs;
        p.state.record.ReiseBereitschaft = u"j"_qs;
        w->pressControl(u"OK"_qs);
        const QString komplett = w->editor()->plainText();
        QVERIFY(komplett.contains(u"Zur Reisetätigkeit bin ich gerne bereit."));
        QVERIFY2(komplett.contains(firma) && komplett.contains(u"Mit freundlichem Gruß"), qPrintable(komplett));
        QVERIFY(w->controlProperty(u"SchreibenFeaturesPicture"_qs, ControlProperty::Visible).toBool());

        w->pressControl(u"TextlaengeOption2"_qs);
        QCOMPARE(p.state.app.TextlaengeAnschreiben, qint16(2));
        QCOMPARE(p.state.app.handOver.DesignGeaendertFlag, qint16(-1));
        const QString kurz = w->editor()->plainText();
        QVERIFY(!kurz.contains(u"Zur Reisetätigkeit"));
        QVERIFY(!kurz.contains(u"mit Menschen"));
        QVERIFY(kurz.contains(firma));

        w->pressControl(u"SchreibenKlassisch"_qs);
        QCOMPARE(p.state.benutzerCfg.TextvarianteSelbstsicher, qint16(0));
        QCOMPARE(p.state.benutzerCfg.TextvarianteKlassisch, qint16(1));
        QVERIFY(w->editor()->plainText().contains(u"Mit freundlichen Grüßen"));

        auto *sector = w->findChild<QComboBox *>(u"BerufsSegmentBox"_qs);
        QVERIFY(sector);
        QCOMPARE(sector->currentIndex(), p.state.record.BerufsSegment);
        sector->activated(4);
        QCOMPARE(p.state.record.BerufsSegment, 4);

        // English: no length or kind of its own; German offers them again.
        w->pressControl(u"SpracheEinUndAusblendenCommand_0"_qs);
        w->pressControl(u"SpracheImage_1"_qs);
        QCOMPARE(p.state.app.outputLanguage.AusgabeSprache, u"EN"_qs);
        QCOMPARE(p.state.app.outputLanguage.SchreibenEnglischGewaehltFlag, qint16(-1));
        // The letter follows when its translations are in.
        QTRY_VERIFY(w->editor()->plainText().contains(u"Sincerely,"));
        const QString english = w->editor()->plainText();
        QVERIFY2(english.contains(u"Sincerely,") && english.contains(firma), qPrintable(english));
        QVERIFY(!w->controlProperty(u"TextlaengePicture"_qs, ControlProperty::Visible).toBool());
        QVERIFY(!w->controlProperty(u"Picture2"_qs, ControlProperty::Visible).toBool());
        QCOMPARE(p.state.app.outputLanguage.AmerikanischFlag, qint16(0));
        const auto notices = [&p] {
            return std::count_if(p.asker.asked.cbegin(), p.asker.asked.cend(), [](const Prompt &prompt) {
                return prompt.text.startsWith(u"Die automatische Übersetzung ist ausgeschaltet."_qs);
            });
        };
        QCOMPARE(notices(), 0); // the translation is on
        w->pressControl(u"SpracheImage_2"_qs);
        QCOMPARE(p.state.app.outputLanguage.AmerikanischFlag, qint16(-1));
        // German leaves the American mark as it was.
        w->pressControl(u"SpracheImage_0"_qs);
        QCOMPARE(p.state.app.outputLanguage.AusgabeSprache, u"DE"_qs);
        QCOMPARE(p.state.app.outputLanguage.AmerikanischFlag, qint16(-1));
        QVERIFY(w->editor()->plainText().contains(u"Mit freundlichen Grüßen"));
        QVERIFY(w->controlProperty(u"TextlaengePicture"_qs, ControlProperty::Visible).toBool());

        // With the translation off (no address) the choice says once that the user's own texts
        // stay German.
        p.platform.translation->setAddress(QString());
        w->pressControl(u"SpracheImage_1"_qs);
        QCOMPARE(notices(), 1);
        w->pressControl(u"SpracheImage_2"_qs);
        QCOMPARE(notices(), 1);
        QTRY_VERIFY(w->editor()->plainText().contains(u"Sincerely,"));
        w->pressControl(u"SpracheImage_0"_qs);

        // Offline, English is refused and the letter stays German.
        p.platform.onlineState = std::make_unique<FixedOnlineState>(false);
        p.asker.answers << Prompt::Answer::Ok;
        w->pressControl(u"SpracheImage_2"_qs);
        QCOMPARE(p.state.app.outputLanguage.AusgabeSprache, u"DE"_qs);
        QVERIFY(p.asker.asked.last().text.startsWith(u"Für die Übersetzungsfunktion müssen Sie online sein."));

        const QString folder = p.dir.path() + u"/ausgabe/";
        w->setControlProperty(u"TextLadenSpeichernPfadBox"_qs, ControlProperty::Text, folder);
        w->setControlProperty(u"TextLadenSpeichernNameBox"_qs, ControlProperty::Text, u"Anschreiben_Muster"_qs);
        w->setControlProperty(u"PDFCheck"_qs, ControlProperty::Value, true);
        w->pressControl(u"SpeichernButton"_qs);
        const QString pdf = pdfText(folder + u"Anschreiben_Muster.pdf");
        QVERIFY2(pdf.contains(firma.simplified()) && pdf.contains(u"Mit freundlichen Grüßen"), qPrintable(pdf));
        // The sample names its contact person: the letter greets her by name.
        QVERIFY2(pdf.contains(u"Sehr geehrte Frau Schneider,") && !pdf.contains(u"Damen und Herren"), qPrintable(pdf));
        QCOMPARE(p.asker.unexpected, 0);
        p.asker.answers << Prompt::Answer::No << Prompt::Answer::No;
    }

    // Enclosures listed on the cover sheet: the box opens ticked and the letter has no list;
    // unticking brings the list back.
    void enclosuresOnTheCoverSheet()
    {
        OutputProgram p;
        p.state.benutzerCfg.AnlagenAufDeckblattFlag = 1;
        TextausgabeForm *w = sampleLetter(p);
        QVERIFY(w);
        QVERIFY(w->controlProperty(u"SchreibenKeineAnlagenCheck"_qs, ControlProperty::Value).toBool());
        p.state.record.DeckLebenslauf = u"j"_qs;
        w->pressControl(u"OK"_qs);
        QVERIFY(!w->editor()->plainText().contains(u"Anlagen:"));
        w->pressControl(u"SchreibenKeineAnlagenCheck"_qs);
        QCOMPARE(p.state.benutzerCfg.AnlagenAufDeckblattFlag, qint16(0));
        QVERIFY(w->editor()->plainText().contains(u"Anlagen:"));
        p.asker.answers << Prompt::Answer::No << Prompt::Answer::No;
    }

    // Pupils' letters offer neither a length nor an application kind.
    void pupilLetter()
    {
        OutputProgram p;
        TextausgabeForm *w = sampleLetter(p, true);
        QVERIFY(w);
        QVERIFY(w->controlProperty(u"SchreibenFeaturesPicture"_qs, ControlProperty::Visible).toBool());
        QVERIFY(!w->controlProperty(u"Picture2"_qs, ControlProperty::Visible).toBool());
        QVERIFY(!w->controlProperty(u"TextlaengePicture"_qs, ControlProperty::Visible).toBool());
        p.asker.answers << Prompt::Answer::No << Prompt::Answer::No;
    }

    // With a signature picture and the letter's signature option on, the picture stands where
    // the mark was; deleting it takes it out of the letter.
    void signaturePicture()
    {
        OutputProgram p;
        QImage signature(60, 20, QImage::Format_RGB32);
        signature.fill(Qt::darkBlue);
        const QString path = p.dir.path() + u"/unterschrift.png";
        QVERIFY(signature.save(path));
        TextausgabeForm *w = sampleLetter(p);
        QVERIFY(w);
        QCOMPARE(pictures(w->editor()), 0);
        p.state.record.UnterschriftPfadUndName = path;
        p.state.UnterschriftVorhandenFlag = -1;
        w->pressControl(u"OK"_qs);
        QCOMPARE(pictures(w->editor()), 0);

        QVERIFY(!w->controlProperty(u"UnterschriftHintergrundLabel"_qs, ControlProperty::Visible).toBool());
        w->pressControl(u"UnterschriftAktivOption"_qs);
        QCOMPARE(p.state.UnterschriftAnschreibenAktivFlag, qint16(-1));
        QVERIFY(w->controlProperty(u"UnterschriftHintergrundLabel"_qs, ControlProperty::Visible).toBool());
        QCOMPARE(pictures(w->editor()), 1);
        const QString text = w->editor()->plainText();
        QVERIFY(!text.contains(u"BBIILLDD"));
        // Right under the greeting.
        QCOMPARE(pictureBlock(w->editor()).previous().text().trimmed(), u"Mit freundlichen Grüßen"_qs);

        w->pressControl(u"UnterschriftLoeschenButton"_qs);
        QCOMPARE(p.state.UnterschriftVorhandenFlag, qint16(0));
        QVERIFY(p.state.record.UnterschriftPfadUndName.isEmpty());
        QCOMPARE(pictures(w->editor()), 0);
        QVERIFY(!w->editor()->plainText().contains(u"BBIILLDD"));
        QVERIFY(!w->controlProperty(u"UnterschriftHintergrundLabel"_qs, ControlProperty::Visible).toBool());
        p.asker.answers << Prompt::Answer::No << Prompt::Answer::No;
    }

    // "Unterschrift einfügen" puts the picture under the greeting, where the letter made with a
    // signature has it, and marks the letter's signature as there and active: no option that
    // makes the letter again loses it, and the letter keeps its one page.
    void insertedSignatureStays_data()
    {
        QTest::addColumn<QString>("option");
        QTest::newRow("none") << QString();
        QTest::newRow("signature active") << u"UnterschriftAktivOption"_qs;
        QTest::newRow("classic wording") << u"SchreibenKlassisch"_qs;
        QTest::newRow("length") << u"TextlaengeOption1"_qs;
        QTest::newRow("kind of job") << u"BerufstypOption_2"_qs;
    }
    void insertedSignatureStays()
    {
        QFETCH(QString, option);
        OutputProgram p;
        TextausgabeForm *w = sampleLetter(p);
        QVERIFY(w);
        QCOMPARE(w->editor()->pageCount(), 1);
        p.dialogs.paths << dataPath(u"coversheet/unterschrift.png"_qs);
        w->pressControl(u"UnterschriftEinfuegenButton"_qs);
        QCOMPARE(pictures(w->editor()), 1);
        QCOMPARE(pictureBlock(w->editor()).previous().text().trimmed(), u"Mit freundlichen Grüßen"_qs);
        QCOMPARE(p.state.UnterschriftVorhandenFlag, qint16(-1));
        QVERIFY(w->controlProperty(u"UnterschriftAktivOption"_qs, ControlProperty::Value).toBool());
        if (!option.isEmpty())
            w->pressControl(option);
        QCOMPARE(pictures(w->editor()), 1);
        QCOMPARE(pictureBlock(w->editor()).previous().text().trimmed(), u"Mit freundlichen Grüßen"_qs);
        QCOMPARE(w->editor()->pageCount(), 1);
        p.asker.answers << Prompt::Answer::No << Prompt::Answer::No;
    }
};

QTEST_MAIN(TestLetterOutput)
#include "tst_letteroutput.moc"
