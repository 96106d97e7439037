#pragma once

#include <QString>

namespace kd {

// The main window's info line as the hint routines see it: the label `InfoText` (whose caption
// the main window copies into panel 1 of `InfoZeileStatusBar`) and that panel itself.
class InfoLineView
{
public:
    virtual ~InfoLineView() = default;

    // Writes the caption of `InfoText` and makes the label visible.
    virtual void showInfoText(const QString &text) = 0;
    // Sets the text of panel 1 of `InfoZeileStatusBar` to the empty text.
    virtual void clearStatusPanel() = 0;
};

} // namespace kd
