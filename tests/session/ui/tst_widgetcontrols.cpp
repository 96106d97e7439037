#include "session/ui/WidgetControls.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace kd;
using namespace Qt::StringLiterals;

// A window's controls are found by name however the window changes after the first look-up: a
// control made later, one renamed, one deleted, one moved to another window. A widget comes
// before an action of the same name; action() finds the action also where a menu has its name.
class TestWidgetControls : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void namesFollowTheWindow()
    {
        QWidget window;
        QWidget other;
        auto *panel = new QWidget(&window);
        auto *first = new QPushButton(panel);
        first->setObjectName(u"weiter"_s);
        auto *menu = new QMenu(&window);
        menu->setObjectName(u"MenueDatei"_s);
        auto *entry = menu->addAction(u"Öffnen"_s);
        entry->setObjectName(u"MenueDatei"_s);
        auto *save = menu->addAction(u"Speichern"_s);
        save->setObjectName(u"MenueSpeichern"_s);
        const WidgetControls controls(&window);

        QCOMPARE(controls.find(u"weiter"_s), first);
        QCOMPARE(controls.find(u"MenueDatei"_s), menu);
        QCOMPARE(controls.action(u"MenueDatei"_s), entry);
        QCOMPARE(controls.find(u"MenueSpeichern"_s), save);
        QCOMPARE(controls.action(u"weiter"_s), nullptr);
        QCOMPARE(controls.find(QString()), nullptr);

        // Made after the first look-up.
        auto *later = new QLabel(panel);
        later->setObjectName(u"Hinweis"_s);
        QCOMPARE(controls.find(u"Hinweis"_s), later);

        // Renamed: the old name finds nothing, the new one the control.
        first->setObjectName(u"Zurueck"_s);
        QCOMPARE(controls.find(u"weiter"_s), nullptr);
        QCOMPARE(controls.find(u"Zurueck"_s), first);

        // Moved to another window, and deleted.
        later->setParent(&other);
        QCOMPARE(controls.find(u"Hinweis"_s), nullptr);
        QCOMPARE(WidgetControls(&other).find(u"Hinweis"_s), later);
        delete save;
        QCOMPARE(controls.find(u"MenueSpeichern"_s), nullptr);
        QVERIFY(!controls.has(u"MenueSpeichern"_s));

        // A second look at the same window shares what the first learnt.
        QCOMPARE(WidgetControls(&window).find(u"Zurueck"_s), first);
    }
};

QTEST_MAIN(TestWidgetControls)
#include "tst_widgetcontrols.moc"
