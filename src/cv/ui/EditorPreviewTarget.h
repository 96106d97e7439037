#pragma once

#include "session/ui/EditorPreviewPane.h"

namespace kd {

// The CV wizard's preview pane `Toc1` as the generator's target.
class EditorPreviewTarget : public EditorPreviewPane
{
public:
    using EditorPreviewPane::EditorPreviewPane;
};

} // namespace kd
