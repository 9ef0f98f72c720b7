#pragma once

// How values of each type are written, read and set, compiled once. Reflect.h binds C++ types to these classes;
// everyday code uses Records.h and needs neither.

#include "base/records/EnumNames.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace vg {

class Json;

/// What a field holds after reading JSON that lacks its key.
enum class MissingKeys {
    /// 0, false or empty, and null is an error. For saves, whose migrations recognise the fields that an older file
    /// didn't have, and which the game writes whole.
    Zero,
    /// What the constructor gave it. For tables.
    Default,
    /// What it held before. Lists and maps that are present are replaced whole. For remote settings.
    Keep,
};

/// The values that a number may hold, or the count of items that a list may hold, both ends included; for a list of
/// numbers also the values of its items. A record declares them for its fields with VG_DESCRIBE_RANGES, beside its
/// field list.
struct FieldRange {
    std::string_view field;
    double min;
    double max;
    double itemMin = -std::numeric_limits<double>::infinity();
    double itemMax = std::numeric_limits<double>::infinity();
};

/// The state of one read: its mode, and the way from the root to the value being read, for error messages.
struct ReadContext {
    MissingKeys missingKeys;
    std::string place;
    /// Where a value out of its range is told, once brought to the nearer end. Without it such a value is an error.
    std::vector<std::string>* outOfRange = nullptr;
    /// For settings from outside, which `outOfRange` then tells of too: a null, and a number that a new record lacks
    /// where its default lies outside its range, are refused there rather than skipped or left at that default.
    bool gapsRefused = false;
    /// Whether the record being read was made for this read, as an item of a list is: a key that it lacks leaves the
    /// default of its type, not a value that was read and checked before.
    bool fresh = false;
    /// Where an item of a list that holds a member of no enumeration is told, once left out of its list: a save keeps
    /// the rest of what it holds. Without it such an item is an error.
    std::vector<std::string>* setAside = nullptr;
};

/// The operations of one type, on values known by their address. They throw a JsonError for input that doesn't fit.
class TypeInfo {
public:
    virtual Json Write(const void* value) const = 0;
    /// Appends the text that `Write(value).Dump()` gives, with no tree on the way. By default through the tree.
    virtual void WriteText(const void* value, std::string& text) const;
    virtual void Read(const Json& json, void* value, ReadContext& context) const = 0;
    virtual void Zero(void* value) const = 0;
    /// What a designer's plain text stands for, as JSON for Read. By default the text is JSON already.
    virtual Json TextToJson(std::string_view text) const;
    /// What a table's number stands for, as JSON for Read.
    virtual Json NumberToJson(double number) const;
    /// What a range bounds: the value of a number, the count of a list. None for the other types.
    virtual std::optional<double> Measure(const void* /*value*/) const { return std::nullopt; }
    /// Brings a value that Measure finds outside `range` to the nearer end: a list keeps its first items.
    virtual void Clamp(void* /*value*/, const FieldRange& /*range*/) const {}

protected:
    ~TypeInfo() = default;
};

namespace detail {

/// A borrowed callback. Unlike std::function it costs next to nothing to compile, and there is one for every list.
template <class... Args> class Visitor final {
public:
    template <class F>
    Visitor(const F& function)
        : _function(&function), _call([](const void* f, Args... args) { (*static_cast<const F*>(f))(args...); }) {}

    void operator()(Args... args) const { _call(_function, args...); }

private:
    const void* _function;
    void (*_call)(const void*, Args...);
};

/// Types refer to each other through functions, so that a record may hold a list of its own kind.
using TypeGetter = const TypeInfo& (*)();

/// Integers and enumerations. Both are written as numbers; a member's name is read too.
class IntegerType final : public TypeInfo {
public:
    constexpr IntegerType(std::size_t size, bool isSigned, std::span<const EnumEntry> names = {})
        : _size(size), _isSigned(isSigned), _names(names) {}

    Json Write(const void* value) const override;
    void WriteText(const void* value, std::string& text) const override;
    void Read(const Json& json, void* value, ReadContext& context) const override;
    void Zero(void* value) const override;
    Json TextToJson(std::string_view text) const override;
    Json NumberToJson(double number) const override;
    std::optional<double> Measure(const void* value) const override;
    void Clamp(void* value, const FieldRange& range) const override;

    bool IsEnumeration() const { return !_names.empty(); }

private:
    template <class F> decltype(auto) WithStorageType(F function) const;

    std::size_t _size;
    bool _isSigned;
    std::span<const EnumEntry> _names;
};

struct FieldInfo {
    std::string_view name;
    TypeGetter type;
    void* (*access)(void* record);
    const FieldRange* range = nullptr;
};

/// Described structs, as objects with their keys in the order of the list, those of bases first.
class RecordType : public TypeInfo {
public:
    constexpr explicit RecordType(std::span<const FieldInfo> fields) : _fields(fields) {}

    std::span<const FieldInfo> Fields() const { return _fields; }
    const FieldInfo* FindField(std::string_view name) const;

    Json Write(const void* value) const override;
    void WriteText(const void* value, std::string& text) const override;
    void Read(const Json& json, void* value, ReadContext& context) const override;
    void Zero(void* value) const override;

private:
    std::span<const FieldInfo> _fields;
};

/// Sequences and sets, as arrays.
class ListType final : public TypeInfo {
public:
    struct Access {
        void (*clear)(void* list);
        void (*forEach)(const void* list, Visitor<const void*> visit);
        /// Makes an item, has it filled, and adds it as number `index`. False when the list has no room.
        bool (*add)(void* list, std::size_t index, Visitor<void*> fill);
        std::size_t (*size)(const void* list);
        /// Keeps the first `count` items. A list of a fixed size keeps them all.
        void (*truncate)(void* list, std::size_t count);
    };
    constexpr ListType(TypeGetter item, Access access) : _item(item), _access(access) {}

    const TypeInfo& Item() const { return _item(); }
    /// Hands each item to `visit`, which may change it: only for a list whose order doesn't depend on its items.
    void ForEachItem(void* value, Visitor<void*> visit) const {
        _access.forEach(value, [&](const void* item) { visit(const_cast<void*>(item)); });
    }

    Json Write(const void* value) const override;
    void WriteText(const void* value, std::string& text) const override;
    void Read(const Json& json, void* value, ReadContext& context) const override;
    void Zero(void* value) const override { _access.clear(value); }
    Json TextToJson(std::string_view text) const override;
    std::optional<double> Measure(const void* value) const override;
    void Clamp(void* value, const FieldRange& range) const override;

private:
    TypeGetter _item;
    Access _access;
};

/// Maps with texts, integers or enumerations for keys, as objects.
class MapType final : public TypeInfo {
public:
    struct Access {
        void (*clear)(void* map);
        void (*forEach)(const void* map, Visitor<const void*, const void*> visit);
        /// Makes a key and a value, has them filled, and adds them.
        void (*add)(void* map, Visitor<void*, void*> fill);
    };
    constexpr MapType(TypeGetter key, TypeGetter item, Access access) : _key(key), _item(item), _access(access) {}

    Json Write(const void* value) const override;
    void WriteText(const void* value, std::string& text) const override;
    void Read(const Json& json, void* value, ReadContext& context) const override;
    void Zero(void* value) const override { _access.clear(value); }

private:
    TypeGetter _key;
    TypeGetter _item;
    Access _access;
};

/// Optional values, as their content or null.
class OptionalType final : public TypeInfo {
public:
    struct Access {
        void (*reset)(void* optional);
        /// Null when there is no content.
        const void* (*peek)(const void* optional);
        /// Makes the content when there is none.
        void* (*ensure)(void* optional);
    };
    constexpr OptionalType(TypeGetter item, Access access) : _item(item), _access(access) {}

    const TypeInfo& Item() const { return _item(); }

    Json Write(const void* value) const override;
    void WriteText(const void* value, std::string& text) const override;
    void Read(const Json& json, void* value, ReadContext& context) const override;
    void Zero(void* value) const override { _access.reset(value); }
    Json TextToJson(std::string_view text) const override;
    Json NumberToJson(double number) const override;
    std::optional<double> Measure(const void* value) const override;
    void Clamp(void* value, const FieldRange& range) const override;

private:
    TypeGetter _item;
    Access _access;
};

/// Reads into a newly constructed value.
void ReadFresh(const TypeInfo& type, const Json& json, void* value, ReadContext& context);

/// Brings a value that was read to `range`, as a field that declares it is brought, and tells of it in `outOfRange`
/// under `place`.
void BringIntoRange(const TypeInfo& type, void* value, const FieldRange& range, std::string_view place,
                    std::vector<std::string>& outOfRange);

std::string_view TrimBlanks(std::string_view text);

} // namespace detail
} // namespace vg
