/*
 * Takes one pane over one shown editor through a preview, two failures in a row and another
 * preview, and reads each outcome from the editor's child label, its document and the pane's error
 * text.
 */
#include "richtext/ui/RichTextEditor.h"
#include "session/ui/EditorPreviewPane.h"

#include <QLabel>
#include <QTest>
#include <QTextDocument>

using namespace kd;
using namespace Qt::StringLiterals;

// A wizard's preview pane told that its preview cannot be shown: the pane is emptied and says
// why over the empty page until a preview shows again.
class TestEditorPreviewPane : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void failureShowsItsReasonUntilAPreviewShows()
    {
        RichTextEditor editor;
        editor.resize(600, 400);
        // isVisible() is true only when the parents are shown too, so the label checks below need
        // the editor on screen.
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor, test::HangLimitMs));
        EditorPreviewPane pane(editor);
        const auto caret = [](const QString &) { return 1; };
        pane.showPreview(QString(), "{\\rtf1 Lebenslauf\\par}", caret);
        QVERIFY(!editor.findChild<QLabel *>(u"VorschauGrundLabel"_s));

        // The second reason arrives with the first still showing and has to replace it. The label
        // may hold more words than the reason; error() matches it exactly.
        for (const QString &reason : {u"Der Text ist zu umfangreich."_s, u"Die Datei ist gesperrt."_s}) {
            pane.previewFailed(reason);
            auto *label = editor.findChild<QLabel *>(u"VorschauGrundLabel"_s);
            QVERIFY(label && label->isVisible());
            QVERIFY2(label->text().contains(reason), qPrintable(label->text()));
            QVERIFY(editor.document().body()->isEmpty());
            QCOMPARE(pane.error(), reason);
        }
        // findChildren() counts hidden labels as well, so the second failure reused the first
        // one's label.
        QCOMPARE(editor.findChildren<QLabel *>(u"VorschauGrundLabel"_s).size(), 1);

        pane.showPreview(QString(), "{\\rtf1 Lebenslauf\\par}", caret);
        // The label is hidden but stays the editor's child, so the lookup still finds it.
        QVERIFY(!editor.findChild<QLabel *>(u"VorschauGrundLabel"_s)->isVisible());
        QCOMPARE(editor.plainText(), u"Lebenslauf"_s);
        QVERIFY(pane.error().isEmpty());
    }
};

QTEST_MAIN(TestEditorPreviewPane)
#include "tst_editorpreviewpane.moc"
