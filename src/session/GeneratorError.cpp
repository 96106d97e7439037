/*
 * Builds the generators' error values and turns them into German sentences for the user. An error
 * carries a code and a document number, and for a failed write also the reason; the words are
 * chosen only when a window asks for the text.
 */
#include "session/GeneratorError.h"

#include "record/FileErrorText.h"
#include "richtext/RtfOutput.h"
#include "session/DocumentOutput.h"

namespace kd {

namespace {

// The document as the messages name it, as subject and as object.
struct Names
{
    // Points to string literals, which live as long as the program, so a Names can be returned and
    // copied freely.
    const char16_t *subject;
    const char16_t *object;
};

Names names(int document)
{
    switch (document) {
    case DocumentKind::Lebenslauf:
        return {u"Der Lebenslauf", u"den Lebenslauf"};
    case DocumentKind::Anschreiben:
        return {u"Das Anschreiben", u"das Anschreiben"};
    case DocumentKind::DritteSeite:
        return {u"Die dritte Seite", u"die dritte Seite"};
    case DocumentKind::Deckblatt:
        return {u"Das Deckblatt", u"das Deckblatt"};
    // Also takes DocumentKind::None, so an error without a document still gives a whole sentence.
    default:
        return {u"Das Dokument", u"das Dokument"};
    }
}

} // namespace

GeneratorError GeneratorError::of(Code code, int document)
{
    GeneratorError error;
    error.code = code;
    error.document = document;
    return error;
}

GeneratorError GeneratorError::notWritten(int document, const WriteError &write)
{
    GeneratorError error = of(Code::NotWritten, document);
    error.write = write;
    return error;
}

QString generatorErrorText(const GeneratorError &error)
{
    switch (error.code) {
    case GeneratorError::Code::NotNow:
        // Callers have to expect an empty text although there is an error.
        return QString();
    case GeneratorError::Code::Busy:
        return QString::fromUtf16(names(error.document).subject) + u" wird gerade erstellt.";
    case GeneratorError::Code::OverBudget:
        return QStringLiteral("Der Text ist zu umfangreich, um ohne lange Wartezeit dargestellt zu werden: Er "
                              "entspräche mehr als etwa %1 Seiten gewöhnlichen Textes.")
            .arg(RtfOutput::budgetPages());
    case GeneratorError::Code::NotWritten:
        // Asked first because without a file name there is no path to quote; the document is named
        // instead, in the object form "den Lebenslauf".
        if (error.write.code == WriteError::Code::NoName)
            return QStringLiteral("Kein Ausgabepfad für %1 festgelegt.").arg(QString::fromUtf16(names(error.document).object));
        // Both values go in through one arg call: with two calls in a row, a "%2" inside the path
        // would be taken for the second placeholder.
        return QStringLiteral("Die Datei \"%1\" konnte nicht geschrieben werden: %2")
            .arg(error.write.path, fileErrorText(error.write));
    case GeneratorError::Code::NoCv:
        return QStringLiteral("Kein Lebenslauf geöffnet.");
    }
    // Reached only by a value outside the enumeration; the switch has no default, so compilers can
    // warn about a code left out.
    return QString();
}

QString generatorErrorText(const GeneratorDone &done)
{
    return done ? QString() : generatorErrorText(done.error());
}

} // namespace kd
