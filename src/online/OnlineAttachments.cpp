#include "online/OnlineAttachments.h"

#include "platform/FolderRemoval.h"
#include "platform/PrivateFolder.h"
#include "platform/ZipArchive.h"
#include "record/AtomicFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace kd {

namespace {

const QString crlf = QStringLiteral("\r\n");

QString missingText(const QString &path)
{
    return QStringLiteral("Die Anlage '%1' wurde nicht gefunden.").arg(QDir::toNativeSeparators(path));
}

// "Lebenslauf.pdf", "Lebenslauf (2).pdf", ... so that no two entries of a folder or an archive
// share a name.
QString uniqueName(const QString &name, QSet<QString> &taken)
{
    QString candidate = name;
    const QFileInfo info(name);
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    const QString base = suffix.isEmpty() ? name : name.left(name.size() - suffix.size());
    for (int n = 2; taken.contains(candidate.toLower()); ++n)
        candidate = base + QStringLiteral(" (%1)").arg(n) + suffix;
    taken.insert(candidate.toLower());
    return candidate;
}

} // namespace

OnlineAttachments::OnlineAttachments(QString totalFolder, QObject *parent)
    : QAbstractTableModel(parent)
    , m_totalFolder(std::move(totalFolder))
{
}

OnlineAttachments::~OnlineAttachments() = default;

int OnlineAttachments::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int OnlineAttachments::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant OnlineAttachments::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const OnlineAttachment &a = m_rows.at(index.row());
    if (role == Qt::CheckStateRole && index.column() == Zip)
        return a.zip ? Qt::Checked : Qt::Unchecked;
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    switch (index.column()) {
    case Anlage:
        return a.name;
    case Groesse:
        return a.sizeKb;
    case Pfad:
        return a.path;
    default:
        return {};
    }
}

QVariant OnlineAttachments::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const char16_t *const captions[] = {u"Anlage", u"Größe [kB]", u"ZIP", u"Pfad"};
    return section >= 0 && section < ColumnCount ? QString::fromUtf16(captions[section]) : QVariant();
}

Qt::ItemFlags OnlineAttachments::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() == Zip && index.row() < m_rows.size() && !isZip(m_rows.at(index.row()).name))
        f |= Qt::ItemIsUserCheckable;
    return f;
}

bool OnlineAttachments::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.column() != Zip || role != Qt::CheckStateRole)
        return false;
    setZip(index.row(), value.toInt() == Qt::Checked);
    return true;
}

qint64 OnlineAttachments::sizeKb(qint64 bytes)
{
    const qint64 kb = bytes < 0 ? 0 : bytes / 1000;
    return kb == 0 ? 1 : kb;
}

qint64 OnlineAttachments::fileSizeKb(const QString &path)
{
    const QFileInfo info(path);
    return sizeKb(info.isFile() ? info.size() : -1);
}

bool OnlineAttachments::isZip(const QString &name)
{
    return name.endsWith(QStringLiteral("zip"), Qt::CaseInsensitive);
}

void OnlineAttachments::add(const QString &path)
{
    OnlineAttachment a;
    a.name = QFileInfo(path).fileName();
    a.path = path;
    a.sizeKb = fileSizeKb(path);
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size()));
    m_rows.append(a);
    endInsertRows();
    Q_EMIT listChanged();
}

void OnlineAttachments::remove(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    beginRemoveRows({}, row, row);
    m_rows.removeAt(row);
    endRemoveRows();
    Q_EMIT listChanged();
}

void OnlineAttachments::clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
    Q_EMIT listChanged();
}

void OnlineAttachments::assign(const QList<OnlineAttachment> &rows)
{
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

void OnlineAttachments::setZip(int row, bool zip)
{
    if (row < 0 || row >= m_rows.size() || (zip && isZip(m_rows.at(row).name)))
        return;
    m_rows[row].zip = zip;
    measure(m_rows[row]);
    Q_EMIT dataChanged(index(row, 0), index(row, ColumnCount - 1));
    Q_EMIT listChanged();
}

void OnlineAttachments::measure(OnlineAttachment &row)
{
    row.sizeKb = fileSizeKb(row.path);
    if (!row.zip)
        return;
    const int at = int(&row - m_rows.data());
    if (const std::optional<QString> packed = packedCopy(at, nullptr))
        row.sizeKb = fileSizeKb(*packed);
}

void OnlineAttachments::refresh()
{
    beginResetModel();
    for (qsizetype i = m_rows.size() - 1; i >= 0; --i)
        if (!QFileInfo(m_rows.at(i).path).isFile())
            m_rows.removeAt(i);
    for (OnlineAttachment &row : m_rows)
        measure(row);
    endResetModel();
}

qint64 OnlineAttachments::totalKb() const
{
    qint64 total = 0;
    for (const OnlineAttachment &row : m_rows)
        total += row.sizeKb;
    return total;
}

void OnlineAttachments::readFile(const QString &path)
{
    const std::optional<QByteArray> bytes = AtomicFile::read(path, 4 * 1024 * 1024);
    if (!bytes)
        return;
    const QStringList lines = QString::fromUtf8(*bytes).split(u'\n');
    QList<OnlineAttachment> added;
    QStringList captions;
    for (int column = 0; column < ColumnCount; ++column)
        captions << headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
    const QString headerLine = captions.join(u'\t');
    bool first = true;
    for (QString line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        // Only the list's own header of captions is no attachment; a file may well be named
        // "Bewerbung als ….pdf".
        const bool skip = first && line == headerLine;
        first = false;
        if (skip)
            continue;
        const QStringList cells = line.split(u'\t');
        OnlineAttachment a;
        a.name = cells.value(0);
        a.sizeKb = qMax<qint64>(1, cells.value(1).toLongLong());
        a.zip = cells.value(2) == QStringLiteral("1") && !isZip(a.name);
        a.path = cells.value(3);
        added.append(a);
    }
    if (added.isEmpty())
        return;
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + added.size() - 1));
    m_rows.append(added);
    endInsertRows();
}

bool OnlineAttachments::writeFile(const QString &path, QString *error) const
{
    QString text;
    for (const OnlineAttachment &row : m_rows)
        text += row.name + u'\t' + QString::number(row.sizeKb) + u'\t' + (row.zip ? QStringLiteral("1") : QString())
                + u'\t' + row.path + crlf;
    return AtomicFile::write(path, text.toUtf8(), error);
}

std::optional<QString> OnlineAttachments::packedCopy(int row, QString *error)
{
    const OnlineAttachment &a = m_rows.at(row);
    if (!QFileInfo(a.path).isFile()) {
        if (error)
            *error = missingText(a.path);
        return std::nullopt;
    }
    if (!m_packed || !m_packed->isValid())
        m_packed = std::make_unique<PrivateFolder>();
    // A folder per row keeps the copies of "Lebenslauf.rtf" and "Lebenslauf.pdf" apart.
    const QString folder = m_packed->filePath(QString::number(row));
    QDir().mkpath(folder);
    const QString archive = folder + u'/' + QFileInfo(a.name).completeBaseName() + QStringLiteral(".zip");
    if (!ZipArchive::create(archive, {{a.name, a.path}}, error))
        return std::nullopt;
    return archive;
}

QString OnlineAttachments::totalArchivePath() const
{
    return QDir(m_totalFolder).filePath(QStringLiteral("Bewerbungsunterlagen.ZIP"));
}

void OnlineAttachments::clearTotalFolder() const
{
    // A link in the folder's place goes itself: neither its target is emptied nor the next
    // archive written into it.
    if (!FolderRemoval::emptyFolder(m_totalFolder))
        qWarning("the folder of the total archive could not be emptied: %s", qPrintable(m_totalFolder));
}

std::optional<QString> OnlineAttachments::buildTotalArchive(QString *error)
{
    QList<ZipArchive::Member> members;
    QSet<QString> taken;
    for (const OnlineAttachment &row : m_rows) {
        if (!QFileInfo(row.path).isFile()) {
            if (error)
                *error = missingText(row.path);
            return std::nullopt;
        }
        members.append({uniqueName(QFileInfo(row.path).fileName(), taken), row.path});
    }
    clearTotalFolder();
    if (!QDir().mkpath(m_totalFolder)) {
        if (error)
            *error = QStringLiteral("Der Ordner '%1' kann nicht angelegt werden.").arg(QDir::toNativeSeparators(m_totalFolder));
        return std::nullopt;
    }
    if (!ZipArchive::create(totalArchivePath(), members, error))
        return std::nullopt;
    return totalArchivePath();
}

std::optional<QStringList> OnlineAttachments::mailFiles(bool total, QString *error)
{
    if (total) {
        if (m_rows.isEmpty())
            return QStringList();
        const std::optional<QString> archive = buildTotalArchive(error);
        if (!archive)
            return std::nullopt;
        return QStringList{*archive};
    }
    QStringList files;
    for (int i = 0; i < m_rows.size(); ++i) {
        const OnlineAttachment &row = m_rows.at(i);
        if (!QFileInfo(row.path).isFile()) {
            if (error)
                *error = missingText(row.path);
            return std::nullopt;
        }
        if (!row.zip) {
            files << row.path;
            continue;
        }
        const std::optional<QString> packed = packedCopy(i, error);
        if (!packed)
            return std::nullopt;
        files << *packed;
    }
    return files;
}

} // namespace kd
