#include "frame/ui/RecoveryForm.h"

#include "session/AppContext.h"
#include "frame/BackupFiles.h"
#include "frame/ui/FolderTree.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kd {

RecoveryForm::RecoveryForm(AppContext &ctx)
    : DriveFolderWindow(ctx, name(), QStringLiteral("Daten wiederherstellen"))
{
    QVBoxLayout *left = m_left;
    left->addWidget(boldLabel(QStringLiteral("LaufwerkLabel"), QStringLiteral("Auf welchem Laufwerk sind die Daten gesichert?")));
    addDriveList();
    left->addWidget(label(QStringLiteral("Label2"),
                          QStringLiteral("\nBitte CD/DVD mit Ihren gesicherten \nBewerbungddaten einlegen.\n\noder \n\n"
                                         "anderes Laufwerk wählen.\n    \n")));
    left->addWidget(label(QStringLiteral("VerzeichnisLabelQuelle"), QString()));
    left->addWidget(boldLabel(QStringLiteral("GefundenLabel"), QStringLiteral("Sicherungsdaten gefunden!")));

    left->addSpacing(8);
    left->addWidget(boldLabel(QStringLiteral("ZielFrageLabel"), QStringLiteral("Wohin sollen die Daten kopiert werden?")));
    m_where = new QButtonGroup(this);
    QRadioButton *standard = option(QStringLiteral("StandardVerzeichnisOption"),
                                    QStringLiteral("In das Standard-Verzeichnis (wird empfohlen!)"));
    m_where->addButton(standard);
    left->addWidget(standard);
    left->addWidget(label(QStringLiteral("StandardHinweisLabel"), QStringLiteral("(...Eigene Dateien\\Karvolindexamora)")));
    QRadioButton *other = option(QStringLiteral("AnderesVerzeichnisOption"), QStringLiteral("Anderes Verzeichnis wählen"));
    m_where->addButton(other);
    left->addWidget(other);
    left->addWidget(label(QStringLiteral("VerzeichnisLabelZiel"), QString()));
    left->addStretch();
    left->addWidget(boldLabel(QStringLiteral("EndeLabel"), QStringLiteral("Wiederherstellung erfolgreich abgeschlossen")));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(button(QStringLiteral("xpButton1"), QStringLiteral("Wiederherstellen")));
    buttons->addWidget(button(QStringLiteral("AbbrechenButton"), QStringLiteral("Abbrechen")));
    left->addLayout(buttons);

    auto *trees = new QVBoxLayout;
    m_source = new FolderTree(QStringLiteral("Tree1"), this);
    m_target = new FolderTree(QStringLiteral("Tree2"), this);
    trees->addWidget(m_source);
    trees->addWidget(m_target);
    m_columns->addLayout(trees, 1);
    // The lists that count the data files found; never shown.
    m_file1 = new QListWidget(this);
    m_file1->setObjectName(QStringLiteral("File1"));
    m_file2 = new QListWidget(this);
    m_file2->setObjectName(QStringLiteral("File2"));
    m_file1->hide();
    m_file2->hide();

    for (const QString &hidden : {QStringLiteral("Label2"), QStringLiteral("GefundenLabel"), QStringLiteral("EndeLabel"),
                                  QStringLiteral("xpButton1"), QStringLiteral("Tree2")})
        setVisibleControl(hidden, false);

    driveChosen(0);

    connect(m_drive, &QComboBox::activated, this, [this](int index) { driveChosen(index); });
    connect(m_source, &FolderTree::folderSelected, this, [this](const QString &path) { sourceSelected(path); });
    connect(standard, &QRadioButton::clicked, this, [this] {
        setVisibleControl(QStringLiteral("Tree2"), false);
        m_controls.set(QStringLiteral("VerzeichnisLabelZiel"), ControlProperty::Text, m_ctx.paths().datenOrdner());
    });
    connect(other, &QRadioButton::clicked, this, [this] {
        m_target->openAt(m_ctx.paths().eigeneDateienPfad());
        setVisibleControl(QStringLiteral("Tree2"), true);
        m_controls.set(QStringLiteral("VerzeichnisLabelZiel"), ControlProperty::Text, m_target->selectedFolder());
    });
    connect(m_target, &FolderTree::folderSelected, this, [this](const QString &path) {
        m_controls.set(QStringLiteral("VerzeichnisLabelZiel"), ControlProperty::Text, path);
    });
    connect(findChild<QPushButton *>(QStringLiteral("xpButton1")), &QPushButton::clicked, this, [this] { start(); });
    connect(findChild<QPushButton *>(QStringLiteral("AbbrechenButton")), &QPushButton::clicked, this,
            [this] { requestUnload(); });
}

void RecoveryForm::driveChosen(int index)
{
    const Volume *chosen = volumeAt(index);
    if (!chosen)
        return;
    const Volume &volume = *chosen;
    if (volume.kind == Volume::Kind::Optical) {
        // A disc is searched at its root.
        setVisibleControl(QStringLiteral("Tree1"), false);
        setVisibleControl(QStringLiteral("VerzeichnisLabelQuelle"), false);
        sourceSelected(volume.root);
        setVisibleControl(QStringLiteral("Label2"), m_backup.isEmpty());
        return;
    }
    setVisibleControl(QStringLiteral("Label2"), false);
    m_source->openAt(volume.root);
    setVisibleControl(QStringLiteral("Tree1"), true);
    setVisibleControl(QStringLiteral("VerzeichnisLabelQuelle"), true);
}

void RecoveryForm::sourceSelected(const QString &path)
{
    m_controls.set(QStringLiteral("VerzeichnisLabelQuelle"), ControlProperty::Text, path);
    const auto fill = [](QListWidget *list, const QString &folder) {
        list->clear();
        list->addItems(QDir(folder).entryList({QStringLiteral("*.kvf")}, QDir::Files));
    };
    fill(m_file1, path);
    fill(m_file2, QDir(path).filePath(BackupFiles::backupFolderName()));
    m_backup = DataRestore::findBackup(path);
    setVisibleControl(QStringLiteral("GefundenLabel"), !m_backup.isEmpty());
    setVisibleControl(QStringLiteral("xpButton1"), !m_backup.isEmpty());
}

void RecoveryForm::start()
{
    if (m_backup.isEmpty())
        return;
    QString target;
    if (m_controls.get(QStringLiteral("StandardVerzeichnisOption"), ControlProperty::Value).toBool())
        target = m_ctx.paths().datenOrdner();
    else if (m_controls.get(QStringLiteral("AnderesVerzeichnisOption"), ControlProperty::Value).toBool())
        target = m_target->selectedFolder();
    if (target.isEmpty()) {
        message(QStringLiteral("Bitte wählen Sie, wohin die Daten kopiert werden sollen."));
        return;
    }
    setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const DataRestore::Result result = DataRestore::restore(m_backup, target, m_ctx.paths(), [this](const QString &to, const QString &from) {
        QApplication::restoreOverrideCursor();
        const auto answer = m_ctx.asker.ask(DataRestore::conflictPrompt(to, from));
        QApplication::setOverrideCursor(Qt::WaitCursor);
        return DataRestore::conflictFromAnswer(answer);
    });
    QApplication::restoreOverrideCursor();
    setEnabled(true);
    if (!result.ok()) {
        message(u"Die Wiederherstellung wurde nicht vollständig durchgeführt:\n\n- "
                + result.failures.join(QStringLiteral("\n- ")));
        return;
    }
    setVisibleControl(QStringLiteral("EndeLabel"), true);
    for (const QString &hidden : {QStringLiteral("Tree1"), QStringLiteral("xpButton1"), QStringLiteral("GefundenLabel"),
                                  QStringLiteral("VerzeichnisLabelQuelle")})
        setVisibleControl(hidden, false);
    m_controls.set(QStringLiteral("AbbrechenButton"), ControlProperty::Text, QStringLiteral("Beenden"));
}

} // namespace kd
