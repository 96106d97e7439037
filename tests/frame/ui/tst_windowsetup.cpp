#include "ProgramFixture.h"

#include "session/AppContext.h"
#include "frame/FrameWindowDesigns.h"
#include "frame/StandInWindows.h"
#include "frame/ui/StandInWindow.h"
#include "session/UnknownNames.h"
#include "session/UnloadLists.h"
#include "session/ui/QtFileDialogs.h"
#include "session/ui/Twips.h"
#include "session/ui/WidgetControls.h"
#include "app/WindowSetup.h"
#include "record/DataFileWriter.h"
#include "frame/DateiOeffnen.h"
#include "frame/DateiSpeichernUnter.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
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
    Program()
        : FlowFixture(options())
    {
    }
    static Options options()
    {
        Options o = programWindows();
        o.language.clear();
        o.loadMain = false;
        return o;
    }
};

} // namespace

class TestWindowSetup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The registry holds the program's windows under their names, and no others.
    void everyWindowNameIsRegistered()
    {
        Program p;
        QStringList names = WindowNames::all();
        names.sort();
        QCOMPARE(p.windows.names(), names);
    }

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
    void everyWindowStaysOverTheMainWindow_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &name : WindowNames::all()) {
            if (name != u"Vantor" && name != u"Main1")
                QTest::newRow(qPrintable(name)) << name;
        }
    }
    void everyWindowStaysOverTheMainWindow()
    {
        QFETCH(QString, name);
        Program p;
        auto *main = dynamic_cast<QWidget *>(p.windows.load(u"Vantor"_s));
        QVERIFY(main);
        main->show();
        auto *window = dynamic_cast<QWidget *>(p.windows.load(name));
        if (!window || !window->isWindow())
            QSKIP("not a window of its own");
        window->show();
        if (!p.windows.isLoaded(name) || !window->isVisible())
            QSKIP("closes itself when shown alone");
        QVERIFY(window->windowHandle());
        QCOMPARE(window->windowHandle()->transientParent(), main->windowHandle());
        if (window->windowFlags().testFlag(Qt::Dialog) && (window->windowType() == Qt::Dialog)) {
            QVERIFY(!window->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
            QVERIFY(!window->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        }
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
        QVERIFY(!closes.contains(loading));

        // Loading the window closes each of them.
        for (const QString &name : closes) {
            if (name != u"Vantor")
                QVERIFY(p.windows.load(name));
        }
        p.windows.load(loading);
        for (const QString &name : closes)
            QVERIFY2(!p.windows.isLoaded(name), qPrintable(name));
    }

    void standInEffectsOnTheState()
    {
        Program p;
        p.windows.load(u"Vantor"_s);
        p.windows.load(u"Leben_Assi"_s);
        QCOMPARE(p.state.LebenAssiOffenFlag(), qint16(1));
        QCOMPARE(p.state.app.file.DatenGeaendertFlag, qint16(-1));
        p.windows.unload(u"Leben_Assi"_s);
        QCOMPARE(p.state.LebenAssiOffenFlag(), qint16(0));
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

    void namedControlsOverWidgets()
    {
        QWidget root;
        auto *layout = new QVBoxLayout(&root);
        auto *button = new QPushButton(u"OK"_s, &root);
        button->setObjectName(u"weiter"_s);
        layout->addWidget(button);
        WidgetControls::create({u"InfoZeileStatusBar"_s, ControlKind::StatusBar, true}, &root);
        WidgetControls::create({u"AssistentStatus_2"_s, ControlKind::Option, false}, &root);
        const WidgetControls controls(&root);

        QSignalSpy clicked(button, &QPushButton::clicked);
        controls.press(u"weiter"_s);
        QCOMPARE(clicked.size(), 1);

        controls.set(u"InfoZeileStatusBar"_s, ControlProperty::FontName, u"wingdings"_s);
        controls.set(u"InfoZeileStatusBar"_s, ControlProperty::Text, u"nnn"_s);
        QCOMPARE(controls.get(u"InfoZeileStatusBar"_s, ControlProperty::Text).toString(), u"nnn"_s);
        QCOMPARE(root.findChild<QStatusBar *>()->findChild<QLabel *>()->text(), QString(3, QChar(0x25A0)));

        QVERIFY(!controls.get(u"AssistentStatus_2"_s, ControlProperty::Visible).toBool());
        controls.set(u"AssistentStatus_2"_s, ControlProperty::Visible, true);
        QVERIFY(controls.get(u"AssistentStatus_2"_s, ControlProperty::Visible).toBool());
        controls.set(u"AssistentStatus_2"_s, ControlProperty::Top, 960);
        QCOMPARE(root.findChild<QWidget *>(u"AssistentStatus_2"_s)->y(), 64);
        QCOMPARE(controls.get(u"AssistentStatus_2"_s, ControlProperty::Top).toInt(), 960);
        controls.set(u"AssistentStatus_2"_s, ControlProperty::BackColor, u"ButtonFace"_s);
        QCOMPARE(controls.get(u"AssistentStatus_2"_s, ControlProperty::BackColor).value<QColor>(),
                 QApplication::palette().color(QPalette::Button));
        QTest::ignoreMessage(QtWarningMsg, "unknown name: .fehlt");
        QVERIFY(!controls.get(u"fehlt"_s, ControlProperty::Text).isValid());
        QCOMPARE(UnknownNames::take(), QStringList{u".fehlt"_s});
        QCOMPARE(Twips::toPixels(2820), 188);
    }

    void loadThroughTheRealWindows()
    {
        Program p;
        p.windows.load(u"Vantor"_s);
        p.windows.load(u"Leben_Assi"_s);
        Bewerbungsdaten record;
        record.NName = u"Meier"_s;
        const QString path = p.platform.paths.datenOrdner() + u"Meier.kvf";
        QVERIFY(DataFileWriter::write(path, record, DataFileLayout::Data));
        p.state.app.file.AktuelleDatenDatei = path;
        QVERIFY(DateiOeffnen::Oeffnen(p.ctx, {DateiOeffnen::Source::RecentEntry}).loaded);
        ManagedWindow *vantor = p.windows.find(u"Vantor"_s);
        QCOMPARE(vantor->caption(), u"KARVOLINDEXAMORA Meridal - Meier.kvf"_s);
        QCOMPARE(vantor->controlProperty(u"SpeicherDatei1"_s, ControlProperty::Text).toString(), path);
        QVERIFY(vantor->controlProperty(u"SpeicherDatei1"_s, ControlProperty::Visible).toBool());
        QCOMPARE(vantor->controlProperty(u"BerufsartBox"_s, ControlProperty::ListIndex).toInt(), 0);
        QVERIFY(!p.windows.isLoaded(u"Leben_Assi"_s));
        QVERIFY(p.windows.find(u"DateiGeladenInfo"_s)->isWindowVisible());
        QCOMPARE(p.state.record.NName, u"Meier"_s);
    }

    void filterAsQtWritesIt()
    {
        QCOMPARE(QtFileDialogs::qtFilter(u"Karvolindexamora (*.kvf)|*.kvf|alle (*.*)|*.*"_s),
                 u"Karvolindexamora (*.kvf);;alle (*.*)"_s);
        QCOMPARE(QtFileDialogs::qtFilter(u"Texte|*.rtf"_s), u"Texte (*.rtf)"_s);
    }
};

QTEST_MAIN(TestWindowSetup)
#include "tst_windowsetup.moc"
