#pragma once

#include "richtext/RichTextError.h"
#include "richtext/RtfReader.h"

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QFont>
#include <QTextFormat>

#include <functional>
#include <memory>

class QTextBlock;
class QTextDocument;
class QThread;
class QTextCursor;

namespace kd {

// Page geometry in twips, as RTF gives it. Defaults: A4 portrait with RTF's default margins.
struct PageSetup
{
    int paperWidth = 11906;
    int paperHeight = 16838;
    int marginLeft = 1800;
    int marginRight = 1800;
    int marginTop = 1440;
    int marginBottom = 1440;
    int headerY = 720;
    int footerY = 720;
    int defaultTab = 720; // distance of the default tab stops

    bool operator==(const PageSetup &) const = default;
};

// A picture laid behind every page, stretched over the whole sheet or, with a size, drawn at
// that size from the sheet's top left corner.
struct Watermark
{
    QByteArray data;       // the file bytes as stored in the RTF
    QByteArray kind;       // "png" or "jpeg"
    QImage image;
    bool washedOut = false;
    int widthTwips = 0;    // 0: the whole sheet
    int heightTwips = 0;

    bool isNull() const { return image.isNull(); }
    // The picture as the page shows it: washed out over the white sheet where it is.
    QImage asDrawn() const;
};

// A straight line anchored to a page, coordinates in twips from the sheet's top left corner.
struct LineObject
{
    int page = 0;   // 0-based; -1 on every page
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    int width = 15; // twips
    QColor color = Qt::black;

    bool operator==(const LineObject &) const = default;
};

// Word processors' drawing objects: line widths in EMU. A washed-out background is its picture
// at this opacity over the white sheet; the file gets the picture washed out so (readers differ
// on the drawings' own washout settings).
namespace Drawing {
constexpr int EmuPerTwip = 635;
constexpr double WashoutOpacity = 0.3;
}

// The bytes behind a picture in the text, kept so that writing it again loses nothing.
struct PictureData
{
    QByteArray data;
    QByteArray kind; // "png" or "jpeg"
};

// Format properties that QTextDocument lacks; stored as user properties of its formats.
namespace RichProperty {
enum : int {
    Field = QTextFormat::UserProperty + 1,   // int FieldKind on a character format
    DoubleUnderline,                         // bool on a character format
    PatternBack,                             // QColor on a block format (\cbpat)
    PatternFore,                             // QColor on a block format (\cfpat)
    Shading,                                 // int 0..10000 on a block format
    OwnTabs,                                 // QVariantList of the paragraph's own tab stops (TabStops)
    Hidden,                                  // bool on a character format (\v): shown on screen, never on paper
    KeepNext,                                // bool on a block format (\keepn): on the page of the next paragraph
    KeepBreak,                               // bool on a block format: its page break is the layout's, for KeepNext
    WidowControl,                            // bool on a block format (\widctlpar): two lines at least on each page
    WidowShift,                              // double on a block format: the layout's own space above it (layout
                                             // pixels, within its top margin) that sends its last lines over
};
}

enum class FieldKind : int { None = 0, Page = 1, NumPages = 2, Date = 3 };

// The document of the rich-text engine: body, header and footer as QTextDocuments, together
// with what RTF carries beyond them (page setup, colour and font tables, watermark, lines).
// Units are pixels at 96 dpi, so 15 twips make one unit. The three text documents lay out on a
// 1440 dpi device (one layout pixel is one twip), so that line heights and widths follow the
// fonts' design metrics as a word processor's do: their geometry (page size, text width, block
// rectangles, block margins) is in layout pixels; Qt scales tab stops, tables, pictures, line
// heights and the root frame's margins from units itself.
class RichDocument
{
public:
    // A document read only for its text needs no page layout, which is most of an import's cost.
    enum class Layout { Pages, None };

    explicit RichDocument(Layout layout = Layout::Pages);
    ~RichDocument();
    RichDocument(const RichDocument &) = delete;
    RichDocument &operator=(const RichDocument &) = delete;

    // The largest RTF file the program reads: far above any application document, photos
    // included, and small enough to read without a noticeable wait.
    static constexpr qint64 MaxFileBytes = 32 * 1024 * 1024;
    // The entries of a colour table that a text keeps; those beyond are never shown.
    static constexpr int MaxColors = 4096;
    static constexpr double TwipsPerUnit = 15.0;
    static double toUnits(double twips) { return twips / TwipsPerUnit; }
    static int toTwips(double units) { return qRound(units * TwipsPerUnit); }
    static constexpr double LayoutScale = 15.0; // layout pixels per unit
    static double toLayout(double units) { return units * LayoutScale; }
    static double fromLayout(double layout) { return layout / LayoutScale; }
    // Block margins at the sides and indents are in layout pixels (Qt does not scale them); the
    // space above and below a paragraph is in units, which Qt scales to its device as it does the
    // page's margins.
    static double twipsToLayout(double twips) { return toLayout(toUnits(twips)); }
    static int layoutToTwips(double layout) { return toTwips(fromLayout(layout)); }
    // Qt places laid-out text in 26.6 fixed point: beyond 2^25 layout pixels (about 1 990 pages
    // of A4 at one layout pixel per twip) positions wrap round and the editor shows an empty page.
    static constexpr double MaxLayoutHeight = 33'000'000;
    // The pages of this paper height that fit within MaxLayoutHeight, as a refusal names them.
    static qint64 maxPages(int paperHeight) { return qint64(MaxLayoutHeight / twipsToLayout(paperHeight)) / 10 * 10; }

    void clear();
    void swap(RichDocument &other) noexcept;
    // Hands the text documents to `thread`: a document read on a worker thread, to be shown.
    void moveToThread(QThread *thread);

    QTextDocument *body() const { return m_body.get(); }
    QTextDocument *header() const { return m_header.get(); }
    QTextDocument *footer() const { return m_footer.get(); }

    const PageSetup &pageSetup() const { return m_pageSetup; }
    void setPageSetup(const PageSetup &setup);

    // Colour table in file order; an invalid QColor is the automatic entry.
    const QList<QColor> &colorTable() const { return m_colorTable; }
    void setColorTable(const QList<QColor> &table) { m_colorTable = table; }
    // Font names by RTF font number (the index); empty names are unused numbers.
    const QStringList &fontTable() const { return m_fontTable; }
    void setFontTable(const QStringList &fonts) { m_fontTable = fonts; }

    const Watermark &watermark() const { return m_watermark; }
    void setWatermark(const Watermark &watermark) { m_watermark = watermark; }

    const QList<LineObject> &lines() const { return m_lines; }
    void setLines(const QList<LineObject> &lines) { m_lines = lines; }
    void addLine(const LineObject &line) { m_lines.append(line); }
    // A line drawn in the body at the paragraph at position `anchor`: its page is the one the
    // layout gives that paragraph (placeAnchoredLines); with `fromParagraph`, y counts from the
    // paragraph's top.
    void addAnchoredLine(const LineObject &line, int anchor, bool fromParagraph);

    // A picture larger than this on either side is decoded at this size, which still prints
    // sharp on a full page: Qt would refuse to hold some at their own.
    static constexpr int MaxPictureSide = 4096;
    // The most pixels the pictures of one document may have together (two camera photos of
    // 12 megapixels, or one of 24, beside a page-sized background): decoding costs time and
    // memory for every pixel of the file, however small the picture is shown, and a file of a
    // few kilobytes can claim billions. Pictures larger than MaxPictureSide decode at 30 to 60 ns
    // a pixel in a Release build on the developers' machines (16 PNGs of 5 600 x 5 600 took 3 s
    // up to the earlier limit of 100 million; one of them 1.9 s while other builds ran), so these
    // decode in about a second.
    static constexpr qint64 MaxPicturePixels = 30'000'000;
    // The picture in `data` as the document shows it, at most MaxPictureSide on either side; a
    // null image when it is no picture, or when it would take the document's pixels beyond
    // MaxPicturePixels: then the error says so (TooManyPixels).
    Expected<QImage, RichTextError> decodePicture(const QByteArray &data);
    // The pixels of the pictures decoded so far, as their files give them.
    qint64 picturePixels() const { return m_picturePixels; }
    // Registers picture bytes under a new resource name in the given text document (one of the
    // three) and returns the name for a QTextImageFormat; empty when the bytes are no image, the
    // error when they are refused (decodePicture).
    Expected<QString, RichTextError> addPicture(QTextDocument *target, const QByteArray &data, const QByteArray &kind,
                                                QImage *decoded = nullptr);
    // As above for a picture decoded already (`image` from its `picture.data`), which is not
    // decoded again.
    Expected<QString, RichTextError> addPicture(QTextDocument *target, const PictureData &picture, const QImage &image);
    const PictureData *picture(const QString &name) const;

    // Plain text of the body with CR LF between paragraphs; pictures and fields' objects left out.
    QString plainText() const;
    // The length of body()->toPlainText() once `rtf` is read, as the editor counts caret
    // positions; counted without building a document where the reader can.
    static qsizetype plainTextLength(QByteArrayView rtf);

    // Reads or writes an RTF file; on failure the document (or the file) stays as it was. A save
    // refuses what load() would refuse (TooLarge, TooCostly).
    RichTextDone load(const QString &path);
    RichTextDone save(const QString &path) const;
    QByteArray toRtf() const;
    // Reads RTF held in memory; where it fails, the error says why and the document stays as
    // it was. `pageSetup` changes the file's page setup before the first layout.
    RichTextDone setRtf(QByteArrayView rtf, const std::function<PageSetup(const PageSetup &)> &pageSetup = {});
    // Asked while a read goes on (from the thread that reads): where it holds, the read is given
    // up (Cancelled) and the document stays as it was. A read for a preview dropped meanwhile
    // ends within some thousand tokens, or before its layout.
    void setStop(std::function<bool()> stop) { m_stop = std::move(stop); }
    // As setRtf(), but where only body paragraphs differ from the laid-out document held, just
    // those are changed (ParagraphUpdate): the text documents stay, and the layout is redone for
    // the changed paragraphs only. *kept tells whether the documents stayed.
    RichTextDone updateRtf(QByteArrayView rtf, const std::function<PageSetup(const PageSetup &)> &pageSetup,
                           bool *kept);
    // The parts of the body, in layout pixels, that an updateRtf() which kept the documents
    // changed: from each change's first paragraph down to the text behind it, or past the last
    // page where that text moved.
    const QList<QRectF> &changedAreas() const { return m_changedAreas; }

    // Gives the blocks of one of the three text documents that touch the positions from..to
    // (to < 0: up to the end) the layout's hidden tab stops (see TabStops) for the page's text
    // width; for blocks whose indents or stops changed. Loading and page-setup changes fit all.
    void fitTabStops(QTextDocument *doc, int from = 0, int to = -1);

    // Moves paragraphs that keep with the next one (KeepNext) to the next page where the page
    // would part them from it, as word processors do, by page breaks of the layout's own
    // (KeepBreak, never written); takes back those no longer needed. With `undoable` the
    // changes join the last undo step of the edit that made them. True when it changed the
    // layout.
    bool keepWithNext(bool undoable = false) { return setKeepBreaks(undoable, false); }

    // Page layout of the body: page size and margins applied; returns the number of pages.
    int layoutPages() const;
    bool laysOut() const { return m_layout == Layout::Pages; }
    // Places the anchored lines on their pages; without a layout, where it was read.
    void placeAnchoredLines();

    // The top of a laid-out paragraph's first line, in layout pixels: a paragraph that did not
    // fit at a page's end starts on the next page, while its rectangle starts on the one before.
    static double firstLineTop(const QTextBlock &block);

    static QFont defaultFont();
    // Gives a text document the engine's layout settings (the 1440 dpi layout device with design
    // metrics, no document margin, no undo).
    static void setUpTextDocument(QTextDocument *doc);

private:
    // keepWithNext(); `layingOut`: a text just read, its body laid out only as far as asked yet.
    // There the breaks are worked out on the flow of its paragraphs where `workOut` and the text
    // allow (one layout more, whatever the number of breaks); otherwise each break lays out again
    // only the paragraphs near it.
    bool setKeepBreaks(bool undoable, bool layingOut, bool workOut = true);
    RichTextDone read(QByteArrayView rtf, const std::function<PageSetup(const PageSetup &)> &pageSetup, bool *kept);
    bool takeChangedParagraphs(RichDocument &loaded);
    QString registerPicture(QTextDocument *target, const PictureData &picture, const QImage &image);
    // The pixels of the pictures the text holds now (its own, its header's and footer's, the
    // page background).
    qint64 picturePixelsInUse() const;
    bool takeChangedText(QByteArrayView rtf, const std::function<PageSetup(const PageSetup &)> &pageSetup);
    void keepTrail(std::shared_ptr<const RtfReader::Trail> trail);
    static bool bare(const RichDocument &d);

    Layout m_layout = Layout::Pages;
    std::unique_ptr<QTextDocument> m_body;
    std::unique_ptr<QTextDocument> m_header;
    std::unique_ptr<QTextDocument> m_footer;
    PageSetup m_pageSetup;
    QList<QColor> m_colorTable;
    QStringList m_fontTable;
    Watermark m_watermark;
    QList<LineObject> m_lines;
    struct AnchoredLine
    {
        LineObject line;
        int anchor = 0;
        bool fromParagraph = false;
    };
    QList<AnchoredLine> m_anchoredLines;
    QHash<QString, PictureData> m_pictures;
    int m_nextPicture = 1;
    qint64 m_picturePixels = 0;
    // The trail of the text updateRtf() read last, and the body's revision then: the next text is
    // read only where it differs, as long as the body was not changed in between.
    std::shared_ptr<const RtfReader::Trail> m_trail;
    int m_trailRevision = -1;
    QList<QRectF> m_changedAreas;
    std::function<bool()> m_stop;
};

} // namespace kd
