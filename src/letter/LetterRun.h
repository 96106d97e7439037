#pragma once

#include "letter/LetterGeneratorState.h"
#include "record/Bewerbungsdaten.h"

#include <QString>
#include <QStringList>
#include <QStringView>

namespace kd {

class BlockTranslation;
class DateForms;
class RtfOutput;
class TextMeasurer;

// One pass of the letter generator as the sections see it: the record, the program state, the
// open output, the anchor of the pass and the style of this run. A section writes its pieces
// and returns true when it stopped at the anchor.
struct LetterRun
{
    LetterRun(const Bewerbungsdaten &record, const LetterGeneratorState &state, RtfOutput &output,
              const TextMeasurer &measurer, const DateForms &forms, LetterMemory &kept);

    // The record with its job slots in letter order.
    const Bewerbungsdaten &r;
    const LetterGeneratorState &s;
    // What the phrase library keeps for the next pass and run.
    LetterMemory &kept;
    RtfOutput &out;
    const TextMeasurer &measurer;
    const DateForms &dateForms;
    // Translates German paragraphs of an English letter; null: they stay German.
    BlockTranslation *translation = nullptr;

    QString TXTPoint;
    int VorschauDurchgang = 1; // 1: first preview pass, which may stop at the anchor
    int ZeilenBreite = 6880;   // twips
    int TabPosition = 0;
    // The separation style of this run: a preview is always shaded, whatever the document's.
    int AnschreibenOhneLinienFlag = 0;

    // A piece of RTF code.
    void write(const QString &code);
    // `drucken`: the user's or the phrase library's text, escaped for RTF; nothing when empty.
    // The editor wraps the letter, so nothing is measured here. This is the one place where the
    // phrases meet: a sentence that follows another in the same paragraph is set apart by exactly
    // one blank, and a paragraph starts without one.
    void drucken(const QString &text);
    // Text already escaped for RTF that carries its own line breaks (a list).
    void writeEscaped(const QString &rtf);

    // The letter's body lies between the salutation and the end of the closing sentence: there
    // every paragraph stands apart from the one before by exactly one empty line. After a German
    // salutation's comma the body goes on in lower case, unless its first word is a noun.
    void beginBody(bool afterComma = false);
    void endBody()
    {
        m_body = false;
        m_afterComma = false;
    }
    // The paragraph that holds the last text written keeps whole and with the next one, and so
    // do the paragraphs after it down to the next paragraph reset.
    void keepLastParagraph();
    // The English text of a German paragraph (`Uebersetzung` with its cache).
    QString translated(const QString &text, int block) const;

    // "\par ", P2, P3 and the highlight code H.
    void par();
    // Paragraph marks until `count` follow the last text: its line ended and `count` - 1 empty
    // lines below it, however many the sections before left.
    void parsAfterText(int count);
    void previewP2();
    void previewP3();
    // H, when the preview is shown in the loaded wizard and the condition holds.
    void highlight(bool condition);

    // The stop rule, the same at every anchor.
    bool stopsAt(QStringView code) const
    {
        return TXTPoint == code && s.DateiOeffnenFlag != 1 && VorschauDurchgang == 1;
    }
    bool preview() const { return s.VorschauFlag == 1; }

    bool english() const { return s.AusgabeSprache == u"EN"; }
    bool american() const { return english() && s.AmerikanischFlag == -1; }
    bool pupil() const { return s.SchuelerversionFlag == 1; }
    // The wizard page showing beside a preview in the loaded wizard.
    bool pageShows(LetterWizardPage page) const
    {
        return preview() && s.SchreibenAssiOffenFlag == 1 && s.SichtbareSeite == page;
    }
    // "A", "A und B", "A, B und C" (English letters pass " and ").
    static QString listed(const QStringList &items, QStringView lastJoin = u" und ");
    // "a" or "an" before an English word or abbreviation, by its sound: "an IT specialist",
    // "a user", "an hour".
    static QString englishArticle(const QString &word);
    // The one rule for a paragraph built from pieces, the same that `drucken` keeps between
    // pieces written in a row: each sentence set apart from the one before by exactly one blank,
    // an empty piece left out.
    static QString joined(const QStringList &sentences);

    // Where the letter's end may be set tighter, so that a letter keeps to one page as a
    // typesetter sets it: empty lines of the signature's space that may go, and the enclosures
    // in one line. Offsets into the output; -1 where the run wrote no such place.
    struct End
    {
        qsizetype gapFrom = -1; // the signature space's lines below its first, [gapFrom, gapTo)
        qsizetype gapTo = -1;
        int gapLines = 0;  // how many
        int gapLeast = 0;  // how many stay at the least: the room of a signature
        qsizetype enclosuresFrom = -1; // the enclosures' lines, [from, to)
        qsizetype enclosuresTo = -1;
        QString enclosuresInOneLine; // the same as one line; empty where one line does not hold them

        void shift(qsizetype by)
        {
            for (qsizetype *at : {&gapFrom, &gapTo, &enclosuresFrom, &enclosuresTo})
                *at += *at >= 0 ? by : 0;
        }
    } end;

    // A job, apprenticeship, studies or internship rated "j" for this letter.
    bool rated(const QString &rating) const { return rating == u"j"; }

private:
    // Before the text of a new paragraph of the body: the paragraph marks that make one empty
    // line.
    void separateParagraph();

    // The text that begins the body after the salutation's comma, with its first word in lower
    // case where that word is no noun.
    QString continuedAfterComma(const QString &text);

    bool m_body = false;
    bool m_afterComma = false; // the body's first text follows the salutation's comma
    int m_parsSinceText = 0;  // paragraph marks since the body's last text
    bool m_lineStart = true;  // nothing written yet on this line
    QChar m_last;             // the last character of text on this line
    qsizetype m_paragraphHead = -1; // where the text of the paragraph written last begins
};

} // namespace kd
