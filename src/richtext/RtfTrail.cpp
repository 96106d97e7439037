#include "richtext/RtfTrail.h"

#include "richtext/RtfParser.h"
#include "richtext/RtfTrailKeeper.h"

#include <algorithm>

// The trail of a read and the read of only what changed against it.
namespace kd {

namespace rtf {

void Parser::beginChanges(const RtfReader::Trail &before)
{
    m_trail.beginChanges();
    m_keepLastParagraph = before.keepLastParagraph;
    m_dests.takeTables(before);
    for (Sink *s : {&m_body, &m_header, &m_footer})
        QTextCursor(s->doc).beginEditBlock();
    // The text in front: a paragraph that the end of the text may drop its last empty one into,
    // as it does in the whole text.
    m_body.cursor.insertText(QStringLiteral(" "));
    m_body.cursor.insertBlock();
}

int Parser::resume(qsizetype offset, const RtfReader::Trail::State &state)
{
    m_tokens.seek(offset);
    m_groups.restore(state, m_body);
    Sink &s = m_body;
    s.breakPending = state.breakPending;
    s.used = true;
    s.finalized = false;
    s.afterPar = true;
    // The paragraph the last "\par" opened: no format of its own yet, the character format of
    // the text around that "\par".
    s.cursor.setBlockFormat(QTextBlockFormat());
    s.cursor.setBlockCharFormat(charFormat(s, m_groups.top().chr));
    return s.cursor.blockNumber();
}

void Parser::endChanges()
{
    for (Sink *s : {&m_body, &m_header, &m_footer})
        QTextCursor(s->doc).endEditBlock();
}

// What a trail follows: plain paragraphs. The page and the tables of fonts and colours may be
// set only before the first stop, so that every stop has them as the text's end does.
bool TrailKeeper::follows(Word word) const
{
    switch (word) {
    case Word::Bin:
    case Word::Pntext:
    case Word::Listtext:
    case Word::Pn:
    case Word::Pnlvlblt:
    case Word::Pnlvlbody:
    case Word::Pndec:
    case Word::Ls:
    case Word::Trowd:
    case Word::Cellx:
    case Word::Intbl:
    case Word::Cell:
    case Word::Row:
    case Word::Nestcell:
    case Word::Header:
    case Word::Footer:
    case Word::Field:
    case Word::Fldinst:
    case Word::Pict:
    case Word::Shp:
    case Word::Shpinst:
    case Word::KdWatermark:
    case Word::KdWashout:
    case Word::KdWmWidth:
    case Word::KdWmHeight:
    case Word::KdLine:
        return false;
    case Word::Deff:
    case Word::Fonttbl:
    case Word::Colortbl:
    case Word::Paperw:
    case Word::Paperh:
    case Word::Margl:
    case Word::Margr:
    case Word::Margt:
    case Word::Margb:
    case Word::Headery:
    case Word::Footery:
    case Word::Deftab:
        return !m_pastFirstStop;
    default:
        return true;
    }
}

// The state at a paragraph's end in the body, where every open group writes to the body and
// nothing is pending; false where the reader is in the middle of something else.
bool TrailKeeper::stateAtStop(const Sink &body, const std::vector<Group> &groups)
{
    RtfReader::Trail::State &state = m_stopState;
    if (body.table || body.list || !body.pending.isEmpty())
        return false;
    state.groups.clear();
    state.groups.reserve(groups.size());
    for (const Group &g : groups) {
        if (g.dest != Dest::Body || g.sink != &body || g.ownsField || g.ownsPict || g.ownsLine || g.ownsMarker
            || g.ownsPn || g.ownsHeaderFooter || g.ownsShape || g.ownsShapeValue)
            return false;
        state.groups.push_back(RtfReader::Trail::GroupState{g.chr, g.para, g.uc});
    }
    state.breakPending = body.breakPending;
    return true;
}

void TrailKeeper::paragraphEnded(const Sink &body, const std::vector<Group> &groups, bool settled, qsizetype offset)
{
    if (!active() || m_lost)
        return;
    if (!settled || !stateAtStop(body, groups))
        return;
    m_stopOffset = offset;
    m_stopBlock = body.cursor.blockNumber();
    if (m_changes) {
        m_atStop = true;
        return;
    }
    m_pastFirstStop = true;
    std::vector<RtfReader::Trail::State> &states = m_trail->states;
    if (states.empty() || !(states.back() == m_stopState))
        states.push_back(m_stopState);
    m_trail->stops.push_back(RtfReader::Trail::Stop{m_stopOffset, m_stopBlock, int(states.size() - 1)});
}

} // namespace rtf

using rtf::Parser;
using rtf::rtfText;

RtfReader::Changes::Changes() = default;
RtfReader::Changes::Changes(Changes &&) noexcept = default;
RtfReader::Changes::~Changes() = default;

std::optional<RtfReader::Changes> RtfReader::readChanges(QByteArrayView rtf, const std::shared_ptr<const Trail> &before)
{
    const std::optional<QByteArrayView> found = rtfText(rtf);
    if (!before || !found)
        return std::nullopt;
    const QByteArrayView text = *found;
    const Trail &old = *before;
    const QByteArrayView was = old.text;
    const std::vector<Trail::Stop> &stops = old.stops;

    Changes changes;
    changes.paragraphs = std::make_unique<RichDocument>(RichDocument::Layout::None);
    RichDocument &read = *changes.paragraphs;
    read.setFontTable(old.fonts);
    read.setColorTable(old.colors);
    read.setPageSetup(old.page);
    if (text == was) {
        changes.trail = before;
        return changes;
    }

    // A token ends where the next byte is not a letter, a digit or a sign before a digit: the
    // text up to a stop reads the same where it and the two bytes behind it are the same.
    constexpr qsizetype Lookahead = 2;
    const qsizetype common = std::mismatch(text.begin(), text.begin() + std::min(text.size(), was.size()), was.begin())
                                 .first
                             - text.begin();
    auto from = std::upper_bound(stops.cbegin(), stops.cend(), common - Lookahead,
                                 [](qsizetype offset, const Trail::Stop &stop) { return offset < stop.offset; });
    if (from == stops.cbegin())
        return std::nullopt; // the page or the tables may differ
    size_t k = size_t(from - stops.cbegin()) - 1;

    auto trail = std::make_shared<Trail>();
    trail->text = text.toByteArray();
    trail->keepLastParagraph = old.keepLastParagraph;
    trail->deff = old.deff;
    trail->fonts = old.fonts;
    trail->colors = old.colors;
    trail->page = old.page;
    // The new trail holds the states its own stops refer to, no more: one handed on from text to
    // text (a preview from record to record) would otherwise keep every state it ever had.
    std::vector<int> taken(old.states.size(), -1); // an old state's index in the new trail
    const auto addState = [&trail](const Trail::State &state) {
        std::vector<Trail::State> &states = trail->states;
        if (states.empty() || !(states.back() == state))
            states.push_back(state);
        return int(states.size() - 1);
    };
    const auto addStop = [&](qsizetype offset, int block, int oldState) {
        int &index = taken[size_t(oldState)];
        if (index < 0)
            index = addState(old.states[size_t(oldState)]);
        trail->stops.push_back(Trail::Stop{offset, block, index});
    };
    for (size_t m = 0; m <= k; ++m)
        addStop(stops[m].offset, stops[m].block, stops[m].state);

    // Whether the text at `at` is, read in the state of stop `m`, what it was up to the next
    // stop (or to its end after the last stop).
    const auto readsAsBefore = [&](size_t m, qsizetype at) {
        const qsizetype start = stops[m].offset;
        if (m + 1 == stops.size())
            return text.sliced(at) == was.sliced(start);
        const qsizetype length = stops[m + 1].offset - start + Lookahead;
        return text.sliced(at, std::min(length, text.size() - at)) == was.sliced(start, std::min(length, was.size() - start));
    };

    Parser parser(text, read);
    parser.beginChanges(old);
    qsizetype at = stops[k].offset;
    int block = stops[k].block; // the new text's paragraphs in front of `at`
    while (true) {
        // What reads as before is kept.
        while (readsAsBefore(k, at)) {
            if (k + 1 == stops.size()) {
                parser.endChanges();
                trail->blocks = block + old.blocks - stops[k].block;
                changes.trail = std::move(trail);
                return changes;
            }
            block += stops[k + 1].block - stops[k].block;
            at += stops[k + 1].offset - stops[k].offset;
            ++k;
            addStop(at, block, stops[k].state);
        }
        // The rest is read from here until it reads as before again: at a stop of the same
        // state whose text up to the next stop is the same, looked for a little way ahead.
        Changes::Range range;
        range.oldFirst = stops[k].block;
        range.newFirst = parser.resume(at, old.states[size_t(stops[k].state)]);
        const size_t first = k;
        int stopsRead = 0;
        bool again = false;
        while (!again && parser.advance()) {
            if (parser.lost() || parser.refusal())
                return std::nullopt;
            ++stopsRead;
            const qsizetype stopAt = parser.stopOffset();
            const int stopBlock = block + parser.stopBlock() - range.newFirst;
            const size_t last = std::min(stops.size() - 1, first + size_t(2 * stopsRead + 8));
            for (size_t m = first; m <= last && !again; ++m) {
                if (old.states[size_t(stops[m].state)] == parser.stopState() && readsAsBefore(m, stopAt)) {
                    range.oldCount = stops[m].block - range.oldFirst;
                    range.newCount = parser.stopBlock() - range.newFirst;
                    addStop(stopAt, stopBlock, stops[m].state);
                    k = m;
                    at = stopAt;
                    block = stopBlock;
                    again = true;
                }
            }
            if (!again)
                trail->stops.push_back(Trail::Stop{stopAt, stopBlock, addState(parser.stopState())});
        }
        if (parser.lost() || parser.refusal())
            return std::nullopt;
        if (!again) {
            // Read to the end: the old paragraphs from here on give way.
            parser.finish();
            if (parser.refusal())
                return std::nullopt;
            range.oldCount = old.blocks - range.oldFirst;
            range.newCount = read.body()->blockCount() - range.newFirst;
            changes.ranges.append(range);
            read.setFontTable(old.fonts);
            read.setColorTable(old.colors);
            read.setPageSetup(old.page);
            trail->blocks = block + range.newCount;
            changes.trail = std::move(trail);
            return changes;
        }
        changes.ranges.append(range);
    }
}

} // namespace kd
