// The letter wizard's layout: its size from the main window's, the designed places of the
// pages, panels and buttons, the window's place, and what the kind of job and the pupils'
// version change of it.
#include "letter/ui/SchreibenAssi.h"

#include "letter/LetterWizardAnchors.h"
#include "letter/ui/CareerPage.h"
#include "letter/ui/LetterWizardWidgets.h"
#include "session/AppContext.h"
#include "session/MainWindow.h"
#include "session/ui/Twips.h"

namespace kd {

using LetterWizardWidgets::indexed;
using LetterWizardWidgets::place;
using LetterWizardWidgets::str;

namespace {

// Holds two columns: the pages from 120 to 6010 and the preview side from 6120 to 13930, which
// leaves 90 at the right edge.
constexpr int kWidth = 14020; // twips

} // namespace

// Takes the height in twips and may be called again for another one, as it places every control
// from scratch. The controls are found by name, so build() must have run: some of them, TXT and
// the buttons among them, are used without a null check.
void SchreibenAssi::layOut(int height)
{
    // Kept because placeWindow and checkPosition centre the window with it.
    m_height = height;
    setFixedSize(Twips::toPixels(kWidth), Twips::toPixels(height));
    const QStringList pages = {str(u"AssiFirmenadresse"), str(u"AssiStellenangebot"), str(u"AssiArbeitsbeginn"),
                               str(u"AssiWerdegang"),     str(u"AssiFremdsprachen"),  str(u"AssiKenntnisse"),
                               str(u"AssiEigenschaften"), str(u"AssiDienstreise"),    str(u"AssiGrund"),
                               str(u"AssiSonstiges"),     str(u"AssiAnlagen"),        str(u"AssiEnde")};
    // All pages get the same rectangle and lie on top of each other. With a height of 9000 each
    // one is 7300 high and ends at 7780.
    for (const QString &p : pages)
        place(widget(p), 120, 480, 5890, height - 1700);
    place(widget(str(u"FormCaption")), 120, 100, 5890, 300);
    place(widget(str(u"Label16_17")), 6120, 100, 2400, 300);
    place(widget(str(u"Picture11")), 6120, 400, 7810, 1000);
    place(widget(str(u"TXT")), 6120, 400, 7810, 1000);
    place(widget(str(u"TXTInfo")), 6620, 900, 6800, 700);
    place(widget(str(u"InfoZeile")), 120, height - 1000, 5890, 250);
    place(widget(str(u"StellenprofilPicture")), 6120, 400, 7810, 1000);
    // The four options stand side by side with 50 twips between them: the first runs from 6900 to
    // 8950, the second starts at 9000.
    const int kindLefts[] = {6900, 9000, 10550, 12300};
    const int kindWidths[] = {2050, 1500, 1700, 1600};
    for (int i = 0; i < 4; ++i)
        place(widget(indexed(u"BerufstypOption", i)), kindLefts[i], 0, kindWidths[i], 250);
    place(widget(str(u"Label16_9")), 6120, 0, 750, 250);
    place(widget(str(u"Label16_11")), 120, 0, 5890, 250);
    place(widget(str(u"ModernCheck")), 120, height - 1250, 5890, 250);
    // A top of 0 in this and some of the following lines is provisional; the real one depends on
    // the height and is set further down.
    place(widget(str(u"Zurueck")), 120, 0, 900, 375);
    place(widget(str(u"weiter")), 4610, 0, 1400, 375);
    place(widget(str(u"DruckenButton")), 6120, 0, 1900, 375);
    place(widget(str(u"RouteSchliessenCommand")), 8120, 0, 1900, 375);
    place(widget(str(u"OK")), 11530, 0, 2400, 375);
    place(widget(str(u"VoraussetzungPicture")), 0, 0, 5890, 2700);
    place(widget(str(u"StellenprofilButton")), 0, 0, 5890, 375);

    // The designed heights and tops, through the controls so that they keep their twips.
    const auto set = [this](const QString &name, ControlProperty property, int twips) {
        m_controls.set(name, property, twips);
    };
    set(str(u"AssiStellenangebot"), ControlProperty::Height, height - 1400);
    set(str(u"VoraussetzungPicture"), ControlProperty::Top, height <= 8500 ? 3720 : height - 5500);
    set(str(u"StellenprofilButton"), ControlProperty::Top, height - 2500);
    // The buttons are 375 high, so this row ends 225 twips above the lower edge of the window.
    for (const char16_t *name : {u"Zurueck", u"weiter", u"DruckenButton", u"RouteSchliessenCommand", u"OK"})
        set(str(name), ControlProperty::Top, height - 600);
    set(str(u"Picture11"), ControlProperty::Height, height - 1500);
    set(str(u"TXT"), ControlProperty::Height, height - 1500);
    set(str(u"StellenprofilPicture"), ControlProperty::Height, height - 1500);
    set(str(u"Label16_11"), ControlProperty::Top, height - 1000);
    set(str(u"Label16_9"), ControlProperty::Top, height - 1000);
    for (int i = 0; i < 4; ++i)
        set(indexed(u"BerufstypOption", i), ControlProperty::Top, height - 1000);
    // The covers of the preview box lie exactly over it.
    for (const char16_t *name : {u"TXTHintergrund", u"TXTAbdeckung"}) {
        // Has to come after TXT got its final height above; copied earlier, the geometry would
        // still have the provisional 1000. The covers may be absent, TXT may not.
        if (QWidget *w = widget(str(name)))
            w->setGeometry(widget(str(u"TXT"))->geometry());
    }
    // Each call puts its widget above its siblings, so the order counts: TXTInfo lies inside the
    // area of StellenprofilPicture and stays on top of it only because it is raised later.
    for (const char16_t *name : {u"Zurueck", u"weiter", u"DruckenButton", u"OK", u"StellenprofilPicture", u"TXTInfo"})
        widget(str(name))->raise();
}

// A remembered coordinate of 0 stands for "none" and makes the wizard centre itself on the main
// window, so a place exactly at 0 cannot be remembered.
void SchreibenAssi::placeWindow()
{
    const MainCfg &cfg = m_ctx.state.mainCfg;
    const QRect area = mainWindowArea();
    const MainWindow main(m_ctx.windows);
    const int border = main.get(QStringLiteral("Border"), ControlProperty::Width).toInt();
    const int mainWidth = Twips::fromPixels(area.width());
    const int mainHeight = Twips::fromPixels(area.height());
    // Centres in the part right of the border. With a main window of 20000 and a border of 2000
    // this is 9000 - 7010 + 2000 = 3990, which puts the wizard's middle at 11000, halfway between
    // 2000 and 20000.
    const int left = cfg.AssistentLeft == 0 ? (mainWidth - border) / 2 - kWidth / 2 + border : cfg.AssistentLeft;
    const int top = cfg.AssistentTop == 0 ? mainHeight / 2 - m_height / 2 : cfg.AssistentTop;
    // A computed place counts from the main window's corner, a remembered one from the screen's
    // origin. The left value alone decides which applies.
    const QPoint origin = cfg.AssistentLeft == 0 ? area.topLeft() : QPoint();
    move(origin + QPoint(Twips::toPixels(left), Twips::toPixels(top)));
}

// Acts only when the remembered left edge lies more than half a wizard width too far right. With a
// main window of 20000 the limit is 12990: 12990 stays, 13000 is given up. Resetting the stored
// value makes the next placeWindow centre too; the remembered top is kept.
void SchreibenAssi::checkPosition()
{
    MainCfg &cfg = m_ctx.state.mainCfg;
    const QRect area = mainWindowArea();
    const int mainWidth = Twips::fromPixels(area.width());
    if (cfg.AssistentLeft <= mainWidth - kWidth / 2)
        return;
    // A remembered place off to the right is dropped.
    cfg.AssistentLeft = 0;
    // Slightly right of and below the middle: for a width of 20000 it gives 2990 + 500 = 3490.
    // Unlike in placeWindow the border is not taken into account.
    const int left = (mainWidth - kWidth) / 2 + 500;
    const int top = Twips::fromPixels(area.height()) / 2 - m_height / 2 + 100;
    move(area.topLeft() + QPoint(Twips::toPixels(left), Twips::toPixels(top)));
}

void SchreibenAssi::applyKindLayout()
{
    const ProgramState &s = m_ctx.state;
    const int kind = s.record.BerufsArt;
    // The caption is only ever replaced here, not put back: for another kind the frame keeps the
    // text it has.
    if (kind == 1)
        setCaptionText(QStringLiteral("GehaltFrame"), QStringLiteral("Ist die Angabe einer Lohnvorstellung gefordert?"));
    if (s.SchuelerversionFlag == 1) {
        for (int i = 0; i < 4; ++i)
            showControl(indexed(u"BerufstypOption", i), false);
    }
    // buildStartPage creates this frame hidden, so it appears only through this line, and
    // disappears again when the kind changes.
    showControl(QStringLiteral("LeitendTaetigFrame"), kind == 3);
    // The options show the application's kind, however it was chosen.
    if (kind >= 0 && kind <= 3)
        m_controls.set(indexed(u"BerufstypOption", kind), ControlProperty::Value, true);
}

// Adjusts the main window's step list in both directions, but the wizard's own controls only for
// pupils. A call with false therefore restores the list and leaves captions, bars and covers of
// the wizard as they are.
void SchreibenAssi::applyPupilLayout(bool pupil)
{
    const MainWindow main(m_ctx.windows);
    const auto entry = [](int i) { return QStringLiteral("AssistentStatusSchreiben_%1").arg(i); };
    const auto mark = [](int i) { return QStringLiteral("AnschreibenErledigtFlag_%1").arg(i); };
    // An entry and its done mark move together, the mark 40 twips lower to sit level with the
    // text.
    const auto setTop = [&](int i, int top) {
        main.set(entry(i), ControlProperty::Top, top);
        main.set(mark(i), ControlProperty::Top, top + 40);
    };
    for (int i : {3, 6, 7, 8, 9}) {
        main.setVisible(entry(i), !pupil);
        main.setVisible(mark(i), !pupil);
    }
    // Entries 4 and 5 move up by 240, one line, to close the gap that the hidden entry 3 leaves
    // above them.
    setTop(4, pupil ? 1080 : 1320);
    setTop(5, pupil ? 1320 : 1560);
    // Shorter by 1200, which is five lines of 240 for the five entries hidden above.
    main.set(QStringLiteral("AssistentSchreibenPicture"), ControlProperty::Height, pupil ? 1650 : 2850);
    if (!pupil)
        return;
    setCaptionText(QStringLiteral("Label16_8"), QStringLiteral("Wann können Sie beginnen?"));
    for (int bar : LetterWizardAnchors::variantBars())
        showVariantBar(bar, false);
    showControl(QStringLiteral("ModernCheck"), false);
    m_career->coverForPupils();
}

} // namespace kd
