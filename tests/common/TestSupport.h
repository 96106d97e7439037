#pragma once

#include "platform/ProgramModule.h"

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <functional>

Q_DECLARE_METATYPE(kd::ProgramModule::LoadError::Code)

namespace kd::test {

// The read limit tests give AtomicFile::read: above any file a test writes.
inline constexpr qint64 AnyFileBytes = 512 * 1024 * 1024;

// Path of a file under tests/data.
QString dataPath(const QString &relative);

// Every "*.kvf" of tests/data/applications and of the folder that KD_EXTRA_APPLICATIONS names,
// sorted: the applications the end-to-end tests run through.
QStringList applicationFiles();

// Empty when the two byte strings are equal; otherwise the number and both versions of the
// first line (split at LF) in which they differ, for a readable failure message.
QString firstDifference(const QByteArray &expected, const QByteArray &actual);

// `bytes` bytes that pack badly, as scanned documents and photos do; the same for the same seed.
QByteArray noise(qsizetype bytes, quint32 seed = 1);

// Rows over dimensions of `sizes` values each in which every value of every dimension, and
// every pair of values of two dimensions, stands in some row: a covering set in place of the
// full product. The first two dimensions go through their whole product.
QList<QList<int>> pairwiseRows(const QList<int> &sizes);

// Writes the file, making its folder first.
bool putFile(const QString &path, const QByteArray &bytes = "x");
// The files below a folder, hidden ones included, as sorted paths relative to it.
QStringList filesBelow(const QString &folder);
// Copies everything below `from` into `to`: the disk as a kill -9 at this moment leaves it, for a
// program started again over the copy.
bool copyFolder(const QString &from, const QString &to);

// A JPEG that ends after its headers (no picture data) and claims to be `claimed` pixels large,
// as a file cut short or made to look like a picture is.
QByteArray headerOnlyJpeg(int claimedWidth, int claimedHeight);

// Makes a named pipe at path and runs `action`, which must refuse the pipe without opening it.
// Should the action open it and wait for a writer, a watchdog opens the pipe's other end after
// a few seconds, so that the action returns and the test fails instead of hanging for ever.
// True when nobody opened the pipe for reading.
bool leavesPipeUnopened(const QString &path, const std::function<void()> &action);

// Whether this process has loaded a library whose file name starts with `name` ("libcurl").
bool libraryLoaded(const QByteArray &name);

// The ways a module the program loads can fail to be its own, as the rows of a test's table:
// column "kind" for foreignModule() and column "code", the load's ProgramModule::LoadError::Code.
void foreignModuleRows();
// The module file `fileName` in `folder` as a row's `kind` makes it: none, a text file, another
// library (Qt's own, at its own path), or the module of another build of the program.
QString foreignModule(const QString &folder, const char *fileName, const QString &kind);

} // namespace kd::test
