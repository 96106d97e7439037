#pragma once

#include <QAbstractTableModel>
#include <QDate>
#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace kd {

struct ApplicationLogEntry;

// The columns of the table of applications, numbered 1 to 19 as every reader and writer of the
// table addresses them. Columns 1 and 3 are never shown.
namespace Spalte {
// Never shown: the data file of the application the program entered into the row (absolute),
// so that a second entry of it finds its row and another application's entry does not.
inline constexpr int Datendatei = 1;
inline constexpr int Marke = 2; // ">>" on a due follow-up
inline constexpr int SpalteBewerbungAls = 4;
inline constexpr int SpalteArbeitgeber = 5; // a row counts as used when this cell is not empty
inline constexpr int SpalteAbteilung = 6;
inline constexpr int SpalteAnrede = 7;
inline constexpr int SpalteAnsprechpartner = 8;
inline constexpr int SpaltePLZ = 9;
inline constexpr int SpalteOrt = 10;
inline constexpr int SpalteStrasse = 11;
inline constexpr int SpalteBeworbenAm = 12;
inline constexpr int SpalteTerminNachfrage = 13;
inline constexpr int SpalteNachfrageErledigt = 14;
inline constexpr int SpalteArbeitsagentur = 15;
inline constexpr int SpalteFahrtstrecke = 16;
inline constexpr int SpalteFahrtkosten = 17;
inline constexpr int SpalteStatusBewerbung = 18;
inline constexpr int SpalteStatusDatum = 19;
inline constexpr int Count = 19;
} // namespace Spalte

// The table of applications `BewerbungsTabelle`: one row per application, 19 text cells per
// row, addressed by row (from 0) and column number (from 1). A Qt model, so that the table
// window edits it in place; the follow-up marks are colours of the session only, never saved.
// Columns 1 and 3 are never shown; the program keeps the application's data file in column 1.
// A row is kept as the line the table file holds (its cells apart by TABs): a table of a
// million rows then costs one text per row, not nineteen, and the rows handed to a writer are
// shared, not copied.
class ApplicationTable : public QAbstractTableModel
{
    Q_OBJECT

public:
    using Cells = std::array<QString, Spalte::Count>;
    // Each row's cells joined by TABs; a line may end before its last cells, which are empty.
    using Lines = QList<QString>;

    inline static const QString kOffen = QStringLiteral("offen");
    inline static const QString kNurTestmail = QStringLiteral("nur Testmail");
    inline static const QString kDueMark = QStringLiteral(">>");
    // The grid shows at most this start of a cell, then "…".
    static constexpr qsizetype ShownCharacters = 400;

    explicit ApplicationTable(QObject *parent = nullptr);

    // Cell access by column number; an empty text outside the table.
    int rows() const { return int(m_lines.size()); }
    QString text(int row, int spalte) const;
    void setText(int row, int spalte, const QString &text);
    Cells cells(int row) const { return splitLine(m_lines.at(row)); }
    QList<Cells> allCells() const;
    void setAllCells(const QList<Cells> &rows);
    // The rows as lines, shared with the table until it changes: what a writer takes along.
    const Lines &lines() const { return m_lines; }
    // Takes the lines of a table file over (no TAB beyond the last column, no line break).
    void setLines(Lines &&lines);

    // A row's line and back; a cell of a line, empty beyond its end.
    static QString rowLine(const Cells &cells);
    static Cells splitLine(QStringView line);
    static QStringView cellOf(QStringView line, int spalte);

    // `HinzuCommand`: an empty row with "offen" as its status; returns its number.
    int appendEmptyRow();
    // Removes the given rows (any order, duplicates allowed).
    void removeRowNumbers(QList<int> rowNumbers);
    // "Alle Daten löschen": two empty rows.
    void clearAll();

    // The row-append protocol `BewerbungsZeileAnfuegen`: fills the row of the same application
    // (while the table ends with an empty row), else the first empty row or a new one, and
    // leaves the table ending with an empty row. The same application is the same data file,
    // job and employer: another job to that employer, or another applicant's letter to it, is
    // another application with a row of its own. `reminderDays` empty: no follow-up date. A
    // test send leaves the row of an application that was sent as it is.
    void BewerbungsZeileAnfuegen(const ApplicationLogEntry &entry, const QDate &today,
                                 std::optional<int> reminderDays);

    // Postcode and town of one "12345 Musterstadt" text: a leading number of three or more
    // digits, with an optional country prefix ("D-80331"), is the postcode and the rest the
    // town; a text that starts without one is a town only.
    static std::pair<QString, QString> splitPostcodeTown(const QString &text);

    // The follow-up reminder `Nachfrageerinnerung`: marks every due row with ">>" and red
    // cells in columns 2, 13 and 14, clears the mark of every other row; returns the number
    // of due rows.
    int Nachfrageerinnerung(const QDate &today);
    // Due: a follow-up date today or earlier (or one that cannot be read as a date), no
    // follow-up made (column 14 empty), and no test send.
    static bool isDue(const Cells &cells, const QDate &today);
    // A date as the table holds it: "dd.mm.yyyy" (one-digit day and month, two-digit years too).
    static std::optional<QDate> readDate(QStringView text);
    static QString dateText(const QDate &date) { return date.toString(QStringLiteral("dd.MM.yyyy")); }
    bool isMarkedRed(int row, int spalte) const;

    // A cell's text as it may stand in the table file: TAB, CR and LF become blanks.
    static QString cellText(QString text);
    // The header captions of the columns.
    static QString caption(int spalte);
    // In pupil mode the travel and agency columns have no caption (their cells stay).
    void setPupilMode(bool pupilMode);
    bool pupilMode() const { return m_pupilMode; }
    // A table that stands for a file it could not read: a view opens no cell for editing.
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool readOnly() const { return m_readOnly; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The model index of a cell.
    QModelIndex cellIndex(int row, int spalte) const { return index(row, spalte - 1); }

Q_SIGNALS:
    // The user changed a cell through a view (not the program's own writes).
    void cellEdited(int row, int spalte);

private:
    void changed(int row, int spalte);
    void setRed(int row, int spalte, bool red);
    static bool isDue(QStringView sent, QStringView followUp, QStringView done, const QDate &today);

    Lines m_lines;
    QList<quint32> m_red; // per row, bit spalte - 1: the cell is marked red
    bool m_pupilMode = false;
    bool m_readOnly = false;
};

} // namespace kd
