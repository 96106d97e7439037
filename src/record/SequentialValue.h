#pragma once

#include <QDateTime>
#include <QString>

#include <variant>

namespace kd {

// One value of the sequential notation as an untyped ("variant") variable holds it: nothing
// (never set), a text, a number, a Boolean or a date. It is written back in the notation of
// what it holds, so a value that is only passed through keeps its form.
class SequentialValue
{
public:
    enum class Type { Empty, Text, Number, Boolean, Date };

    SequentialValue() = default;
    static SequentialValue text(const QString &text);
    static SequentialValue number(double number);
    static SequentialValue boolean(bool value);
    // A null date gives an empty value.
    static SequentialValue date(const QDateTime &date);

    Type type() const { return Type(m_value.index()); }
    bool isEmpty() const { return type() == Type::Empty; }

    // The held value, or the type's empty value when another type is held.
    QString toText() const;
    double toNumber() const;
    bool toBool() const;
    QDateTime toDate() const;

    // Readable form for test failures and logs, e.g. Text("a"), Number(25), Empty.
    QString describe() const;

    bool operator==(const SequentialValue &other) const = default;

private:
    std::variant<std::monostate, QString, double, bool, QDateTime> m_value;
};

} // namespace kd
