#include "session/ui/ButtonKeys.h"

#include <QHBoxLayout>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace kd;
using namespace Qt::StringLiterals;

namespace {

// A window with a box, a check box ("&Chronik" takes c) and three buttons whose words start
// with S.
struct Window
{
    explicit Window(ButtonKeys::Start start)
    {
        auto *layout = new QHBoxLayout(&window);
        layout->addWidget(new QLineEdit(&window));
        layout->addWidget(new QCheckBox(u"&Chronik"_s, &window));
        for (const QString &caption : {u"Speichern"_s, u"Schließen"_s, u"Suchen"_s}) {
            buttons << new QPushButton(caption, &window);
            layout->addWidget(buttons.last());
        }
        ButtonKeys::keepFor(&window, start);
    }
    QStringList captions() const
    {
        QStringList list;
        for (const QPushButton *button : buttons)
            list << button->text();
        return list;
    }

    QWidget window;
    QList<QPushButton *> buttons;
};

const QStringList kPlain = {u"Speichern"_s, u"Schließen"_s, u"Suchen"_s};
// A word's first free letter, then the first free one of the rest; c is the check box's.
const QStringList kKeyed = {u"&Speichern"_s, u"Sc&hließen"_s, u"S&uchen"_s};

} // namespace

class TestButtonKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The keys are given as the window shows, or only after its first paint where it asks so;
    // the captions as the program set them stay readable.
    void keysComeAtShowOrAfterFirstPaint_data()
    {
        QTest::addColumn<bool>("afterFirstPaint");
        QTest::newRow("at show") << false;
        QTest::newRow("after the first paint") << true;
    }
    void keysComeAtShowOrAfterFirstPaint()
    {
        QFETCH(bool, afterFirstPaint);
        Window w(afterFirstPaint ? ButtonKeys::Start::AfterFirstPaint : ButtonKeys::Start::AtShow);
        w.window.show();
        QCOMPARE(w.captions(), afterFirstPaint ? kPlain : kKeyed);
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QTRY_COMPARE_WITH_TIMEOUT(w.captions(), kKeyed, 10000);
        for (qsizetype i = 0; i < w.buttons.size(); ++i)
            QCOMPARE(ButtonKeys::ownCaption(w.buttons.at(i)), kPlain.at(i));
    }

    // The keys follow the buttons: a hidden one frees its key, a caption set anew gets one of
    // its own, a button added later gets a free one.
    void keysFollowTheButtons()
    {
        Window w(ButtonKeys::Start::AtShow);
        w.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.window));
        QCOMPARE(w.captions(), kKeyed);
        w.buttons.at(0)->hide();
        QTRY_COMPARE_WITH_TIMEOUT(w.buttons.at(1)->text(), u"&Schließen"_s, 10000);
        w.buttons.at(2)->setText(u"Drucken"_s);
        QTRY_COMPARE_WITH_TIMEOUT(w.buttons.at(2)->text(), u"&Drucken"_s, 10000);
        QCOMPARE(ButtonKeys::ownCaption(w.buttons.at(2)), u"Drucken"_s);
        auto *added = new QPushButton(u"Senden"_s, &w.window);
        w.window.layout()->addWidget(added);
        added->show();
        QTRY_COMPARE_WITH_TIMEOUT(added->text(), u"S&enden"_s, 10000);
        // A button placed by hand on a panel without a layout, as the program places its own.
        auto *panel = new QWidget(&w.window);
        w.window.layout()->addWidget(panel);
        auto *placed = new QPushButton(u"Weiter"_s, panel);
        placed->setGeometry(0, 0, 80, 24);
        panel->show();
        QTRY_COMPARE_WITH_TIMEOUT(placed->text(), u"&Weiter"_s, 10000);
        placed->setText(u"Fertig"_s);
        QTRY_COMPARE_WITH_TIMEOUT(placed->text(), u"&Fertig"_s, 10000);
    }
};

QTEST_MAIN(TestButtonKeys)
#include "tst_buttonkeys.moc"
