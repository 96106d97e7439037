/*
 * Runs a small notice window with a link to a shop page. The design function lays out the controls
 * and supplies the factory for the logic object, whose handlers recognise controls by the names
 * given in that layout. The window unloads itself by its close button or as soon as it is
 * deactivated.
 */
#include "frame/startup/ShopNotice.h"

#include "frame/windows/FrameWindowDesigns.h"
#include "session/AppContext.h"
#include "session/MainWindow.h"
#include "session/UnloadLists.h"

#include <QUrl>

namespace kd {

void ShopNotice::load()
{
    MainWindow(m_ctx.windows).setVisible(QStringLiteral("FeedbackPicture"), false);
    m_ctx.windows.unload(UnloadLists::bewerbungsmappenLaden());
}

// Label3 is laid out as a button despite its name, which is why the link is handled here.
void ShopNotice::pressed(const QString &control)
{
    if (control == u"Label3") {
        const QUrl address = m_ctx.platform.settings.webAddress(InstallationSettings::Key::BewerbungsmappenShopAdresse);
        // The order of the tests matters: without an address or a desktop service nothing is
        // opened and no message appears. Only a failed attempt to open the page reaches the
        // prompt.
        if (!address.isEmpty() && m_ctx.platform.desktop && !m_ctx.platform.desktop->openWebAddress(address.toString())) {
            Prompt prompt;
            prompt.icon = Prompt::Icon::Exclamation;
            prompt.text = QStringLiteral("Die Internetseite „%1“ konnte nicht im Browser geöffnet werden.").arg(address.toString());
            m_ctx.asker.ask(prompt);
        }
    } else if (control == u"Command1") {
        m_ctx.windows.unload(name());
    }
}

// Unloads by name, just as Command1 does, so the notice does not stay open behind another window.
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
        {QStringLiteral("Label3"), K::Button, {}, 1440, 1920, 3960, 300, true,
         QStringLiteral("Zur Homepage des Bewerbungsmappen-Shops")},
        {QStringLiteral("Command1"), K::Button, {}, 3840, 2520, 1400, 360, true, QStringLiteral("Schließen")},
    };
    d.logic = [](AppContext &ctx, ManagedWindow &self) { return std::make_unique<ShopNotice>(ctx, self); };
    // A notice of its own: the main window's context menu does not reach it.
    d.mainContextMenu = false;
    return d;
}

} // namespace kd
