#pragma once

#include "frame/windows/FrameWindowLogic.h"
#include "frame/files/RecentFiles.h"
#include "session/WindowNames.h"

#include <QObject>
#include <QStringList>

namespace kd {

// The welcome dialog `NeuAlt`: the program's start page with the new-application and
// existing-application panels, the recent files and texts, the update-check switch and the
// once-only import of old installation folders.
class WelcomeDialog : public FrameWindowLogic
{
public:
    static QString name() { return WindowNames::NeuAlt; }

    using FrameWindowLogic::FrameWindowLogic;

    void load() override;
    void activate() override;
    void pressed(const QString &control) override;
    void hovered(const QString &control) override;
    void closing() override;

    // Outer height in twips by what the recent-files area holds and the document language.
    static int dialogHeight(bool dataKnown, bool textKnown, bool englishOutput);

    // Copies every file of the last existing folder whose name does not begin with "alt" into
    // `target` and then renames it in the old folder to "alt_" + its name. Returns the number
    // of files taken over.
    static int importOldInstallation(const QStringList &folders, const QString &target);
    // The old installation folders of the Windows program; none exists on this platform.
    static QStringList oldInstallationFolders();

    // Copies the shipped sample application into the data folder unless one is there.
    static bool provideSample(const QString &dataFolder);

    // The tooltips of the interface language ("DE" or "EN"), by control.
    static QList<std::pair<QString, QString>> tooltips(const QString &language);
    // Those of the input language at load.
    QList<std::pair<QString, QString>> toolTips() const override;

    int NeuAltHoehe() const { return m_neuAltHoehe; }
    const QList<RecentRow> &recentRows() const { return m_rows; }
    // The file the preview shows; empty while the preview is hidden.
    QString previewFile() const override { return m_previewFile; }

private:
    void fillRecentArea();
    void languageTexts();
    void choosePupilsKind(bool practice);
    void startGuided();
    void showNote(const QString &panel, const QString &label, bool twoBreaks);
    void updateCheckSwitched();
    // The automatic update check, where an update server is set and the computer is online.
    void runUpdateCheck();
    void removeAutostart();
    bool online() const;

    int m_neuAltHoehe = 0;
    qint16 m_flagAtLoad = 0;
    QList<RecentRow> m_rows;
    QString m_previewFile;
    // Waits for the online answer (runUpdateCheck); gone with the dialog, so a late answer is
    // not heard.
    QObject m_onlineWaiter;
};

} // namespace kd
