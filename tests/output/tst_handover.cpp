/*
 * The tests check what happens to the current text when the output is opened again. decide turns
 * three flags into an action: keep the opened or saved text, write a new one, or write a new one
 * after asking. splitOpened and splitSaved then divide the path of a kept text into folder and
 * name for the input boxes.
 */
#include "output/HandOver.h"

#include <QTest>

using namespace kd;

// The action is a column type of the data table below, which needs it registered with Qt.
Q_DECLARE_METATYPE(HandOver::Action)

class TestHandOver : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decision_data()
    {
        QTest::addColumn<int>("opened");
        QTest::addColumn<int>("dataChanged");
        QTest::addColumn<int>("saved");
        QTest::addColumn<HandOver::Action>("action");
        using A = HandOver::Action;
        // The first eight rows are the complete table of three flags with 0 and -1. For an opened
        // text the saved flag makes no difference: unchanged data keeps it and changed data asks.
        QTest::newRow("opened, unchanged") << -1 << 0 << 0 << A::KeepOpened;
        QTest::newRow("opened, data changed") << -1 << -1 << 0 << A::NewAndAsk;
        QTest::newRow("opened, saved") << -1 << 0 << -1 << A::KeepOpened;
        QTest::newRow("opened, changed and saved") << -1 << -1 << -1 << A::NewAndAsk;
        QTest::newRow("saved only") << 0 << 0 << -1 << A::KeepSaved;
        QTest::newRow("changed only") << 0 << -1 << 0 << A::New;
        // Without an opened text, changed data asks only if a save exists that the new text would
        // set aside. With nothing saved, as in the row before, there is nothing to ask about.
        QTest::newRow("changed since a save") << 0 << -1 << -1 << A::NewAndAsk;
        QTest::newRow("first opening") << 0 << 0 << 0 << A::New;
        // Flags written as 1 by other code count as set.
        QTest::newRow("saved written as 1") << 0 << 0 << 1 << A::KeepSaved;
    }
    void decision()
    {
        QFETCH(int, opened);
        QFETCH(int, dataChanged);
        QFETCH(int, saved);
        QFETCH(HandOver::Action, action);
        // The flags are plain integers and not bool, so a comparison with -1 alone would miss the
        // 1 in the last row.
        QCOMPARE(HandOver::decide(opened, dataChanged, saved), action);
    }

    void splits_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        // The folder keeps its trailing slash, so folder and name can be joined again without
        // adding one. An opened file loses its extension.
        QTest::newRow("opened rtf") << u"/home/a/Texte/Lebenslauf_A_B.rtf"_qs << true << u"/home/a/Texte/"_qs
                                    << u"Lebenslauf_A_B"_qs;
        QTest::newRow("opened docx") << u"/x/Brief.docx"_qs << true << u"/x/"_qs << u"Brief"_qs;
        // A name without extension is never cut short.
        QTest::newRow("opened, no extension") << u"/x/Lebenslauf"_qs << true << u"/x/"_qs << u"Lebenslauf"_qs;
        // A saved path is taken as it stands. The dot here is part of the name, and cutting at it
        // would leave "Mein".
        QTest::newRow("saved keeps the name") << u"/x/Mein.Lebenslauf"_qs << false << u"/x/"_qs << u"Mein.Lebenslauf"_qs;
    }
    void splits()
    {
        QFETCH(QString, path);
        QFETCH(bool, opened);
        // The flag picks the function under test, because the two treat a dot in the name
        // differently.
        const HandOver::Boxes boxes = opened ? HandOver::splitOpened(path) : HandOver::splitSaved(path);
        QTEST(boxes.folder, "folder");
        QTEST(boxes.name, "name");
    }
};

QTEST_GUILESS_MAIN(TestHandOver)
#include "tst_handover.moc"
