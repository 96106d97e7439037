#include "management/ApplicationTable.h"

#include "record/DateForms.h"
#include "session/ApplicationLog.h"

#include <QColor>
#include <QRegularExpression>

#include <algorithm>

namespace kd {

namespace {

bool isDateColumn(int spalte)
{
    return spalte == Spalte::SpalteBeworbenAm || spalte == Spalte::SpalteTerminNachfrage
        || spalte == Spalte::SpalteNachfrageErledigt || spalte == Spalte::SpalteStatusDatum;
}

bool isCentred(int spalte)
{
    return isDateColumn(spalte) || spalte == Spalte::SpalteFahrtstrecke || spalte == Spalte::SpalteFahrtkosten
        || spalte == Spalte::SpalteStatusBewerbung;
}

bool isPupilHidden(int spalte)
{
    return spalte == Spalte::SpalteArbeitsagentur || spalte == Spalte::SpalteFahrtstrecke
        || spalte == Spalte::SpalteFahrtkosten;
}

} // namespace

ApplicationTable::ApplicationTable(QObject *parent)
    : QAbstractTableModel(parent)
{
}

QStringView ApplicationTable::cellOf(QStringView line, int spalte)
{
    qsizetype start = 0;
    for (int column = 1; column < spalte; ++column) {
        const qsizetype tab = line.indexOf(u'\t', start);
        if (tab < 0)
            return {};
        start = tab + 1;
    }
    const qsizetype tab = line.indexOf(u'\t', start);
    return line.sliced(start, (tab < 0 ? line.size() : tab) - start);
}

ApplicationTable::Cells ApplicationTable::splitLine(QStringView line)
{
    Cells cells;
    size_t column = 0;
    for (const QStringView cell : line.tokenize(u'\t')) {
        if (column == cells.size())
            break;
        cells[column++] = cell.toString();
    }
    return cells;
}

QString ApplicationTable::rowLine(const Cells &cells)
{
    qsizetype length = Spalte::Count - 1;
    for (const QString &cell : cells)
        length += cell.size();
    QString line;
    line.reserve(length);
    for (size_t column = 0; column < cells.size(); ++column) {
        if (column > 0)
            line += u'\t';
        line += cellText(cells[column]);
    }
    return line;
}

namespace {

// Puts `text` (without TAB or line break) into the cell of a row's line.
void replaceCell(QString &line, int spalte, const QString &text)
{
    qsizetype start = 0;
    for (int column = 1; column < spalte; ++column) {
        const qsizetype tab = line.indexOf(u'\t', start);
        if (tab < 0) {
            line += QString(spalte - column, u'\t');
            line += text;
            return;
        }
        start = tab + 1;
    }
    const qsizetype tab = line.indexOf(u'\t', start);
    line.replace(start, (tab < 0 ? line.size() : tab) - start, text);
}

} // namespace

QString ApplicationTable::text(int row, int spalte) const
{
    if (row < 0 || row >= rows() || spalte < 1 || spalte > Spalte::Count)
        return {};
    return cellOf(m_lines.at(row), spalte).toString();
}

void ApplicationTable::setText(int row, int spalte, const QString &text)
{
    if (row < 0 || row >= rows() || spalte < 1 || spalte > Spalte::Count)
        return;
    const QString clean = cellText(text);
    if (cellOf(m_lines.at(row), spalte) == clean)
        return;
    replaceCell(m_lines[row], spalte, clean);
    changed(row, spalte);
}

QList<ApplicationTable::Cells> ApplicationTable::allCells() const
{
    QList<Cells> out;
    out.reserve(m_lines.size());
    for (const QString &line : m_lines)
        out.append(splitLine(line));
    return out;
}

void ApplicationTable::setAllCells(const QList<Cells> &rows)
{
    Lines lines;
    lines.reserve(rows.size());
    for (const Cells &cells : rows)
        lines.append(rowLine(cells));
    setLines(std::move(lines));
}

void ApplicationTable::setLines(Lines &&lines)
{
    beginResetModel();
    m_lines = std::move(lines);
    m_red = QList<quint32>(m_lines.size(), 0);
    endResetModel();
}

int ApplicationTable::appendEmptyRow()
{
    const int row = rows();
    beginInsertRows(QModelIndex(), row, row);
    Cells empty;
    empty[Spalte::SpalteStatusBewerbung - 1] = kOffen;
    m_lines.append(rowLine(empty));
    m_red.append(0);
    endInsertRows();
    return row;
}

void ApplicationTable::removeRowNumbers(QList<int> rowNumbers)
{
    std::sort(rowNumbers.begin(), rowNumbers.end());
    rowNumbers.erase(std::unique(rowNumbers.begin(), rowNumbers.end()), rowNumbers.end());
    rowNumbers.erase(std::remove_if(rowNumbers.begin(), rowNumbers.end(),
                                    [&](int row) { return row < 0 || row >= rows(); }),
                     rowNumbers.end());
    // Runs of neighbouring rows, each [first, last].
    QList<std::pair<int, int>> ranges;
    for (const int row : std::as_const(rowNumbers)) {
        if (!ranges.isEmpty() && ranges.last().second == row - 1)
            ranges.last().second = row;
        else
            ranges.append({row, row});
    }
    // A few runs go out one signal each, from the bottom so that the numbers above stay valid.
    // Many runs (every second row of a long table) would move the rows below each run and let
    // every view rework its rows once per run: the table is then rebuilt in one pass.
    constexpr qsizetype kMostRanges = 16;
    if (ranges.size() <= kMostRanges) {
        for (auto it = ranges.crbegin(); it != ranges.crend(); ++it) {
            beginRemoveRows(QModelIndex(), it->first, it->second);
            m_lines.remove(it->first, it->second - it->first + 1);
            m_red.remove(it->first, it->second - it->first + 1);
            endRemoveRows();
        }
        return;
    }
    beginResetModel();
    Lines kept;
    QList<quint32> keptRed;
    kept.reserve(m_lines.size() - rowNumbers.size());
    keptRed.reserve(m_lines.size() - rowNumbers.size());
    qsizetype next = 0; // the next row number to leave out
    for (qsizetype row = 0; row < m_lines.size(); ++row) {
        if (next < rowNumbers.size() && rowNumbers[next] == row) {
            ++next;
        } else {
            kept.append(std::move(m_lines[row]));
            keptRed.append(m_red[row]);
        }
    }
    m_lines = std::move(kept);
    m_red = std::move(keptRed);
    endResetModel();
}

void ApplicationTable::clearAll()
{
    beginResetModel();
    m_lines = {QString(), QString()};
    m_red = {0, 0};
    endResetModel();
}

void ApplicationTable::BewerbungsZeileAnfuegen(const ApplicationLogEntry &entry, const QDate &today,
                                               std::optional<int> reminderDays)
{
    using namespace Spalte;
    int target = -1;
    if (rows() == 0 || !text(rows() - 1, SpalteArbeitgeber).isEmpty()) {
        target = appendEmptyRow();
    } else {
        const QString dataFile = cellText(entry.dataFile);
        const QString employer = cellText(entry.employer);
        const QString job = cellText(entry.jobTitle);
        int firstEmpty = -1;
        for (int row = 0; row < rows() && target < 0; ++row) {
            const QStringView line = m_lines.at(row);
            const QStringView rowEmployer = cellOf(line, SpalteArbeitgeber);
            if (rowEmployer.isEmpty() && firstEmpty < 0)
                firstEmpty = row;
            else if (!rowEmployer.isEmpty() && rowEmployer == employer && cellOf(line, SpalteBewerbungAls) == job
                     && cellOf(line, Datendatei) == dataFile)
                target = row;
        }
        if (target < 0)
            target = firstEmpty;
    }
    const auto [postcode, town] = splitPostcodeTown(entry.postcodeAndTown);
    if (entry.employer.isEmpty() || entry.jobTitle.isEmpty())
        return;
    // A test mail never changes the row of an application that went out: its date would become
    // "nur Testmail", and the lists that leave test mails out would lose the application.
    if (const QString sent = text(target, SpalteBeworbenAm); entry.testSend && !sent.isEmpty() && sent != kNurTestmail)
        return;

    setText(target, Datendatei, entry.dataFile);
    setText(target, SpalteBewerbungAls, entry.jobTitle);
    setText(target, SpalteArbeitgeber, entry.employer);
    setText(target, SpalteAbteilung, entry.department);
    setText(target, SpalteAnrede, entry.salutationWord);
    setText(target, SpalteAnsprechpartner, entry.contactName);
    setText(target, SpaltePLZ, postcode);
    setText(target, SpalteOrt, town);
    setText(target, SpalteStrasse, entry.street);
    setText(target, SpalteBeworbenAm, entry.testSend ? kNurTestmail : dateText(today));
    if (text(target, SpalteTerminNachfrage).isEmpty() && reminderDays)
        setText(target, SpalteTerminNachfrage, dateText(today.addDays(*reminderDays)));
    if (entry.SchuelerversionFlag == 1)
        setText(target, SpalteStatusDatum, entry.PraktikumFlag == 1 ? QStringLiteral("2") : QStringLiteral("1"));
    if (text(target, SpalteStatusBewerbung).isEmpty())
        setText(target, SpalteStatusBewerbung, kOffen);

    if (!text(rows() - 1, SpalteArbeitgeber).isEmpty())
        appendEmptyRow();
}

std::pair<QString, QString> ApplicationTable::splitPostcodeTown(const QString &text)
{
    // A postcode is a leading number of at least three digits, with an optional country prefix
    // ("D-"); a text that does not start with one is a town only.
    static const QRegularExpression form(QStringLiteral("^((?:[A-Za-z]{1,3}-)?\\d{3,})(?![\\d-])\\s*(.*)$"),
                                         QRegularExpression::DotMatchesEverythingOption);
    const QString trimmed = text.trimmed();
    // The short forms keep the table's old reading: two characters are a postcode, three digits
    // with nothing after them are no postcode and no town.
    if (trimmed.size() < 3)
        return {trimmed, QString()};
    static const QRegularExpression threeDigits(QStringLiteral("^\\d{3}$"));
    if (threeDigits.match(trimmed).hasMatch())
        return {};
    const QRegularExpressionMatch m = form.match(trimmed);
    if (!m.hasMatch())
        return {QString(), trimmed};
    return {m.captured(1), m.captured(2).trimmed()};
}

int ApplicationTable::Nachfrageerinnerung(const QDate &today)
{
    // The rows' marks change in place and the views learn of them once: a signal per cell of a
    // long table would cost more than the marking.
    constexpr quint32 marked = 1u << (Spalte::Marke - 1) | 1u << (Spalte::SpalteTerminNachfrage - 1)
        | 1u << (Spalte::SpalteNachfrageErledigt - 1);
    int due = 0;
    int firstChanged = -1;
    int lastChanged = -1;
    for (int row = 0; row < rows(); ++row) {
        // The cells up to the last one looked at, in one walk over the line.
        std::array<QStringView, Spalte::SpalteNachfrageErledigt> cell{};
        size_t column = 0;
        for (const QStringView part : QStringView(m_lines.at(row)).tokenize(u'\t')) {
            cell[column] = part;
            if (++column == cell.size())
                break;
        }
        const bool isDueRow = isDue(cell[Spalte::SpalteBeworbenAm - 1], cell[Spalte::SpalteTerminNachfrage - 1],
                                    cell[Spalte::SpalteNachfrageErledigt - 1], today);
        const QString &mark = isDueRow ? kDueMark : QString();
        bool changedRow = false;
        if (cell[Spalte::Marke - 1] != mark) {
            replaceCell(m_lines[row], Spalte::Marke, mark);
            changedRow = true;
        }
        quint32 &red = m_red[row];
        const quint32 wanted = isDueRow ? (red | marked) : (red & ~marked);
        changedRow = changedRow || red != wanted;
        red = wanted;
        if (changedRow) {
            firstChanged = firstChanged < 0 ? row : firstChanged;
            lastChanged = row;
        }
        if (isDueRow)
            ++due;
    }
    if (firstChanged >= 0)
        Q_EMIT dataChanged(cellIndex(firstChanged, Spalte::Marke), cellIndex(lastChanged, Spalte::SpalteNachfrageErledigt));
    return due;
}

bool ApplicationTable::isDue(const Cells &cells, const QDate &today)
{
    return isDue(cells[Spalte::SpalteBeworbenAm - 1], cells[Spalte::SpalteTerminNachfrage - 1],
                 cells[Spalte::SpalteNachfrageErledigt - 1], today);
}

bool ApplicationTable::isDue(QStringView sent, QStringView followUp, QStringView done, const QDate &today)
{
    if (followUp.trimmed().isEmpty() || sent == kNurTestmail)
        return false;
    // A follow-up that was made is done, whatever its date says.
    if (!done.trimmed().isEmpty())
        return false;
    const std::optional<QDate> date = readDate(followUp);
    // A date that cannot be read reminds rather than hides the row.
    return !date || *date <= today;
}

std::optional<QDate> ApplicationTable::readDate(QStringView text)
{
    // Day, month and year: digits apart by two points, read by hand as the reminder reads
    // every row's date.
    std::array<int, 3> value{};
    std::array<int, 3> digits{};
    size_t part = 0;
    for (const QChar c : text.trimmed()) {
        if (c == u'.') {
            if (++part == value.size())
                return std::nullopt;
        } else if (c >= u'0' && c <= u'9' && digits[part] < 4) {
            value[part] = value[part] * 10 + (c.unicode() - u'0');
            ++digits[part];
        } else {
            return std::nullopt;
        }
    }
    const bool dayAndMonth = digits[0] >= 1 && digits[0] <= 2 && digits[1] >= 1 && digits[1] <= 2;
    if (part != 2 || !dayAndMonth || (digits[2] != 4 && digits[2] != 2))
        return std::nullopt;
    const int year = digits[2] == 2 ? DateForms::fullYear(value[2], QDate::currentDate().year()) : value[2];
    const QDate date(year, value[1], value[0]);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

bool ApplicationTable::isMarkedRed(int row, int spalte) const
{
    if (row < 0 || row >= rows() || spalte < 1 || spalte > Spalte::Count)
        return false;
    return (m_red.at(row) >> (spalte - 1) & 1u) != 0;
}

QString ApplicationTable::cellText(QString text)
{
    // Copied only where a character changes: a table's cells seldom hold one.
    const auto breaks = [](QChar c) { return c == u'\t' || c == u'\r' || c == u'\n'; };
    if (std::any_of(text.cbegin(), text.cend(), breaks))
        std::replace_if(text.begin(), text.end(), breaks, QChar(u' '));
    return text;
}

QString ApplicationTable::caption(int spalte)
{
    static const std::array<const char16_t *, Spalte::Count> captions = {
        u"", u"!!!", u"", u"Bewerbung als ", u"Arbeitgeber", u"Abteilung", u"Anrede", u"Ansprechpartner", u"PLZ",
        u"Ort ", u"Straße", u"beworben am", u"Termin für Nachfrage", u"Nachfrage erl. am", u"Arbeitsagentur",
        u"Strecke (km)", u"Fahrtkosten", u"Status Bewerbung", u"Status Datum"};
    if (spalte < 1 || spalte > Spalte::Count)
        return {};
    return QString::fromUtf16(captions[size_t(spalte - 1)]);
}

void ApplicationTable::setPupilMode(bool pupilMode)
{
    if (m_pupilMode == pupilMode)
        return;
    m_pupilMode = pupilMode;
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, Spalte::Count - 1);
}

int ApplicationTable::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : rows();
}

int ApplicationTable::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : Spalte::Count;
}

QVariant ApplicationTable::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rows())
        return {};
    const int spalte = index.column() + 1;
    switch (role) {
    case Qt::DisplayRole: {
        // The grid shapes all it is given to end it in "…" at every paint (a cell of 100 000
        // characters took it 5 ms, a screen of them 1.7 s), and its columns show far less than
        // this start; the cell keeps its whole text for the editor and the file.
        const QStringView cell = cellOf(m_lines.at(index.row()), spalte);
        if (cell.size() <= ShownCharacters)
            return cell.toString();
        const qsizetype cut = cell.at(ShownCharacters - 1).isHighSurrogate() ? ShownCharacters - 1 : ShownCharacters;
        return QString(cell.left(cut).toString() + u'…');
    }
    case Qt::EditRole:
        return text(index.row(), spalte);
    case Qt::BackgroundRole:
        if (isMarkedRed(index.row(), spalte))
            return QColor(255, 0, 0);
        if (spalte == Spalte::Marke)
            return QColor(0xCD, 0xDC, 0xEE); // light blue-grey
        return {};
    case Qt::ForegroundRole:
        if (spalte == Spalte::SpalteNachfrageErledigt && !isMarkedRed(index.row(), spalte))
            return QColor(0, 0xA0, 0); // green, dark enough to read on white
        return {};
    case Qt::TextAlignmentRole:
        if (isCentred(spalte))
            return int(Qt::AlignCenter);
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

bool ApplicationTable::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || index.row() >= rows())
        return false;
    const int row = index.row();
    const int spalte = index.column() + 1;
    const QString clean = cellText(value.toString());
    if (spalte == Spalte::SpalteNachfrageErledigt) {
        // Any edit of the follow-up date takes the row's reminder mark away.
        for (const int marked : {Spalte::Marke, Spalte::SpalteTerminNachfrage, Spalte::SpalteNachfrageErledigt})
            setRed(row, marked, false);
        setText(row, Spalte::Marke, QString());
    }
    if (text(row, spalte) != clean) {
        setText(row, spalte, clean);
        Q_EMIT cellEdited(row, spalte);
    }
    return true;
}

QVariant ApplicationTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= Spalte::Count)
        return QAbstractTableModel::headerData(section, orientation, role);
    const int spalte = section + 1;
    if (m_pupilMode && isPupilHidden(spalte))
        return QString();
    return caption(spalte);
}

Qt::ItemFlags ApplicationTable::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // The mark column is the reminder's: every run of it clears the column, so that text typed
    // there would be gone at the window's next activation.
    if (m_readOnly || index.column() + 1 == Spalte::Marke)
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

void ApplicationTable::changed(int row, int spalte)
{
    const QModelIndex i = cellIndex(row, spalte);
    Q_EMIT dataChanged(i, i);
}

void ApplicationTable::setRed(int row, int spalte, bool red)
{
    const quint32 bit = 1u << (spalte - 1);
    quint32 &cells = m_red[row];
    if (((cells & bit) != 0) == red)
        return;
    cells = red ? (cells | bit) : (cells & ~bit);
    changed(row, spalte);
}

} // namespace kd
