/*
 * Browses volumes and folders and deletes a chosen file. The drive list sets the tree's root, the
 * tree sets the folder, and both end in setFolder, which stores m_folder and has refresh list its
 * files. The option buttons change only m_option, the filter that refresh applies. Deletion
 * combines m_folder with the name shown in the list, so the two must stay in step; that is why the
 * folder is changed through setFolder.
 */
#include "frame/maintenance/ui/LoeschenVonDateienForm.h"

#include "session/AppContext.h"
#include "frame/maintenance/Maintenance.h"
#include "frame/maintenance/ui/FolderTree.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kd {

LoeschenVonDateienForm::LoeschenVonDateienForm(AppContext &ctx)
    : AppWindow(ctx, name(), QStringLiteral("Löschen von Daten"))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    layout->setSpacing(8);

    m_kind = new QButtonGroup(this);
    const std::pair<const char16_t *, const char16_t *> options[] = {
        {u"Option1", u"Anzeige der vorhandenen Bewerbungsdaten"},
        {u"Option2", u"Anzeige der bereits vorhandenen Bewerbungstexte"},
        {u"Option3", u"Alle Daten anzeigen"},
    };
    // The ids run from 1 to 3 in the order of the table and are passed on as m_option to
    // Maintenance::deletionPatterns, so reordering the entries changes which filter each button
    // selects.
    int id = 1;
    for (const auto &[object, text] : options) {
        QRadioButton *o = option(QString::fromUtf16(object), QString::fromUtf16(text));
        m_kind->addButton(o, id++);
        layout->addWidget(o);
    }

    auto *grid = new QGridLayout;
    m_drive = new QComboBox(this);
    m_drive->setObjectName(QStringLiteral("Drive1"));
    m_dirs = new FolderTree(QStringLiteral("Dir1"), this);
    m_files = new QListWidget(this);
    m_files->setObjectName(QStringLiteral("File1"));
    m_files->setMinimumWidth(260);
    grid->addWidget(m_drive, 0, 0);
    grid->addWidget(label(QStringLiteral("Dir1Label"), QStringLiteral("Verzeichnis durch Doppelklick auswählen:")), 1, 0);
    grid->addWidget(m_dirs, 2, 0);
    grid->addWidget(label(QStringLiteral("File1Label"), QStringLiteral("Datei durch Einzel-Klick auswählen:")), 1, 1);
    grid->addWidget(m_files, 2, 1);
    layout->addLayout(grid, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(button(QStringLiteral("LoeschenCommand"), QStringLiteral("Löschen")));
    buttons->addWidget(button(QStringLiteral("SchliessenButton"), QStringLiteral("Schließen")));
    layout->addLayout(buttons);

    m_volumes = Volumes::list(Volumes::userPlaces(ctx.paths().eigeneDateienPfad()));
    for (const Volume &volume : m_volumes)
        m_drive->addItem(volume.name, volume.root);
    const QString data = QDir::cleanPath(ctx.paths().datenOrdner());
    const int volume = Volumes::indexOf(m_volumes, data);
    if (volume >= 0)
        m_drive->setCurrentIndex(volume);
    // A negative index means that no listed volume holds the data folder. The tree then takes the
    // data folder itself as its root, so that the select call below still succeeds.
    m_dirs->openAt(volume >= 0 ? m_volumes[volume].root : data);
    m_dirs->select(data);
    // The tree's signal is connected only further down, so the selection just made goes unheard
    // and the folder has to be set directly.
    setFolder(data);
    // Matches the initial m_option of 3; setChecked does not emit idClicked, so nothing else would
    // bring the two together.
    m_kind->button(3)->setChecked(true);

    connect(m_kind, &QButtonGroup::idClicked, this, [this](int option) {
        m_option = option;
        refresh();
    });
    connect(m_drive, &QComboBox::activated, this, [this](int index) {
        if (index < 0 || index >= m_volumes.size())
            return;
        m_dirs->openAt(m_volumes[index].root);
        // openAt drops the tree's chosen folder without emitting folderSelected, so the list would
        // go on showing the previous folder without this call.
        setFolder(m_volumes[index].root);
    });
    connect(m_dirs, &FolderTree::folderSelected, this, [this](const QString &path) { setFolder(path); });
    connect(findChild<QPushButton *>(QStringLiteral("LoeschenCommand")), &QPushButton::clicked, this, [this] {
        // With no current item an empty name is passed on. The list is read again only when the
        // call returns true.
        const QListWidgetItem *item = m_files->currentItem();
        if (Maintenance::deleteFileAsked(m_ctx, m_folder, item ? item->text() : QString()))
            refresh();
    });
    connect(findChild<QPushButton *>(QStringLiteral("SchliessenButton")), &QPushButton::clicked, this,
            [this] { requestUnload(); });
}

void LoeschenVonDateienForm::setFolder(const QString &folder)
{
    m_folder = folder;
    refresh();
}

// Reads the folder from disk each time instead of editing the list, so it also picks up changes
// made elsewhere. Hidden files are not listed, as QDir::Hidden is not set.
void LoeschenVonDateienForm::refresh()
{
    m_files->clear();
    QDir dir(m_folder);
    dir.setNameFilters(Maintenance::deletionPatterns(m_option));
    m_files->addItems(dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
}

} // namespace kd
