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

bool IsWholeNumber(const TypeInfo& type) {
    const auto* integer = dynamic_cast<const IntegerType*>(&type);
    return integer && !integer->IsEnumeration();
}

/// Values that a reader of `type` can't take, as a hostile or careless sender may write them.
std::vector<Json> WrongKinds(const TypeInfo& declared) {
    const TypeInfo& type = Unwrapped(declared);
    if (IsWholeNumber(type)) return {1e300, 0.5, "7"};
    if (dynamic_cast<const ListType*>(&type)) return {Json::Object{}, 7};
    if (dynamic_cast<const RecordType*>(&type) && &type != &TypeOf<Vec2>()) return {Json::Array{1}, 7};
    return {};
}

/// A gap or a value of the wrong kind in one place. A key left out is refused only where its default is out of range.
struct Gap {
    std::string place;
    Json value;
    bool leftOut = false;
};
using EmitGap = std::function<void(Gap)>;

void FindGaps(const Json& value, const TypeInfo& declared, bool inItem, const EmitGap& emit) {
    const TypeInfo& type = Unwrapped(declared);
    if (const auto* list = dynamic_cast<const ListType*>(&type)) {
        if (!value.IsArray() || value.AsArray().empty()) return;
        FindGaps(value.AsArray()[0], list->Item(), true, [&](Gap inner) {
            Json::Array items = value.AsArray();
            items[0] = std::move(inner.value);
            emit({"[0]" + inner.place, Json(std::move(items)), inner.leftOut});
        });
        return;
    }
    const auto* record = dynamic_cast<const RecordType*>(&type);
    if (!record || !value.IsObject() || &type == &TypeOf<Vec2>()) return;
    for (const Json::Member& member : value.AsObject()) {
        const FieldInfo* field = record->FindField(member.key);
        if (!field) continue;
        const auto with = [&](Json changed) {
            Json copy = value;
            copy.Set(member.key, std::move(changed));
            return copy;
        };
        const std::string place = "." + member.key;
        if (!dynamic_cast<const OptionalType*>(&field->type())) emit({place, with(Json())});
        for (Json& wrong : WrongKinds(field->type())) emit({place, with(std::move(wrong))});
        if (inItem) {
            Json::Object kept;
            for (const Json::Member& other : value.AsObject())
                if (other.key != member.key) kept.push_back(other);
            emit({place, Json(std::move(kept)), true});
        }
        if (member.value.IsNull()) continue;
        FindGaps(member.value, field->type(), inItem,
                 [&](Gap inner) { emit({place + inner.place, with(std::move(inner.value)), inner.leftOut}); });
    }
}

} // namespace

int ExpectGapsAndWrongKindsRefused(const SectionUnderTest& section, LogCapture& log) {
    int refused = 0;
    std::vector<Gap> gaps;
    // A section may come as its JSON text, so a text is no wrong kind for the section itself.
    for (Json& wrong : WrongKinds(section.type))
        if (!wrong.IsString()) gaps.push_back({"", std::move(wrong)});
    FindGaps(section.shipped, section.type, false, [&](Gap gap) { gaps.push_back(std::move(gap)); });
    for (const Gap& gap : gaps) {
        const std::string place = section.name + gap.place;
        log.warnings.clear();
        log.errors.clear();
        const Json after = section.apply(gap.value);
        EXPECT_THAT(log.errors, testing::IsEmpty()) << place;
        if (gap.leftOut && log.warnings.empty()) {
            // Taken with its default: that must be a value that the section would take if it were sent.
            section.apply(after);
            EXPECT_THAT(log.warnings, testing::IsEmpty()) << place << " was taken with a default out of its range";
            continue;
        }
        ++refused;
        EXPECT_EQ(after, section.shipped) << place;
        EXPECT_EQ(log.warnings.size(), 1u) << place;
        if (log.warnings.empty()) continue;
        EXPECT_THAT(log.warnings[0], HasSubstr("Refused " + section.key + ": ")) << place;
        // A value of the wrong kind is named by its place within the section.
        if (!gap.place.empty()) EXPECT_THAT(log.warnings[0], HasSubstr(gap.place.substr(1))) << place;
    }
    return refused;
}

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
