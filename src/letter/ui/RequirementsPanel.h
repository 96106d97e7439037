#pragma once

#include "letter/ui/LetterStepPage.h"

#include <array>

class QLabel;

namespace kd {

// The employer's requirements `StellenprofilPicture` of a job offer: the industry, knowledge,
// work and other aspects the offer asks for, shown over the letter's preview while open. The
// free wording shows a grey prompt until the user writes his own.
class RequirementsPanel : public LetterStepPage
{
    Q_OBJECT

public:
    RequirementsPanel(QWidget &window, AppContext &ctx, LetterWizardForm &form);

    // Shows the panel over the preview with the focus in its first box.
    void open();
    // The window came to the front: a free wording the user wrote shows in black.
    void windowActivated();

    void focusIn(QLineEdit *box) override;
    // The prompt in the free wording while it is empty.
    void fill() override;

Q_SIGNALS:
    // The panel opened: the preview shows the requirements' paragraph.
    void opened();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool showsPrompt() const;

    std::array<QLineEdit *, 8> m_boxes{};
    QLabel *m_back = nullptr;
};

} // namespace kd
