#include "management/ApplicationTableFile.h"

#include "record/Cp1252Codec.h"

#include <QStringList>

namespace kd::ApplicationTableFile {

namespace {

QString line(const ApplicationTable::Cells &cells)
{
    QStringList parts;
    parts.reserve(Spalte::Count);
    for (const QString &cell : cells)
        parts << ApplicationTable::cellText(cell);
    return parts.join(u'\t');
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

QList<ApplicationTable::Cells> parse(QByteArrayView bytes)
{
    const QString text = Cp1252Codec::decode(bytes);
    QList<ApplicationTable::Cells> rows;
    bool first = true;
    // Lines end in CR LF, CR or LF; cells are split by tabs, those past the last column dropped.
    // Walked by hand: a pattern split costs more than the rest of the reading.
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        const QStringView line = QStringView(text).sliced(start, end - start);
        start = end + (end + 1 < text.size() && text[end] == u'\r' && text[end + 1] == u'\n' ? 2 : 1);
        if (line.isEmpty())
            continue;
        if (first && (line == headerLine(false) || line == headerLine(true))) {
            first = false;
            continue;
        }
        first = false;
        ApplicationTable::Cells &cells = rows.emplace_back();
        qsizetype column = 0;
        for (const QStringView cell : line.tokenize(u'\t')) {
            if (column == Spalte::Count)
                break;
            cells[size_t(column++)] = cell.toString();
        }
    }
    return rows;
}

QByteArray format(const QList<ApplicationTable::Cells> &rows, bool withHeader)
{
    QString text;
    if (withHeader)
        text += headerLine(false) + u"\r\n";
    for (const ApplicationTable::Cells &cells : rows)
        text += line(cells) + u"\r\n";
    return Cp1252Codec::encode(text);
}

} // namespace kd::ApplicationTableFile
