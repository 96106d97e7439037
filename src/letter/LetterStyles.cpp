/*
 * Decides which style buttons of one letter section are usable by writing the whole letter once
 * per style and comparing the texts. Each letter is also compared with one that leaves the section
 * out, and with those of the styles before it. A style whose text is its own keeps the default
 * Button; the others are disabled with a reason.
 */
#include "letter/LetterStyles.h"

#include "letter/CircumstancesParagraphs.h"
#include "letter/DruckenSchreiben.h"
#include "letter/LetterWizardFields.h"
#include "record/DateForms.h"
#include "richtext/TextMeasurer.h"
#include "session/LetterVariantBars.h"

namespace kd::LetterStyles {

namespace {

// The letters are compared, not laid out: every character counts one width.
class EvenMeasurer : public TextMeasurer
{
public:
    void setFamily(const QString &) override {}
    qreal width(QStringView text) const override { return 100.0 * qreal(text.size()); }
    QList<qreal> prefixWidths(QStringView text) const override
    {
        QList<qreal> widths;
        // One entry more than there are characters, as the width before the first counts too:
        // "abc" gives 0, 100, 200, 300.
        for (qsizetype k = 0; k <= text.size(); ++k)
            widths.append(100.0 * qreal(k));
        return widths;
    }
};

} // namespace

QList<Button> buttons(int bar, const Bewerbungsdaten &record, const LetterGeneratorState &state)
{
    const LetterVariantBars::Bar b = LetterVariantBars::bar(bar);
    QList<Button> result(b.variants);
    if (b.variants == 0)
        return result;
    EvenMeasurer measurer;
    // One date for all the letters, so that they can differ only by their style.
    const QDate today = state.heute;
    const DateForms forms([today] { return today; });
    const auto letter = [&](int variant) {
        // The style is set in a copy, which leaves the caller's record as it was.
        Bewerbungsdaten r = record;
        LetterWizardFields::set(r, b.tag, QString::number(variant));
        return DruckenSchreiben::finalText(r, state, measurer, forms);
    };
    // A value no style has leaves the section out.
    const QString without = letter(-1);
    QStringList letters;
    for (int v = 0; v < b.variants; ++v)
        letters << letter(v);
    // Checked before the single styles, so that a section without any effect gets one common
    // reason on all its buttons.
    const bool absent = std::all_of(letters.cbegin(), letters.cend(), [&without](const QString &l) { return l == without; });
    for (int v = 0; v < b.variants; ++v) {
        Button &button = result[v];
        if (absent) {
            button = {false, QStringLiteral("Bei Ihren bisherigen Angaben ändert kein Stil dieses Abschnitts das Anschreiben.")};
        } else if (letters.at(v) == without) {
            const bool amountMissing = b.tag == u"VarianteGehalt" && !CircumstancesParagraphs::salaryAmountGiven(record);
            button = {false, amountMissing ? QStringLiteral("Dieser Stil nennt den Betrag Ihres Gehaltswunsches: bitte geben "
                                                            "Sie ihn zuerst ein.")
                                           : QStringLiteral("Bei Ihren bisherigen Angaben ergibt dieser Stil keinen Text.")};
        } else if (const qsizetype same = letters.indexOf(letters.at(v)); same < v) {
            // indexOf finds the first equal letter, at the latest the style's own: if letters 0
            // and 2 match, style 2 is disabled and points to "Stil 1", while style 0 stays usable.
            button = {false, QStringLiteral("Bei Ihren bisherigen Angaben lautet dieser Stil wie „Stil %1“.").arg(same + 1)};
        }
    }
    return result;
}

} // namespace kd::LetterStyles
