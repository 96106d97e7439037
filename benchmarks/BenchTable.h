#pragma once

#include "management/ApplicationTable.h"
#include "management/ApplicationTableFile.h"
#include "record/AtomicFile.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QString>

#include <algorithm>

namespace kdbench {

using namespace Qt::StringLiterals;

// Rows as a user's table holds them: every shown column filled, the short ones (salutation,
// postcode, town, dates, distances, status) with texts that repeat and that vary.
inline QList<kd::ApplicationTable::Cells> applications(int rowCount, int firstRow = 0)
{
    namespace Spalte = kd::Spalte;
    QList<kd::ApplicationTable::Cells> rows;
    const QDate first(2024, 1, 2);
    const auto date = [&first](int days) { return first.addDays(days).toString(u"dd.MM.yyyy"_s); };
    for (int row = firstRow; row < firstRow + rowCount; ++row) {
        kd::ApplicationTable::Cells cells;
        const auto set = [&cells](int spalte, const QString &text) { cells[size_t(spalte - 1)] = text; };
        set(Spalte::SpalteBewerbungAls, u"Buchhalterin"_s);
        set(Spalte::SpalteArbeitgeber, u"Firma "_s + QString::number(row) + u" GmbH"_s);
        set(Spalte::SpalteAbteilung, u"Rechnungswesen"_s);
        set(Spalte::SpalteAnrede, row % 3 == 0 ? u"Herr"_s : u"Frau"_s);
        set(Spalte::SpalteAnsprechpartner, u"Meier-"_s + QString::number(row % 500));
        set(Spalte::SpaltePLZ, QString::number(40000 + row % 997));
        set(Spalte::SpalteOrt, row % 4 == 0 ? u"Köln"_s : u"Düsseldorf"_s);
        set(Spalte::SpalteStrasse, u"Hauptstraße "_s + QString::number(row % 200 + 1));
        set(Spalte::SpalteBeworbenAm, date(row % 700));
        set(Spalte::SpalteTerminNachfrage, date(row % 700 + 14));
        set(Spalte::SpalteNachfrageErledigt, row % 2 == 0 ? u"ja"_s : QString());
        set(Spalte::SpalteArbeitsagentur, u"ja"_s);
        set(Spalte::SpalteFahrtstrecke, QString::number(row % 80 + 1) + u" km"_s);
        set(Spalte::SpalteFahrtkosten, QString::number(row % 80 + 1) + u",60"_s);
        set(Spalte::SpalteStatusBewerbung, row % 5 == 0 ? u"Absage am"_s : u"offen"_s);
        set(Spalte::SpalteStatusDatum, date(row % 700 + 30));
        rows << cells;
    }
    return rows;
}

// The table file of `rowCount` rows written where the program reads it; made a piece at a
// time, so that a long table's rows are never all held by the benchmark itself.
inline void writeTable(const QString &path, int rowCount)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QByteArray bytes;
    constexpr int piece = 10000;
    for (int first = 0; first < rowCount; first += piece)
        bytes += kd::ApplicationTableFile::format(applications(std::min(piece, rowCount - first), first), false);
    if (!kd::AtomicFile::write(path, bytes))
        qFatal("the table file could not be written");
}

} // namespace kdbench
