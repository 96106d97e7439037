#include "record/ConfigFile.h"

#include "record/AtomicFile.h"
#include "record/SequentialReader.h"
#include "record/SequentialWriter.h"

namespace kd {

namespace {

class ValueReader final : public ConfigValues
{
public:
    explicit ValueReader(QByteArrayView bytes)
        : m_in(bytes)
    {
    }

    void text(QString &value) override
    {
        if (!stopped())
            take(m_in.readText(), value);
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
        if (!stopped())
            take(m_in.readValue(), value);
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
            r.error = QStringLiteral("The file ends before value %1.").arg(m_read + 1);
            break;
        case SequentialReader::Status::WrongType:
            r.status = ConfigReadResult::Status::WrongType;
            r.error = QStringLiteral("Value %1 cannot be read.").arg(m_read + 1);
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
    void text(QString &value) override { m_out.writeText(value); }
    void integer(qint16 &value) override { m_out.writeInteger(value); }
    void longInteger(qint32 &value) override { m_out.writeInteger(value); }
    void date(QDateTime &value) override { m_out.writeDate(value); }
    void variant(SequentialValue &value) override { m_out.writeValue(value); }
    void ignored(ReadAs, const SequentialValue &written) override { m_out.writeValue(written); }
    void endRecord() override { m_out.endRecord(); }

    QByteArray bytes() const { return m_out.bytes(); }

private:
    SequentialWriter m_out;
};

} // namespace

ConfigReadResult readConfigValues(QByteArrayView bytes, const std::function<void(ConfigValues &)> &values)
{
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

ConfigReadResult readConfigFile(const QString &path, const std::function<ConfigReadResult(QByteArrayView)> &parse)
{
    QString error;
    const std::optional<QByteArray> bytes = AtomicFile::read(path, &error);
    if (!bytes) {
        ConfigReadResult r;
        r.status = ConfigReadResult::Status::NotOpened;
        r.error = error;
        return r;
    }
    return parse(*bytes);
}

bool writeConfigFile(const QString &path, const QByteArray &bytes, QString *error)
{
    return AtomicFile::write(path, bytes, error);
}

} // namespace kd
