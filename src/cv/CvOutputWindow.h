#pragma once

#include <QString>

namespace kd {

// The output window as the CV generator sees it (`TextausgabeForm`): it takes the final CV with
// a proposed file name and folder, is shown when the generator hands over, and shows the
// progress of the English translation. The output window implements it; tests record the calls.
class CvOutputWindow
{
public:
    virtual ~CvOutputWindow() = default;
    // Loads the RTF file into the editor (`Toc1`) and fills the name box
    // (`TextLadenSpeichernNameBox`, without extension) and the folder box
    // (`TextLadenSpeichernPfadBox`).
    virtual void loadCv(const QString &rtfPath, const QString &proposedName, const QString &proposedFolder) = 0;
    // Puts a remembered save name and folder into the name and folder boxes.
    virtual void setSaveName(const QString &name, const QString &folder) = 0;
    // Makes the output window visible; it now serves the CV.
    virtual void show() = 0;
    // `ProgressBar1`: left at 0, visible, at this value.
    virtual void setProgress(int value) = 0;
};

} // namespace kd
