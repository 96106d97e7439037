/*
 * Gathers the frame's six window designs in one list, built at the first call and kept until the
 * program ends, so references and pointers into it stay valid.
 */
#include "frame/windows/FrameWindowDesigns.h"

namespace kd {

const QList<FrameWindowDesign> &frameWindowDesigns()
{
    static const QList<FrameWindowDesign> designs = {neuAltDesign(),           neuDesign(),  profiDesign(),
                                                     dateiGeladenInfoDesign(), tipsDesign(), bewerbungsmappenDesign()};
    return designs;
}

const FrameWindowDesign *frameWindowDesign(const QString &name)
{
    for (const FrameWindowDesign &design : frameWindowDesigns()) {
        if (design.name == name)
            return &design;
    }
    return nullptr;
}

} // namespace kd
