/*
 * Lets the user choose how to enter a new application and leads on to the wizard, the free entry
 * window or back to the welcome window. `neuDesign` describes the window and binds this class to
 * it as its logic. Loading clears the main window's work area, activation may turn the dialog into
 * its pupil form, and a button press unloads the dialog before the next window or step opens. That
 * unload destroys the object, so the code after it works with locals only.
 */
#include "frame/startup/NewApplicationDialog.h"
#include "session/WindowNames.h"

#include "session/AppContext.h"
#include "frame/windows/FrameWindowDesigns.h"
#include "session/MainWindow.h"
#include "session/UnloadLists.h"

namespace kd {

FrameWindowDesign neuDesign()
{
    FrameWindowDesign d;
    d.name = NewApplicationDialog::name();
    d.caption = QStringLiteral("Neue Bewerbung");
    d.width = 6070;
    d.height = 3490;
    using K = ControlKind;
    const QString frame = QStringLiteral("NeuFrame");
    d.controls = {
        {frame, K::Picture, {}, 240, 240, 5652, 2652, false, QStringLiteral("Bitte Art der Dateneingabe wählen:")},
        {QStringLiteral("AssistentButton"), K::Button, frame, 360, 720, 1812, 492, true, QStringLiteral("Assistent")},
        {QStringLiteral("Label1"), K::Label, frame, 2280, 720, 3252, 612, true,
         QStringLiteral("Der Assistent führt Sie selbstständig durch alle Eingabefelder (wird empfohlen)")},
        {QStringLiteral("ProfiButton"), K::Button, frame, 360, 1440, 1836, 492, true, QStringLiteral("Profi")},
        {QStringLiteral("Label2"), K::Label, frame, 2280, 1440, 3132, 492, true,
         QStringLiteral("Erfahrene Anwender können hier selbst jedes Eingabefeld selbst auswählen")},
        {QStringLiteral("AssistentPraktikumButton"), K::Button, frame, 1680, 1800, 2052, 492, false,
         QStringLiteral("Praktikantenstelle")},
        {QStringLiteral("Abbrechen"), K::Button, {}, 4080, 3120, 1812, 252, true, QStringLiteral("Hauptmenü")},
    };
    // Called with the context and the window it is to drive; it makes the logic object that
    // receives `load`, `activate`, `pressed` and `hovered`.
    d.logic = [](AppContext &ctx, ManagedWindow &self) { return std::make_unique<NewApplicationDialog>(ctx, self); };
    d.clickableLabels = {QStringLiteral("Label1")};
    return d;
}

void NewApplicationDialog::load()
{
    m_ctx.state.language.SpracheEinstellenSub();
    const MainWindow main(m_ctx.windows);
    main.setVisible(QStringLiteral("FeedbackPicture"), false);
    m_ctx.windows.unload(UnloadLists::neuLaden());
    main.setVisible(QStringLiteral("Textausgabe"), false);
}

void NewApplicationDialog::activate()
{
    const MainWindow main(m_ctx.windows);
    // Only the pupil version with the full kind list hidden gets the other form; otherwise the
    // designed controls stay as they are. The values set below are fixed, so a repeated activation
    // gives the same result.
    if (m_ctx.state.SchuelerversionFlag != 1 || main.isVisible(QStringLiteral("BerufsartBox")))
        return;
    setVisible(QStringLiteral("AssistentPraktikumButton"), true);
    for (const char16_t *control : {u"ProfiButton", u"Label2", u"Label1"})
        setVisible(QString::fromUtf16(control), false);
    setText(QStringLiteral("NeuFrame"), QStringLiteral("Art der Bewerbung:"));
    setText(QStringLiteral("AssistentButton"), QStringLiteral("Lehrstelle"));
    // Both buttons get one width and left edge and stand one above the other: the first runs from
    // 800 to 1292 with its height of 492, the second starts at 1500.
    for (const char16_t *control : {u"AssistentButton", u"AssistentPraktikumButton"}) {
        const QString name = QString::fromUtf16(control);
        set(name, ControlProperty::Width, 2700);
        set(name, ControlProperty::Left, 1360);
    }
    set(QStringLiteral("AssistentButton"), ControlProperty::Top, 800);
    set(QStringLiteral("AssistentPraktikumButton"), ControlProperty::Top, 1500);
}

void NewApplicationDialog::startWizard(bool practice)
{
    // A local reference to the context, because `m_ctx` is gone once the dialog is unloaded
    // further down.
    AppContext &ctx = m_ctx;
    ProgramState &s = ctx.state;
    const MainWindow main(ctx.windows);
    if (practice) {
        if (s.SchuelerversionFlag == 1) {
            // Position 1 in the pupil list is "Praktikum für Schüler", which is 6 in the full
            // list. Setting the index by code does not run the list's own procedure, so the record
            // is written directly below.
            main.set(QStringLiteral("BerufsartSchuelerBox"), ControlProperty::ListIndex, 1);
            main.setVisible(QStringLiteral("BerufsartSchuelerBox"), true);
        }
        s.record.BerufsArt = 6;
        s.PraktikumFlag = 1;
    } else {
        // With the full kind list visible, the flag keeps its earlier value.
        if (!main.isVisible(QStringLiteral("BerufsartBox")))
            s.PraktikumFlag = 0;
        if (s.SchuelerversionFlag == 1) {
            // Position 0 here is "Ausbildungsstelle", 5 in the full list. Outside the pupil
            // version, `BerufsArt` is not touched on this path.
            main.set(QStringLiteral("BerufsartSchuelerBox"), ControlProperty::ListIndex, 0);
            main.setVisible(QStringLiteral("BerufsartSchuelerBox"), true);
            s.record.BerufsArt = 5;
        }
    }
    main.setVisible(QStringLiteral("Textausgabe"), false);
    main.setVisible(QStringLiteral("AssistentPicture_0"), true);
    ctx.windows.unload(name()); // this object is gone from here on
    main.set(QStringLiteral("OnlineButton"), ControlProperty::Enabled, false);
    // Comes last, when the data-entry panel is already visible and the dialog no longer open.
    main.press(QStringLiteral("AssistentStatus_0"));
}

void NewApplicationDialog::pressed(const QString &control)
{
    // Taken before any branch, since each of them ends with this object unloaded.
    AppContext &ctx = m_ctx;
    const MainWindow main(ctx.windows);
    if (control == u"AssistentButton") {
        startWizard(false);
    } else if (control == u"AssistentPraktikumButton") {
        startWizard(true);
    } else if (control == u"ProfiButton") {
        // `name()` is static and `ctx` is local, so both remain usable. If the next window cannot
        // be loaded, the dialog is closed all the same.
        ctx.windows.unload(name());
        if (ManagedWindow *profi = ctx.windows.load(WindowNames::Profi))
            profi->showWindow();
    } else if (control == u"Abbrechen") {
        // Enables the button again, which `startWizard` disables.
        main.set(QStringLiteral("OnlineButton"), ControlProperty::Enabled, true);
        ctx.windows.unload(name());
        main.setVisible(QStringLiteral("PictureWarten"), true);
        if (ManagedWindow *welcome = ctx.windows.load(WindowNames::NeuAlt))
            welcome->showWindow();
    }
}

void NewApplicationDialog::hovered(const QString &control)
{
    HintLine &hints = m_ctx.state.hintLine;
    // The label beside a button gives the same hint as the button. An empty name or the frame
    // clears the line, while a control with no branch here leaves the last hint standing.
    if (control == u"AssistentButton" || control == u"Label1")
        hints.InfoTextZeigenSub(QStringLiteral(" Der Assistent wird bei der ersten Dateneingabe empfohlen."));
    else if (control == u"ProfiButton" || control == u"Label2")
        hints.InfoTextZeigenSub(QStringLiteral(
            " Die Profi-Eingabe bietet die Möglichkeit, jedes Eingabefeld frei anzuwählen. Zu empfehlen bei Änderungen."));
    else if (control.isEmpty() || control == u"NeuFrame")
        hints.InfoZeileLeerenSub();
}

} // namespace kd
