/*
 * Drives the output window by pressing its named controls and then checks the result in the
 * editor's RTF, in the program state and in the files written. The tests share a few colour
 * entries in the exact text of an RTF colour table, so a recolouring is proved by finding or
 * missing such an entry. For most of them sampleCv brings the sample CV into the window first; the
 * letter test registers a small generator of its own instead. State that decides how the window
 * opens has to be set before the window is loaded.
 */
#include "OutputProgram.h"

#include "SchemeColours.h"
#include "WindowFit.h"

#include "FakeTranslator.h"
#include "output/ui/BackgroundGallery.h"
#include "output/ui/OutputDesign.h"
#include "record/AtomicFile.h"
#include "record/DesignDatei.h"
#include "richtext/RichDocument.h"
#include "richtext/ui/RichTextEditor.h"
#include "session/PlainWindow.h"

#include <QCheckBox>
#include <QEnterEvent>
#include <QFile>
#include <QImage>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

using namespace kd;
using namespace kd::test;

namespace {

// The entries include the space before the semicolon, because they are searched for as plain text
// and compared with the strings in the state. A different spacing would be the same colour but
// would no longer match.
const QString kGruen = u"\\red167\\green210\\blue116 ;"_qs;
const QString kBlau = u"\\red149\\green195\\blue223 ;"_qs;
// The two placeholders differ only in red, 253 and 254, and neither is pure white. They look
// almost white on the page, yet each slot can still be told from the other and from real white by
// its text.
const QString kLinienPlatzhalter = u"\\red253\\green255\\blue255 ;"_qs;
const QString kSchattierungPlatzhalter = u"\\red254\\green255\\blue255 ;"_qs;

// Cuts from the opening of the table through the next closing brace, which ends it because a
// colour table holds no nested groups. With the table at 10 and the brace at 50 the length is 50 -
// 10 + 1 = 41, so the brace is included. Without a table the result is empty.
QByteArray colourTable(const QByteArray &rtf)
{
    const qsizetype at = rtf.indexOf("{\\colortbl");
    return at < 0 ? QByteArray() : rtf.mid(at, rtf.indexOf('}', at) - at + 1);
}

// The pages of a PDF as pictures, through poppler's pdftoppm.
QList<QImage> pdfPictures(const QString &pdf, const QString &folder)
{
    QList<QImage> pages;
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    // A missing tool, a failed start and a run longer than 30 seconds all give an empty list. The
    // caller requires pages, so on a machine without pdftoppm the test fails and is not skipped.
    if (tool.isEmpty())
        return pages;
    QProcess process;
    process.start(tool, {QStringLiteral("-r"), QStringLiteral("24"), QStringLiteral("-png"), pdf, folder + u"/seite"});
    if (!process.waitForFinished(30000))
        return pages;
    // The pictures are numbered from 1, and the first number that cannot be loaded ends the list.
    // The number of pages therefore need not be known here; the caller compares it with pdfPages.
    for (int n = 1; n < 100; ++n) {
        QImage page(folder + u"/seite-" + QString::number(n) + u".png");
        if (page.isNull())
            break;
        pages << page;
    }
    return pages;
}

// The sample application's CV in the output window.
TextausgabeForm *sampleCv(OutputProgram &p)
{
    // Works on a copy in the program's own data folder, so the shared sample is never written to.
    // QFile::copy does not overwrite, so a second call for the same program finds the file in
    // place and returns null.
    const QString muster = p.paths().datenOrdner() + u"muster.kvf";
    if (!QFile::copy(dataPath(u"frame/muster.kvf"_qs), muster))
        return nullptr;
    p.open(muster);
    p.chooseCv();
    return p.output();
}

// The letter generator's window as the output window presses it: writes a short letter with
// the letter's colour slots and notes the options it was made with.
class StandInLetter : public PlainWindow, public DocumentGenerator
{
public:
    // Keeps references only: the context and the list of runs belong to the test and must be alive
    // whenever OK() is called.
    StandInLetter(AppContext &ctx, QStringList &runs)
        : PlainWindow(WindowNames::DruckenSchreiben, QString(), {QStringLiteral("OK")})
        , m_ctx(ctx)
        , m_runs(runs)
    {
    }
    GeneratorDone OK() override
    {
        ProgramState &s = m_ctx.state;
        // One line for each run, made of the three options in a fixed order. BerufsArt 2,
        // TextlaengeAnschreiben 1 and AnlagenAufDeckblattFlag 0 give "2 1 0", which letterOptions
        // compares literally.
        m_runs << QStringLiteral("%1 %2 %3").arg(s.record.BerufsArt).arg(s.app.TextlaengeAnschreiben).arg(s.benutzerCfg.AnlagenAufDeckblattFlag);
        // The state has to name the same two entries that the colour table below holds. A later
        // colour change looks for the current entries in the text, and missingEntriesAreReported
        // shows that it changes nothing when they are not there.
        s.app.handOver.FarbeintragTrennlinienAktuell = kLinienPlatzhalter;
        s.app.handOver.FarbeintragSchattierungAktuell = s.FarbeintragGrau;
        const QString path = m_ctx.paths().tempOrdner() + u"SchreibenTMP.rtf";
        QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;" + kLinienPlatzhalter.toLatin1()
                         + s.FarbeintragGrau.toLatin1() + "\\red0\\green0\\blue0;}\\pard Sehr geehrte Damen und Herren,\\par";
        // The line on enclosures is left out only for the value 1. This makes the option visible
        // in the text, so the test can check the shown letter as well as the list of runs.
        if (s.benutzerCfg.AnlagenAufDeckblattFlag != 1)
            rtf += "\\pard Anlagen: Lebenslauf\\par";
        rtf += "}";
        // A failed write goes back as an error for the letter before the window is touched, so the
        // text shown until then stays.
        if (const FileWritten written = AtomicFile::write(path, rtf); !written)
            return Unexpected<GeneratorError>{GeneratorError::notWritten(DocumentKind::Anschreiben, written.error())};
        // The output window has to be loaded before this point, as it is looked up here and not
        // created. The test loads it itself, and the letter is made from there.
        m_ctx.windows.find<TextausgabeForm>(TextausgabeForm::name())->loadDocument(path, u"Anschreiben"_qs, QString());
        return {};
    }

private:
    AppContext &m_ctx;
    QStringList &m_runs;
};

} // namespace

// Each test builds its own OutputProgram, so no state, file or queued answer passes from one to
// the next and they can run singly.
class TestOutputDesign : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Green, lines, gallery picture 305: saved as RTF and PDF, reopened with the same design.
    void designSavedAndReopened()
    {
        OutputProgram p;
        TextausgabeForm *w = sampleCv(p);
        QVERIFY(w);
        // Fixes the starting point: the shading slot is grey. Only then does the missing grey
        // further down prove that green has replaced it.
        QCOMPARE(p.state.app.handOver.FarbeintragSchattierungAktuell, p.state.FarbeintragGrau);

        w->pressControl(u"FarbeOptionGruen"_qs);
        QByteArray table = colourTable(w->editor()->rtfText());
        // Without lines the chosen colour goes into the shading slot, and the slot for the lines
        // keeps its placeholder.
        QVERIFY2(table.contains(kGruen.toLatin1()) && table.contains(kLinienPlatzhalter.toLatin1()), table.constData());
        QVERIFY(!table.contains("\\red210\\green210\\blue210 ;"));
        // The flags here do not share one value for "set": DesignNichtGespeichertFlag is -1 for a
        // design not yet saved and 0 afterwards, while LebenslaufMitLinienFlag further down is 1
        // when set.
        QCOMPARE(p.state.app.output.FarbSchemaAusgabe, qint16(2));
        QCOMPARE(p.state.app.output.DesignNichtGespeichertFlag, qint16(-1));

        w->pressControl(u"OptionMitLinien"_qs);
        table = colourTable(w->editor()->rtfText());
        // Choosing lines swaps the roles: green moves to the slot for the lines, the first entry
        // after the empty automatic one, and the shading gets its placeholder. This table is kept
        // and compared once more after reopening.
        QVERIFY2(table.startsWith(QByteArray(QByteArray("{\\colortbl ;") + kGruen.toLatin1())), table.constData());
        QVERIFY(table.contains(kSchattierungPlatzhalter.toLatin1()));
        QCOMPARE(p.state.benutzerCfg.LebenslaufMitLinienFlag, qint16(1));
        QCOMPARE(p.state.benutzerCfg.LebenslaufMitSchattierungFlag, qint16(0));
        QCOMPARE(p.state.app.handOver.FarbeintragTrennlinienAktuell, kGruen);
        QVERIFY(!w->controlProperty(u"SchreibenFeaturesPicture"_qs, ControlProperty::Visible).toBool());

        w->pressControl(u"btnGruen"_qs);
        QVERIFY(w->controlProperty(u"HintergrundPicture_3"_qs, ControlProperty::Visible).toBool());
        QVERIFY(!w->controlProperty(u"HintergrundPicture_1"_qs, ControlProperty::Visible).toBool());
        w->pressControl(u"DesignImage_305"_qs);
        QVERIFY(!w->editor()->document().watermark().isNull());
        // The picture number is stored for the kind of text that is shown. The CV gets 305 and the
        // letter's number stays 0.
        QCOMPARE(p.state.app.handOver.DesignNummerLebenslauf, qint16(305));
        QCOMPARE(p.state.app.handOver.DesignNummerAnschreiben, qint16(0));
        QVERIFY(p.state.app.handOver.HintergrundBildPfad.endsWith(u"/images/Design305.jpg"));
        const qint16 pictureId = p.state.app.handOver.HintergrundBildID;
        QVERIFY(pictureId != 0);

        // The folder ends with a slash because the names below are appended to it directly.
        const QString folder = p.dir.path() + u"/Ablage/";
        w->setControlProperty(u"TextLadenSpeichernPfadBox"_qs, ControlProperty::Text, folder);
        w->setControlProperty(u"TextLadenSpeichernNameBox"_qs, ControlProperty::Text, u"Gruen"_qs);
        w->findChild<QCheckBox *>(u"PDFCheck"_qs)->setChecked(true);
        w->pressControl(u"SpeichernButton"_qs);
        QVERIFY(QFile::exists(folder + u"Gruen.rtf"));
        QCOMPARE(p.state.app.output.DesignNichtGespeichertFlag, qint16(0));

        // The design is also stored in a file of its own beside the RTF. It keeps the names of the
        // colour slots, the picture's id and a number for each kind of document, and the reopening
        // below is expected to bring these back.
        DesignDatei side;
        QVERIFY(side.read(p.paths().designDatei(folder + u"Gruen.rtf")).complete());
        QCOMPARE(side.TrennungsstilGespeichert, qint16(1));
        QCOMPARE(side.FarbeintragTrennlinienAktuell, kGruen);
        QCOMPARE(side.FarbeintragSchattierungAktuell, kSchattierungPlatzhalter);
        QCOMPARE(side.HintergrundBildID, pictureId);
        QCOMPARE(side.DesignNummerLebenslauf, qint16(305));
        QCOMPARE(side.DesignNummerAnschreiben, qint16(0));
        QCOMPARE(side.DesignNummerDritteSeite, qint16(0));
        QCOMPARE(side.DesignNummerDeckblatt, qint16(0));

        // The PDF carries the background on every page: the top margin is green, not white.
        const QList<QImage> pages = pdfPictures(folder + u"Gruen.pdf", p.dir.path());
        QVERIFY(!pages.isEmpty());
        QCOMPARE(pages.size(), pdfPages(folder + u"Gruen.pdf"));
        for (const QImage &page : pages) {
            // The point lies in the top margin, clear of the text: on a picture of 198 by 281
            // pixels it is 66, 2. White and grey have equal channels, so the lead of more than 5
            // over both red and blue rules them out; 200, 210, 200 would pass and 250, 253, 250
            // would not.
            const QColor top = page.pixelColor(page.width() / 3, page.height() / 100);
            QVERIFY2(top.green() > top.red() + 5 && top.green() > top.blue() + 5, qPrintable(top.name()));
        }

        // Reopened: the same colours, background and numbers.
        p.state.app.handOver.DesignNummerLebenslauf = 0;
        p.state.app.handOver.FarbeintragTrennlinienAktuell.clear();
        // The path is queued before the button is pressed, since the dialog takes its answer
        // during the press.
        p.dialogs.paths << folder + u"Gruen.rtf";
        w->pressControl(u"btnOeffnen"_qs);
        OutputProgram::settle();
        // The window is asked for again instead of using w, so the checks do not depend on the
        // same window object outliving the reopening.
        QVERIFY(p.output());
        const QByteArray reopened = p.output()->editor()->rtfText();
        QCOMPARE(colourTable(reopened), table);
        QVERIFY(!p.output()->editor()->document().watermark().isNull());
        QCOMPARE(p.state.app.handOver.DesignNummerLebenslauf, qint16(305));
        QCOMPARE(p.state.app.handOver.HintergrundBildID, pictureId);
        QCOMPARE(p.state.app.handOver.FarbeintragTrennlinienAktuell, kGruen);
        QVERIFY(p.output()->controlProperty(u"OptionMitLinien"_qs, ControlProperty::Value).toBool());
        QCOMPARE(p.asker.unexpected, 0);
        // Queued after the last check, so it can only serve a question that comes up while the
        // program is being closed. The count of unexpected questions is compared before that. The
        // other tests end the same way.
        p.asker.answers << Prompt::Answer::No;
    }

    // The free colour: a chosen colour recolours the shown text; a cancelled dialog nothing.
    void freeColour()
    {
        OutputProgram p;
        TextausgabeForm *w = sampleCv(p);
        QVERIFY(w);
        QColor answer;
        QColor offered;
        // The chooser refers to both variables, so assigning to answer changes what the next
        // dialog returns without setting a new chooser. A default QColor is invalid and plays the
        // cancelled dialog.
        w->design()->setColourChooser([&](const QColor &initial) {
            offered = initial;
            return answer;
        });
        const QByteArray before = w->editor()->rtfText();
        w->pressControl(u"FarbeCommand"_qs);
        QCOMPARE(w->editor()->rtfText(), before);
        QCOMPARE(p.state.benutzerCfg.FarbSchema, qint16(0));
        QVERIFY(!w->controlProperty(u"FarbeIndividuellOption"_qs, ControlProperty::Visible).toBool());

        answer = QColor(255, 0, 0);
        w->pressControl(u"FarbeCommand"_qs);
        QVERIFY(colourTable(w->editor()->rtfText()).contains("\\red255\\green0\\blue0 ;"));
        QCOMPARE(p.state.benutzerCfg.FarbeintragIndividuell, u"\\red255\\green0\\blue0 ;"_qs);
        // The number has red in its lowest byte: 255, 0, 0 gives 255 + 0 * 256 + 0 * 65536 = 255.
        // With red in the highest byte it would be 16711680.
        QCOMPARE(p.state.benutzerCfg.FreieFarbe, 255);
        QCOMPARE(p.state.benutzerCfg.FarbSchema, qint16(5));
        // The free colour takes the shading slot like the fixed ones do, so the state names the
        // new entry for the next change.
        QCOMPARE(p.state.app.handOver.FarbeintragSchattierungAktuell, u"\\red255\\green0\\blue0 ;"_qs);
        QVERIFY(w->controlProperty(u"FarbeIndividuellOption"_qs, ControlProperty::Visible).toBool());
        QVERIFY(w->controlProperty(u"FarbeIndividuellOption"_qs, ControlProperty::Value).toBool());
        // Grey chosen after it: one option looks chosen, the own colour only shows its colour.
        w->pressControl(u"FarbeOptionGrau"_qs);
        auto *own = w->findChild<QRadioButton *>(u"FarbeIndividuellOption"_qs);
        auto *grey = w->findChild<QRadioButton *>(u"FarbeOptionGrau"_qs);
        QVERIFY(own && grey && grey->isChecked() && !own->isChecked());
        int chosen = 0;
        // Counts over every radio button whose name starts with Farbe and contains Option later
        // on, which covers FarbeOptionGrau as well as FarbeIndividuellOption. A second option left
        // checked would show up as 2.
        for (const QRadioButton *option : w->findChildren<QRadioButton *>(QRegularExpression(u"^Farbe.*Option"_qs)))
            chosen += option->isChecked() ? 1 : 0;
        QCOMPARE(chosen, 1);
        const QImage ownLook = own->grab().toImage();
        // Compares a point 3 pixels from the right edge at half height, away from the icon. Equal
        // pixels mean that the free colour does not tint the button itself; the next check finds
        // the colour in the middle of the 8 by 8 icon.
        QCOMPARE(ownLook.pixelColor(ownLook.width() - 3, ownLook.height() / 2), grey->grab().toImage().pixelColor(grey->width() - 3, grey->height() / 2));
        QCOMPARE(own->icon().pixmap(8, 8).toImage().pixelColor(4, 4), QColor(255, 0, 0));
        WindowFit::saveShot(w, u"TextausgabeForm grey beside the own colour"_qs);
        // The next dialog starts from the free colour.
        answer = QColor();
        // The answer is invalid again, so this press changes nothing. It only records which colour
        // the dialog is offered at the start.
        w->pressControl(u"FarbeCommand"_qs);
        QCOMPARE(offered, QColor(255, 0, 0));
        p.asker.answers << Prompt::Answer::No;
    }

    // A text whose colour table lacks the current entries stays as it is, the entries too.
    void missingEntriesAreReported()
    {
        OutputProgram p;
        TextausgabeForm *w = sampleCv(p);
        QVERIFY(w);
        // The text still holds grey while the state now names green, so the blue step has no entry
        // to replace. It must ask once and leave both the text and the state alone.
        p.state.app.handOver.FarbeintragSchattierungAktuell = kGruen; // not what the text holds
        const QByteArray before = w->editor()->rtfText();
        p.asker.answers << Prompt::Answer::Ok;
        w->pressControl(u"FarbeOptionBlau"_qs);
        QCOMPARE(p.asker.asked.size(), 1);
        QCOMPARE(p.asker.asked.last().title, u"Design"_qs);
        QCOMPARE(w->editor()->rtfText(), before);
        QCOMPARE(p.state.app.handOver.FarbeintragSchattierungAktuell, kGruen);

        // The grey step sets the grey slots whatever the table held.
        w->pressControl(u"FarbeOptionGrau"_qs);
        QVERIFY(colourTable(w->editor()->rtfText()).contains("\\red210\\green210\\blue210 ;"));
        QCOMPARE(p.state.app.handOver.FarbeintragSchattierungAktuell, p.state.FarbeintragGrau);
        QCOMPARE(p.asker.asked.size(), 1);
        p.asker.answers << Prompt::Answer::No;
    }

    // The own picture: a cancelled dialog keeps the picture; the options apply it once again.
    void ownPicture()
    {
        OutputProgram p;
        TextausgabeForm *w = sampleCv(p);
        QVERIFY(w);
        const QString picture = p.dir.path() + u"/foto.png";
        QImage image(60, 80, QImage::Format_RGB32);
        image.fill(QColor(200, 100, 50));
        QVERIFY(image.save(picture));

        // No path is queued yet, which the dialog returns as a cancelled choice.
        w->pressControl(u"btnEigenesBildEinfuegen"_qs); // cancelled: nothing chosen
        QVERIFY(p.state.app.handOver.HintergrundBildPfad.isEmpty());
        QVERIFY(w->editor()->document().watermark().isNull());

        p.dialogs.paths << picture;
        w->pressControl(u"btnEigenesBildEinfuegen"_qs);
        QCOMPARE(p.state.app.handOver.HintergrundBildPfad, picture);
        const Watermark fitted = w->editor()->document().watermark();
        QVERIFY(!fitted.isNull());
        // A width of 0 means that the picture carries no size of its own. The stretch option below
        // replaces it with the picture's real size.
        QCOMPARE(fitted.widthTwips, 0);
        QVERIFY(!fitted.washedOut);
        QVERIFY(w->controlProperty(u"WasserzeichenCheck"_qs, ControlProperty::Visible).toBool());
        QVERIFY(w->design()->gallery()->isCollapsed());
        const qint16 id = p.state.app.handOver.HintergrundBildID;

        w->pressControl(u"WasserzeichenCheck"_qs);
        w->pressControl(u"WasserzeichenStretchCheck"_qs);
        const Watermark washed = w->editor()->document().watermark();
        QVERIFY(washed.washedOut);
        // A pixel counts as 15 twips, which is 1440 twips per inch at 96 pixels per inch. The
        // picture of 60 by 80 pixels becomes 900 by 1200 twips.
        QCOMPARE(washed.widthTwips, 60 * 15);
        QCOMPARE(washed.heightTwips, 80 * 15);
        RichDocument written;
        QVERIFY(written.setRtf(w->editor()->rtfText()));
        // written as the page shows it, washed out: readers differ on a picture's own washout
        QCOMPARE(written.watermark().image.pixelColor(0, 0), QColor(239, 209, 194));
        QCOMPARE(written.watermark().widthTwips, 60 * 15);
        QCOMPARE(written.watermark().heightTwips, 80 * 15);
        QCOMPARE(p.state.app.handOver.HintergrundBildID, qint16(id + 2)); // once per option click
        QCOMPARE(p.dialogs.paths.size(), 0);

        // A later cancelled dialog keeps the stored picture.
        w->pressControl(u"btnEigenesBildEinfuegen"_qs);
        QCOMPARE(p.state.app.handOver.HintergrundBildPfad, picture);
        // Kept so that a later press can be shown to open no dialog: the number of requests must
        // still be the same then.
        const qsizetype dialogs = p.dialogs.requests.size();
        QCOMPARE(p.dialogs.requests.last().filter,
                 u"Bilder (*.jpg;*.gif;*.bmp;*.png)|*.jpg;*.gif;*.bmp;*.png|alle (*.*)|*.*"_qs);

        // After a colour change the button applies the stored picture again, without a dialog.
        w->editor()->clearWatermark();
        w->pressControl(u"FarbeOptionBlau"_qs);
        // The colour change sets this flag, and in that state the button applies the stored
        // picture where it opened a dialog before. Applying it sets the flag back to 0.
        QCOMPARE(p.state.app.handOver.DesignGeaendertFlag, qint16(-1));
        w->pressControl(u"btnEigenesBildEinfuegen"_qs);
        QCOMPARE(p.dialogs.requests.size(), dialogs);
        QVERIFY(!w->editor()->document().watermark().isNull());
        QCOMPARE(p.state.app.handOver.DesignGeaendertFlag, qint16(0));

        // The small delete button removes the background only; the panel's button forgets it.
        p.state.app.handOver.DesignNummerLebenslauf = 101;
        w->pressControl(u"btnLoeschen"_qs);
        QVERIFY(w->editor()->document().watermark().isNull());
        QCOMPARE(p.state.app.handOver.HintergrundBildPfad, picture);
        w->pressControl(u"btnGrau"_qs);
        w->pressControl(u"HintergrundbildLoeschenCommand_0"_qs);
        QVERIFY(p.state.app.handOver.HintergrundBildPfad.isEmpty());
        QCOMPARE(p.state.app.handOver.DesignNummerLebenslauf, qint16(0));
        p.asker.answers << Prompt::Answer::No;
    }

    // English with a translator: the CV is made again in English; the record stays as it was.
    // Back to German needs no connection.
    void languageSwitch()
    {
        FakeTranslator translator;
        OutputProgram p;
        // The fake connection moves into the platform before the window is opened. The translator
        // itself stays with the test, which later reads from its page what was sent.
        p.platform.translation = std::move(translator.web);
        TextausgabeForm *w = sampleCv(p);
        QVERIFY(w);
        // A copy and not a reference, since a reference would compare the record with itself
        // below.
        const Bewerbungsdaten record = p.state.record;
        QVERIFY(w->editor()->plainText().contains(u"Persönliche Daten", Qt::CaseInsensitive));

        w->pressControl(u"SpracheEinUndAusblendenCommand_0"_qs);
        QVERIFY(w->controlProperty(u"SprachenPicture"_qs, ControlProperty::Visible).toBool());
        w->pressControl(u"SpracheImage_1"_qs);
        QCOMPARE(p.state.app.outputLanguage.AusgabeSprache, u"EN"_qs);
        QCOMPARE(p.state.app.outputLanguage.AmerikanischFlag, qint16(0));
        QCOMPARE(p.state.app.outputLanguage.SprachwechselLaeuftFlag, qint16(0));
        // The CV follows when its translations are in.
        QTRY_VERIFY(w->editor()->plainText().contains(u"EN["));
        const QString english = w->editor()->plainText();
        QVERIFY2(english.contains(u"Personal data") && english.contains(u"EN["), qPrintable(english.left(400)));
        QVERIFY(!translator.page->sent.isEmpty());
        QVERIFY(p.state.record == record);

        // Offline, German is still made; English is refused with the message.
        p.platform.onlineState = std::make_unique<FixedOnlineState>(false);
        w->pressControl(u"SpracheImage_0"_qs);
        QCOMPARE(p.state.app.outputLanguage.AusgabeSprache, u"DE"_qs);
        QVERIFY(w->editor()->plainText().contains(u"Persönliche Daten", Qt::CaseInsensitive));
        QCOMPARE(p.asker.asked.size(), 0);
        p.asker.answers << Prompt::Answer::Ok;
        w->pressControl(u"SpracheImage_2"_qs);
        QCOMPARE(p.asker.asked.size(), 1);
        QVERIFY(p.asker.asked.last().text.startsWith(u"Für die Übersetzungsfunktion müssen Sie online sein."));
        // A refused language leaves the previous one in force, so the state and the shown text
        // still agree.
        QCOMPARE(p.state.app.outputLanguage.AusgabeSprache, u"DE"_qs);
        p.asker.answers << Prompt::Answer::No;
    }

    // The letter's options: each makes the letter again with the new value; a colour change
    // hides them, as making the letter again would lose it.
    void letterOptions()
    {
        OutputProgram p;
        // The scheme colours must be in the state before the letter is made, as the generator
        // above writes FarbeintragGrau into its colour table.
        setSchemeColours(p.state);
        QStringList runs;
        // Registered under the name of the letter generator's window before the output window is
        // loaded, so that the very first letter already comes from this class.
        p.windows.add(WindowNames::DruckenSchreiben, [&p, &runs] { return std::make_unique<StandInLetter>(p.ctx, runs); });
        p.state.record.BerufsArt = 2;
        p.state.app.TextlaengeAnschreiben = 1;
        p.state.benutzerCfg.AnlagenAufDeckblattFlag = 0;
        p.state.app.handOver.AusgabeTextArt = DocumentKind::Anschreiben;
        p.state.app.handOver.AusgabeAnschreibenAktiv = -1;
        auto *w = p.windows.load<TextausgabeForm>(TextausgabeForm::name());
        w->showWindow();
        QCOMPARE(runs, QStringList{u"2 1 0"_qs});
        QVERIFY(w->controlProperty(u"SchreibenFeaturesPicture"_qs, ControlProperty::Visible).toBool());
        QVERIFY(w->controlProperty(u"BerufstypOption_2"_qs, ControlProperty::Value).toBool());
        QVERIFY(w->controlProperty(u"TextlaengeOption1"_qs, ControlProperty::Value).toBool());

        w->pressControl(u"BerufstypOption_3"_qs);
        QCOMPARE(p.state.record.BerufsArt, 3);
        w->pressControl(u"TextlaengeOption2"_qs);
        QCOMPARE(p.state.app.TextlaengeAnschreiben, qint16(2));
        w->pressControl(u"SchreibenKeineAnlagenCheck"_qs);
        QCOMPARE(p.state.benutzerCfg.AnlagenAufDeckblattFlag, qint16(1));
        // Each press adds exactly one run, and each run differs from the one before in a single
        // number: 2 to 3, then 1 to 2, then 0 to 1. An option that made the letter twice, or with
        // the old value, would break the list.
        QCOMPARE(runs, (QStringList{u"2 1 0"_qs, u"3 1 0"_qs, u"3 2 0"_qs, u"3 2 1"_qs}));
        QVERIFY(!w->editor()->plainText().contains(u"Anlagen:"));
        QCOMPARE(w->editor()->caretPosition(), int(w->editor()->plainText().size()));
        w->pressControl(u"SchreibenKeineAnlagenCheck"_qs);
        QCOMPARE(p.state.benutzerCfg.AnlagenAufDeckblattFlag, qint16(0));
        QVERIFY(w->editor()->plainText().contains(u"Anlagen:"));

        w->pressControl(u"FarbeOptionBlau"_qs);
        QVERIFY(colourTable(w->editor()->rtfText()).contains(kBlau.toLatin1()));
        QVERIFY(!w->controlProperty(u"SchreibenFeaturesPicture"_qs, ControlProperty::Visible).toBool());
        QCOMPARE(p.asker.unexpected, 0);
        p.asker.answers << Prompt::Answer::No;
    }

    // Taking over a loaded text clears the marks of the shown document only.
    void takeOverClearsTheShownKindOnly()
    {
        OutputProgram p;
        p.state.record.NName = u"Lovelace"_qs;
        p.state.app.handOver.AusgabeTextArt = DocumentKind::Lebenslauf;
        p.state.app.handOver.AusgabeLebenslaufAktiv = -1;
        p.state.app.handOver.LebenslaufDatenGeaendertFlag = -1;
        p.state.app.output.LebenslaufGespeichertFlag = -1;
        p.state.app.handOver.AnschreibenDatenGeaendertFlag = -1;
        p.state.app.output.AnschreibenGespeichertFlag = -1;
        // The paths in the state have no extension, while the file written below is called
        // Lebenslauf_Ada.rtf.
        p.state.app.handOver.TextPfadUndName = p.paths().datenOrdner() + u"Lebenslauf_Ada";
        p.state.app.output.savedTexts[0] = p.paths().datenOrdner() + u"Lebenslauf_Ada";
        p.state.app.handOver.FruehererTextPfad = p.paths().datenOrdner();
        p.state.app.handOver.FruehererTextName = u"Lebenslauf_Ada"_qs;
        QVERIFY(AtomicFile::write(p.paths().datenOrdner() + u"Lebenslauf_Ada.rtf", "{\\rtf1 Gespeichert\\par}"));
        auto *w = p.windows.load<TextausgabeForm>(TextausgabeForm::name());
        w->showWindow();
        QVERIFY(w->controlProperty(u"RTFOeffnenInfoPicture"_qs, ControlProperty::Visible).toBool());
        w->pressControl(u"UebernehmenButton"_qs);
        QCOMPARE(p.state.app.handOver.LebenslaufDatenGeaendertFlag, qint16(0));
        QCOMPARE(p.state.app.output.LebenslaufGespeichertFlag, qint16(0));
        // The letter's marks were set to -1 just like those of the CV, so finding them unchanged
        // shows that the take-over looks at the kind of text shown.
        QCOMPARE(p.state.app.handOver.AnschreibenDatenGeaendertFlag, qint16(-1));
        QCOMPARE(p.state.app.output.AnschreibenGespeichertFlag, qint16(-1));
        QVERIFY(w->controlProperty(u"HintergrundPicture_1"_qs, ControlProperty::Visible).toBool());
        p.asker.answers << Prompt::Answer::No;
    }

    // The frame around the thumbnail under the pointer, hidden when the pointer leaves.
    void hoverFrame()
    {
        OutputProgram p;
        TextausgabeForm *w = sampleCv(p);
        QVERIFY(w);
        // The blue panel has to be open first: a widget counts as visible only when its parents
        // are visible too.
        w->pressControl(u"btnBlau"_qs);
        auto *thumb = w->findChild<QWidget *>(u"DesignImage_207"_qs);
        auto *frame = w->findChild<QWidget *>(u"PictureHintergrundLabel_2"_qs);
        QVERIFY(thumb && frame);
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QCoreApplication::sendEvent(thumb, &enter);
        QVERIFY(frame->isVisible());
        QVERIFY(frame->geometry().contains(thumb->geometry()));
        // A rectangle also contains itself, so the check above would accept a frame of the same
        // size. Only the difference shows that it stands out around the thumbnail.
        QVERIFY(frame->geometry() != thumb->geometry());
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(w->design()->gallery(), &leave);
        QVERIFY(!frame->isVisible());
        p.asker.answers << Prompt::Answer::No;
    }

    // The options open showing the values in effect; the letter's options only for the letter.
    void optionsShowTheValuesInEffect()
    {
        OutputProgram p;
        // Set before the window opens, so the options have to pick the values up from the state.
        p.state.app.outputLanguage.BerufsbezeichnungenUebersetzenFlag = -1;
        p.state.app.outputLanguage.StaerkenZuerstFlag = -1;
        TextausgabeForm *w = sampleCv(p);
        QVERIFY(w);
        QVERIFY(w->controlProperty(u"Option1_0"_qs, ControlProperty::Value).toBool());
        // Option1_0 and Option1_3 are chosen at the same time, so these numbers run across more
        // than one group of options.
        QVERIFY(w->controlProperty(u"Option1_3"_qs, ControlProperty::Value).toBool());
        QVERIFY(w->controlProperty(u"SkillsReihenfolgeOption_1"_qs, ControlProperty::Value).toBool());
        QVERIFY(!w->controlProperty(u"SchreibenFeaturesPicture"_qs, ControlProperty::Visible).toBool());

        // "Stärken zuerst" waits for the next generation; the job titles option generates.
        const QByteArray before = w->editor()->rtfText();
        w->pressControl(u"SkillsReihenfolgeOption_0"_qs);
        QCOMPARE(p.state.app.outputLanguage.StaerkenZuerstFlag, qint16(0));
        QCOMPARE(w->editor()->rtfText(), before);
        w->pressControl(u"Command5"_qs);
        QVERIFY(w->controlProperty(u"SpracheHinweisPicture_1"_qs, ControlProperty::Visible).toBool());
        QVERIFY(w->design()->gallery()->isCollapsed());
        w->pressControl(u"Option1_1"_qs);
        QCOMPARE(p.state.app.outputLanguage.BerufsbezeichnungenUebersetzenFlag, qint16(0));
        // Closing the language panel undoes what Command5 did: the panel goes, the gallery opens
        // out again and its first page is shown.
        w->pressControl(u"UebernehmenSprachoptionenLabel_11"_qs);
        QVERIFY(!w->controlProperty(u"SpracheHinweisPicture_1"_qs, ControlProperty::Visible).toBool());
        QVERIFY(!w->design()->gallery()->isCollapsed());
        QVERIFY(w->controlProperty(u"HintergrundPicture_1"_qs, ControlProperty::Visible).toBool());
        p.asker.answers << Prompt::Answer::No;
    }
};

QTEST_MAIN(TestOutputDesign)
#include "tst_outputdesign.moc"
