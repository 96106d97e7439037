#pragma once

#include "richtext/RichDocument.h"
#include "richtext/ui/Printing.h"

#include <QAbstractScrollArea>
#include <QHash>
#include <QList>
#include <QTextCursor>

#include <atomic>
#include <memory>

class QPrinter;
class QMimeData;

namespace kd {

// Editor command ids that the windows send; values as the output window uses them.
namespace EditorCommand {
enum : int {
    SelectAll = 625, Cut = 628, Copy = 629, Paste = 630, InsertPicture = 632, Search = 633, Replace = 636,
    Undo = 638, Print = 643, PageSetup = 644, PrinterSetup = 645, Bold = 648, Underline = 649, Italic = 650,
    StrikeOut = 651, TextColor = 654, FontDialog = 655, AlignLeft = 656, AlignCenter = 657, AlignRight = 658,
    Justify = 663, HeaderFooter = 677, DoubleUnderline = 688, FormattingMarks = 692, TextBackground = 711,
    PrintPreview = 717, PageNumberField = 719, Bullets = 729, Initialize = 744, Redo = 747, Numbering = 748,
    PageCountField = 752, DateField = 770, AlignLeftPicture = 772, PageBreak = 773,
};
}

// The rich-text editor with its page view: sheets of the document's paper size with margins,
// watermark, header and footer and line objects, zoomable from 26 % to 200 %. Editing goes to
// the body, or to the header or footer after editHeader()/editFooter().
class RichTextEditor : public QAbstractScrollArea
{
    Q_OBJECT

public:
    enum class Part { Body, Header, Footer };
    // Font at the caret; style adds 1 underline, 2 bold, 4 italic.
    struct FontInfo
    {
        QString name;
        double pointSize = 0;
        int style = 0;
    };

    explicit RichTextEditor(QWidget *parent = nullptr);
    ~RichTextEditor() override;

    RichDocument &document() { return m_document; }
    const RichDocument &document() const { return m_document; }

    // The file's text shown, or why not; the editor keeps what it showed on failure.
    RichTextDone loadFile(const QString &path);
    // As loadFile(), but the file is read and laid out on a worker thread, so that the window
    // keeps answering meanwhile: the text shows once it is read (a file that is refused or
    // unreadable leaves the editor as it was). A later load, or dropBackgroundLoad(), drops what
    // an earlier one reads.
    void loadFileInBackground(const QString &path);
    void dropBackgroundLoad();
    // Whether the last background load has yet to show its text.
    bool loadingInBackground() const { return m_backgroundPending; }
    RichTextDone saveFile(const QString &path) const;
    RichTextDone setRtf(const QByteArray &rtf);
    // As setRtf(), but a text that differs from the shown one only in some paragraphs changes
    // just those (RichDocument::updateRtf), so that layout and paint follow the change: for a
    // preview redrawn at every keystroke.
    RichTextDone updateRtf(const QByteArray &rtf);
    QByteArray rtfText() const;
    // The body as plain text with CR LF between paragraphs.
    QString plainText() const;

    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return m_readOnly; }

    // A fixed zoom in percent; it ends a zoom that follows the width.
    void setZoom(int percent);
    // The zoom follows the editor's width: the page is shown as wide as the editor, never
    // larger than at 100 % (a pane narrower than a page shows the whole line, not a cut one).
    void setZoomFollowsWidth();
    // The zoom the page is shown at, in percent.
    int zoom() const;

    // Caret by 1-based character position of the edited part, clamped to its end; scrolled into view.
    void setCaretPosition(int position);
    int caretPosition() const;
    // Selects the absolute character range [start, end) of the edited part.
    void selectRange(int start, int end);
    // Removes the absolute character range [start, end) of the edited part, as one edit.
    void removeRange(int start, int end);
    QString selectedText() const;

    void insertText(const QString &text);
    FontInfo fontAtCaret() const;
    void setSelectionFont(const QString &family);
    void setSelectionPointSize(double points);
    void setSelectionColor(const QColor &color);
    void setSelectionBackground(const QColor &color);
    void changeParagraphIndent(bool increase);
    // The paragraphs of the edited text from the one that holds `first` up to the one before
    // the paragraph that holds `next` stand on the page of the paragraph after them
    // (document positions from 0).
    void keepWithNext(int first, int next);
    void setMargins(int left, int right, int top, int bottom); // twips

    // Selects the next occurrence after the caret or selection, ignoring case; false when the
    // text holds none from there on.
    bool findNext(const QString &text);
    // The page's paper and margins, as a page set-up dialog changes them: an edit of the text.
    void setPageSetup(const PageSetup &setup);

    // Replaces every occurrence; returns the number of replacements.
    int searchReplace(const QString &search, const QString &replacement, bool caseSensitive = true);

    void editHeader();
    void editFooter();
    void editBody();
    Part editedPart() const { return m_part; }

    // Pictures: inserted at the caret, returning an id for the calls below, or why not (ReadOnly
    // in a read-only editor).
    Expected<int, RichTextError> insertPictureFile(const QString &path);
    bool setPictureSize(int id, int widthTwips, int heightTwips);
    bool setWatermarkPicture(int id, bool washedOut);
    void insertLineObject(int x1, int y1, int x2, int y2);
    // The page background from a picture file (see Watermark: no size stretches it over the
    // sheet), or none; the reason when the file is no picture.
    RichTextDone setWatermarkFile(const QString &path, bool washedOut, int widthTwips = 0, int heightTwips = 0);
    void clearWatermark();

    // Runs an editor command id; returns false for ids it does not know.
    bool executeCommand(int id);

    bool showsFormattingMarks() const { return m_formattingMarks; }
    // Spell-check marks, drawn on screen only: ranges of body character positions (0-based).
    void setSpellMarks(const QList<QPair<int, int>> &ranges);

    RichTextDone print(QPrinter *printer) const;
    // The draft print of a preview: the print dialog over `parent`, then the pages on the chosen
    // printer; a failure is put to the user through `ask`.
    void printAsked(QWidget *parent, const AskFunction &ask) const;
    // The print dialog of printAsked(); tests choose without it.
    void setPrinterChooser(Printing::Chooser chooser) { m_printerChooser = std::move(chooser); }
    int pageCount() const;

Q_SIGNALS:
    void modified();
    void caretMoved();
    void mousePressed(Qt::MouseButton button, int x, int y);
    void mouseReleased(Qt::MouseButton button, int x, int y);
    void mouseMoved(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y);
    void keyPressed(int key, Qt::KeyboardModifiers modifiers);
    // A command that needs a dialog of the window (picture, search, colours, fonts, page and
    // printer setup, print, preview): the window shows it and calls the matching operation.
    void dialogRequested(int command);
    // The shown zoom changed (a new zoom, or the width it follows).
    void zoomChanged(int percent);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QTextDocument *editedDocument() const;
    RichTextDone load(const QByteArray &rtf, bool keep);
    // Shows `read` in place of the text shown.
    void showDocument(RichDocument &read);
    void attachDocument();
    // The loaded text shown from its start; `repaint`: all of it painted anew.
    void showLoadedDocument(bool repaint);
    QRect viewportRect(const QRectF &layoutRect) const; // the rows of the view that show it
    void resetCursor();
    void updateScrollBars();
    double scale() const;
    void zoomMayHaveChanged();
    QRectF pageRect(int page) const;     // in viewport coordinates
    QPointF documentToViewport(const QPointF &layoutPoint) const; // from layout pixels
    int hitTest(const QPoint &viewportPoint) const;
    QRectF caretRect() const;            // in viewport coordinates
    void ensureCaretVisible();
    void mergeCharFormat(const QTextCharFormat &format);
    void toggleCharProperty(int command);
    void setAlignment(Qt::Alignment alignment);
    void toggleList(QTextListFormat::Style style);
    void insertField(FieldKind kind);
    // Return: a new paragraph. One begun behind a paragraph that keeps with the next keeps with
    // nothing: what is typed there is text of its own, and a run of keeps grows no longer by it.
    void insertParagraph();
    void copy() const;
    void cut();
    void paste();
    void insertFromMimeData(const QMimeData *mime);
    void afterEdit();
    // After a paragraph format change: the layout's hidden tab stops follow the indents.
    void fitTabStops();

    RichDocument m_document;
    QTextCursor m_cursor;
    Part m_part = Part::Body;
    bool m_readOnly = false;
    bool m_formattingMarks = false;
    bool m_loading = false;
    bool m_hasFocus = false;
    int m_zoom = 100;
    bool m_followsWidth = false;
    int m_shownZoom = 100;
    QList<QPair<int, int>> m_spellMarks;
    QHash<int, QString> m_pictureIds; // id → resource name in the body
    int m_nextPictureId = 1;
    Printing::Chooser m_printerChooser;
    // The number of the last background load; a worker reads only while its number is the last.
    std::shared_ptr<std::atomic<int>> m_backgroundLoad = std::make_shared<std::atomic<int>>(0);
    bool m_backgroundPending = false;
};

} // namespace kd
