#include "session/ui/MessageBoxAsker.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>

using namespace kd;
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
};

QTEST_MAIN(TestMessageBoxAsker)
#include "tst_messageboxasker.moc"
