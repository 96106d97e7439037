#include "online/ui/Jobboerse.h"

#include "online/JobPortals.h"
#include "session/AppContext.h"
#include "session/MainWindow.h"
#include "session/UnloadLists.h"
#include "session/WindowNames.h"
#include "session/ui/ReadableColours.h"
#include "session/ui/Twips.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace kd {

namespace {

const QList<std::pair<QString, QString>> &countryOptions()
{
    static const QList<std::pair<QString, QString>> options = {{QStringLiteral("DeutschOption"), QStringLiteral("deutsch")},
                                                              {QStringLiteral("SchweizOption"), QStringLiteral("schweiz")},
                                                              {QStringLiteral("OesterreichOption"), QStringLiteral("österreich")}};
    return options;
}

} // namespace

Jobboerse::Jobboerse(AppContext &ctx)
    : AppWindow(ctx, name(), QStringLiteral("Job-Suche"))
{
    ctx.state.language.SpracheEinstellenSub();
    ctx.windows.unload(UnloadLists::jobboerseLaden());

    QLabel *title = label(QStringLiteral("Label1"), QStringLiteral("Die besten Job-Börsen"));
    title->setStyleSheet(QStringLiteral("font-size: 12pt; font-weight: bold; color: %1;")
                             .arg(ReadableColours::readable(QColor(0x1a, 0x3d, 0x6e), palette().color(QPalette::Window)).name()));
    QLabel *info = label(QStringLiteral("InfoLabel"), QStringLiteral("Die Jobbörsen werden laufend ergänzt!"));
    m_land = label(QStringLiteral("LandLabel"), QString());
    m_land->setStyleSheet(QStringLiteral("font-weight: bold;"));

    const QString br = QStringLiteral("\r\n");
    QLabel *intro = label(QStringLiteral("Label2"), QStringLiteral("Hier können Sie nach offenen Stellen suchen:") + br + br
                                                        + QStringLiteral("Um die Job-Börsen aufrufen zu können, müssen "
                                                                         "Sie online sein.")
                                                        + br + QStringLiteral("Bei Firewall bitte die Berechtigung erteilen.")
                                                        + br + br + QStringLiteral("... nun einfach eine Job-Börse aufrufen!"));
    intro->setWordWrap(true);

    auto *portals = new QGridLayout;
    auto *portalGroup = new QButtonGroup(this);
    for (int i = 1; i <= JobPortals::optionCount; ++i) {
        QRadioButton *o = option(QStringLiteral("JobOption_%1").arg(i), QString());
        portalGroup->addButton(o, i);
        portals->addWidget(o, (i - 1) % 12, (i - 1) / 12);
        m_jobOptions.append(o);
    }
    // A click, also on the option already chosen, opens its portal again.
    connect(portalGroup, &QButtonGroup::idClicked, this, [this](int id) { (void)choosePortal(id); });

    auto *countries = new QHBoxLayout;
    auto *countryGroup = new QButtonGroup(this);
    for (const auto &[control, land] : countryOptions()) {
        QRadioButton *o = option(control, QString());
        o->setText(JobPortals::countryName(land));
        o->setToolTip(JobPortals::countryName(land));
        countryGroup->addButton(o);
        countries->addWidget(o);
        connect(o, &QRadioButton::clicked, this, [this, land] { chooseCountry(land); });
    }
    countries->addStretch(1);

    QPushButton *close = button(QStringLiteral("SchliessenCommand"), QStringLiteral("Schließen"));
    connect(close, &QPushButton::clicked, this, &AppWindow::requestUnload);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(info);
    auto *middle = new QHBoxLayout;
    auto *list = new QVBoxLayout;
    list->addWidget(m_land);
    list->addLayout(portals);
    list->addStretch(1);
    middle->addLayout(list);
    middle->addWidget(intro, 1);
    layout->addLayout(middle, 1);
    layout->addLayout(countries);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(close);
    layout->addLayout(bottom);

    // The remembered place, unless it lies too low; else over the main window.
    const MainCfg &cfg = ctx.state.mainCfg;
    if (cfg.JobboerseLinks != 0) {
        const int top = cfg.JobboerseOben > 7000 || cfg.JobboerseOben == 0 ? 1100 : cfg.JobboerseOben;
        move(Twips::toPixels(cfg.JobboerseLinks), Twips::toPixels(top));
    } else {
        placeWhenShown(0, 0);
    }

    // The activation selects the remembered country.
    const QString land = JobPortals::country(ctx.state.mainCfg.JobboerseLand);
    for (const auto &[control, value] : countryOptions()) {
        if (value == land)
            findChild<QRadioButton *>(control)->setChecked(true);
    }
    chooseCountry(land);
}

void Jobboerse::JobCaptionSub()
{
    QString &land = m_ctx.state.mainCfg.JobboerseLand;
    land = JobPortals::country(land);
    const QList<JobPortals::Portal> &list = JobPortals::portals(land);
    for (int i = 0; i < m_jobOptions.size(); ++i) {
        QRadioButton *o = m_jobOptions.at(i);
        const bool used = i < list.size();
        o->setText(used ? list.at(i).caption : QString());
        o->setVisible(used);
    }
}

void Jobboerse::chooseCountry(const QString &land)
{
    m_ctx.state.mainCfg.JobboerseLand = JobPortals::country(land);
    JobCaptionSub();
    m_land->setText(JobPortals::countryName(land));
}

bool Jobboerse::choosePortal(int option)
{
    JobCaptionSub();
    const QList<JobPortals::Portal> &list = JobPortals::portals(m_ctx.state.mainCfg.JobboerseLand);
    if (option < 1 || option > list.size() || !m_ctx.platform.desktop)
        return false;
    return m_ctx.platform.desktop->openWebAddress(list.at(option - 1).address.toString(QUrl::FullyEncoded));
}

void Jobboerse::closing()
{
    MainCfg &cfg = m_ctx.state.mainCfg;
    cfg.JobboerseLinks = qint16(std::clamp(Twips::fromPixels(x()), 1, 32767));
    cfg.JobboerseOben = qint16(std::clamp(Twips::fromPixels(y()), 1, 32767));
    // The main window's panel starts again from its first offer (not while it is going itself).
    if (m_ctx.windows.find(WindowNames::Vantor)) {
        const MainWindow main(m_ctx.windows);
        main.JobboerseAktualisierungSub();
        main.press(QStringLiteral("WeitereVorherigeStellenButton_0"));
    }
    AppWindow::closing();
}

} // namespace kd
