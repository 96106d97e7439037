#include "frame/maintenance/ui/DriveFolderWindow.h"

#include "session/AppContext.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kd {

DriveFolderWindow::DriveFolderWindow(AppContext &ctx, const QString &name, const QString &caption)
    : AppWindow(ctx, name, caption)
{
    placeWhenShown(200, 400);
    m_columns = new QHBoxLayout(this);
    m_columns->setContentsMargins(16, 14, 16, 14);
    m_columns->setSpacing(16);
    m_left = new QVBoxLayout;
    m_left->setSpacing(6);
    m_columns->addLayout(m_left, 1);
}

QLabel *DriveFolderWindow::boldLabel(const QString &name, const QString &text)
{
    QLabel *l = label(name, text);
    // A heading stands on one line: the column is as wide as it is, rather than the heading
    // wrapped into a height its row may not give it.
    l->setWordWrap(false);
    QFont bold = l->font();
    bold.setBold(true);
    l->setFont(bold);
    return l;
}

void DriveFolderWindow::addDriveList()
{
    m_drive = new QComboBox(this);
    m_drive->setObjectName(QStringLiteral("Drive"));
    m_left->addWidget(m_drive);
    m_volumes = Volumes::list(Volumes::userPlaces(m_ctx.paths().eigeneDateienPfad()));
    for (const Volume &volume : std::as_const(m_volumes))
        m_drive->addItem(volume.name, volume.root);
}

const Volume *DriveFolderWindow::volumeAt(int index) const
{
    return index >= 0 && index < m_volumes.size() ? &m_volumes[index] : nullptr;
}

} // namespace kd
