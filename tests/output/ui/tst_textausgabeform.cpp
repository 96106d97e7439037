#include "OutputProgram.h"

#include "frame/ending/VantorClose.h"
#include "output/CoverSheetDesignFiles.h"
#include "session/ui/Twips.h"
#include "platform/FileNames.h"
#include "record/AtomicFile.h"
#include "richtext/ui/RichTextEditor.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <sys/stat.h>

using namespace kd;
using namespace kd::test;

namespace {

void typeAtEnd(RichTextEditor *editor, const QString &text)
{
    editor->setFocus();
    editor->setCaretPosition(editor->plainText().size() + 1);
    QTest::keyClicks(editor, text);
}

void setBox(TextausgabeForm *w, const QString &box, const QString &text)
{
    auto *edit = w->findChild<QLineEdit *>(box);
    edit->clear();
    QTest::keyClicks(edit, text);
}

} // namespace

class TestTextausgabeForm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A new user's main path on the sample application.
    void mainPath()
    {
        OutputProgram p;
        const QString muster = p.paths().datenOrdner() + u"muster.kvf";
        QVERIFY(QFile::copy(dataPath(u"frame/muster.kvf"_qs), muster));
        p.open(muster);
        QCOMPARE(p.state.record.NName, u"Mustermann"_qs);

        p.chooseCv();
        TextausgabeForm *w = p.output();
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QVERIFY(w->editor()->plainText().contains(u"Thomas Mustermann"));
        QCOMPARE(w->controlProperty(u"Label5_0"_qs, ControlProperty::Text).toString(), u"Textausgabe Lebenslauf"_qs);
        QCOMPARE(w->controlProperty(u"TextLadenSpeichernNameBox"_qs, ControlProperty::Text).toString(),
                 u"Lebenslauf_Thomas_Mustermann"_qs);
        QVERIFY(!w->controlProperty(u"RTFOeffnenInfoPicture"_qs, ControlProperty::Visible).toBool());

        typeAtEnd(w->editor(), u" Zauberwort"_qs);
        QCOMPARE(p.state.app.output.TextGeaendertFlag, qint16(-1));
        const qint16 dataMark = p.state.app.file.DatenGeaendertFlag;

        // Saved as RTF and PDF into a folder of the test's own.
        const QString folder = p.dir.path() + u"/Ablage/";
        w->setControlProperty(u"TextLadenSpeichernPfadBox"_qs, ControlProperty::Text, folder);
        setBox(w, u"TextLadenSpeichernNameBox"_qs, u"Mein_Lebenslauf"_qs);
        w->findChild<QCheckBox *>(u"PDFCheck"_qs)->setChecked(true);
        w->pressControl(u"SpeichernButton"_qs);
        QCOMPARE(p.asker.asked.size(), 0);
        QVERIFY(QFile::exists(folder + u"Mein_Lebenslauf.rtf"));
        const QString pdf = pdfText(folder + u"Mein_Lebenslauf.pdf");
        QVERIFY2(pdf.contains(u"Mustermann") && pdf.contains(u"Zauberwort"), qPrintable(pdf));
        QCOMPARE(p.state.app.output.TextGeaendertFlag, qint16(0));
        QCOMPARE(p.state.app.file.DatenGeaendertFlag, dataMark);
        QCOMPARE(p.state.letzteDateien.LetzterLebenslaufName, u"Mein_Lebenslauf"_qs);

        // Printed to a PDF file.
        const QString printed = p.dir.path() + u"/druck.pdf";
        w->setPrinterSetup([printed](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(printed);
            return true;
        });
        w->pressControl(u"DruckenButton"_qs);
        QVERIFY(pdfText(printed).contains(u"Zauberwort"));

        // Closing asks the save question; "Abbrechen" keeps the window open.
        typeAtEnd(w->editor(), u"!"_qs);
        p.asker.answers << Prompt::Answer::Cancel;
        w->pressControl(u"Abbrechen"_qs);
        OutputProgram::settle();
        QCOMPARE(p.asker.asked.size(), 1);
        QCOMPARE(p.asker.asked.last().title, u"Der Text ist noch nicht gespeichert"_qs);
        QCOMPARE(p.asker.asked.last().text, u"Möchten Sie den Lebenslauf speichern?"_qs);
        QVERIFY(p.output() && p.output()->isVisible());

        // The output selector closes it through the same question.
        p.asker.answers << Prompt::Answer::Cancel;
        p.chooseCv();
        QCOMPARE(p.asker.asked.size(), 2);
        QCOMPARE(p.output(), w);

        p.asker.answers << Prompt::Answer::No;
        w->pressControl(u"Abbrechen"_qs);
        OutputProgram::settle();
        QVERIFY(!p.output());
        QCOMPARE(p.state.app.handOver.AusgabeLebenslaufAktiv, qint16(0));

        // Chosen again, the CV saved in this run comes back as saved, with the typed word.
        p.chooseCv();
        QVERIFY(p.output());
        QVERIFY(p.output()->editor()->plainText().contains(u"Zauberwort"));
        QCOMPARE(p.output()->controlProperty(u"TextLadenSpeichernNameBox"_qs, ControlProperty::Text).toString(),
                 u"Mein_Lebenslauf"_qs);

        // The saved RTF reopens through the reopening path with its design and its data file.
        p.state.app.file.AktuelleDatenDatei.clear();
        p.state.app.file.DatenGeaendertFlag = 0;
        p.dialogs.paths << folder + u"Mein_Lebenslauf.rtf";
        p.output()->pressControl(u"btnOeffnen"_qs);
        OutputProgram::settle();
        QVERIFY(p.output()->editor()->plainText().contains(u"Zauberwort"));
        QCOMPARE(p.state.saveLoad.GewaehlteDateiPfad, muster);
        QCOMPARE(p.state.record.NName, u"Mustermann"_qs);
        QCOMPARE(p.state.app.handOver.AltesTextformatFlag, qint16(0));
        QCOMPARE(p.output()->controlProperty(u"OptionMitSchattierung"_qs, ControlProperty::Value).toBool(), true);
        QCOMPARE(p.asker.unexpected, 0);
        // The text's application loads quietly: no navigator of a loaded file over the text.
        const ManagedWindow *navigator = p.windows.find(u"DateiGeladenInfo"_qs);
        QVERIFY(!navigator || !navigator->isWindowVisible());
    }

    // A new application, a load and the program's end go through the save question; "Abbrechen"
    // there stops them.
    void replacingTheApplicationAsksFirst()
    {
        OutputProgram p;
        const QString muster = p.paths().datenOrdner() + u"muster.kvf";
        QVERIFY(QFile::copy(dataPath(u"frame/muster.kvf"_qs), muster));
        p.open(muster);
        p.chooseCv();
        TextausgabeForm *w = p.output();
        QVERIFY(w);
        typeAtEnd(w->editor(), u"x"_qs);

        p.asker.answers << Prompt::Answer::Cancel;
        FileCommands::neueBewerbung(p.ctx);
        QCOMPARE(p.state.record.NName, u"Mustermann"_qs);
        p.asker.answers << Prompt::Answer::Cancel;
        p.open(p.paths().datenOrdner() + u"gibt-es-nicht.kvf");
        QCOMPARE(p.dialogs.paths.size(), 1); // the open dialog was never shown
        p.dialogs.paths.clear();
        p.asker.answers << Prompt::Answer::Cancel;
        QCOMPARE(VantorClose::closeRequest(p.ctx), VantorClose::Outcome::Cancelled);
        QCOMPARE(p.output(), w);
        QCOMPARE(p.asker.asked.size(), 3);
        for (const Prompt &prompt : std::as_const(p.asker.asked))
            QCOMPARE(prompt.title, u"Der Text ist noch nicht gespeichert"_qs);
        QCOMPARE(p.asker.unexpected, 0);
    }

    // "Nein" to the save question lets the text go: the path goes on and closes the window
    // without asking about the same text again.
    void replacingTheApplicationAsksOnce_data()
    {
        QTest::addColumn<bool>("open");
        QTest::newRow("new application") << false;
        QTest::newRow("data file opened") << true;
    }
    void replacingTheApplicationAsksOnce()
    {
        QFETCH(bool, open);
        OutputProgram p;
        // Under a name of its own: the sample's own name is never kept as the current file.
        const QString file = p.paths().datenOrdner() + u"Firma.kvf";
        QVERIFY(QFile::copy(dataPath(u"frame/muster.kvf"_qs), file));
        p.open(file);
        p.chooseCv();
        QVERIFY(p.output());
        typeAtEnd(p.output()->editor(), u"x"_qs);

        p.asker.responder = [](const Prompt &) { return Prompt::Answer::No; };
        if (open)
            p.open(file);
        else
            FileCommands::neueBewerbung(p.ctx);
        OutputProgram::settle();
        QVERIFY(!p.output());
        qsizetype asked = 0;
        for (const Prompt &prompt : std::as_const(p.asker.asked))
            asked += prompt.title == u"Der Text ist noch nicht gespeichert" ? 1 : 0;
        QCOMPARE(asked, 1);
        if (open) {
            QCOMPARE(p.dialogs.requests.size(), 2);
            QCOMPARE(p.state.app.file.AktuelleDatenDatei, file);
        } else {
            QCOMPARE(p.state.record.NName, QString());
        }
    }

    // The English CV chosen in the output selector numbers its sections.
    void englishCvFromTheSelector()
    {
        OutputProgram p;
        const QString muster = p.paths().datenOrdner() + u"muster.kvf";
        QVERIFY(QFile::copy(dataPath(u"frame/muster.kvf"_qs), muster));
        p.open(muster);
        p.state.app.outputLanguage.AusgabeSprache = u"EN"_qs;
        p.chooseCv();
        QVERIFY(p.output());
        QVERIFY2(p.output()->editor()->plainText().contains(u"1) Personal data"),
                 qPrintable(p.output()->editor()->plainText().left(300)));
    }

    // The output selector's letter entry: the letter generator writes the sample application's
    // letter and the output window shows it with its proposed name; closing ends the letter's
    // current-document mark and unloads the generator.
    void sampleLetterFromTheSelector()
    {
        OutputProgram p;
        const QString muster = p.paths().datenOrdner() + u"muster.kvf";
        QVERIFY(QFile::copy(dataPath(u"frame/muster.kvf"_qs), muster));
        p.open(muster);
        const Bewerbungsdaten &r = p.state.record;
        QVERIFY(!r.Firmenname.isEmpty());

        // The sample's jobs are not rated: "Nein" outputs the letter all the same, and the
        // generator window stays shown behind the output window.
        p.asker.answers << Prompt::Answer::No;
        p.vantor->pressControl(u"AusgabeAnschreibenButton"_qs);
        OutputProgram::settle();
        QCOMPARE(p.asker.asked.size(), 1);
        QCOMPARE(p.asker.asked.first().title, u"Hinweis:"_qs);
        QVERIFY(p.windows.find(u"DruckenSchreiben"_qs) && p.windows.find(u"DruckenSchreiben"_qs)->isWindowVisible());
        TextausgabeForm *w = p.output();
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QCOMPARE(p.state.app.handOver.AusgabeAnschreibenAktiv, qint16(-1));
        const QString text = w->editor()->plainText();
        QVERIFY2(text.contains(r.Firmenname) && text.contains(u"Sehr geehrte"), qPrintable(text.left(600)));
        QVERIFY(text.contains(r.Vorname + u' ' + r.NName));
        QCOMPARE(w->controlProperty(u"TextLadenSpeichernNameBox"_qs, ControlProperty::Text).toString(),
                 QString(u"Anschreiben_" + FileNames::stem(r.Firmenname)));
        QCOMPARE(w->controlProperty(u"TextLadenSpeichernPfadBox"_qs, ControlProperty::Text).toString(),
                 p.paths().datenOrdner());
        QCOMPARE(p.state.app.handOver.AnschreibenZuletztErstelltFlag, qint16(1));

        w->pressControl(u"Abbrechen"_qs);
        OutputProgram::settle();
        QVERIFY(!p.output());
        QCOMPARE(p.state.app.handOver.AusgabeAnschreibenAktiv, qint16(0));
        QVERIFY(!p.windows.find(u"DruckenSchreiben"_qs));
        QCOMPARE(p.asker.unexpected, 0);
    }

    // No option throws away the user's edits without the reload question: a fresh letter with a
    // typed word asks before an option generates it anew, and "Nein" keeps word and option; a
    // kept letter (saved with the word, the window closed and the letter chosen again) shows
    // without the letter's options, and the language menu asks too.
    void optionsKeepTheEditsOfTheText()
    {
        OutputProgram p;
        const QString muster = p.paths().datenOrdner() + u"muster.kvf";
        QVERIFY(QFile::copy(dataPath(u"frame/muster.kvf"_qs), muster));
        p.open(muster);
        const auto chooseLetter = [&p] {
            p.asker.answers << Prompt::Answer::No; // the unrated jobs' notice
            p.vantor->pressControl(u"AusgabeAnschreibenButton"_qs);
            OutputProgram::settle();
            return p.output();
        };
        const auto reloadAsked = [&p] {
            return !p.asker.asked.isEmpty() && p.asker.asked.last().text.startsWith(u"Mit diesem Befehl wird der ursprüngliche Text");
        };
        TextausgabeForm *w = chooseLetter();
        QVERIFY(w && w->isVisible());
        QVERIFY(w->controlProperty(u"SchreibenFeaturesPicture"_qs, ControlProperty::Visible).toBool());
        typeAtEnd(w->editor(), u"Zz"_qs);
        auto *worker = w->findChild<QRadioButton *>(u"BerufstypOption_1"_qs);
        QVERIFY(worker && worker->isVisible());
        p.asker.answers << Prompt::Answer::No;
        QTest::mouseClick(worker, Qt::LeftButton, {}, QPoint(6, worker->height() / 2));
        QVERIFY(reloadAsked());
        QVERIFY(w->editor()->plainText().contains(u"Zz"));
        QVERIFY(!worker->isChecked());
        QCOMPARE(p.state.record.BerufsArt, qint16(0));

        const QString folder = p.dir.path() + u"/Ablage/";
        w->setControlProperty(u"TextLadenSpeichernPfadBox"_qs, ControlProperty::Text, folder);
        setBox(w, u"TextLadenSpeichernNameBox"_qs, u"Mein_Anschreiben"_qs);
        w->pressControl(u"SpeichernButton"_qs);
        QVERIFY(QFile::exists(folder + u"Mein_Anschreiben.rtf"));
        w->pressControl(u"Abbrechen"_qs);
        OutputProgram::settle();
        QVERIFY(!p.output());

        w = chooseLetter();
        QVERIFY(w && w->editor()->plainText().contains(u"Zz"));
        QVERIFY(!w->controlProperty(u"SchreibenFeaturesPicture"_qs, ControlProperty::Visible).toBool());
        w->pressControl(u"SpracheEinUndAusblendenCommand_0"_qs);
        auto *german = w->findChild<QToolButton *>(u"SpracheImage_0"_qs);
        QVERIFY(german && german->isVisible());
        p.asker.answers << Prompt::Answer::No;
        QTest::mouseClick(german, Qt::LeftButton);
        QVERIFY(reloadAsked());
        QVERIFY(w->editor()->plainText().contains(u"Zz"));
        p.asker.answers << Prompt::Answer::No;
    }

    // Six hand edits close the choice panel; five do not.
    void sixthChangeClosesTheChoicePanel()
    {
        OutputProgram p;
        p.state.record.Vorname = u"Ada"_qs;
        p.state.record.NName = u"Lovelace"_qs;
        p.state.app.handOver.AusgabeTextArt = 1;
        p.state.app.handOver.AusgabeLebenslaufAktiv = -1;
        p.state.app.handOver.LebenslaufDatenGeaendertFlag = -1;
        p.state.app.output.LebenslaufGespeichertFlag = -1;
        p.state.app.handOver.TextPfadUndName = p.paths().datenOrdner() + u"Lebenslauf_Ada";
        p.state.app.output.savedTexts[0] = p.paths().datenOrdner() + u"Lebenslauf_Ada";
        p.state.app.handOver.FruehererTextPfad = p.paths().datenOrdner();
        p.state.app.handOver.FruehererTextName = u"Lebenslauf_Ada"_qs;
        QVERIFY(AtomicFile::write(p.paths().datenOrdner() + u"Lebenslauf_Ada.rtf", "{\\rtf1 Gespeichert\\par}"));
        auto *w = p.windows.load<TextausgabeForm>(TextausgabeForm::name());
        w->showWindow();
        // Data changed since a save: generated anew, the saved text offered.
        QVERIFY(w->editor()->plainText().contains(u"Lovelace"));
        QVERIFY(w->controlProperty(u"RTFOeffnenInfoPicture"_qs, ControlProperty::Visible).toBool());
        QVERIFY(w->controlProperty(u"Command3"_qs, ControlProperty::Enabled).toBool());
        QVERIFY(!w->controlProperty(u"Command2"_qs, ControlProperty::Enabled).toBool());

        w->pressControl(u"Command3"_qs);
        QCOMPARE(w->editor()->plainText().trimmed(), u"Gespeichert"_qs);
        QVERIFY(w->controlProperty(u"Command2"_qs, ControlProperty::Enabled).toBool());
        QVERIFY(!w->controlProperty(u"Command3"_qs, ControlProperty::Enabled).toBool());

        typeAtEnd(w->editor(), u"abcde"_qs);
        QVERIFY(w->controlProperty(u"RTFOeffnenInfoPicture"_qs, ControlProperty::Visible).toBool());
        typeAtEnd(w->editor(), u"f"_qs);
        QVERIFY(!w->controlProperty(u"RTFOeffnenInfoPicture"_qs, ControlProperty::Visible).toBool());
        p.asker.answers << Prompt::Answer::No;
    }

    // Whatever document and panels it shows, the window keeps the height the main window gives
    // it (main window height − 1500 twips, at most 13000) and lies on the screen with its bottom
    // row; the design panel scrolls instead. The editor shows the page's whole width.
    void keepsItsHeightOnTheScreen_data()
    {
        QTest::addColumn<QString>("selector");
        QTest::addColumn<bool>("languageMenu");
        QTest::addColumn<int>("design");
        QTest::newRow("CV") << u"AusgabeLebenslaufButton"_qs << false << 0;
        QTest::newRow("CV, language menu") << u"AusgabeLebenslaufButton"_qs << true << 0;
        QTest::newRow("letter") << u"AusgabeAnschreibenButton"_qs << false << 0;
        QTest::newRow("letter, language menu") << u"AusgabeAnschreibenButton"_qs << true << 0;
        QTest::newRow("third page") << u"AusgabeDritteSeiteButton"_qs << false << 0;
        for (int design = 1; design <= 3; ++design)
            QTest::addRow("cover sheet, design %d", design) << u"AusgabeDeckblattButton"_qs << false << design;
    }
    void keepsItsHeightOnTheScreen()
    {
        QFETCH(QString, selector);
        QFETCH(bool, languageMenu);
        QFETCH(int, design);
        OutputProgram p;
        auto *main = dynamic_cast<QWidget *>(p.vantor);
        const QRect screen = main->screen()->availableGeometry();
        main->setGeometry(screen.adjusted(0, 0, 0, -40));
        main->show();
        const QString muster = p.paths().datenOrdner() + u"muster.kvf";
        QVERIFY(QFile::copy(dataPath(u"frame/muster.kvf"_qs), muster));
        p.open(muster);
        if (design > 0)
            CoverSheetDesignFiles::choose(p.state.benutzerCfg, design);
        p.asker.answers << Prompt::Answer::No << Prompt::Answer::No;
        p.vantor->pressControl(selector);
        OutputProgram::settle();
        TextausgabeForm *w = p.output();
        QVERIFY(w && w->isVisible());
        if (languageMenu)
            w->pressControl(u"SpracheEinUndAusblendenCommand_0"_qs);
        if (design > 0)
            w->findChild<QRadioButton *>(QStringLiteral("DeckblattDesign%1Option").arg(design))->click();
        OutputProgram::settle();

        // Its own height as the main window's gives it, over the whole height of the screen's
        // available geometry at most; the window and its bottom row lie within that height.
        const int mainTwips = Twips::fromPixels(main->frameGeometry().height());
        const int expected = std::min(Twips::toPixels(std::min(mainTwips - 1500, 13000)), screen.height());
        QCOMPARE(w->height(), expected);
        const auto withinHeight = [&screen](const QRect &r) { return r.top() >= screen.top() && r.bottom() <= screen.bottom(); };
        QVERIFY(withinHeight(w->frameGeometry()));
        for (const char16_t *name : {u"SpeichernButton", u"PDFCheck", u"RechtschreibungCommand", u"DruckenButton", u"Abbrechen"}) {
            auto *control = w->findChild<QWidget *>(QString::fromUtf16(name));
            if (!control->isVisible())
                continue;
            const QRect inWindow(control->mapTo(w, QPoint(0, 0)), control->size());
            QVERIFY2(w->rect().contains(inWindow), qPrintable(QString::fromUtf16(name)));
            QVERIFY2(withinHeight(inWindow.translated(w->geometry().topLeft())), qPrintable(QString::fromUtf16(name)));
        }
        // The page's whole width within the editor.
        RichTextEditor *editor = w->editor();
        const double pageWidth = RichDocument::toUnits(editor->document().pageSetup().paperWidth) * editor->zoom() / 100.0;
        QVERIFY2(pageWidth <= editor->viewport()->width(), qPrintable(QString::number(editor->zoom())));
        QCOMPARE(w->controlProperty(u"btnZoom"_qs, ControlProperty::Text).toString(), QString::number(editor->zoom()) + u'%');
        p.asker.answers << Prompt::Answer::No << Prompt::Answer::No;
    }

    // The design panel scrolls: the language menu, its notes and its translation options come
    // into sight when the user opens them, however far down they lie.
    void openedPanelsComeIntoView_data()
    {
        QTest::addColumn<QStringList>("presses");
        QTest::addColumn<QString>("panel");
        const QStringList menu{u"SpracheEinUndAusblendenCommand_0"_qs};
        QTest::newRow("language menu") << menu << u"SprachenPicture"_qs;
        QTest::newRow("notes") << (menu + QStringList{u"Image3"_qs}) << u"SpracheHinweisPicture_0"_qs;
        QTest::newRow("translation options") << (menu + QStringList{u"Command5"_qs}) << u"SpracheHinweisPicture_1"_qs;
    }
    void openedPanelsComeIntoView()
    {
        QFETCH(QStringList, presses);
        QFETCH(QString, panel);
        OutputProgram p;
        auto *main = dynamic_cast<QWidget *>(p.vantor);
        main->setGeometry(main->screen()->availableGeometry().adjusted(0, 0, 0, -300));
        main->show();
        const QString muster = p.paths().datenOrdner() + u"muster.kvf";
        QVERIFY(QFile::copy(dataPath(u"frame/muster.kvf"_qs), muster));
        p.open(muster);
        p.asker.answers << Prompt::Answer::No << Prompt::Answer::No;
        p.vantor->pressControl(u"AusgabeLebenslaufButton"_qs);
        OutputProgram::settle();
        TextausgabeForm *w = p.output();
        QVERIFY(w && w->isVisible());
        for (const QString &press : std::as_const(presses)) {
            auto *button = w->findChild<QAbstractButton *>(press);
            QVERIFY2(button && button->isVisible(), qPrintable(press));
            button->click();
            OutputProgram::settle();
        }
        auto *shown = w->findChild<QWidget *>(panel);
        QVERIFY(shown && shown->isVisible());
        const QRect inSight = shown->visibleRegion().boundingRect();
        QVERIFY2(inSight.top() == 0 && inSight.height() >= std::min(shown->height(), 60),
                 qPrintable(u"%1 of %2 px in sight"_qs.arg(inSight.height()).arg(shown->height())));
        p.asker.answers << Prompt::Answer::No << Prompt::Answer::No;
    }

    // A list written on a landscape sheet (the job agency's) is shown on that sheet.
    void landscapeListShowsLandscape()
    {
        OutputProgram p;
        const QString list = p.paths().datenOrdner() + u"KostenerstattungArbeitsagentur_Anna.rtf";
        QVERIFY(AtomicFile::write(list, "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fswiss Arial;}}"
                                        "\\deflang1031\\pard\\tx6500\\plain\\f2\\fs22\\b\\paperh11907\\paperw16840\\landscape "
                                        "Nachweis der pers\\'f6nlichen Arbeitssuche:\\par}"));
        p.ctx.letterOutput->loadDocument(list, u"KostenerstattungArbeitsagentur_Anna"_qs, p.paths().datenOrdner());
        p.ctx.letterOutput->showOutput();
        OutputProgram::settle();
        TextausgabeForm *w = p.output();
        QVERIFY(w && w->isVisible());
        QVERIFY(w->editor()->plainText().contains(u"Arbeitssuche"));
        const PageSetup &page = w->editor()->document().pageSetup();
        QVERIFY2(page.paperWidth > page.paperHeight, qPrintable(QStringLiteral("%1x%2").arg(page.paperWidth).arg(page.paperHeight)));
        p.asker.answers << Prompt::Answer::No << Prompt::Answer::No;
    }

    // "Bild einfügen" refuses what is no picture with its own words and the reason, and
    // leaves the text as it was.
    void insertPictureSaysWhy_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("no picture") << u"kein_bild"_qs << u"kein lesbares Bild"_qs;
        QTest::newRow("a pipe") << u"pipe"_qs << u"keine gewöhnliche Datei"_qs;
    }
    void insertPictureSaysWhy()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        OutputProgram p;
        p.state.app.handOver.AusgabeLebenslaufAktiv = -1;
        auto *w = p.windows.load<TextausgabeForm>(TextausgabeForm::name());
        QVERIFY(w->editor()->setRtf("{\\rtf1\\pard Wort\\par}"));
        const QByteArray before = w->editor()->rtfText();
        QString path = dataPath(u"coversheet/kein_bild.png"_qs);
        if (kind == u"pipe") {
            path = p.dir.filePath(u"bild.png"_qs);
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        }
        p.dialogs.paths << path;
        w->pressControl(u"popBild"_qs);
        QCOMPARE(p.asker.asked.size(), 1);
        const Prompt &told = p.asker.asked.first();
        QCOMPARE(told.title, u"Bild einfügen"_qs);
        QVERIFY2(told.text.startsWith(u"Das Bild \""_qs) && told.text.contains(reason), qPrintable(told.text));
        QCOMPARE(w->editor()->rtfText(), before);
    }

    void toolbarAndMenuReachTheEditor()
    {
        OutputProgram p;
        p.state.app.handOver.AusgabeLebenslaufAktiv = -1;
        auto *w = p.windows.load<TextausgabeForm>(TextausgabeForm::name());
        QVERIFY(w->editor()->setRtf("{\\rtf1\\pard Wort\\par}"));
        w->editor()->selectRange(0, 4);
        w->pressControl(u"btnFett"_qs);
        QCOMPARE(w->editor()->fontAtCaret().style & 2, 2);
        QVERIFY(w->controlProperty(u"btnFett"_qs, ControlProperty::Value).toBool());
        w->pressControl(u"pop150"_qs);
        QCOMPARE(w->editor()->zoom(), 150);
        QCOMPARE(w->controlProperty(u"btnZoom"_qs, ControlProperty::Text).toString(), u"150%"_qs);
        // "Fußzeite mit Seitenzahl" twice gives two page-number lines.
        w->pressControl(u"popSeitenzahl"_qs);
        w->pressControl(u"popSeitenzahl"_qs);
        w->editor()->editBody();
        const RichDocument &doc = w->editor()->document();
        QCOMPARE(doc.footer()->toPlainText().count(u" ("_qs), 2);
        // The reload question: "Nein" leaves the text as it is.
        p.asker.answers << Prompt::Answer::No;
        w->pressControl(u"popNeu"_qs);
        QVERIFY(w->editor()->plainText().contains(u"Wort"));
        QCOMPARE(p.asker.asked.last().text, EditorCommandTable::reloadQuestion(true));
        p.asker.answers << Prompt::Answer::No;
        // The menus part their groups with lines, never with entries of dashes.
        for (const QMenu *menu : w->findChildren<QMenu *>()) {
            for (const QAction *action : menu->actions())
                QVERIFY2(action->isSeparator() || !action->text().startsWith(u"--"), qPrintable(action->objectName()));
        }
    }

    // "Suchen" finds the next occurrence from the caret on and says when there is none;
    // "Seiteneinrichtung" changes the shown text's paper and margins; the printer chosen in
    // "Druckereinstellung" is the one the next print uses.
    void fileAndExtrasCommandsTakeEffect()
    {
        OutputProgram p;
        p.state.app.handOver.AusgabeLebenslaufAktiv = -1;
        auto *w = p.windows.load<TextausgabeForm>(TextausgabeForm::name());
        QVERIFY(w->editor()->setRtf("{\\rtf1\\pard Apfel Birne Apfel Kirsche apfel\\par}"));
        w->editor()->setCaretPosition(1);
        w->setTextQuestion([](const QString &, const QString &, const QString &) { return std::optional<QString>(u"Apfel"_qs); });
        for (const int end : {5, 17, 31}) {
            w->pressControl(u"popSuchen"_qs);
            QCOMPARE(w->editor()->selectedText().toLower(), u"apfel"_qs);
            QCOMPARE(w->editor()->caretPosition(), end + 1);
        }
        QVERIFY(p.asker.asked.isEmpty());
        w->pressControl(u"popSuchen"_qs);
        QCOMPARE(p.asker.asked.size(), 1);
        QCOMPARE(p.asker.asked.last().title, u"Suchen"_qs);
        QVERIFY(p.asker.asked.last().text.contains(u"Apfel"));

        // The dialog sees the text's own A4 paper and margins, and its choice becomes the text's.
        QSizeF shownPaper;
        double shownLeft = 0;
        w->setPageSetupDialog([&](QPrinter &printer) {
            shownPaper = printer.pageLayout().fullRect(QPageLayout::Point).size();
            shownLeft = printer.pageLayout().margins(QPageLayout::Point).left();
            printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Portrait, QMarginsF(36, 36, 36, 36),
                                              QPageLayout::Point));
            return true;
        });
        const PageSetup before = w->editor()->document().pageSetup();
        w->pressControl(u"popSeiteneinrichtung"_qs);
        QVERIFY(qAbs(qRound(shownPaper.width() * 20) - before.paperWidth) <= 20);
        QVERIFY(qAbs(qRound(shownLeft * 20) - before.marginLeft) <= 20);
        const PageSetup after = w->editor()->document().pageSetup();
        QVERIFY2(qAbs(after.paperWidth - 8391) <= 20 && qAbs(after.paperHeight - 11906) <= 20,
                 qPrintable(QString::number(after.paperWidth)));
        QCOMPARE(after.marginLeft, 720);
        QCOMPARE(after.marginBottom, 720);
        QCOMPARE(p.state.app.output.TextGeaendertFlag, qint16(-1));
        QVERIFY(w->editor()->rtfText().contains(QByteArray("\\paperw" + QByteArray::number(after.paperWidth))));
        // A cancelled dialog changes nothing.
        w->setPageSetupDialog([](QPrinter &printer) {
            printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A3), QPageLayout::Landscape, QMarginsF()));
            return false;
        });
        w->pressControl(u"popSeiteneinrichtung"_qs);
        QCOMPARE(w->editor()->document().pageSetup(), after);

        const QString chosen = p.dir.path() + u"/gewaehlt.pdf";
        w->setPrinterSetup([chosen](QPrinter &printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(chosen);
            return true;
        });
        w->pressControl(u"popDruckereinstellung"_qs);
        QVERIFY(!QFile::exists(chosen));
        w->setPrinterSetup([](QPrinter &) { return true; });
        w->pressControl(u"DruckenButton"_qs);
        QVERIFY(pdfText(chosen).contains(u"Kirsche"));
        p.asker.answers << Prompt::Answer::No;
    }

    // The printer chosen in "Druckereinstellung" belongs to its run: the next run starts with a
    // printer of its own. A print that fails tells the user why.
    void printerBelongsToItsRunAndFailuresAreTold()
    {
        const QTemporaryDir folder;
        const QString chosen = folder.filePath(u"erster-lauf.pdf"_qs);
        {
            OutputProgram p;
            p.state.app.handOver.AusgabeLebenslaufAktiv = -1;
            auto *w = p.windows.load<TextausgabeForm>(TextausgabeForm::name());
            QVERIFY(w->editor()->setRtf("{\\rtf1\\pard Erster Lauf\\par}"));
            w->setPrinterSetup([chosen](QPrinter &printer) {
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(chosen);
                return true;
            });
            w->pressControl(u"popDruckereinstellung"_qs);
        }
        OutputProgram p;
        p.state.app.handOver.AusgabeLebenslaufAktiv = -1;
        auto *w = p.windows.load<TextausgabeForm>(TextausgabeForm::name());
        QVERIFY(w->editor()->setRtf("{\\rtf1\\pard Zweiter Lauf\\par}"));
        QString offered = u"-"_qs;
        w->setPrinterSetup([&offered](QPrinter &printer) {
            offered = printer.outputFileName();
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(u"/kein-ordner-fuer-den-druck/druck.pdf"_qs);
            return true;
        });
        w->pressControl(u"DruckenButton"_qs);
        QCOMPARE(offered, QString());
        QVERIFY(!QFile::exists(chosen));
        QCOMPARE(p.asker.asked.size(), 1);
        QCOMPARE(p.asker.asked.first().title, u"Fehler beim Drucken"_qs);
        QVERIFY(p.asker.asked.first().text.startsWith(u"Bitte Drucker überprüfen!"_qs));
    }
};

QTEST_MAIN(TestTextausgabeForm)
#include "tst_textausgabeform.moc"
