#include "frame/ui/EditorPopupMenu.h"

#include "frame/EditorCommands.h"
#include "frame/ui/VantorMenus.h"

#include <QMenu>

namespace kd::EditorPopupMenu {

QString name(Editor editor)
{
    switch (editor) {
    case Editor::Drucken:
        return QStringLiteral("DruckenMausMenue");
    case Editor::DruckenSchreiben:
        return QStringLiteral("DruckenSchreibenMausMenue");
    case Editor::DruckenDritteSeite:
        return QStringLiteral("DruckenDritteSeiteMausMenue");
    case Editor::DruckenDeckblatt:
        return QStringLiteral("DruckenDeckblattMausMenue");
    }
    return {};
}

QMenu *create(AppContext &ctx, Editor editor, QWidget *parent)
{
    auto *menu = new QMenu(parent);
    menu->setObjectName(name(editor));
    const struct
    {
        const char16_t *caption;
        const char16_t *entry;
        const char16_t *icon;
        int command;
    } entries[] = {
        {u"Kopieren", u"Kopieren", u"edit-copy", EditorCommands::Kopieren},
        {u"Ausschneiden", u"Ausschneiden", u"edit-cut", EditorCommands::Ausschneiden},
        {u"Einfügen", u"Einfuegen", u"edit-paste", EditorCommands::Einfuegen},
    };
    for (const auto &e : entries) {
        QAction *action = menu->addAction(VantorMenus::icon(QString::fromUtf16(e.icon)), QString::fromUtf16(e.caption));
        action->setObjectName(name(editor) + QString::fromUtf16(e.entry));
        if (editor == Editor::Drucken) {
            const int command = e.command;
            QObject::connect(action, &QAction::triggered, menu,
                             [&ctx, command] { EditorCommands::sendToOutputWindow(ctx, command); });
        }
    }
    return menu;
}

} // namespace kd::EditorPopupMenu
