#include "TestSupport.h"

#include <QDirIterator>
#include <QList>

namespace kd::test {

QString dataPath(const QString &relative)
{
    return QStringLiteral(KD_TEST_DATA_DIR "/") + relative;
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

} // namespace kd::test
