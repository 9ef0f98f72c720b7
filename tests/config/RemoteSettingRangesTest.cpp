#include "base/files/AssetFiles.h"
#include "base/records/Records.h"
#include "config/loading/ConfigurationSource.h"
#include "config/loading/RemoteConfigJsonStore.h"
#include "config/loading/RemoteConfigValues.h"
#include "config/remote/RemoteConfig.h"
#include "config/tables/ValueRanges.h"
#include "tests/base/support/LogCapture.h"
#include "tests/config/support/OneRemoteValue.h"

#include <gmock/gmock.h>

#include <functional>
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

/// Every number and every list below `type` that has no range, by its place.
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

TEST(RemoteSettingRanges, EveryNumberAndListOfEveryDocumentHasARange) {
    std::vector<std::string> unbounded;
    FindUnbounded(TypeOf<RemoteConfig>(), "", unbounded);
    EXPECT_THAT(unbounded, testing::IsEmpty());
}

/// A document changed in one place, and whether that place is now out of its range.
struct Mutation {
    std::string place;
    bool outOfRange;
    Json document;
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
    if (!items.AsArray().empty()) return items.AsArray()[0];
    if (dynamic_cast<const RecordType*>(&Unwrapped(list.Item()))) return Json::Object{};
    if (IsNumber(list.Item())) return 0;
    return "";
}

/// Each way to set one number of `node` to an extreme, or one list to a huge one, at any depth.
void Mutate(const Json& node, const TypeInfo& type, const Emit& emit) {
    const auto* record = dynamic_cast<const RecordType*>(&Unwrapped(type));
    if (!record || !node.IsObject()) return;
    for (const Json::Member& member : node.AsObject()) {
        const FieldInfo* field = record->FindField(member.key);
        if (!field || member.value.IsNull()) continue;
        const auto replaced = [&](Json value) {
            Json copy = node;
            copy.Set(member.key, std::move(value));
            return copy;
        };
        const TypeInfo& fieldType = Unwrapped(field->type());
        if (IsNumber(fieldType))
            for (const std::int64_t extreme : Extremes)
                emit({member.key, Outside(field->range, static_cast<double>(extreme)), replaced(extreme)});
        const auto* list = dynamic_cast<const ListType*>(&fieldType);
        if (!list) {
            Mutate(member.value, fieldType, [&](Mutation inner) {
                emit({member.key + "." + inner.place, inner.outOfRange, replaced(std::move(inner.document))});
            });
            continue;
        }
        const Json item = ItemOf(*list, member.value);
        emit({member.key, Outside(field->range, HugeList), replaced(Json::Array(HugeList, item))});
        if (IsNumber(list->Item()))
            for (const std::int64_t extreme : Extremes)
                emit({member.key + "[0]", Outside(field->range, static_cast<double>(extreme), true),
                      replaced(Json::Array{extreme})});
        Mutate(item, list->Item(), [&](Mutation inner) {
            emit({member.key + "[0]." + inner.place, inner.outOfRange,
                  replaced(Json::Array{std::move(inner.document)})});
        });
    }
}

TEST(RemoteSettingRanges, ExtremeNumbersAndHugeListsAreRefusedByName) {
    LogCapture log;
    AssetFiles assets;
    const RemoteConfig shipped = RemoteConfigJsonStore::GetRemoteConfig(assets);
    const Json sections = ToJson(shipped);
    const ConfigurationSource source;
    OneRemoteValue service;
    int refused = 0;
    for (const FieldInfo& section : detail::RecordTypeOf<RemoteConfig>().Fields()) {
        service.key = section.name == "remoteTesting" ? "remoteTest" : std::string(section.name);
        const Json wrapped = Json::Object{{std::string(section.name), sections.At(section.name)}};
        // Only some sections are fetched; the others ship with the game alone.
        service.value = sections.At(section.name);
        log.lines.clear();
        RemoteConfig unchanged = shipped;
        ApplyRemoteConfigValues(unchanged, service, source);
        if (log.lines.empty()) continue;
        Mutate(wrapped, TypeOf<RemoteConfig>(), [&](Mutation mutation) {
            service.value = mutation.document.At(section.name);
            RemoteConfig config = shipped;
            log.warnings.clear();
            log.errors.clear();
            ApplyRemoteConfigValues(config, service, source);
            const Json after = ToJson(config).At(section.name);
            EXPECT_THAT(log.errors, testing::IsEmpty()) << mutation.place;
            if (mutation.outOfRange) {
                ++refused;
                EXPECT_EQ(after, sections.At(section.name)) << mutation.place;
                ASSERT_EQ(log.warnings.size(), 1u) << mutation.place;
                EXPECT_THAT(log.warnings[0], HasSubstr("Refused " + service.key + ": "));
                EXPECT_THAT(log.warnings[0], HasSubstr(mutation.place + ": ")) << mutation.place;
            } else {
                EXPECT_THAT(log.warnings, testing::IsEmpty()) << mutation.place;
            }
        });
    }
    EXPECT_GT(refused, 400);
}

} // namespace
} // namespace vg
