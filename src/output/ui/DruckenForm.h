#pragma once

#include "session/WindowNames.h"
#include "session/ui/AppWindow.h"

class QPushButton;

namespace kd {

// The document chooser `DruckenForm`: which document the output window is to show; it hands the
// choice to the main window's output selector, and leads to the envelope window and the
// settings. It closes itself when the user turns to the main window.
class DruckenForm : public AppWindow
{
    Q_OBJECT

public:
    explicit DruckenForm(AppContext &ctx);

    static QString name() { return WindowNames::DruckenForm; }

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Selects the main window's output entry, before or after this window closes.
    void choose(const QString &entry, bool closeFirst);
    void showWindowByName(const QString &window);
    void hovered(QPushButton *button);

    QList<QPushButton *> m_documents;
};

} // namespace kd
