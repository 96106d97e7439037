/*
 * Looks up a bar's fixed data by index and copies it into a Bar with its own strings.
 */
#include "session/LetterVariantBars.h"

#include <QHash>

namespace kd::LetterVariantBars {

Bar bar(int index)
{
    struct Row
    {
        const char16_t *tag;
        const char16_t *anchor;
        int variants;
    };
    // Built once, at the first call. The indexes have a gap, 10 being followed by 31, so the bars
    // can't be reached by counting up to the table's size.
    static const QHash<int, Row> bars = {
        {0, {u"VarianteStellenangebot", u"S3010", 6}},
        {1, {u"VarianteStellenangebotArbeitgeberForderung", u"S3010", 4}},
        {2, {u"VarianteArbeitsBeginn", u"S9010", 6}},
        {3, {u"VarianteGehalt", u"S3080", 5}},
        {4, {u"VarianteSprache", u"S5010", 5}},
        {5, {u"VarianteKenntnisse", u"S6010", 3}},
        {6, {u"VarianteEigenschaften", u"S7090", 6}},
        {7, {u"VarianteReise", u"S8010", 3}},
        {8, {u"VarianteGrund", u"S10010", 3}},
        {9, {u"VarianteSonstiges", u"S11010", 3}},
        {10, {u"VarianteAbschlusssatz", u"S99999", 5}},
        {31, {u"VarianteStellen", u"S4410", 3}},
        {32, {u"VarianteStellenbeschreibung", u"S4510", 3}},
    };
    const auto it = bars.constFind(index);
    // An index in the gap, such as 11, gives empty strings and 0 variants.
    if (it == bars.constEnd())
        return {};
    return {QString::fromUtf16(it->tag), QString::fromUtf16(it->anchor), it->variants};
}

} // namespace kd::LetterVariantBars
