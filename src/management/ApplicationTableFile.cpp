#include "management/ApplicationTableFile.h"

#include "record/Cp1252Codec.h"

#include <QStringList>

namespace kd::ApplicationTableFile {

namespace {

QString line(const ApplicationTable::Cells &cells)
{
    return ApplicationTable::rowLine(cells);
}

} // namespace

QString headerLine(bool pupilMode)
{
    ApplicationTable::Cells captions;
    for (int spalte = 1; spalte <= Spalte::Count; ++spalte) {
        const bool hidden = spalte == Spalte::SpalteArbeitsagentur || spalte == Spalte::SpalteFahrtstrecke
            || spalte == Spalte::SpalteFahrtkosten;
        captions[size_t(spalte - 1)] = pupilMode && hidden ? QString() : ApplicationTable::caption(spalte);
    }
    return line(captions);
}

ApplicationTable::Lines parseLines(QByteArrayView bytes)
{
    const QString text = Cp1252Codec::decode(bytes);
    ApplicationTable::Lines rows;
    bool first = true;
    // Lines end in CR LF, CR or LF; a line is kept as it stands, up to its last column. Walked
    // by hand: a pattern split costs more than the rest of the reading.
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        int tabs = 0;
        qsizetype cut = -1; // the TAB after the last column
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n') {
            if (text[end] == u'\t' && ++tabs == Spalte::Count && cut < 0)
                cut = end;
            ++end;
        }
        const QStringView line = QStringView(text).sliced(start, (cut < 0 ? end : cut) - start);
        start = end + (end + 1 < text.size() && text[end] == u'\r' && text[end + 1] == u'\n' ? 2 : 1);
        if (line.isEmpty())
            continue;
        if (first && (line == headerLine(false) || line == headerLine(true))) {
            first = false;
            continue;
        }
        first = false;
        rows.append(line.toString());
    }
    return rows;
}

QList<ApplicationTable::Cells> parse(QByteArrayView bytes)
{
    QList<ApplicationTable::Cells> rows;
    for (const QString &line : parseLines(bytes))
        rows.append(ApplicationTable::splitLine(line));
    return rows;
}

QByteArray formatLines(const ApplicationTable::Lines &rows, bool withHeader)
{
    // Encoded a line at a time: a long table is never held twice as one text.
    QByteArray bytes;
    const QByteArray lineEnd = QByteArrayLiteral("\r\n");
    if (withHeader)
        bytes += Cp1252Codec::encode(headerLine(false)) + lineEnd;
    for (const QString &line : rows) {
        bytes += Cp1252Codec::encode(line);
        // Every line holds all its columns, an empty row too, so that it reads back as a row.
        bytes += QByteArray(qMax<qsizetype>(0, Spalte::Count - 1 - line.count(u'\t')), '\t');
        bytes += lineEnd;
    }
    return bytes;
}

QByteArray format(const QList<ApplicationTable::Cells> &rows, bool withHeader)
{
    ApplicationTable::Lines lines;
    lines.reserve(rows.size());
    for (const ApplicationTable::Cells &cells : rows)
        lines.append(ApplicationTable::rowLine(cells));
    return formatLines(lines, withHeader);
}

} // namespace kd::ApplicationTableFile
