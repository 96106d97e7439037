/*
 * Leads the user through a backup in one window: choose what to save, show where the applications
 * are if the data folder holds none, pick a target folder, start. The controls appear step by
 * step, and m_sourceStep tells folderSelected() whether a pick in the shared tree means the source
 * or the target. Both picked paths are kept as the texts of their labels, from which start() fills
 * the DataBackup::Request. DataBackup reports back through its progressed and finished signals,
 * and finished() releases what start() has locked.
 */
#include "frame/maintenance/ui/BackupForm.h"

#include "session/AppContext.h"
#include "frame/maintenance/BackupFiles.h"
#include "session/UnloadLists.h"
#include "frame/maintenance/ui/FolderTree.h"
#include "session/ui/ElidingLabel.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kd {

namespace {

const QString sourceQuestion = QStringLiteral("Wo sind Ihre Bewerbungen gespeichert?");

} // namespace

BackupForm::BackupForm(AppContext &ctx)
    : DriveFolderWindow(ctx, name(), QStringLiteral("Programm-CD erstellen / Bewerbungsdaten sichern"))
{
    ctx.windows.unload(UnloadLists::backupFormLaden());
    QVBoxLayout *left = m_left;
    // The controls are reached later by their object names, through setVisibleControl(),
    // m_controls and findChild(), so a rename has to be made at those places as well.
    QLabel *whatLabel = boldLabel(QStringLiteral("WasLabel"), QStringLiteral("Was wollen Sie sichern?"));
    left->addWidget(whatLabel);
    m_what = new QButtonGroup(this);
    const std::pair<const char16_t *, const char16_t *> whats[] = {
        {u"SoftwareOption", u"Komplettes Programm Karvolindexamora"},
        {u"DatenOption", u"Nur Bewerbungsdaten"},
        {u"SoftwareUndDatenOption", u"Komplettes Programm + Bewerbungsdaten"},
    };
    // The ids 0, 1 and 2 follow the rows of the table and are cast to DataBackup::What, here and
    // in chosen(). The rows therefore have to stay in the order of that enum.
    int id = 0;
    for (const auto &[object, text] : whats) {
        QRadioButton *o = option(QString::fromUtf16(object), QString::fromUtf16(text));
        m_what->addButton(o, id++);
        left->addWidget(o);
    }
    connect(m_what, &QButtonGroup::idClicked, this, [this](int which) { whatChosen(DataBackup::What(which)); });

    left->addSpacing(8);
    left->addWidget(label(QStringLiteral("QuelleFrageLabel"), sourceQuestion));
    left->addWidget(label(QStringLiteral("VerzeichnisWaehlenLabel"), QStringLiteral("Bitte das Verzeichnis rechts wählen")));
    left->addWidget(label(QStringLiteral("QuelleUeberschriftLabel"),
                          QStringLiteral("Diese Daten werden gesichert (Quell-Verzeichnis):")));
    // A folder's path is one long word: where it is wider than the window it ends in "…" and
    // shows whole under the pointer.
    const auto pathLabel = [this](const QString &name) {
        auto *path = new ElidingLabel(this);
        path->setObjectName(name);
        return path;
    };
    left->addWidget(pathLabel(QStringLiteral("VerzeichnisLabelQuelle")));
    left->addWidget(button(QStringLiteral("QuellverzeichnisCommand"), QStringLiteral("Quellverzeichnis übernehmen")), 0,
                    Qt::AlignLeft);

    left->addSpacing(8);
    left->addWidget(label(QStringLiteral("ZielFrageLabel"), QStringLiteral("Wo soll gesichert werden (Zielverzeichnis)?")));
    addDriveList();
    m_kind = new QButtonGroup(this);
    auto *kinds = new QHBoxLayout;
    const std::pair<const char16_t *, const char16_t *> kindNames[] = {
        {u"FestplatteOption", u"Festplatte"}, {u"MemoryStickOption", u"Memory-Stick"}, {u"cdOption", u"CD"}};
    for (const auto &[object, text] : kindNames) {
        QRadioButton *o = option(QString::fromUtf16(object), QString::fromUtf16(text));
        o->setEnabled(false); // set from the chosen volume
        m_kind->addButton(o);
        kinds->addWidget(o);
    }
    kinds->addStretch();
    left->addLayout(kinds);
    left->addWidget(label(QStringLiteral("ZielUeberschriftLabel"), QStringLiteral("Zielverzeichnis für Ihre Daten")));
    left->addWidget(pathLabel(QStringLiteral("VerzeichnisLabelZiel")));
    left->addWidget(button(QStringLiteral("NeuerOrdnerCommand"), QStringLiteral("Neuen Ordner erstellen")), 0, Qt::AlignLeft);
    left->addWidget(label(QStringLiteral("Label5"), QStringLiteral("Es wird auf CDROM gesichert")));
    left->addWidget(label(QStringLiteral("Label6"),
                          QStringLiteral("Bitte gehen Sie im Explorer bzw. Arbeitsplatz auf das CD-Laufwerk. Dort starten Sie "
                                         "das Brennen mit dem Menüpunkt 'Datei/Dateien auf CD schreiben'")));
    left->addStretch();

    auto *wait = new QFrame(this);
    wait->setObjectName(QStringLiteral("PictureWarten"));
    wait->setFrameShape(QFrame::StyledPanel);
    auto *waitLayout = new QVBoxLayout(wait);
    waitLayout->addWidget(new QLabel(QStringLiteral("Bitte warten ....."), wait));
    left->addWidget(wait);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("SicherungFortschritt"));
    // The bar counts in thousandths instead of bytes, because a QProgressBar takes int values and
    // a backup can exceed them: 3 GB done of 4 GB shows as 750.
    m_progress->setRange(0, 1000);
    m_progress->hide();
    left->addWidget(m_progress);
    left->addWidget(label(QStringLiteral("HinweisLabel"), QString()));
    left->addWidget(boldLabel(QStringLiteral("EndeLabel"), QStringLiteral("Die Sicherung wurde erfolgreich durchgeführt")));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(button(QStringLiteral("xpButton1"), QStringLiteral("Sicherung starten")));
    buttons->addWidget(button(QStringLiteral("AbbrechenButton"), QStringLiteral("Abbrechen")));
    left->addLayout(buttons);

    // The headings and notes keep to their lines: the window widens for them as they show,
    // instead of breaking them onto lines it has no height for.
    for (const QString &line : {QStringLiteral("QuelleFrageLabel"), QStringLiteral("VerzeichnisWaehlenLabel"),
                                QStringLiteral("QuelleUeberschriftLabel"), QStringLiteral("ZielFrageLabel"),
                                QStringLiteral("ZielUeberschriftLabel"), QStringLiteral("Label5"),
                                QStringLiteral("HinweisLabel"), QStringLiteral("EndeLabel")})
        findChild<QLabel *>(line)->setWordWrap(false);

    m_tree = new FolderTree(QStringLiteral("Tree"), this);
    m_columns->addWidget(m_tree, 1);

    // What stays visible at first is the choice of what to save and "Abbrechen"; the steps below
    // bring in the rest.
    for (const QString &hidden : {QStringLiteral("QuelleFrageLabel"), QStringLiteral("VerzeichnisWaehlenLabel"),
                                  QStringLiteral("QuelleUeberschriftLabel"), QStringLiteral("VerzeichnisLabelQuelle"),
                                  QStringLiteral("QuellverzeichnisCommand"), QStringLiteral("Label5"),
                                  QStringLiteral("Label6"), QStringLiteral("PictureWarten"), QStringLiteral("HinweisLabel"),
                                  QStringLiteral("EndeLabel"), QStringLiteral("xpButton1"), QStringLiteral("Tree"),
                                  QStringLiteral("NeuerOrdnerCommand")})
        setVisibleControl(hidden, false);
    showTargetPart(false);

    m_backup = new DataBackup(ctx.platform, this);
    connect(m_backup, &DataBackup::progressed, this, [this](qint64 done, qint64 total) {
        // The division is done in 64 bits and only its result is narrowed to int. A total of 0
        // shows an empty bar instead of dividing by zero.
        m_progress->setValue(total > 0 ? int(done * 1000 / total) : 0);
    });
    connect(m_backup, &DataBackup::finished, this, &BackupForm::finished);
    // activated comes only from a choice by the user. The setCurrentIndex() calls in driveChosen()
    // and folderSelected() therefore do not run driveChosen() again, which would clear the target
    // path just picked.
    connect(m_drive, &QComboBox::activated, this, [this](int index) { driveChosen(index); });
    connect(m_tree, &FolderTree::folderSelected, this, [this](const QString &path) { folderSelected(path); });
    connect(findChild<QPushButton *>(QStringLiteral("QuellverzeichnisCommand")), &QPushButton::clicked, this,
            [this] { sourceConfirmed(); });
    connect(findChild<QPushButton *>(QStringLiteral("NeuerOrdnerCommand")), &QPushButton::clicked, this,
            [this] { m_tree->createFolder(); });
    connect(findChild<QPushButton *>(QStringLiteral("xpButton1")), &QPushButton::clicked, this, [this] { start(); });
    // While the backup runs, "Abbrechen" stops it after the piece it is at.
    connect(findChild<QPushButton *>(QStringLiteral("AbbrechenButton")), &QPushButton::clicked, this, [this] {
        // Cancelling leaves the window open: the controls come back when the backup reports its
        // end through finished().
        if (m_backup->isRunning())
            m_backup->cancel();
        else
            requestUnload();
    });
}

void BackupForm::running(bool on)
{
    const auto *stop = findChild<QPushButton *>(QStringLiteral("AbbrechenButton"));
    // Only direct children are switched, as a disabled widget disables what is inside it. For the
    // same reason a container that holds the stop button has to stay enabled, or the button would
    // go dead with it.
    for (QWidget *child : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child != stop && child != m_progress && !child->isAncestorOf(stop))
            child->setEnabled(!on);
    }
    m_progress->setValue(0);
    m_progress->setVisible(on);
    if (on)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

std::optional<DataBackup::What> BackupForm::chosen() const
{
    // A QButtonGroup reports -1 while none of its buttons is checked.
    const int id = m_what->checkedId();
    if (id < 0)
        return std::nullopt;
    return DataBackup::What(id);
}

// The tree, the new-folder button and the start button are not part of this group; callers show or
// hide them as their step needs.
void BackupForm::showTargetPart(bool shown)
{
    for (const QString &name : {QStringLiteral("ZielFrageLabel"), QStringLiteral("Drive"), QStringLiteral("FestplatteOption"),
                                QStringLiteral("MemoryStickOption"), QStringLiteral("cdOption"),
                                QStringLiteral("ZielUeberschriftLabel"), QStringLiteral("VerzeichnisLabelZiel")})
        setVisibleControl(name, shown);
}

void BackupForm::whatChosen(DataBackup::What what)
{
    setVisibleControl(QStringLiteral("EndeLabel"), false);
    // A new choice leaves a source step that was begun but not confirmed. The branch below enters
    // it again if it is still needed.
    m_sourceStep = false;
    showTargetPart(true);
    setVisibleControl(QStringLiteral("QuelleFrageLabel"), false);
    setVisibleControl(QStringLiteral("VerzeichnisWaehlenLabel"), false);
    setVisibleControl(QStringLiteral("QuellverzeichnisCommand"), false);
    // Saving the software alone needs no source folder, so this step is skipped for it, whatever
    // the data folder holds.
    if (DataBackup::includesData(what)
        && !BackupFiles::holdsApplications(m_ctx.paths().datenOrdner(), m_ctx.state.SchuelerversionFlag != 0)) {
        // The data folder holds no applications: the user shows where they are first.
        m_sourceStep = true;
        // The target controls are withdrawn until sourceConfirmed() shows them again. m_sourceStep
        // is already set at this point, so a folder picked in the tree from now on counts as the
        // source.
        showTargetPart(false);
        setVisibleControl(QStringLiteral("xpButton1"), false);
        setVisibleControl(QStringLiteral("NeuerOrdnerCommand"), false);
        const QString text = QStringLiteral("Bitte wählen Sie das Verzeichnis, in dem Sie Ihre Bewerbungs-Daten gespeichert haben");
        message(what == DataBackup::What::Data ? text + u'.' : text);
        // The tree starts at the home folder (the documents folder's parent) with the usual folder chosen, so the user can
        // confirm it at once or go anywhere else from there.
        setVisibleControl(QStringLiteral("Tree"), true);
        setVisibleControl(QStringLiteral("QuelleFrageLabel"), true);
        setVisibleControl(QStringLiteral("VerzeichnisWaehlenLabel"), true);
        m_tree->openAt(QFileInfo(m_ctx.paths().eigeneDateienPfad()).absolutePath());
        m_tree->select(what == DataBackup::What::Data ? m_ctx.paths().datenOrdner() : m_ctx.paths().eigeneDateienPfad());
        return;
    }
    // The drive is opened only while no target is picked. Changing the choice of what to save
    // later on keeps a target folder already shown.
    if (m_controls.get(QStringLiteral("VerzeichnisLabelZiel"), ControlProperty::Text).toString().isEmpty())
        driveChosen(m_drive->currentIndex());
}

void BackupForm::driveChosen(int index)
{
    // An index without a volume, such as the -1 of an empty list, changes nothing.
    const Volume *chosen = volumeAt(index);
    if (!chosen)
        return;
    const Volume &volume = *chosen;
    // An optical drive is turned down before the target path is cleared or the tree is moved, so
    // both stay as they were.
    if (volume.kind == Volume::Kind::Optical) {
        message(QStringLiteral("Das direkte Brennen auf CD ist nur unter WinXP oder VISTA möglich. Vorschlag: Zuerst auf "
                               "Festplatte speichern und später mit Ihrem Brennprogramm auf CD sichern."));
        m_drive->setCurrentIndex(0);
        return;
    }
    m_controls.set(volume.kind == Volume::Kind::Removable ? QStringLiteral("MemoryStickOption") : QStringLiteral("FestplatteOption"),
                   ControlProperty::Value, true);
    // A new drive makes the old target folder invalid. The start button goes with it and returns
    // once folderSelected() has a new path. Both steps come before openAt(), so that a selection
    // made while the tree opens would not be wiped.
    setVisibleControl(QStringLiteral("xpButton1"), false);
    m_controls.set(QStringLiteral("VerzeichnisLabelZiel"), ControlProperty::Text, QString());
    m_tree->openAt(volume.root);
    setVisibleControl(QStringLiteral("Tree"), true);
    setVisibleControl(QStringLiteral("ZielUeberschriftLabel"), true);
    setVisibleControl(QStringLiteral("VerzeichnisLabelZiel"), true);
    setVisibleControl(QStringLiteral("NeuerOrdnerCommand"), true);
}

void BackupForm::folderSelected(const QString &path)
{
    // During the source step a pick fills the source label and offers the confirm button. The
    // target label and the drive list are left alone.
    if (m_sourceStep) {
        m_controls.set(QStringLiteral("VerzeichnisLabelQuelle"), ControlProperty::Text, path);
        setVisibleControl(QStringLiteral("QuelleUeberschriftLabel"), true);
        setVisibleControl(QStringLiteral("VerzeichnisLabelQuelle"), true);
        setVisibleControl(QStringLiteral("QuellverzeichnisCommand"), true);
        return;
    }
    m_controls.set(QStringLiteral("VerzeichnisLabelZiel"), ControlProperty::Text, path);
    // The user can leave the chosen drive in the tree, and the list then follows: with entry 0
    // shown and a folder picked on volume 2, entry 2 becomes current and the kind is set from that
    // volume. This relies on m_volumes and the list having the same order. A path on no listed
    // volume gives a negative index and leaves the list as it is.
    const int volume = Volumes::indexOf(m_volumes, path);
    if (volume >= 0 && volume != m_drive->currentIndex()) {
        m_drive->setCurrentIndex(volume);
        const Volume::Kind kind = m_volumes[volume].kind;
        m_controls.set(kind == Volume::Kind::Removable ? QStringLiteral("MemoryStickOption") : QStringLiteral("FestplatteOption"),
                       ControlProperty::Value, true);
    }
    setVisibleControl(QStringLiteral("xpButton1"), true);
}

void BackupForm::sourceConfirmed()
{
    // Has to be reset before driveChosen() opens the tree for the target, or the next pick would
    // overwrite the source.
    m_sourceStep = false;
    for (const QString &hidden : {QStringLiteral("QuelleFrageLabel"), QStringLiteral("VerzeichnisWaehlenLabel"),
                                  QStringLiteral("QuellverzeichnisCommand")})
        setVisibleControl(hidden, false);
    showTargetPart(true);
    // The confirmed source stays in view while the target is chosen, and start() reads it from
    // this label.
    setVisibleControl(QStringLiteral("QuelleUeberschriftLabel"), true);
    setVisibleControl(QStringLiteral("VerzeichnisLabelQuelle"), true);
    driveChosen(m_drive->currentIndex());
}

void BackupForm::start()
{
    if (m_backup->isRunning())
        return;
    // The checks on the choice and the target come before a control is changed, so an incomplete
    // request leaves the window as it was.
    const std::optional<DataBackup::What> what = chosen();
    if (!what) {
        message(QStringLiteral("Bitte wählen Sie, was gesichert werden soll"));
        return;
    }
    DataBackup::Request request;
    request.what = *what;
    request.targetFolder = m_controls.get(QStringLiteral("VerzeichnisLabelZiel"), ControlProperty::Text).toString();
    if (request.targetFolder.isEmpty()) {
        message(QStringLiteral("Bitte wählen Sie rechts das Zielverzeichnis."));
        return;
    }
    const QString data = m_ctx.paths().datenOrdner();
    // The same test as in whatChosen(): a data folder that holds applications wins, and the source
    // label counts only when it holds none.
    request.source = BackupFiles::holdsApplications(data, m_ctx.state.SchuelerversionFlag != 0)
        ? data
        : m_controls.get(QStringLiteral("VerzeichnisLabelQuelle"), ControlProperty::Text).toString();

    setVisibleControl(QStringLiteral("xpButton1"), false);
    setVisibleControl(QStringLiteral("EndeLabel"), false);
    setVisibleControl(QStringLiteral("PictureWarten"), true);
    // The hint speaks of a download and internet access, which concern only a backup that includes
    // the software.
    if (DataBackup::includesSoftware(*what)) {
        m_controls.set(QStringLiteral("HinweisLabel"), ControlProperty::Text,
                       QStringLiteral("Hinweise zum Vorgang:\n- Download der neuesten Programmversion\n"
                                      "- Bitte Internetzugang genehmigen\n\nVorgang bitte nicht unterbrechen!"));
        setVisibleControl(QStringLiteral("HinweisLabel"), true);
    }
    // Until the run has ended the window takes no input but "Abbrechen"; closing it cancels it.
    running(true);
    // Set before the backup starts, because finished() is what resets it, along with the lock on
    // the window.
    m_working.emplace(m_ctx.ledger.longWork);
    // A refused start is passed to finished() as a failed result, so that the window is released
    // in the same way as after a real run.
    if (!m_backup->start(request))
        finished({0, {QStringLiteral("Die Sicherung läuft bereits.")}});
}

void BackupForm::finished(const DataBackup::Result &result)
{
    // The window is released before the outcome is looked at, so each of the endings below finds
    // it usable and without the busy cursor.
    m_working.reset();
    running(false);
    setVisibleControl(QStringLiteral("PictureWarten"), false);
    setVisibleControl(QStringLiteral("HinweisLabel"), false);
    // After a success the start button stays hidden until a folder is picked again, so one click
    // cannot repeat the same backup by accident.
    if (result.ok()) {
        setVisibleControl(QStringLiteral("EndeLabel"), true);
        return;
    }
    // After a failure or a cancel the choice and the target are still set, so the button comes
    // back for another try.
    setVisibleControl(QStringLiteral("xpButton1"), true);
    // A cancelled run gets its own message, without a list of failures.
    if (result.cancelled) {
        message(QStringLiteral("Die Sicherung wurde abgebrochen."));
        return;
    }
    // The text supplies the first dash and the separator the others: the failures A and B come out
    // as "- A" and "- B" on lines of their own.
    message(u"Die Sicherung wurde nicht vollständig durchgeführt:\n\n- " + result.failures.join(QStringLiteral("\n- ")));
}

} // namespace kd
