#include "management/ApplicationTableFile.h"

#include "record/Cp1252Codec.h"

#include <QStringList>

#include <utility>

namespace kd::ApplicationTableFile {

namespace {

QString line(const ApplicationTable::Cells &cells)
{
    return ApplicationTable::rowLine(cells);
}

// The TABs that give a line all its columns, so that it reads back as a row, an empty one too.
qsizetype missingTabs(const QString &line)
{
    return qMax<qsizetype>(0, Spalte::Count - 1 - line.count(u'\t'));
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
    // Walked by hand over the bytes (TAB, CR and LF are the same in the code page), each line
    // decoded on its own: the file is never held a second time as one text. Lines end in CR LF,
    // CR or LF; a line is kept as it stands, up to its last column.
    ApplicationTable::Lines rows;
    rows.reserve(bytes.count('\n') + 1);
    const char *data = bytes.data();
    const qsizetype size = bytes.size();
    bool first = true;
    qsizetype start = 0;
    while (start < size) {
        qsizetype end = start;
        int tabs = 0;
        qsizetype cut = -1; // the TAB after the last column
        while (end < size && data[end] != '\r' && data[end] != '\n') {
            if (data[end] == '\t' && ++tabs == Spalte::Count && cut < 0)
                cut = end;
            ++end;
        }
        const QByteArrayView raw = bytes.sliced(start, (cut < 0 ? end : cut) - start);
        start = end + (end + 1 < size && data[end] == '\r' && data[end + 1] == '\n' ? 2 : 1);
        if (raw.isEmpty())
            continue;
        QString line = Cp1252Codec::decode(raw);
        if (std::exchange(first, false) && (line == headerLine(false) || line == headerLine(true)))
            continue;
        rows.append(std::move(line));
    }
    rows.squeeze();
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
        bytes += QByteArray(missingTabs(line), '\t');
        bytes += lineEnd;
    }
    return bytes;
}

qint64 writtenBytesAtMost(const ApplicationTable::Lines &rows)
{
    // A character the code page lacks is one byte, a pair of surrogates one for both.
    qint64 bytes = 0;
    for (const QString &line : rows)
        bytes += line.size() + missingTabs(line) + 2;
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
