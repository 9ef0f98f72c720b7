#include "base/records/TypeInfo.h"

#include "base/records/Json.h"
#include "base/records/JsonWriting.h"
#include "base/records/Reflect.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace vg {

Json TypeInfo::TextToJson(std::string_view text) const { return Json::Parse(text, "the text"); }
Json TypeInfo::NumberToJson(double number) const { return number; }
void TypeInfo::WriteText(const void* value, std::string& text) const { text += Write(value).Dump(); }

namespace detail {
namespace {

/// Runs `read` one step further from the root. A failure leaves the step in the context, for the error message.
void ReadAt(ReadContext& context, std::string_view step, const auto& read) {
    const std::size_t parentLength = context.place.size();
    if (parentLength > 0 && !step.starts_with('[')) context.place += '.';
    context.place += step;
    read();
    context.place.resize(parentLength);
}

/// Holds a value to `min` and `max`, as told by `measure`: an error, or brought to the nearer end and told.
/// `item` is the index of an item of a list, which the place of the report ends with; the list's own place is that of
/// an error.
void Limit(const TypeInfo& type, void* value, double measure, double min, double max, std::string_view what,
           std::string_view item, ReadContext& context) {
    if (measure >= min && measure <= max) return;
    const std::string problem = fmt::format("{} not from {} to {}", what, min, max);
    if (!context.outOfRange) throw JsonError("{}{}", item.empty() ? "" : fmt::format("{}: ", item), problem);
    type.Clamp(value, {{}, min, max});
    const std::string place = context.place + std::string(item);
    context.outOfRange->push_back(place.empty() ? problem : fmt::format("{}: {}", place, problem));
}

/// Checks a value that has been read against its range, and the items of a list of numbers against theirs.
void CheckRange(const TypeInfo& type, const FieldRange& range, void* value, ReadContext& context) {
    const std::optional<double> measure = type.Measure(value);
    if (!measure) return;
    const auto* list = dynamic_cast<const ListType*>(&type);
    if (!list) {
        Limit(type, value, *measure, range.min, range.max, fmt::format("{} is", type.Write(value).Dump()), "", context);
        return;
    }
    Limit(type, value, *measure, range.min, range.max, fmt::format("{} items are", *measure), "", context);
    if (std::isinf(range.itemMin) && std::isinf(range.itemMax)) return;
    std::size_t index = 0;
    list->ForEachItem(value, [&](void* item) {
        if (const std::optional<double> number = list->Item().Measure(item))
            Limit(list->Item(), item, *number, range.itemMin, range.itemMax,
                  fmt::format("{} is", list->Item().Write(item).Dump()), fmt::format("[{}]", index), context);
        ++index;
    });
}

/// Tells of a field that a fresh record lacks, where the default that it keeps lies outside its range, and so of each
/// such field of a record that it holds.
void TellGap(const FieldInfo& field, void* value, ReadContext& context) {
    const TypeInfo& type = field.type();
    const std::optional<double> measure = field.range ? type.Measure(value) : std::nullopt;
    if (measure && (*measure < field.range->min || *measure > field.range->max))
        context.outOfRange->push_back(fmt::format("{}: missing, where it must be from {} to {}", context.place,
                                                  field.range->min, field.range->max));
    if (const auto* record = dynamic_cast<const RecordType*>(&type))
        for (const FieldInfo& inner : record->Fields())
            ReadAt(context, inner.name, [&] { TellGap(inner, inner.access(value), context); });
}

/// Runs `read` for a value that was made for it.
void ReadNew(ReadContext& context, const auto& read) {
    const bool wasFresh = std::exchange(context.fresh, true);
    read();
    context.fresh = wasFresh;
}

template <class T> std::optional<T> ParseWhole(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

template <class T> T Narrow(const Json& json) {
    if constexpr (std::is_same_v<T, std::uint64_t>) return json.AsUInt64();
    const std::int64_t value = json.AsInt64();
    if (!std::in_range<T>(value)) throw JsonError("{} is out of range", value);
    return static_cast<T>(value);
}

} // namespace

void ReadFresh(const TypeInfo& type, const Json& json, void* value, ReadContext& context) {
    if (context.missingKeys == MissingKeys::Zero) type.Zero(value);
    type.Read(json, value, context);
}

std::string_view TrimBlanks(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(Blanks);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

// Integers are copied as bytes, because an enumeration may not be accessed through a pointer to its underlying type.

template <class F> decltype(auto) IntegerType::WithStorageType(F function) const {
    switch (_size) {
    case 1: return _isSigned ? function(std::int8_t{}) : function(std::uint8_t{});
    case 2: return _isSigned ? function(std::int16_t{}) : function(std::uint16_t{});
    case 4: return _isSigned ? function(std::int32_t{}) : function(std::uint32_t{});
    default: return _isSigned ? function(std::int64_t{}) : function(std::uint64_t{});
    }
}

Json IntegerType::Write(const void* value) const {
    return WithStorageType([value](auto number) {
        std::memcpy(&number, value, sizeof number);
        return Json(number);
    });
}

void IntegerType::WriteText(const void* value, std::string& text) const {
    WithStorageType([&](auto number) {
        std::memcpy(&number, value, sizeof number);
        if (std::in_range<std::int64_t>(number))
            return JsonWriting::AppendInteger(text, static_cast<std::int64_t>(number));
        char digits[24];
        text.append(digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr);
    });
}

void IntegerType::Read(const Json& json, void* value, ReadContext& context) const {
    if (json.IsString() && !_names.empty()) {
        const auto member = FindEnumValue(_names, json.AsString(), LetterCase::Ignore);
        if (!member)
            throw UnknownMemberError("\"{:.40}\" is not one of its names, such as {}", json.AsString(), _names[0].name);
        return Read(*member, value, context);
    }
    WithStorageType([&]<class T>(T number) {
        number = Narrow<T>(json);
        // A number that names no member would index past every table that is kept by member.
        if (!_names.empty() &&
            std::ranges::find(_names, static_cast<std::int64_t>(number), &EnumEntry::value) == _names.end())
            throw UnknownMemberError("{} is not one of its members, such as {} ({})", static_cast<std::int64_t>(number),
                                     _names[0].value, _names[0].name);
        std::memcpy(value, &number, sizeof number);
    });
}

void IntegerType::Zero(void* value) const { std::memset(value, 0, _size); }

std::optional<double> IntegerType::Measure(const void* value) const {
    return WithStorageType([value](auto number) {
        std::memcpy(&number, value, sizeof number);
        return static_cast<double>(number);
    });
}

void IntegerType::Clamp(void* value, const FieldRange& range) const {
    WithStorageType([&]<class T>(T number) {
        std::memcpy(&number, value, sizeof number);
        // Ends beyond the type's own limits stop at those.
        const auto end = [](double bound) {
            if (bound <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
            if (bound >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
            return static_cast<T>(bound);
        };
        number = std::clamp(number, end(std::ceil(range.min)), end(std::floor(range.max)));
        std::memcpy(value, &number, sizeof number);
    });
}

Json IntegerType::TextToJson(std::string_view text) const {
    text = TrimBlanks(text);
    if (const auto number = ParseWhole<std::int64_t>(text)) return *number;
    if (const auto large = ParseWhole<std::uint64_t>(text)) return *large;
    if (_names.empty()) throw JsonError("\"{:.40}\" is not a whole number", text);
    return text;
}

Json IntegerType::NumberToJson(double number) const { return std::trunc(number); }

const FieldInfo* RecordType::FindField(std::string_view name) const {
    const auto found = std::ranges::find(_fields, name, &FieldInfo::name);
    return found == _fields.end() ? nullptr : &*found;
}

void BringIntoRange(const TypeInfo& type, void* value, const FieldRange& range, std::string_view place,
                    std::vector<std::string>& outOfRange) {
    ReadContext context{MissingKeys::Default, std::string(place), &outOfRange};
    CheckRange(type, range, value, context);
}

Json RecordType::Write(const void* value) const {
    Json::Object members;
    members.reserve(_fields.size());
    for (const FieldInfo& field : _fields)
        members.push_back({std::string(field.name), field.type().Write(field.access(const_cast<void*>(value)))});
    return members;
}

void RecordType::WriteText(const void* value, std::string& text) const {
    text += '{';
    for (const FieldInfo& field : _fields) {
        if (&field != _fields.data()) text += ',';
        JsonWriting::AppendString(text, field.name);
        text += ':';
        field.type().WriteText(field.access(const_cast<void*>(value)), text);
    }
    text += '}';
}

void RecordType::Read(const Json& json, void* value, ReadContext& context) const {
    for (const Json::Member& member : json.AsObject()) {
        const FieldInfo* field = FindField(member.key);
        if (!field) continue;
        // Null empties an optional field. For all others it counts as a missing key, except in a save: that is written
        // whole by the game, and a null in it means damage.
        if (member.value.IsNull() && !dynamic_cast<const OptionalType*>(&field->type())) {
            if (context.gapsRefused) {
                ReadAt(context, field->name, [&] {
                    context.outOfRange->push_back(fmt::format("{}: null where a value belongs", context.place));
                });
                continue;
            }
            if (context.missingKeys != MissingKeys::Zero) continue;
            ReadAt(context, field->name, [] { throw JsonError("null where a value belongs"); });
        }
        ReadAt(context, field->name, [&] {
            void* address = field->access(value);
            field->type().Read(member.value, address, context);
            if (field->range) CheckRange(field->type(), *field->range, address, context);
        });
    }
    if (!context.gapsRefused || !context.fresh) return;
    for (const FieldInfo& field : _fields)
        if (!json.Find(field.name)) ReadAt(context, field.name, [&] { TellGap(field, field.access(value), context); });
}

void RecordType::Zero(void* value) const {
    for (const FieldInfo& field : _fields) field.type().Zero(field.access(value));
}

Json ListType::Write(const void* value) const {
    Json::Array items;
    _access.forEach(value, [&](const void* item) { items.push_back(_item().Write(item)); });
    return items;
}

void ListType::WriteText(const void* value, std::string& text) const {
    text += '[';
    bool first = true;
    _access.forEach(value, [&](const void* item) {
        if (!std::exchange(first, false)) text += ',';
        _item().WriteText(item, text);
    });
    text += ']';
}

void ListType::Read(const Json& json, void* value, ReadContext& context) const {
    const Json::Array& items = json.AsArray();
    _access.clear(value);
    std::size_t index = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const auto fill = [&](void* item) {
            ReadAt(context, fmt::format("[{}]", i),
                   [&] { ReadNew(context, [&] { ReadFresh(_item(), items[i], item, context); }); });
        };
        // What a failed read leaves in the context, to be put back when the item is set aside.
        const std::size_t placeLength = context.place.size();
        const bool wasFresh = context.fresh;
        const std::size_t told = context.outOfRange ? context.outOfRange->size() : 0;
        try {
            if (!_access.add(value, index, fill))
                throw JsonError("expected at most {} items, found {}", i, items.size());
            ++index;
        } catch (const UnknownMemberError& error) {
            if (!context.setAside) throw;
            context.setAside->push_back(
                fmt::format("{}[{}]: at {}: {}", context.place.substr(0, placeLength), i, context.place, error.what()));
            context.place.resize(placeLength);
            context.fresh = wasFresh;
            if (context.outOfRange) context.outOfRange->resize(told);
        }
    }
}

std::optional<double> ListType::Measure(const void* value) const { return static_cast<double>(_access.size(value)); }

void ListType::Clamp(void* value, const FieldRange& range) const {
    _access.truncate(value, static_cast<std::size_t>(std::max(range.max, 0.0)));
}

Json ListType::TextToJson(std::string_view text) const {
    text = TrimBlanks(text);
    if (text.starts_with('[')) return TypeInfo::TextToJson(text);
    Json::Array items;
    while (!text.empty()) {
        const std::string_view item = text.substr(0, text.find(','));
        items.push_back(_item().TextToJson(TrimBlanks(item)));
        text.remove_prefix(std::min(item.size() + 1, text.size()));
    }
    return items;
}

Json MapType::Write(const void* value) const {
    Json::Object members;
    _access.forEach(value, [&](const void* key, const void* item) {
        const Json name = _key().Write(key);
        members.push_back({name.IsString() ? name.AsString() : name.Dump(), _item().Write(item)});
    });
    return members;
}

void MapType::WriteText(const void* value, std::string& text) const {
    text += '{';
    bool first = true;
    _access.forEach(value, [&](const void* key, const void* item) {
        if (!std::exchange(first, false)) text += ',';
        // A key is always a string: a number is written in quotes.
        const bool isNumber = dynamic_cast<const IntegerType*>(&_key()) != nullptr;
        if (isNumber) text += '"';
        if (isNumber || &_key() == &TypeOf<std::string>()) {
            _key().WriteText(key, text);
        } else {
            const Json name = _key().Write(key);
            JsonWriting::AppendString(text, name.IsString() ? name.AsString() : name.Dump());
        }
        if (isNumber) text += '"';
        text += ':';
        _item().WriteText(item, text);
    });
    text += '}';
}

void MapType::Read(const Json& json, void* value, ReadContext& context) const {
    const Json::Object& members = json.AsObject();
    _access.clear(value);
    for (const Json::Member& member : members) {
        const auto fill = [&](void* key, void* item) {
            _key().Read(_key().TextToJson(member.key), key, context);
            ReadNew(context, [&] { ReadFresh(_item(), member.value, item, context); });
        };
        ReadAt(context, member.key, [&] { _access.add(value, fill); });
    }
}

Json OptionalType::Write(const void* value) const {
    const void* item = _access.peek(value);
    return item ? _item().Write(item) : Json();
}

void OptionalType::WriteText(const void* value, std::string& text) const {
    if (const void* item = _access.peek(value))
        _item().WriteText(item, text);
    else
        text += "null";
}

void OptionalType::Read(const Json& json, void* value, ReadContext& context) const {
    if (json.IsNull())
        _access.reset(value);
    else if (_access.peek(value))
        ReadFresh(_item(), json, _access.ensure(value), context);
    else
        ReadNew(context, [&] { ReadFresh(_item(), json, _access.ensure(value), context); });
}

Json OptionalType::TextToJson(std::string_view text) const {
    return TrimBlanks(text).empty() ? Json() : _item().TextToJson(text);
}

Json OptionalType::NumberToJson(double number) const { return _item().NumberToJson(number); }

std::optional<double> OptionalType::Measure(const void* value) const {
    const void* item = _access.peek(value);
    return item ? _item().Measure(item) : std::nullopt;
}

void OptionalType::Clamp(void* value, const FieldRange& range) const {
    if (_access.peek(value)) _item().Clamp(_access.ensure(value), range);
}

} // namespace detail
} // namespace vg
