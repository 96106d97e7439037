#include "../../output/ui/OutputProgram.h"

#include "TestKeys.h"

#include "platform/Paths.h"
#include "profile/ui/Deck.h"
#include "record/AtomicFile.h"
#include "richtext/ui/RichTextEditor.h"
#include "TestSupport.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrinter>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

using namespace kd;
using namespace kd::test;

namespace {

QLineEdit *box(QWidget *w, const char *name)
{
    return w->findChild<QLineEdit *>(QString::fromLatin1(name));
}

void type(QWidget *w, const char *name, const QString &text)
{
    QLineEdit *edit = box(w, name);
    QVERIFY2(edit, name);
    edit->setFocus();
    QTest::keyClicks(edit, text);
}

Deck *openDeck(OutputProgram &p)
{
    auto *deck = p.windows.load<Deck>(Deck::name());
    if (deck) {
        deck->showWindow();
        deck->activateWindow();
        if (!QTest::qWaitForWindowActive(deck, test::HangLimitMs))
            qWarning("the cover-sheet window did not become active");
    }
    return deck;
}

QByteArray preview(const OutputProgram &p)
{
    return AtomicFile::read(p.paths().tempDocument(Paths::TempDocument::DeckblattTMP), test::AnyFileBytes).value_or(QByteArray());
}

} // namespace

class TestDeck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A new user fills both pages, closes the window, and the output window shows the cover
    // sheet; each design is generated and saved as a PDF with the user's data.
    void newUserToPdf()
    {
        OutputProgram p;
        p.state.vantorCfg.TextprogrammWordPadFlag = 0;
        Deck *deck = openDeck(p);
        QVERIFY(deck);
        QVERIFY(!deck->onEnclosurePage());
        const Bewerbungsdaten &r = p.state.record;

        type(deck, "VornameBox", u"Anna"_qs);
        QCOMPARE(r.Vorname, u"Anna"_qs);
        QCOMPARE(r.FlagGr, 1);
        QCOMPARE(r.Statusleben, 1);
        QCOMPARE(r.StatusSchreiben, 1);
        QCOMPARE(r.StatusDeck, 1);
        type(deck, "NameBox", u"Berg"_qs);
        // Leaving the street box offers the written-out spelling once.
        p.asker.answers << Prompt::Answer::Yes;
        type(deck, "StrasseBox", u"Hauptstr. 5"_qs);
        box(deck, "PostleitzahlBox")->setFocus();
        QCOMPARE(r.Strasse, u"Hauptstraße 5"_qs);
        QCOMPARE(box(deck, "StrasseBox")->text(), u"Hauptstraße 5"_qs);
        type(deck, "PostleitzahlBox", u"35037"_qs);
        type(deck, "WohnortBox", u"Marburg"_qs);
        type(deck, "TelefonNrBox", u"06421 12345"_qs);
        type(deck, "EmailAdresseBox", u"anna@example.org"_qs);
        type(deck, "BerufBox", u"Floristin"_qs);
        QVERIFY(preview(p).contains("Floristin "));
        QVERIFY(preview(p).contains("Hauptstra\\'dfe 5 "));
        // The preview marks the photo's place with its placeholder only: the marker the photo
        // goes to is white on the white sheet.
        auto *shown = deck->findChild<RichTextEditor *>(u"Toc1"_qs);
        QVERIFY(shown);
        QTRY_VERIFY(shown->document().body()->toPlainText().contains(u"Floristin"_qs));
        const QTextCursor marker = shown->document().body()->find(u".:."_qs);
        QVERIFY(!marker.isNull());
        QCOMPARE(marker.charFormat().foreground().color(), QColor(Qt::white));

        // The next button's hover hint names what it does.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(deck->findChild<QWidget *>(u"weiter"_qs), &enter);
        QVERIFY(p.vantor->controlProperty(u"InfoZeileStatusBar"_qs, ControlProperty::Text)
                    .toString()
                    .contains(u"nächste Eingabe-Menü für das Deckblatt"_qs));
        deck->pressControl(u"weiter"_qs);
        QVERIFY(deck->onEnclosurePage());
        deck->findChild<QRadioButton *>(u"AnlagenOrtOption_2"_qs)->click();
        deck->findChild<QRadioButton *>(u"AnlagenOrtOption_1"_qs)->click();
        QCOMPARE(p.state.benutzerCfg.AnlagenAufDeckblattFlag, 0);
        QVERIFY(deck->findChild<QCheckBox *>(u"CheckAnschreiben"_qs)->isHidden());
        QCOMPARE(r.DeckAnschreiben, u"n"_qs);
        QVERIFY(!preview(p).contains("- Anschreiben"));
        deck->findChild<QRadioButton *>(u"AnlagenOrtOption_2"_qs)->click();
        QCOMPARE(p.state.benutzerCfg.AnlagenAufDeckblattFlag, 1);
        QCOMPARE(r.DeckAnschreiben, u"j"_qs);
        QVERIFY(preview(p).contains("- Anschreiben"));
        deck->findChild<QCheckBox *>(u"CheckLebenslauf"_qs)->click();
        QCOMPARE(r.DeckLebenslauf, u"j"_qs);
        QCOMPARE(r.StatusDeck, 2);
        type(deck, "Anlage1Box", u"Zeugnisse"_qs);
        QCOMPARE(r.FlagAnlagen1, 1);
        QVERIFY(preview(p).contains("- Zeugnisse"));

        deck->pressControl(u"OK"_qs);
        OutputProgram::settle();
        QVERIFY(!p.windows.isLoaded(Deck::name()));
        QVERIFY(!p.windows.isLoaded(u"DruckenDeck"_qs));
        QVERIFY(p.vantor->controlProperty(u"AusgabeDeckblattButton"_qs, ControlProperty::Enabled).toBool());

        p.vantor->pressControl(u"AusgabeDeckblattButton"_qs);
        OutputProgram::settle();
        TextausgabeForm *w = p.output();
        QVERIFY(w && w->isWindowVisible());
        QCOMPARE(w->controlProperty(u"TextLadenSpeichernNameBox"_qs, ControlProperty::Text).toString(),
                 u"Deckblatt_Anna_Berg"_qs);

        for (int design = 1; design <= 3; ++design) {
            // The output window's design options show the designs the generator wrote.
            w->pressControl(QStringLiteral("DeckblattDesign%1Option").arg(design));
            QCOMPARE(int(p.state.benutzerCfg.DeckblattDesign1Flag), int(design == 1));
            const QString folder = p.dir.path() + u"/ausgabe/"_qs;
            const QString stem = u"Deckblatt_Design"_qs + QString::number(design);
            w->setControlProperty(u"TextLadenSpeichernPfadBox"_qs, ControlProperty::Text, folder);
            w->setControlProperty(u"TextLadenSpeichernNameBox"_qs, ControlProperty::Text, stem);
            w->setControlProperty(u"PDFCheck"_qs, ControlProperty::Value, true);
            p.asker.answers << Prompt::Answer::Yes << Prompt::Answer::Yes;
            w->pressControl(u"SpeichernButton"_qs);
            const QString pdf = folder + stem + u".pdf";
            QVERIFY2(pdfPages(pdf) >= 1, qPrintable(pdf));
            const QString text = pdfText(pdf);
            // Text extraction may close up the letter-spaced title.
            QVERIFY2(QString(text).remove(u' ').contains(u"BEWERBUNG"_qs), qPrintable(text));
            for (const QString &word : {u"Anna Berg"_qs, u"Hauptstraße 5"_qs,
                                        u"Floristin"_qs, u"- Zeugnisse"_qs, u"anna@example.org"_qs})
                QVERIFY2(text.contains(word), qPrintable(QString::number(design) + u": " + word + u" in " + text));
            // The photo's marker stays invisible; the placeholder that marks the photo's place on
            // screen is not printed.
            QVERIFY2(!text.contains(u"[ Bild ]"_qs), qPrintable(text));
        }
    }

    // With all six key fields filled the window opens on the enclosures page without its page
    // tabs; outside the guided mode it has no next and back buttons there.
    void opensOnEnclosures()
    {
        OutputProgram p;
        Bewerbungsdaten &r = p.state.record;
        r.NName = u"Berg"_qs;
        r.Vorname = u"Anna"_qs;
        r.Wohnort = u"Marburg"_qs;
        r.TelefonNr = u"1"_qs;
        r.Postleitzahl = u"35037"_qs;
        r.Beruf = u"Gärtnerin"_qs;
        r.DeckLebenslauf = u"j"_qs;
        r.StatusDeck = 3;
        Deck *deck = openDeck(p);
        QVERIFY(deck->onEnclosurePage());
        QVERIFY(deck->findChild<QTabBar *>(u"SSTab2"_qs)->isHidden());
        QVERIFY(deck->findChild<QWidget *>(u"weiter"_qs)->isHidden());
        QVERIFY(deck->findChild<QWidget *>(u"Zurueck"_qs)->isHidden());
        // Filling the check box from the record counts nothing.
        QVERIFY(deck->findChild<QCheckBox *>(u"CheckLebenslauf"_qs)->isChecked());
        QCOMPARE(r.StatusDeck, 3);
    }

    // Each tab strip switches between the personal data and the enclosures, and both show the
    // page that is shown.
    void tabsSwitchThePages()
    {
        OutputProgram p;
        Deck *deck = openDeck(p);
        QVERIFY(!deck->onEnclosurePage());
        for (const QString &strip : {u"SSTab1"_qs, u"SSTab2"_qs}) {
            auto *tabs = deck->findChild<QTabBar *>(strip);
            QVERIFY(tabs->isVisible());
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
            QVERIFY2(deck->onEnclosurePage(), qPrintable(strip));
            QCOMPARE(deck->findChild<QTabBar *>(u"SSTab1"_qs)->currentIndex(), 1);
            QCOMPARE(deck->findChild<QTabBar *>(u"SSTab2"_qs)->currentIndex(), 1);
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
            QVERIFY2(!deck->onEnclosurePage(), qPrintable(strip));
            QCOMPARE(deck->findChild<QTabBar *>(u"SSTab1"_qs)->currentIndex(), 0);
            QCOMPARE(deck->findChild<QTabBar *>(u"SSTab2"_qs)->currentIndex(), 0);
        }
    }

    // The application's first enclosure ticks the enclosures tab; the tick stays with the
    // application when the window opens again.
    void firstEnclosureTicksItsTab()
    {
        OutputProgram p;
        Deck *deck = openDeck(p);
        auto *tabs = deck->findChild<QTabBar *>(u"SSTab1"_qs);
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        QVERIFY(deck->onEnclosurePage());
        QVERIFY(tabs->tabIcon(1).isNull());
        deck->findChild<QRadioButton *>(u"AnlagenOrtOption_2"_qs)->click();
        QVERIFY(deck->findChild<QCheckBox *>(u"CheckAnschreiben"_qs)->isChecked());
        QVERIFY(!tabs->tabIcon(1).isNull());
        QVERIFY(tabs->tabIcon(0).isNull());

        p.windows.unload(Deck::name());
        deck = openDeck(p);
        QVERIFY(!deck->findChild<QTabBar *>(u"SSTab1"_qs)->tabIcon(1).isNull());
    }

    // In the guided mode the last page ends the assistant; back from the first page leads to
    // the third page's last step (in pupil mode to the letter's).
    void guidedNavigation()
    {
        OutputProgram p;
        p.state.wizards.AssistentModusFlag = -1;
        Deck *deck = openDeck(p);
        deck->pressControl(u"weiter"_qs);
        QVERIFY(deck->onEnclosurePage());
        deck->pressControl(u"weiter"_qs);
        QVERIFY(deck->findChild<QWidget *>(u"AssiEnde"_qs)->isVisible());
        QVERIFY(deck->findChild<QWidget *>(u"Text1_3"_qs)->isVisible());
        deck->pressControl(u"Zurueck"_qs);
        QVERIFY(deck->onEnclosurePage());
        deck->pressControl(u"Zurueck"_qs);
        QVERIFY(!deck->onEnclosurePage());
        deck->pressControl(u"Zurueck"_qs);
        OutputProgram::settle();
        QVERIFY(p.vantor->controlProperty(u"AssistentStatus_2"_qs, ControlProperty::Value).toBool());
        QVERIFY(p.vantor->controlProperty(u"AssistentStatusDritteSeite_7"_qs, ControlProperty::Value).toBool());
        QVERIFY(!p.windows.isLoaded(Deck::name()));

        p.state.wizards.AssistentModusFlag = -1;
        deck = openDeck(p);
        deck->pressControl(u"weiter"_qs);
        deck->pressControl(u"weiter"_qs);
        QCOMPARE(deck->controlProperty(u"weiter"_qs, ControlProperty::Text).toString(), u"Ende Assistent"_qs);
        deck->pressControl(u"weiter"_qs);
        OutputProgram::settle();
        QCOMPARE(p.state.wizards.AssistentModusFlag, 0);
        QVERIFY(!p.windows.isLoaded(Deck::name()));
    }

    // Escape undoes the typing since the box got the focus; in the first-name box it also
    // takes the counters back.
    void escapeRestores()
    {
        OutputProgram p;
        p.state.record.Strasse = u"Lindenweg 7"_qs;
        p.state.wizards.StrasseHinweisGezeigtFlag = 1;
        Deck *deck = openDeck(p);
        type(deck, "StrasseBox", u"x"_qs);
        QCOMPARE(p.state.record.Strasse, u"Lindenweg 7x"_qs);
        QTest::keyClick(box(deck, "StrasseBox"), Qt::Key_Escape);
        QCOMPARE(box(deck, "StrasseBox")->text(), u"Lindenweg 7"_qs);
        QCOMPARE(p.state.record.Strasse, u"Lindenweg 7"_qs);

        type(deck, "VornameBox", u"A"_qs);
        QCOMPARE(p.state.record.StatusDeck, 1);
        QTest::keyClick(box(deck, "VornameBox"), Qt::Key_Escape);
        QCOMPARE(p.state.record.Vorname, QString());
        QCOMPARE(p.state.record.StatusDeck, 0);
        QCOMPARE(p.state.record.Statusleben, 0);
    }

    // "Entwurf drucken" prints the preview on the printer chosen in the print dialog; a print
    // that fails tells the user so, a cancelled dialog prints and tells nothing.
    void draftPrintReportsFailure()
    {
        OutputProgram p;
        Deck *deck = openDeck(p);
        QVERIFY(deck);
        auto *preview = deck->findChild<RichTextEditor *>(u"Toc1"_qs);
        QVERIFY(preview);
        const auto printTo = [&](const QString &file, bool chosen) {
            preview->setPrinterChooser([file, chosen](QPrinter &printer) {
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(file);
                return chosen;
            });
            deck->pressControl(u"DruckenButton"_qs);
        };

        const QString printed = p.dir.path() + u"/entwurf.pdf";
        printTo(printed, true);
        QVERIFY(QFileInfo(printed).size() > 0);
        QVERIFY(p.asker.asked.isEmpty());

        printTo(p.dir.path() + u"/abgebrochen.pdf", false);
        QVERIFY(!QFile::exists(p.dir.path() + u"/abgebrochen.pdf"));
        QVERIFY(p.asker.asked.isEmpty());

        printTo(p.dir.path() + u"/kein-ordner/entwurf.pdf", true);
        QCOMPARE(p.asker.asked.size(), 1);
        QCOMPARE(p.asker.asked.first().title, u"Fehler beim Drucken"_qs);
        QVERIFY(p.asker.asked.first().text.startsWith(u"Bitte Drucker überprüfen!"_qs));
        QCOMPARE(p.asker.asked.first().icon, Prompt::Icon::Exclamation);
    }
};

QTEST_MAIN(TestDeck)
#include "tst_deck.moc"
