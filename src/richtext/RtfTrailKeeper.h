#pragma once

#include "richtext/RtfSink.h"
#include "richtext/RtfWords.h"

#include <vector>

// The trail of a read as the parser leaves it (TrailKeeper): its stops while a whole read is
// recorded, or where a read of changes stops.
namespace kd::rtf {

class TrailKeeper
{
public:
    // A whole read that leaves its trail in `trail`.
    void record(RtfReader::Trail *trail) { m_trail = trail; }
    // A read of changes: the page and the tables of fonts and colours are those of the trail read.
    void beginChanges()
    {
        m_changes = true;
        m_pastFirstStop = true;
    }
    // A trail is recorded or changes are read.
    bool active() const { return m_trail || m_changes; }
    bool readingChanges() const { return m_changes; }
    // The text goes where no trail follows.
    void lose() { m_lost = true; }
    bool lost() const { return m_lost; }
    // Whether a trail follows the control word `word`.
    bool follows(Word word) const;
    // A paragraph of the body ended at `offset` with `groups` open: a stop of the trail being
    // recorded, or where a read of changes stops. `settled`: the reader is not in the middle of
    // a token's effects (skipped characters, a starred destination, groups too deep).
    void paragraphEnded(const Sink &body, const std::vector<Group> &groups, bool settled, qsizetype offset);
    // A read of changes goes on to the next stop.
    void leaveStop() { m_atStop = false; }
    // A read of changes stops here: at a stop, or where the text lost its trail.
    bool stopsReading() const { return m_atStop || (m_changes && m_lost); }
    // The stop last made: where the text goes on, the body block, the state.
    qsizetype stopOffset() const { return m_stopOffset; }
    int stopBlock() const { return m_stopBlock; }
    const RtfReader::Trail::State &stopState() const { return m_stopState; }

private:
    bool stateAtStop(const Sink &body, const std::vector<Group> &groups);

    RtfReader::Trail *m_trail = nullptr;
    bool m_changes = false;
    bool m_lost = false;
    bool m_pastFirstStop = false; // a stop was made: the page and the tables are fixed
    bool m_atStop = false;
    qsizetype m_stopOffset = 0;
    int m_stopBlock = 0;
    RtfReader::Trail::State m_stopState;
};

} // namespace kd::rtf
