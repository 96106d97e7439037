#include "TestSupport.h"

#include <QRandomGenerator>

#include "record/AtomicFile.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QFile>
#include <QLibraryInfo>
#include <QList>
#include <QTest>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <set>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace kd::test {

QList<QList<int>> pairwiseRows(const QList<int> &sizes)
{
    const int n = int(sizes.size());
    std::set<std::array<int, 4>> open;
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            for (int a = 0; a < sizes[i]; ++a)
                for (int b = 0; b < sizes[j]; ++b)
                    open.insert({i, a, j, b});
    QList<QList<int>> uses(n);
    for (int d = 0; d < n; ++d)
        uses[d] = QList<int>(sizes[d], 0);
    QList<QList<int>> rows;
    const auto add = [&](QList<int> row) {
        for (int d = 0; d < n; ++d) {
            if (row[d] >= 0)
                continue;
            int best = 0;
            int bestGain = -1;
            for (int v = 0; v < sizes[d]; ++v) {
                int gain = 0;
                for (int e = 0; e < n; ++e) {
                    if (e != d && row[e] >= 0)
                        gain += int(open.count(d < e ? std::array<int, 4>{d, v, e, row[e]} : std::array<int, 4>{e, row[e], d, v}));
                }
                if (gain > bestGain || (gain == bestGain && uses[d][v] < uses[d][best])) {
                    best = v;
                    bestGain = gain;
                }
            }
            row[d] = best;
        }
        for (int i = 0; i < n; ++i) {
            ++uses[i][row[i]];
            for (int j = i + 1; j < n; ++j)
                open.erase({i, row[i], j, row[j]});
        }
        rows << row;
    };
    for (int a = 0; a < sizes[0]; ++a) {
        for (int b = 0; b < sizes[1]; ++b) {
            QList<int> row(n, -1);
            row[0] = a;
            row[1] = b;
            add(row);
        }
    }
    while (!open.empty()) {
        const std::array<int, 4> pair = *open.begin();
        QList<int> row(n, -1);
        row[pair[0]] = pair[1];
        row[pair[2]] = pair[3];
        add(row);
    }
    return rows;
}

QByteArray noise(qsizetype bytes, quint32 seed)
{
    QByteArray data(bytes + 3, Qt::Uninitialized);
    QRandomGenerator(seed).fillRange(reinterpret_cast<quint32 *>(data.data()), data.size() / 4);
    data.truncate(bytes);
    return data;
}

QString dataPath(const QString &relative)
{
    return QStringLiteral(KD_TEST_DATA_DIR "/") + relative;
}

bool putFile(const QString &path, const QByteArray &bytes)
{
    return QDir().mkpath(QFileInfo(path).path()) && AtomicFile::write(path, bytes);
}

QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

bool copyFolder(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + path.mid(from.size());
        if (it.fileInfo().isDir()) {
            if (!QDir().mkpath(target))
                return false;
        } else if (!QFile::copy(path, target)) {
            return false;
        }
    }
    return true;
}

QStringList applicationFiles()
{
    QStringList files;
    for (const QString &folder : {dataPath(QStringLiteral("applications")), qEnvironmentVariable("KD_EXTRA_APPLICATIONS")}) {
        if (folder.isEmpty())
            continue;
        QDirIterator it(folder, {QStringLiteral("*.kvf")}, QDir::Files);
        while (it.hasNext())
            files << it.next();
    }
    files.sort();
    return files;
}

QString firstDifference(const QByteArray &expected, const QByteArray &actual)
{
    if (expected == actual)
        return {};
    const QList<QByteArray> a = expected.split('\n');
    const QList<QByteArray> b = actual.split('\n');
    const qsizetype n = std::max(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const QByteArray la = i < a.size() ? a[i] : QByteArray("<missing>");
        const QByteArray lb = i < b.size() ? b[i] : QByteArray("<missing>");
        if (la != lb) {
            return QStringLiteral("line %1 differs:\n  expected: %2\n  actual:   %3")
                .arg(i + 1)
                .arg(QString::fromLatin1(la.toPercentEncoding(" <>*:/\\.-_,\"()#")),
                     QString::fromLatin1(lb.toPercentEncoding(" <>*:/\\.-_,\"()#")));
        }
    }
    return QStringLiteral("files differ");
}

QByteArray headerOnlyJpeg(int claimedWidth, int claimedHeight)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    // The frame header (SOF0) holds height and width; the scan header (SOS) is the last kept.
    const qsizetype frame = jpeg.indexOf("\xFF\xC0");
    const qsizetype scan = jpeg.indexOf("\xFF\xDA");
    if (frame < 0 || scan < 0)
        return {};
    const auto put16 = [&jpeg](qsizetype at, int value) {
        jpeg[at] = char(value >> 8);
        jpeg[at + 1] = char(value & 0xff);
    };
    put16(frame + 5, claimedHeight);
    put16(frame + 7, claimedWidth);
    const int scanHeader = (uchar(jpeg[scan + 2]) << 8) | uchar(jpeg[scan + 3]);
    return jpeg.left(scan + 2 + scanHeader);
}

bool leavesPipeUnopened(const QString &path, const std::function<void()> &action)
{
    const QByteArray name = QFile::encodeName(path);
    if (::mkfifo(name.constData(), 0600) != 0)
        return false;
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::atomic<bool> opened = false;
    std::thread watchdog([&] {
        std::unique_lock lock(mutex);
        if (finished.wait_for(lock, std::chrono::seconds(5), [&] { return done; }))
            return;
        // A writer's open without waiting succeeds only while a reader holds the pipe open.
        while (!done) {
            const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                opened = true;
                ::close(fd);
            }
            finished.wait_for(lock, std::chrono::milliseconds(50), [&] { return done; });
        }
    });
    action();
    {
        std::lock_guard lock(mutex);
        done = true;
    }
    finished.notify_all();
    watchdog.join();
    return !opened;
}

bool libraryLoaded(const QByteArray &name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        if (line.mid(line.lastIndexOf('/') + 1).startsWith(name))
            return true;
    }
    return false;
}

void foreignModuleRows()
{
    using C = ProgramModule::LoadError::Code;
    QTest::addColumn<QString>("kind");
    QTest::addColumn<C>("code");
    QTest::newRow("missing") << QString() << C::Missing;
    QTest::newRow("no library") << QStringLiteral("text") << C::NotLoadable;
    QTest::newRow("another library") << QStringLiteral("library") << C::NoEntry;
    QTest::newRow("another build") << QStringLiteral("other build") << C::WrongVersion;
}

QString foreignModule(const QString &folder, const char *fileName, const QString &kind)
{
    if (kind == u"library")
        return QLibraryInfo::path(QLibraryInfo::LibrariesPath) + QStringLiteral("/libQt6Core.so.6");
    const QString path = QDir(folder).filePath(QLatin1StringView(fileName));
    if (kind == u"text" && !AtomicFile::write(path, "kein Programmteil"))
        return {};
    if (kind == u"other build" && !QFile::copy(QStringLiteral(KD_OTHER_BUILD_MODULE), path))
        return {};
    return path;
}

} // namespace kd::test
