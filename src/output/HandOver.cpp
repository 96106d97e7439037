/*
 * Chooses what the window shows from three flags and splits a text's path into folder and name.
 * Changed data outranks an opened text, which outranks a saved one.
 */
#include "output/HandOver.h"

namespace kd::HandOver {

Action decide(int opened, int dataChanged, int saved)
{
    const bool o = opened != 0;
    const bool d = dataChanged != 0;
    const bool s = saved != 0;
    if (d)
        return o || s ? Action::NewAndAsk : Action::New;
    if (o)
        return Action::KeepOpened;
    return s ? Action::KeepSaved : Action::New;
}

Boxes splitSaved(const QString &TextPfadUndName)
{
    const qsizetype slash = TextPfadUndName.lastIndexOf(u'/');
    return {TextPfadUndName.left(slash + 1), TextPfadUndName.mid(slash + 1)};
}

Boxes splitOpened(const QString &TextPfadUndName)
{
    // Only an extension goes, so a name without one is never cut short.
    Boxes boxes = splitSaved(TextPfadUndName);
    const qsizetype dot = boxes.name.lastIndexOf(u'.');
    // The five characters include the dot, so ".docx" goes, while a leading dot at 0 stays.
    if (dot > 0 && boxes.name.size() - dot <= 5)
        boxes.name.truncate(dot);
    return boxes;
}

} // namespace kd::HandOver
