#pragma once

#include <QTableView>

#include <functional>

namespace kd {

class JobsGridModel;

// The jobs grid `Grid` over its model: the kind column edits through a drop-down of the three
// kinds, and every edit first passes the model's edit rules; a refusal with a text is shown
// through `refuse`.
class JobsGrid : public QTableView
{
    Q_OBJECT

public:
    JobsGrid(JobsGridModel &model, std::function<void(const QString &)> refuse, QWidget *parent = nullptr);

protected:
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;

private:
    JobsGridModel &m_model;
    std::function<void(const QString &)> m_refuse;
};

} // namespace kd
