/*
 * Drives the print chooser through its own controls and checks what each choice leaves behind:
 * which windows are loaded, and which document kind is stored in the program's hand-over state.
 * The chooser is opened from the main window and looked up among the loaded windows. Each press is
 * followed by settle() before the window list is read. Once the chooser has closed, its pointer is
 * stale and a new one comes from openChooser().
 */
#include "OutputProgram.h"

#include "output/ui/DruckenForm.h"

#include <QPushButton>
#include <QTest>

using namespace kd;
using namespace kd::test;

namespace {

// Null when the main window's control did not load the chooser; showWindow() is then skipped and
// the caller has to test the result.
DruckenForm *openChooser(OutputProgram &p)
{
    p.vantor->pressControl(u"TextausgabeMausMenue"_qs);
    auto *chooser = p.windows.find<DruckenForm>(DruckenForm::name());
    if (chooser)
        chooser->showWindow();
    return chooser;
}

void openSample(OutputProgram &p)
{
    // The program works on a copy in its own data folder, so the shared test data stays unchanged.
    // QFile::copy never overwrites, so this works once per data folder.
    const QString copy = p.paths().datenOrdner() + u"muster.kvf";
    QVERIFY(QFile::copy(dataPath(u"applications/muster.kvf"_qs), copy));
    p.open(copy);
}

} // namespace

class TestDruckenForm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each document button opens the output window for its document and closes the chooser;
    // in pupil mode the third page is not offered.
    void documentsOpen_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("pupil");
        // Gives five rows: three in normal mode and two in pupil mode, such as "Lebenslauf" and
        // "Lebenslauf pupil". "Dritte Seite" needs no suffix because it occurs once.
        for (bool pupil : {false, true}) {
            const char *mode = pupil ? " pupil" : "";
            QTest::addRow("Lebenslauf%s", mode) << u"Command3"_qs << int(DocumentKind::Lebenslauf) << pupil;
            QTest::addRow("Deckblatt%s", mode) << u"Command5"_qs << int(DocumentKind::Deckblatt) << pupil;
            if (!pupil)
                QTest::addRow("Dritte Seite") << u"Command2"_qs << int(DocumentKind::DritteSeite) << pupil;
        }
    }
    void documentsOpen()
    {
        QFETCH(QString, button);
        QFETCH(int, kind);
        QFETCH(bool, pupil);
        OutputProgram p;
        openSample(p);
        // Set before the chooser opens, so that it loads in the mode under test.
        p.state.SchuelerversionFlag = pupil ? 1 : 0;
        DruckenForm *chooser = openChooser(p);
        QVERIFY(chooser);
        // isVisibleTo() asks about the button relative to the chooser, whatever the chooser's own
        // state on screen.
        QCOMPARE(chooser->findChild<QPushButton *>(u"Command2"_qs)->isVisibleTo(chooser), !pupil);
        QVERIFY(chooser->findChild<QWidget *>(u"HinweisLabel"_qs)->isHidden());
        chooser->pressControl(button);
        OutputProgram::settle();
        QVERIFY(!p.windows.isLoaded(DruckenForm::name()));
        QVERIFY(p.output() && p.output()->isWindowVisible());
        QCOMPARE(int(p.state.app.handOver.AusgabeTextArt), kind);
    }

    // The letter runs the letter's data checks; the settings open beside the chooser, which
    // stays; the envelope window's load closes it; "Abbrechen" closes it without a choice.
    void otherChoices()
    {
        OutputProgram p;
        openSample(p);
        DruckenForm *chooser = openChooser(p);
        // Queued before the press, so that questions raised by the letter's checks find an answer
        // waiting.
        p.asker.answers << Prompt::Answer::No << Prompt::Answer::No << Prompt::Answer::No;
        chooser->pressControl(u"Command4"_qs);
        OutputProgram::settle();
        QVERIFY(!p.windows.isLoaded(DruckenForm::name()));
        QCOMPARE(int(p.state.app.handOver.AusgabeTextArt), int(DocumentKind::Anschreiben));

        // The envelope window closes the chooser as it loads: after the chooser's click.
        chooser = openChooser(p);
        chooser->pressControl(u"Command6"_qs);
        OutputProgram::settle();
        QVERIFY(p.windows.isLoaded(WindowNames::DruckenAdresseForm));
        QVERIFY(!p.windows.isLoaded(DruckenForm::name()));

        chooser = openChooser(p);
        chooser->pressControl(u"OptionenKnopf"_qs);
        OutputProgram::settle();
        QVERIFY(p.windows.isLoaded(WindowNames::Einstellungen));
        QVERIFY(p.windows.isLoaded(DruckenForm::name()));
        // The settings left the chooser loaded, so the same pointer still serves here without
        // reopening.
        chooser->pressControl(u"Command1"_qs);
        OutputProgram::settle();
        QVERIFY(!p.windows.isLoaded(DruckenForm::name()));
    }

    // Turning to the main window closes the chooser without a choice.
    void closesWhenLeft()
    {
        OutputProgram p;
        DruckenForm *chooser = openChooser(p);
        QVERIFY(chooser);
        auto *main = dynamic_cast<QWidget *>(p.vantor);
        QVERIFY(main);
        main->show();
        chooser->activateWindow();
        // The chooser must really be active first; otherwise activating the main window would not
        // take the focus from it.
        QVERIFY(QTest::qWaitForWindowActive(chooser, test::HangLimitMs));
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main, test::HangLimitMs));
        OutputProgram::settle();
        QVERIFY(!p.windows.isLoaded(DruckenForm::name()));
        // No document kind was handed over: the value is still 0.
        QCOMPARE(int(p.state.app.handOver.AusgabeTextArt), 0);
    }
};

QTEST_MAIN(TestDruckenForm)
#include "tst_druckenform.moc"
