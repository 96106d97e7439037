/*
 * Shows the jobs model as a table edited in place, one whole row selected at a time. An edit
 * attempt reaches the view's edit override first, which asks the model whether that cell may
 * change. Only then does Qt have the delegate build an editor, load it from the cell and later
 * write its text back through the model's setData. The kind column gets a drop-down there, the
 * other columns Qt's standard editor.
 */
#include "cv/ui/JobsGrid.h"

#include "cv/JobsGridModel.h"
#include "session/ui/Twips.h"

#include <QComboBox>
#include <QHeaderView>
#include <QStyledItemDelegate>

namespace kd {

namespace {

// The kind column offers exactly the three kinds; the other columns edit as text.
class KindDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (index.column() != JobsGridModel::Typ)
            return QStyledItemDelegate::createEditor(parent, option, index);
        auto *combo = new QComboBox(parent);
        combo->setObjectName(QStringLiteral("TypAuswahl"));
        combo->addItems(JobsGridModel::kinds());
        // A kind chosen from the list counts at once, as a typed cell does on Enter.
        auto *self = const_cast<KindDelegate *>(this);
        // `activated` fires for the user's choice only, so the index set in setEditorData commits
        // nothing. The commit must precede the close, while the editor still holds the value.
        connect(combo, &QComboBox::activated, self, [self, combo] {
            Q_EMIT self->commitData(combo);
            Q_EMIT self->closeEditor(combo);
        });
        return combo;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        auto *combo = qobject_cast<QComboBox *>(editor);
        if (!combo) {
            QStyledItemDelegate::setEditorData(editor, index);
            return;
        }
        const int i = combo->findText(index.data(Qt::EditRole).toString());
        // Text that matches no kind, an empty cell included, shows the first kind, and a commit
        // then stores that one.
        combo->setCurrentIndex(i >= 0 ? i : 0);
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        if (auto *combo = qobject_cast<QComboBox *>(editor))
            model->setData(index, combo->currentText(), Qt::EditRole);
        else
            QStyledItemDelegate::setModelData(editor, model, index);
    }
};

} // namespace

JobsGrid::JobsGrid(JobsGridModel &model, std::function<void(const QString &)> refuse, QWidget *parent)
    : QTableView(parent)
    , m_model(model)
    , m_refuse(std::move(refuse))
{
    setObjectName(QStringLiteral("Grid"));
    // The view does not own the model, which must outlive it. The column widths below need the
    // model's columns, so this comes first.
    setModel(&model);
    setItemDelegate(new KindDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setStyleSheet(QStringLiteral("QTableView::item:selected { background: #0000C0; color: white; }"));
    const int widths[] = {1400, 900, 900, 1900, 1900, 1100, 1800, 1800, 1800, 1};
    for (int c = 0; c < JobsGridModel::ColumnCount; ++c)
        setColumnWidth(c, Twips::toPixels(widths[c]));
    // The sort key is for sorting only.
    setColumnHidden(JobsGridModel::VonDate, true);
    verticalHeader()->setDefaultSectionSize(Twips::toPixels(300));
}

bool JobsGrid::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    // Called for every click too; the rules apply only where an editor would open.
    const bool opens = trigger == AllEditTriggers || (editTriggers() & trigger);
    // A cell already being edited is not checked again.
    if (opens && index.isValid() && state() != EditingState) {
        const QString refusal = m_model.editRefusal(index.row(), index.column());
        if (!refusal.isEmpty()) {
            // A refusal of "-" blocks the edit silently; other non-empty texts also go to the
            // callback, if one is set.
            if (refusal != u"-" && m_refuse)
                m_refuse(refusal);
            return false;
        }
    }
    return QTableView::edit(index, trigger, event);
}

} // namespace kd
