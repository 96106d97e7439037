#include "record/SequentialReader.h"

#include "record/Cp1252Codec.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace kd {

namespace {

bool isBlank(QChar ch)
{
    return ch == u' ' || ch == u'\t';
}

bool isLineEnd(QChar ch)
{
    return ch == u'\r' || ch == u'\n';
}

// An unquoted whole number, range-checked against [min, max].
// Checked by hand, not by a pattern: every number of every settings file passes here, and a
// pattern match allocates each time.
std::optional<qint64> wholeNumber(const QString &text, qint64 min, qint64 max)
{
    const qsizetype start = text.startsWith(u'+') || text.startsWith(u'-') ? 1 : 0;
    if (start == text.size()
        || !std::all_of(text.begin() + start, text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (!ok || value < min || value > max)
        return std::nullopt;
    return value;
}

std::optional<double> decimalNumber(const QString &text)
{
    static const QRegularExpression pattern(
        QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    if (!pattern.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// "#2024-05-17#" or "#2024-05-17 08:30:00#", read by hand: a pattern is built at its first use,
// which the start pays for before the main window shows.
std::optional<QDateTime> dateLiteral(const QString &text)
{
    const qsizetype size = text.size();
    if ((size != 12 && size != 21) || text.front() != u'#' || text.back() != u'#')
        return std::nullopt;
    // The number of `digits` ASCII digits at `from`, -1 where one is not a digit.
    const auto number = [&text](qsizetype from, int digits) {
        int value = 0;
        for (qsizetype i = from; i < from + digits; ++i) {
            const char16_t c = text.at(i).unicode();
            if (c < u'0' || c > u'9')
                return -1;
            value = value * 10 + (c - u'0');
        }
        return value;
    };
    if (text.at(5) != u'-' || text.at(8) != u'-')
        return std::nullopt;
    const int year = number(1, 4);
    const int month = number(6, 2);
    const int day = number(9, 2);
    if (year < 0 || month < 0 || day < 0)
        return std::nullopt;
    QTime time(0, 0);
    if (size == 21) {
        if (text.at(11) != u' ' || text.at(14) != u':' || text.at(17) != u':')
            return std::nullopt;
        const int hour = number(12, 2);
        const int minute = number(15, 2);
        const int second = number(18, 2);
        if (hour < 0 || minute < 0 || second < 0)
            return std::nullopt;
        time = QTime(hour, minute, second);
    }
    const QDate date(year, month, day);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time, Qt::UTC);
}

std::optional<bool> booleanLiteral(const QString &text)
{
    if (text.compare(u"#TRUE#", Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(u"#FALSE#", Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

std::optional<bool> booleanWord(const QString &text)
{
    if (text.compare(u"True", Qt::CaseInsensitive) == 0 || text.compare(u"Wahr", Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(u"False", Qt::CaseInsensitive) == 0 || text.compare(u"Falsch", Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

std::optional<qint64> integerOf(const QString &text, bool quoted, qint64 min, qint64 max)
{
    if (quoted)
        return std::nullopt;
    if (text.isEmpty())
        return 0;
    if (const auto b = booleanLiteral(text))
        return *b ? -1 : 0;
    return wholeNumber(text, min, max);
}

} // namespace

SequentialReader::SequentialReader(QByteArrayView bytes)
    : m_text(Cp1252Codec::decode(bytes))
{
}

SequentialReader SequentialReader::fromText(const QString &text)
{
    SequentialReader reader;
    reader.m_text = text;
    return reader;
}

bool SequentialReader::atEnd() const
{
    if (m_afterComma)
        return false;
    for (qsizetype i = m_pos; i < m_text.size(); ++i) {
        if (!isBlank(m_text[i]) && !isLineEnd(m_text[i]))
            return false;
    }
    return true;
}

void SequentialReader::consumeSeparator()
{
    m_afterComma = false;
    if (m_pos >= m_text.size())
        return;
    const QChar ch = m_text[m_pos];
    if (ch == u',') {
        ++m_pos;
        m_afterComma = true;
    } else if (ch == u'\r') {
        ++m_pos;
        if (m_pos < m_text.size() && m_text[m_pos] == u'\n')
            ++m_pos;
    } else if (ch == u'\n') {
        ++m_pos;
    }
}

std::optional<SequentialReader::Field> SequentialReader::nextField()
{
    const qsizetype size = m_text.size();
    while (m_pos < size && (isBlank(m_text[m_pos]) || (!m_afterComma && isLineEnd(m_text[m_pos]))))
        ++m_pos;
    if (m_pos >= size) {
        if (!m_afterComma)
            return std::nullopt;
        m_afterComma = false;
        return Field{};
    }

    Field field;
    if (m_text[m_pos] == u'"') {
        field.quoted = true;
        ++m_pos;
        while (m_pos < size) {
            const QChar ch = m_text[m_pos++];
            if (ch == u'"') {
                if (m_pos < size && m_text[m_pos] == u'"') {
                    field.text += u'"';
                    ++m_pos;
                    continue;
                }
                break;
            }
            field.text += ch;
        }
        // Whatever follows the closing quote up to the separator is not part of the value.
        while (m_pos < size && m_text[m_pos] != u',' && !isLineEnd(m_text[m_pos]))
            ++m_pos;
    } else {
        const qsizetype start = m_pos;
        while (m_pos < size && m_text[m_pos] != u',' && !isLineEnd(m_text[m_pos]))
            ++m_pos;
        field.text = m_text.sliced(start, m_pos - start).trimmed();
    }
    consumeSeparator();
    return field;
}

template <typename T>
std::optional<T> SequentialReader::finish(std::optional<T> value)
{
    m_status = value ? Status::Ok : Status::WrongType;
    return value;
}

std::optional<QString> SequentialReader::readText()
{
    const auto field = nextField();
    if (!field) {
        m_status = Status::EndOfFile;
        return std::nullopt;
    }
    return finish(std::optional<QString>(field->text));
}

std::optional<qint16> SequentialReader::readInt()
{
    const auto field = nextField();
    if (!field) {
        m_status = Status::EndOfFile;
        return std::nullopt;
    }
    const auto value = integerOf(field->text, field->quoted, std::numeric_limits<qint16>::min(),
                                 std::numeric_limits<qint16>::max());
    return finish(value ? std::optional<qint16>(qint16(*value)) : std::nullopt);
}

std::optional<qint32> SequentialReader::readLong()
{
    const auto field = nextField();
    if (!field) {
        m_status = Status::EndOfFile;
        return std::nullopt;
    }
    const auto value = integerOf(field->text, field->quoted, std::numeric_limits<qint32>::min(),
                                 std::numeric_limits<qint32>::max());
    return finish(value ? std::optional<qint32>(qint32(*value)) : std::nullopt);
}

std::optional<bool> SequentialReader::readBool()
{
    const auto field = nextField();
    if (!field) {
        m_status = Status::EndOfFile;
        return std::nullopt;
    }
    std::optional<bool> value = booleanWord(field->text);
    if (!value && !field->quoted) {
        if (field->text.isEmpty())
            value = false;
        else if (const auto b = booleanLiteral(field->text))
            value = b;
        else if (const auto n = wholeNumber(field->text, std::numeric_limits<qint64>::min(),
                                            std::numeric_limits<qint64>::max()))
            value = *n != 0;
    }
    return finish(value);
}

std::optional<QDateTime> SequentialReader::readDate()
{
    const auto field = nextField();
    if (!field) {
        m_status = Status::EndOfFile;
        return std::nullopt;
    }
    if (field->quoted)
        return finish(std::optional<QDateTime>());
    if (field->text.isEmpty())
        return finish(std::optional<QDateTime>(QDateTime()));
    return finish(dateLiteral(field->text));
}

std::optional<SequentialValue> SequentialReader::readValue()
{
    const auto field = nextField();
    if (!field) {
        m_status = Status::EndOfFile;
        return std::nullopt;
    }
    const QString &text = field->text;
    std::optional<SequentialValue> value;
    if (field->quoted) {
        value = SequentialValue::text(text);
    } else if (text.isEmpty()) {
        value = SequentialValue();
    } else if (text.size() >= 2 && text.startsWith(u'#') && text.endsWith(u'#')) {
        if (const auto b = booleanLiteral(text))
            value = SequentialValue::boolean(*b);
        else if (const auto d = dateLiteral(text))
            value = SequentialValue::date(*d);
    } else if (const auto n = decimalNumber(text)) {
        value = SequentialValue::number(*n);
    } else {
        value = SequentialValue::text(text);
    }
    return finish(value);
}

bool SequentialReader::skip()
{
    const bool found = nextField().has_value();
    m_status = found ? Status::Ok : Status::EndOfFile;
    return found;
}

} // namespace kd
