#pragma once

#include <QModelIndex>
#include <QVariant>

#include <optional>

class QAbstractItemView;
class QWidget;

// The cell of a grid being typed into: the text in its open editor is the user's input not yet
// stored, as a box's before it is left. What saves takes it into the model; what keeps work
// without storing it (the autosave) reads it as the delegate would store it.
namespace kd::OpenCellEditor {

// The grid's open editor; null when no cell is being edited.
QWidget *of(const QAbstractItemView &view);

struct EditedCell
{
    QModelIndex index;
    QVariant value;
};
// The open editor's cell and its value as the delegate would store it; the model stays as it is.
std::optional<EditedCell> edited(const QAbstractItemView &view);
// The editor's value differs from its cell's.
bool pending(const QAbstractItemView &view);
// Stores the editor's value into the model; the editor stays open. False when there was none.
bool commit(QAbstractItemView &view);

} // namespace kd::OpenCellEditor
