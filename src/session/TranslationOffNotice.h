#pragma once

#include "record/Prompt.h"

#include <QString>

namespace kd {

class WebTranslation;

// What an English document tells the user when the web translation is off (no translation
// address, or sending texts was refused): the program's own texts come out in English, the
// user's own texts stay German and are translated in the editor. Said once for each document,
// so that no document comes out mixed without a word; the caller keeps the mark.
namespace TranslationOffNotice {

// The notice's first line, which says only that the translation is off.
QString headline();
// documentKind: a `DocumentKind` (Lebenslauf, Anschreiben, DritteSeite, Deckblatt).
QString text(int documentKind);
// Whether the web translation can translate the user's texts at all.
bool translationOff(const WebTranslation *web);
// Shows the notice when the translation is off and `told` is not yet set, and sets it; true
// when it was shown now.
bool tell(const WebTranslation *web, const AskFunction &ask, int documentKind, bool &told);

} // namespace TranslationOffNotice

} // namespace kd
