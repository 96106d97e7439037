#include "record/SequentialWriter.h"

#include "record/Cp1252Codec.h"

#include <QLocale>

#include <cmath>

namespace kd {

void SequentialWriter::separate()
{
    if (m_recordStarted)
        m_text += u',';
    m_recordStarted = true;
}

void SequentialWriter::writeText(QStringView text)
{
    separate();
    m_text += textNotation(text);
}

void SequentialWriter::writeInteger(qint64 value)
{
    separate();
    m_text += QString::number(value);
}

void SequentialWriter::writeBool(bool value)
{
    separate();
    m_text += value ? QStringLiteral("#TRUE#") : QStringLiteral("#FALSE#");
}

void SequentialWriter::writeDate(const QDateTime &date)
{
    separate();
    m_text += dateNotation(date);
}

void SequentialWriter::writeEmpty()
{
    separate();
}

void SequentialWriter::writeValue(const SequentialValue &value)
{
    separate();
    m_text += notation(value);
}

void SequentialWriter::endRecord()
{
    m_text += QStringLiteral("\r\n");
    m_recordStarted = false;
}

QByteArray SequentialWriter::bytes() const
{
    return Cp1252Codec::encode(m_text);
}

QString SequentialWriter::notation(const SequentialValue &value)
{
    switch (value.type()) {
    case SequentialValue::Type::Empty:
        return {};
    case SequentialValue::Type::Text:
        return textNotation(value.toText());
    case SequentialValue::Type::Number:
        return numberNotation(value.toNumber());
    case SequentialValue::Type::Boolean:
        return value.toBool() ? QStringLiteral("#TRUE#") : QStringLiteral("#FALSE#");
    case SequentialValue::Type::Date:
        return dateNotation(value.toDate());
    }
    return {};
}

QString SequentialWriter::textNotation(QStringView text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += u'"';
    for (const QChar ch : text) {
        if (ch == u'"')
            out += u'"';
        out += ch;
    }
    out += u'"';
    return out;
}

QString SequentialWriter::dateNotation(const QDateTime &date)
{
    if (!date.isValid())
        return {};
    QString out = u'#' + date.date().toString(u"yyyy-MM-dd");
    if (date.time() != QTime(0, 0))
        out += u' ' + date.time().toString(u"HH:mm:ss");
    return out + u'#';
}

QString SequentialWriter::numberNotation(double number)
{
    if (!std::isfinite(number))
        return QStringLiteral("0");
    if (number == std::trunc(number) && std::fabs(number) < 1e15)
        return QString::number(qint64(number));
    return QString::number(number, 'g', QLocale::FloatingPointShortest);
}

} // namespace kd
