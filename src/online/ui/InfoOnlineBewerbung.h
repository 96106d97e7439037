#pragma once

#include "session/ui/AppWindow.h"

namespace kd {

// The advice page `InfoOnlineBewerbung` ("Informationen zur Online-Bewerbung"): three read-only
// texts on applying by e-mail.
class InfoOnlineBewerbung : public AppWindow
{
    Q_OBJECT

public:
    explicit InfoOnlineBewerbung(AppContext &ctx);

    static QString name() { return QStringLiteral("InfoOnlineBewerbung"); }

    // The texts of `WannTextBox`, `WasZubeachtenBox` and `InhaltBox`, paragraphs separated by CR LF.
    static QString wannText();
    static QString wasZuBeachtenText();
    static QString inhaltText();

protected:
    void changeEvent(QEvent *event) override;

private:
    void writeTexts();
};

} // namespace kd
