#pragma once

// A record is a struct with a `BOOST_DESCRIBE_STRUCT` list. That one list gives its JSON form and set-by-name.
// Fields may be bools, numbers, strings, enumerations, records, Vec2, Rect, Color, Curve and Json, and optionals,
// sequences, sets and maps of those. A field that the list leaves out is never written or read.
//
// Input that doesn't fit throws a JsonError that names the source and the place, and changes nothing. So does a value
// outside the range that its record declares for it (VG_DESCRIBE_RANGES), unless the reader asks for such values to
// be brought into range and told.

#include "base/records/Json.h"
#include "base/records/Reflect.h"

namespace vg {
namespace detail {

/// With `setAside`, an item of a list that holds a member of no enumeration is left out of the list, and told there.
void ReadRoot(const TypeInfo& type, const Json& json, void* value, MissingKeys missingKeys, std::string_view source,
              std::vector<std::string>* outOfRange = nullptr, bool gapsRefused = false,
              std::vector<std::string>* setAside = nullptr);
void ReadText(const TypeInfo& type, std::string_view text, void* value, std::string_view source);
bool SetField(const RecordType& type, void* record, std::string_view name, std::string_view text);
bool SetField(const RecordType& type, void* record, std::string_view name, double number);

} // namespace detail

template <class T> Json ToJson(const T& value) { return TypeOf<T>().Write(&value); }

/// Compact, with keys in the order of the list and enumerations as numbers.
template <class T> std::string ToJsonText(const T& value) {
    std::string text;
    TypeOf<T>().WriteText(&value, text);
    return text;
}

/// Appends what ToJsonText gives, for a string that is written again and again and keeps its room.
template <class T> void AppendJsonText(std::string& text, const T& value) { TypeOf<T>().WriteText(&value, text); }

/// `source` says where the JSON is from, for errors. Unknown keys are ignored; enumerations may be given by name.
template <class T> T FromJson(const Json& json, std::string_view source, MissingKeys missing = MissingKeys::Default) {
    T value{};
    detail::ReadRoot(TypeOf<T>(), json, &value, missing, source);
    return value;
}

template <class T>
T FromJsonText(std::string_view text, std::string_view source, MissingKeys missing = MissingKeys::Default) {
    return FromJson<T>(Json::Parse(text, source), source, missing);
}

/// Overwrites the fields that `json` has keys for, at any depth, and keeps the others. With `outOfRange`, a value
/// outside its range is brought to the nearer end and told there, each with its place, in place of an error.
template <class T>
void OverlayJson(T& target, const Json& json, std::string_view source, std::vector<std::string>* outOfRange = nullptr) {
    T changed = target;
    detail::ReadRoot(TypeOf<T>(), json, &changed, MissingKeys::Keep, source, outOfRange);
    target = std::move(changed);
}

/// Brings a value that no record's field holds, such as the list at the root of a file, into `range` as a field's range
/// would, and tells of it in `outOfRange` under `place`: a list keeps its first items.
template <class T>
void BringIntoRange(T& value, const FieldRange& range, std::string_view place, std::vector<std::string>& outOfRange) {
    detail::BringIntoRange(TypeOf<T>(), &value, range, place, outOfRange);
}

/// Overlays settings from outside as OverlayJson does with `refused`, which then also tells of each null and of each
/// number that a new item of a list lacks where its default is outside its range: a value that the sender left out or
/// emptied is no more taken than one outside its range.
template <class T>
void OverlayFetched(T& target, const Json& json, std::string_view source, std::vector<std::string>& refused) {
    T changed = target;
    detail::ReadRoot(TypeOf<T>(), json, &changed, MissingKeys::Keep, source, &refused, true);
    target = std::move(changed);
}

/// Reads a designer's plain text: `1.5`, `true`, `Epic`, `3 4`, `#ff8800`, a list as `a, b, c`, a record as JSON.
template <class T> T FromText(std::string_view text, std::string_view source) {
    T value{};
    detail::ReadText(TypeOf<T>(), text, &value, source);
    return value;
}

/// Sets the named field from plain text, as FromText reads it. False when the record has no such field.
template <DescribedRecord T> bool SetField(T& record, std::string_view name, std::string_view text) {
    return detail::SetField(detail::RecordTypeOf<T>(), &record, name, text);
}

/// Sets the named field from a number: an integer or an enumeration drops the fraction, a bool is true above 0.
/// False when the record has no such field.
template <DescribedRecord T> bool SetField(T& record, std::string_view name, double number) {
    return detail::SetField(detail::RecordTypeOf<T>(), &record, name, number);
}

template <DescribedRecord T> bool HasField(std::string_view name) {
    return detail::RecordTypeOf<T>().FindField(name) != nullptr;
}

} // namespace vg
