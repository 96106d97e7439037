#pragma once

#include "record/Bewerbungsdaten.h"

#include <QAbstractTableModel>
#include <QDate>
#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace kd {

// The jobs grid: a second view of the twenty job slots, one row per job and one per gap period
// after a job. Rows are made from the slots when the view opens; an edited cell goes into the
// slot its row stands for at once, and writeBack() makes all slots agree with the rows.
//
// The n-th "Berufstätigkeit" row from the top stands for slot n; a period row ("Arbeit suchend",
// "Elternzeit") belongs to the nearest job row above it while the user edits, and on the way
// back only when it stands directly below it.
class JobsGridModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // Columns from 0; the grid's captions number them from 1.
    enum Column { Typ, Von, Bis, Beruf, Firma, Ort, Schwerpunkt1, Schwerpunkt2, Schwerpunkt3, VonDate, ColumnCount };

    static QString jobKind() { return QStringLiteral("Berufstätigkeit"); }
    static QString jobSeekingKind() { return QStringLiteral("Arbeit suchend"); }
    static QString parentalLeaveKind() { return QStringLiteral("Elternzeit"); }
    static QString unchosenKind() { return QStringLiteral("Bitte wählen"); }
    // The drop-down entries of the kind column, in this order.
    static QStringList kinds() { return {jobKind(), jobSeekingKind(), parentalLeaveKind()}; }

    // The record the rows are made from and written into; it outlives the model.
    explicit JobsGridModel(Bewerbungsdaten &record, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // An edit of a cell: stores the text and writes it into the row's slot (cellUpdate).
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    QString cell(int row, int column) const;
    // Sets a cell without writing the record (the rows' own copy).
    void setCell(int row, int column, const QString &text);

    // Rows from the slots: slot 1 always, a later slot when it holds a job or a gap period, each
    // job row followed by its period row. Column 10 gets the sort key with the slot's prefix.
    void fill();
    // A new row "Bitte wählen" at the end, its kind shown in red until the row is clicked.
    void addRow();
    bool removeRow(int row);
    // Oldest first by the start date ("von"); rows of equal dates keep their order, rows whose
    // start cannot be read keep theirs at the end. False when there was nothing to sort.
    bool sortByDate();
    // The click on a row ends its red marking.
    void clearNewMark(int row);

    // The slot that row r stands for: the number of job rows among rows 0 .. r (0 above the
    // first job row; above 20 for rows past the twentieth job).
    int jobNumber(int row) const;
    int jobRowCount() const;

    // Before a cell goes into editing: an empty text allows the edit, otherwise the edit is
    // refused and a non-empty text is the German message to show ("-" refuses silently).
    QString editRefusal(int row, int column) const;

    // `CellKeyUpUndAfterUpdateSub`: writes the cell's text into the field of its row's slot and
    // sets the flag of the row's kind. The preview anchor of the edited item, empty when the row
    // stands for no slot.
    QString cellUpdate(int row, int column);

    // The full conversion: every slot cleared, then rebuilt from the rows in their order; each
    // slot's `FlagStelle<n>` follows whether it holds a job row.
    void writeBack();
    // The same into another record: the autosave's copy.
    void writeBackInto(Bewerbungsdaten &record) const;
    // What an edit of the cell to `text` would write, into another record: the autosave's copy
    // of a cell being typed into. The rows stay as they are.
    void cellInto(Bewerbungsdaten &record, int row, int column, const QString &text) const;
    // Rows were deleted or sorted since the rows were filled or written back: the slots do not
    // know it yet (an edited cell reaches its slot at once).
    bool rearranged() const { return m_rearranged; }

    // The parsed start date of a "von" text: "yyyy", "mm.yyyy", "dd.mm.yyyy" (also with "/"
    // and two-digit years, read by the shared pivot rule); nothing for other texts.
    static std::optional<QDate> startDate(const QString &text, int currentYear);
    // The sort key text of a start: its date as dd.MM.yyyy, a bare year with the given day
    // prefix ("01.01."); a text that does not read as a date stays as it is.
    static QString sortKey(const QString &start, const QString &prefix, int currentYear);
    // The fixed day prefixes that keep a slot's rows in slot order: job n, and its period.
    static QString jobPrefix(int n);
    static QString periodPrefix(int n);

    // The year that two-digit years are read against; the clock's by default.
    void setCurrentYear(int year) { m_currentYear = year; }

Q_SIGNALS:
    // An edit that the grid cannot take, with the German message to show.
    void refused(const QString &message);
    // An edit reached the record; the preview should show the item.
    void cellWritten(const QString &anchor);

private:
    struct Row
    {
        std::array<QString, ColumnCount> cells;
        bool isNew = false;
    };
    bool isPeriodKind(const QString &kind) const { return kind == jobSeekingKind() || kind == parentalLeaveKind(); }
    bool isKind(const QString &kind) const { return kind == jobKind() || isPeriodKind(kind); }
    void appendRow(const QString &kind);

    Bewerbungsdaten &m_record;
    QList<Row> m_rows;
    int m_currentYear;
    bool m_rearranged = false;
};

} // namespace kd
