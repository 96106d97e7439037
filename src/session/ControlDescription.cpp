/*
 * Parses a window's controls from a compact text into descriptions, in the order they are written.
 * parseControls() splits the text at blanks and each item at its first colon, and kindByName()
 * maps the part before the colon to a kind.
 */
#include "session/ControlDescription.h"

#include <QHash>

namespace kd {

namespace {

// The table is built once, at the first call. Names are case-sensitive, and an unknown one counts
// as a Label.
ControlKind kindByName(QStringView name)
{
    static const QHash<QString, ControlKind> kinds = {
        {QStringLiteral("Button"), ControlKind::Button},       {QStringLiteral("Label"), ControlKind::Label},
        {QStringLiteral("Picture"), ControlKind::Picture},     {QStringLiteral("TextBox"), ControlKind::TextBox},
        {QStringLiteral("Editor"), ControlKind::Editor},       {QStringLiteral("List"), ControlKind::List},
        {QStringLiteral("Option"), ControlKind::Option},       {QStringLiteral("Check"), ControlKind::Check},
        {QStringLiteral("Progress"), ControlKind::Progress},   {QStringLiteral("MenuEntry"), ControlKind::MenuEntry},
        {QStringLiteral("MenuSeparator"), ControlKind::MenuSeparator},
        {QStringLiteral("StatusBar"), ControlKind::StatusBar}, {QStringLiteral("ToolButton"), ControlKind::ToolButton},
    };
    return kinds.value(name.toString(), ControlKind::Label);
}

} // namespace

QList<ControlDescription> parseControls(QStringView text)
{
    QList<ControlDescription> controls;
    for (QStringView item : text.split(u' ', Qt::SkipEmptyParts)) {
        const qsizetype colon = item.indexOf(u':');
        // An item without a colon is skipped, without an error.
        if (colon < 0)
            continue;
        ControlDescription desc;
        desc.kind = kindByName(item.left(colon));
        QStringView name = item.mid(colon + 1);
        // "TextBox:Town-" gives a hidden TextBox named "Town". Only one "-" is removed, so
        // "Town--" keeps the name "Town-".
        if (name.endsWith(u'-')) {
            desc.visible = false;
            name.chop(1);
        }
        desc.name = name.toString();
        controls << desc;
    }
    return controls;
}

} // namespace kd
