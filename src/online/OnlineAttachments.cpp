/*
 * Holds the attachment rows as a table model, saves and loads them as tab-separated lines, and
 * turns them into the files a mail carries. Requests for an archive go through pack() into
 * m_queue; packNext() hands them to the worker one at a time, and its finish step answers the
 * caller and starts the next. m_packedKeys remembers for an archive path what was packed there, so
 * an unchanged archive is answered without packing. The single copies and the total archive share
 * this queue and these keys.
 */
#include "online/OnlineAttachments.h"

#include "platform/BackgroundWork.h"
#include "platform/FileNames.h"
#include "platform/FolderRemoval.h"
#include "platform/PrivateFolder.h"
#include "record/AtomicFile.h"
#include "online/MailErrorText.h"
#include "session/ZipErrorText.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace kd {

namespace {

const QString crlf = QStringLiteral("\r\n");

// A file whose format is compressed itself: packing it gains next to nothing.
bool isPackedAlready(const QString &path)
{
    // The suffix is what follows the last dot, in lower case for the lookup: "Foto.JPG" is found
    // as "jpg", "daten.tar.gz" as "gz".
    static const QSet<QString> suffixes = {
        QStringLiteral("pdf"),  QStringLiteral("jpg"),  QStringLiteral("jpeg"), QStringLiteral("png"),
        QStringLiteral("gif"),  QStringLiteral("zip"),  QStringLiteral("docx"), QStringLiteral("xlsx"),
        QStringLiteral("pptx"), QStringLiteral("odt"),  QStringLiteral("ods"),  QStringLiteral("7z"),
        QStringLiteral("rar"),  QStringLiteral("gz"),   QStringLiteral("mp3"),  QStringLiteral("mp4")};
    return suffixes.contains(QFileInfo(path).suffix().toLower());
}

QString missingText(const QString &path)
{
    return QStringLiteral("Die Anlage '%1' wurde nicht gefunden.").arg(QDir::toNativeSeparators(path));
}

// "Lebenslauf.pdf", "Lebenslauf (2).pdf", ... so that no two entries of a folder or an archive
// share a name.
QString uniqueName(const QString &name, QSet<QString> &taken)
{
    // The set holds lower-case names, so "CV.pdf" and "cv.pdf" count as the same name, as they
    // would in a Windows folder after unpacking.
    const QString candidate =
        FileNames::numbered(name, [&taken](const QString &c) { return taken.contains(c.toLower()); });
    taken.insert(candidate.toLower());
    return candidate;
}

const QString cancelledText = QStringLiteral("abgebrochen");

// What an archive of these members holds, as far as the packing can tell: a changed file
// changes its size or its time.
QString contentKey(const QList<ZipArchive::Member> &members)
{
    // The separators keep neighbouring fields apart: without them size 12 with time 3 would read
    // like size 1 with time 23. The order of the members counts too, so the same files in another
    // row order give another key.
    QString key;
    for (const ZipArchive::Member &member : members) {
        const QFileInfo info(member.sourcePath);
        key += member.entryName + u'\n' + member.sourcePath + u'\n' + QString::number(info.size()) + u'\n'
               + QString::number(info.lastModified().toMSecsSinceEpoch()) + u'\n';
    }
    return key;
}

} // namespace

OnlineAttachments::OnlineAttachments(QString totalFolder, QObject *parent)
    : QAbstractTableModel(parent)
    , m_totalFolder(std::move(totalFolder))
    , m_work(std::make_unique<BackgroundWork>())
{
}

OnlineAttachments::~OnlineAttachments()
{
    // Waiting requests are dropped without calling their done, unlike in cancelPacking(). The
    // worker object then goes while the other members still exist.
    m_queue.clear();
    m_work.reset();
}

int OnlineAttachments::rowCount(const QModelIndex &parent) const
{
    // A table has no child rows, so a valid parent gets 0.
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
    // The ZIP column has no text; its state goes out through the check role above.
    default:
        return {};
    }
}

QVariant OnlineAttachments::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // The order must follow the Column enum. readFile() joins these captions to recognise a header
    // line, so a changed caption also changes which first line it skips.
    static const char16_t *const captions[] = {u"Anlage", u"Größe [kB]", u"ZIP", u"Pfad"};
    return section >= 0 && section < ColumnCount ? QString::fromUtf16(captions[section]) : QVariant();
}

Qt::ItemFlags OnlineAttachments::flags(const QModelIndex &index) const
{
    // Rows that setZip() would refuse to tick are not offered as checkable either.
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
    // 999 bytes give 0 and are raised to 1, 1999 give 1, 2000 give 2. A negative count is how
    // fileSizeKb() passes on that there is no such file.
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
    // The dot is not part of the test: "Unterlagen.ZIP" matches, and so does a name like
    // "allezip".
    return name.endsWith(QStringLiteral("zip"), Qt::CaseInsensitive);
}

void OnlineAttachments::add(const QString &path)
{
    // The file is not checked here. A path without a file gets a row of size 1, which refresh()
    // later drops and prepareMailFiles() reports as missing.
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
    // Unlike clear(), this emits no listChanged(), so taking over a copy of the rows does not make
    // the list file due.
    beginResetModel();
    m_rows = rows;
    endResetModel();
}

void OnlineAttachments::setZip(int row, bool zip)
{
    // Only ticking is refused for a zip file; unticking such a row still goes through.
    if (row < 0 || row >= m_rows.size() || (zip && isZip(m_rows.at(row).name)))
        return;
    m_rows[row].zip = zip;
    // Ticking asks for the packed copy at once. If the file stays unchanged, prepareMailFiles()
    // later finds the same key and reuses that copy.
    measure(m_rows[row]);
    Q_EMIT dataChanged(index(row, 0), index(row, ColumnCount - 1));
    Q_EMIT listChanged();
}

void OnlineAttachments::measure(OnlineAttachment &row)
{
    if (!row.zip) {
        row.sizeKb = fileSizeKb(row.path);
        return;
    }
    // A ticked row keeps the size it shows until its packed copy is made; rows of the same file
    // that are still ticked by then take the copy's size.
    const QString path = row.path;
    // The answer comes later, when rows may have been added, removed or replaced. It therefore
    // looks for rows by path and keeps neither the reference nor a row number. After a failure the
    // rows keep the size they show.
    packRow(row, [this, path](bool ok, const QString &) {
        if (!ok)
            return;
        bool changed = false;
        for (int i = 0; i < m_rows.size(); ++i) {
            OnlineAttachment &r = m_rows[i];
            if (r.path != path || !r.zip)
                continue;
            const qint64 packed = fileSizeKb(packedCopyPath(r));
            if (r.sizeKb == packed)
                continue;
            r.sizeKb = packed;
            changed = true;
            Q_EMIT dataChanged(index(i, 0), index(i, ColumnCount - 1));
        }
        if (changed)
            Q_EMIT sizesChanged();
    });
}

void OnlineAttachments::refresh()
{
    beginResetModel();
    // Counting down keeps the indexes still to be visited valid when a row is removed.
    for (qsizetype i = m_rows.size() - 1; i >= 0; --i)
        if (!QFileInfo(m_rows.at(i).path).isFile())
            m_rows.removeAt(i);
    // Packing asked for here is answered from the event loop, so the dataChanged() in measure()
    // cannot fall inside this model reset.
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
        // Lines may end in LF or CR LF. The text after the last line break is an empty piece and
        // must not become a row.
        if (line.isEmpty())
            continue;
        // Only the list's own header of captions is no attachment; a file may well be named
        // "Bewerbung als ….pdf".
        const bool skip = first && line == headerLine;
        // Cleared by the first line that is not empty, so a header is recognised only there.
        first = false;
        if (skip)
            continue;
        // "Brief.rtf", "12", "1" and a path give a ticked row of 12 kB. A missing cell reads as
        // empty, which makes the size 1 and the tick off; a tick on a zip file is ignored, as in
        // setZip().
        const QStringList cells = line.split(u'\t');
        OnlineAttachment a;
        a.name = cells.value(0);
        a.sizeKb = qMax<qint64>(1, cells.value(1).toLongLong());
        a.zip = cells.value(2) == QStringLiteral("1") && !isZip(a.name);
        a.path = cells.value(3);
        added.append(a);
    }
    // Qt's insert range needs at least one row, so an empty result must leave before
    // beginInsertRows().
    if (added.isEmpty())
        return;
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + added.size() - 1));
    m_rows.append(added);
    endInsertRows();
}

FileWritten OnlineAttachments::writeFile(const QString &path) const
{
    // No header is written. An unticked row leaves its third cell empty but keeps the tab, so the
    // path stays the fourth cell that readFile() expects.
    QString text;
    for (const OnlineAttachment &row : m_rows)
        text += row.name + u'\t' + QString::number(row.sizeKb) + u'\t' + (row.zip ? QStringLiteral("1") : QString())
                + u'\t' + row.path + crlf;
    return AtomicFile::write(path, text.toUtf8());
}

QString OnlineAttachments::packedCopyPath(const OnlineAttachment &row)
{
    // The private folder is made on first use, and anew when it is no longer valid. The paths
    // built from it then change, so keys kept under the old paths no longer match.
    if (!m_packed || !m_packed->isValid())
        m_packed = std::make_unique<PrivateFolder>();
    // A folder per file keeps the copies of "Lebenslauf.rtf" and "Lebenslauf.pdf" apart.
    const QByteArray folder = QCryptographicHash::hash(row.path.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    // The subfolder is named by the first 16 hex digits of the path's hash, so the same path leads
    // to the same copy again. Only the last suffix is replaced: "Brief.v2.rtf" becomes
    // "Brief.v2.zip".
    return m_packed->filePath(QString::fromLatin1(folder) + u'/' + QFileInfo(row.name).completeBaseName()
                              + QStringLiteral(".zip"));
}

void OnlineAttachments::packRow(const OnlineAttachment &row, std::function<void(bool ok, const QString &error)> done)
{
    const QString archive = packedCopyPath(row);
    QDir().mkpath(QFileInfo(archive).path());
    const QList<ZipArchive::Member> members{{row.name, row.path}};
    // The key is taken before the packing. If the file changes afterwards, the next request
    // computes another key and packs again.
    pack({archive, members, contentKey(members), std::move(done)});
}

void OnlineAttachments::pack(PackTask task)
{
    // Only the first request in an idle queue has to set things going. Otherwise a start is
    // already due, or the finish step of the running packing takes the next one.
    m_queue.append(std::move(task));
    // Never within the caller's call: the answer comes from the event loop, as it would after
    // a packing.
    if (!m_work->isRunning() && m_queue.size() == 1)
        QMetaObject::invokeMethod(this, [this] { packNext(); }, Qt::QueuedConnection);
}

void OnlineAttachments::packNext()
{
    // A queued start may arrive after another call has already begun the work, so a busy worker or
    // an empty queue simply ends the call.
    if (m_work->isRunning() || m_queue.isEmpty())
        return;
    PackTask task = m_queue.takeFirst();
    // The key alone is not enough: the archive must still be on disk.
    if (m_packedKeys.value(task.archive) == task.key && QFileInfo(task.archive).isFile()) {
        task.done(true, {});
        packNext();
        return;
    }
    // Forgotten before the packing starts, so that a failed or cancelled attempt cannot leave the
    // old key standing for a file that no longer matches it.
    m_packedKeys.remove(task.archive);
    // Both lambdas share this result. It starts as cancelled, so a worker that ends without
    // reaching its body reports "abgebrochen" and not success.
    auto result = std::make_shared<std::pair<bool, QString>>(false, cancelledText);
    const QString archive = task.archive;
    const QList<ZipArchive::Member> members = task.members;
    m_work->start(
        [this, archive, members, result](const std::atomic_bool &cancelled, const BackgroundWork::Post &post) {
            ZipArchive::Progress progress;
            progress.cancelled = &cancelled;
            // The worker does not emit the signal itself; each percentage is handed over through
            // post.
            progress.report = [this, post](int percent) { post([this, percent] { Q_EMIT packingProgress(percent); }); };
            const Expected<void, ZipError> packed = ZipArchive::create(archive, members, progress);
            result->first = packed.has_value();
            // Once cancelled, the text is "abgebrochen" and not the packing's own error. If the
            // archive was finished all the same, first is true and the finish step ignores this
            // text.
            result->second = cancelled ? cancelledText
                           : packed  ? QString()
                                     : zipFailureText(QStringLiteral("Die Anlagen konnten nicht gepackt werden"), packed.error());
        },
        [this, task = std::move(task), result] {
            // The key is stored only after success and before done runs, so a request made inside
            // done can already reuse the archive. The next packing starts after done has returned.
            const bool ok = result->first;
            if (ok)
                m_packedKeys.insert(task.archive, task.key);
            task.done(ok, ok ? QString() : result->second);
            packNext();
        });
}

bool OnlineAttachments::isPacking() const
{
    // A request counts from the moment it is queued, even before the event loop has started it.
    return m_work->isRunning() || !m_queue.isEmpty();
}

void OnlineAttachments::cancelPacking()
{
    // The queue is emptied before any caller is told, so a request that a caller adds in its done
    // goes into the new queue and is not cancelled with the rest. The running request is not
    // answered here but by its finish step in packNext().
    const QList<PackTask> waiting = std::exchange(m_queue, {});
    m_work->cancel();
    for (const PackTask &task : waiting)
        task.done(false, cancelledText);
}

QString OnlineAttachments::totalArchivePath() const
{
    return QDir(m_totalFolder).filePath(QStringLiteral("Bewerbungsunterlagen.ZIP"));
}

void OnlineAttachments::clearTotalFolder()
{
    // The archive goes with the folder's contents, so its key must go too.
    m_packedKeys.remove(totalArchivePath());
    // A link in the folder's place goes itself: neither its target is emptied nor the next
    // archive written into it.
    if (!FolderRemoval::emptyFolder(m_totalFolder))
        qWarning("the folder of the total archive could not be emptied: %s", qPrintable(m_totalFolder));
}

void OnlineAttachments::buildTotalArchive(FilesDone done)
{
    // Errors found before packing also go through the event loop, so done never runs inside this
    // call.
    auto fail = [this, done](const QString &error) {
        QMetaObject::invokeMethod(this, [done, error] { done(std::nullopt, error); }, Qt::QueuedConnection);
    };
    QList<ZipArchive::Member> members;
    QSet<QString> taken;
    for (const OnlineAttachment &row : std::as_const(m_rows)) {
        if (!QFileInfo(row.path).isFile())
            return fail(missingText(row.path));
        // The ZIP ticks play no part here: the files themselves go in, not their packed copies.
        // Two files named "Zeugnis.pdf" from different folders get different entry names.
        members.append({uniqueName(QFileInfo(row.path).fileName(), taken), row.path});
    }
    // Files that are packed already (PDF, pictures, office documents) hardly shrink in the
    // archive: where they alone pass the mail's limit, the archive would too, and the user is
    // told now rather than after the packing.
    qint64 unshrinkable = 0;
    for (const ZipArchive::Member &member : std::as_const(members)) {
        if (isPackedAlready(member.sourcePath))
            unshrinkable += QFileInfo(member.sourcePath).size();
    }
    // Files that may shrink are left out of the sum, so staying below the limit here does not yet
    // mean that the finished archive fits.
    if (unshrinkable > MailComposer::MaxAttachmentBytes) {
        MailError tooLarge;
        tooLarge.code = MailError::Code::AttachmentsTooLarge;
        tooLarge.bytes = unshrinkable;
        return fail(mailErrorText(tooLarge));
    }
    const QString archive = totalArchivePath();
    const QString key = contentKey(members);
    // The folder is emptied only when the archive cannot be reused. Clearing it every time would
    // also drop the key, and packNext() would pack unchanged files again.
    if (m_packedKeys.value(archive) != key || !QFileInfo(archive).isFile()) {
        clearTotalFolder();
        if (!QDir().mkpath(m_totalFolder))
            return fail(QStringLiteral("Der Ordner '%1' kann nicht angelegt werden.").arg(QDir::toNativeSeparators(m_totalFolder)));
    }
    pack({archive, members, key, [done, archive](bool ok, const QString &error) {
              if (ok)
                  done(QStringList{archive}, {});
              else
                  done(std::nullopt, error);
          }});
}

void OnlineAttachments::prepareMailFiles(bool total, FilesDone done)
{
    // Without rows there is nothing to pack: the call goes on below and ends with an empty file
    // list, not an error.
    if (total && !m_rows.isEmpty()) {
        buildTotalArchive(std::move(done));
        return;
    }
    // The rows as they stand now; each packed copy fills its place when it is ready.
    struct Gathering
    {
        QStringList files;
        int waiting = 0;
        bool failed = false;
        FilesDone done;
    };
    auto gathering = std::make_shared<Gathering>();
    gathering->done = std::move(done);
    // All files are checked before the first packing is asked for, so a missing one starts no
    // work. The list is filled in row order with paths known in advance, whatever order the copies
    // finish in.
    for (const OnlineAttachment &row : std::as_const(m_rows)) {
        if (!QFileInfo(row.path).isFile()) {
            const QString error = missingText(row.path);
            QMetaObject::invokeMethod(this, [gathering, error] { gathering->done(std::nullopt, error); },
                                      Qt::QueuedConnection);
            return;
        }
        gathering->files << (row.zip ? packedCopyPath(row) : row.path);
    }
    ++gathering->waiting; // held until every row is asked for, so that no early answer ends it
    // With two ticked rows the count goes 1, 2, 3 and comes back to 0 after three answers; only
    // then does done get the files. After a failure later answers just count down, so done is
    // called once.
    auto finishOne = [gathering](bool ok, const QString &error) {
        --gathering->waiting;
        if (gathering->failed)
            return;
        if (!ok) {
            gathering->failed = true;
            gathering->done(std::nullopt, error);
        } else if (gathering->waiting == 0) {
            gathering->done(gathering->files, {});
        }
    };
    for (const OnlineAttachment &row : std::as_const(m_rows)) {
        if (row.zip) {
            ++gathering->waiting;
            packRow(row, finishOne);
        }
    }
    // Gives back the hold. Being queued, it also answers a list without ticked rows only after
    // this call has returned.
    QMetaObject::invokeMethod(this, [finishOne] { finishOne(true, {}); }, Qt::QueuedConnection);
}

} // namespace kd
