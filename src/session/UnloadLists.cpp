/*
 * Holds, for each loading window, the names of the windows it closes, as plain data without
 * closing anything itself. Each list is one space-separated literal that split() turns into a
 * fresh QStringList in the written order, which is the closing order. all() pairs the load lists
 * with their window's name, so a new load list needs a row there as well. The lists differ in
 * small ways, and a window left out stays open; compare the single names before merging two that
 * look alike. No list in all() names its own loading window.
 */
#include "session/UnloadLists.h"

namespace kd::UnloadLists {

namespace {

// Adjacent literals join without a gap, so each line but the last must end in a space: without it
// "DruckenLeben " and "DruckenSchreiben" would become one unknown name. SkipEmptyParts makes a
// doubled or trailing space harmless.
QStringList split(const char16_t *names)
{
    return QString::fromUtf16(names).split(u' ', Qt::SkipEmptyParts);
}

} // namespace

// NeuAlt is not in this list, so the welcome dialog stays open when the hidden open window is
// created.
QStringList dateiOeffnenLaden()
{
    return split(u"DateiGeladenInfo DateiSpeichernUnter DECK DruckenDeck DruckenForm DruckenLeben "
                 u"DruckenSchreiben Ende Empfehlung Feedback Info InfoOnlineBewerbung Jobboerse Leben_Assi "
                 u"Main1 Neu OnlineBewerbung Profi Schreiben_Assi TIPS VersionUpdateForm");
}

// Leaves DateiSpeichernUnter and OnlineBewerbung open, which the document chooser's otherwise
// similar list closes.
QStringList neuLaden()
{
    return split(u"DateiGeladenInfo DateiOeffnen DECK DruckenDeck DruckenForm DruckenLeben DruckenSchreiben "
                 u"Empfehlung Ende Feedback Info InfoOnlineBewerbung Jobboerse Leben_Assi Main1 NeuAlt Profi "
                 u"Schreiben_Assi TIPS VersionUpdateForm");
}

// Closes both Neu and NeuAlt, so neither application dialog stays behind the chooser.
QStringList profiLaden()
{
    return split(u"DateiGeladenInfo DateiOeffnen DateiSpeichernUnter DECK DruckenDeck DruckenForm DruckenLeben "
                 u"DruckenSchreiben Empfehlung Ende Feedback Info InfoOnlineBewerbung Jobboerse Leben_Assi Main1 "
                 u"Neu NeuAlt OnlineBewerbung Schreiben_Assi TIPS VersionUpdateForm");
}

// DateiOeffnen and VersionUpdateForm are left out and so survive the welcome dialog's loading.
QStringList neuAltLaden()
{
    return split(u"DateiGeladenInfo DateiSpeichernUnter DECK DruckenDeck DruckenForm DruckenLeben DruckenSchreiben "
                 u"Empfehlung Ende Feedback Info InfoOnlineBewerbung Jobboerse Leben_Assi Main1 Neu OnlineBewerbung "
                 u"Profi Schreiben_Assi TIPS");
}

// The shortest list: just the welcome dialog goes. The letter wizard's list is far longer, so the
// two wizards do not behave alike on loading.
QStringList lebenAssiLaden()
{
    return split(u"NeuAlt");
}

// DateiOeffnen, Neu and Profi are left out, so they remain open while the navigator loads.
QStringList dateiGeladenInfoLaden()
{
    return split(u"DateiSpeichernUnter DECK DruckenDeck DruckenForm DruckenLeben DruckenSchreiben Ende Empfehlung "
                 u"Feedback Info InfoOnlineBewerbung Jobboerse Leben_Assi Main1 NeuAlt OnlineBewerbung Schreiben_Assi "
                 u"TIPS VersionUpdateForm");
}

// Covers the three entry windows and their generators as well, but not DritteSeite or
// DruckenDritteSeite.
QStringList tipsLaden()
{
    return split(u"DateiGeladenInfo DateiOeffnen DateiSpeichernUnter DECK DruckenDeck DruckenForm DruckenLeben "
                 u"DruckenSchreiben Empfehlung Ende Feedback Info InfoOnlineBewerbung Jobboerse Leben_Assi Main1 Neu "
                 u"NeuAlt OnlineBewerbung Profi Schreiben_Assi VersionUpdateForm");
}

// Unlike the tips list this one also closes Verwaltung, as its last name, and leaves Neu open.
QStringList bewerbungsmappenLaden()
{
    return split(u"DateiGeladenInfo DateiOeffnen DateiSpeichernUnter DECK DruckenDeck DruckenForm DruckenLeben "
                 u"DruckenSchreiben Empfehlung Ende Feedback Info InfoOnlineBewerbung Jobboerse Leben_Assi Main1 "
                 u"NeuAlt OnlineBewerbung Profi Schreiben_Assi TIPS VersionUpdateForm Verwaltung");
}

// DruckenDeck, DruckenLeben, DruckenSchreiben and Leben_Assi are left out, while Schreiben_Assi
// and DECK are closed: opening the about window keeps the CV wizard but not the letter wizard.
QStringList infoLaden()
{
    return split(u"DateiGeladenInfo DateiOeffnen DateiSpeichernUnter DECK DruckenForm Empfehlung Ende Feedback "
                 u"InfoOnlineBewerbung Jobboerse Main1 Neu NeuAlt OnlineBewerbung Profi Schreiben_Assi TIPS "
                 u"VersionUpdateForm");
}

// Here the key is the document's number, not a window name. The window of the document being
// opened is missing from its own case: 0 spares Leben_Assi, 1 Schreiben_Assi, 2 DritteSeite and 3
// DECK.
QStringList statusPanelDocument(int document)
{
    switch (document) {
    case 0:
        return split(u"Schreiben_Assi DECK DritteSeite DruckenDritteSeite");
    case 1:
        return split(u"Leben_Assi DECK DritteSeite DruckenDritteSeite");
    case 2:
        // The one case that closes NeuAlt; DruckenDritteSeite is spared together with its wizard.
        return split(u"Leben_Assi Schreiben_Assi DECK NeuAlt");
    case 3:
        // DruckenDritteSeite is not named here, unlike in cases 0 and 1.
        return split(u"Leben_Assi Schreiben_Assi DritteSeite");
    default:
        // A number outside 0 to 3 closes nothing.
        return {};
    }
}

// Leben_Assi, Schreiben_Assi, DECK, DritteSeite, OnlineBewerbung and Verwaltung are among the
// names left out. Adding one of them would close it before the user has answered the exit
// question.
QStringList endeLaden()
{
    // The windows with the user's work stay: "Abbrechen" goes back to them as they were, and the
    // end closes them once the application was saved or given up.
    return split(u"DateiGeladenInfo DateiOeffnen DateiSpeichernUnter DruckenDeck DruckenForm DruckenLeben "
                 u"DruckenSchreiben Empfehlung Info InfoOnlineBewerbung Jobboerse Main1 Neu NeuAlt Profi TIPS "
                 u"VersionUpdateForm");
}

// Belongs to a close request, not to a loading window, so it has no row in all(). TextausgabeForm
// and DruckenAdresseForm go first, ahead of the wizards and generators. Here the wizards and
// Verwaltung are included, unlike in the exit dialog's list.
QStringList vantorSchliessen()
{
    return split(u"TextausgabeForm DruckenAdresseForm DateiGeladenInfo DateiOeffnen DateiSpeichernUnter DECK "
                 u"DritteSeite DruckenDritteSeite DruckenDeck DruckenForm DruckenLeben DruckenSchreiben Ende Feedback "
                 u"Info InfoOnlineBewerbung Leben_Assi LoeschenVonDateienForm Main1 Neu NeuAlt Profi "
                 u"RechtschreibpruefungForm Schreiben_Assi TIPS VersionUpdateForm Verwaltung");
}

// Empfehlung, Feedback, Jobboerse, Neu and OnlineBewerbung are not named, so the start window can
// load while they are open.
QStringList main1Laden()
{
    return split(u"DateiGeladenInfo DateiOeffnen DateiSpeichernUnter DECK DruckenDeck DruckenForm DruckenLeben "
                 u"DruckenSchreiben Ende Info InfoOnlineBewerbung Leben_Assi NeuAlt Profi Schreiben_Assi TIPS "
                 u"VersionUpdateForm");
}

// Info stays open, while Verwaltung is closed last.
QStringList benutzerFormLaden()
{
    return split(u"DateiGeladenInfo DateiOeffnen DateiSpeichernUnter DECK DruckenDeck DruckenForm DruckenLeben "
                 u"DruckenSchreiben Empfehlung Ende Feedback InfoOnlineBewerbung Jobboerse Leben_Assi Main1 Neu "
                 u"NeuAlt OnlineBewerbung Profi Schreiben_Assi TIPS VersionUpdateForm Verwaltung");
}

// Leaves TIPS and Verwaltung open, both of which the users window closes.
QStringList backupFormLaden()
{
    return split(u"DateiGeladenInfo DateiOeffnen DateiSpeichernUnter DECK DruckenDeck DruckenForm DruckenLeben "
                 u"DruckenSchreiben Empfehlung Ende Feedback Info InfoOnlineBewerbung Jobboerse Leben_Assi Main1 "
                 u"Neu NeuAlt OnlineBewerbung Profi Schreiben_Assi VersionUpdateForm");
}

// Five names suffice here: the CV wizard, the cover sheet's window and three generators.
// Schreiben_Assi is not among them, so the letter wizard stays beside the table.
QStringList verwaltungLaden()
{
    return split(u"Leben_Assi DECK DruckenLeben DruckenSchreiben DruckenDeck");
}

// The order differs from the mostly alphabetical lists: wizards first, then generators, then the
// rest. Ende, Feedback and Neu are left open. feedbackLaden() builds on this list, so a change
// here changes both.
QStringList empfehlungLaden()
{
    return split(u"Leben_Assi Schreiben_Assi DECK DruckenLeben DruckenSchreiben DruckenDeck DruckenForm "
                 u"DateiGeladenInfo DateiOeffnen DateiSpeichernUnter Info InfoOnlineBewerbung Jobboerse Main1 NeuAlt "
                 u"OnlineBewerbung Profi TIPS VersionUpdateForm");
}

// Takes the recommendation window's 19 names and appends Empfehlung as the 20th and last. The
// append works on a fresh copy, so the other list stays as it is. The relation is one-sided:
// Feedback closes Empfehlung, but not the reverse.
QStringList feedbackLaden()
{
    return empfehlungLaden() << QStringLiteral("Empfehlung");
}

// Closes OnlineBewerbung although it is the info window of that very window;
// onlineBewerbungLaden() closes this one in turn, so loading either replaces the other.
QStringList infoOnlineBewerbungLaden()
{
    return split(u"DateiGeladenInfo DateiOeffnen DateiSpeichernUnter DECK DruckenDeck DruckenForm DruckenLeben "
                 u"DruckenSchreiben Empfehlung Ende Feedback Info Jobboerse Leben_Assi Main1 NeuAlt OnlineBewerbung "
                 u"Profi Schreiben_Assi TIPS VersionUpdateForm");
}

// DruckenSchreiben, the letter's own generator, comes before the other generators. MapsForm and
// PDF_Form are closed too, which few lists do.
QStringList schreibenAssiLaden()
{
    return split(u"DateiGeladenInfo DateiOeffnen DateiSpeichernUnter DECK DruckenSchreiben DruckenDeck DruckenForm "
                 u"DruckenLeben Empfehlung Ende Feedback Info InfoOnlineBewerbung Jobboerse Leben_Assi Main1 MapsForm "
                 u"NeuAlt OnlineBewerbung PDF_Form Profi TIPS VersionUpdateForm Verwaltung");
}

// The hidden generators load for every preview too: the exit dialog, whose question waits for
// the user, is none of the windows they close.
QStringList druckenDritteSeiteLaden()
{
    // Leaves DritteSeite, Leben_Assi, Schreiben_Assi and DruckenSchreiben open, so a preview does
    // not close the wizard it was started from.
    return split(u"DateiGeladenInfo DateiOeffnen DateiSpeichernUnter DECK DruckenDeck DruckenForm DruckenLeben "
                 u"Empfehlung Feedback Info InfoOnlineBewerbung Jobboerse Main1 MapsForm Neu NeuAlt "
                 u"OnlineBewerbung Profi TIPS VersionUpdateForm Verwaltung");
}

// DruckenDritteSeite is missing because the wizard unloads its generator separately, beforehand.
// DruckenLeben is not named either, while DruckenSchreiben is.
QStringList dritteSeiteLaden()
{
    return split(u"DateiGeladenInfo DateiOeffnen DateiSpeichernUnter DECK DruckenDeck DruckenForm "
                 u"DruckenSchreiben Empfehlung Ende Feedback Info InfoOnlineBewerbung Jobboerse Leben_Assi Main1 "
                 u"MapsForm NeuAlt OnlineBewerbung PDF_Form Profi Schreiben_Assi TIPS VersionUpdateForm Verwaltung");
}

// Info stays open beside the guide; both Neu and NeuAlt are closed.
QStringList pdfFormLaden()
{
    return split(u"DateiGeladenInfo DateiOeffnen DateiSpeichernUnter DECK DruckenDeck DruckenForm DruckenLeben "
                 u"DruckenSchreiben Empfehlung Ende Feedback InfoOnlineBewerbung Jobboerse Leben_Assi Main1 Neu NeuAlt "
                 u"OnlineBewerbung Profi Schreiben_Assi TIPS VersionUpdateForm Verwaltung");
}

// Leben_Assi is left open, whereas Schreiben_Assi and DECK are closed.
QStringList onlineBewerbungLaden()
{
    return split(u"DateiGeladenInfo DateiOeffnen DateiSpeichernUnter DECK DruckenDeck DruckenForm DruckenLeben "
                 u"DruckenSchreiben Empfehlung Ende Feedback Info InfoOnlineBewerbung Jobboerse Main1 NeuAlt Profi "
                 u"Schreiben_Assi TIPS VersionUpdateForm");
}

// Info and NeuAlt are left open, but Neu is closed.
QStringList jobboerseLaden()
{
    return split(u"DateiGeladenInfo DateiOeffnen DateiSpeichernUnter DECK DruckenDeck DruckenForm DruckenLeben "
                 u"DruckenSchreiben Empfehlung Ende Feedback InfoOnlineBewerbung Leben_Assi Main1 Neu OnlineBewerbung "
                 u"Profi Schreiben_Assi TIPS VersionUpdateForm Verwaltung");
}

// DECK is left out on purpose of the pairing: the generator loads while the entry window stays.
// Ende is left out as in the other generators' lists.
QStringList druckenDeckLaden()
{
    return split(u"DateiGeladenInfo DateiOeffnen DateiSpeichernUnter DritteSeite DruckenDritteSeite DruckenForm "
                 u"DruckenLeben DruckenSchreiben Empfehlung Feedback Info InfoOnlineBewerbung Jobboerse "
                 u"Leben_Assi Main1 MapsForm Neu NeuAlt OnlineBewerbung Profi Schreiben_Assi TIPS VersionUpdateForm "
                 u"Verwaltung");
}

// The reverse of the generator's list: the entry window does close DruckenDeck, and also Ende and
// PDF_Form.
QStringList deckLaden()
{
    return split(u"DateiGeladenInfo DateiOeffnen DateiSpeichernUnter DritteSeite DruckenDritteSeite DruckenDeck "
                 u"DruckenForm DruckenLeben DruckenSchreiben Ende Empfehlung Feedback Info InfoOnlineBewerbung "
                 u"Jobboerse Leben_Assi Main1 MapsForm NeuAlt OnlineBewerbung PDF_Form Profi Schreiben_Assi TIPS "
                 u"VersionUpdateForm Verwaltung");
}

// Closes the cover sheet's, CV's and letter's generators, but names neither DritteSeite nor
// DruckenDritteSeite.
QStringList druckenFormLaden()
{
    return split(u"DateiGeladenInfo DateiOeffnen DateiSpeichernUnter DECK DruckenDeck DruckenLeben DruckenSchreiben "
                 u"Empfehlung Ende Feedback Info InfoOnlineBewerbung Jobboerse Leben_Assi Main1 Neu NeuAlt "
                 u"OnlineBewerbung Profi Schreiben_Assi TIPS VersionUpdateForm Verwaltung");
}

// Leben_Assi and Neu stay open; the third page's wizard and generator are both closed.
QStringList druckenAdresseFormLaden()
{
    return split(u"DateiGeladenInfo DateiOeffnen DateiSpeichernUnter DECK DritteSeite DruckenDritteSeite DruckenDeck "
                 u"DruckenForm DruckenLeben DruckenSchreiben Empfehlung Ende Feedback Info InfoOnlineBewerbung Jobboerse "
                 u"Main1 NeuAlt OnlineBewerbung Profi Schreiben_Assi TIPS VersionUpdateForm Verwaltung");
}

// Spares Schreiben_Assi, the wizard of the same document, but closes Leben_Assi.
QStringList druckenSchreibenLaden()
{
    return split(u"DateiGeladenInfo DateiOeffnen DateiSpeichernUnter DECK DritteSeite DruckenDritteSeite DruckenDeck "
                 u"DruckenForm DruckenLeben Empfehlung Feedback Info InfoOnlineBewerbung Jobboerse Leben_Assi "
                 u"Main1 MapsForm Neu NeuAlt OnlineBewerbung Profi TIPS VersionUpdateForm Verwaltung");
}

// The mirror case: Leben_Assi is spared and Schreiben_Assi closed. Neu is left out here, though
// the letter's generator closes it.
QStringList druckenLebenLaden()
{
    return split(u"DateiGeladenInfo DateiOeffnen DateiSpeichernUnter DECK DritteSeite DruckenDritteSeite DruckenDeck "
                 u"DruckenForm DruckenSchreiben Empfehlung Feedback Info InfoOnlineBewerbung Jobboerse Main1 "
                 u"MapsForm NeuAlt OnlineBewerbung Profi Schreiben_Assi TIPS VersionUpdateForm Verwaltung");
}

// Each call builds the lists anew. vantorSchliessen() and statusPanelDocument() have no loading
// window and no row, so a walk over this result does not reach their names.
QList<Entry> all()
{
    return {
        {QStringLiteral("DateiOeffnen"), dateiOeffnenLaden()},
        {QStringLiteral("Neu"), neuLaden()},
        {QStringLiteral("Profi"), profiLaden()},
        {QStringLiteral("NeuAlt"), neuAltLaden()},
        {QStringLiteral("Leben_Assi"), lebenAssiLaden()},
        {QStringLiteral("DateiGeladenInfo"), dateiGeladenInfoLaden()},
        {QStringLiteral("TIPS"), tipsLaden()},
        {QStringLiteral("Bewerbungsmappen"), bewerbungsmappenLaden()},
        {QStringLiteral("Info"), infoLaden()},
        {QStringLiteral("Ende"), endeLaden()},
        {QStringLiteral("Main1"), main1Laden()},
        {QStringLiteral("BenutzerForm"), benutzerFormLaden()},
        {QStringLiteral("BackupForm"), backupFormLaden()},
        {QStringLiteral("Verwaltung"), verwaltungLaden()},
        {QStringLiteral("Feedback"), feedbackLaden()},
        {QStringLiteral("Empfehlung"), empfehlungLaden()},
        {QStringLiteral("InfoOnlineBewerbung"), infoOnlineBewerbungLaden()},
        {QStringLiteral("Schreiben_Assi"), schreibenAssiLaden()},
        {QStringLiteral("DruckenDritteSeite"), druckenDritteSeiteLaden()},
        {QStringLiteral("DritteSeite"), dritteSeiteLaden()},
        {QStringLiteral("PDF_Form"), pdfFormLaden()},
        {QStringLiteral("OnlineBewerbung"), onlineBewerbungLaden()},
        {QStringLiteral("Jobboerse"), jobboerseLaden()},
        {QStringLiteral("DruckenDeck"), druckenDeckLaden()},
        {QStringLiteral("DECK"), deckLaden()},
        {QStringLiteral("DruckenForm"), druckenFormLaden()},
        {QStringLiteral("DruckenAdresseForm"), druckenAdresseFormLaden()},
        {QStringLiteral("DruckenSchreiben"), druckenSchreibenLaden()},
        {QStringLiteral("DruckenLeben"), druckenLebenLaden()},
    };
}

} // namespace kd::UnloadLists
