/*
 * Shows fixed advice for applicants in three tab controls, one for each option button at the top.
 * tipsDesign() turns the text table into pages and editors when the design is built; the window's
 * logic afterwards only switches visibility and page index through the control names. load()
 * chooses between the general and the pupils' texts, activate() resets the pages, and pressed()
 * brings the chosen tab control forward. Names in the two tables, the layout and the handlers
 * therefore have to agree.
 */
#include "frame/startup/TipsWindow.h"

#include "session/AppContext.h"
#include "frame/windows/FrameWindowDesigns.h"
#include "session/MainWindow.h"
#include "session/UnloadLists.h"

namespace kd {

namespace {

// One row per text box. The pointers refer to string literals, which live as long as the program,
// so a row owns nothing. Rows with the same tab control and caption must stand next to each other,
// because tipsDesign() compares a row's page only with the one before.
struct Tab
{
    const char16_t *tabControl;
    // Used twice: as the visible caption of the page and as the last part of its control name.
    const char16_t *caption;
    // The control name of the editor. load() addresses four of these names directly, so renaming
    // one here means renaming it there.
    const char16_t *textBox;
    const char16_t *text;
    // Sets only the visibility in the design; load() then decides it again for the two pairs that
    // have a pupils' version. Rows that leave it out start visible.
    bool hidden = false;
};

// Fixed German advice for applicants.
const Tab kTabs[] = {
    {u"SSTab1", u"Bewerbungsmappe", u"Text40",
     u"Versenden Sie Ihre Unterlagen in einer geeigneten Bewerbungsmappe. Es gibt zwei Möglichkeiten: spezielle "
     u"Bewerbungsmappen aus Karton, die fast schon Standard sind, oder Klemmmappen aus Kunststoff, in die die Blätter "
     u"ohne Klarsichthüllen eingelegt werden. Verwenden Sie nie Ordner oder Hefter für gelochte Blätter. Nehmen Sie nur "
     u"einwandfreie Mappen; sonst ist eine einfache Briefbewerbung besser."},
    {u"SSTab1", u"Lichtbild", u"Text22",
     u"Ein Farbfoto ist besser als ein Schwarzweißbild, ein Bewerbungsfoto vom Fotografen besser als ein Automatenbild. "
     u"Das Foto sollte etwas größer als ein Passbild sein. Lassen Sie sich die digitalen Daten für Nachbestellungen "
     u"geben. Achten Sie auf ein freundliches Bild."},
    {u"SSTab1", u"Zeugnisse", u"Text24",
     u"Legen Sie das letzte Schulabschlusszeugnis bei und die letzten drei Arbeitszeugnisse, wenn sie nicht älter als "
     u"zehn Jahre sind; ältere nur, wenn sie für die neue Stelle wichtiger sind. Weitere Zeugnisse und Bescheinigungen "
     u"nur, wenn sie mit der neuen Tätigkeit zu tun haben. Es kommt auf die richtigen Unterlagen an, nicht auf ihre "
     u"Anzahl."},
    {u"SSTab1", u"Zeugnisse", u"TOVEKText24",
     u"Legen Sie das Schulabschlusszeugnis oder das aktuelle Halbjahreszeugnis bei. Weitere Zeugnisse und "
     u"Bescheinigungen nur, wenn sie mit der gewünschten Ausbildung oder dem Praktikum zu tun haben.",
     true},
    {u"SSTab1", u"Nachfrage", u"Text25",
     u"Fragen Sie zwei bis vier Wochen nach der Bewerbung nach dem Stand: bei einfachen Tätigkeiten eher früher, bei "
     u"höheren Positionen eher später. Kurzfristig dürfen Sie nachfragen, wenn Sie sich über eine andere Stelle "
     u"entscheiden müssen."},
    {u"SSTab1", u"Nachfrage", u"TOVEKText25",
     u"Fragen Sie zwei bis vier Wochen nach der Bewerbung nach dem Stand. Kurzfristig dürfen Sie nachfragen, wenn Sie "
     u"sich über eine andere Stelle entscheiden müssen.",
     true},
    {u"SSTab2", u"Gehalt", u"Text26",
     u"Auf die Frage nach dem Gehaltswunsch nennen Sie Ihr jetziges Gehalt mit der Aussicht, etwas mehr zu verdienen. "
     u"Bei einem Wechsel in eine gleichwertige Stelle nennen Sie Ihre eigene Vorstellung. Ist die Aufgabe für Sie neu "
     u"oder ein Aufstieg, fragen Sie nach dem Angebot des Arbeitgebers."},
    {u"SSTab2", u"Gesprächsvorbereitung", u"Text27",
     u"Bereiten Sie sich auf diese Themen vor: Grund des Wechsels, Ausbildung und beruflicher Werdegang, Fachwissen, "
     u"berufliche Ziele, Gehaltswunsch, Stärken und Schwächen. Gehen Sie ins Detail, wo es nützt; uninteressante Punkte "
     u"nur kurz."},
    {u"SSTab2", u"Kleidung", u"Text28",
     u"Tragen Sie, was zu Ihnen und zur neuen Stelle passt: modisch, aber nicht extravagant, keine festliche Kleidung. "
     u"Schmuck und Make-up dezent. Sie sollten sich wohlfühlen."},
    {u"SSTab2", u"Lampenfieber", u"Text29",
     u"Lampenfieber ist normal. Seien Sie rechtzeitig da und machen Sie vorher einen kurzen Spaziergang. Sie haben "
     u"nichts zu verlieren. Etwas Nervosität kann sogar Engagement zeigen."},
    {u"SSTab2", u"Verhalten beim Gespräch", u"Text30",
     u"Seien Sie pünktlich, merken Sie sich die Namen Ihrer Gesprächspartner, konzentrieren Sie sich auf das, was sie "
     u"sagen, und gehen Sie auf ihre Anliegen ein."},
    {u"SSTab2", u"Reisespesen", u"Text31",
     u"Wird Ihnen eine Erstattung der Reisekosten angeboten, nehmen Sie sie an."},
    {u"SSTab3", u"sehr gut", u"Zeugnis1Text",
     u"  Er/Sie hat die ihm/ihr übertragenen Aufgaben  stets (immer) zu unserer vollsten  \n  Zufriedenheit erledigt.\n"
     u"  Er/Sie hat die Erwartungen und Anforderungen in jeder Hinsicht und in \n  allerbester Weise erfüllt.\n"
     u"  Wir waren mit den Leistungen in jeder Hinsicht/stets außerordentlich/sehr \n  zufrieden.\n"
     u"  Wir würden ihn jederzeit gerne wieder einstellen."},
    {u"SSTab3", u"gut", u"Zeugnis2Text",
     u"  Er/Sie hat die ihm/ihr übertragenen Aufgaben stets/immer zu unserer vollen \n  Zufriedenheit erledigt.\n"
     u"  Er hat die Erwartungen und Anforderungen in jeder Hinsicht erfüllt.\n"
     u"  Wir waren mit den Leistungen stets zufrieden .\n"
     u"  Seine/Ihre Leistungen fanden stets unsere volle Anerkennung."},
    {u"SSTab3", u"befriedigend", u"Zeugnis3Text",
     u"  Er/Sie hat die ihm/ihr übertragenen Aufgaben zu unserer vollen \n  Zufriedenheit erledigt.\n"
     u"  Er/Sie hat die ihm/ihr übertragenen Aufgaben zu unserer immer zu unserer \n  Zufriedenheit erledigt.\n"
     u"  Er/Sie hat unseren Erwartungen in jeder Hinsicht entsprochen.\n"
     u"  Die Leistungen fanden unsere volle Anerkennung."},
    {u"SSTab3", u"ausreichend", u"Zeugnis4Text",
     u"  Er/Sie hat die ihm/ihr übertragenen Aufgaben zu unserer Zufriedenheit erledigt.\n"
     u"  Wir waren mit seinen/ihren Leistungen zufrieden.\n"
     u"  Er/Sie hat zufriedenstellend gearbeitet."},
    {u"SSTab3", u"mangelhaft", u"Zeugnis5Text",
     u"  Er/Sie hat sich bemüht, die ihm/ihr übertragenen Aufgaben zu erledigen.\n"
     u"  Seine/Ihre Leistungen haben unseren Erwartungen entsprochen.\n"
     u"  Er/Sie hat unseren Erwartungen  entsprochen."},
    {u"SSTab3", u"ungenügend", u"Zeugnis6Text",
     u"  Er/Sie war bemüht, die ihm/ihr übertragenen Aufgaben zu unserer Zufriedenheit \n  zu erledigen.\n"
     u"  Er/Sie konnte den ihm/ihr übertragenen Aufgaben nicht gerecht werden.\n"
     u"  Er/Sie hatte Gelegenheit, die ihm/ihr übertragenen Aufgaben zu erledigen."},
};

// Pairs each option button with the tab control it opens. load(), activate() and pressed() all
// walk this table, so a further tab control needs an entry here as well as in the layout.
const std::pair<const char16_t *, const char16_t *> kOptions[] = {
    {u"UnterlagenOption", u"SSTab1"}, {u"VorstellungOption", u"SSTab2"}, {u"Zeugnisoption", u"SSTab3"}};

} // namespace

// Builds a tree of three levels: the tab control, its pages, and the editors inside each page. The
// parent is given by name in the third field of a control.
FrameWindowDesign tipsDesign()
{
    FrameWindowDesign d;
    d.name = TipsWindow::name();
    d.caption = QStringLiteral("Tipps");
    d.width = 8720;
    d.placeLeft = -200;
    d.placeTop = 400;
    d.height = 5370;
    using K = ControlKind;
    // The three tab controls overlap and start hidden; pressed() makes one of them visible at a
    // time.
    d.controls = {
        {QStringLiteral("UnterlagenOption"), K::Option, {}, 0, 0, 2890, 370, true, QStringLiteral("Bewerbungsunterlagen")},
        {QStringLiteral("VorstellungOption"), K::Option, {}, 2895, 0, 2745, 370, true,
         QStringLiteral("Vorstellungsgespräch")},
        {QStringLiteral("Zeugnisoption"), K::Option, {}, 5640, 0, 3130, 370, true, QStringLiteral("Arbeitszeugnis")},
        {QStringLiteral("SSTab1"), K::Picture, {}, 480, 480, 7790, 4330, false, {}, true},
        {QStringLiteral("SSTab2"), K::Picture, {}, 480, 840, 7790, 4080, false, {}, true},
        {QStringLiteral("SSTab3"), K::Picture, {}, 480, 600, 7790, 4280, false, {}, true},
        {QStringLiteral("Command1"), K::Button, {}, 6360, 5040, 2050, 250, true, QStringLiteral("Abbrechen")},
    };
    // One page per tab caption; the pupils' texts share the page of the general text.
    QString lastPage;
    // Example: the row for Text24 yields the page "SSTab1Seite_Zeugnisse" and adds it. The next
    // row, TOVEKText24, yields the same name, so only its editor is added, to the page already
    // there.
    for (const Tab &tab : kTabs) {
        const QString tabControl = QString::fromUtf16(tab.tabControl);
        // The tab control's name is part of the page name, so equal captions under two tab
        // controls would still give different pages.
        const QString pageName = tabControl + u"Seite_" + QString::fromUtf16(tab.caption);
        if (pageName != lastPage) {
            d.controls << FrameControl{pageName, K::Picture, tabControl, 0, 0, 0, 0, true, QString::fromUtf16(tab.caption)};
            lastPage = pageName;
        }
        // Every editor gets the same position and size. Two editors on one page thus cover each
        // other, and only one of them may be visible.
        d.controls << FrameControl{QString::fromUtf16(tab.textBox), K::Editor, pageName, 120, 120, 7500, 3600,
                                   !tab.hidden, QString::fromUtf16(tab.text)};
    }
    d.logic = [](AppContext &ctx, ManagedWindow &self) { return std::make_unique<TipsWindow>(ctx, self); };
    return d;
}

void TipsWindow::load()
{
    ProgramState &s = m_ctx.state;
    s.language.SpracheEinstellenSub();
    // Puts the tab controls at the same left edge as the design gives them.
    for (const auto &option : kOptions)
        set(QString::fromUtf16(option.second), ControlProperty::Left, 480);
    MainWindow(m_ctx.windows).setVisible(QStringLiteral("FeedbackPicture"), false);
    m_ctx.windows.unload(UnloadLists::tipsLaden());
    // Only the value 1 selects the pupils' texts; any other value gives the general ones. The four
    // calls below set each pair to opposite states, so exactly one text of a pair shows. The other
    // texts are the same for both kinds of user.
    const bool pupils = s.SchuelerversionFlag == 1;
    setVisible(QStringLiteral("Text24"), !pupils);
    setVisible(QStringLiteral("Text25"), !pupils);
    setVisible(QStringLiteral("TOVEKText24"), pupils);
    setVisible(QStringLiteral("TOVEKText25"), pupils);
}

// Runs at each activation, so a page picked earlier is not kept when the user comes back. Which
// tab control is visible stays as it was.
void TipsWindow::activate()
{
    for (const auto &option : kOptions)
        set(QString::fromUtf16(option.second), ControlProperty::ListIndex, 0);
}

void TipsWindow::pressed(const QString &control)
{
    if (control == u"Command1") {
        m_ctx.windows.unload(name());
        return;
    }
    // Looks the control up before anything is changed. Without this test a press on an unrelated
    // control would match no entry in the loop below, and all three tab controls would be hidden.
    bool known = false;
    for (const auto &option : kOptions)
        known = known || control == QString::fromUtf16(option.first);
    if (!known)
        return;
    // Treats all three pairs in one pass, so the previous choice needs no record. With
    // VorstellungOption pressed, SSTab2 is shown and its option set, while SSTab1 and SSTab3 are
    // hidden and their options cleared. Every tab control also returns to page index 0.
    for (const auto &[option, tabControl] : kOptions) {
        const bool chosen = control == QString::fromUtf16(option);
        const QString tabs = QString::fromUtf16(tabControl);
        set(tabs, ControlProperty::ListIndex, 0);
        setVisible(tabs, chosen);
        set(QString::fromUtf16(option), ControlProperty::Value, chosen);
    }
}

} // namespace kd
