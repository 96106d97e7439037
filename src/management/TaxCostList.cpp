/*
 * Works out what a year's applications cost and writes it as one or several RTF documents.
 * rtfParts() picks the rows of the year, charges each the same flat rates plus its own travel, and
 * adds to running totals while it prints the entries. The summary page is made from those totals
 * and so can only follow the last entry. write() then stores each document under a name from
 * partPath(). Amounts are whole cents throughout and become text only when a line is printed.
 */
#include "management/TaxCostList.h"

#include "management/CostAmount.h"
#include "management/VerwaltungCfg.h"
#include "record/AtomicFile.h"
#include "richtext/RtfOutput.h"
#include "richtext/RtfSegment.h"
#include "richtext/TextMeasurer.h"

#include <QFile>

#include <algorithm>
#include <cmath>

namespace kd {

namespace {

// The column constants start at 1, the cells at 0.
QString cell(const ApplicationTable::Cells &row, int spalte)
{
    return row[size_t(spalte - 1)];
}

// Pieces of the list: fixed RTF code, or text that is escaped when written.
class Pieces
{
public:
    void code(const QString &code) { m_out.write(code); }
    // Names, addresses and labels belong here and not in code(), where a brace or backslash would
    // act as RTF control.
    void text(const QString &text) { m_out.write(RtfSegment().text(text).toRtf()); }
    void par(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            code(QStringLiteral("\\par "));
    }
    const QString &result() const { return m_out.text(); }

private:
    RtfOutput m_out;
};

// The letterhead: name, date at the right, a rule or a shaded band.
void letterhead(Pieces &p, const TaxCostList::Input &in, const TextMeasurer &measurer)
{
    p.code(in.wordPad ? QStringLiteral("\\plain\\f2\\fs24\\b ") : QStringLiteral("\\plain\\f2\\fs24\\b\\i "));
    p.text(in.Vorname + u' ' + in.NName);
    // Setting the stop back by the date's width makes the date end at 8000, or 8400 for Word: a
    // width of 1100 gives 6900 or 7300.
    const qreal tab = (in.word ? 8400 : 8000) - measurer.width(in.DatumText);
    // \pard comes after the name but still governs its line, because paragraph settings apply to
    // all of the paragraph that the next \par ends.
    p.code(u"\\deflang1031\\pard\\tx" + QString::number(std::abs(qRound(tab))) + u"\\plain\\f2\\fs22 ");
    p.code(QStringLiteral("\\plain\\f2\\fs22\\tab "));
    p.text(in.DatumText);
    p.par();
    if (in.wordPad) {
        const qreal limit = (in.narrowRule ? 8200 : 8500) - 200;
        QString rule(22, u'_');
        // The rule is measured as it grows and ends with the first underscore that reaches 8300
        // twips, or 8000 for the narrow one.
        while (measurer.width(rule) < limit)
            rule += u'_';
        p.code(rule);
        p.par();
    } else {
        p.code(QStringLiteral("\\pard\\fs8 "));
        p.par();
        // The band's grey is 15 % black over light grey, written as the colour it makes: readers
        // mix a shading pattern each in their own way.
        p.code(QStringLiteral("\\plain\\f2\\fs8\\b\\i\\cbpat2 "));
        // Ends the shaded paragraph and resets the paragraph settings, so the shading does not
        // carry on into the text below.
        p.code(QStringLiteral("\\par\\pard\\fs12 "));
        p.par();
        p.code(QStringLiteral("\\plain\\f2\\fs22\\qj "));
    }
}

// Relies on the tab stops 2500 and 3500 being set already: the amount starts at the first, "EUR"
// at the second. The amount can go out as code, since it consists of digits, a comma and perhaps a
// minus sign. The caller ends the line.
void costLine(Pieces &p, const QString &label, qint64 cents)
{
    p.text(label);
    p.code(QStringLiteral("\\tab "));
    p.code(CostAmount::text(cents));
    p.code(QStringLiteral("\\tab EUR"));
}

// Follows the same two stops as costLine(), and leaves the line break to the caller as well, since
// the distance to the next line varies.
void summaryLine(Pieces &p, const QString &label, qint64 cents)
{
    p.text(label);
    p.code(QStringLiteral("\\tab "));
    p.code(CostAmount::text(cents));
    p.code(QStringLiteral("\\tab "));
    p.code(QStringLiteral("EUR"));
}

// The RTF head of every part. The side margins are written too, as readers have margins of their
// own for a text without them.
void documentHead(Pieces &p, const TaxCostList::Input &in)
{
    if (in.word) {
        p.code(QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Arial;}{\\f2\\fswiss\\fprq2\\fcharset0 Arial;}}"));
        // A4 upright in twips; 11907 less two side margins of 1800 leaves 8307 for the text, here
        // as in the other branch.
        p.code(QStringLiteral("\\deflang1031\\pard\\tx6500\\plain\\f2\\fs22\\b\\paperh16840\\paperw11907\\margl1800\\margr1800\\margt1134\\margb1134 "));
    } else {
        p.code(QStringLiteral("{\\rtf1{\\colortbl;\\red0\\green0\\blue0;\\red196\\green196\\blue196;}\\ansi\\ansicpg1252\\deff0"
                              "\\deflang1031{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Arial;}{\\f2\\fswiss\\fprq2\\fcharset0 Arial;}}"));
        p.code(QStringLiteral("\\deflang1031\\pard\\tx3500\\plain\\f2\\fs22\\b\\paperh16840\\paperw11907\\margl1800\\margr1800\\margt1134\\margb1134 "));
    }
}

// The head of the detail list; a part of several says which.
void detailHead(Pieces &p, const TaxCostList::Input &in, const TextMeasurer &measurer, int part, int parts)
{
    letterhead(p, in, measurer);
    if (in.word)
        p.par();
    p.par(4);
    p.text(u"Finanzamt " + in.finanzamt);
    p.par();
    if (!in.steuernummer.isEmpty())
        p.text(u"Steuernummer: " + in.steuernummer);
    // Written with or without a tax number, so that the heading keeps its height on the page.
    p.par();
    if (in.word)
        p.par(3);
    p.par(3);
    p.code(QStringLiteral("\\plain\\b\\f2\\fs22 "));
    // Parts count from 0 in the code and from 1 on paper: part 0 of 3 reads ", Teil 1 von 3". A
    // single part gets no such addition.
    p.text(u"Bewerbungskosten Detailliste " + in.year
           + (parts > 1 ? QStringLiteral(", Teil %1 von %2").arg(part + 1).arg(parts) : QString()));
    p.par();
    p.code(QString(29, u'='));
    p.code(QStringLiteral("\\plain\\f2\\fs22\\qj "));
    p.par(2);
    if (in.word)
        p.par(2);
    p.par();
}

// The summary page, with every kind of cost in its lines and its sum.
void summary(Pieces &p, const TaxCostList::Input &in, const TextMeasurer &measurer, const TaxCostList::Totals &totals)
{
    // Brings its own letterhead because it always fills a page of its own, be it after the details
    // or as the only page.
    letterhead(p, in, measurer);
    p.par(5);
    p.text(u"Finanzamt " + in.finanzamt);
    p.par();
    if (!in.steuernummer.isEmpty())
        p.text(u"Steuernummer: " + in.steuernummer);
    p.par(7);
    p.code(QStringLiteral("\\plain\\f2\\fs28\\b "));
    p.par(5);
    p.text(u"Zusammenfassung Bewerbungskosten " + in.year);
    p.par();
    p.code(QString(36, u'='));
    p.par(4);
    p.code(QStringLiteral("\\plain\\f2\\fs24\\ "));
    // Sets the stops that summaryLine() needs, so it has to come before the first of those lines.
    p.code(QStringLiteral("\\pard\\tx2500\\tx3500 "));
    summaryLine(p, QStringLiteral("Kopien:"), totals.kopien);
    p.par();
    summaryLine(p, QStringLiteral("Passbild:"), totals.passbild);
    p.par();
    summaryLine(p, QStringLiteral("Porto:"), totals.porto);
    p.par();
    summaryLine(p, QStringLiteral("Bewerbungsmappe:"), totals.mappe);
    p.par();
    if (totals.sonstige != 0) {
        // Cut to 23 characters like the label in the detail list, so both show the same name.
        // Without such costs the line is left out; the sum does not change, as it would only add
        // 0.
        summaryLine(p, in.sonstigeBezeichnung.left(23) + u':', totals.sonstige);
        p.par();
    }
    summaryLine(p, QStringLiteral("Fahrtkosten:"), totals.fahrt);
    p.code(QStringLiteral("\\plain\\f2\\fs24\\b "));
    p.par(2);
    p.code(QString(58, u'*'));
    p.par();
    summaryLine(p, QStringLiteral("Summe Kosten: "), totals.sum());
    p.par();
    p.code(QString(58, u'*'));
}

} // namespace

// Takes the rates over as text. They become cents in rtfParts(), where one that does not begin
// with a number counts as 0.
void TaxCostList::setRates(Input &input, const VerwaltungCfg &cfg)
{
    input.kopien = cfg.KostenKopien;
    input.passbild = cfg.KostenPassbild;
    input.porto = cfg.KostenPorto;
    input.mappe = cfg.KostenMappe;
    input.sonstige = cfg.SonstigeKosten;
    input.sonstigeBezeichnung = cfg.SonstigeKostenBezeichnung;
    input.kilometerpauschale = cfg.KostenKilometerpauschale;
}

bool TaxCostList::belongsToYear(const ApplicationTable::Cells &row, const QString &year)
{
    const QString date = cell(row, Spalte::SpalteBeworbenAm);
    // Only the last two characters are compared, so "31.12.24" and "31.12.2024" both belong to
    // "2024". A year or date shorter than two characters matches nothing.
    return year.size() >= 2 && date.size() >= 2 && date.right(2) == year.right(2)
           && !cell(row, Spalte::SpalteArbeitgeber).isEmpty();
}

// Gives the first row that has an employer but neither a distance nor a travel cost, or -1 when
// there is none. Rows of every year are looked at, and an employer of a single character does not
// count.
int TaxCostList::rowLackingTravel(const QList<ApplicationTable::Cells> &rows)
{
    for (int i = 0; i < rows.size(); ++i) {
        const ApplicationTable::Cells &row = rows.at(i);
        if (cell(row, Spalte::SpalteArbeitgeber).size() > 1 && cell(row, Spalte::SpalteFahrtstrecke).isEmpty()
            && cell(row, Spalte::SpalteFahrtkosten).isEmpty())
            return i;
    }
    return -1;
}

qint64 TaxCostList::travelCents(const ApplicationTable::Cells &row, const QString &kilometerpauschale)
{
    // A distance goes before a cost that was entered directly, even a distance of "0". cents()
    // reads the kilometres as hundredths as well: "12,5" at a rate of "0,30" is 1250 times 30,
    // which travelCents() turns into 375 cents.
    const QString km = cell(row, Spalte::SpalteFahrtstrecke);
    if (!km.isEmpty())
        return CostAmount::travelCents(CostAmount::cents(km), CostAmount::cents(kilometerpauschale));
    return CostAmount::cents(cell(row, Spalte::SpalteFahrtkosten));
}

QStringList TaxCostList::rtfParts(const Input &in, const TextMeasurer &measurer, Totals *totalsOut)
{
    const bool detail = !in.summaryOnly;
    const qint64 kopien = CostAmount::cents(in.kopien);
    const qint64 passbild = CostAmount::cents(in.passbild);
    const qint64 porto = CostAmount::cents(in.porto);
    const qint64 mappe = CostAmount::cents(in.mappe);
    const qint64 sonstige = CostAmount::cents(in.sonstige);
    const QString sonstigeLabel = in.sonstigeBezeichnung.left(23) + u": ";

    // Holds pointers into the caller's rows instead of copies; they stay valid because `in` is
    // constant and outlives this call.
    QList<const ApplicationTable::Cells *> entries;
    for (const ApplicationTable::Cells &row : in.rows) {
        if (belongsToYear(row, in.year))
            entries << &row;
    }
    // Rounds up: with a limit of 10, 21 entries would give (21 + 9) / 10 = 3 parts. A year without
    // entries still gets one part, as the summary has to stand somewhere.
    const int parts = detail ? std::max(1, int((entries.size() + MaxEntriesPerFile - 1) / MaxEntriesPerFile)) : 1;

    QStringList texts;
    Totals totals;
    for (int part = 0; part < parts; ++part) {
        Pieces p;
        documentHead(p, in);
        if (detail)
            detailHead(p, in, measurer, part, parts);

        // The entries of the year.
        // Two entries a page: an entry is about twenty lines, so three do not fit on a sheet; and
        // the empty line between two entries stands only between them, so that none runs over
        // onto a page of its own before the page break.
        const qsizetype first = detail ? qsizetype(part) * MaxEntriesPerFile : 0;
        // The last part may be shorter than the limit. Without details a single pass covers all
        // entries, just to add them up.
        const qsizetype end = detail ? std::min(entries.size(), first + MaxEntriesPerFile) : entries.size();
        // Starts anew with each part, as each is a document with pages of its own. The break is
        // written before a third entry and not after a second, so no empty page follows the last
        // one.
        int onPage = 0;
        for (qsizetype i = first; i < end; ++i) {
            const ApplicationTable::Cells &row = *entries.at(i);
            ++totals.entries;
            if (onPage == 2) {
                if (detail)
                    p.code(QStringLiteral("\\page "));
                onPage = 0;
            }
            const qint64 travel = travelCents(row, in.kilometerpauschale);
            // Every application bears the full flat rates once; only the travel differs from row
            // to row.
            const qint64 sum = kopien + passbild + porto + mappe + sonstige + travel;
            if (detail) {
                if (onPage > 0)
                    p.par();
                p.par();
                p.code(QStringLiteral("\\plain\\b\\ "));
                p.text(QStringLiteral("Bewerbung bei:"));
                p.par();
                p.text(cell(row, Spalte::SpalteArbeitgeber));
                p.par();
                p.text(cell(row, Spalte::SpalteStrasse));
                p.par();
                p.text(cell(row, Spalte::SpaltePLZ));
                p.code(QStringLiteral(" "));
                p.text(cell(row, Spalte::SpalteOrt));
                p.par();
                p.text(u"Datum der Bewerbung: " + cell(row, Spalte::SpalteBeworbenAm));
                p.code(QStringLiteral("\\plain\\ "));
                p.par();
                p.code(QString(67, u'-'));
                p.par();
                p.text(QStringLiteral("Kosten: "));
                p.par();
                p.code(QString(9, u'-'));
                // Sets the stops for the costLine() calls that follow, down to the sum of this
                // entry.
                p.code(QStringLiteral("\\pard\\tx2500\\tx3500 "));
                p.par();
                costLine(p, QStringLiteral("- Kopien: "), kopien);
                p.par();
                costLine(p, QStringLiteral("- Passbild: "), passbild);
                p.par();
                costLine(p, QStringLiteral("- Porto: "), porto);
                p.par();
                costLine(p, QStringLiteral("- Bewerbungsmappe: "), mappe);
                if (sonstige != 0) {
                    p.par();
                    costLine(p, u"- " + sonstigeLabel, sonstige);
                }
                p.par();
                costLine(p, QStringLiteral("- Fahrtkosten: "), travel);
                p.par();
                p.code(QString(67, u'-'));
                p.par();
                p.code(QStringLiteral("\\plain\\b\\ "));
                costLine(p, QStringLiteral("Summe Kosten: "), sum);
                p.par();
                p.code(QStringLiteral("\\plain\\ "));
                p.code(QString(40, u'='));
                p.par();
            }
            ++onPage;
            // Outside the detail branch, so that the summary shows the same figures with and
            // without the list. At 50 cents for copies, three entries bring that total to 150.
            totals.kopien += kopien;
            totals.passbild += passbild;
            totals.porto += porto;
            totals.mappe += mappe;
            totals.sonstige += sonstige;
            totals.fahrt += travel;
        }
        // Only now do the totals include every entry of all parts. The page break is needed only
        // where details stand before the summary.
        if (part + 1 == parts) {
            if (detail)
                p.code(QStringLiteral("\\page "));
            summary(p, in, measurer, totals);
        }
        // Each part opened its own group in documentHead() and must close it, being a complete
        // document by itself.
        p.code(QStringLiteral("}"));
        texts << p.result();
    }
    if (totalsOut)
        *totalsOut = totals;
    return texts;
}

QString TaxCostList::partPath(const QString &path, int part)
{
    if (part <= 1)
        return path;
    const qsizetype dot = path.lastIndexOf(u'.');
    const qsizetype slash = path.lastIndexOf(u'/');
    // A dot counts as the start of the extension only after the last slash. "kosten.rtf" becomes
    // "kosten_Teil2.rtf", and "a.b/kosten" becomes "a.b/kosten_Teil2". Parts count from 1 here,
    // and the first keeps the plain name.
    const qsizetype at = dot > slash ? dot : path.size();
    return path.left(at) + u"_Teil" + QString::number(part) + path.mid(at);
}

Expected<QStringList, WriteError> TaxCostList::write(const QString &path, const Input &input, const TextMeasurer &measurer,
                                                     Totals *totals)
{
    // The totals are filled in before anything is written, so the caller has them even when a
    // write fails.
    const QStringList texts = rtfParts(input, measurer, totals);
    QStringList written;
    for (const QString &text : texts) {
        const QString part = partPath(path, int(written.size()) + 1);
        // The first failure ends the work: parts written before it stay on disk, and the caller
        // gets the error in place of the paths.
        if (const FileWritten done = AtomicFile::write(part, rtfBytes(text)); !done)
            return Unexpected<WriteError>{done.error()};
        written << part;
    }
    // The parts of an earlier, longer list would be taken for parts of this one.
    for (int part = int(written.size()) + 1; QFile::exists(partPath(path, part)); ++part)
        QFile::remove(partPath(path, part));
    // The paths in the order of the parts, beginning with `path` itself; there is at least one.
    return written;
}

} // namespace kd
