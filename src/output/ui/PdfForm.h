#pragma once

#include "session/WindowNames.h"
#include "session/ui/AppWindow.h"

class QFrame;

namespace kd {

// The PDF guide `PDF_Form` "PDF-Konvertierung" for the attachments of an application. The
// program writes PDF itself, so there is nothing to install and nothing to look for: the guide
// always shows its steps, which lead to the program's own PDF writer (the one behind "auch PDF
// erstellen" of the output window). The download links of further PDF programs come from the
// installation's settings; an empty address hides its link, and without any the panel stays hidden.
class PdfForm : public AppWindow
{
    Q_OBJECT

public:
    explicit PdfForm(AppContext &ctx);

    static QString name() { return WindowNames::PDF_Form; }

    void showWindow() override;

private:
    void buildUi();
    QFrame *buildStepPanel();
    QFrame *buildLinkPanel();
    void moveToMainWindow(int leftTwips, int topTwipsFromBottom);
    void openLink(bool ghostscript);

    // Handlers.
    void Command1Click();

    QFrame *m_stepPanel = nullptr;
    QFrame *m_linkPanel = nullptr;
    QPushButton *m_command1 = nullptr;
    QLabel *m_label11 = nullptr;
};

} // namespace kd
