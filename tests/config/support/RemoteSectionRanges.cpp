#include "tests/config/support/RemoteSectionRanges.h"

#include "base/math/Vec2.h"
#include "config/tables/ValueRanges.h"
#include "tests/base/support/LogCapture.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

namespace vg {
namespace {

using detail::FieldInfo;
using detail::IntegerType;
using detail::ListType;
using detail::OptionalType;
using detail::RecordType;
using testing::HasSubstr;

bool IsNumber(const TypeInfo& type) {
    const auto* integer = dynamic_cast<const IntegerType*>(&type);
    return (integer && !integer->IsEnumeration()) || &type == &TypeOf<float>() || &type == &TypeOf<double>();
}

const TypeInfo& Unwrapped(const TypeInfo& type) {
    const auto* optional = dynamic_cast<const OptionalType*>(&type);
    return optional ? optional->Item() : type;
}

/// A value changed in one place, relative to the value ("" for itself, ".x" for a field, "[0]" for a first item), and
/// whether that place is now out of its range.
struct Mutation {
    std::string place;
    bool outOfRange;
    Json value;
};
using Emit = std::function<void(Mutation)>;

constexpr std::int64_t Extremes[] = {0, std::numeric_limits<std::int32_t>::min(),
                                     std::numeric_limits<std::int32_t>::max()};
/// Beyond the longest list that any document may hold.
constexpr std::size_t HugeList = static_cast<std::size_t>(ValueRanges::Entries) + 1;

bool Outside(const FieldRange* range, double value, bool item = false) {
    return range &&
           (item ? value < range->itemMin || value > range->itemMax : value < range->min || value > range->max);
}

Json ItemOf(const ListType& list, const Json& items) {
    if (items.IsArray() && !items.AsArray().empty()) return items.AsArray()[0];
    if (dynamic_cast<const RecordType*>(&Unwrapped(list.Item()))) return Json::Object{};
    if (IsNumber(list.Item())) return 0;
    return "";
}

/// Each way to set one number at or below `value` to an extreme, or one list to a huge one. `range` is the one that
/// holds `value` itself, if any.
void Mutate(const Json& value, const TypeInfo& declared, const FieldRange* range, const Emit& emit) {
    const TypeInfo& type = Unwrapped(declared);
    if (IsNumber(type)) {
        for (const std::int64_t extreme : Extremes) emit({"", Outside(range, static_cast<double>(extreme)), extreme});
        return;
    }
    if (const auto* list = dynamic_cast<const ListType*>(&type)) {
        const Json item = ItemOf(*list, value);
        emit({"", Outside(range, HugeList), Json::Array(HugeList, item)});
        if (IsNumber(list->Item()))
            for (const std::int64_t extreme : Extremes)
                emit({"[0]", Outside(range, static_cast<double>(extreme), true), Json::Array{extreme}});
        if (dynamic_cast<const RecordType*>(&Unwrapped(list->Item())))
            Mutate(item, list->Item(), nullptr, [&](Mutation inner) {
                emit({"[0]" + inner.place, inner.outOfRange, Json::Array{std::move(inner.value)}});
            });
        return;
    }
    const auto* record = dynamic_cast<const RecordType*>(&type);
    if (!record || !value.IsObject()) return;
    for (const Json::Member& member : value.AsObject()) {
        const FieldInfo* field = record->FindField(member.key);
        if (!field || member.value.IsNull()) continue;
        Mutate(member.value, field->type(), field->range, [&](Mutation inner) {
            Json copy = value;
            copy.Set(member.key, std::move(inner.value));
            emit({"." + member.key + inner.place, inner.outOfRange, std::move(copy)});
        });
    }
}

} // namespace

void ExpectKeysIn(const Json& written, const Json& read, const std::string& place) {
    if (written.IsArray() && read.IsArray())
        for (std::size_t i = 0; i < written.AsArray().size(); ++i)
            ExpectKeysIn(written.AsArray()[i], read.AsArray().at(i), place);
    if (!written.IsObject()) return;
    for (const auto& [key, value] : written.AsObject()) {
        ASSERT_TRUE(read.Find(key)) << place << ": " << key;
        ExpectKeysIn(value, read.At(key), place + "." + key);
    }
}

void FindUnbounded(const TypeInfo& type, const std::string& place, std::vector<std::string>& found) {
    // A Vec2 is a pair of coordinates or of ends, and the rules that use it hold it to what they can use.
    const auto* record = dynamic_cast<const RecordType*>(&Unwrapped(type));
    if (!record || &Unwrapped(type) == &TypeOf<Vec2>()) return;
    for (const FieldInfo& field : record->Fields()) {
        const std::string at = place + "." + std::string(field.name);
        const TypeInfo& fieldType = Unwrapped(field.type());
        const auto* list = dynamic_cast<const ListType*>(&fieldType);
        if ((IsNumber(fieldType) || list) && !field.range) found.push_back(at);
        if (list && IsNumber(list->Item()) && field.range && std::isinf(field.range->itemMax))
            found.push_back(at + "[]");
        FindUnbounded(list ? list->Item() : fieldType, at, found);
    }
}

int ExpectOutOfRangeRefused(const SectionUnderTest& section, LogCapture& log) {
    int refused = 0;
    Mutate(section.shipped, section.type, section.range, [&](Mutation mutation) {
        const std::string place = section.name + mutation.place;
        log.warnings.clear();
        log.errors.clear();
        const Json after = section.apply(mutation.value);
        EXPECT_THAT(log.errors, testing::IsEmpty()) << place;
        if (mutation.outOfRange) {
            ++refused;
            EXPECT_EQ(after, section.shipped) << place;
            ASSERT_EQ(log.warnings.size(), 1u) << place;
            EXPECT_THAT(log.warnings[0], HasSubstr("Refused " + section.key + ": "));
            EXPECT_THAT(log.warnings[0], HasSubstr(place + ": ")) << place;
        } else {
            EXPECT_THAT(log.warnings, testing::IsEmpty()) << place;
        }
    });
    return refused;
}

} // namespace vg
