#include "platform/Volumes.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace kd {

namespace {

bool isUserMount(const QString &root)
{
    return root == u"/" || root.startsWith(u"/media/") || root.startsWith(u"/run/media/") || root.startsWith(u"/mnt/")
        || root == u"/mnt";
}

Volume::Kind kindOf(const QStorageInfo &info)
{
    const QByteArray type = info.fileSystemType().toLower();
    if (type == "iso9660" || type == "udf")
        return Volume::Kind::Optical;
    const QString root = info.rootPath();
    if (root.startsWith(u"/media/") || root.startsWith(u"/run/media/"))
        return Volume::Kind::Removable;
    return Volume::Kind::Fixed;
}

} // namespace

QList<Volume> Volumes::userPlaces(const QString &documents)
{
    return {{QStringLiteral("Eigene Dateien (%1)").arg(QDir::cleanPath(documents)), QDir::cleanPath(documents),
             Volume::Kind::Fixed},
            {QStringLiteral("Persönlicher Ordner (%1)").arg(QDir::homePath()), QDir::homePath(), Volume::Kind::Fixed}};
}

QList<Volume> Volumes::list(const QList<Volume> &places)
{
    QList<Volume> volumes;
    for (const Volume &place : places) {
        if (!place.root.isEmpty() && QFileInfo(place.root).isDir())
            volumes.append(place);
    }
    for (const QStorageInfo &info : QStorageInfo::mountedVolumes()) {
        if (!info.isValid() || !info.isReady() || !isUserMount(info.rootPath()))
            continue;
        QString name = info.displayName();
        if (info.rootPath() == u"/")
            name = QStringLiteral("Dateisystem (/)");
        else if (name != info.rootPath())
            name += QStringLiteral(" (%1)").arg(info.rootPath());
        volumes.append({name, info.rootPath(), kindOf(info)});
    }
    return volumes;
}

int Volumes::indexOf(const QList<Volume> &volumes, const QString &path)
{
    const QString clean = QDir::cleanPath(path);
    int best = -1;
    qsizetype bestLength = -1;
    for (int i = 0; i < volumes.size(); ++i) {
        const QString &root = volumes[i].root;
        const bool inside = clean == root || root == u"/" || clean.startsWith(root + u'/');
        if (inside && root.size() > bestLength) {
            best = i;
            bestLength = root.size();
        }
    }
    return best;
}

} // namespace kd
