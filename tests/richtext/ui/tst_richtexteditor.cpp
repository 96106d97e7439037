/*
 * Drives a RichTextEditor with key and mouse clicks, commands, files and RTF text, and checks what
 * comes out: plain text, formats in the QTextDocument, signals, saved RTF, PDF files and painted
 * pixels. Every test function makes its own editor, so the tests share no state, but inside a test
 * the steps build on the text, selection and undo history left by the steps before. What has to
 * survive saving is checked by loading rtfText() into a second RichDocument and reading the
 * formats there. Two kinds of positions meet here: caret positions count from 1, while document
 * positions and selectRange() count from 0.
 */
#include "richtext/PageRenderer.h"
#include "richtext/TabStops.h"
#include "record/AtomicFile.h"
#include "richtext/ui/RichTextEditor.h"

#include "TestSupport.h"

#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextList>
#include <QTextTable>

using namespace kd;

namespace {

// Format of the character at `position`, counted from 0. QTextCursor::charFormat() describes the
// character before the cursor, so the cursor goes one further: for position 7 it stands at 8 and
// reads character 7. `position` + 1 must still lie inside the document.
QTextCharFormat formatAt(const QTextDocument *doc, int position)
{
    // QTextCursor takes a non-const document even for reading; nothing is changed through this
    // cursor.
    QTextCursor c(const_cast<QTextDocument *>(doc));
    c.setPosition(position + 1);
    return c.charFormat();
}

// Counts clearly red pixels: red above 200 with green and blue both below 60. Pale mixtures at
// smoothed edges, such as 255/128/128, don't count, nor do black text and white paper. A null
// image has no rows and gives 0.
int redPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                ++count;
        }
    }
    return count;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data fills the
// table for the slot of the same name, which then runs once per row.
class TestRichTextEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One pass through loading, caret limits, read-only mode, typing, selecting and undo. The
    // expected caret positions depend on all the edits before them, so a step added in between
    // shifts the numbers that follow.
    void loadCaretTypingReadOnly()
    {
        RichTextEditor editor;
        editor.resize(900, 700);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor, test::HangLimitMs));
        const RichTextDone loaded = editor.loadFile(kd::test::dataPath(QStringLiteral("rtf/cv_final.rtf")));
        QVERIFY2(loaded, qPrintable(loaded ? QString() : richTextErrorText(loaded.error())));
        QVERIFY(editor.plainText().startsWith(QStringLiteral("Lebenslauf\r\n\r\nBerufliche T\u00e4tigkeit\r\n")));

        // characterCount() includes the closing paragraph separator, so the last cursor position
        // is one less; counted from 1, the last caret position is the count itself.
        const int end = editor.document().body()->characterCount();
        editor.setCaretPosition(1);
        QCOMPARE(editor.caretPosition(), 1);
        // A position behind the end is pulled back to the last valid one instead of being ignored,
        // which would leave the caret at 1.
        editor.setCaretPosition(end + 500);
        QCOMPARE(editor.caretPosition(), end);

        QSignalSpy modified(&editor, &RichTextEditor::modified);
        QSignalSpy keys(&editor, &RichTextEditor::keyPressed);
        editor.setFocus();
        // While read-only, the two keys are still reported by keyPressed but change nothing, so a
        // host can react to keys in a document that can't be edited.
        editor.setReadOnly(true);
        editor.setCaretPosition(1);
        QTest::keyClicks(&editor, QStringLiteral("xy"));
        QCOMPARE(modified.count(), 0);
        QCOMPARE(keys.count(), 2);
        editor.setReadOnly(false);
        QTest::keyClicks(&editor, QStringLiteral("Neu "));
        QVERIFY(editor.plainText().startsWith(QStringLiteral("Neu Lebenslauf")));
        QVERIFY(modified.count() > 0);
        // Backspace takes the blank behind "Neu" and Return splits there, so "Lebenslauf" starts
        // its own paragraph.
        QTest::keyClick(&editor, Qt::Key_Backspace);
        QTest::keyClick(&editor, Qt::Key_Return);
        QVERIFY(editor.plainText().startsWith(QStringLiteral("Neu\r\nLebenslauf")));
        // A paragraph break counts as one caret step although plainText() writes it as two
        // characters: N, e, u and the break take positions 1 to 4, so the caret before "L" is at
        // 5.
        QCOMPARE(editor.caretPosition(), 5);
        QTest::keyClick(&editor, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(&editor, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(editor.selectedText(), QStringLiteral("Le"));
        // Delete removes the selected "Le". The caret is then at the start of the second
        // paragraph, so Up lands at position 1 and End behind "Neu" at 4.
        QTest::keyClick(&editor, Qt::Key_Delete);
        QTest::keyClick(&editor, Qt::Key_Up);
        QCOMPARE(editor.caretPosition(), 1);
        QTest::keyClick(&editor, Qt::Key_End);
        QCOMPARE(editor.caretPosition(), 4);
        QVERIFY(editor.plainText().startsWith(QStringLiteral("Neu\r\nbenslauf")));
        // Caret moves are no undo steps: although Up and End came after the deletion, one undo
        // brings "Le" back.
        QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(editor.plainText().startsWith(QStringLiteral("Neu\r\nLebenslauf")));
    }

    // A preview changed at every keystroke paints only what changed; the pane must then show
    // what a whole new paint shows, whether the change kept the text behind it in place, moved
    // it or changed the number of pages, and at the top, in the middle and at the end.
    void changedPreviewShowsAsPaintedWhole_data()
    {
        // The texts are fed to one editor in this order, so each is painted as a change from the
        // one before.
        QTest::addColumn<QList<QByteArray>>("texts");
        QTest::addColumn<int>("scroll");

        // Builds a letter in which the town stands twice: behind a tab near the top and in the
        // right-aligned last line. One changed word therefore touches two distant places, with 40
        // or more numbered lines between them.
        const auto text = [](const QByteArray &town, int extraLines, const QByteArray &end) -> QByteArray {
            QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard\\plain\\f0\\fs22 Lebenslauf\\par\r\n"
                             "\\pard\\tx3500\\plain\\f0\\fs22 Wohnort:\\tab " + town + "\\par\r\n";
            for (int i = 0; i < 40 + extraLines; ++i)
                rtf += "\\pard\\plain\\f0\\fs22 Zeile " + QByteArray::number(i) + " mit etwas Text\\par\r\n";
            return rtf + "\\pard\\qr\\plain\\f0\\fs22 " + town + ", 1. M\\'e4rz 2026" + end + "}";
        };
        // The town grows letter by letter, which leaves the other lines where they are; then
        // paragraphs are added at the end, 3 extra lines push the last line down, and 60 make the
        // text much longer. Going back to 0 extra lines checks shrinking, where old content could
        // stay on screen.
        const QList<QByteArray> typing = {text("K", 0, ""), text("K\\'f6", 0, ""), text("K\\'f6l", 0, ""),
                                          text("K\\'f6ln", 0, ""), text("K\\'f6ln", 0, "\\par\\par Ende"),
                                          text("K\\'f6ln", 3, ""), text("K\\'f6ln", 60, ""), text("K\\'f6ln", 0, ""),
                                          text("Bonn", 0, "")};
        QTest::newRow("top of the first page") << typing << 0;
        QTest::newRow("across a page break") << typing << 700;
        // The value is far beyond the range; the scroll bar limits it to its maximum, which is the
        // end of the text.
        QTest::newRow("end of the text") << typing << 100000;
    }
    void changedPreviewShowsAsPaintedWhole()
    {
        QFETCH(QList<QByteArray>, texts);
        QFETCH(int, scroll);
        RichTextEditor editor;
        editor.setReadOnly(true);
        editor.resize(700, 500);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor, test::HangLimitMs));
        // Reads the pixels from the screen. Grabbing the widget itself would paint it anew and
        // hide what a partial paint left wrong. Pending events are handled first so that a
        // requested paint has taken place.
        const auto shownImage = [&editor] {
            QCoreApplication::processEvents();
            return editor.screen()->grabWindow(editor.winId()).toImage();
        };
        QVERIFY(editor.updateRtf(texts.first()));
        // Set after the first text is loaded, because the scroll bar cuts the value to the range
        // it has at that moment.
        editor.verticalScrollBar()->setValue(scroll);
        for (const QByteArray &text : std::as_const(texts)) {
            // The first round loads the text that is already shown, so an update without a change
            // is covered too.
            QVERIFY(editor.updateRtf(text));
            const QImage painted = shownImage();
            // Asks for a paint of the whole viewport. The picture of the partial paint must be
            // taken before this, or both images would show the full paint.
            editor.viewport()->update();
            const QImage whole = shownImage();
            // Two null images compare as equal, so without this check a failed screen grab would
            // pass as a match.
            QVERIFY(!whole.isNull());
            QVERIFY2(painted == whole, text.constData());
        }
    }

    // Return behind a paragraph that keeps with the next one: the new paragraph is text that
    // keeps with nothing, behind a heading as before a letter's greeting, so that a run of keeps
    // grows no longer by what is typed; in the middle of a paragraph both halves keep.
    void returnAfterAKeep_data()
    {
        // `behind` is the text after whose last occurrence Return is pressed.
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("behind");
        QTest::addColumn<QList<bool>>("keeps"); // of each paragraph after Return and typing
        // \par hands the paragraph's properties on, so \keepn holds for the sentence, the empty
        // paragraph and the greeting until \pard clears it before "Anlagen".
        const QByteArray letter = "\\pard\\widctlpar\\keepn " + QByteArray("Ein Satz des Grundes, der nicht kurz ist. ").repeated(8)
                                  + "\\par\\par Mit freundlichen Gruessen\\par\\pard Anlagen\\par";
        QTest::newRow("heading") << QByteArray("\\pard\\keepn Berufserfahrung\\par\\pard Erste Stelle\\par") << u"Berufserfahrung"_qs
                                 << QList<bool>{true, false, false};
        // The sentence is repeated eight times, and its last "kurz ist. " ends the paragraph.
        // Return there adds one paragraph that doesn't keep: true, then false for the new one,
        // then true, true, false for the empty line, the greeting and "Anlagen".
        QTest::newRow("letter's end") << letter << u"kurz ist. "_qs << QList<bool>{true, false, true, true, false};
        // Here the caret stands inside the heading, so Return splits it and both parts keep their
        // \keepn.
        QTest::newRow("within a heading") << QByteArray("\\pard\\keepn Berufs erfahrung\\par\\pard Erste Stelle\\par") << u"Berufs"_qs
                                          << QList<bool>{true, true, false};
    }

    // Presses Return behind the marker, types a word and compares the keep flag of the paragraphs,
    // first in the document and then in the saved RTF.
    void returnAfterAKeep()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, behind);
        QFETCH(QList<bool>, keeps);
        RichTextEditor editor;
        editor.resize(800, 600);
        QVERIFY(editor.setRtf("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs22 " + body + "}"));
        editor.document().layoutPages();
        const QString plain = editor.plainText();
        // An index into plainText() equals a document position only before the first break, since
        // "\r\n" is two characters there and one in the document. In all three rows the marker
        // lies in the first paragraph.
        const qsizetype at = plain.lastIndexOf(behind) + behind.size();
        editor.setCaretPosition(int(at) + 1); // counted from 1
        QTest::keyClick(&editor, Qt::Key_Return);
        QTest::keyClicks(&editor, u"Neu"_qs);
        QList<bool> kept;
        for (QTextBlock b = editor.document().body()->begin(); b.isValid(); b = b.next())
            kept << b.blockFormat().boolProperty(RichProperty::KeepNext);
        // Compares as many paragraphs as the row names; a further one at the end of the document
        // isn't judged here.
        QCOMPARE(kept.mid(0, keeps.size()), keeps);
        // The saved text must hold \keepn once per keeping paragraph, which also catches a flag
        // that is written for a paragraph too many.
        QCOMPARE(editor.rtfText().count("\\keepn"), keeps.count(true));
    }

    // Applies one command after another to the same selection, "Welt" in the first paragraph, then
    // checks that the result survives saving and loading.
    void formatCommands()
    {
        RichTextEditor editor;
        QVERIFY(editor.setRtf("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs22 Hallo Welt\\par zweite Zeile}"));
        // From 0 and without the end: "W" is character 6, and 10 is the position behind "t".
        // Character 7 below lies inside the selection, while 1 and 2 lie outside and must stay as
        // they were.
        editor.selectRange(6, 10);
        QCOMPARE(editor.selectedText(), QStringLiteral("Welt"));
        const QTextDocument *doc = editor.document().body();
        QVERIFY(editor.executeCommand(EditorCommand::Bold));
        QCOMPARE(formatAt(doc, 7).fontWeight(), int(QFont::Bold));
        QVERIFY(formatAt(doc, 2).fontWeight() < QFont::DemiBold);
        // The style is a sum of flags: bold gives 2, underline adds 1 to make 3, and italic adds 4
        // to make 7.
        QCOMPARE(editor.fontAtCaret().style, 2);
        editor.executeCommand(EditorCommand::Underline);
        QCOMPARE(editor.fontAtCaret().style, 3);
        editor.executeCommand(EditorCommand::Italic);
        QCOMPARE(editor.fontAtCaret().style, 7);
        editor.executeCommand(EditorCommand::DoubleUnderline);
        QVERIFY(formatAt(doc, 7).property(RichProperty::DoubleUnderline).toBool());
        editor.executeCommand(EditorCommand::StrikeOut);
        QVERIFY(formatAt(doc, 7).fontStrikeOut());
        // Undo takes back the last command, the strike-out, and Redo applies it again, so the text
        // is struck out when it is saved further down.
        editor.executeCommand(EditorCommand::Undo);
        QVERIFY(!formatAt(doc, 7).fontStrikeOut());
        editor.executeCommand(EditorCommand::Redo);
        QVERIFY(formatAt(doc, 7).fontStrikeOut());

        editor.setSelectionFont(QStringLiteral("Times New Roman"));
        editor.setSelectionPointSize(14);
        QCOMPARE(editor.fontAtCaret().name, QStringLiteral("Times New Roman"));
        QCOMPARE(editor.fontAtCaret().pointSize, 14.0);
        // \fs counts half points, so \fs22 is 11 points; the text outside the selection keeps that
        // size.
        QCOMPARE(formatAt(doc, 1).fontPointSize(), 11.0);

        editor.executeCommand(EditorCommand::AlignCenter);
        // The mask drops the vertical alignment bits, which would otherwise make the comparison
        // fail.
        QCOMPARE(doc->firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        editor.executeCommand(EditorCommand::Justify);
        QCOMPARE(doc->firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
        // Two steps in and one step out leave one step of 720 twips.
        editor.changeParagraphIndent(true);
        editor.changeParagraphIndent(true);
        editor.changeParagraphIndent(false);
        QCOMPARE(doc->firstBlock().blockFormat().leftMargin(), RichDocument::twipsToLayout(720));

        // The same command sets the bullets and takes them off again; the paragraph must be out of
        // the list before the numbering starts.
        editor.executeCommand(EditorCommand::Bullets);
        QVERIFY(doc->firstBlock().textList());
        editor.executeCommand(EditorCommand::Bullets);
        QVERIFY(!doc->firstBlock().textList());
        editor.executeCommand(EditorCommand::Numbering);
        QCOMPARE(doc->firstBlock().textList()->format().style(), QTextListFormat::ListDecimal);

        // "Hallo Welt" takes positions 1 to 10 and its break 11, so 12 is the start of the second
        // paragraph. The page break goes there and leaves the formats checked in the first
        // paragraph alone.
        editor.setCaretPosition(12);
        editor.executeCommand(EditorCommand::PageBreak);
        QCOMPARE(editor.pageCount(), 2);

        // the same formats come back from the saved RTF
        RichDocument back;
        QVERIFY(back.setRtf(editor.rtfText()));
        QCOMPARE(formatAt(back.body(), 7).fontWeight(), int(QFont::Bold));
        QVERIFY(formatAt(back.body(), 7).fontStrikeOut());
        QCOMPARE(back.body()->firstBlock().textList()->format().style(), QTextListFormat::ListDecimal);
        QVERIFY2(back.layoutPages() == 2, editor.rtfText().constData());

        // A command that needs a choice from the user is passed on by a signal carrying its
        // number, and still counts as executed.
        QSignalSpy dialogs(&editor, &RichTextEditor::dialogRequested);
        QVERIFY(editor.executeCommand(EditorCommand::TextColor));
        QCOMPARE(dialogs.count(), 1);
        QCOMPARE(dialogs.at(0).at(0).toInt(), int(EditorCommand::TextColor));
        // An unknown number is answered with false, not treated as done.
        QVERIFY(!editor.executeCommand(9999));
        QVERIFY(editor.executeCommand(EditorCommand::Initialize));
    }

    // The layout's extra tab stops follow the paragraph's indent and reach a tab typed into a
    // table cell; the file keeps the paragraph's own stops.
    void tabStopsFollowEditing()
    {
        // A tab 7300 twips into the line: on the full line the default stop at 7920 still takes
        // the next word; indented by 720 twips the line ends at 7586, and the word stays on it
        // only when the stops were fitted anew.
        const auto rtfWith = [](const QString &text) -> QByteArray {
            // The same paragraph stands twice so that an indent over both can show that the one
            // without the caret is fitted too.
            const QByteArray paragraph = text.toLatin1() + "\\tab in\\par ";
            return "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\pard\\tx3500 " + paragraph + paragraph
                   + "\\trowd\\cellx5000\\pard\\intbl Zelle\\cell\\row\\pard Ende\\par}";
        };
        // Line number within the paragraph and distance from the line's start in twips, for a
        // document position. The layout has to be up to date before lines are read, and the
        // position is made relative to its block because QTextLayout counts from there.
        const auto lineOf = [](const RichTextEditor &editor, int position) {
            const QTextDocument *doc = editor.document().body();
            editor.document().layoutPages();
            const QTextBlock block = doc->findBlock(position);
            const QTextLine line = block.layout()->lineForTextPosition(position - block.position());
            return QPair<int, double>(line.lineNumber(), line.cursorToX(position - block.position()) - line.x());
        };
        RichTextEditor editor;
        QString text = QStringLiteral("Start ");
        // Lengthens the text first by whole words, then by the narrow "i", so that the tab comes
        // close to 7300 twips whatever the font's exact widths are. A chunk that would pass 7300
        // isn't kept.
        for (const QString &chunk : {QStringLiteral("Lebenslauf "), QStringLiteral("i")}) {
            for (;;) {
                QVERIFY(editor.setRtf(rtfWith(text + chunk)));
                if (lineOf(editor, int(text.size() + chunk.size())).second > 7300)
                    break;
                text += chunk;
            }
        }
        // The loop ended with a text that was one chunk too long in the editor, so the accepted
        // text is loaded again.
        QVERIFY(editor.setRtf(rtfWith(text)));
        const int tab = int(text.size());
        QVERIFY(lineOf(editor, tab).second > 7200);
        QCOMPARE(lineOf(editor, tab + 1).first, 0);

        // both paragraphs indented at once (the caret's paragraph is fitted after any edit)
        editor.selectRange(0, tab + 6);
        // The first paragraph is the text, the tab, "in" and the break, so the second starts at
        // tab + 4 and the selection up to tab + 6 reaches into it.
        editor.changeParagraphIndent(true);
        QCOMPARE(lineOf(editor, tab + 1).first, 0);
        // The word now follows the tab after a small gap, not at the next stop of the 720 grid.
        QVERIFY(lineOf(editor, tab + 1).second - lineOf(editor, tab).second <= 41);

        // into the table cell, which had no tab: "Zelle" ends 4560 twips before the cell's edge
        const int cell = editor.document().body()->find(QStringLiteral("Zelle")).selectionStart();
        // "Zelle" has five letters, so the position behind it is cell + 5, or cell + 6 when
        // counted from 1.
        editor.setCaretPosition(cell + 6); // caret positions count from 1
        editor.setFocus();
        QTest::keyClick(&editor, Qt::Key_Tab);
        QTest::keyClicks(&editor, QStringLiteral("x"));
        // This cursor stands before "Zelle". The typing and undoing happen behind it, so it stays
        // in the cell's paragraph and can be used for the later checks.
        QTextCursor inCell(editor.document().body());
        inCell.setPosition(cell);
        QVERIFY(inCell.currentTable());
        QCOMPARE(inCell.block().text(), QStringLiteral("Zelle\tx"));
        // The block format holds the stops added for the layout, while TabStops::of() gives the
        // paragraph's own, of which the cell has none.
        QVERIFY(inCell.blockFormat().tabPositions().size() > 1);
        QVERIFY(TabStops::of(inCell.blockFormat()).isEmpty());
        // Two undos, for the "x" and the tab, must be enough, although the typing also changed the
        // paragraph's stops.
        editor.executeCommand(EditorCommand::Undo);
        editor.executeCommand(EditorCommand::Undo);
        QCOMPARE(inCell.block().text(), QStringLiteral("Zelle"));

        const QByteArray saved = editor.document().toRtf();
        // One \tx for each of the two paragraphs and none for the cell; a saved layout stop would
        // raise the count.
        QCOMPARE(saved.count("\\tx"), 2);
        QCOMPARE(saved.count("\\li720\\tx3500"), 2);
    }

    // Replacing tells how many places it changed. The search respects case: the "anna" in the
    // middle stays, so the count is 2 and not 3.
    void searchReplaceAndInsert()
    {
        RichTextEditor editor;
        QVERIFY(editor.setRtf("{\\rtf1 Anna und anna und Anna\\par}"));
        QCOMPARE(editor.searchReplace(QStringLiteral("Anna"), QStringLiteral("Berta")), 2);
        QCOMPARE(editor.plainText(), QStringLiteral("Berta und anna und Berta")); // "\par" ends the paragraph
        // An empty search text matches nothing and returns 0.
        QCOMPARE(editor.searchReplace(QString(), QStringLiteral("x")), 0);
        editor.setCaretPosition(1);
        // "\r\n" in inserted text becomes a paragraph break.
        editor.insertText(QStringLiteral("Kopf\r\n"));
        QCOMPARE(editor.plainText(), QStringLiteral("Kopf\r\nBerta und anna und Berta"));
        editor.setReadOnly(true);
        editor.insertText(QStringLiteral("nie"));
        // "Kopf" does stand in the text, so the 0 comes from read-only mode and not from a missing
        // match.
        QCOMPARE(editor.searchReplace(QStringLiteral("Kopf"), QStringLiteral("x")), 0);
        QVERIFY(!editor.plainText().contains(QStringLiteral("nie")));
    }

    // The footer line "page ( count )" as the output window builds it, filled per page.
    void footerWithPageNumbers()
    {
        RichTextEditor editor;
        QVERIFY(editor.setRtf("{\\rtf1 Eins\\par\\page Zwei\\par}"));
        // The commands and insertions from here to editBody() go to the footer, not to the body.
        editor.editFooter();
        editor.executeCommand(EditorCommand::AlignCenter);
        editor.executeCommand(EditorCommand::PageNumberField);
        editor.insertText(QStringLiteral(" ("));
        editor.executeCommand(EditorCommand::PageCountField);
        editor.insertText(QStringLiteral(")"));
        editor.editBody();
        const QTextDocument *footer = editor.document().footer();
        // The fields hold real digits in the document: page 1 of 2, since \page splits the body
        // into two pages.
        QCOMPARE(footer->toPlainText(), QStringLiteral("1 (2)"));
        QCOMPARE(footer->firstBlock().blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        QCOMPARE(formatAt(footer, 0).intProperty(RichProperty::Field), int(FieldKind::Page));
        // In "1 (2)" the fields are characters 0 and 3. Character 1 is the blank typed right
        // behind a field and must not take over its mark, or it would be saved as part of the
        // field.
        QCOMPARE(formatAt(footer, 1).intProperty(RichProperty::Field), 0);
        QCOMPARE(formatAt(footer, 3).intProperty(RichProperty::Field), int(FieldKind::NumPages));
        const QByteArray rtf = editor.rtfText();
        QVERIFY(rtf.contains("{\\footer "));
        // Saved as field instructions, so that a reader works the numbers out per page and doesn't
        // show a fixed "1".
        QVERIFY(rtf.contains("{\\field{\\*\\fldinst PAGE }"));
        QVERIFY(rtf.contains("{\\field{\\*\\fldinst NUMPAGES }"));
    }

    // A picture is decoded before it is taken: a JPEG that is only a header (claiming a size Qt
    // would not even try to hold) is refused with the reason; a picture too large to hold whole
    // is taken at a size that can be shown.
    void picturesAreDecodedFirst()
    {
        QTemporaryDir dir;
        const QString headerOnly = dir.filePath(QStringLiteral("riesig.jpg"));
        QVERIFY(AtomicFile::write(headerOnly, test::headerOnlyJpeg(20000, 20000)));
        const QString wide = dir.filePath(QStringLiteral("breit.png"));
        QImage image(9000, 30, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QVERIFY(image.save(wide, "PNG"));

        RichTextEditor editor;
        QVERIFY(editor.setRtf("{\\rtf1 Text\\par}"));
        // Caret positions start at 1, so 0 means the start of the text; the picture is looked for
        // at character 0 below.
        editor.setCaretPosition(0);
        const QByteArray before = editor.rtfText();
        const Expected<int, RichTextError> refused = editor.insertPictureFile(headerOnly);
        QVERIFY(!refused);
        const QString error = richTextErrorText(refused.error());
        QVERIFY2(error.contains(QStringLiteral("kein lesbares Bild")), qPrintable(error));
        // A refused picture leaves the document exactly as it was, down to the saved bytes.
        QCOMPARE(editor.rtfText(), before);

        const Expected<int, RichTextError> inserted = editor.insertPictureFile(wide);
        QVERIFY2(inserted && *inserted > 0, qPrintable(inserted ? QString() : richTextErrorText(inserted.error())));
        RichDocument back;
        QVERIFY(back.setRtf(editor.rtfText()));
        // The image format carries only a name; the pixels are found under it among the document's
        // resources.
        const QTextImageFormat f = formatAt(back.body(), 0).toImageFormat();
        const QImage stored = back.body()->resource(QTextDocument::ImageResource, QUrl(f.name())).value<QImage>();
        QVERIFY(!stored.isNull());
        // The 9000 pixel width is reduced to 4096 at most; the lower bound catches a picture made
        // much smaller than necessary.
        QVERIFY2(stored.width() <= 4096 && stored.width() >= 4000, qPrintable(QString::number(stored.width())));
        // A blue pixel from the middle shows that real content was stored, not just an empty image
        // of the right size.
        QCOMPARE(stored.pixelColor(stored.width() / 2, 0), QColor(Qt::blue));
    }

    // A picture taken out again no longer counts: a large picture inserted and removed ten
    // times leaves room for the next, and two held at once are still too many.
    void removedPicturesFreeTheirRoom()
    {
        QTemporaryDir dir;
        const QString big = dir.filePath(QStringLiteral("gross.png"));
        // 4000 x 4000 is 16 million pixels: one such picture is accepted, while two together, 32
        // million, are refused.
        QImage image(4000, 4000, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(big, "PNG"));
        RichTextEditor editor;
        QVERIFY(editor.setRtf("{\\rtf1 Text\\par}"));
        // Returns the picture's id or -1, together with the error text. The checks stay in the
        // test itself, because QVERIFY leaves a function with a plain return and can't stand in
        // one that returns a value.
        const auto insert = [&editor, &big] {
            const Expected<int, RichTextError> id = editor.insertPictureFile(big);
            return std::pair(id ? *id : -1, id ? QString() : richTextErrorText(id.error()));
        };
        for (int i = 0; i < 10; ++i) {
            editor.setCaretPosition(0);
            const auto [id, error] = insert();
            QVERIFY2(id > 0, qPrintable(QString::number(i) + u": " + error));
            // Takes the picture out again. If it still counted, the second round would already
            // stand at 32 million pixels and fail.
            editor.removeRange(0, 1);
            QVERIFY(!formatAt(editor.document().body(), 0).isImageFormat());
        }
        editor.setCaretPosition(0);
        const auto [held, heldError] = insert();
        QVERIFY2(held > 0, qPrintable(heldError));
        const auto [second, error] = insert();
        QCOMPARE(second, -1);
        QVERIFY2(error.contains(QStringLiteral("Bildpunkte")), qPrintable(error));
    }

    // Follows one small picture from the text to the watermark, then checks drawn lines, zoom
    // limits and margins.
    void picturesWatermarkLinesZoom()
    {
        QTemporaryDir dir;
        QImage image(30, 20, QImage::Format_RGB32);
        image.fill(Qt::green);
        const QString png = dir.filePath(QStringLiteral("bild.bmp"));
        QVERIFY(image.save(png, "BMP"));
        RichTextEditor editor;
        QVERIFY(editor.setRtf("{\\rtf1 Text\\par}"));
        editor.setCaretPosition(1);
        const Expected<int, RichTextError> missing = editor.insertPictureFile(dir.filePath(QStringLiteral("fehlt.png")));
        QVERIFY(!missing);
        QVERIFY(!richTextErrorText(missing.error()).isEmpty());
        const Expected<int, RichTextError> inserted = editor.insertPictureFile(png);
        QVERIFY2(inserted, qPrintable(inserted ? QString() : richTextErrorText(inserted.error())));
        const int id = *inserted;
        QVERIFY(id > 0);
        // The size is given in twips and kept in pixels of 15 twips: 1500 becomes 100 and 750
        // becomes 50.
        QVERIFY(editor.setPictureSize(id, 1500, 750));
        QVERIFY(formatAt(editor.document().body(), 0).isImageFormat());
        QCOMPARE(formatAt(editor.document().body(), 0).toImageFormat().width(), 100.0);
        RichDocument withPicture;
        QVERIFY(withPicture.setRtf(editor.rtfText()));
        QCOMPARE(formatAt(withPicture.body(), 0).toImageFormat().height(), 50.0);

        // The picture moves: it leaves the text and becomes the watermark. A second call with the
        // same id finds no picture in the text and returns false.
        QVERIFY(editor.setWatermarkPicture(id, true));
        QVERIFY(!formatAt(editor.document().body(), 0).isImageFormat());
        QVERIFY(!editor.setWatermarkPicture(id, true));
        editor.insertLineObject(100, 200, 3000, 200);
        RichDocument back;
        // The picture's green 0/255/0 comes back as 179/255/179: 30 percent of the colour on
        // white, since 255 x 0.7 is 178.5, rounded up.
        QVERIFY(back.setRtf(editor.rtfText()));
        // written as the page shows it, washed out: readers differ on a picture's own washout
        QCOMPARE(back.watermark().image.pixelColor(0, 0), QColor(179, 255, 179));
        QCOMPARE(back.watermark().image.size(), QSize(30, 20));
        QCOMPARE(back.lines().size(), 1);
        // The third number of a line is the x of its end, not its length, which would be 2900.
        QCOMPARE(back.lines().at(0).x2, 3000);

        // The zoom is held between 26 and 200; values outside move to the nearer limit.
        editor.setZoom(10);
        QCOMPARE(editor.zoom(), 26);
        editor.setZoom(500);
        QCOMPARE(editor.zoom(), 200);
        editor.setMargins(1000, 1000, 800, 800);
        QCOMPARE(editor.document().pageSetup().marginLeft, 1000);
    }

    // Spell-check marks show on screen, never in what is printed.
    void spellMarksOnScreenOnly()
    {
        RichTextEditor editor;
        editor.resize(900, 400);
        QVERIFY(editor.setRtf("{\\rtf1\\fs40 Fehlerr hier\\par}"));
        editor.setZoom(100);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor, test::HangLimitMs));
        // Counted before the marks are set, so that anything red in the viewport already doesn't
        // pass for a mark.
        const int before = redPixels(editor.viewport()->grab().toImage());
        // Covers the seven letters of "Fehlerr", characters 0 to 6.
        editor.setSpellMarks({{0, 7}});
        const int after = redPixels(editor.viewport()->grab().toImage());
        QVERIFY2(after > before + 10, qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(after)));

        // An A4 page at 96 dots per inch: 210 mm are 794 pixels and 297 mm are 1123.
        QImage page(794, 1123, QImage::Format_RGB32);
        QPainter painter(&page);
        // The marks are still set in the editor while its document is painted here, so a mark that
        // leaked into the document would show as red.
        PageRenderer(editor.document()).paintPage(&painter, 0, QRectF(page.rect()));
        // The painter has to let go of the image before its pixels are read.
        painter.end();
        QCOMPARE(redPixels(page), 0);
    }

    // Prints into a PDF, which needs no real printer, and reads the text back with pdftotext to
    // see that both pages arrived.
    void printThroughPrinter()
    {
        RichTextEditor editor;
        QVERIFY(editor.setRtf("{\\rtf1 Seite eins\\par\\page Seite zwei\\par}"));
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("druck.pdf")));
        const RichTextDone printed = editor.print(&printer);
        QVERIFY2(printed, qPrintable(richTextErrorText(printed)));
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        QVERIFY2(!pdftotext.isEmpty(), "poppler-utils missing: run scripts/install-deps");
        QProcess process;
        process.start(pdftotext, {dir.filePath(QStringLiteral("druck.pdf")), QStringLiteral("-")});
        QVERIFY(process.waitForFinished(30000));
        const QString text = QString::fromUtf8(process.readAllStandardOutput());
        QVERIFY2(text.contains(QStringLiteral("Seite eins")) && text.contains(QStringLiteral("Seite zwei")), qPrintable(text));
        // pdftotext ends each page with a form feed, so two of them mean two pages.
        QCOMPARE(text.count(u'\f'), 2);
    }

    // The draft print: the chosen printer gets the pages; a failure reaches the user with its
    // reason, a cancel prints and tells nothing.
    void printAskedTellsFailure()
    {
        RichTextEditor editor;
        QVERIFY(editor.setRtf("{\\rtf1 Entwurf\\par}"));
        QTemporaryDir dir;
        QList<Prompt> told;
        // Stands in for the message box: it notes what the user would be told and answers at once,
        // so the test doesn't wait for a click.
        const AskFunction ask = [&told](const Prompt &prompt) {
            told.append(prompt);
            return Prompt::Answer::Ok;
        };
        // Sets a chooser that points the printer at `file` and answers `chosen`, then prints. Both
        // values are copied into the chooser, as it can outlive this call's parameters.
        const auto printTo = [&](const QString &file, bool chosen) {
            editor.setPrinterChooser([file, chosen](QPrinter &printer) {
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(file);
                return chosen;
            });
            editor.printAsked(nullptr, ask);
        };
        printTo(dir.filePath(QStringLiteral("druck.pdf")), true);
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("druck.pdf"))).size() > 0);
        // The chooser sets the output file even though it answers false, so the missing file shows
        // that the answer alone stopped the print.
        printTo(dir.filePath(QStringLiteral("nicht.pdf")), false);
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("nicht.pdf"))));
        // Neither the successful print nor the cancelled one told anything, so the single message
        // counted below belongs to the failure.
        QVERIFY(told.isEmpty());
        // The folder "fehlt" was not created, so the PDF can't be written there.
        printTo(dir.filePath(QStringLiteral("fehlt/druck.pdf")), true);
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.first().title, QStringLiteral("Fehler beim Drucken"));
        const QString check = QStringLiteral("Bitte Drucker überprüfen!");
        QVERIFY2(told.first().text.startsWith(check) && told.first().text.size() > check.size() + 4,
                 qPrintable(told.first().text)); // with the reason
    }

    // A left click must report the button and move the caret; a right click must be reported as
    // well.
    void mouseSignals()
    {
        RichTextEditor editor;
        editor.resize(900, 600);
        QVERIFY(editor.setRtf("{\\rtf1\\fs24 Ein ziemlich langer Satz zum Klicken\\par}"));
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor, test::HangLimitMs));
        QSignalSpy pressed(&editor, &RichTextEditor::mousePressed);
        QSignalSpy caret(&editor, &RichTextEditor::caretMoved);
        // Left edge of the page, which is 794 pixels wide at this zoom and centred in the
        // viewport.
        const int left = (editor.viewport()->width() - 794) / 2;
        // RTF's default margins are 1800 twips at the left and 1440 at the top, or 120 and 96
        // pixels at 15 twips each. The click is 94 pixels into the text and 8 below its upper
        // edge, on the first line.
        QTest::mouseClick(editor.viewport(), Qt::LeftButton, {}, QPoint(left + 120 + 94, 16 + 96 + 8));
        QCOMPARE(pressed.count(), 1);
        QVERIFY(caret.count() >= 1);
        QVERIFY(editor.caretPosition() > 5);
        QTest::mouseClick(editor.viewport(), Qt::RightButton, {}, QPoint(200, 200));
        // The second signal belongs to the right click, and its first argument is the button.
        QCOMPARE(pressed.at(1).at(0).value<Qt::MouseButton>(), Qt::RightButton);
    }
};

// Makes a main() with a QApplication, which widgets need. The moc file is included after it
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestRichTextEditor)
#include "tst_richtexteditor.moc"
