/*
 * Turns a ZipError into German text for the user. zipErrorText() gives a fragment without a final
 * full stop, to be placed inside a sentence, and zipFailureText() builds the whole message from
 * it. Errors with the code Unavailable take their words from ProgramModule instead, in both
 * functions.
 */
#include "session/ZipErrorText.h"

#include "platform/ProgramModule.h"

namespace kd {

namespace {

// For Unavailable, systemError carries a ProgramModule::LoadError code, hence the cast; both
// callers convert an error only after checking for that code.
ProgramModule::LoadError moduleError(const ZipError &error)
{
    return {ProgramModule::LoadError::Code(error.systemError), error.name, error.detail};
}

} // namespace

QString zipErrorText(const ZipError &error)
{
    using C = ZipError::Code;
    const QString &name = error.name;
    switch (error.code) {
    case C::Unreadable:
        return QStringLiteral("das Archiv kann nicht gelesen werden (%1)").arg(error.detail);
    case C::TooManyEntries:
        return QStringLiteral("das Archiv hat zu viele Einträge");
    case C::EntryUnreadable:
        return QStringLiteral("Eintrag %1 ist nicht lesbar").arg(name);
    case C::Outside:
        return QStringLiteral("Eintrag außerhalb des Zielordners: %1").arg(name);
    case C::TooLarge:
        return QStringLiteral("das Archiv ist entpackt größer als erlaubt");
    case C::FileInTheWay:
        return QStringLiteral("eine Datei versperrt den Weg für „%1“").arg(name);
    case C::FolderInTheWay:
        return QStringLiteral("ein Ordner versperrt den Weg für „%1“").arg(name);
    case C::NotCreated:
        return QStringLiteral("„%1“ kann nicht angelegt werden").arg(name);
    case C::NoStaging:
        return QStringLiteral("im Zielordner kann nicht entpackt werden (%1)").arg(error.detail);
    case C::ReadFailed:
        // The two-argument arg() fills both places in one pass. With chained calls, a file named
        // "a%2.txt" would have the detail inserted into its name.
        return QStringLiteral("„%1“ kann nicht gelesen werden (%2)").arg(name, error.detail);
    case C::WriteFailed:
        // Without a detail the brackets are dropped, so that the text does not end in "()".
        if (error.detail.isEmpty())
            return QStringLiteral("„%1“ kann nicht geschrieben werden").arg(name);
        return QStringLiteral("„%1“ kann nicht geschrieben werden (%2)").arg(name, error.detail);
    case C::UnusableName:
        return QStringLiteral("unbrauchbarer Eintragsname: %1").arg(name);
    case C::MemberMissing:
        return QStringLiteral("Datei nicht gefunden: %1").arg(name);
    case C::NotAdded:
        return QStringLiteral("„%1“ kann nicht ins Archiv aufgenommen werden (%2)").arg(name, error.detail);
    case C::NotWritten:
        return QStringLiteral("das Archiv kann nicht geschrieben werden (%1)").arg(error.detail);
    case C::Unavailable: {
        QString text = ProgramModule::loadErrorText(moduleError(error));
        // The sentence goes on after a semicolon, so a closing full stop has to go: "X." becomes
        // "X; bitte …", while "X" loses nothing because chop(0) changes nothing.
        text.chop(text.endsWith(u'.') ? 1 : 0);
        return text + QStringLiteral("; bitte installieren Sie das Programm neu");
    }
    case C::Cancelled:
        break;
    }
    return QStringLiteral("abgebrochen");
}

QString zipFailureText(const QString &failure, const ZipError &error)
{
    if (error.code == ZipError::Code::Unavailable)
        return ProgramModule::failedText(failure, moduleError(error));
    // `failure` comes without closing punctuation: "Kein Export" with NotCreated for "a.txt" gives
    // "Kein Export: „a.txt“ kann nicht angelegt werden."
    return failure + u": " + zipErrorText(error) + u'.';
}

} // namespace kd
