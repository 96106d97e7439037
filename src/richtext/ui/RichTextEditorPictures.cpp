// The editor's pictures, page background and line objects: a picture file decoded before it is
// taken, sized and made the background by its id.
#include "richtext/ui/RichTextEditor.h"

#include "record/AtomicFile.h"
#include "richtext/PictureDecoder.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDir>
#include <QTextBlock>
#include <QTextDocument>

namespace kd {

namespace {

// A camera photo of 12 megapixels stays as it is; a larger picture is stored at the size the
// document shows it at.
constexpr int MaxPictureSide = RichDocument::MaxPictureSide;

// The bytes to store together with their decoded image, so that callers need not decode a second
// time.
struct ChosenPicture
{
    PictureData picture;
    QImage image; // decoded once, here
};

// A picture file's bytes as the document stores them: PNG and JPEG as they are, other formats
// as PNG, the format RTF readers know best. Every picture is decoded before it is taken, so
// a file that only looks like a picture (a bare header) is refused.
Expected<ChosenPicture, RichTextError> pictureFile(const QString &path)
{
    // The size limit applies while reading, so an oversized file ends as an unreadable one before
    // the decoder sees it.
    const FileBytes bytes = AtomicFile::read(path, PictureDecoder::MaxFileBytes);
    if (!bytes)
        return Unexpected<RichTextError>{RichTextError::unreadable(bytes.error())};
    QBuffer buffer;
    buffer.setData(*bytes);
    buffer.open(QIODevice::ReadOnly);
    const PictureDecoder::Result decoded = PictureDecoder::decode(&buffer, MaxPictureSide);
    const QByteArray &format = decoded.format;
    const QImage &image = decoded.image;
    // The decoder may return a smaller image than the file holds. The stored bytes must then be
    // encoded anew, or they would still carry the full size.
    const bool reduced = image.size() != decoded.fullSize;
    if (image.isNull())
        return Unexpected<RichTextError>{RichTextError::notPicture(path)};
    // The decoder's format may have either name; the document stores the kind as "jpeg".
    const bool jpeg = format == "jpeg" || format == "jpg";
    PictureData picture{*bytes, jpeg ? QByteArray("jpeg") : QByteArray("png")};
    // A PNG or JPEG at full size keeps its own bytes. A reduced JPEG is encoded again as JPEG at
    // quality 90, and a BMP becomes a PNG, where -1 means the default quality.
    if (reduced || (format != "png" && !jpeg)) {
        // A QBuffer opened for writing does not truncate, so without this the end of longer old
        // bytes would stay behind the new ones.
        picture.data.clear();
        QBuffer out(&picture.data);
        out.open(QIODevice::WriteOnly);
        image.save(&out, jpeg ? "JPEG" : "PNG", jpeg ? 90 : -1);
    }
    return ChosenPicture{picture, image};
}

} // namespace

// Adds the picture to the document first, because the image format refers to it by the resource
// name that addPicture() returns. The returned id stands for that name in setPictureSize() and
// setWatermarkPicture(). A refused file leaves the text unchanged.
Expected<int, RichTextError> RichTextEditor::insertPictureFile(const QString &path)
{
    if (m_readOnly)
        return Unexpected<RichTextError>{RichTextError::of(RichTextError::Code::ReadOnly)};
    const Expected<ChosenPicture, RichTextError> chosen = pictureFile(path);
    if (!chosen)
        return Unexpected<RichTextError>{chosen.error()};
    const QImage &image = chosen->image;
    const Expected<QString, RichTextError> name = m_document.addPicture(editedDocument(), chosen->picture, image);
    if (!name)
        return Unexpected<RichTextError>{name.error()};
    const PageSetup &p = m_document.pageSetup();
    const double maxWidth = RichDocument::toUnits(p.paperWidth - p.marginLeft - p.marginRight);
    double width = image.width();
    double height = image.height();
    // Shrinks to the width between the margins and never enlarges. The height is computed first
    // because it needs the old width: 800 x 600 with room for 600 becomes 600 x 450.
    if (width > maxWidth) {
        height = height * maxWidth / width;
        width = maxWidth;
    }
    QTextImageFormat f;
    f.setName(*name);
    f.setWidth(width);
    f.setHeight(height);
    m_cursor.insertImage(f);
    const int id = m_nextPictureId++;
    m_pictureIds.insert(id, *name);
    afterEdit();
    return id;
}

namespace {

// A cursor selecting the picture with the given resource name, or a null cursor.
QTextCursor findPicture(QTextDocument *doc, const QString &name)
{
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (f.charFormat().isImageFormat() && f.charFormat().toImageFormat().name() == name) {
                QTextCursor cursor(doc);
                cursor.setPosition(f.position());
                // An image takes up one character in the text, so one position further selects
                // exactly the picture.
                cursor.setPosition(f.position() + 1, QTextCursor::KeepAnchor);
                return cursor;
            }
        }
    }
    return {};
}

} // namespace

// Looks in the body, then the header, then the footer, and resizes the first match only. False
// means that no picture with this id's name was found.
bool RichTextEditor::setPictureSize(int id, int widthTwips, int heightTwips)
{
    const QString name = m_pictureIds.value(id);
    for (QTextDocument *doc : {m_document.body(), m_document.header(), m_document.footer()}) {
        QTextCursor cursor = findPicture(doc, name);
        if (cursor.isNull())
            continue;
        // Starts from the picture's present format, so its name and other properties survive the
        // new size.
        QTextImageFormat f = cursor.charFormat().toImageFormat();
        // Zero and negative sizes are raised to 15 twips.
        f.setWidth(RichDocument::toUnits(std::max(15, widthTwips)));
        f.setHeight(RichDocument::toUnits(std::max(15, heightTwips)));
        cursor.setCharFormat(f);
        afterEdit();
        return true;
    }
    return false;
}

// Turns an inserted picture into the page background. Both checks come before the first change, so
// a false return leaves the text, the ids and the old watermark as they were.
bool RichTextEditor::setWatermarkPicture(int id, bool washedOut)
{
    const QString name = m_pictureIds.value(id);
    const PictureData *data = m_document.picture(name);
    if (!data)
        return false;
    Watermark w;
    // The bytes are copied into the watermark before the picture is taken out of the text.
    w.data = data->data;
    w.kind = data->kind;
    w.image = QImage::fromData(w.data);
    w.washedOut = washedOut;
    if (w.image.isNull())
        return false;
    for (QTextDocument *doc : {m_document.body(), m_document.header(), m_document.footer()}) {
        QTextCursor cursor = findPicture(doc, name);
        if (!cursor.isNull())
            cursor.removeSelectedText();
    }
    // The picture has left the text, so its id is given up; a later call with it finds no name.
    m_pictureIds.remove(id);
    m_document.setWatermark(w);
    Q_EMIT modified();
    afterEdit();
    return true;
}

// Takes the background straight from a file, so no picture id is involved. A refused file leaves
// the present watermark in place, and negative sizes count as 0.
RichTextDone RichTextEditor::setWatermarkFile(const QString &path, bool washedOut, int widthTwips, int heightTwips)
{
    const Expected<ChosenPicture, RichTextError> chosen = pictureFile(path);
    if (!chosen)
        return Unexpected<RichTextError>{chosen.error()};
    Watermark w;
    w.data = chosen->picture.data;
    w.kind = chosen->picture.kind;
    w.image = chosen->image;
    w.washedOut = washedOut;
    w.widthTwips = std::max(0, widthTwips);
    w.heightTwips = std::max(0, heightTwips);
    m_document.setWatermark(w);
    Q_EMIT modified();
    afterEdit();
    return {};
}

void RichTextEditor::clearWatermark()
{
    // Without a watermark nothing changes, so the document is not reported as modified.
    if (m_document.watermark().isNull())
        return;
    m_document.setWatermark(Watermark());
    Q_EMIT modified();
    afterEdit();
}

void RichTextEditor::insertLineObject(int x1, int y1, int x2, int y2)
{
    int page = 0;
    if (m_part == Part::Body) {
        const QTextBlock block = m_cursor.block();
        const double y = m_document.body()->documentLayout()->blockBoundingRect(block).top();
        // The page is counted from the top of the caret's paragraph, rounded down: a top 2.7 paper
        // heights down gives page 2, counted from 0. In the header or footer the page stays 0.
        page = std::max(0, int(RichDocument::fromLayout(y) / RichDocument::toUnits(m_document.pageSetup().paperHeight)));
    }
    m_document.addLine(LineObject{page, x1, y1, x2, y2, 15, QColor(Qt::black)});
    Q_EMIT modified();
    viewport()->update();
}

} // namespace kd
