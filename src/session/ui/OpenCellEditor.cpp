#include "session/ui/OpenCellEditor.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QStandardItemModel>

namespace kd::OpenCellEditor {

QWidget *of(const QAbstractItemView &view)
{
    // The grid's open editors are the widgets on its viewport.
    for (QWidget *editor : view.viewport()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (editor->isVisible())
            return editor;
    }
    return nullptr;
}

std::optional<EditedCell> edited(const QAbstractItemView &view)
{
    QWidget *editor = of(view);
    const QModelIndex index = view.currentIndex();
    QAbstractItemDelegate *delegate = index.isValid() ? view.itemDelegateForIndex(index) : nullptr;
    if (!editor || !delegate)
        return std::nullopt;
    QStandardItemModel scratch(1, 1);
    delegate->setModelData(editor, &scratch, scratch.index(0, 0));
    return EditedCell{index, scratch.data(scratch.index(0, 0), Qt::EditRole)};
}

bool pending(const QAbstractItemView &view)
{
    const std::optional<EditedCell> cell = edited(view);
    return cell && cell->value.toString() != cell->index.data(Qt::EditRole).toString();
}

bool commit(QAbstractItemView &view)
{
    QWidget *editor = of(view);
    if (!editor)
        return false;
    // The view's own slot, as the editor's Enter runs it, without closing the editor.
    return QMetaObject::invokeMethod(&view, "commitData", Q_ARG(QWidget *, editor));
}

} // namespace kd::OpenCellEditor
