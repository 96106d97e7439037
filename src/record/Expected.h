#pragma once

#include <optional>
#include <utility>
#include <variant>

namespace kd {

// The reason a function gives instead of its value, for constructing an Expected.
template<typename E>
struct Unexpected
{
    E error;
};

// A value, or the reason there is none: the part of C++23's std::expected the program needs.
// It reads like std::optional (tests and callers that only ask whether there is a value stay
// as they were), and error() tells a caller that wants to choose its own words why not.
template<typename T, typename E>
class Expected
{
public:
    Expected(T value)
        : m_data(std::in_place_index<0>, std::move(value))
    {
    }
    Expected(Unexpected<E> failure)
        : m_data(std::in_place_index<1>, std::move(failure.error))
    {
    }

    bool has_value() const { return m_data.index() == 0; }
    explicit operator bool() const { return has_value(); }

    // Like std::optional's: the value must be there (value() throws when it is not).
    const T &operator*() const & { return *std::get_if<0>(&m_data); }
    T &operator*() & { return *std::get_if<0>(&m_data); }
    T &&operator*() && { return std::move(*std::get_if<0>(&m_data)); }
    const T *operator->() const { return std::get_if<0>(&m_data); }
    T *operator->() { return std::get_if<0>(&m_data); }
    const T &value() const & { return std::get<0>(m_data); }
    T &&value() && { return std::get<0>(std::move(m_data)); }
    template<typename U>
    T value_or(U &&other) const & { return has_value() ? **this : T(std::forward<U>(other)); }
    template<typename U>
    T value_or(U &&other) && { return has_value() ? std::move(**this) : T(std::forward<U>(other)); }

    // The reason; only when there is no value.
    const E &error() const { return std::get<1>(m_data); }

    // For callers that keep only whether there is a value.
    operator std::optional<T>() const & { return has_value() ? std::optional<T>(**this) : std::nullopt; }
    operator std::optional<T>() && { return has_value() ? std::optional<T>(std::move(**this)) : std::nullopt; }

    // As std::optional compares: equal values, or neither holding one.
    friend bool operator==(const Expected &a, const Expected &b)
    {
        return a.has_value() == b.has_value() && (!a.has_value() || *a == *b);
    }
    friend bool operator==(const Expected &a, const T &b) { return a.has_value() && *a == b; }
    friend bool operator==(const Expected &a, const std::optional<T> &b)
    {
        return a.has_value() == b.has_value() && (!a.has_value() || *a == *b);
    }

private:
    std::variant<T, E> m_data;
};

// Success, or the reason for the failure: the shape of a write and of any step that gives no
// value. Like std::expected<void, E>, a default-constructed one is a success.
template<typename E>
class Expected<void, E>
{
public:
    Expected() = default;
    Expected(Unexpected<E> failure)
        : m_error(std::move(failure.error))
    {
    }

    bool has_value() const { return !m_error.has_value(); }
    explicit operator bool() const { return has_value(); }

    // The reason; only when it failed.
    const E &error() const { return *m_error; }

private:
    std::optional<E> m_error;
};

} // namespace kd
