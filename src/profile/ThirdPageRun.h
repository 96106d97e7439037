#pragma once

#include "profile/ThirdPageState.h"
#include "record/Bewerbungsdaten.h"
#include "richtext/LineWriter.h"

#include <QString>
#include <QStringView>

namespace kd {

class BlockTranslation;
class RtfOutput;
class TextMeasurer;

// One pass of the third-page generator as the sections see it: the record, the program state,
// the open output with its line writer (7600 twips, entry lists tabbed at 800), the anchor of
// the pass, the language and the style of this run. A section writes its pieces and returns
// true when it stopped at the anchor.
struct ThirdPageRun
{
    ThirdPageRun(const Bewerbungsdaten &record, const ThirdPageGeneratorState &state, RtfOutput &output,
                 const TextMeasurer &measurer, ThirdPageMode mode);

    static constexpr int kZeilenBreite = 7600;
    static constexpr int kTabPosition = 800;

    const Bewerbungsdaten &r;
    const ThirdPageGeneratorState &s;
    RtfOutput &out;
    const TextMeasurer &measurer;
    LineWriter writer;
    const ThirdPageMode mode;

    QString TXTPoint;
    int VorschauDurchgang = 1; // 1: the pass that may stop at the anchor
    ThirdPageStyle style = ThirdPageStyle::Shading;
    // Translates the user's entries and the fixed paragraphs of an English page; null: they stay German.
    BlockTranslation *translation = nullptr;

    // A piece of RTF code or fixed wording, written as it stands.
    void write(const QString &piece);
    // `drucken`: text through the line writer, escaped for RTF.
    void drucken(const QString &text);
    // The user's text in one piece, escaped for RTF.
    void writeText(const QString &text);

    bool preview() const { return mode == ThirdPageMode::Preview; }
    bool finalText() const { return !preview(); }
    bool english() const;
    bool shaded() const { return style == ThirdPageStyle::Shading; }
    // The code of a shaded band: the third page's shading (colour 2), or inside the CV the CV's
    // own (colour 3; its colour 2 is black).
    QString shading() const;
    // The stop rule, the same at every anchor.
    bool stopsAt(QStringView code) const
    {
        return !TXTPoint.isEmpty() && TXTPoint == code && s.DateiOeffnenFlag != 1 && VorschauDurchgang == 1;
    }
    // The preview highlights the section of the step selected in the main window's step list.
    bool highlights(int step) const { return preview() && s.AssistentStatusDritteSeite == step; }
    // [H], [H ul] and [H b] of a step's section.
    void highlight(int step);
    void highlightUnderlined(int step);
    void highlightBold(int step);

    // The rule over a section heading (final texts only): underscores up to 9350 twips, in
    // English up to 7550, in colour 1. From its paragraph on, the heading keeps with the first
    // line of its section.
    void sectionRule();
    // The band under a heading: two shaded blanks when the page is shaded, then the paragraph end.
    void headingBand();
    // "\tx800 ": the tab stop of the entry lists.
    void tabStop();
    // "        -" and a tab: the start of an entry line.
    void entryDash();
    // `Listenzeile`: "        -", tab, the text through the line writer, paragraph end; nothing
    // for an empty text.
    void entryLine(const QString &text);
    // The English text of an entry (`Uebersetzung` with the cache of `block`), or the entry itself.
    QString translated(const QString &text, int block) const;
};

} // namespace kd
