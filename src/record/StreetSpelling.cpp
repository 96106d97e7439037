#include "record/StreetSpelling.h"

namespace kd {

namespace {

// First position of either spelling, exact case; -1 when neither occurs.
qsizetype firstOf(const QString &text, QStringView lower, QStringView upper)
{
    const qsizetype a = text.indexOf(lower);
    const qsizetype b = text.indexOf(upper);
    if (a < 0)
        return b;
    if (b < 0)
        return a;
    return qMin(a, b);
}

} // namespace

QString StreetSpelling::StrasseSchreibweisePruefenSub(const QString &street, qint16 &strasseHinweisGezeigtFlag,
                                                      const AskFunction &ask)
{
    const QString question = QStringLiteral("Soll eine automatische Korrektur durchgeführt werden?");

    qsizetype pos = firstOf(street, u"strasse", u"Strasse");
    qsizetype length = 7;
    Prompt prompt;
    prompt.buttons = Prompt::Buttons::YesNo;
    if (pos >= 0) {
        prompt.title = QStringLiteral("Rechtschreibprüfung");
        prompt.text = QStringLiteral("Auch nach neuer deutscher Rechtschreibung muss es 'Straße' heissen (kein Doppel-'s')")
                      + QStringLiteral("\r\n") + question;
    } else {
        pos = firstOf(street, u"str.", u"Str.");
        length = 4;
        if (pos < 0)
            return {};
        prompt.title = QStringLiteral("Hinweis");
        prompt.text = QStringLiteral("Es macht einen besseren Eindruck, wenn 'Straße' ausgeschrieben wird!")
                      + QStringLiteral("\r\n") + question;
    }

    strasseHinweisGezeigtFlag = 1;
    if (!ask || ask(prompt) != Prompt::Answer::Yes)
        return {};
    const QString corrected = street[pos] == u'S' ? QStringLiteral("Straße") : QStringLiteral("straße");
    return street.left(pos) + corrected + street.mid(pos + length);
}

} // namespace kd
