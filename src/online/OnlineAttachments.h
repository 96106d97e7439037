#pragma once

#include "platform/ZipArchive.h"
#include "record/AtomicFile.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace kd {

class BackgroundWork;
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
// of the program (never beside the user's files), and the total archive is built from the
// current rows each time. Packing runs in the background, one archive after the other, so that
// the window stays responsive: a ticked row shows its file's size until its packed copy is
// ready. An archive whose files did not change since it was packed is not packed again.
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
    // Ticks or unticks a row's ZIP cell; a ".zip" row cannot be ticked. The size follows, for a
    // ticked row once its packed copy is made.
    void setZip(int row, bool zip);
    // Drops rows whose file is gone and measures the others again (ticked rows whose file
    // changed are packed again).
    void refresh();
    qint64 totalKb() const;

    // The list file: one line per row, name TAB size TAB ZIP ("1" or empty) TAB path, CR LF.
    // Reading appends; the first line is skipped when it holds "Bewerbung als". A missing or
    // unreadable file adds nothing.
    void readFile(const QString &path);
    [[nodiscard]] FileWritten writeFile(const QString &path) const;

    // What a packing reports: the files, or nullopt with a German error ("abgebrochen" after
    // cancelPacking()).
    using FilesDone = std::function<void(const std::optional<QStringList> &files, const QString &error)>;

    // The files the mail carries: each row's file, or its packed copy when its ZIP cell is
    // ticked; with `total` only the total archive of all rows. What must be packed first is
    // packed in the background; `done` follows in every case, never before this returns. A
    // missing file or one that cannot be packed gives nullopt with its reason.
    void prepareMailFiles(bool total, FilesDone done);
    // Builds the total archive from the current rows in the background; `done` with its path.
    void buildTotalArchive(FilesDone done);
    QString totalArchivePath() const;
    // Empties the total archive's folder, following no link.
    void clearTotalFolder();
    bool isPacking() const;
    // Ends the packing that runs and drops those that wait; their callers hear "abgebrochen".
    void cancelPacking();

Q_SIGNALS:
    // A row was added, removed or its ZIP cell changed (the list file is due).
    void listChanged();
    // A packed copy is ready and the rows show its size: the total changed.
    void sizesChanged();
    // How far the archive being packed has come, 0 to 100.
    void packingProgress(int percent);

private:
    struct PackTask
    {
        QString archive;
        QList<ZipArchive::Member> members;
        QString key; // what the archive holds: names, files, their sizes and times
        std::function<void(bool ok, const QString &error)> done;
    };

    // The packed copy of a row's file in the private folder.
    QString packedCopyPath(const OnlineAttachment &row);
    void packRow(const OnlineAttachment &row, std::function<void(bool ok, const QString &error)> done);
    void pack(PackTask task);
    void packNext();
    void measure(OnlineAttachment &row);

    QList<OnlineAttachment> m_rows;
    QString m_totalFolder;
    std::unique_ptr<PrivateFolder> m_packed;
    QHash<QString, QString> m_packedKeys; // archive path -> the key of what it holds
    QList<PackTask> m_queue;
    // Declared last, so that it ends (and waits for its worker) before the folders go.
    std::unique_ptr<BackgroundWork> m_work;
};

} // namespace kd
