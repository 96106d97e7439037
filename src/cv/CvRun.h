#pragma once

#include "cv/CvGeneratorState.h"
#include "richtext/LineWriter.h"
#include "richtext/RtfOutput.h"
#include "richtext/RunCache.h"
#include "record/Bewerbungsdaten.h"

namespace kd {

class BlockTranslation;
class TextMeasurer;

// One pass of the CV generator as the section builders see it: the record, the program state,
// the open output with its line writer, the anchor of the pass and the style of this run.
// A builder writes its section and returns true (`Marke8888`) when it stopped at the anchor.
struct CvRun
{
    CvRun(const Bewerbungsdaten &record, const CvGeneratorState &state, RtfOutput &output,
          const TextMeasurer &measurer);

    const Bewerbungsdaten &r;
    const CvGeneratorState &s;
    RtfOutput &out;
    const TextMeasurer &measurer;
    LineWriter writer;

    QString TXTPoint;
    int VorschauDurchgang = 1;  // 1: first preview pass, which may stop at the anchor
    QString FettschriftCode;    // "\b " or empty
    int TabPosition = 3500;
    // The separation style of this run: a preview is always shaded, whatever the document's.
    int LebenslaufMitSchattierungFlag = 1;
    // Translates the user's own text blocks for an English CV; null: they stay German.
    BlockTranslation *translation = nullptr;
    // atPlace's texts kept from the generator's last run; null: each worked out anew.
    RunCache<QString> *places = nullptr;

    void write(const QString &piece) { out.write(piece); }
    void drucken(const RtfSegment &piece) { writer.drucken(piece); }
    void drucken(const QString &fixedText) { writer.drucken(RtfSegment().text(fixedText)); }
    // The rule over a heading: underscores up to ZeilenBreite + TabPosition, through the line
    // writer. From its paragraph on, the heading keeps with the first line of its section.
    void headingRule();
    // An entry's lines stay on one page: where its value wraps or `more` lines follow it, the
    // paragraph begun now (before the entry's first text) keeps with the next ones. Then writes
    // nothing; the value goes out with valueKeep(more), a line that follows with lastLine().
    bool keepEntry(const RtfSegment &value, bool more);
    static LineWriter::Keep valueKeep(bool more)
    {
        return more ? LineWriter::Keep::RunsOn : LineWriter::Keep::EndsBeforeLastLine;
    }
    // An entry's last line under the value column, on a paragraph of its own; with `kept` (the
    // entry keeps, keepEntry) the keep ends before it.
    void lastLine(const RtfSegment &line, bool kept);
    // The English text of a block of the user's own text (`Uebersetzung` with its cache).
    QString translated(const QString &text, int block) const;

    // Where an entry took place, after its title: " im Evangelischen Krankenhaus Bethel in
    // Bielefeld", " beim Landratsamt Würzburg" (the name holds the town), in English " at …
    // in …"; an empty name or town is left out with its word. A university takes "an".
    enum class Place { Employer, University };
    QString atPlace(const QString &name, const QString &town, Place kind = Place::Employer) const;
    // " in Bielefeld" after a name, or nothing where the town is empty or the name holds it.
    static QString inTown(const QString &name, const QString &town);
    // A pupil's internship by its occupation: "Praktikum \"Tischlerin\"" (English "Internship
    // \"Tischlerin\""); a name that says internship already stands alone ("Schülerpraktikum").
    static QString pupilsInternship(const QString &name, bool english);
    // A period: "09/2016 - 08/2019"; one month or one year is that date alone.
    static QString period(const QString &from, const QString &to);

    // The stop rule, the same at every anchor.
    bool stopsAt(QStringView code) const
    {
        return TXTPoint == code && s.DateiOeffnenFlag == 0 && VorschauDurchgang == 1;
    }
    bool english() const { return s.AusgabeSprache == u"EN"; }
    bool american() const { return english() && s.AmerikanischFlag == -1; }
    bool pupil() const { return s.SchuelerversionFlag == 1; }
    bool compact() const { return s.KurztextFlag != 0; }
    int order() const { return r.LebenslaufChronologischFlag; }
    // Highlighting is on: a preview shown in the loaded wizard.
    bool previewHighlight() const { return s.LebenAssiOffenFlag == 1 && s.VorschauFlag == 1; }
    bool pageShows(WizardPage page) const { return previewHighlight() && s.SichtbareSeite == page; }
    // The document's style is separator lines or no graphic separation (never in a preview).
    bool linesOrPlain() const
    {
        return s.VorschauFlag != 1 && (s.LebenslaufMitLinienFlag == 1 || s.LebenslaufOhneLinienFlag == 1);
    }

private:
    // The heading rule of this run and the width it reaches (the font is the run's).
    QString m_headingRule;
    qreal m_headingRuleReach = -1;
};

} // namespace kd
