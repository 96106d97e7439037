/*
 * Describes, as data, windows that consist of a name, a caption and controls parsed from a text,
 * some with effects on the program when they load or close. The descriptions are built once into a
 * static list, which is searched by registry name. The closing effects work on the shared context:
 * they unload the matching print window and restore panels of the main window. The main window's
 * own control list is parsed here too, but anew at every call.
 */
#include "frame/windows/StandInWindows.h"
#include "session/WindowNames.h"

#include "session/AppContext.h"
#include "session/MainWindow.h"
#include "session/UnloadLists.h"

#include <QHash>

namespace kd {

namespace {

// The main window's right-hand side bar comes back when a window closes, except in English.
void showSideBar(AppContext &ctx)
{
    if (!ctx.state.language.englishCaptions())
        MainWindow(ctx.windows).setVisible(QStringLiteral("BarRechtsPicture"), true);
}

void hideWaitPanel(AppContext &ctx)
{
    MainWindow(ctx.windows).setVisible(QStringLiteral("PictureWarten"), false);
}

// Leaves load and closing empty, which StandInWindow tests before calling. A window with effects
// gets them assigned afterwards, and before it is added to the list, because the list takes a
// copy.
WindowDescription plain(const char16_t *name, const char16_t *caption, const char16_t *controls = u"")
{
    WindowDescription desc;
    desc.name = QString::fromUtf16(name);
    desc.caption = QString::fromUtf16(caption);
    desc.controls = parseControls(QStringView(controls));
    return desc;
}

QList<WindowDescription> buildStandIns()
{
    QList<WindowDescription> list;

    // The output window's tools.
    list << plain(u"DruckenAdresseForm", u"") << plain(u"DruckenForm", u"Textausgabe");

    // The cover letter generator.
    list << plain(u"DruckenSchreiben", u"");

    // Third page and cover sheet.
    WindowDescription dritteSeite = plain(u"DritteSeite", u"Dritte Seite",
                                   u"Button:OK Button:Zurueck Picture:InfoPicture- Check:DritteSeiteHinweisCheck "
                                   u"Editor:TXT Picture:TXTInfo- Label:InfoRelevantLabel- Label:KopfzeileLinksLabel "
                                   u"Picture:QualifikationPicture- Picture:BisherigeTaetigkeitenPicture- "
                                   u"Picture:FachlicheFaehigkeitenPicture- Picture:BerufsaehnlichPicture- "
                                   u"Picture:SprachenPicture- Picture:EDVPicture- Picture:StaerkenPicture- "
                                   u"Picture:FreizeitPicture- Picture:GrundPicture- TextBox:AbschlussBox_0 "
                                   u"TextBox:Branche1Box TextBox:FachwissenBox_0 TextBox:Sprache1Box "
                                   u"TextBox:EDVKenntnisseBox_1 TextBox:StaerkenBox_1 TextBox:HobbyBox_0");
    // Creating the window is enough to set these flags; no input is needed.
    dritteSeite.load = [](AppContext &ctx, ManagedWindow &) {
        ctx.state.app.file.DatenGeaendertFlag = -1;
        ctx.state.DateiOeffnenFlag = 0;
    };
    // The print window is unloaded in every case. With AssistentWechselFlag at -1 the closing
    // stops there and leaves the side bar and the wait panel as they are; the cover sheet below
    // has no such exception.
    dritteSeite.closing = [](AppContext &ctx) {
        ctx.windows.unload(WindowNames::DruckenDritteSeite);
        if (ctx.state.wizards.AssistentWechselFlag == -1)
            return;
        showSideBar(ctx);
        hideWaitPanel(ctx);
    };
    WindowDescription deck = plain(u"DECK", u"Deckblatt", u"Button:weiter");
    deck.closing = [](AppContext &ctx) {
        ctx.windows.unload(WindowNames::DruckenDeck);
        showSideBar(ctx);
        hideWaitPanel(ctx);
    };
    list << dritteSeite << plain(u"DruckenDritteSeite", u"") << deck << plain(u"DruckenDeck", u"");

    // Application management and online services.
    list << plain(u"Jobboerse", u"Job-Suche") << plain(u"MapsForm", u"Lage und Ernfernung der Arbeitsstelle")
         << plain(u"VersionUpdateForm", u"Update-Check Karvolindexamora", u"Button:command1 Check:Check1 Picture:FehlerPicture-");

    return list;
}

} // namespace

QStringList WindowDescription::controlNames() const
{
    QStringList names;
    for (const ControlDescription &control : controls)
        names << control.name;
    return names;
}

const QList<WindowDescription> &standInWindows()
{
    // StandInWindow holds a reference to its description, so the entries must keep their
    // addresses; the list is therefore const and lives until the program ends.
    static const QList<WindowDescription> list = buildStandIns();
    return list;
}

// The name must match exactly, including case; any other name gives null, which the caller has to
// test.
const WindowDescription *standInWindow(const QString &name)
{
    for (const WindowDescription &desc : standInWindows()) {
        if (desc.name == name)
            return &desc;
    }
    return nullptr;
}

QList<ControlDescription> vantorControls()
{
    // The compiler joins the pieces into one text, so the blank that ends a piece keeps its last
    // entry apart from the first of the next.
    QString text = QStringLiteral(
        "Picture:PictureWarten- TextBox:WaitBox StatusBar:InfoZeileStatusBar Picture:FeedbackPicture- "
        "Picture:BorderInnen Picture:BarRechtsPicture Picture:BarRechtsLine Picture:JobPicture- Button:WeitereVorherigeStellenButton_0- "
        "Label:Label1_100 List:BerufsartBox List:BerufsartSchuelerBox- Button:OnlineButton Picture:Border "
        "Progress:ProgressBar- Picture:GehaltsrechnerBrowser- Button:GehaltsrechnerSchliessenCommand- Picture:SprachePicture");
    return parseControls(text);
}

} // namespace kd
