#pragma once

#include "base/Error.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vg {

/// Text that is not JSON, or a value that is not what its reader expects.
class JsonError : public Error {
public:
    using Error::Error;
};

/// A number or a name that no member of an enumeration has: an item of a kind that this game doesn't know.
class UnknownMemberError final : public JsonError {
public:
    using JsonError::JsonError;
};

/// A JSON value. Objects keep the order of their keys, and 64-bit integers stay exact.
class Json final {
public:
    struct Member;
    using Array = std::vector<Json>;
    using Object = std::vector<Member>;

    static constexpr std::size_t MaxTextSize = 32 << 20;
    static constexpr std::size_t MaxValueCount = 2'000'000;
    static constexpr std::size_t MaxDepth = 64;

    /// Throws a JsonError that names `source` and the place for malformed text and for text beyond the limits above.
    static Json Parse(std::string_view text, std::string_view source);

    /// Null.
    Json();
    Json(bool value);
    Json(std::int64_t value);
    Json(std::uint64_t value);
    template <std::signed_integral T> Json(T value) : Json(static_cast<std::int64_t>(value)) {}
    template <std::unsigned_integral T> Json(T value) : Json(static_cast<std::uint64_t>(value)) {}
    /// Keeps the float's shortest decimal form: 0.1f is written as 0.1.
    Json(float value);
    /// JSON has no infinities and no NaN: they become the largest finite number and 0.
    Json(double value);
    Json(std::string value);
    Json(std::string_view value);
    Json(const char* value);
    Json(Array items);
    /// `Json::Object{{"id", id}, {"count", 3}}`
    Json(Object members);

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    // Each of these throws a JsonError when the value is of another kind, or doesn't fit.
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    std::uint64_t AsUInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& AsArray() const;
    const Object& AsObject() const;

    /// The value under `key`; none when there is no such key or this is not an object.
    const Json* Find(std::string_view key) const;
    /// The value under `key`; throws a JsonError when there is none.
    const Json& At(std::string_view key) const;
    /// Adds or replaces a member. Null becomes an object first.
    void Set(std::string_view key, Json value);
    /// Removes a member, and tells whether it was there.
    bool Remove(std::string_view key);
    /// Appends an item. Null becomes an array first.
    void Add(Json item);

    /// Compact text: no spaces, no line breaks.
    std::string Dump() const;

    bool operator==(const Json& other) const;

private:
    template <class T> const T& Expect(std::string_view expected) const;
    [[noreturn]] void ThrowMismatch(std::string_view expected) const;

    // The unsigned alternative only holds what the signed one cannot.
    std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, std::string, Array, Object> _value;
};

struct Json::Member {
    std::string key;
    Json value;

    bool operator==(const Member&) const = default;
};

} // namespace vg
