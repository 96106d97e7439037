#include "letter/ClosingParagraph.h"

#include "letter/LetterHead.h"
#include "letter/LetterRun.h"
#include "richtext/GeneratorHeader.h"
#include "richtext/RtfOutput.h"
#include "richtext/RtfSegment.h"
#include "richtext/TextMeasurer.h"
#include "session/LetterGreetings.h"

#include <algorithm>
#include <iterator>

using namespace Qt::StringLiterals;

namespace kd {

QString ClosingParagraph::closingSentence(const Bewerbungsdaten &r, const LetterGeneratorState &s)
{
    const bool offer = r.StellenAngebot == u"j";
    if (!offer && r.StellenAngebot != u"n")
        return {};
    QString text;
    const int VAb = r.VarianteAbschlusssatz;
    if (s.TextlaengeAnschreiben == 0) {
        switch (VAb) {
        case 0:
        case 1:
            // An unsolicited letter has its own second wording, so that each style reads differently.
            text = offer ? (VAb == 0 ? QStringLiteral("Die von Ihnen angebotene Stelle stellt für mich ein interessantes "
                                                      "Arbeitsgebiet dar; deshalb würde ich gerne bei Ihnen mitarbeiten. Über "
                                                      "eine Einladung zu einem persönlichen Gespräch würde ich mich freuen.")
                                     : QStringLiteral("Da mir die angebotene Stelle sehr gefällt, würde ich gerne bei Ihnen "
                                                      "mitarbeiten. Ich freue mich auf eine Einladung."))
                 : VAb == 0 ? QStringLiteral("Über eine positive Antwort würde ich mich freuen, und ich stehe zu einem "
                                             "persönlichen Gespräch jederzeit gerne zur Verfügung.")
                            : QStringLiteral("Gerne würde ich bei Ihnen mitarbeiten. Über eine Einladung zu einem persönlichen "
                                             "Gespräch würde ich mich sehr freuen.");
            break;
        case 2:
            text = offer ? QStringLiteral("Die ausgeschriebene Stelle stellt für mich „das“ Berufsziel dar; deshalb würde ich "
                                          "Ihnen meine Fähigkeiten gerne zur Verfügung stellen. Über die Chance, Sie in einem "
                                          "persönlichen Gespräch von meiner Eignung und hohen Motivation zu überzeugen, würde "
                                          "ich mich freuen.")
                         : QStringLiteral("Über eine positive Antwort würde ich mich freuen, und ich stehe zu einem "
                                          "persönlichen Gespräch jederzeit gerne zur Verfügung. Gerne würde ich Sie dabei von "
                                          "meiner Eignung und hohen Motivation überzeugen.");
            break;
        case 3:
            // The library's "Um mich besser kennenzulernen zu können, stehe ich" has no subject for
            // its first clause: the reader is the one who gets to know.
            text = QStringLiteral("Damit Sie mich besser kennenlernen können, stehe ich jederzeit gerne zu einem persönlichen "
                                  "Gespräch zur Verfügung. Ich freue mich darauf.");
            break;
        case 4:
            text = offer ? QStringLiteral("Ich hoffe, dass meine Unterlagen Ihr Interesse wecken konnten, und freue mich darauf, "
                                          "mich im Rahmen eines persönlichen Gesprächs bei Ihnen vorstellen zu dürfen.")
                         : QStringLiteral("Ich hoffe, dass meine Unterlagen Ihr Interesse wecken konnten, und freue mich, wenn "
                                          "ich mich im Rahmen eines persönlichen Gesprächs bei Ihnen vorstellen darf.");
            break;
        default:
            break;
        }
    } else {
        switch (VAb) {
        case 0:
        case 1:
            text = offer ? (VAb == 0 ? QStringLiteral("Da die von Ihnen angebotene Stelle für mich ein interessantes "
                                                      "Arbeitsgebiet darstellt, freue ich mich auf eine Einladung.")
                                     : QStringLiteral("Da mir die angebotene Stelle sehr gefällt, freue ich mich auf Ihre "
                                                      "Einladung."))
                 : VAb == 0 ? QStringLiteral("Über eine positive Antwort würde ich mich freuen, und ich stehe zu einem "
                                             "persönlichen Gespräch jederzeit gerne zur Verfügung.")
                            : QStringLiteral("Über eine Einladung zu einem persönlichen Gespräch würde ich mich freuen.");
            break;
        case 2:
            // "Ich freuen mich" of the library is mended.
            text = offer ? QStringLiteral("Da die ausgeschriebene Stelle für mich „das“ Berufsziel darstellt, würde ich mich "
                                          "freuen, Ihnen meine Fähigkeiten beweisen zu dürfen.")
                         : QStringLiteral("Ich freue mich darauf, Ihnen meine Fähigkeiten beweisen zu dürfen.");
            break;
        case 3:
            text = offer ? QStringLiteral("Einen Termin zum Kennenlernen können wir gerne vereinbaren. Ich freue mich darauf.")
                         : QStringLiteral("Über einen Termin zum Kennenlernen würde ich mich freuen.");
            break;
        case 4:
            text = QStringLiteral("Ich hoffe, dass meine Unterlagen Ihr Interesse wecken konnten, und freue mich darauf, mich "
                                  "bei Ihnen vorstellen zu dürfen.");
            break;
        default:
            break;
        }
    }

    if (s.SchuelerversionFlag == 1) {
        text = offer ? QStringLiteral("Über eine Ausbildung in Ihrer Firma würde ich mich freuen, und ich hoffe, dass Sie "
                                      "mich zu einem Gespräch einladen.")
                     : QStringLiteral("Es wäre schön, wenn Sie freie Ausbildungsplätze in Ihrer Firma hätten. "
                                      "Selbstverständlich stelle ich mich gerne bei Ihnen vor.");
        const int segment = r.BerufsSegment;
        if (segment == 2 || segment == 3 || segment == 4)
            text = offer ? QStringLiteral("Über eine Ausbildung in Ihrer Firma würde ich mich sehr freuen, und ich hoffe, zu "
                                          "einem Gespräch eingeladen zu werden.")
                         : QStringLiteral("Es wäre schön, wenn noch Ausbildungsplätze in Ihrer Firma frei wären. "
                                          "Selbstverständlich stelle ich mich gerne persönlich bei Ihnen vor.");
        if (segment == 1 || segment == 5)
            text = offer ? QStringLiteral("Über einen Ausbildungsplatz bei Ihnen würde ich mich freuen, und ich hoffe, dass ich "
                                          "mich vorstellen darf.")
                         : QStringLiteral("Es wäre schön, wenn Sie freie Ausbildungsplätze hätten, und ich würde mich gerne "
                                          "bei Ihnen vorstellen.");
        if (s.PraktikumFlag == 1)
            text = offer ? QStringLiteral("Über ein Praktikum in Ihrer Firma würde ich mich freuen, und ich hoffe, dass Sie mich "
                                          "zu einem Gespräch einladen.")
                         : QStringLiteral("Es wäre schön, wenn Sie in Ihrer Firma eine Praktikantenstelle für mich hätten, und "
                                          "ich würde mich über eine Einladung zu einem Gespräch freuen.");
    }
    return text;
}

QString ClosingParagraph::englishClosingSentence(const Bewerbungsdaten &r, const LetterGeneratorState &s)
{
    // A pupil seeks a place to learn: no career goal, no value to the employer's customers. The
    // library's quoted 'career goal' and "consider ... as" read wrong in English.
    if (s.SchuelerversionFlag == 1)
        return u"I would be very pleased to "
               + (s.PraktikumFlag == 1 ? QStringLiteral("do an internship") : QStringLiteral("start an apprenticeship"))
               + u" with your company, and I am looking forward to the opportunity of a personal interview to convince you "
                 u"of my motivation.";
    // An unsolicited application speaks of no advertised position.
    const QString goal = r.StellenAngebot == u"n" ? QStringLiteral("As I consider a position in your company my career goal")
                                                  : QStringLiteral("As I consider the advertised position my career goal");
    return goal
           + u", I am looking forward to the opportunity of a personal interview to convince you of my skills and high "
             u"motivation for this role. I am confident that I could provide value to you and your organisation as a "
             u"member of your team.";
}

QString ClosingParagraph::greeting(const LetterGeneratorState &s, int BerufsSegment)
{
    QString text = LetterGreetings::gruessen();
    if (s.TextvarianteSelbstsicher == 1)
        text = LetterGreetings::gruss();
    if (s.SchuelerversionFlag == 1)
        text = BerufsSegment >= 3 && BerufsSegment <= 5 ? LetterGreetings::gruss() : LetterGreetings::gruessen();
    if (s.AusgabeSprache == u"EN")
        text = LetterGreetings::sincerely();
    return text;
}

void ClosingParagraph::write(LetterRun &run)
{
    const Bewerbungsdaten &r = run.r;
    const LetterGeneratorState &s = run.s;
    const bool en = run.english();
    const bool final = !run.preview();

    QString text = en ? englishClosingSentence(r, s) : closingSentence(r, s);
    if (!text.isEmpty()) {
        run.par();
        if (en) {
            run.drucken(text);
            run.par();
        }
        run.previewP3();
        run.par();
    }
    // The closing sentence has looked forward to the interview already; an internship or an
    // apprenticeship is no "employment opportunity".
    if (en)
        text = QStringLiteral("Thank you for your time and consideration.");
    if (run.preview() && run.TXTPoint == u"S99999")
        run.write(QStringLiteral("\\plain\\f3\\fs22\\b\\cf0 "));
    // The end of the letter stays on one page: the closing sentence whole (without one, the last
    // paragraph of the body), the greeting, the space for the signature, the rule and the
    // enclosures under it, so that no page begins with the greeting, the signature or the rest
    // of a paragraph alone.
    if (text.isEmpty())
        run.keepLastParagraph();
    else
        run.write(QStringLiteral("\\keep\\keepn "));
    run.drucken(text);
    run.endBody();
    run.previewP3();
    // The greeting stands two empty lines below the body (one in the preview), also when no
    // closing sentence ends it.
    run.parsAfterText(final ? 3 : 2);

    run.drucken(greeting(s, r.BerufsSegment));
    run.par();
    const bool picture = s.UnterschriftVorhandenFlag == -1 && s.UnterschriftAnschreibenAktivFlag == -1;
    if (picture)
        run.write(UnterschriftPlatzhalter());
    if (s.AnlagenAufDeckblattFlag == 1)
        return;

    // The space for the signature: its first line holds the picture, where there is one.
    const int lines = en ? 3 : final ? 10 : 4;
    run.par();
    run.end.gapFrom = run.out.text().size();
    for (int i = 1; i < lines; ++i)
        run.par();
    run.end.gapTo = run.out.text().size();
    run.end.gapLines = lines - 1;
    // Set tighter, the space keeps an empty line below the picture; without one, the room of a
    // signature written by hand or put in later: the output window's picture, 3000 twips wide
    // and about a third as tall, takes four lines of 11 points.
    run.end.gapLeast = std::min(run.end.gapLines, picture ? 1 : 3);

    run.write(QStringLiteral("\\pard\\keepn \\cf1 "));
    run.write(LetterHead::rule(run));
    run.par();
    run.write(QStringLiteral("\\plain\\f2\\fs22 "));

    const bool cv = r.DeckLebenslauf == u"j" || r.DeckLebenslauf == u"J";
    struct Line
    {
        bool given;
        QString text;
        int block; // 0: the program's own line, which has its English form
        const char16_t *anchor;
    };
    const Line items[5] = {
        {cv, en ? QStringLiteral("- Curriculum Vitae") : QStringLiteral("- Lebenslauf"), 0, u"S12010"},
        {!r.Anlage1.trimmed().isEmpty(), u"- " + r.Anlage1.trimmed(), 250, nullptr},
        {!r.Anlage2.trimmed().isEmpty(), u"- " + r.Anlage2.trimmed(), 260, u"S12020"},
        {!r.Anlage3.trimmed().isEmpty(), u"- " + r.Anlage3.trimmed(), 270, u"S12030"},
        {!r.Anlage4.trimmed().isEmpty(), u"- " + r.Anlage4.trimmed(), 280, u"S12040"},
    };
    // The heading stands over every list, also over one of the later enclosures alone.
    // Its tab stop (and the keep) before the heading's text, where every reader takes them; a
    // hanging indent at the tab stop, so that a long enclosure wraps under its own text.
    const qsizetype enclosuresFrom = run.out.text().size();
    const bool heading = std::any_of(std::begin(items), std::end(items), [](const Line &line) { return line.given; });
    const QString headingCode = en ? QStringLiteral("\\deflang1031\\pard\\li1700\\fi-1700\\tx1700\\keepn ")
                                   : QStringLiteral("\\deflang1031\\pard\\li1100\\fi-1100\\tx1100\\keepn ");
    // "Attachements" of the library is mended.
    const QString headingText = en ? QStringLiteral("Attachments:") : QStringLiteral("Anlagen:");
    if (heading) {
        run.write(headingCode);
        run.drucken(headingText);
        run.write(QStringLiteral("\\ "));
    }
    QStringList written;
    for (const Line &line : items) {
        if (!line.given)
            continue;
        run.write(QStringLiteral("\\tab "));
        const QString text = en && line.block != 0 ? run.translated(line.text, line.block) : line.text;
        run.drucken(text);
        written << (text.startsWith(u"- ") ? text.mid(2).trimmed() : text.trimmed());
        if (line.anchor && run.stopsAt(QStringView(line.anchor)))
            return;
        run.par();
    }
    // The list as one line after the heading, where one line holds it.
    const QString oneLine = written.join(u", ");
    const int tabStop = en ? 1700 : 1100;
    if (heading && written.size() > 1 && tabStop + run.measurer.width(oneLine) <= GeneratorHeader::kTextWidth) {
        run.end.enclosuresFrom = enclosuresFrom;
        run.end.enclosuresTo = run.out.text().size();
        run.end.enclosuresInOneLine = headingCode + rtfEscaped(headingText) + u"\\ \\tab " + rtfEscaped(oneLine) + u"\\par ";
    }
}

void ClosingParagraph::keepToOnePage(RtfOutput &out, const LetterRun::End &end, const TextMeasurer &measurer)
{
    if (end.gapFrom < 0 || measurer.pages(out.bytes()) != 2)
        return;
    // As a typesetter keeps a letter to one page that would spill its end alone onto a second:
    // first with fewer empty lines for the signature, down to the signature's room, then with
    // the enclosures in one line as well.
    const auto gap = [](int lines) { return QStringLiteral("\\par ").repeated(lines); };
    const auto tighter = [&](QString text, int lines, bool oneLine) {
        // The enclosures stand behind the gap: replaced first, the gap's offsets hold.
        if (oneLine)
            text.replace(end.enclosuresFrom, end.enclosuresTo - end.enclosuresFrom, end.enclosuresInOneLine);
        return text.replace(end.gapFrom, end.gapTo - end.gapFrom, gap(lines));
    };
    // Where the tightest end does not hold the letter on one page, none does: one layout only.
    const bool oneLineAtAll = end.enclosuresFrom >= end.gapTo;
    if (measurer.pages(rtfBytes(tighter(out.text(), end.gapLeast, oneLineAtAll))) != 1)
        return;
    for (const bool oneLine : {false, true}) {
        if (oneLine && !oneLineAtAll)
            return;
        for (int lines = end.gapLines - (oneLine ? 0 : 1); lines >= end.gapLeast; --lines) {
            const QString text = tighter(out.text(), lines, oneLine);
            if (measurer.pages(rtfBytes(text)) == 1) {
                out.replace(0, out.text().size(), text);
                return;
            }
        }
    }
}

} // namespace kd
