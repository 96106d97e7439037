#pragma once

#include "record/Bewerbungsdaten.h"

#include <QString>

namespace kd {

// The twenty job slots of the record (the `Stelle` family) as the jobs page sees them: the
// fields of slot n, its preview anchors and the page's small text rules.
namespace JobSlots {

constexpr int kCount = 20;

enum class Text { Stelle, Arbeitsort, Taetigkeit, Bvon, Bbis, Schwerpunkt1, Schwerpunkt2, Schwerpunkt3, ArbeitslosVon, ArbeitslosBis };
enum class Flag { FlagStelle, Arbeitslos, ElternZeit };

// Slot n from 1 to 20; callers check the range.
QString &text(Bewerbungsdaten &r, Text field, int n);
const QString &text(const Bewerbungsdaten &r, Text field, int n);
qint16 &flag(Bewerbungsdaten &r, Flag field, int n);
qint16 flag(const Bewerbungsdaten &r, Flag field, int n);

// "L51001" .. "L51020" and "LA51001" .. "LA51020".
QString jobAnchor(int n);
QString gapAnchor(int n);

// `SchwerpunktCommandCaptionSub`: the key-point button's caption for slot n (German only).
QString keyPointCaption(const Bewerbungsdaten &r, int n);

// The key points' blank after ",", "." and ";" typed at the end of the text: "a,b" becomes
// "a, b". Numbers and words without blanks keep their punctuation ("1.5", "3,5", "www.firma.de").
QString blankAfterPunctuation(const QString &text);

} // namespace JobSlots

} // namespace kd
