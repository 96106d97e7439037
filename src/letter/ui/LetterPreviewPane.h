#pragma once

#include "session/ui/EditorPreviewPane.h"

namespace kd {

// The letter wizard's preview pane `Toc1` as the generator's target.
class LetterPreviewPane : public EditorPreviewPane
{
public:
    using EditorPreviewPane::EditorPreviewPane;
};

} // namespace kd
