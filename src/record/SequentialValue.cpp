#include "record/SequentialValue.h"

#include <QLocale>

namespace kd {

SequentialValue SequentialValue::text(const QString &text)
{
    SequentialValue v;
    v.m_value = text;
    return v;
}

SequentialValue SequentialValue::number(double number)
{
    SequentialValue v;
    v.m_value = number;
    return v;
}

SequentialValue SequentialValue::boolean(bool value)
{
    SequentialValue v;
    v.m_value = value;
    return v;
}

SequentialValue SequentialValue::date(const QDateTime &date)
{
    SequentialValue v;
    if (date.isValid())
        v.m_value = date;
    return v;
}

QString SequentialValue::toText() const
{
    const QString *text = std::get_if<QString>(&m_value);
    return text ? *text : QString();
}

double SequentialValue::toNumber() const
{
    const double *number = std::get_if<double>(&m_value);
    return number ? *number : 0.0;
}

bool SequentialValue::toBool() const
{
    const bool *value = std::get_if<bool>(&m_value);
    return value ? *value : false;
}

QDateTime SequentialValue::toDate() const
{
    const QDateTime *date = std::get_if<QDateTime>(&m_value);
    return date ? *date : QDateTime();
}

QString SequentialValue::describe() const
{
    switch (type()) {
    case Type::Empty:
        return QStringLiteral("Empty");
    case Type::Text:
        return QStringLiteral("Text(\"") + toText() + QStringLiteral("\")");
    case Type::Number:
        return QStringLiteral("Number(") + QString::number(toNumber(), 'g', QLocale::FloatingPointShortest)
            + QStringLiteral(")");
    case Type::Boolean:
        return toBool() ? QStringLiteral("Boolean(true)") : QStringLiteral("Boolean(false)");
    case Type::Date:
        return QStringLiteral("Date(") + toDate().toString(Qt::ISODate) + QStringLiteral(")");
    }
    return {};
}

} // namespace kd
