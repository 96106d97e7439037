/*
 * Finds backed-up data on a drive or in a folder and copies it to the data folder or to another
 * one. Source choices lead to sourceSelected, which keeps what it found in m_backup; while that is
 * empty, start refuses to run. start settles the target and any open work, locks the controls and
 * hands the copy to RestoreRun, which reports through progressed and finished. finished unlocks
 * the window and shows the result. Controls are shown, hidden and read by object name, so the
 * names in the constructor and in the other methods must agree.
 */
#include "frame/maintenance/ui/RecoveryForm.h"

#include "session/AppContext.h"
#include "session/LedgerPaths.h"
#include "frame/maintenance/BackupFiles.h"
#include "frame/maintenance/ui/FolderTree.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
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
    // The data folder as this system names it, its last two steps after the dots.
    const QDir data(ctx.paths().datenOrdner());
    // For a data folder /home/u/Dokumente/Daten, the parent directory is /home/u/Dokumente, whose
    // dirName is "Dokumente", and the label reads "(...Dokumente/Daten)".
    const QString documents = QFileInfo(data.absolutePath()).dir().dirName();
    left->addWidget(label(QStringLiteral("StandardHinweisLabel"), u"(..." + documents + u'/' + data.dirName() + u')'));
    QRadioButton *other = option(QStringLiteral("AnderesVerzeichnisOption"), QStringLiteral("Anderes Verzeichnis wählen"));
    m_where->addButton(other);
    left->addWidget(other);
    left->addWidget(label(QStringLiteral("VerzeichnisLabelZiel"), QString()));
    left->addStretch();
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("WiederherstellungFortschritt"));
    // The bar counts in thousandths, because QProgressBar holds int values while the run reports
    // qint64 amounts that may not fit.
    m_progress->setRange(0, 1000);
    m_progress->hide();
    left->addWidget(m_progress);
    left->addWidget(boldLabel(QStringLiteral("EndeLabel"), QStringLiteral("Wiederherstellung erfolgreich abgeschlossen")));
    QLabel *restored = label(QStringLiteral("ErgebnisLabel"), QString());
    restored->setWordWrap(true);
    left->addWidget(restored);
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

    // Sets the starting state: these controls appear only once a search, a choice of target or a
    // finished run calls for them.
    for (const QString &hidden : {QStringLiteral("Label2"), QStringLiteral("GefundenLabel"), QStringLiteral("EndeLabel"),
                                  QStringLiteral("ErgebnisLabel"), QStringLiteral("xpButton1"), QStringLiteral("Tree2")})
        setVisibleControl(hidden, false);

    // Progress is scaled to the bar's range, multiplying before dividing so that the integer
    // division keeps its precision: 3 of 8 gives 3000 / 8 = 375. A total of 0 shows as 0 instead
    // of dividing by zero.
    m_run = new RestoreRun(this);
    connect(m_run, &RestoreRun::progressed, this, [this](qint64 done, qint64 total) {
        m_progress->setValue(total > 0 ? int(done * 1000 / total) : 0);
    });
    connect(m_run, &RestoreRun::finished, this, &RecoveryForm::finished);

    // Index 0 is the entry the drive list shows at first. This has to come after the trees and
    // file lists are created, since it uses them, and after the hiding above, which would
    // otherwise undo what it shows. With no volumes it does nothing.
    driveChosen(0);

    connect(m_drive, &QComboBox::activated, this, [this](int index) { driveChosen(index); });
    connect(m_source, &FolderTree::folderSelected, this, [this](const QString &path) { sourceSelected(path); });
    connect(standard, &QRadioButton::clicked, this, [this] {
        setVisibleControl(QStringLiteral("Tree2"), false);
        m_controls.set(QStringLiteral("VerzeichnisLabelZiel"), ControlProperty::Text, m_ctx.paths().datenOrdner());
    });
    // openAt clears the tree's choice, so the label goes blank here until the user picks a folder.
    // Clicking this option again therefore discards a folder picked earlier.
    connect(other, &QRadioButton::clicked, this, [this] {
        m_target->openAt(m_ctx.paths().eigeneDateienPfad());
        setVisibleControl(QStringLiteral("Tree2"), true);
        m_controls.set(QStringLiteral("VerzeichnisLabelZiel"), ControlProperty::Text, m_target->selectedFolder());
    });
    connect(m_target, &FolderTree::folderSelected, this, [this](const QString &path) {
        m_controls.set(QStringLiteral("VerzeichnisLabelZiel"), ControlProperty::Text, path);
    });
    connect(findChild<QPushButton *>(QStringLiteral("xpButton1")), &QPushButton::clicked, this, [this] { start(); });
    // While the restore runs, "Abbrechen" stops it after the piece it is at.
    connect(findChild<QPushButton *>(QStringLiteral("AbbrechenButton")), &QPushButton::clicked, this, [this] {
        // Stopping does not close the window: finished still follows and unlocks the controls, and
        // a further click then closes it.
        if (m_run->isRunning())
            m_run->stop();
        else
            requestUnload();
    });
}

// Sets up the source side for the drive. An optical disc is searched at once and needs no tree; on
// other volumes the user picks a folder, and the tree's signal leads to sourceSelected. An index
// outside the list is ignored.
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
        // Must follow sourceSelected, which sets m_backup: the request to insert a disc shows only
        // when the search found nothing.
        setVisibleControl(QStringLiteral("Label2"), m_backup.isEmpty());
        return;
    }
    setVisibleControl(QStringLiteral("Label2"), false);
    m_source->openAt(volume.root);
    setVisibleControl(QStringLiteral("Tree1"), true);
    setVisibleControl(QStringLiteral("VerzeichnisLabelQuelle"), true);
}

// Looks for a backup at the path and shows the found notice and the start button only if there is
// one. The decision rests on DataRestore::findBackup alone; the two hidden lists just receive the
// *.kvf names of the folder and of its backup subfolder.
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

// Checks everything that can refuse the run before it touches any state: a backup must be found,
// no run may be going, a target must be known and the user must agree about open work. Each
// refusal leaves the window as it was.
void RecoveryForm::start()
{
    if (m_backup.isEmpty() || m_run->isRunning())
        return;
    QString target;
    if (m_controls.get(QStringLiteral("StandardVerzeichnisOption"), ControlProperty::Value).toBool())
        target = m_ctx.paths().datenOrdner();
    else if (m_controls.get(QStringLiteral("AnderesVerzeichnisOption"), ControlProperty::Value).toBool())
        target = m_target->selectedFolder();
    // The target is empty when neither option is checked, or when the other folder is wanted but
    // none has been picked in the tree.
    if (target.isEmpty()) {
        message(QStringLiteral("Bitte wählen Sie, wohin die Daten kopiert werden sollen."));
        return;
    }
    // The restore may replace the files of the work in memory: that work is saved, or given up
    // as the user says, before anything is copied.
    if (!LedgerPaths::mayReplace(m_ctx, QStringLiteral("Daten wiederherstellen"),
                                 QStringLiteral("Danach können Sie die Daten wiederherstellen.")))
        return;
    // What windows write as they close is written before the copy, never over what it restores.
    m_ctx.ledger.closeWriters();
    // Nothing but "Abbrechen" takes input while the restore runs.
    const auto *stop = findChild<QPushButton *>(QStringLiteral("AbbrechenButton"));
    // Only direct children are visited, because disabling a widget disables everything inside it.
    // For the same reason a widget that contains the stop button is left enabled, or the button
    // would be disabled with it.
    for (QWidget *child : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child != stop && child != m_progress && !child->isAncestorOf(stop))
            child->setEnabled(false);
    }
    setVisibleControl(QStringLiteral("xpButton1"), false);
    setVisibleControl(QStringLiteral("EndeLabel"), false);
    setVisibleControl(QStringLiteral("ErgebnisLabel"), false);
    // Resets the bar before it is shown, so that a second attempt does not open with the value the
    // last one ended on.
    m_progress->setValue(0);
    m_progress->show();
    (void)m_run->start(m_backup, target, m_ctx.paths(), [this](const QString &to, const QString &from) {
        // The run calls this when it needs a decision about a pair of files: the question goes to
        // the user through the asker, and the answer is turned into the value the run expects.
        return DataRestore::conflictFromAnswer(m_ctx.asker.ask(DataRestore::conflictPrompt(to, from, m_ctx.paths())));
    });
}

// Ends every run, whether complete, failed or stopped. The reload comes first, ahead of the
// message, because showing a message may let other windows work in the meantime.
void RecoveryForm::finished(const DataRestore::Result &result)
{
    // What shows a file the restore replaced reads it again now, before anything can write the
    // content it held back over it; also after a restore that stopped half way.
    m_ctx.ledger.reloadReplaced(result.replaced);
    // Undoes the lock set in start. Enabling does not show anything, so controls that are hidden
    // stay hidden.
    for (QWidget *child : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        child->setEnabled(true);
    m_progress->hide();
    if (!result.ok()) {
        // m_backup is still set, so with the button back the user can try again without choosing
        // the source anew.
        setVisibleControl(QStringLiteral("xpButton1"), true);
        // A stopped run gets the short wording even if it also has failures; otherwise they are
        // listed one per line. The summary of what was done follows in both cases.
        const QString what = result.cancelled ? QStringLiteral("Die Wiederherstellung wurde abgebrochen.")
                                              : u"Die Wiederherstellung wurde nicht vollständig durchgeführt:\n\n- "
                + result.failures.join(QStringLiteral("\n- "));
        message(what + u"\n\n" + result.summary());
        return;
    }
    setVisibleControl(QStringLiteral("EndeLabel"), true);
    m_controls.set(QStringLiteral("ErgebnisLabel"), ControlProperty::Text, result.summary());
    setVisibleControl(QStringLiteral("ErgebnisLabel"), true);
    for (const QString &hidden : {QStringLiteral("Tree1"), QStringLiteral("xpButton1"), QStringLiteral("GefundenLabel"),
                                  QStringLiteral("VerzeichnisLabelQuelle")})
        setVisibleControl(hidden, false);
    // Only the caption changes. The click handler stays the same and, with no run going, closes
    // the window.
    m_controls.set(QStringLiteral("AbbrechenButton"), ControlProperty::Text, QStringLiteral("Beenden"));
}

} // namespace kd
