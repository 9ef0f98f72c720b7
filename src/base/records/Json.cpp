/*
 * Stores one JSON value in a variant and gives checked access to it. The constructors bring
 * numbers into a set form, so no NaN or infinity is stored and equal integers share one
 * alternative. The As readers accept another kind of number where it fits, and otherwise end in
 * ThrowMismatch. At and Set go through Find, so they agree on which member a repeated key means.
 */
#include "base/records/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace vg {
namespace {

template <std::floating_point T> T Finite(T value) {
    constexpr T Largest = std::numeric_limits<T>::max();
    // std::clamp lets NaN through, so it is tested first. The limit is that of T: an infinite
    // float becomes the largest float, not the largest double.
    return std::isnan(value) ? 0 : std::clamp(value, -Largest, Largest);
}

/// The double that reads like the float: a plain conversion would turn 0.1f into 0.10000000149011612.
double WidenDecimal(float value) {
    // The shortest form of a float is far below 32 characters, so to_chars can't run out of room.
    std::array<char, 32> text{};
    const char* end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    double wide = 0;
    std::from_chars(text.data(), end, wide);
    return wide;
}

} // namespace

Json::Json() = default;
Json::Json(bool value) : _value(value) {}
Json::Json(std::int64_t value) : _value(value) {}
Json::Json(float value) : _value(WidenDecimal(Finite(value))) {}
Json::Json(double value) : _value(Finite(value)) {}
Json::Json(std::string value) : _value(std::move(value)) {}
Json::Json(std::string_view value) : _value(std::string(value)) {}
Json::Json(const char* value) : _value(std::string(value)) {}
Json::Json(Array items) : _value(std::move(items)) {}
Json::Json(Object members) : _value(std::move(members)) {}

Json::Json(std::uint64_t value) : _value(value) {
    // Moves to the signed alternative when the number fits, so that 5 from an unsigned source
    // equals 5 from a signed one. Only 2^63 and above stay unsigned.
    if (std::in_range<std::int64_t>(value)) _value = static_cast<std::int64_t>(value);
}

Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

bool Json::IsNull() const { return std::holds_alternative<std::monostate>(_value); }
bool Json::IsBool() const { return std::holds_alternative<bool>(_value); }
bool Json::IsString() const { return std::holds_alternative<std::string>(_value); }
bool Json::IsArray() const { return std::holds_alternative<Array>(_value); }
bool Json::IsObject() const { return std::holds_alternative<Object>(_value); }

bool Json::IsNumber() const {
    return std::holds_alternative<std::int64_t>(_value) || std::holds_alternative<std::uint64_t>(_value) ||
           std::holds_alternative<double>(_value);
}

template <class T> const T& Json::Expect(std::string_view expected) const {
    if (const T* value = std::get_if<T>(&_value)) return *value;
    ThrowMismatch(expected);
}

void Json::ThrowMismatch(std::string_view expected) const {
    // Texts are not quoted: they may be long, or private.
    const std::string found = IsString() ? "a string" : IsArray() ? "an array" : IsObject() ? "an object" : Dump();
    throw JsonError("expected {}, found {}", expected, found);
}

bool Json::AsBool() const { return Expect<bool>("true or false"); }
const std::string& Json::AsString() const { return Expect<std::string>("a string"); }
const Json::Array& Json::AsArray() const { return Expect<Array>("an array"); }
const Json::Object& Json::AsObject() const { return Expect<Object>("an object"); }

int Json::AsInt() const {
    const std::int64_t value = AsInt64();
    if (!std::in_range<int>(value)) ThrowMismatch("a 32-bit whole number");
    return static_cast<int>(value);
}

std::int64_t Json::AsInt64() const {
    const double* real = std::get_if<double>(&_value);
    // A real number without a fraction counts as whole: 3.0 reads as 3, while 3.5 throws. The
    // bound keeps the cast in range, as 2^63 doesn't fit in a signed 64-bit integer.
    if (real && *real == std::trunc(*real) && std::abs(*real) < 0x1p63) return static_cast<std::int64_t>(*real);
    return Expect<std::int64_t>("a whole number");
}

std::uint64_t Json::AsUInt64() const {
    // Comes first because AsInt64 throws for the unsigned alternative.
    if (const auto* large = std::get_if<std::uint64_t>(&_value)) return *large;
    const std::int64_t value = AsInt64();
    if (value < 0) ThrowMismatch("a whole number of 0 or more");
    return static_cast<std::uint64_t>(value);
}

float Json::AsFloat() const {
    const auto value = static_cast<float>(AsDouble());
    // Stored numbers are finite, so an infinity here means that the cast overflowed, as it does
    // for 1e39.
    if (std::isinf(value)) ThrowMismatch("a 32-bit number");
    return value;
}

double Json::AsDouble() const {
    // A double is exact for whole numbers only up to 2^53; larger ones may be rounded here, but
    // not by AsInt64.
    if (const auto* whole = std::get_if<std::int64_t>(&_value)) return static_cast<double>(*whole);
    if (const auto* large = std::get_if<std::uint64_t>(&_value)) return static_cast<double>(*large);
    return Expect<double>("a number");
}

const Json* Json::Find(std::string_view key) const {
    if (!IsObject()) return nullptr;
    // From the back, so that the last of a repeated key wins.
    const Object& members = AsObject();
    const auto found = std::ranges::find(members.rbegin(), members.rend(), key, &Member::key);
    return found == members.rend() ? nullptr : &found->value;
}

const Json& Json::At(std::string_view key) const {
    if (const Json* value = Find(key)) return *value;
    ThrowMismatch(fmt::format("an object with \"{}\"", key));
}

void Json::Set(std::string_view key, Json value) {
    if (IsNull()) _value = Object{};
    if (!IsObject()) ThrowMismatch("an object");
    // Replaces the last of a repeated key, the one that Find will give again. The cast is sound
    // because Set is not const, so neither is the member.
    if (const Json* present = Find(key))
        const_cast<Json&>(*present) = std::move(value);
    else
        std::get<Object>(_value).push_back({std::string(key), std::move(value)});
}

bool Json::Remove(std::string_view key) {
    Object* members = std::get_if<Object>(&_value);
    // Erases every member with the key, or an earlier duplicate would come to light in place of
    // the last.
    return members && std::erase_if(*members, [key](const Member& member) { return member.key == key; }) > 0;
}

// The item comes by value, so an array can be added to itself: the copy is made before the array
// grows.
void Json::Add(Json item) {
    if (IsNull()) _value = Array{};
    if (!IsArray()) ThrowMismatch("an array");
    std::get<Array>(_value).push_back(std::move(item));
}

// The alternatives must match as well as the values, so 1 and 1.0 differ. Objects are equal only
// with their members in the same order.
bool Json::operator==(const Json& other) const { return _value == other._value; }

} // namespace vg
