/*
 * Prints the applications as a landscape table that is drawn with bars and tab stops, not with RTF
 * table cells. selectedRows() picks the rows, rtf() lays them out and write() stores the result.
 * output() ties these to the live table: it reads the rows, writes the file and then sets the
 * marks that make a later partial list pass over them. Both rtf() and output() ask selectedRows()
 * with the same rows, so what is marked is what was printed.
 */
#include "management/JobAgencyList.h"

#include "record/AtomicFile.h"
#include "richtext/RtfOutput.h"
#include "richtext/RtfSegment.h"
#include "richtext/TextMeasurer.h"

#include <string_view>

namespace kd {

namespace {

// Column constants count from 1, the cells of a row from 0.
QString cell(const ApplicationTable::Cells &row, int spalte)
{
    return row[size_t(spalte - 1)];
}

class Pieces
{
public:
    void code(const QString &code) { m_out.write(code); }
    // Everything that comes from the table or the user goes through here, so that braces and
    // backslashes stay text.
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

// Width at `points` from the measurer's 11.
qreal widthAt(const TextMeasurer &measurer, const QString &text, int points)
{
    // Text width grows in step with the font size: 1100 twips at 11 points are 900 at 9.
    return measurer.width(text) * points / 11.0;
}

// Repeats the character until the line reaches the limit at 9 points, the size of the table's
// text. With a limit of 13000 and 100 twips a character that makes 130.
QString line(const TextMeasurer &measurer, QChar c, qreal limit)
{
    QString rule;
    while (widthAt(measurer, rule, 9) < limit)
        rule += c;
    return rule;
}

// A line of the block below the first one: the text in the address column, the others empty.
void addressLine(Pieces &p, const QString &text)
{
    // Three tabs pass the stops 1200, 1700 and 2200, so the text starts in the fourth column. The
    // seven tabs after it bring the closing bar to 13500.
    p.code(QStringLiteral("|\\tab |\\tab |\\tab |  "));
    // Cut before escaping, so the limit counts characters as seen and cannot split an escape
    // sequence.
    p.text(text.left(25));
    p.code(QStringLiteral("\\tab |\\tab |\\tab|\\tab |\\tab |\\tab |\\tab |"));
    p.par();
}

} // namespace

QList<int> JobAgencyList::selectedRows(const QList<ApplicationTable::Cells> &rows, bool partial)
{
    QList<int> list;
    for (int i = 0; i < rows.size(); ++i) {
        const ApplicationTable::Cells &row = rows.at(i);
        // Any text in this column counts as listed, not only the mark that output() sets.
        if (partial && !cell(row, Spalte::SpalteArbeitsagentur).isEmpty())
            continue;
        const QString date = cell(row, Spalte::SpalteBeworbenAm);
        // A test send is no application.
        if (date.isEmpty() || date == ApplicationTable::kNurTestmail || cell(row, Spalte::SpalteArbeitgeber).isEmpty())
            continue;
        // The index refers to the full list and not to the selection, as output() uses it to
        // address the table's own rows.
        list << i;
    }
    return list;
}

QString JobAgencyList::rtf(const Input &in, const TextMeasurer &measurer)
{
    Pieces p;
    if (in.word)
        p.code(QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Arial;}{\\f2\\fswiss\\fprq2\\fcharset0 Arial;}}"));
    else
        p.code(QStringLiteral("{\\rtf1{\\colortbl;\\red0\\green0\\blue0;\\red230\\green230\\blue230;}\\ansi\\ansicpg1252\\deff0"
                              "\\deflang1031{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset0 Arial;}{\\f2\\fswiss\\fprq2\\fcharset0 Arial;}}"));
    // A4 on its side in twips: 16840 less two margins of 1134 leaves 14572, enough for the last
    // tab stop at 13500.
    p.code(QStringLiteral("\\deflang1031\\pard\\tx6500\\plain\\f2\\fs22\\b\\paperh11907\\paperw16840\\margl1134\\margr1134\\landscape "));

    p.code(QStringLiteral("\\plain\\f2\\fs30\\qj\\b "));
    p.text(QStringLiteral("Nachweis der persönlichen Arbeitssuche:"));
    p.par(2);
    // Name, first name and customer number stand fourteen blanks apart, at tab stops: word
    // processors give a run of blanks a width of their own.
    const QString name = u"Name: " + in.NName;
    const QString firstName = u"Vorname: " + in.Vorname;
    const qreal gap = widthAt(measurer, QString(14, u' '), 13);
    // Stops are measured from the margin, so the second builds on the first. With a name 2000
    // wide, a first name 1800 wide and a gap of 700 they are 2700 and 5200. The 13 points match
    // \fs26 below.
    const int firstNameStop = qRound(widthAt(measurer, name, 13) + gap);
    const int numberStop = qRound(firstNameStop + widthAt(measurer, firstName, 13) + gap);
    p.code(u"\\pard\\tx" + QString::number(firstNameStop) + u"\\tx" + QString::number(numberStop)
           + u"\\plain\\f2\\fs26\\qj\\b ");
    p.text(name);
    p.code(QStringLiteral("\\tab "));
    p.text(firstName);
    p.code(QStringLiteral("\\tab "));
    p.text(u"Kundennummer: " + in.kundennummer);
    p.par(2);
    p.code(QStringLiteral("\\plain\\f2\\fs18\\qj "));

    QString tabs = QStringLiteral("\\pard");
    // Each stop is the place of the next column's bar, the last one that of the closing bar. A row
    // with a tab too few or too many moves all its later bars.
    for (int position : {1200, 1700, 2200, 4700, 7200, 8400, 9600, 10800, 12000, 13500})
        tabs += u"\\tx" + QString::number(position);
    p.code(tabs + u' ');
    const QString rule = line(measurer, u'_', 13000);
    p.code(rule);
    p.par();

    const auto cellText = [&p](const QString &text) {
        p.code(QStringLiteral("|  "));
        p.text(text);
        p.code(QStringLiteral("\\tab "));
    };
    cellText(QStringLiteral("Datum der"));
    // This heading stands over both narrow columns, "ja" and "nein", so its row has nine tabs
    // where the others have ten.
    p.code(QStringLiteral("|  "));
    p.text(QStringLiteral("aus"));
    p.text(QStringLiteral(" SIS"));
    p.code(QStringLiteral("\\tab "));
    for (const char16_t *head : {u"Firma, Adresse, Zeitung", u"Stelle / Bewerbung", u"schriftlich", u"telefonisch",
                                 u"persönlich", u"Vorstellung", u"Stand/Ergebnis"})
        cellText(QString::fromUtf16(head));
    p.code(QStringLiteral("|"));
    p.par();
    for (const char16_t *head : {u"Bewerbung", u" ja", u"nein", u"Kontaktperson, Telefon Nr.", u"                als",
                                 u"     am", u"     am", u"     am", u"     am", u"der Bewerbung:"}) {
        // "nein" with two blanks before it ends a hair before its stop, where word processors
        // already take the next one and the rest of the row moves on and wraps: one blank.
        if (head == std::u16string_view(u"nein")) {
            p.code(QStringLiteral("| "));
            p.text(QString::fromUtf16(head));
            p.code(QStringLiteral("\\tab "));
            continue;
        }
        cellText(QString::fromUtf16(head));
    }
    p.code(QStringLiteral("|"));
    p.par();
    p.code(rule);
    p.par();

    const QString dashes = line(measurer, u'-', 13500);
    for (int i : selectedRows(in.rows, in.partial)) {
        const ApplicationTable::Cells &row = in.rows.at(i);
        const QString date = cell(row, Spalte::SpalteBeworbenAm);
        cellText(date);
        p.code(QStringLiteral("|  \\tab "));
        p.code(QStringLiteral("|\\tab "));
        cellText(cell(row, Spalte::SpalteArbeitgeber).left(25));
        cellText(cell(row, Spalte::SpalteBewerbungAls).left(25));
        // The date appears a second time, now under "schriftlich am": every application listed is
        // entered as a written one.
        cellText(date.left(25));
        // Telephone, personal visit, interview and result stay empty between their bars.
        for (int k = 0; k < 4; ++k)
            p.code(QStringLiteral("|  \\tab "));
        p.code(QStringLiteral("|"));
        p.par();
        const QString department = cell(row, Spalte::SpalteAbteilung);
        if (!department.isEmpty()) {
            p.code(QStringLiteral("|\\tab |\\tab |\\tab |  - "));
            p.text(department.left(25));
            p.code(QStringLiteral(" -\\tab |\\tab |\\tab|\\tab |\\tab |\\tab |\\tab |"));
            p.par();
        }
        // Without a contact this line is left out, whereas the street and town lines below are
        // written even when empty.
        if (!cell(row, Spalte::SpalteAnsprechpartner).isEmpty())
            addressLine(p, cell(row, Spalte::SpalteAnrede) + u' ' + cell(row, Spalte::SpalteAnsprechpartner));
        addressLine(p, cell(row, Spalte::SpalteStrasse));
        addressLine(p, cell(row, Spalte::SpaltePLZ) + u' ' + cell(row, Spalte::SpalteOrt));
        p.code(QStringLiteral("|  \\tab "));
        p.code(QStringLiteral("|  \\tab "));
        p.code(QStringLiteral("|\\tab "));
        for (int k = 0; k < 7; ++k)
            p.code(QStringLiteral("|  \\tab "));
        p.code(QStringLiteral("|"));
        p.par();
        p.code(dashes);
        p.par();
    }
    p.par();
    p.text(QStringLiteral("Bitte fehlende Daten eintragen und ggf. Korrekturen vornehmen!"));
    p.code(QStringLiteral("}"));
    return p.result();
}

FileWritten JobAgencyList::write(const QString &path, const Input &input, const TextMeasurer &measurer)
{
    return AtomicFile::write(path, rtfBytes(rtf(input, measurer)));
}

FileWritten JobAgencyList::output(ApplicationTable &table, const QString &path, Input input, const TextMeasurer &measurer,
                                  int *listed)
{
    // Replaces whatever rows the caller passed. `input` is a copy, so the caller's own stays as it
    // was.
    input.rows = table.allCells();
    // Chosen before any mark is set, since on a partial list the marks would take these same rows
    // out of the selection.
    const QList<int> rows = selectedRows(input.rows, input.partial);
    // Set ahead of the write, so that a failed one reports no listed rows.
    if (listed)
        *listed = 0;
    const FileWritten written = write(path, input, measurer);
    if (!written)
        return written;
    // An empty selection still writes the file, with its head and closing line, but marks nothing
    // here.
    for (int row : rows)
        table.setText(row, Spalte::SpalteArbeitsagentur, kListed);
    if (listed)
        *listed = int(rows.size());
    return {};
}

} // namespace kd
