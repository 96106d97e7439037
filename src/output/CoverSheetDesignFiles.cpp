#include "output/CoverSheetDesignFiles.h"

#include "platform/Paths.h"
#include "record/AtomicFile.h"
#include "record/BenutzerCfg.h"
#include "record/Cp1252Codec.h"
#include "richtext/PictureDecoder.h"
#include "richtext/RichDocument.h"

#include <QBuffer>
#include <QTextCursor>
#include <QTextDocument>

namespace kd::CoverSheetDesignFiles {

int chosenDesign(const BenutzerCfg &cfg)
{
    if (cfg.DeckblattDesign2Flag == 1)
        return 2;
    if (cfg.DeckblattDesign3Flag == 1)
        return 3;
    return 1;
}

void choose(BenutzerCfg &cfg, int design)
{
    cfg.DeckblattDesign1Flag = design == 1 ? 1 : 0;
    cfg.DeckblattDesign2Flag = design == 2 ? 1 : 0;
    cfg.DeckblattDesign3Flag = design == 3 ? 1 : 0;
}

QString designFile(const Paths &paths, int design)
{
    switch (design) {
    case 2:
        return paths.tempDocument(Paths::TempDocument::DeckblattTMP2);
    case 3:
        return paths.tempDocument(Paths::TempDocument::DeckblattTMP3);
    default:
        return paths.tempDocument(Paths::TempDocument::DeckblattTMP1);
    }
}

QByteArray withoutPhotoPlaceholder(const QByteArray &rtf)
{
    // The placeholder is plain ASCII in the file; the marker before it stays.
    QByteArray text = rtf;
    return text.replace(QString::fromUtf16(LichtbildPlatzhalter).toLatin1(), QByteArray());
}

void removePhotoMarks(RichDocument &document)
{
    QTextDocument *body = document.body();
    for (const char16_t *mark : {LichtbildPlatzhalter, LichtbildMarke}) {
        const QString text = QString::fromUtf16(mark);
        for (QTextCursor found = body->find(text); !found.isNull(); found = body->find(text, found))
            found.removeSelectedText();
    }
}

RichTextDone removePhotoPlaceholder(const QString &path)
{
    const FileBytes bytes = AtomicFile::read(path, RichDocument::MaxFileBytes);
    if (!bytes)
        return Unexpected<RichTextError>{RichTextError::unreadable(bytes.error())};
    if (const FileWritten written = AtomicFile::write(path, withoutPhotoPlaceholder(*bytes)); !written)
        return Unexpected<RichTextError>{RichTextError::notWritten(written.error())};
    return {};
}

Expected<QSize, RichTextError> pictureSize(const QString &path)
{
    // Read within the limit the editor keeps for pictures, then decoded, small, before it counts
    // as a picture: a bare header that claims a size, or a picture the decoder gives up on, is
    // no photo a document could show. A named pipe is refused before it is opened, which would
    // wait for a writer.
    const Expected<void, ReadError> regular = AtomicFile::isRegularFile(path);
    const FileBytes bytes = regular ? AtomicFile::read(path, PictureDecoder::MaxFileBytes)
                                    : FileBytes(Unexpected<ReadError>{regular.error()});
    if (!bytes)
        return Unexpected<RichTextError>{RichTextError::unreadable(bytes.error())};
    QBuffer buffer;
    buffer.setData(*bytes);
    buffer.open(QIODevice::ReadOnly);
    const PictureDecoder::Result decoded = PictureDecoder::decode(&buffer, 256);
    if (decoded.image.isNull())
        return Unexpected<RichTextError>{RichTextError::notPicture(path)};
    return decoded.fullSize;
}

QSize shownSize(const QSize &pixels, int widthPixels)
{
    constexpr int twipsPerPixel = 15;
    const int width = widthPixels * twipsPerPixel;
    const int height = pixels.width() > 0 ? int(qint64(width) * pixels.height() / pixels.width()) : width;
    return {width, height};
}

} // namespace kd::CoverSheetDesignFiles
