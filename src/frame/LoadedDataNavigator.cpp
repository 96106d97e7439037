#include "frame/LoadedDataNavigator.h"

#include "session/AppContext.h"
#include "frame/FrameWindowDesigns.h"
#include "session/MainWindow.h"
#include "session/UnloadLists.h"

namespace kd {

FrameWindowDesign dateiGeladenInfoDesign()
{
    FrameWindowDesign d;
    d.name = LoadedDataNavigator::name();
    d.caption = QStringLiteral("Die Daten aus früherer Eingabe sind geladen:");
    d.width = 5650;
    d.height = 2670;
    using K = ControlKind;
    d.controls = {
        {QStringLiteral("Frame1"), K::Picture, {}, 360, 240, 4932, 2172, true,
         QStringLiteral(" <<<  Hauptfunktionen (siehe Menü links)")},
        {QStringLiteral("Picture1"), K::Picture, QStringLiteral("Frame1"), 360, 240, 4332, 1692},
        {QStringLiteral("label2"), K::Button, QStringLiteral("Picture1"), 720, 240, 2772, 372, true,
         QStringLiteral("Dateneingabe")},
        {QStringLiteral("label3"), K::Button, QStringLiteral("Picture1"), 720, 720, 2772, 372, true,
         QStringLiteral("Textausgabe")},
        {QStringLiteral("Command1"), K::Button, QStringLiteral("Picture1"), 720, 1200, 2772, 372, true,
         QStringLiteral("Online-Bewerbung")},
        {QStringLiteral("dummy"), K::TextBox, {}, 1800, 3000, 252, 288, true, QStringLiteral("Text1")},
    };
    d.logic = [](AppContext &ctx, ManagedWindow &self) { return std::make_unique<LoadedDataNavigator>(ctx, self); };
    return d;
}

void LoadedDataNavigator::load()
{
    ProgramState &s = m_ctx.state;
    if (s.BenutzerverwaltungAusMenueFlag == -1)
        m_self.setCaption(QStringLiteral("Bitte Funktion wählen"));
    s.language.SpracheEinstellenSub();
    const MainWindow main(m_ctx.windows);
    main.setVisible(QStringLiteral("FeedbackPicture"), false);
    m_ctx.windows.unload(UnloadLists::dateiGeladenInfoLaden());
    s.NavigatorSchliessenFlag = 0;
    main.setVisible(QStringLiteral("PictureWarten"), false);
}

void LoadedDataNavigator::pressed(const QString &control)
{
    if (control != u"label2" && control != u"label3" && control != u"Command1")
        return;
    AppContext &ctx = m_ctx;
    const MainWindow main(ctx.windows);
    if (control == u"Command1")
        ctx.state.OnlineButtonHervorhebenFlag = 1;
    ctx.state.NavigatorSchliessenFlag = 1;
    for (const char16_t *button : {u"label2", u"label3", u"Command1"})
        set(QString::fromUtf16(button), ControlProperty::Enabled, false);

    auto show = [&ctx](const char16_t *window) {
        if (ManagedWindow *w = ctx.windows.load(QString::fromUtf16(window)))
            w->showWindow();
    };
    if (control == u"label2") {
        main.setVisible(QStringLiteral("Textausgabe"), false);
        main.setVisible(QStringLiteral("AssistentPicture_0"), true);
        show(u"Profi"); // its load closes this window
    } else if (control == u"label3") {
        show(u"DruckenForm");
    } else {
        show(u"OnlineBewerbung");
    }
    ctx.windows.unload(name());
}

void LoadedDataNavigator::hovered(const QString &control)
{
    if (control == u"Command1")
        m_ctx.state.OnlineButtonHervorhebenFlag = 0;
}

void ShopNotice::load()
{
    MainWindow(m_ctx.windows).setVisible(QStringLiteral("FeedbackPicture"), false);
    m_ctx.windows.unload(UnloadLists::bewerbungsmappenLaden());
}

void ShopNotice::pressed(const QString &control)
{
    if (control == u"Label3") {
        const QUrl address = m_ctx.platform.settings.webAddress(InstallationSettings::Key::BewerbungsmappenShopAdresse);
        if (!address.isEmpty() && m_ctx.platform.desktop)
            m_ctx.platform.desktop->openWebAddress(address.toString());
    } else if (control == u"Command1") {
        m_ctx.windows.unload(name());
    }
}

void ShopNotice::deactivated()
{
    m_ctx.windows.unload(name());
}

FrameWindowDesign bewerbungsmappenDesign()
{
    FrameWindowDesign d;
    d.name = ShopNotice::name();
    d.caption = QStringLiteral("Bewerbungsmappen");
    d.width = 5400;
    d.height = 3000;
    d.placeTop = 100;
    using K = ControlKind;
    d.controls = {
        {QStringLiteral("Picture1"), K::Picture, {}, 120, 120, 1200, 1200},
        {QStringLiteral("Label2"), K::Label, {}, 1440, 120, 3800, 300, true,
         QStringLiteral("... wenn die Bewerbungsunterlagen fertig sind:")},
        {QStringLiteral("Label1"), K::Label, {}, 1440, 480, 3800, 1300, true,
         QStringLiteral("Bestellen Sie die passende Bewerbungsmappe und das Versandmaterial günstig und schnell "
                        "im Bewerbungsmappen-Shop.")},
        {QStringLiteral("Label3"), K::Button, {}, 1440, 1920, 3800, 300, true,
         QStringLiteral("Zur Homepage des Bewerbungsmappen-Shops")},
        {QStringLiteral("Command1"), K::Button, {}, 3840, 2520, 1400, 360, true, QStringLiteral("Schließen")},
    };
    d.logic = [](AppContext &ctx, ManagedWindow &self) { return std::make_unique<ShopNotice>(ctx, self); };
    return d;
}

} // namespace kd
