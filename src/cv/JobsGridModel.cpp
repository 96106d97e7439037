#include "cv/JobsGridModel.h"

#include "cv/JobSlots.h"
#include "record/DateForms.h"

#include <QColor>

#include <algorithm>
#include <numeric>

namespace kd {

namespace {

using JobSlots::Flag;
using JobSlots::Text;

// The slot field of each job column, in the order a job row is copied back.
struct JobColumn
{
    int column;
    Text field;
};
constexpr JobColumn kJobColumns[] = {
    {JobsGridModel::Firma, Text::Stelle},        {JobsGridModel::Beruf, Text::Taetigkeit},
    {JobsGridModel::Ort, Text::Arbeitsort},      {JobsGridModel::Von, Text::Bvon},
    {JobsGridModel::Bis, Text::Bbis},            {JobsGridModel::Schwerpunkt1, Text::Schwerpunkt1},
    {JobsGridModel::Schwerpunkt2, Text::Schwerpunkt2}, {JobsGridModel::Schwerpunkt3, Text::Schwerpunkt3},
};

std::optional<Text> jobField(int column)
{
    for (const JobColumn &c : kJobColumns) {
        if (c.column == column)
            return c.field;
    }
    return std::nullopt;
}

std::optional<int> number(QStringView part)
{
    if (part.isEmpty() || part.size() > 4)
        return std::nullopt;
    for (QChar c : part) {
        if (!c.isDigit() || c.unicode() > u'9')
            return std::nullopt;
    }
    return part.toInt();
}

std::optional<int> year(QStringView part, int currentYear)
{
    const std::optional<int> value = number(part);
    if (!value)
        return std::nullopt;
    if (part.size() == 4)
        return *value;
    if (part.size() == 2)
        return DateForms::fullYear(*value, currentYear);
    return std::nullopt;
}

} // namespace

JobsGridModel::JobsGridModel(Bewerbungsdaten &record, QObject *parent)
    : QAbstractTableModel(parent)
    , m_record(record)
    , m_currentYear(QDate::currentDate().year())
{
}

int JobsGridModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int JobsGridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant JobsGridModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const Row &row = m_rows.at(index.row());
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return row.cells.at(size_t(index.column()));
    if (role == Qt::ForegroundRole && index.column() == Typ && row.isNew)
        return QColor(Qt::red);
    return {};
}

QVariant JobsGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    static const QStringList captions = {QStringLiteral("Typ"),           QStringLiteral("von"),
                                         QStringLiteral("bis"),           QStringLiteral("Beruf"),
                                         QStringLiteral("Firma"),         QStringLiteral("Ort"),
                                         QStringLiteral("Schwerpunkt 1"), QStringLiteral("Schwerpunkt 2"),
                                         QStringLiteral("Schwerpunkt 3"), QStringLiteral("vonDate")};
    return section >= 0 && section < captions.size() ? captions.at(section) : QVariant();
}

Qt::ItemFlags JobsGridModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() != VonDate)
        f |= Qt::ItemIsEditable;
    return f;
}

QString JobsGridModel::cell(int row, int column) const
{
    if (row < 0 || row >= m_rows.size() || column < 0 || column >= ColumnCount)
        return QString();
    return m_rows.at(row).cells.at(size_t(column));
}

void JobsGridModel::setCell(int row, int column, const QString &text)
{
    if (row < 0 || row >= m_rows.size() || column < 0 || column >= ColumnCount)
        return;
    m_rows[row].cells[size_t(column)] = text;
    Q_EMIT dataChanged(index(row, column), index(row, column));
}

bool JobsGridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const int row = index.row();
    const QString text = value.toString();
    const QString old = cell(row, index.column());
    if (index.column() == Typ && text != old) {
        // The record holds twenty jobs: a 21st job row would be lost on the way back.
        if (text == jobKind() && jobRowCount() >= JobSlots::kCount) {
            Q_EMIT refused(QStringLiteral("Es können höchstens 20 Stellen eingetragen werden. Bitte löschen Sie zuerst "
                                          "eine andere Stelle."));
            return false;
        }
    }
    setCell(row, index.column(), text);
    const QString anchor = cellUpdate(row, index.column());
    if (!anchor.isEmpty())
        Q_EMIT cellWritten(anchor);
    return true;
}

void JobsGridModel::appendRow(const QString &kind)
{
    Row row;
    row.cells[Typ] = kind;
    m_rows.append(row);
}

void JobsGridModel::fill()
{
    beginResetModel();
    m_rows.clear();
    m_rearranged = false;
    const Bewerbungsdaten &r = m_record;
    for (int n = 1; n <= JobSlots::kCount; ++n) {
        const bool seeking = JobSlots::flag(r, Flag::Arbeitslos, n) == 1;
        const bool leave = JobSlots::flag(r, Flag::ElternZeit, n) == 1;
        if (n > 1 && JobSlots::flag(r, Flag::FlagStelle, n) != 1 && !seeking && !leave)
            continue;
        appendRow(jobKind());
        Row &job = m_rows.last();
        for (const JobColumn &c : kJobColumns)
            job.cells[size_t(c.column)] = JobSlots::text(r, c.field, n);
        job.cells[VonDate] = sortKey(JobSlots::text(r, Text::Bvon, n), jobPrefix(n), m_currentYear);
        // The wizard keeps at most one gap kind per slot; should both be set, one period row.
        if (seeking || leave) {
            appendRow(seeking ? jobSeekingKind() : parentalLeaveKind());
            Row &period = m_rows.last();
            period.cells[Von] = JobSlots::text(r, Text::ArbeitslosVon, n);
            period.cells[Bis] = JobSlots::text(r, Text::ArbeitslosBis, n);
            period.cells[VonDate] = sortKey(period.cells[Von], periodPrefix(n), m_currentYear);
        }
    }
    endResetModel();
}

void JobsGridModel::addRow()
{
    const int row = int(m_rows.size());
    beginInsertRows({}, row, row);
    appendRow(unchosenKind());
    m_rows.last().isNew = true;
    endInsertRows();
}

bool JobsGridModel::removeRow(int row)
{
    if (row < 0 || row >= m_rows.size())
        return false;
    beginRemoveRows({}, row, row);
    m_rows.removeAt(row);
    endRemoveRows();
    m_rearranged = true;
    return true;
}

void JobsGridModel::clearNewMark(int row)
{
    if (row < 0 || row >= m_rows.size() || !m_rows.at(row).isNew)
        return;
    m_rows[row].isNew = false;
    Q_EMIT dataChanged(index(row, Typ), index(row, Typ), {Qt::ForegroundRole});
}

bool JobsGridModel::sortByDate()
{
    if (m_rows.size() < 2)
        return false;
    QList<std::optional<QDate>> dates;
    for (const Row &row : std::as_const(m_rows))
        dates << startDate(row.cells[Von], m_currentYear);
    QList<qsizetype> order(m_rows.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&dates](qsizetype a, qsizetype b) {
        const std::optional<QDate> &da = dates.at(a);
        const std::optional<QDate> &db = dates.at(b);
        if (!db)
            return bool(da);
        return da && *da < *db;
    });
    beginResetModel();
    QList<Row> sorted;
    sorted.reserve(m_rows.size());
    for (qsizetype i : std::as_const(order)) {
        Row row = m_rows.at(i);
        const std::optional<QDate> &date = dates.at(i);
        row.cells[VonDate] = date ? date->toString(QStringLiteral("dd.MM.yyyy")) : row.cells[Von];
        sorted << row;
    }
    m_rows = sorted;
    endResetModel();
    m_rearranged = true;
    return true;
}

int JobsGridModel::jobNumber(int row) const
{
    int n = 0;
    for (int i = 0; i <= row && i < m_rows.size(); ++i) {
        if (m_rows.at(i).cells[Typ] == jobKind())
            ++n;
    }
    return n;
}

int JobsGridModel::jobRowCount() const
{
    return jobNumber(int(m_rows.size()) - 1);
}

QString JobsGridModel::editRefusal(int row, int column) const
{
    if (row < 0 || row >= m_rows.size())
        return QStringLiteral("-");
    const auto &cells = m_rows.at(row).cells;
    const QString &kind = cells[Typ];
    // A row that has a kind keeps it once its job title or employer is filled; a new row may
    // still get its kind whatever was typed into it first.
    if (column == Typ && isKind(kind) && (!cells[Beruf].isEmpty() || !cells[Firma].isEmpty()))
        return QStringLiteral("Diese Einstellung kann nur bei neuen Zeilen verändert werden");
    if (isPeriodKind(kind) && column >= Beruf && column <= Schwerpunkt3)
        return QStringLiteral("-");
    if (isKind(kind))
        return QString();
    if (column != Typ && std::any_of(cells.begin() + Von, cells.begin() + Firma + 1, [](const QString &t) { return !t.isEmpty(); }))
        return QStringLiteral("Bitte wählen Sie den Berufstyp in der linken Spalte");
    return QString();
}

QString JobsGridModel::cellUpdate(int row, int column)
{
    if (row < 0 || row >= m_rows.size())
        return QString();
    const int n = jobNumber(row);
    if (n < 1 || n > JobSlots::kCount)
        return QString();
    Bewerbungsdaten &r = m_record;
    const QString &kind = m_rows.at(row).cells[Typ];
    const QString &text = m_rows.at(row).cells[size_t(column)];
    if (kind == jobKind()) {
        if (const std::optional<Text> field = jobField(column))
            JobSlots::text(r, *field, n) = text;
        JobSlots::flag(r, Flag::FlagStelle, n) = 1;
        return JobSlots::jobAnchor(n);
    }
    if (!isPeriodKind(kind))
        return QString();
    if (column == Von)
        JobSlots::text(r, Text::ArbeitslosVon, n) = text;
    else if (column == Bis)
        JobSlots::text(r, Text::ArbeitslosBis, n) = text;
    const bool seeking = kind == jobSeekingKind();
    JobSlots::flag(r, seeking ? Flag::Arbeitslos : Flag::ElternZeit, n) = 1;
    // A changed kind replaces the other one: a slot has one gap period.
    if (column == Typ)
        JobSlots::flag(r, seeking ? Flag::ElternZeit : Flag::Arbeitslos, n) = 0;
    return JobSlots::gapAnchor(n);
}

void JobsGridModel::writeBack()
{
    writeBackInto(m_record);
    m_rearranged = false;
}

void JobsGridModel::cellInto(Bewerbungsdaten &record, int row, int column, const QString &text) const
{
    // The edit as setData makes it, its rules included, on a copy of the rows over `record`.
    JobsGridModel copy(record);
    copy.m_rows = m_rows;
    copy.m_currentYear = m_currentYear;
    (void)copy.setData(copy.index(row, column), text, Qt::EditRole);
}

void JobsGridModel::writeBackInto(Bewerbungsdaten &r) const
{
    for (int n = 1; n <= JobSlots::kCount; ++n) {
        for (Text field : {Text::Stelle, Text::Arbeitsort, Text::Taetigkeit, Text::Bvon, Text::Bbis,
                           Text::ArbeitslosVon, Text::ArbeitslosBis, Text::Schwerpunkt1, Text::Schwerpunkt2,
                           Text::Schwerpunkt3})
            JobSlots::text(r, field, n).clear();
        JobSlots::flag(r, Flag::Arbeitslos, n) = 0;
        JobSlots::flag(r, Flag::ElternZeit, n) = 0;
        JobSlots::flag(r, Flag::FlagStelle, n) = 0;
    }
    int n = 0;
    for (qsizetype i = 0; i < m_rows.size() && n < JobSlots::kCount; ++i) {
        const auto &cells = m_rows.at(i).cells;
        if (cells[Typ] != jobKind())
            continue;
        ++n;
        bool filled = false;
        for (const JobColumn &c : kJobColumns) {
            const QString &text = cells[size_t(c.column)];
            if (!text.isEmpty()) {
                JobSlots::text(r, c.field, n) = text;
                filled = true;
            }
        }
        if (i + 1 < m_rows.size() && isPeriodKind(m_rows.at(i + 1).cells[Typ])) {
            const auto &period = m_rows.at(i + 1).cells;
            JobSlots::text(r, Text::ArbeitslosVon, n) = period[Von];
            JobSlots::text(r, Text::ArbeitslosBis, n) = period[Bis];
            JobSlots::flag(r, period[Typ] == jobSeekingKind() ? Flag::Arbeitslos : Flag::ElternZeit, n) = 1;
            filled = true;
        }
        JobSlots::flag(r, Flag::FlagStelle, n) = filled ? 1 : 0;
    }
}

std::optional<QDate> JobsGridModel::startDate(const QString &text, int currentYear)
{
    QString t = text.trimmed();
    t.replace(u'/', u'.');
    const QStringList parts = t.split(u'.');
    std::optional<int> y;
    int month = 1;
    int day = 1;
    if (parts.size() == 1) {
        y = year(parts[0], currentYear);
    } else if (parts.size() == 2) {
        const std::optional<int> m = number(parts[0]);
        y = year(parts[1], currentYear);
        if (!m || parts[0].size() > 2)
            return std::nullopt;
        month = *m;
    } else if (parts.size() == 3) {
        const std::optional<int> d = number(parts[0]);
        const std::optional<int> m = number(parts[1]);
        y = year(parts[2], currentYear);
        if (!d || !m || parts[0].size() > 2 || parts[1].size() > 2)
            return std::nullopt;
        day = *d;
        month = *m;
    }
    if (!y)
        return std::nullopt;
    const QDate date(*y, month, day);
    return date.isValid() ? std::optional<QDate>(date) : std::nullopt;
}

QString JobsGridModel::sortKey(const QString &start, const QString &prefix, int currentYear)
{
    const QString text = start.contains(u'.') ? start : prefix + start;
    const std::optional<QDate> date = startDate(text, currentYear);
    return date ? date->toString(QStringLiteral("dd.MM.yyyy")) : text;
}

QString JobsGridModel::jobPrefix(int n)
{
    const int day = 2 * ((n - 1) % 4) + 1;
    const int month = (n - 1) / 4 + 1;
    return QStringLiteral("%1.%2.").arg(day, 2, 10, QLatin1Char('0')).arg(month, 2, 10, QLatin1Char('0'));
}

QString JobsGridModel::periodPrefix(int n)
{
    const int day = 2 * ((n - 1) % 4) + 2;
    const int month = (n - 1) / 4 + 1;
    return QStringLiteral("%1.%2.").arg(day, 2, 10, QLatin1Char('0')).arg(month, 2, 10, QLatin1Char('0'));
}

} // namespace kd
