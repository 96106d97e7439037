#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace kd {

enum class ControlKind {
    Button,
    Label,
    Picture, // a panel
    TextBox,
    Editor, // rich-text box
    List,   // combo or list box
    Option,
    Check,
    Progress,
    MenuEntry,
    MenuSeparator,
    StatusBar,
    ToolButton, // a toolbar button, named by its key
};

// One named control of a window as other windows and the flows know it.
struct ControlDescription
{
    QString name;
    ControlKind kind = ControlKind::Label;
    bool visible = true;
};

// Controls written as "Kind:Name" separated by blanks; a trailing "-" marks a hidden control.
QList<ControlDescription> parseControls(QStringView text);

} // namespace kd
