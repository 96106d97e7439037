/*
 * Runs the program's registered windows in QtTest, each test over its own Program, so flags and
 * open windows do not carry over from one data row to the next. Windows are loaded by name through
 * p.windows, cast to QWidget where geometry, visibility or child widgets matter, and then compared
 * with the registry, the window descriptions or p.state. Many tests load Vantor first, because the
 * others are placed over it or write into its info line. The last tests need less: named controls
 * over a bare widget, and the rewriting of file dialog filters as plain text.
 */
#include "ProgramFixture.h"

#include "session/AppContext.h"
#include "frame/windows/FrameWindowDesigns.h"
#include "frame/windows/StandInWindows.h"
#include "frame/windows/ui/StandInWindow.h"
#include "UnknownNamesLog.h"
#include "session/UnloadLists.h"
#include "session/ui/QtFileDialogs.h"
#include "session/ui/Twips.h"
#include "session/ui/WidgetControls.h"
#include "app/WindowSetup.h"
#include "record/DataFileWriter.h"
#include "richtext/RichDocument.h"
#include "richtext/ui/RichTextEditor.h"
#include "frame/files/DateiOeffnen.h"
#include "frame/files/DateiSpeichernUnter.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QEnterEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;

namespace {

// The program's windows as main registers them, over a temporary folder.
struct Program : FlowFixture
{
    // options() is static because it runs before the base class is constructed, when no member of
    // the object may be used yet.
    Program()
        : FlowFixture(options())
    {
    }
    static Options options()
    {
        // Starts from the same window registration the program uses, so a window missing there
        // also fails here.
        Options o = programWindows();
        o.language.clear();
        // Vantor is not loaded up front: tests that need it load it themselves and decide whether
        // and when it is shown.
        o.loadMain = false;
        return o;
    }
};

} // namespace

// A slot with a _data partner runs once for each row that the partner adds. QVERIFY and QCOMPARE
// leave the slot at the first failure, so later lines may use a pointer that was checked above
// them.
class TestWindowSetup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The registry holds the program's windows under their names, and no others.
    void everyWindowNameIsRegistered()
    {
        Program p;
        QStringList names = WindowNames::all();
        // Only the expected list is sorted. QCOMPARE on lists also compares the order, so
        // p.windows.names() has to come back sorted by itself, and a name too many, too few or
        // doubled fails as well.
        names.sort();
        QCOMPARE(p.windows.names(), names);
    }

    // One row for each window name, so a failure names the window and does not stop the others
    // from being tested.
    void everyWindowLoadsByNameAndUnloads_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &name : WindowNames::all())
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyWindowLoadsByNameAndUnloads()
    {
        QFETCH(QString, name);
        Program p;
        ManagedWindow *window = p.windows.load(name);
        QVERIFY(window);
        QCOMPARE(window->windowName(), name);
        QVERIFY(p.windows.isLoaded(name));
        // Windows that are built replace their stand-ins; only a stand-in keeps its description.
        const WindowDescription *desc = dynamic_cast<StandInWindow *>(window) ? standInWindow(name) : nullptr;
        // desc is null for a window that is not a StandInWindow, and the comparison with the
        // description is then left out.
        if (desc) {
            QCOMPARE(window->caption(), desc->caption);
            for (const ControlDescription &control : desc->controls) {
                QVERIFY2(window->hasControl(control.name), qPrintable(control.name));
                QCOMPARE(window->controlProperty(control.name, ControlProperty::Visible).toBool(), control.visible);
            }
        }
        if (name == u"Vantor") {
            for (const ControlDescription &control : vantorControls())
                QVERIFY2(window->hasControl(control.name), qPrintable(control.name));
            // Toolbar buttons and menu entries show and hide like other controls.
            for (const QString &control : {u"btnOutput"_s, u"SpeicherDatei2"_s}) {
                // Hidden first and shown afterwards, so both directions are tested whatever state
                // the entry had after loading.
                window->setControlProperty(control, ControlProperty::Visible, false);
                QVERIFY(!window->controlProperty(control, ControlProperty::Visible).toBool());
                window->setControlProperty(control, ControlProperty::Visible, true);
                QVERIFY(window->controlProperty(control, ControlProperty::Visible).toBool());
            }
        }
        p.windows.unload(name);
        QVERIFY(!p.windows.isLoaded(name));
    }

    // Every window the program shows stays over the main window (its transient parent), however
    // it is shown; dialogs offer no minimise or maximise button.
    // This holds from the window's first show, also when it comes up while the main window is
    // still hidden (the welcome dialog and the loaded-file notice at the start).
    void everyWindowStaysOverTheMainWindow_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("mainShown");
        for (const QString &name : WindowNames::all()) {
            // Left out are the main window itself, Main1, and names that stand for procedures
            // without a window, which could not pass the isWindow() check.
            if (name != u"Vantor" && name != u"Main1" && !proceduresWithoutWindow().contains(name)) {
                // addRow takes a printf format, so the name goes in through %s and is never read
                // as a format itself. Each window gets two rows, one for each value of mainShown.
                QTest::addRow("%s", qPrintable(name)) << name << true;
                QTest::addRow("%s before the main window", qPrintable(name)) << name << false;
            }
        }
    }
    void everyWindowStaysOverTheMainWindow()
    {
        QFETCH(QString, name);
        QFETCH(bool, mainShown);
        Program p;
        auto *main = dynamic_cast<QWidget *>(p.windows.load(u"Vantor"_s));
        QVERIFY(main);
        if (mainShown)
            main->show();
        // ManagedWindow is not used as a widget directly, so the cast looks for the QWidget side
        // of the same object. It gives null for a failed load as well as for a window that is no
        // widget, and the next check catches both.
        auto *window = dynamic_cast<QWidget *>(p.windows.load(name));
        QVERIFY2(window && window->isWindow(), "not a window of its own");
        window->show();
        QVERIFY2(p.windows.isLoaded(name) && window->isVisible(), "closed itself when shown alone");
        QVERIFY(window->windowHandle());
        // windowHandle() is null until a native window exists. With mainShown false the main
        // window has not been shown here, yet it must already have its handle, or there would be
        // nothing to set as transient parent.
        QVERIFY(main->windowHandle());
        QCOMPARE(window->windowHandle()->transientParent(), main->windowHandle());
        // Showing the main window afterwards must not replace its handle or drop the relation, so
        // the same comparison is made again.
        main->show();
        QCOMPARE(window->windowHandle()->transientParent(), main->windowHandle());
        // The bits of Qt::Dialog are also contained in other types such as Qt::Tool, so testFlag()
        // alone would match tool windows too. windowType() compares the whole type and leaves only
        // real dialogs.
        if (window->windowFlags().testFlag(Qt::Dialog) && (window->windowType() == Qt::Dialog)) {
            QVERIFY(!window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
            QVERIFY(!window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        }
    }

    // A window that gave itself a size while loading is shown at that size (or larger where its
    // contents need more): the placement over the main window moves it and leaves its size alone.
    // Every window of the program is shown, none closes itself.
    void everyWindowKeepsTheSizeItsLoadGaveIt_data()
    {
        QTest::addColumn<QString>("name");
        // The spell check starts only over a document of the output window (the window-fit test
        // shows it there).
        for (const QString &name : WindowNames::all()) {
            if (name != u"Vantor" && name != u"Main1" && name != WindowNames::RechtschreibpruefungForm
                && !proceduresWithoutWindow().contains(name))
                QTest::newRow(qPrintable(name)) << name;
        }
    }
    void everyWindowKeepsTheSizeItsLoadGaveIt()
    {
        QFETCH(QString, name);
        Program p;
        auto *main = dynamic_cast<QWidget *>(p.windows.load(u"Vantor"_s));
        QVERIFY(main);
        // A fixed main window gives the placement the same starting point for each row.
        main->setGeometry(0, 0, 1366, 740);
        main->show();
        auto *window = dynamic_cast<QWidget *>(p.windows.load(name));
        QVERIFY2(window && window->isWindow(), "not a window of its own");
        // Qt sets WA_Resized when a widget is given a size explicitly, which tells a window with a
        // size of its own from one that follows its layout. Flag and size are both read before
        // showWindow(), because showing may change them.
        const bool sized = window->testAttribute(Qt::WA_Resized);
        const QSize loaded = window->size();
        p.windows.find(name)->showWindow();
        QVERIFY2(p.windows.isLoaded(name) && window->isVisible(), "closed itself when shown alone");
        // The larger value counts for each dimension: a loaded size of 400x300 with a minimum of
        // 450x200 gives 450x300.
        const QSize wanted = loaded.expandedTo(window->minimumSize());
        const QSize room = window->screen()->availableGeometry().size();
        // If the wanted size fits the screen, it must be met exactly. A wanted 1500x700 on a room
        // of 1366x740 goes to the second branch: the width may be at most 1366, unless it is the
        // minimum width, and must be at least 1358, the height at least 692. So a window cannot
        // pass by shrinking far more than the screen demands.
        if (sized && wanted.width() <= room.width() && wanted.height() <= room.height())
            QCOMPARE(window->size(), wanted);
        else if (sized) // larger than the screen: fitted to it, as far as its minimum size lets it
            QVERIFY2((window->width() <= room.width() || window->width() == window->minimumWidth())
                         && (window->height() <= room.height() || window->height() == window->minimumHeight())
                         && window->width() >= std::min(wanted.width(), room.width()) - 8
                         && window->height() >= std::min(wanted.height(), room.height()) - 8,
                     qPrintable(u"%1x%2 on a screen of %3x%4"_s.arg(window->width()).arg(window->height())
                                    .arg(room.width()).arg(room.height())));
        else // a window that fits its layout is shown with the room its layout asks for
            QVERIFY2(window->width() >= window->minimumSizeHint().width()
                         && window->height() >= window->minimumSizeHint().height(),
                     qPrintable(u"%1x%2 below %3x%4"_s.arg(window->width()).arg(window->height())
                                    .arg(window->minimumSizeHint().width()).arg(window->minimumSizeHint().height())));
    }

    // The wizards' live previews show the page's whole width, however narrow their pane; the
    // user can still zoom in.
    void previewsShowThePagesWidth_data()
    {
        QTest::addColumn<QString>("name");
        for (const char16_t *name : {u"Leben_Assi", u"Schreiben_Assi", u"DritteSeite"})
            QTest::newRow(qPrintable(QString::fromUtf16(name))) << QString::fromUtf16(name);
    }
    void previewsShowThePagesWidth()
    {
        QFETCH(QString, name);
        Program p;
        auto *main = dynamic_cast<QWidget *>(p.windows.load(u"Vantor"_s));
        main->setGeometry(0, 0, 1366, 740);
        main->show();
        ManagedWindow *wizard = p.windows.load(name);
        QVERIFY(wizard);
        wizard->showWindow();
        auto *pane = dynamic_cast<QWidget *>(wizard)->findChild<RichTextEditor *>(u"Toc1"_s);
        QVERIFY(pane && pane->isVisible());
        // Width of the page as drawn at the current zoom: 800 units at zoom 50 give 400. The
        // lambda reads the zoom at each call, so it can be used again after a resize.
        const auto pageWidth = [pane] {
            return RichDocument::toUnits(pane->document().pageSetup().paperWidth) * pane->zoom() / 100.0;
        };
        QVERIFY2(pageWidth() <= pane->viewport()->width(), qPrintable(QString::number(pane->zoom())));
        // The lower bound keeps a tiny zoom from passing: in a viewport 400 wide the page must
        // take between 320 and 400.
        QVERIFY2(pageWidth() >= pane->viewport()->width() * 0.8, qPrintable(QString::number(pane->zoom())));
        // Narrower, the page follows.
        const int before = pane->zoom();
        // The pane is visible, so Qt delivers the resize event within resize() and the zoom can be
        // checked at once, without running the event loop.
        pane->resize(pane->width() - 100, pane->height());
        QVERIFY(pane->zoom() < before);
        QVERIFY(pageWidth() <= pane->viewport()->width());
        // A zoom set by hand ends the fitting: the pane gets its old width back below, and the
        // zoom must still be 150.
        pane->setZoom(150);
        QCOMPARE(pane->zoom(), 150);
        pane->resize(pane->width() + 100, pane->height());
        QCOMPARE(pane->zoom(), 150);
    }

    // A hover hint of a window's button leaves the info line with the window.
    void hoverHintGoesWithItsWindow_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("button");
        // Object names are compared with case, so the button is "ok" in this window and "OK" in
        // the other two.
        QTest::newRow("CV wizard") << u"Leben_Assi"_s << u"ok"_s;
        QTest::newRow("letter wizard") << u"Schreiben_Assi"_s << u"OK"_s;
        QTest::newRow("cover sheet") << u"DECK"_s << u"OK"_s;
    }
    void hoverHintGoesWithItsWindow()
    {
        QFETCH(QString, name);
        QFETCH(QString, button);
        Program p;
        ManagedWindow *main = p.windows.load(u"Vantor"_s);
        dynamic_cast<QWidget *>(main)->show();
        ManagedWindow *wizard = p.windows.load(name);
        QVERIFY(wizard);
        wizard->showWindow();
        auto *ok = dynamic_cast<QWidget *>(wizard)->findChild<QWidget *>(button);
        QVERIFY(ok);
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        // sendEvent() calls the handlers before it returns, so the hint is in place for the next
        // checks and no real mouse is needed.
        QCoreApplication::sendEvent(ok, &enter);
        // The info line: its caption and the first panel of the main window's status bar.
        auto *statusBar = dynamic_cast<QWidget *>(main)->findChild<QStatusBar *>(u"InfoZeileStatusBar"_s);
        auto *caption = dynamic_cast<QWidget *>(main)->findChild<QLabel *>(u"InfoText"_s);
        QVERIFY(statusBar && caption);
        // Without a name, findChild() gives the first label it meets in the status bar. The text
        // is read anew at each call, as it changes when the window is unloaded.
        const auto infoLine = [statusBar] { return statusBar->findChild<QLabel *>()->text(); };
        QVERIFY(infoLine().contains(u"zu beenden."_s));
        QCOMPARE(caption->text(), infoLine());
        p.windows.unload(name);
        QCOMPARE(infoLine(), QString());
        // The caption may either be emptied or hidden; both take the hint from the user's sight.
        QVERIFY2(caption->text().isEmpty() || !caption->isVisible(), qPrintable(caption->text()));
        // A standing text stays.
        p.state.hintLine.InfoTextZeigenSub(u"Daten gespeichert"_s);
        // No hover happens this time, so the unload has no hint of its own to take back and must
        // leave the text set above alone.
        p.windows.load(name)->showWindow();
        p.windows.unload(name);
        QCOMPARE(infoLine(), u"Daten gespeichert"_s);
    }

    // Every window that a load closes is a window of the registry.
    void unloadListsNameRegisteredWindows_data()
    {
        QTest::addColumn<QString>("loading");
        QTest::addColumn<QStringList>("closes");
        for (const UnloadLists::Entry &entry : UnloadLists::all())
            QTest::newRow(qPrintable(entry.loadingWindow)) << entry.loadingWindow << entry.closes;
    }
    void unloadListsNameRegisteredWindows()
    {
        QFETCH(QString, loading);
        QFETCH(QStringList, closes);
        Program p;
        QVERIFY(p.windows.isRegistered(loading));
        for (const QString &name : closes)
            QVERIFY2(p.windows.isRegistered(name), qPrintable(name));
        // A window listed among those it closes would shut itself while loading.
        QVERIFY(!closes.contains(loading));

        // Loading the window closes each of them.
        for (const QString &name : closes) {
            // Vantor is not loaded here; where a list names it, the last loop only confirms that
            // it is not loaded. Loading one window of the list may close another, so only the
            // state after the final load is checked.
            if (name != u"Vantor")
                QVERIFY(p.windows.load(name));
        }
        p.windows.load(loading);
        for (const QString &name : closes)
            QVERIFY2(!p.windows.isLoaded(name), qPrintable(name));
    }

    // Loading and unloading windows changes flags in p.state that other code reads. The steps
    // build on each other, so their order matters. The expected values are written as qint16
    // because QCOMPARE wants the same type on both sides.
    void standInEffectsOnTheState()
    {
        Program p;
        p.windows.load(u"Vantor"_s);
        p.windows.load(u"Leben_Assi"_s);
        QCOMPARE(p.state.LebenAssiOffenFlag(), qint16(1));
        QCOMPARE(p.state.app.file.DatenGeaendertFlag, qint16(-1));
        p.windows.unload(u"Leben_Assi"_s);
        QCOMPARE(p.state.LebenAssiOffenFlag(), qint16(0));
        // With the wizard gone, the Textausgabe control of the main window has to be visible
        // again.
        QVERIFY(p.windows.find(u"Vantor"_s)->controlProperty(u"Textausgabe"_s, ControlProperty::Visible).toBool());

        p.windows.load(u"Neu"_s);
        QCOMPARE(p.state.NeuFormOffenFlag(), qint16(1));
        p.windows.load(u"NeuAlt"_s); // closes Neu
        QCOMPARE(p.state.NeuFormOffenFlag(), qint16(0));
        QCOMPARE(p.state.NeuAltGeladenFlag, qint16(1));

        p.windows.load(u"Ende"_s);
        QCOMPARE(p.state.EndeDialogFlag(), qint16(1));
        p.windows.unload(u"Ende"_s);
        QCOMPARE(p.state.EndeDialogFlag(), qint16(0));
    }

    // Tests WidgetControls without any program window: controls are found by object name below a
    // bare root widget, and properties are set and read through one common interface.
    void namedControlsOverWidgets()
    {
        QWidget root;
        auto *layout = new QVBoxLayout(&root);
        auto *button = new QPushButton(u"OK"_s, &root);
        button->setObjectName(u"weiter"_s);
        layout->addWidget(button);
        WidgetControls::create({u"InfoZeileStatusBar"_s, ControlKind::StatusBar, true}, &root);
        // The last value is the visibility at creation, so this control starts hidden, as the
        // check further down expects.
        WidgetControls::create({u"AssistentStatus_2"_s, ControlKind::Option, false}, &root);
        const WidgetControls controls(&root);

        QSignalSpy clicked(button, &QPushButton::clicked);
        controls.press(u"weiter"_s);
        QCOMPARE(clicked.size(), 1);

        // The font is set before the text, since the text is then shown through the symbol font:
        // each "n" becomes the black square U+25A0 in the label, while reading the property still
        // gives the plain "nnn".
        controls.set(u"InfoZeileStatusBar"_s, ControlProperty::FontName, u"wingdings"_s);
        controls.set(u"InfoZeileStatusBar"_s, ControlProperty::Text, u"nnn"_s);
        QCOMPARE(controls.get(u"InfoZeileStatusBar"_s, ControlProperty::Text).toString(), u"nnn"_s);
        QCOMPARE(root.findChild<QStatusBar *>()->findChild<QLabel *>()->text(), QString(3, QChar(0x25A0)));

        QVERIFY(!controls.get(u"AssistentStatus_2"_s, ControlProperty::Visible).toBool());
        // root is never shown, so QWidget::isVisible() would be false for its children in any
        // case. The property therefore has to report the control's own setting, not whether it is
        // on the screen.
        controls.set(u"AssistentStatus_2"_s, ControlProperty::Visible, true);
        QVERIFY(controls.get(u"AssistentStatus_2"_s, ControlProperty::Visible).toBool());
        // Positions are given in twips, 15 to the pixel: 960 / 15 = 64 for y(), and reading it
        // back gives 64 * 15 = 960.
        controls.set(u"AssistentStatus_2"_s, ControlProperty::Top, 960);
        QCOMPARE(root.findChild<QWidget *>(u"AssistentStatus_2"_s)->y(), 64);
        QCOMPARE(controls.get(u"AssistentStatus_2"_s, ControlProperty::Top).toInt(), 960);
        controls.set(u"AssistentStatus_2"_s, ControlProperty::BackColor, u"ButtonFace"_s);
        QCOMPARE(controls.get(u"AssistentStatus_2"_s, ControlProperty::BackColor).value<QColor>(),
                 QApplication::palette().color(QPalette::Button));
        // Watching has to begin before the unknown name is asked for, or take() would have nothing
        // to return. ignoreMessage() also fails the test if exactly this warning does not appear.
        // The control's name is logged with a dot in front, and the caller gets an invalid
        // QVariant.
        UnknownNamesLog::watch();
        QTest::ignoreMessage(QtWarningMsg, "unknown name: .fehlt");
        QVERIFY(!controls.get(u"fehlt"_s, ControlProperty::Text).isValid());
        QCOMPARE(UnknownNamesLog::take(), QStringList{u".fehlt"_s});
        QCOMPARE(Twips::toPixels(2820), 188);
    }

    // Follows one data file from the disk to the windows: it is written, opened as a recent entry,
    // and then title, file menu, list box, open windows and record are checked.
    void loadThroughTheRealWindows()
    {
        Program p;
        p.windows.load(u"Vantor"_s);
        p.windows.load(u"Leben_Assi"_s);
        Bewerbungsdaten record;
        record.NName = u"Meier"_s;
        const QString path = p.platform.paths.datenOrdner() + u"Meier.kvf";
        QVERIFY(DataFileWriter::write(path, record, DataFileLayout::Data));
        // The call below names only the kind of source, so the path has to be in the state
        // beforehand.
        p.state.app.file.AktuelleDatenDatei = path;
        QVERIFY(DateiOeffnen::Oeffnen(p.ctx, {DateiOeffnen::Source::RecentEntry}).loaded);
        ManagedWindow *vantor = p.windows.find(u"Vantor"_s);
        QCOMPARE(vantor->caption(), u"KARVOLINDEXAMORA Meridal - Meier.kvf"_s);
        QCOMPARE(vantor->controlProperty(u"SpeicherDatei1"_s, ControlProperty::Text).toString(), path);
        QVERIFY(vantor->controlProperty(u"SpeicherDatei1"_s, ControlProperty::Visible).toBool());
        QCOMPARE(vantor->controlProperty(u"BerufsartBox"_s, ControlProperty::ListIndex).toInt(), 0);
        QVERIFY(!p.windows.isLoaded(u"Leben_Assi"_s));
        QVERIFY(p.windows.find(u"DateiGeladenInfo"_s)->isWindowVisible());
        // The local record was never handed to the state, so this name can only have come through
        // the written file.
        QCOMPARE(p.state.record.NName, u"Meier"_s);
    }

    // The input alternates label and pattern, separated by "|"; in Qt's form the pairs are joined
    // by ";;".
    void filterAsQtWritesIt()
    {
        // Qt separates patterns by blanks; all files are "*", not the Windows "*.*".
        QCOMPARE(QtFileDialogs::qtFilter(u"Karvolindexamora (*.kvf)|*.kvf|alle (*.*)|*.*"_s),
                 u"Karvolindexamora (*.kvf);;alle (*)"_s);
        QCOMPARE(QtFileDialogs::qtFilter(u"Texte|*.rtf"_s), u"Texte (*.rtf)"_s);
        // The label's own bracket lists two patterns, but the pattern part has three. The pattern
        // part wins and replaces the bracket; a label without one, as above, gets it appended.
        QCOMPARE(QtFileDialogs::qtFilter(u"Bilder (*.rtf;*.jpg)|*.rtf;*.jpg;*.jpeg"_s), u"Bilder (*.rtf *.jpg *.jpeg)"_s);
    }
};

// Supplies main() with the application object that widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestWindowSetup)
#include "tst_windowsetup.moc"
