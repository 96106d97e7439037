#pragma once

#include "richtext/RtfSink.h"
#include "richtext/RtfTrail.h"

#include <vector>

// The groups open at a place of the text (GroupStack).
namespace kd::rtf {

// The stack of open groups, the document's own at its bottom. A group opens with the state of
// the one around it; groups deeper than MaxDepth are only counted, and their text is read as the
// innermost group's.
class GroupStack
{
public:
    // The document's group, writing to `root`.
    explicit GroupStack(Sink &root);

    Group &top() { return m_groups.back(); }
    const Group &top() const { return m_groups.back(); }
    // Every open group from the document's on.
    const std::vector<Group> &groups() const { return m_groups; }
    // Only the document's group is open.
    bool atRoot() const { return m_groups.size() == 1; }
    // A group is open beyond MaxDepth.
    bool overflowing() const { return m_overflow > 0; }

    // "{": false where the group lies beyond MaxDepth and is only counted.
    bool push();
    // "}": the group that closed, for its owner to finish what it opened, held until the next
    // one closes; none where a group beyond MaxDepth or a stray brace closed.
    const Group *pop();
    // The text ended: the groups beyond MaxDepth close with the innermost one.
    void forgetOverflow() { m_overflow = 0; }
    // Reading takes up the text in the groups of a trail's stop, each writing to `body`.
    void restore(const RtfReader::Trail::State &state, Sink &body);

private:
    std::vector<Group> m_groups;
    Group m_closed;
    int m_overflow = 0;
};

} // namespace kd::rtf
