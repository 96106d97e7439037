#include "management/ApplicationTableFile.h"

#include "record/Cp1252Codec.h"

#include <QRegularExpression>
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
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    const QStringList lines = Cp1252Codec::decode(bytes).split(lineEnd);
    QList<ApplicationTable::Cells> rows;
    bool first = true;
    for (const QString &text : lines) {
        if (text.isEmpty())
            continue;
        if (first && (text == headerLine(false) || text == headerLine(true))) {
            first = false;
            continue;
        }
        first = false;
        ApplicationTable::Cells cells;
        const QStringList parts = text.split(u'\t');
        for (qsizetype i = 0; i < parts.size() && i < Spalte::Count; ++i)
            cells[size_t(i)] = parts.at(i);
        rows.append(cells);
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
