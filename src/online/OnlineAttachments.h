#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace kd {

class PrivateFolder;

// One attachment of the online application.
struct OnlineAttachment
{
    QString name;     // file name without folder
    qint64 sizeKb = 1;
    bool zip = false; // send a packed copy of the file
    QString path;     // full path
};

// The attachment list of the online application (`Grid`, and `VorschauGrid` on the preview
// page): four columns "Anlage", "Größe [kB]", "ZIP", "Pfad", the list file, the sizes and the
// packing. Packed copies and the total archive are made only when they are needed, in folders
// of the program (never beside the user's files), and the total archive is built afresh from
// the current rows each time.
class OnlineAttachments : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { Anlage, Groesse, Zip, Pfad, ColumnCount };
    static constexpr qint64 ZipEmpfehlungKb = 5000;

    // `totalFolder` holds the total archive ("temp/Onlinebewerbung-GesamtZip/").
    explicit OnlineAttachments(QString totalFolder, QObject *parent = nullptr);
    ~OnlineAttachments() override;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

    const QList<OnlineAttachment> &rows() const { return m_rows; }
    // The size in whole kB: bytes / 1000 with the fraction dropped; 0 and unreadable give 1.
    static qint64 sizeKb(qint64 bytes);
    static qint64 fileSizeKb(const QString &path);
    // Files whose name ends in "zip" are sent as they are.
    static bool isZip(const QString &name);

    void add(const QString &path);
    void remove(int row);
    void clear();
    // Replaces the rows (the preview's copy of the list).
    void assign(const QList<OnlineAttachment> &rows);
    // Ticks or unticks a row's ZIP cell; a ".zip" row cannot be ticked. The size follows.
    void setZip(int row, bool zip);
    // Drops rows whose file is gone and measures the others again.
    void refresh();
    qint64 totalKb() const;

    // The list file: one line per row, name TAB size TAB ZIP ("1" or empty) TAB path, CR LF.
    // Reading appends; the first line is skipped when it holds "Bewerbung als". A missing or
    // unreadable file adds nothing.
    void readFile(const QString &path);
    bool writeFile(const QString &path, QString *error = nullptr) const;

    // The files the mail carries: each row's file, or its packed copy when its ZIP cell is
    // ticked; with `total` only the total archive of all rows. nullopt with a German error
    // when a file is missing or cannot be packed.
    std::optional<QStringList> mailFiles(bool total, QString *error);
    // Builds the total archive from the current rows; its path, or nullopt.
    std::optional<QString> buildTotalArchive(QString *error);
    QString totalArchivePath() const;
    // Empties the total archive's folder, following no link.
    void clearTotalFolder() const;

Q_SIGNALS:
    // A row was added, removed or its ZIP cell changed (the list file is due).
    void listChanged();

private:
    // Packs a row's file into a copy of its own in the private folder; its path, or nullopt.
    std::optional<QString> packedCopy(int row, QString *error);
    void measure(OnlineAttachment &row);

    QList<OnlineAttachment> m_rows;
    QString m_totalFolder;
    std::unique_ptr<PrivateFolder> m_packed;
};

} // namespace kd
