/*
 * Drives the welcome dialog, loaded as NeuAlt, through a whole program fixture with synthetic
 * clicks and pointer events. One test walks a first start up to the CV wizard; the two others
 * check the preview of recent texts, with a small one and with a costly one. Each test prepares
 * options, flags and files first and loads the dialog afterwards, so that the dialog meets that
 * state. Each also unloads the windows while its fixture still exists.
 */
#include "CostlyRtf.h"
#include "ProgramFixture.h"
#include "WindowFit.h"

#include "session/AppContext.h"
#include "frame/windows/ui/FrameDialog.h"
#include "session/ui/Twips.h"
#include "richtext/ui/RichTextEditor.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;

class TestFirstStart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A new user's first start: the welcome dialog, a new application, the guided start reaches
    // the CV wizard.
    void newUserReachesTheCvWizard()
    {
        FlowFixture::Options options = programWindows();
        options.user = u"Benutzer1"_s;
        options.makeFolders = false;
        FlowFixture p(options);
        WindowRegistry &windows = p.windows;
        const ProgramState &state = p.state;

        auto *welcome = dynamic_cast<FrameDialog *>(windows.load(u"NeuAlt"_s));
        QVERIFY(welcome);
        welcome->showWindow();
        QVERIFY(QTest::qWaitForWindowExposed(welcome, test::HangLimitMs));
        QCOMPARE(welcome->windowTitle(), u"Willkommen beim KARVOLINDEXAMORA"_s);
        // The height depends on the recorded state: 4570 twips here, 6360 in previewAtHalfSize(),
        // where a recent CV is listed.
        QCOMPARE(welcome->height(), Twips::toPixels(4570)); // nothing recorded yet
        QVERIFY(QDir(p.paths().datenOrdner()).exists(u"muster.kvf"_s));
        QCOMPARE(welcome->findChild<QWidget *>(u"BenutzerLabel"_s)->property("text").toString(), QString());

        auto *neu = welcome->findChild<QPushButton *>(u"command1"_s);
        QCOMPARE(WindowFit::shownText(neu), u"Neue Bewerbung"_s);
        // The right mouse button brings the main window's context menu.
        auto *contextMenu = dynamic_cast<QWidget *>(windows.find(u"Vantor"_s))->findChild<QMenu *>(u"MausmenueListe"_s);
        QVERIFY(contextMenu);
        // Only the press is sent, so the menu has to open without a release. It is closed again
        // before the left click, since an open popup menu grabs the mouse.
        QTest::mousePress(neu, Qt::RightButton);
        QTRY_VERIFY(contextMenu->isVisible());
        contextMenu->close();
        QTest::mouseClick(neu, Qt::LeftButton);
        QTRY_VERIFY(welcome->findChild<QWidget *>(u"NeueBewerbungPicture"_s)->isVisible());
        auto *start = welcome->findChild<QPushButton *>(u"command7"_s);
        QVERIFY(start->isEnabled());
        QVERIFY(!welcome->findChild<QWidget *>(u"GrunddatenCheck1"_s)->isEnabled());
        QTest::mouseClick(start, Qt::LeftButton);

        // The dialog goes away some time after the click, hence the polling. Once it is gone the
        // wizard must already be there, as it is looked up without further waiting.
        QTRY_VERIFY(!windows.isLoaded(u"NeuAlt"_s));
        ManagedWindow *wizard = windows.find(u"Leben_Assi"_s);
        QVERIFY(wizard);
        QVERIFY(wizard->isWindowVisible());
        QVERIFY(wizard->controlProperty(u"AssiWillkommenPicture"_s, ControlProperty::Visible).toBool());
        // The flags are 16-bit numbers and their exact value counts: two are expected as -1,
        // DatensatzBereitFlag as 1.
        QCOMPARE(state.wizards.AssistentModusFlag, qint16(-1));
        QCOMPARE(state.DatensatzBereitFlag, qint16(1));
        QCOMPARE(state.vantorCfg.ErsterStartErledigtFlag, qint16(-1));
        QVERIFY(p.asker.asked.isEmpty());
        windows.unloadAll();
    }

    // The preview shows a recent text in the rich-text engine at 50 %.
    void previewAtHalfSize()
    {
        FlowFixture::Options options = programWindows();
        options.loadMain = false;
        FlowFixture p(options);
        WindowRegistry &windows = p.windows;
        // This is the value the first test ends with, so the dialog opens as for a user whose
        // first start is done. It has to be set before the load.
        p.state.vantorCfg.ErsterStartErledigtFlag = -1;
        const QString cv = p.paths().datenOrdner() + u"CV.rtf";
        QFile file(cv);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{\\rtf1\\ansi L E B E N S L A U F\\par}");
        file.close();
        LetzteDateien list;
        // Folder and name are kept apart, and the name carries no suffix: "CV" stands for the
        // CV.rtf written above.
        list.LetzterLebenslaufPfad = p.paths().datenOrdner();
        list.LetzterLebenslaufName = u"CV"_s;
        QVERIFY(list.write(p.paths().letzteDateien(u"Anna"_s)));

        auto *welcome = dynamic_cast<FrameDialog *>(windows.load(u"NeuAlt"_s));
        welcome->showWindow();
        QCOMPARE(welcome->height(), Twips::toPixels(6360));
        QEvent enter(QEvent::Enter);
        // sendEvent() delivers the event before it returns and needs no real pointer, so the zoom
        // can be checked right away; the text may arrive later and is waited for.
        QApplication::sendEvent(welcome->findChild<QWidget *>(u"LetzterLebenslaufButton"_s), &enter);
        auto *editor = welcome->findChild<RichTextEditor *>(u"Toc1"_s);
        QCOMPARE(editor->zoom(), 50);
        QVERIFY(test::waitFor([&] { return editor->plainText().contains(u"L E B E N S L A U F"_s); }));
        QVERIFY(!welcome->findChild<QWidget *>(u"TocPicture"_s)->isHidden());
        windows.unloadAll();
    }

    // The preview of a costly recent text is read off the window's thread: while it is read,
    // the dialog goes on answering events; when the pointer moves on to another entry before it
    // is read, that entry's text shows and the costly one is dropped.
    void costlyPreviewKeepsTheDialogAnswering()
    {
        FlowFixture::Options options = programWindows();
        options.loadMain = false;
        FlowFixture p(options);
        WindowRegistry &windows = p.windows;
        p.state.vantorCfg.ErsterStartErledigtFlag = -1;
        const QString folder = p.paths().datenOrdner();
        const auto write = [&](const QString &name, const QByteArray &rtf) {
            QFile file(folder + name + u".rtf");
            return file.open(QIODevice::WriteOnly) && file.write(rtf) == rtf.size();
        };
        // Near the reader's budget: read and laid out, it takes a good part of a second.
        QVERIFY(write(u"CV"_s, test::listParagraphs(18000, false)));
        QVERIFY(write(u"Brief"_s, "{\\rtf1\\ansi Sehr geehrte Damen und Herren\\par}"));
        LetzteDateien list;
        list.LetzterLebenslaufPfad = folder;
        list.LetzterLebenslaufName = u"CV"_s;
        list.LetztesSchreibenPfad = folder;
        list.LetztesSchreibenName = u"Brief"_s;
        QVERIFY(list.write(p.paths().letzteDateien(u"Anna"_s)));

        auto *welcome = dynamic_cast<FrameDialog *>(windows.load(u"NeuAlt"_s));
        welcome->showWindow();
        QVERIFY(QTest::qWaitForWindowExposed(welcome, test::HangLimitMs));
        auto *editor = welcome->findChild<RichTextEditor *>(u"Toc1"_s);
        const auto hover = [&](const QString &control) {
            QEvent enter(QEvent::Enter);
            QApplication::sendEvent(welcome->findChild<QWidget *>(control), &enter);
        };

        hover(u"LetzterLebenslaufButton"_s);
        // Checked straight after the hover: a read done inside the event handler would already be
        // over and fail here.
        QVERIFY(editor->loadingInBackground());
        // Round trips of the event loop go on while the preview is read.
        int answeredWhileReading = 0;
        while (editor->loadingInBackground()) {
            bool answered = false;
            // Each pass posts a zero timer and waits for it to fire. A pass counts only if the
            // read is still going at that moment, so a pass that outlasts the read adds nothing.
            QTimer::singleShot(0, welcome, [&] {
                answered = true;
                if (editor->loadingInBackground())
                    ++answeredWhileReading;
            });
            QVERIFY(test::waitFor([&] { return answered; }));
        }
        QVERIFY(answeredWhileReading > 0);
        QVERIFY(editor->plainText().endsWith(u"Ende"_s));

        // Moved on before the costly text is read: the letter shows, and stays.
        hover(u"LetztesSchreibenButton"_s);
        QVERIFY(test::waitFor([&] { return !editor->loadingInBackground(); }));
        hover(u"LetzterLebenslaufButton"_s);
        hover(u"LetztesSchreibenButton"_s);
        QVERIFY(test::waitFor([&] { return !editor->loadingInBackground(); }));
        // The dropped read may still be running in the pool. Letting it finish and then delivering
        // the posted events gives a late result its chance to arrive; the letter must still be
        // there afterwards.
        QVERIFY(QThreadPool::globalInstance()->waitForDone(test::HangLimitMs));
        QCoreApplication::sendPostedEvents();
        QCOMPARE(editor->plainText(), u"Sehr geehrte Damen und Herren"_s);
        windows.unloadAll();
    }
};

// QTEST_MAIN supplies a main() with a QApplication, which widgets need; the .moc include is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestFirstStart)
#include "tst_firststart.moc"
