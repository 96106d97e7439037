#pragma once

#include <QList>
#include <QString>

namespace kd {

// The places a backup can go to or come from, in place of drive letters: the user's folders and
// the mounted volumes a user works with (the root file system, memory sticks and discs under
// /media, /run/media and /mnt).
struct Volume
{
    enum class Kind { Fixed, Removable, Optical };

    QString name; // shown in the list
    QString root; // folder, without trailing "/" (except "/")
    Kind kind = Kind::Fixed;
};

namespace Volumes {

// The given places (those that exist) first, then the mounted volumes.
QList<Volume> list(const QList<Volume> &places);
// The user's documents folder and home folder as places.
QList<Volume> userPlaces(const QString &documents);
// The entry of `list` that holds `path`: the longest root that contains it; -1 for none.
int indexOf(const QList<Volume> &volumes, const QString &path);

} // namespace Volumes

} // namespace kd
