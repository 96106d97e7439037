/*
 * Shows a rich document as a column of sheets and edits it through one text cursor, which stands
 * in the body, the header or the footer. The text documents measure in layout units and the view
 * in pixels; painting, caret and scrolling rest on the conversion between the two and on the place
 * of each sheet. The edits here change text through a cursor and then refit tabs and page breaks
 * before the scroll bars are sized and the view repainted. A load exchanges the document while
 * m_loading silences modified(), and a background load counts only while its number is the latest.
 */
#include "richtext/ui/RichTextEditor.h"

#include "record/AtomicFile.h"
#include "richtext/PageRenderer.h"

#include <QAbstractTextDocumentLayout>
#include <QFutureWatcher>
#include <QPromise>
#include <QThreadPool>
#include <QPainter>
#include <QPrinter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextList>

#include <cmath>

namespace kd {

namespace {

// Pixels around and between the sheets. The gap does not grow with the zoom, so it is added after
// scaling wherever positions and scroll ranges are worked out.
constexpr int PageGap = 16;

} // namespace

RichTextEditor::RichTextEditor(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setMouseTracking(true);
    setMouseTracking(true);
    attachDocument();
}

RichTextEditor::~RichTextEditor()
{
    // A worker still reading uses the font database, which must outlive it.
    dropBackgroundLoad();
    // Overtaken loads may still have their watchers here, so several can be waited for; the number
    // raised above lets their workers give up early.
    for (QFutureWatcherBase *watcher : findChildren<QFutureWatcherBase *>(Qt::FindDirectChildrenOnly))
        watcher->waitForFinished();
}

QTextDocument *RichTextEditor::editedDocument() const
{
    switch (m_part) {
    case Part::Header:
        return m_document.header();
    case Part::Footer:
        return m_document.footer();
    case Part::Body:
        break;
    }
    return m_document.body();
}

// Meant for text documents that are not connected yet: a second run on the same ones would emit
// modified() twice for each change.
void RichTextEditor::attachDocument()
{
    for (QTextDocument *doc : {m_document.body(), m_document.header(), m_document.footer()}) {
        doc->setUndoRedoEnabled(true);
        connect(doc, &QTextDocument::contentsChange, this, [this](int, int, int) {
            // contentsChange reports formatting as well as typing, so without this test an update
            // in place would count as an edit by the user.
            if (!m_loading)
                Q_EMIT modified();
        });
    }
    showLoadedDocument(true);
}

void RichTextEditor::showLoadedDocument(bool repaint)
{
    // Set before resetCursor(), which makes its cursor in the document of the current part.
    m_part = Part::Body;
    m_pictureIds.clear();
    resetCursor();
    updateScrollBars();
    if (repaint)
        viewport()->update();
    // Another paper size shows at another zoom when the zoom follows the width.
    if (m_followsWidth)
        zoomMayHaveChanged();
}

QRect RichTextEditor::viewportRect(const QRectF &layoutRect) const
{
    const QRect view = viewport()->rect();
    if (layoutRect.isEmpty())
        return {};
    // While the header or footer is edited, documentToViewport() measures from that part's origin
    // and cannot place an area of the body, so the whole view stands in.
    if (m_part != Part::Body)
        return view;
    const double sheet = RichDocument::toLayout(RichDocument::toUnits(m_document.pageSetup().paperHeight));
    const double top = documentToViewport(QPointF(0, layoutRect.top())).y();
    // A rect that reaches past the last page stands for everything below its top.
    const double bottom = layoutRect.bottom() >= pageCount() * sheet ? view.bottom()
                                                                      : documentToViewport(QPointF(0, layoutRect.bottom())).y();
    // The strip spans the full width and is rounded outwards with a pixel to spare: a top of 100.4
    // and a bottom of 120.2 give the rows 99 to 121.
    return QRect(view.left(), int(std::floor(top)) - 1, view.width(), int(std::ceil(bottom - top)) + 3).intersected(view);
}

void RichTextEditor::resetCursor()
{
    m_cursor = QTextCursor(editedDocument());
}

namespace {

// Each margin gets at most a third of the paper, so at least a third is left for the text in both
// directions. On a paper 11906 wide the left and right margins stop at 3968 each, which leaves
// 3970.
PageSetup withMargins(PageSetup p, int left, int right, int top, int bottom)
{
    p.marginLeft = std::clamp(left, 0, p.paperWidth / 3);
    p.marginRight = std::clamp(right, 0, p.paperWidth / 3);
    p.marginTop = std::clamp(top, 0, p.paperHeight / 3);
    p.marginBottom = std::clamp(bottom, 0, p.paperHeight / 3);
    return p;
}

} // namespace

RichTextDone RichTextEditor::setRtf(const QByteArray &rtf)
{
    return load(rtf, false);
}

RichTextDone RichTextEditor::updateRtf(const QByteArray &rtf)
{
    return load(rtf, true);
}

// With `keep` the document is asked to change in place, and `kept` tells whether it did. If it did
// not, the text documents are connected and the whole view is painted. On an error neither the
// cursor nor the view is touched here.
RichTextDone RichTextEditor::load(const QByteArray &rtf, bool keep)
{
    const QScopedValueRollback loading(m_loading, true);
    bool kept = false;
    const RichTextDone ok = keep ? m_document.updateRtf(rtf, {}, &kept) : m_document.setRtf(rtf);
    if (ok && kept) {
        // The same text documents, still connected: only what changed is painted anew.
        showLoadedDocument(false);
        // The areas are converted only now, because viewportRect() depends on the part and the
        // scroll bars that showLoadedDocument() has just set.
        for (const QRectF &area : m_document.changedAreas())
            viewport()->update(viewportRect(area));
    }
    else if (ok)
        attachDocument();
    return ok;
}

RichTextDone RichTextEditor::loadFile(const QString &path)
{
    // A file that cannot be read leaves the shown document as it was.
    const FileBytes bytes = AtomicFile::read(path, RichDocument::MaxFileBytes);
    if (!bytes)
        return Unexpected<RichTextError>{RichTextError::unreadable(bytes.error())};
    return setRtf(*bytes);
}

namespace {

// What a worker read: the document, when it was read whole.
struct BackgroundRead
{
    // Held by pointer because taking a result from a future copies it; null when the read failed
    // or was dropped.
    std::shared_ptr<RichDocument> document;
};

// The preview reads have a pool of their own: work that waits on other processes in the global
// pool never holds a preview back.
Q_GLOBAL_STATIC(QThreadPool, previewReads)

} // namespace

// Starts a load that overtakes the earlier ones. Each call takes the next number from the shared
// counter, and only the holder of the latest number may show its document: when load 5 starts
// while 4 is reading, 4 stops at its next comparison and its result is passed over. A failed read
// ends without a message and keeps the shown document.
void RichTextEditor::loadFileInBackground(const QString &path)
{
    const int load = ++*m_backgroundLoad;
    m_backgroundPending = true;
    auto promise = std::make_shared<QPromise<BackgroundRead>>();
    auto *watcher = new QFutureWatcher<BackgroundRead>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, load] {
        // Done before the number is compared, so that overtaken loads lose their watcher too;
        // deferred, because the watcher is the sender of the signal being handled.
        watcher->deleteLater();
        if (load != m_backgroundLoad->load())
            return;
        m_backgroundPending = false;
        // result() needs a result to be there, so a future that ended without one is taken as a
        // read without a document.
        const BackgroundRead read = watcher->future().resultCount() > 0 ? watcher->result() : BackgroundRead{};
        if (read.document)
            showDocument(*read.document);
    });
    watcher->setFuture(promise->future());
    promise->start();
    // The worker uses nothing of the editor itself: the path, the number, the handle of the
    // counter and the editor's thread are all copied here, in the calling thread.
    previewReads()->start([promise, path, load, last = m_backgroundLoad, gui = thread()] {
        BackgroundRead read;
        // A load dropped before its turn came reads nothing.
        if (last->load() == load) {
            auto document = std::make_shared<RichDocument>();
            // A load dropped while it reads gives up there.
            document->setStop([&last, load] { return last->load() != load; });
            const FileBytes bytes = AtomicFile::read(path, RichDocument::MaxFileBytes);
            if (bytes && document->setRtf(*bytes) && last->load() == load) {
                // The stop function refers to a capture of this task, so it has to go before the
                // document outlives the task.
                document->setStop({});
                // An object can be pushed to another thread only from the thread it lives in, so
                // the worker hands the document over itself, before the editor can see it.
                document->moveToThread(gui);
                read.document = std::move(document);
            }
        }
        // Delivered for a failed or dropped read as well: the handler must run to delete the
        // watcher and, for the latest load, to end the pending state.
        promise->addResult(std::move(read));
        promise->finish();
    });
}

void RichTextEditor::dropBackgroundLoad()
{
    // Raising the number is enough: a running worker gives up at its next comparison, and the
    // handler ignores a result that is already on its way.
    ++*m_backgroundLoad;
    m_backgroundPending = false;
}

void RichTextEditor::showDocument(RichDocument &read)
{
    const QScopedValueRollback loading(m_loading, true);
    // After the swap m_cursor still refers to the former text, so attachDocument() has to follow
    // at once to make a new cursor and connect the new documents.
    m_document.swap(read);
    attachDocument();
}

RichTextDone RichTextEditor::saveFile(const QString &path) const
{
    return m_document.save(path);
}

QByteArray RichTextEditor::rtfText() const
{
    return m_document.toRtf();
}

QString RichTextEditor::plainText() const
{
    return m_document.plainText();
}

void RichTextEditor::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    viewport()->setCursor(readOnly ? Qt::ArrowCursor : Qt::IBeamCursor);
    viewport()->update();
}

void RichTextEditor::setZoom(int percent)
{
    // An explicit zoom is held to 26 to 200 percent and ends the following of the width, which has
    // a range of its own in scale(), 10 to 100 percent.
    m_zoom = std::clamp(percent, 26, 200);
    m_followsWidth = false;
    updateScrollBars();
    viewport()->update();
    zoomMayHaveChanged();
}

void RichTextEditor::setZoomFollowsWidth()
{
    m_followsWidth = true;
    updateScrollBars();
    viewport()->update();
    zoomMayHaveChanged();
}

int RichTextEditor::zoom() const
{
    // Cut to whole percent while following the width: a scale of 0.758 reads as 75.
    return m_followsWidth ? int(scale() * 100) : m_zoom;
}

double RichTextEditor::scale() const
{
    if (!m_followsWidth)
        return m_zoom / 100.0;
    // Measured as if the vertical scroll bar were shown, so that it coming and going does not
    // change the zoom.
    const double sheet = PageRenderer(m_document).pageSize().width();
    const int room = maximumViewportSize().width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this)
                     - 2 * PageGap;
    // Shrinks a sheet to fit but does not enlarge it. With a scroll bar of 16 pixels, a view 600
    // wide leaves 552, which gives about 0.695 for a sheet 794 wide; a view 900 wide leaves 852
    // and the scale stays at 1.
    return sheet > 0 ? std::clamp(room / sheet, 0.1, 1.0) : 1.0;
}

void RichTextEditor::zoomMayHaveChanged()
{
    const int shown = zoom();
    if (shown == m_shownZoom)
        return;
    // Stored before the signal goes out, so that a slot which leads back here finds nothing new to
    // report.
    m_shownZoom = shown;
    Q_EMIT zoomChanged(shown);
}

int RichTextEditor::pageCount() const
{
    return m_document.layoutPages();
}

void RichTextEditor::updateScrollBars()
{
    const QSizeF sheet = PageRenderer(m_document).pageSize() * scale();
    const int pages = pageCount();
    const int width = int(sheet.width()) + 2 * PageGap;
    // One gap follows each sheet and one stands above the first: three sheets of 1000 pixels need
    // 3 * 1016 + 16 = 3064, so a view 700 high scrolls from 0 to 2364.
    const int height = int(pages * (sheet.height() + PageGap)) + PageGap;
    const QSize view = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, width - view.width()));
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setRange(0, std::max(0, height - view.height()));
    verticalScrollBar()->setPageStep(view.height());
    verticalScrollBar()->setSingleStep(20);
}

QRectF RichTextEditor::pageRect(int page) const
{
    const QSizeF sheet = PageRenderer(m_document).pageSize() * scale();
    // A sheet narrower than the view is centred, 500 pixels in a view of 800 starting at 150. A
    // wider one starts at the gap, so that scrolling can reach its left edge.
    const double x = std::max<double>(PageGap, (viewport()->width() - sheet.width()) / 2.0) - horizontalScrollBar()->value();
    const double y = PageGap + page * (sheet.height() + PageGap) - verticalScrollBar()->value();
    return {QPointF(x, y), sheet};
}

// Turns a point of the edited part, in layout units, into viewport pixels. The body's layout is
// one strip of whole sheets without gaps: with sheets 1000 units high, y = 2500 lies 500 units
// down the page of index 2, and pageRect() adds the gaps and the scroll position.
QPointF RichTextEditor::documentToViewport(const QPointF &layoutPoint) const
{
    const QPointF point = layoutPoint / RichDocument::LayoutScale;
    const PageSetup &p = m_document.pageSetup();
    const double sheetHeight = RichDocument::toUnits(p.paperHeight);
    if (m_part == Part::Body) {
        const int page = std::max(0, int(point.y() / sheetHeight));
        const QRectF rect = pageRect(page);
        return rect.topLeft() + QPointF(point.x(), point.y() - page * sheetHeight) * scale();
    }
    // Header and footer are edited on the first sheet. footerY is measured from the lower edge of
    // the paper to the lower edge of the footer, so a footer that grows starts higher up.
    QPointF origin(RichDocument::toUnits(p.marginLeft), RichDocument::toUnits(p.headerY));
    if (m_part == Part::Footer)
        origin.setY(RichDocument::toUnits(p.paperHeight - p.footerY)
                    - RichDocument::fromLayout(m_document.footer()->size().height()));
    return pageRect(0).topLeft() + (origin + point) * scale();
}

int RichTextEditor::hitTest(const QPoint &viewportPoint) const
{
    const int pages = pageCount();
    int page = 0;
    // The last sheet that begins at or above the point wins: a click in the gap below a sheet
    // belongs to that sheet, and one above the first sheet to the first.
    for (int i = 0; i < pages; ++i) {
        if (viewportPoint.y() >= pageRect(i).top())
            page = i;
    }
    if (m_part != Part::Body)
        page = 0;
    const QPointF local = (QPointF(viewportPoint) - pageRect(page).topLeft()) / scale();
    const PageSetup &p = m_document.pageSetup();
    QPointF point = local;
    if (m_part == Part::Body) {
        point.ry() += page * RichDocument::toUnits(p.paperHeight);
    } else {
        // The viewport place of the part's own origin, which makes this the reverse of
        // documentToViewport().
        const QPointF origin = documentToViewport(QPointF(0, 0));
        point = (QPointF(viewportPoint) - origin) / scale();
    }
    const int position = editedDocument()->documentLayout()->hitTest(point * RichDocument::LayoutScale, Qt::FuzzyHit);
    // characterCount() includes the final paragraph separator, so the last place for the cursor is
    // one less; a point without a hit goes there.
    return position < 0 ? editedDocument()->characterCount() - 1 : position;
}

QRectF RichTextEditor::caretRect() const
{
    const QTextDocument *doc = editedDocument();
    const QTextBlock block = doc->findBlock(m_cursor.position());
    if (!block.isValid())
        return {};
    const QRectF blockRect = doc->documentLayout()->blockBoundingRect(block);
    const QTextLayout *layout = block.layout();
    double x = blockRect.left();
    double y = blockRect.top();
    double height = blockRect.height();
    // Line positions are relative to their block, so they are added to the block's corner. In a
    // wrapped paragraph the caret is only as tall as its line; without a laid-out line the block's
    // own rectangle serves.
    if (layout && layout->lineCount() > 0) {
        const int relative = m_cursor.position() - block.position();
        const QTextLine line = layout->lineForTextPosition(relative);
        if (line.isValid()) {
            x += line.cursorToX(relative);
            y += line.y();
            height = line.height();
        }
    }
    const QPointF top = documentToViewport(QPointF(x, y));
    return {top, QSizeF(std::max(1.0, scale()), RichDocument::fromLayout(height) * scale())};
}

// Scrolls only as far as needed, plus 20 pixels. The caret is already in viewport pixels, so its
// overshoot can be added to the scroll value: a top of -35 at value 500 leads to 445. The bars
// clamp to their range, so updateScrollBars() has to come first after a change of the text.
void RichTextEditor::ensureCaretVisible()
{
    const QRectF caret = caretRect();
    const QRect view = viewport()->rect();
    if (caret.top() < view.top())
        verticalScrollBar()->setValue(verticalScrollBar()->value() + int(caret.top()) - 20);
    else if (caret.bottom() > view.bottom())
        verticalScrollBar()->setValue(verticalScrollBar()->value() + int(caret.bottom() - view.bottom()) + 20);
    if (caret.left() < view.left())
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + int(caret.left()) - 20);
    else if (caret.right() > view.right())
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + int(caret.right() - view.right()) + 20);
}

// `position` counts from 1, as caretPosition() returns it, while the text cursor counts from 0.
// Positions outside the text are moved to its nearest end.
void RichTextEditor::setCaretPosition(int position)
{
    const int end = editedDocument()->characterCount() - 1;
    const bool selected = m_cursor.hasSelection();
    // Kept from before the move, so that the old caret is wiped in the same repaint that draws the
    // new one.
    const QRectF before = caretRect();
    m_cursor.setPosition(std::clamp(position - 1, 0, end));
    updateScrollBars();
    ensureCaretVisible(); // a scroll repaints the whole view
    // The caret is drawn where the editor has the focus and takes input.
    if (selected)
        viewport()->update();
    else if (m_hasFocus && !m_readOnly)
        viewport()->update(before.united(caretRect()).toAlignedRect().adjusted(-1, -1, 1, 1));
    Q_EMIT caretMoved();
}

int RichTextEditor::caretPosition() const
{
    return m_cursor.position() + 1;
}

// Both positions count from 0, unlike those of setCaretPosition(). The caret ends up at `end`,
// which may lie before `start`.
void RichTextEditor::selectRange(int start, int end)
{
    const int last = editedDocument()->characterCount() - 1;
    m_cursor.setPosition(std::clamp(start, 0, last));
    m_cursor.setPosition(std::clamp(end, 0, last), QTextCursor::KeepAnchor);
    ensureCaretVisible();
    viewport()->update();
    Q_EMIT caretMoved();
}

void RichTextEditor::removeRange(int start, int end)
{
    if (m_readOnly)
        return;
    const int last = editedDocument()->characterCount() - 1;
    m_cursor.setPosition(std::clamp(start, 0, last));
    m_cursor.setPosition(std::clamp(end, 0, last), QTextCursor::KeepAnchor);
    m_cursor.removeSelectedText();
    afterEdit();
    Q_EMIT caretMoved();
}

QString RichTextEditor::selectedText() const
{
    QString text = m_cursor.selectedText();
    // Qt separates paragraphs in a selection with U+2029. One position in the document becomes two
    // characters here, so the length of the result can exceed that of the selection.
    text.replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
    return text;
}

void RichTextEditor::fitTabStops()
{
    m_document.fitTabStops(m_cursor.document(), m_cursor.selectionStart(), m_cursor.selectionEnd());
}

void RichTextEditor::afterEdit()
{
    // A tab typed into a table cell (or a paragraph joined to one) gets the layout's stops
    // there; other paragraphs have them since the load.
    if (!m_readOnly && m_cursor.block().text().contains(u'\t'))
        m_document.fitTabStops(m_cursor.document(), m_cursor.position(), m_cursor.position());
    // Headings move to the page of their text again where the edit parted them.
    if (m_part == Part::Body)
        m_document.keepWithNext(true);
    // The steps above can move text and change the number of pages, so the scroll ranges follow
    // them, and scrolling to the caret follows the ranges.
    updateScrollBars();
    ensureCaretVisible();
    viewport()->update();
}

// A paragraph split in the middle keeps its format in both halves. Behind the end of a KeepNext
// paragraph the new one must not inherit that property, or it would be held to its successor as
// well; a page break marked with KeepBreak is taken off along with it.
void RichTextEditor::insertParagraph()
{
    QTextBlockFormat format = m_cursor.blockFormat();
    if (!m_cursor.atBlockEnd() || !format.boolProperty(RichProperty::KeepNext)) {
        m_cursor.insertBlock();
        return;
    }
    format.clearProperty(RichProperty::KeepNext);
    if (format.boolProperty(RichProperty::KeepBreak)) {
        format.clearProperty(RichProperty::KeepBreak);
        format.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
    }
    m_cursor.insertBlock(format);
}

void RichTextEditor::insertText(const QString &text)
{
    if (m_readOnly)
        return;
    QString normalized = text;
    // The pair goes first: turning single carriage returns into line feeds before it would make
    // two breaks of each "\r\n" and add an empty paragraph.
    normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    normalized.replace(u'\r', u'\n');
    const QStringList paragraphs = normalized.split(u'\n');
    // One edit block makes the whole text a single undo step, however many paragraphs it has.
    m_cursor.beginEditBlock();
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        if (i > 0)
            insertParagraph();
        // An empty piece is an empty paragraph, which insertParagraph() has already made: "a\n"
        // ends with one.
        if (!paragraphs.at(i).isEmpty())
            m_cursor.insertText(paragraphs.at(i));
    }
    m_cursor.endEditBlock();
    afterEdit();
}

void RichTextEditor::setMargins(int left, int right, int top, int bottom)
{
    m_document.setPageSetup(withMargins(m_document.pageSetup(), left, right, top, bottom));
    afterEdit();
}

bool RichTextEditor::findNext(const QString &text)
{
    if (text.isEmpty())
        return false;
    // The search starts behind the selection, so repeated calls go from hit to hit. It does not
    // wrap around at the end, and a miss leaves the cursor where it is.
    const QTextCursor found = editedDocument()->find(text, m_cursor.selectionEnd());
    if (found.isNull())
        return false;
    selectRange(found.selectionStart(), found.selectionEnd());
    return true;
}

void RichTextEditor::setPageSetup(const PageSetup &setup)
{
    m_document.setPageSetup(setup);
    afterEdit();
}

int RichTextEditor::searchReplace(const QString &search, const QString &replacement, bool caseSensitive)
{
    if (search.isEmpty() || m_readOnly)
        return 0;
    QTextDocument *doc = editedDocument();
    QTextCursor found(doc);
    int count = 0;
    // This cursor changes nothing itself; its edit block gathers the replacements made through
    // `found` into one undo step.
    QTextCursor edit(doc);
    edit.beginEditBlock();
    const QTextDocument::FindFlags flags = caseSensitive ? QTextDocument::FindCaseSensitively : QTextDocument::FindFlags();
    while (true) {
        found = doc->find(search, found, flags);
        if (found.isNull())
            break;
        // The cursor now stands behind the new text, so a replacement that contains the search
        // text is not searched again: "a" to "aa" turns "aba" into "aabaa" with a count of 2.
        found.insertText(replacement);
        ++count;
    }
    edit.endEditBlock();
    afterEdit();
    return count;
}

void RichTextEditor::editHeader()
{
    // From here on the caret, searches and edits work on the header, until another part is chosen
    // or a document is loaded.
    m_part = Part::Header;
    resetCursor();
    m_cursor.movePosition(QTextCursor::End);
    afterEdit();
}

void RichTextEditor::editFooter()
{
    m_part = Part::Footer;
    resetCursor();
    m_cursor.movePosition(QTextCursor::End);
    afterEdit();
}

void RichTextEditor::editBody()
{
    m_part = Part::Body;
    resetCursor();
    afterEdit();
}

void RichTextEditor::setSpellMarks(const QList<QPair<int, int>> &ranges)
{
    // Pairs of start and length in the body, counted from 0. They are stored as given and clamped
    // at each painting, since the text may have become shorter by then.
    m_spellMarks = ranges;
    viewport()->update();
}

RichTextDone RichTextEditor::print(QPrinter *printer) const
{
    return Printing::document(m_document, printer);
}

void RichTextEditor::printAsked(QWidget *parent, const AskFunction &ask) const
{
    QPrinter printer;
    // The print dialog is used only where no chooser has been set on the editor.
    const Printing::Chooser dialog = [parent](QPrinter &chosen) { return Printing::choosePrinter(chosen, parent); };
    Printing::print(printer, m_printerChooser ? m_printerChooser : dialog,
                    [this](QPrinter *chosen) { return print(chosen); }, ask);
}

// Returns false, without a signal, only for an unknown id. True does not mean that something
// changed: undo in a read-only editor returns it too, and commands that need a dialog are merely
// passed on through dialogRequested().
bool RichTextEditor::executeCommand(int id)
{
    namespace C = EditorCommand;
    switch (id) {
    case C::SelectAll:
        m_cursor.select(QTextCursor::Document);
        viewport()->update();
        break;
    case C::Cut:
        cut();
        break;
    case C::Copy:
        copy();
        break;
    case C::Paste:
        paste();
        break;
    case C::Undo:
        if (!m_readOnly)
            editedDocument()->undo(&m_cursor);
        afterEdit();
        break;
    case C::Redo:
        if (!m_readOnly)
            editedDocument()->redo(&m_cursor);
        afterEdit();
        break;
    case C::Bold:
    case C::Italic:
    case C::Underline:
    case C::DoubleUnderline:
    case C::StrikeOut:
        toggleCharProperty(id);
        break;
    case C::AlignLeft:
    case C::AlignLeftPicture:
        setAlignment(Qt::AlignLeft);
        break;
    case C::AlignCenter:
        setAlignment(Qt::AlignHCenter);
        break;
    case C::AlignRight:
        setAlignment(Qt::AlignRight);
        break;
    case C::Justify:
        setAlignment(Qt::AlignJustify);
        break;
    case C::HeaderFooter:
        // the caret is placed into the header or footer by editHeader()/editFooter()
        viewport()->update();
        break;
    case C::FormattingMarks:
        m_formattingMarks = !m_formattingMarks;
        viewport()->update();
        break;
    case C::PageNumberField:
        insertField(FieldKind::Page);
        break;
    case C::PageCountField:
        insertField(FieldKind::NumPages);
        break;
    case C::DateField:
        insertField(FieldKind::Date);
        break;
    case C::Bullets:
        toggleList(QTextListFormat::ListDisc);
        break;
    case C::Numbering:
        toggleList(QTextListFormat::ListDecimal);
        break;
    case C::PageBreak:
        if (!m_readOnly && m_part == Part::Body) {
            QTextBlockFormat f = m_cursor.blockFormat();
            f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
            f.clearProperty(RichProperty::KeepBreak); // the user's own
            // Text behind the caret moves into the new block and so starts the next page.
            m_cursor.insertBlock(f);
            afterEdit();
        }
        break;
    case C::Initialize:
        break;
    case C::InsertPicture:
    case C::Search:
    case C::Replace:
    case C::Print:
    case C::PageSetup:
    case C::PrinterSetup:
    case C::TextColor:
    case C::FontDialog:
    case C::TextBackground:
    case C::PrintPreview:
        Q_EMIT dialogRequested(id);
        break;
    default:
        return false;
    }
    Q_EMIT caretMoved();
    return true;
}

void RichTextEditor::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    const QRect exposed = event->rect();
    painter.fillRect(exposed, palette().color(QPalette::Dark));
    PageRenderer renderer(m_document);
    const int pages = renderer.pageCount();

    QList<QAbstractTextDocumentLayout::Selection> overlays;
    for (const auto &[start, length] : m_spellMarks) {
        QTextCursor c(m_document.body());
        const int last = m_document.body()->characterCount() - 1;
        c.setPosition(std::clamp(start, 0, last));
        c.setPosition(std::clamp(start + length, 0, last), QTextCursor::KeepAnchor);
        QTextCharFormat f;
        f.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
        f.setUnderlineColor(Qt::red);
        overlays.append({c, f});
    }
    // Added after the spelling marks, so that the selection's colours come later in the list.
    if (m_part == Part::Body && m_cursor.hasSelection()) {
        QTextCharFormat f;
        f.setBackground(palette().color(QPalette::Highlight));
        f.setForeground(palette().color(QPalette::HighlightedText));
        overlays.append({m_cursor, f});
    }

    for (int i = 0; i < pages; ++i) {
        const QRectF rect = pageRect(i);
        // The shadow reaches 3 pixels past the sheet, so a sheet is painted even when only its
        // shadow is exposed.
        if (!rect.translated(3, 3).united(rect).intersects(exposed))
            continue;
        painter.fillRect(rect.translated(3, 3), palette().color(QPalette::Shadow));
        renderer.paintPage(&painter, i, rect, overlays, -1, exposed);
        if (m_part != Part::Body) {
            const PageSetup &p = m_document.pageSetup();
            const QTextDocument *doc = m_part == Part::Header ? m_document.header() : m_document.footer();
            // At least 12 units high, so that the frame of an empty header or footer can still be
            // seen.
            const double height = std::max(RichDocument::fromLayout(doc->size().height()), 12.0);
            const double top = m_part == Part::Header ? RichDocument::toUnits(p.headerY)
                                                      : RichDocument::toUnits(p.paperHeight - p.footerY) - height;
            const QRectF area(rect.left() + RichDocument::toUnits(p.marginLeft) * scale(), rect.top() + top * scale(),
                              RichDocument::fromLayout(doc->textWidth()) * scale(), height * scale());
            painter.setPen(QPen(Qt::gray, 1, Qt::DashLine));
            painter.drawRect(area.adjusted(-2, -2, 2, 2));
        }
    }

    if (m_formattingMarks && m_part == Part::Body) {
        painter.setPen(Qt::gray);
        QFont font = painter.font();
        font.setPointSizeF(std::max(4.0, 9 * scale()));
        painter.setFont(font);
        const QTextDocument *doc = m_document.body();
        for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
            const QTextLayout *layout = block.layout();
            if (!layout || layout->lineCount() == 0)
                continue;
            const QTextLine line = layout->lineAt(layout->lineCount() - 1);
            const QRectF blockRect = doc->documentLayout()->blockBoundingRect(block);
            // drawText() takes a point on the baseline, hence the ascent; the mark stands one
            // layout unit behind the last line's text.
            const QPointF at = documentToViewport(QPointF(blockRect.left() + line.naturalTextWidth() + line.x() + 1,
                                                          blockRect.top() + line.y() + line.ascent()));
            // The glyph rises above its baseline, so a mark whose baseline lies up to 20 pixels
            // below the view may still show.
            if (at.y() >= 0 && at.y() <= viewport()->height() + 20)
                painter.drawText(at, QStringLiteral("\u00b6"));
        }
    }

    // Painted last, so that neither text nor selection covers the caret.
    if (m_hasFocus && !m_readOnly)
        painter.fillRect(caretRect(), palette().color(QPalette::Text));
}

void RichTextEditor::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    // With a fixed zoom a resize changes only the scroll ranges and the centring; while the width
    // is followed, the scale changes with it.
    updateScrollBars();
    if (m_followsWidth)
        zoomMayHaveChanged();
}

} // namespace kd
