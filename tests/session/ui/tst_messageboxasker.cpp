#include "WindowFit.h"

#include "app/ProgramMain.h"
#include "session/ui/MessageBoxAsker.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QWidget>

using namespace kd;
using namespace kd::test;
using namespace Qt::StringLiterals;

// The program's questions read German whatever the desktop's language.
class TestMessageBoxAsker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void buttonsAreGerman_data()
    {
        QTest::addColumn<Prompt::Buttons>("buttons");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("ok") << Prompt::Buttons::Ok << QStringList{u"OK"_s};
        QTest::newRow("yes no") << Prompt::Buttons::YesNo << QStringList{u"Ja"_s, u"Nein"_s};
        QTest::newRow("yes no cancel") << Prompt::Buttons::YesNoCancel << QStringList{u"Ja"_s, u"Nein"_s, u"Abbrechen"_s};
    }
    void buttonsAreGerman()
    {
        QFETCH(Prompt::Buttons, buttons);
        QFETCH(QStringList, labels);
        QMessageBox box;
        Prompt prompt;
        prompt.title = u"Titel"_s;
        prompt.text = u"Zeile 1\r\nZeile 2"_s;
        prompt.buttons = buttons;
        MessageBoxAsker::prepare(box, prompt);
        QStringList shown;
        for (QAbstractButton *button : box.buttons())
            shown << button->text();
        shown.sort();
        labels.sort();
        QCOMPARE(shown, labels);
        QCOMPARE(box.text(), u"Zeile 1\nZeile 2"_s);
        QCOMPARE(box.windowTitle(), u"Titel"_s);
    }

    // A prompt without a title shows its window's title or the program's name, never the
    // executable's.
    void untitledPromptsCarryAName_data()
    {
        QTest::addColumn<QString>("windowTitle");
        QTest::addColumn<QString>("shown");
        QTest::newRow("over a window") << u"Bewerbungsverwaltung"_s << u"Bewerbungsverwaltung"_s;
        QTest::newRow("over an untitled window") << QString() << u"KARVOLINDEXAMORA"_s;
        QTest::newRow("over no window") << u"-"_s << u"KARVOLINDEXAMORA"_s;
    }
    void untitledPromptsCarryAName()
    {
        QFETCH(QString, windowTitle);
        QFETCH(QString, shown);
        QWidget window;
        window.setWindowTitle(windowTitle);
        QMessageBox box(windowTitle == u"-" ? nullptr : &window);
        Prompt prompt;
        prompt.text = u"Die Datei wurde gespeichert."_s;
        MessageBoxAsker::prepare(box, prompt);
        QCOMPARE(box.windowTitle(), shown);
    }

    // A short question under a long title shows the whole title in the title bar.
    void titleShowsWhole_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::newRow("text not saved") << u"Der Text ist noch nicht gespeichert"_s << u"Jetzt speichern?"_s;
        QTest::newRow("program ends") << u"Der KARVOLIN-DEXAMORA wird beendet"_s << u"Ende?"_s;
    }
    void titleShowsWhole()
    {
        QFETCH(QString, title);
        QFETCH(QString, text);
        QMessageBox box;
        Prompt prompt;
        prompt.title = title;
        prompt.text = text;
        prompt.buttons = Prompt::Buttons::YesNo;
        MessageBoxAsker::prepare(box, prompt);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QStringList found = WindowFit::faults(&box);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u"\n    "_s)));
    }
};

KD_WINDOW_FIT_MAIN(TestMessageBoxAsker)
#include "tst_messageboxasker.moc"
