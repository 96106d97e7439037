#pragma once

#include "session/ui/EditorPreviewPane.h"

namespace kd {

// The third page wizard's preview pane `Toc1` as the generator's target.
class ProfilePreviewPane : public EditorPreviewPane
{
public:
    using EditorPreviewPane::EditorPreviewPane;
};

} // namespace kd
