#include "frame/ui/Vantor.h"

#include "frame/AppContext.h"
#include "frame/StandInWindows.h"
#include "frame/ui/StatusPanel.h"
#include "frame/ui/VantorMenus.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace kd {

Vantor::Vantor(AppContext &ctx)
    : m_ctx(ctx)
    , m_controls(this)
    , m_timerStartSchulversion(new QTimer(this))
{
    setObjectName(QStringLiteral("Vantor"));
    setWindowTitle(QStringLiteral("KARVOLINDEXAMORA"));
    resize(1024, 720);

    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("BorderInnenContainer"));
    new QVBoxLayout(central);
    setCentralWidget(central);
    QMenu *fileMenu = menuBar()->addMenu(QStringLiteral("&Datei"));
    fileMenu->setObjectName(QStringLiteral("MenueDatei"));
    auto *toolBar = addToolBar(QStringLiteral("Symbolleiste"));
    toolBar->setObjectName(QStringLiteral("Toolbar1"));

    for (const ControlSpec &spec : vantorControls()) {
        if (spec.kind == ControlKind::StatusBar) {
            auto *bar = new QStatusBar(this);
            bar->setObjectName(spec.name);
            bar->addWidget(new QLabel(bar), 1);
            setStatusBar(bar);
            bar->setVisible(spec.visible);
        } else {
            WidgetControls::create(spec, central, fileMenu, toolBar);
        }
    }
    // The wait box always shows its text as a bar of squares.
    m_controls.set(QStringLiteral("WaitBox"), ControlProperty::FontName, QStringLiteral("wingdings"));
    const QStringList kinds = {QStringLiteral("Standard"),         QStringLiteral("Arbeiter(in)"),
                               QStringLiteral("Angestellte(r)"),   QStringLiteral("Management"),
                               QStringLiteral("Ausbildungsstelle"), QStringLiteral("Praktikum für Schüler")};
    if (auto *box = findChild<QComboBox *>(QStringLiteral("BerufsartBox")))
        box->addItems(kinds);
    if (auto *box = findChild<QComboBox *>(QStringLiteral("BerufsartSchuelerBox")))
        box->addItems(kinds.mid(4));

    m_timerStartSchulversion->setObjectName(QStringLiteral("TimerStartSchulversion"));
    m_timerStartSchulversion->setSingleShot(true);
    VantorMenus::install(*this, m_ctx);
    StatusPanel::install(*this, ctx);
}

Vantor::~Vantor()
{
    setBusyPointer(false);
}

void Vantor::BerufsartBoxSub()
{
    if (StatusPanel *panel = StatusPanel::of(*this))
        panel->kind().BerufsartBoxSub();
}

void Vantor::startGuidedMode(bool fromMenu)
{
    if (StatusPanel *panel = StatusPanel::of(*this))
        panel->switchboard().startGuidedMode(fromMenu);
}

void Vantor::JobboerseAktualisierungSub()
{
    // The job-offer panel comes with the online services.
}

void Vantor::startTimerStartSchulversion(int intervalMs)
{
    m_timerStartSchulversion->start(intervalMs);
}

void Vantor::setBusyPointer(bool busy)
{
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

} // namespace kd
