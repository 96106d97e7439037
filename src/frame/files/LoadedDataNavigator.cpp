/*
 * The design function describes the navigator window and supplies the factory that attaches its
 * logic. On load the logic prepares the main window and clears the closing flag. A press of one of
 * the three buttons sets that flag, locks the buttons, opens the chosen window and unloads this
 * one. A press of Command1 also sets OnlineButtonHervorhebenFlag, which hovering over the same
 * button resets.
 */
#include "frame/files/LoadedDataNavigator.h"

#include "session/AppContext.h"
#include "frame/windows/FrameWindowDesigns.h"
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
    // The third value names the container: the three buttons sit in Picture1, which sits in
    // Frame1. The text box dummy starts at 3000, below the window's height of 2670, so it is out
    // of sight.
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
    // Replaces the design's caption, which speaks of loaded data, when the flag is -1.
    if (s.menus.BenutzerverwaltungAusMenueFlag == -1)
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
    // A local reference, because loading Profi closes this window and may end this object. What
    // follows the show call uses only locals and the static name(), no member.
    AppContext &ctx = m_ctx;
    const MainWindow main(ctx.windows);
    if (control == u"Command1")
        ctx.state.OnlineButtonHervorhebenFlag = 1;
    ctx.state.NavigatorSchliessenFlag = 1;
    // Locked before the next window loads, so a further press during the loading finds no enabled
    // button.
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

} // namespace kd
