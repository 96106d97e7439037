#pragma once

#include <QString>

namespace kd {

// The output window as other windows reach it to show a text they wrote themselves (the
// follow-up letter): it loads the RTF file into its editor, proposes the file's name and folder
// for saving, and shows itself. False, with the reason, when the text could not be shown.
class TextOutput
{
public:
    virtual ~TextOutput() = default;
    virtual bool showText(const QString &rtfPath, QString *error) = 0;
};

} // namespace kd
