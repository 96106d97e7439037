/*
 * Drives the five output entries of the main window, from their names and captions to the work
 * done when one is chosen. select closes the output window first and then runs the entry's own
 * case, which moves the highlight, unloads other windows and opens the next one. The letter takes
 * a longer path: LetterChecks decides on a list of steps and LetterActions carries it out. The
 * choice is passed on through the hand-over fields of the program state, which are set before a
 * window is shown.
 */
#include "frame/panels/OutputSelector.h"
#include "session/WindowNames.h"

#include "session/AppContext.h"
#include "frame/panels/LetterActions.h"
#include "session/MainWindow.h"
#include "record/LetterChecks.h"

#include <algorithm>

namespace kd {

namespace {

const QString kOutputWindow = WindowNames::TextausgabeForm;
const QString kEnvelopeWindow = WindowNames::DruckenAdresseForm;

// Splits a space-separated list of window names; the order of the words is the order in which the
// names reach unload.
QStringList names(const char16_t *list)
{
    return QString::fromUtf16(list).split(u' ', Qt::SkipEmptyParts);
}

void showWaitPanel(const MainWindow &main, int squares)
{
    // The count is set before the panel is made visible, so the panel comes up with the new value.
    main.waitSquares(squares);
    main.setVisible(QStringLiteral("PictureWarten"), true);
}

void hideSideBars(const MainWindow &main)
{
    for (const char16_t *name : {u"BarRechtsPicture", u"BarRechtsLine", u"JobPicture"})
        main.setVisible(QString::fromUtf16(name), false);
}

void showWindow(AppContext &ctx, const QString &name)
{
    if (ManagedWindow *window = ctx.windows.load(name))
        window->showWindow();
}

} // namespace

QString OutputSelector::control(Entry entry)
{
    switch (entry) {
    case Entry::Lebenslauf:
        return QStringLiteral("AusgabeLebenslaufButton");
    case Entry::Anschreiben:
        return QStringLiteral("AusgabeAnschreibenButton");
    case Entry::DritteSeite:
        return QStringLiteral("AusgabeDritteSeiteButton");
    case Entry::Deckblatt:
        return QStringLiteral("AusgabeDeckblattButton");
    case Entry::Adresse:
        return QStringLiteral("AusgabeAdresseButton");
    }
    // Reached only by a value outside the enum, since each enumerator returns above. The switch
    // has no default, which lets a compiler warn when a new entry is not handled.
    return {};
}

QList<OutputSelector::Entry> OutputSelector::entries()
{
    return {Entry::Lebenslauf, Entry::Anschreiben, Entry::DritteSeite, Entry::Deckblatt, Entry::Adresse};
}

QString OutputSelector::caption(Entry entry)
{
    switch (entry) {
    case Entry::Lebenslauf:
        return QStringLiteral("Lebenslauf");
    case Entry::Anschreiben:
        return QStringLiteral("Anschreiben");
    case Entry::DritteSeite:
        return QStringLiteral("Persönl. Profil");
    case Entry::Deckblatt:
        return QStringLiteral("Deckblatt");
    case Entry::Adresse:
        return QStringLiteral("Kuvertbeschriftung");
    }
    return {};
}

QString OutputSelector::englishCaption(Entry entry)
{
    switch (entry) {
    case Entry::Lebenslauf:
        return QStringLiteral("Curriculum Vitae");
    case Entry::Anschreiben:
        return QStringLiteral("Letter");
    case Entry::DritteSeite:
        return QStringLiteral("Persönl. Profil");
    case Entry::Deckblatt:
        return QStringLiteral("Designsheet");
    case Entry::Adresse:
        return QStringLiteral("Envelope");
    }
    return {};
}

QStringList OutputSelector::closes(Entry entry)
{
    switch (entry) {
    // Leben_Assi is not in this list, nor Schreiben_Assi in the next one: the chosen document's
    // own wizard is not unloaded here. For the letter, LetterActions unloads it right before the
    // generator starts.
    case Entry::Lebenslauf:
        return names(u"TextausgabeForm DruckenAdresseForm Schreiben_Assi DritteSeite DECK");
    case Entry::Anschreiben:
        return names(u"TextausgabeForm Leben_Assi DritteSeite DECK DruckenAdresseForm");
    case Entry::DritteSeite:
    case Entry::Deckblatt:
        return names(u"TextausgabeForm Leben_Assi Schreiben_Assi DritteSeite DECK DruckenAdresseForm");
    case Entry::Adresse:
        // The envelope entry also unloads the four generators. DruckenAdresseForm has to stay out
        // of this list, because select shows that window before it unloads these.
        return names(u"TextausgabeForm Leben_Assi Schreiben_Assi DritteSeite DECK DruckenLeben DruckenSchreiben "
                     u"DruckenDritteSeite DruckenDeck");
    }
    return {};
}

void OutputSelector::highlight(AppContext &ctx, Entry chosen)
{
    const MainWindow main(ctx.windows);
    // Recolours all entries instead of only the old and the new one, so the former choice need not
    // be known.
    for (Entry entry : entries()) {
        const QString name = control(entry);
        main.set(name, ControlProperty::BackColor, entry == chosen ? chosenColour() : otherColour());
        main.set(name, ControlProperty::ForeColor, QColor(Qt::white));
    }
    // The entry stands chosen until the output window closes (Vantor::outputClosed).
    main.set(control(chosen), ControlProperty::Value, true);
}

void OutputSelector::highlightNone(AppContext &ctx)
{
    const MainWindow main(ctx.windows);
    // Resets colours only; the Value that highlight sets on the chosen control is not touched.
    for (Entry entry : entries()) {
        main.set(control(entry), ControlProperty::BackColor, otherColour());
        main.set(control(entry), ControlProperty::ForeColor, QColor(Qt::white));
    }
}

bool OutputSelector::select(AppContext &ctx, Entry entry)
{
    ProgramState &s = ctx.state;
    ApplicationState &a = s.app;
    const MainWindow main(ctx.windows);

    // The output window goes first: when it stays open (its text is unsaved and the user
    // cancelled its question) nothing of the selection happens. Closing it first also keeps
    // its closing handling from undoing the highlight below.
    if (!ctx.windows.close(kOutputWindow))
        return false;

    // The four text entries store 1 to 4 in AusgabeTextArt, their place in the enum plus one,
    // before a window opens. The envelope leaves the field as it was.
    switch (entry) {
    case Entry::Lebenslauf:
        a.handOver.AusgabeTextArt = 1;
        highlight(ctx, entry);
        ctx.windows.unload(closes(entry));
        showWaitPanel(main, 9);
        main.setVisible(QStringLiteral("GehaltsrechnerBrowser"), false);
        main.setVisible(QStringLiteral("GehaltsrechnerSchliessenCommand"), false);
        main.waitSquares(11);
        a.handOver.AusgabeLebenslaufAktiv = -1;
        hideSideBars(main);
        showWindow(ctx, kOutputWindow);
        main.waitSquares(14);
        break;
    case Entry::Anschreiben: {
        a.handOver.AusgabeTextArt = 2;
        highlight(ctx, entry);
        ctx.windows.unload(closes(entry));
        hideSideBars(main);
        showWaitPanel(main, 5);
        main.waitSquares(9);
        main.waitSquares(11);
        // The checks receive the record, the open-text flag and a function for asking the user,
        // and return their decision as steps. The list is kept because it is run first and
        // searched afterwards.
        const LetterChecks::Steps steps = LetterChecks::AnschreibenAusgabeSub(
            LetterChecks::Input::fromRecord(s.record, s.TextGeoeffnetFlag), ctx.asker.function());
        LetterActions::run(ctx, steps);
        // A text opened from disk that the answer kept from the output window is not shown by a
        // later output either: that one makes the letter anew from the data.
        const bool started = std::any_of(steps.cbegin(), steps.cend(), [](const LetterChecks::Step &step) {
            // One such step anywhere in the list counts as started. An empty list makes any_of
            // false, so both text flags are cleared then too.
            return step.kind == LetterChecks::Step::Kind::StartLetterOutput;
        });
        if (!started) {
            s.TextGeoeffnetFlag = 0;
            s.FruehererTextGeoeffnetFlag = 0;
        }
        main.waitSquares(14);
        break;
    }
    case Entry::DritteSeite:
        a.handOver.AusgabeTextArt = 3;
        highlight(ctx, entry);
        showWaitPanel(main, 9);
        ctx.windows.unload(closes(entry));
        a.handOver.AusgabeDritteSeiteAktiv = -1;
        hideSideBars(main);
        showWindow(ctx, kOutputWindow);
        break;
    case Entry::Deckblatt:
        a.handOver.AusgabeTextArt = 4;
        highlight(ctx, entry);
        ctx.windows.unload(closes(entry));
        a.handOver.AusgabeDeckblattAktiv = -1;
        hideSideBars(main);
        showWindow(ctx, kOutputWindow);
        break;
    case Entry::Adresse:
        highlight(ctx, entry);
        main.setVisible(QStringLiteral("JobPicture"), false);
        // The envelope window opens before the others are unloaded; the CV, third page and cover
        // sheet do it the other way round.
        showWindow(ctx, kEnvelopeWindow);
        ctx.windows.unload(closes(entry));
        break;
    }
    // True means that the output window closed and the entry's steps ran. For the letter this
    // includes a list without StartLetterOutput, so a caller cannot take it as proof that an
    // output window is showing.
    return true;
}

void OutputSelector::panelClicked(AppContext &ctx)
{
    const ManagedWindow *output = ctx.windows.find(kOutputWindow);
    // A window that exists but is hidden counts as inactive as well, so the prompt appears in both
    // cases.
    if (output && output->isWindowVisible())
        return;
    Prompt prompt;
    prompt.buttons = Prompt::Buttons::Ok;
    prompt.text = QStringLiteral("Das Ausgabefeld ist inaktiv,\r\nda Eingabedaten fehlen!\r\n\r\nBitte erst Ihre Daten eingeben.");
    ctx.asker.ask(prompt);
}

} // namespace kd
