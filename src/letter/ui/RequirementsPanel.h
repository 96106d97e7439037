#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace kd {

struct AppContext;
class LetterWizardForm;

// The employer's requirements `StellenprofilPicture` of a job offer: the industry, knowledge,
// work and other aspects the offer asks for, shown over the letter's preview while open.
class RequirementsPanel : public QObject
{
    Q_OBJECT

public:
    // `opened` follows each opening (the preview of the requirements' paragraph).
    RequirementsPanel(QWidget &window, AppContext &ctx, LetterWizardForm &form, std::function<void()> opened);

    // Shows the panel over the preview with the focus in its first box.
    void open();

private:
    QWidget &m_window;
    AppContext &m_ctx;
    std::function<void()> m_opened;
};

} // namespace kd
