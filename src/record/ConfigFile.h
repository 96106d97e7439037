#pragma once

#include "record/AtomicFile.h"
#include "record/SequentialValue.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <functional>

namespace kd {

// How far reading a configuration file got. The values are read in the file's order, and the
// first value that cannot be read ends the reading: the values before it are taken, that value
// and all after it keep what they held before.
struct ConfigReadResult
{
    enum class Status {
        Complete,   // every value was read (values beyond the last expected one are ignored)
        NotOpened,  // the file is missing or cannot be read; nothing was changed
        EndOfFile,  // the file ended before the last value (e.g. a file of an older version)
        WrongType,  // a value of the wrong type (e.g. a text where a number belongs)
        Damaged,    // no config file of ours: no regular file, too large, binary bytes or a value
                    // longer than any real one; nothing was changed and the file is never
                    // written over
    };

    Status status = Status::NotOpened;
    // Values taken from the file, counted from its first value; on a failure, the failing value
    // is number valuesRead + 1.
    int valuesRead = 0;
    QString error;

    bool complete() const { return status == Status::Complete; }
};

// What a real configuration file can hold. The writer keeps within them, so that a file the program
// wrote itself is never taken for a damaged one.
// (63 values of the longest length, every character a doubled quote, stay below the file size.)
constexpr qint64 MaxConfigFileBytes = 1024 * 1024;
constexpr qsizetype MaxConfigValueLength = 4096;

// The values of one configuration file in their order. Each file lists its values once, in
// `values()`, and that one list serves reading and writing.
class ConfigValues
{
public:
    enum class ReadAs { Text, Integer, Boolean, Variant };

    virtual ~ConfigValues() = default;

    virtual void text(QString &value) = 0;
    virtual void integer(qint16 &value) = 0;
    virtual void longInteger(qint32 &value) = 0;
    // A null date is written as an empty value, and an empty value reads as a null date.
    virtual void date(QDateTime &value) = 0;
    // Keeps whatever was read and writes it back in the same notation.
    virtual void variant(SequentialValue &value) = 0;
    // A value the program does not use: on reading it must still be readable as `readAs` and is
    // then dropped; on writing `written` is written.
    virtual void ignored(ReadAs readAs, const SequentialValue &written) = 0;
    virtual void endRecord() = 0;
};

ConfigReadResult readConfigValues(QByteArrayView bytes, const std::function<void(ConfigValues &)> &values);
QByteArray writeConfigValues(const std::function<void(ConfigValues &)> &values);

// Reading and writing for a configuration file's value struct. `Derived` provides
// `void values(ConfigValues &)`. Files are Windows-1252 with CR LF; a character the code page
// lacks is kept as a character reference (CharacterReferences), as in the data files; writes are
// atomic.
template <class Derived>
class ConfigFile
{
public:
    // Reads the file into the values; see ConfigReadResult for what a failure leaves.
    ConfigReadResult read(const QString &path);
    ConfigReadResult fromBytes(QByteArrayView bytes)
    {
        return readConfigValues(bytes, [this](ConfigValues &v) { static_cast<Derived *>(this)->values(v); });
    }

    QByteArray toBytes() const
    {
        Derived copy = static_cast<const Derived &>(*this);
        return writeConfigValues([&copy](ConfigValues &v) { copy.values(v); });
    }
    // Replaces the file as a whole; on failure the old file stays and the error says why. A file
    // found damaged (see ConfigReadResult::Status::Damaged) is left as it is (Damaged).
    [[nodiscard]] FileWritten write(const QString &path) const;

    bool operator==(const ConfigFile &) const = default;
};

// Why the existing file at path is no config file of ours (no regular file, too large, binary
// bytes, an over-long value), in German; empty when it is one, is missing or cannot be read.
// Such a file is never written over.
QString configFileDamage(const QString &path);

ConfigReadResult readConfigFile(const QString &path, const std::function<ConfigReadResult(QByteArrayView)> &parse);
[[nodiscard]] FileWritten writeConfigFile(const QString &path, const QByteArray &bytes);

template <class Derived>
ConfigReadResult ConfigFile<Derived>::read(const QString &path)
{
    return readConfigFile(path, [this](QByteArrayView bytes) { return fromBytes(bytes); });
}

template <class Derived>
FileWritten ConfigFile<Derived>::write(const QString &path) const
{
    return writeConfigFile(path, toBytes());
}

} // namespace kd
