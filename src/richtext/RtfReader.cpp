/*
 * Turns RTF bytes into a RichDocument, or only counts the characters of its body, by driving
 * Parser objects that each serve a single pass. Reading checks the start and size first, lets a
 * counting pass estimate larger texts, and only then builds. A trail is handed out only once the
 * building pass has succeeded.
 */
#include "richtext/RtfReader.h"

#include "richtext/RtfParser.h"

namespace kd {

using rtf::Parser;
using rtf::rtfText;

RichTextDone RtfReader::read(QByteArrayView rtf, RichDocument &document, bool keepLastParagraph,
                             std::shared_ptr<const Trail> *trail, const std::function<bool()> &stop)
{
    // Dropped first, so that an early return leaves null and not the trail of another text.
    if (trail)
        trail->reset();
    const std::optional<QByteArrayView> text = rtfText(rtf);
    if (!text)
        return Unexpected<RichTextError>{RichTextError::of(RichTextError::Code::NotRtf)};
    if (text->size() > rtf::MaxTextBytes)
        return Unexpected<RichTextError>{RichTextError::refused(RichTextError::Code::Refused, rtf::Budget::sizeRefusal(text->size()))};
    document.clear();
    if (text->size() > rtf::EstimatedFromBytes) {
        // A text beyond the budget is refused before any of it is built: building it up to the
        // budget took up to a second and some hundred MB.
        Parser estimate(*text);
        estimate.setEstimating();
        estimate.setStop(stop);
        estimate.run();
        // A stop during the estimate ends up here too, as a refusal.
        if (estimate.refusal())
            return Unexpected<RichTextError>{*estimate.refusal()};
    }
    Parser parser(*text, document);
    parser.setKeepLastParagraph(keepLastParagraph);
    parser.setStop(stop);
    auto recorded = trail ? std::make_shared<Trail>() : nullptr;
    if (recorded)
        parser.recordTrail(recorded.get());
    parser.run();
    if (parser.refusal()) {
        // Drops what was built before the refusal.
        document.clear();
        return Unexpected<RichTextError>{*parser.refusal()};
    }
    document.placeAnchoredLines();
    if (recorded && !parser.lost() && !recorded->stops.empty()) {
        // A copy, because the view points into the caller's bytes, which the trail may outlive.
        recorded->text = text->toByteArray();
        recorded->blocks = document.body()->blockCount();
        recorded->keepLastParagraph = keepLastParagraph;
        recorded->deff = parser.defaultFont();
        recorded->fonts = document.fontTable();
        recorded->colors = document.colorTable();
        recorded->page = document.pageSetup();
        *trail = std::move(recorded);
    }
    return {};
}

std::optional<qsizetype> RtfReader::plainTextLength(QByteArrayView rtf)
{
    const std::optional<QByteArrayView> text = rtfText(rtf);
    if (!text)
        return std::nullopt;
    Parser parser(*text);
    // With the last paragraph kept, "ab\par" counts 3, the line break included, not 2.
    parser.setKeepLastParagraph(true);
    parser.run();
    return parser.count();
}

} // namespace kd
