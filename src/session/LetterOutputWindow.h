#pragma once

#include <QString>

namespace kd {

// The output window as the letter generator sees it (`TextausgabeForm`): it takes the final
// letter with a proposed file name and folder and is shown when the generator hands over. The
// output window implements it; tests record the calls.
class LetterOutputWindow
{
public:
    virtual ~LetterOutputWindow() = default;
    // Loads the RTF file into the editor (`Toc1`) and fills the name box
    // (`TextLadenSpeichernNameBox`, without extension) and the folder box
    // (`TextLadenSpeichernPfadBox`).
    virtual void loadLetter(const QString &rtfPath, const QString &proposedName, const QString &proposedFolder) = 0;
    // Makes the output window visible; it now serves the letter.
    virtual void show() = 0;
};

} // namespace kd
