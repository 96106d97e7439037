#include "record/ConfigFile.h"

#include "record/AtomicFile.h"
#include "record/CharacterReferences.h"
#include "record/FileErrorText.h"
#include "record/SequentialReader.h"
#include "record/SequentialWriter.h"

#include <QFileInfo>

#include <algorithm>

namespace kd {

namespace {

bool isBinaryByte(char c)
{
    const auto b = static_cast<unsigned char>(c);
    return (b < 0x20 && b != '\t' && b != '\r' && b != '\n') || b == 0x7f;
}

// A file the program cannot have written: checked as a whole before any value is taken, so a
// damaged file gives the defaults and none of its damage reaches memory (or, through memory,
// another file).
QString damage(QByteArrayView bytes)
{
    if (bytes.size() > MaxConfigFileBytes)
        return QStringLiteral("Die Datei ist größer, als eine Einstellungsdatei sein kann.");
    for (const char c : bytes) {
        if (isBinaryByte(c))
            return QStringLiteral("Die Datei enthält Binärdaten.");
    }
    SequentialReader values(bytes);
    while (const std::optional<QString> value = values.readText()) {
        if (value->size() > MaxConfigValueLength)
            return QStringLiteral("Die Datei enthält einen Wert, der länger ist als jede Einstellung.");
    }
    return {};
}

// Keeps a written text within what the reader accepts. A character that Windows-1252 lacks
// (the "Ş" of a name, in a path as in a setting) is kept as the data files keep it, as a
// character reference that reads back as typed, so that a stored path leads back to its file.
QString writable(const QString &text)
{
    QString plain = text;
    plain.removeIf([](QChar c) { return c.unicode() < 0x80 && isBinaryByte(char(c.unicode())); });
    // The first `keep` characters; a character beyond the basic plane whole or not at all.
    const auto first = [&plain](qsizetype keep) {
        if (keep > 0 && keep < plain.size() && plain.at(keep - 1).isHighSurrogate())
            --keep;
        return CharacterReferences::escape(QStringView(plain).left(keep));
    };
    qsizetype keep = std::min(plain.size(), MaxConfigValueLength);
    QString out = first(keep);
    while (out.size() > MaxConfigValueLength) {
        keep = std::min(keep - 1, keep * MaxConfigValueLength / out.size());
        out = first(keep);
    }
    return out;
}

QString readable(const QString &text)
{
    return CharacterReferences::unescape(text);
}

SequentialValue writable(const SequentialValue &value)
{
    return value.type() == SequentialValue::Type::Text ? SequentialValue::text(writable(value.toText())) : value;
}

class ValueReader final : public ConfigValues
{
public:
    explicit ValueReader(QByteArrayView bytes)
        : m_in(bytes)
    {
    }

    void text(QString &value) override
    {
        if (stopped())
            return;
        std::optional<QString> read = m_in.readText();
        if (read)
            *read = readable(*read);
        take(read, value);
    }
    void integer(qint16 &value) override
    {
        if (!stopped())
            take(m_in.readInt(), value);
    }
    void longInteger(qint32 &value) override
    {
        if (!stopped())
            take(m_in.readLong(), value);
    }
    void date(QDateTime &value) override
    {
        if (!stopped())
            take(m_in.readDate(), value);
    }
    void variant(SequentialValue &value) override
    {
        if (stopped())
            return;
        std::optional<SequentialValue> read = m_in.readValue();
        if (read && read->type() == SequentialValue::Type::Text)
            *read = SequentialValue::text(readable(read->toText()));
        take(read, value);
    }

    void ignored(ReadAs readAs, const SequentialValue &) override
    {
        if (stopped())
            return;
        bool ok = false;
        switch (readAs) {
        case ReadAs::Text:
            ok = m_in.readText().has_value();
            break;
        case ReadAs::Integer:
            ok = m_in.readInt().has_value();
            break;
        case ReadAs::Boolean:
            ok = m_in.readBool().has_value();
            break;
        case ReadAs::Variant:
            ok = m_in.readValue().has_value();
            break;
        }
        count(ok);
    }

    // Records only group the values on writing; on reading line ends separate like commas.
    void endRecord() override { }

    ConfigReadResult result() const
    {
        ConfigReadResult r;
        r.valuesRead = m_read;
        switch (m_stop) {
        case SequentialReader::Status::Ok:
            r.status = ConfigReadResult::Status::Complete;
            break;
        case SequentialReader::Status::EndOfFile:
            r.status = ConfigReadResult::Status::EndOfFile;
            r.error = QStringLiteral("Die Datei endet vor dem %1. Wert.").arg(m_read + 1);
            break;
        case SequentialReader::Status::WrongType:
            r.status = ConfigReadResult::Status::WrongType;
            r.error = QStringLiteral("Der %1. Wert kann nicht gelesen werden.").arg(m_read + 1);
            break;
        }
        return r;
    }

private:
    // Once a value failed, nothing after it is read.
    bool stopped() const { return m_stop != SequentialReader::Status::Ok; }

    void count(bool ok)
    {
        if (ok)
            ++m_read;
        else
            m_stop = m_in.status();
    }

    template <typename T, typename U>
    void take(std::optional<T> read, U &target)
    {
        if (read)
            target = *read;
        count(read.has_value());
    }

    SequentialReader m_in;
    int m_read = 0;
    SequentialReader::Status m_stop = SequentialReader::Status::Ok;
};

class ValueWriter final : public ConfigValues
{
public:
    void text(QString &value) override { m_out.writeText(writable(value)); }
    void integer(qint16 &value) override { m_out.writeInteger(value); }
    void longInteger(qint32 &value) override { m_out.writeInteger(value); }
    void date(QDateTime &value) override { m_out.writeDate(value); }
    void variant(SequentialValue &value) override { m_out.writeValue(writable(value)); }
    void ignored(ReadAs, const SequentialValue &written) override { m_out.writeValue(writable(written)); }
    void endRecord() override { m_out.endRecord(); }

    QByteArray bytes() const { return m_out.bytes(); }

private:
    SequentialWriter m_out;
};

} // namespace

ConfigReadResult readConfigValues(QByteArrayView bytes, const std::function<void(ConfigValues &)> &values)
{
    if (QString why = damage(bytes); !why.isEmpty()) {
        ConfigReadResult r;
        r.status = ConfigReadResult::Status::Damaged;
        r.error = why;
        return r;
    }
    ValueReader reader(bytes);
    values(reader);
    return reader.result();
}

QByteArray writeConfigValues(const std::function<void(ConfigValues &)> &values)
{
    ValueWriter writer;
    values(writer);
    return writer.bytes();
}

namespace {

QString fileDamage(const QString &path, const QFileInfo &info)
{
    if (!info.isFile())
        return QStringLiteral("%1 ist keine gewöhnliche Datei.").arg(path);
    if (info.size() > MaxConfigFileBytes)
        return QStringLiteral("Die Datei ist größer, als eine Einstellungsdatei sein kann.");
    const std::optional<QByteArray> bytes = AtomicFile::read(path, MaxConfigFileBytes);
    return bytes ? damage(*bytes) : QString();
}

} // namespace

QString configFileDamage(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() ? fileDamage(path, info) : QString();
}

ConfigReadResult readConfigFile(const QString &path, const std::function<ConfigReadResult(QByteArrayView)> &parse)
{
    ConfigReadResult r;
    const QFileInfo info(path);
    if (info.exists() && (!info.isFile() || info.size() > MaxConfigFileBytes)) {
        r.status = ConfigReadResult::Status::Damaged;
        r.error = fileDamage(path, info);
        return r;
    }
    const FileBytes bytes = AtomicFile::read(path, MaxConfigFileBytes + 1);
    if (!bytes) {
        r.status = ConfigReadResult::Status::NotOpened;
        r.error = fileErrorText(bytes.error());
        return r;
    }
    return parse(*bytes);
}

FileWritten writeConfigFile(const QString &path, const QByteArray &bytes)
{
    // The settings a damaged file held are unknown, so it is kept for whoever wants to look at it
    // rather than replaced with the defaults.
    if (!configFileDamage(path).isEmpty())
        return Unexpected<WriteError>{WriteError{WriteError::Code::Damaged, path, 0, 0}};
    return AtomicFile::write(path, bytes);
}

} // namespace kd
