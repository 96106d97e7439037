/*
 * Builds the notice that the web translation is off and shows it at most once per mark. tell()
 * checks the caller's mark and the translation's state, then composes the text around the
 * document's name and passes it to the ask function.
 */
#include "session/TranslationOffNotice.h"

#include "platform/WebTranslation.h"
#include "session/DocumentOutput.h"

namespace kd {

namespace {

// The document's name as it follows "im".
QString documentName(int documentKind)
{
    switch (documentKind) {
    case DocumentKind::Lebenslauf:
        return QStringLiteral("Lebenslauf");
    case DocumentKind::DritteSeite:
        return QStringLiteral("Persönlichen Profil");
    case DocumentKind::Deckblatt:
        return QStringLiteral("Deckblatt");
    default:
        // Anschreiben and unknown kinds both end here.
        return QStringLiteral("Anschreiben");
    }
}

} // namespace

QString TranslationOffNotice::headline()
{
    return QStringLiteral("Die automatische Übersetzung ist ausgeschaltet.");
}

QString TranslationOffNotice::text(int documentKind)
{
    return headline() + u"\r\n"
           u"Die Texte des Programms erscheinen im "
           + documentName(documentKind)
           + u" auf Englisch, Ihre eigenen Eingaben bleiben jedoch deutsch.\r\n"
             u"Bitte übersetzen Sie diese anschließend im Editor.";
}

bool TranslationOffNotice::translationOff(const WebTranslation *web)
{
    // A missing translation object counts as switched off.
    return !web || !web->enabled();
}

bool TranslationOffNotice::tell(const WebTranslation *web, const AskFunction &ask, int documentKind, bool &told)
{
    if (told || !translationOff(web))
        return false;
    // Set before asking, so a second call during the open prompt stays quiet; it is set even when
    // `ask` is empty.
    told = true;
    if (ask) {
        Prompt prompt;
        prompt.title = QStringLiteral("Hinweis:");
        prompt.text = text(documentKind);
        prompt.buttons = Prompt::Buttons::Ok;
        prompt.icon = Prompt::Icon::Information;
        ask(prompt);
    }
    return true;
}

} // namespace kd
