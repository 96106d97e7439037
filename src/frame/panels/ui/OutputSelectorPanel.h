#pragma once

#include "frame/panels/OutputSelector.h"

#include <QFrame>
#include <QPoint>

class QPushButton;

namespace kd {

struct AppContext;

// The output selector `Textausgabe` of the main window's work area: the two labels and one
// button per output document, named after its control ("AusgabeLebenslaufButton" ...).
class OutputSelectorPanel : public QFrame
{
    Q_OBJECT

public:
    OutputSelectorPanel(AppContext &ctx, QWidget *parent);

    void applyLanguage(bool english);

Q_SIGNALS:
    // A right click on the panel or on the CV, letter or cover-sheet entry.
    void contextMenuWanted(const QPoint &globalPos);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    AppContext &m_ctx;
    bool m_relaying = false;
};

} // namespace kd
