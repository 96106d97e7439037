#pragma once

namespace kd {

// A window whose rich-text editor takes the editor commands by number (`TocBefehl`); the
// output window is one, and the main window's popup menus send to it.
class EditorCommandTarget
{
public:
    virtual ~EditorCommandTarget() = default;
    virtual void TocBefehl(int command) = 0;
};

} // namespace kd
