/*
 * Keeps the stack of open groups: push copies the top group so that its settings are inherited,
 * pop hands back the closed group for finishing and leaves the root in place.
 */
#include "richtext/RtfGroupStack.h"

#include "richtext/RtfBudget.h"

namespace kd::rtf {

GroupStack::GroupStack(Sink &root)
{
    Group g;
    g.sink = &root;
    m_groups.reserve(64);
    m_groups.push_back(g);
}

bool GroupStack::push()
{
    if (int(m_groups.size()) >= MaxDepth) {
        ++m_overflow;
        return false;
    }
    m_groups.push_back(m_groups.back());
    Group &g = m_groups.back();
    // What the parent opened is finished when the parent closes, not once more with each child.
    g.ownsField = g.ownsPict = g.ownsLine = g.ownsMarker = g.ownsPn = false;
    g.ownsHeaderFooter = g.ownsShape = g.ownsShapeValue = false;
    if (g.dest == Dest::Pict || g.dest == Dest::Line)
        g.dest = Dest::Skip; // nested property groups of a picture or line carry no content
    return true;
}

const Group *GroupStack::pop()
{
    // Groups past the depth limit were only counted, so their closing braces are counted off first
    // and the stored groups stay matched.
    if (m_overflow > 0) {
        --m_overflow;
        return nullptr;
    }
    if (m_groups.size() <= 1)
        return nullptr; // stray closing brace
    m_closed = std::move(m_groups.back());
    m_groups.pop_back();
    return &m_closed;
}

void GroupStack::restore(const RtfReader::Trail::State &state, Sink &body)
{
    m_groups.clear();
    for (const RtfReader::Trail::GroupState &saved : state.groups) {
        Group g;
        g.chr = saved.chr;
        g.para = saved.para;
        g.uc = saved.uc;
        g.sink = &body;
        m_groups.push_back(g);
    }
}

} // namespace kd::rtf
