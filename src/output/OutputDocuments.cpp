/*
 * Maps a document kind to its words, its generator window, its flags in ApplicationState and its
 * recent-file entries. currentKind turns the current-document flags into a kind, which the other
 * functions take as their key. The flag functions hand out pointers into the caller's state, so a
 * write through them changes that state directly. A kind outside the four yields an empty string,
 * a null pointer or no change, except in saveQuestion, which still forms a question.
 */
#include "output/OutputDocuments.h"

#include "session/DocumentOutput.h"
#include "session/ProgramState.h"
#include "session/WindowNames.h"

namespace kd::OutputDocuments {

int currentKind(const ApplicationState &a)
{
    // The first flag that is set decides, so with both the CV's and the cover sheet's flag set the
    // result is Lebenslauf. Any nonzero value counts as set.
    if (a.handOver.AusgabeLebenslaufAktiv != 0)
        return DocumentKind::Lebenslauf;
    if (a.handOver.AusgabeAnschreibenAktiv != 0)
        return DocumentKind::Anschreiben;
    if (a.handOver.AusgabeDritteSeiteAktiv != 0)
        return DocumentKind::DritteSeite;
    if (a.handOver.AusgabeDeckblattAktiv != 0)
        return DocumentKind::Deckblatt;
    return DocumentKind::None;
}

QString kindWord(int kind)
{
    switch (kind) {
    case DocumentKind::Lebenslauf:
        return QStringLiteral("Lebenslauf");
    case DocumentKind::Anschreiben:
        // The word for Anschreiben is "Schreiben", without the prefix, as in caption();
        // saveQuestion() uses the full word.
        return QStringLiteral("Schreiben");
    case DocumentKind::DritteSeite:
        return QStringLiteral("DritteSeite");
    case DocumentKind::Deckblatt:
        return QStringLiteral("Deckblatt");
    default:
        return {};
    }
}

QString caption(int kind)
{
    switch (kind) {
    case DocumentKind::Lebenslauf:
        return QStringLiteral("Textausgabe Lebenslauf");
    case DocumentKind::Anschreiben:
        return QStringLiteral("Textausgabe Schreiben");
    case DocumentKind::DritteSeite:
        return QStringLiteral("Textausgabe Dritte Seite");
    case DocumentKind::Deckblatt:
        return QStringLiteral("Textausgabe Deckblatt");
    default:
        return {};
    }
}

QString saveQuestion(int kind, const QString &otherText)
{
    switch (kind) {
    case DocumentKind::Lebenslauf:
        return QStringLiteral("Möchten Sie den Lebenslauf speichern?");
    case DocumentKind::Anschreiben:
        return QStringLiteral("Möchten Sie das Anschreiben speichern?");
    case DocumentKind::DritteSeite:
        return QStringLiteral("Möchten Sie die 'Dritte Seite' speichern?");
    case DocumentKind::Deckblatt:
        return QStringLiteral("Möchten Sie das Deckblatt speichern?");
    default:
        // `otherText` must bring its article in the accusative: "den Nachfrage-Brief" gives
        // "Möchten Sie den Nachfrage-Brief speichern?".
        return u"Möchten Sie " + (otherText.isEmpty() ? QStringLiteral("den Text") : otherText) + u" speichern?";
    }
}

QString generatorWindow(int kind)
{
    switch (kind) {
    case DocumentKind::Lebenslauf:
        return WindowNames::DruckenLeben;
    case DocumentKind::Anschreiben:
        return WindowNames::DruckenSchreiben;
    case DocumentKind::DritteSeite:
        return WindowNames::DruckenDritteSeite;
    case DocumentKind::Deckblatt:
        return WindowNames::DruckenDeck;
    default:
        // An empty name means that no generator window belongs to the kind, so test for it before
        // using the result.
        return {};
    }
}

qint16 *currentFlag(ApplicationState &a, int kind)
{
    switch (kind) {
    case DocumentKind::Lebenslauf:
        return &a.handOver.AusgabeLebenslaufAktiv;
    case DocumentKind::Anschreiben:
        return &a.handOver.AusgabeAnschreibenAktiv;
    case DocumentKind::DritteSeite:
        return &a.handOver.AusgabeDritteSeiteAktiv;
    case DocumentKind::Deckblatt:
        return &a.handOver.AusgabeDeckblattAktiv;
    default:
        // Callers must test for null before they read or write the flag; a pointer to a flag stays
        // valid as long as `a` does.
        return nullptr;
    }
}

qint16 *dataChangedFlag(ApplicationState &a, int kind)
{
    switch (kind) {
    case DocumentKind::Lebenslauf:
        return &a.handOver.LebenslaufDatenGeaendertFlag;
    case DocumentKind::Anschreiben:
        return &a.handOver.AnschreibenDatenGeaendertFlag;
    case DocumentKind::DritteSeite:
        return &a.handOver.DritteSeiteDatenGeaendertFlag;
    case DocumentKind::Deckblatt:
        return &a.handOver.DeckblattDatenGeaendertFlag;
    default:
        return nullptr;
    }
}

qint16 *savedFlag(ApplicationState &a, int kind)
{
    // The saved flags lie in the output state, while the current and data-changed flags lie in
    // handOver.
    OutputState &o = a.output;
    switch (kind) {
    case DocumentKind::Lebenslauf:
        return &o.LebenslaufGespeichertFlag;
    case DocumentKind::Anschreiben:
        return &o.AnschreibenGespeichertFlag;
    case DocumentKind::DritteSeite:
        return &o.DritteSeiteGespeichertFlag;
    case DocumentKind::Deckblatt:
        return &o.DeckblattGespeichertFlag;
    default:
        return nullptr;
    }
}

void setRecentText(LetzteDateien &list, int kind, const QString &folder, const QString &name)
{
    // Folder and name are set together, so that the pair describes one text; the other kinds'
    // entries stay as they are.
    switch (kind) {
    case DocumentKind::Lebenslauf:
        list.LetzterLebenslaufPfad = folder;
        list.LetzterLebenslaufName = name;
        break;
    case DocumentKind::Anschreiben:
        list.LetztesSchreibenPfad = folder;
        list.LetztesSchreibenName = name;
        break;
    case DocumentKind::DritteSeite:
        list.LetzteDritteSeitePfad = folder;
        list.LetzteDritteSeiteName = name;
        break;
    case DocumentKind::Deckblatt:
        list.LetztesDeckblattPfad = folder;
        list.LetztesDeckblattName = name;
        break;
    default:
        break;
    }
}

} // namespace kd::OutputDocuments
