#include "base/files/AssetFiles.h"
#include "base/records/Records.h"
#include "config/loading/ConfigurationSource.h"
#include "config/loading/RemoteConfigJsonStore.h"
#include "config/loading/RemoteConfigValues.h"
#include "config/loading/RemoteSection.h"
#include "config/remote/RemoteConfig.h"
#include "config/tables/ValueRanges.h"
#include "tests/base/support/LogCapture.h"
#include "tests/base/support/TempFolder.h"
#include "tests/config/support/OneRemoteValue.h"
#include "tests/config/support/RemoteSectionRanges.h"

#include <gmock/gmock.h>

#include <functional>

namespace vg {
namespace {

using detail::FieldInfo;
using testing::HasSubstr;

TEST(RemoteSettingRanges, EveryNumberAndListOfEveryDocumentHasARange) {
    std::vector<std::string> unbounded;
    FindUnbounded(TypeOf<RemoteConfig>(), "", unbounded);
    EXPECT_THAT(unbounded, testing::IsEmpty());
}

/// Runs `expect` on each section of the central record that the service fetches, applied as the game does, and returns
/// the sum of what it returns.
int SumOverFetchedSections(LogCapture& log, const std::function<int(const SectionUnderTest&)>& expect) {
    AssetFiles assets;
    const RemoteConfig shipped = RemoteConfigJsonStore::GetRemoteConfig(assets);
    const Json sections = ToJson(shipped);
    const ConfigurationSource source;
    OneRemoteValue service;
    int sum = 0;
    for (const FieldInfo& field : detail::RecordTypeOf<RemoteConfig>().Fields()) {
        const std::string name(field.name);
        service.key = name == "remoteTesting" ? "remoteTest" : name;
        const auto apply = [&](const Json& fetched) {
            service.value = fetched;
            RemoteConfig config = shipped;
            ApplyRemoteConfigValues(config, service, source);
            return ToJson(config).At(name);
        };
        // Only some sections are fetched; the others ship with the game alone.
        log.lines.clear();
        apply(sections.At(name));
        // The plain values are told in one line whichever key came: it counts only for them. Two sections are told
        // of whether or not anything came for them, and the fetched text of the others is told empty.
        const bool plain = dynamic_cast<const detail::RecordType*>(&field.type()) == nullptr;
        std::erase_if(log.lines, [&](const std::string& line) {
            const auto toldAnyway = [&](std::string_view key, std::string_view words) {
                return name != key && line.find(words) != std::string::npos;
            };
            return line.find("Remote config info: ") != std::string::npos ||
                   (!plain && line.find("[RemoteConfig] remoteTest: ") != std::string::npos) ||
                   toldAnyway("revivalPackConfig", "[RemoteConfig] revivalPackConfig enabled: ") ||
                   toldAnyway("dynamicDifficultyConfigV2", "[RemoteConfig] dynamicDifficultyConfig rate: ") ||
                   (line.ends_with(": ") && line.find("[RemoteConfig] ") != std::string::npos);
        });
        if (log.lines.empty()) continue;
        sum += expect({service.key, name, field.type(), sections.At(name), apply, field.range});
    }
    return sum;
}

// The features' own sections are walked by the app's tests.
TEST(RemoteSettingRanges, ExtremeNumbersAndHugeListsAreRefusedByName) {
    LogCapture log;
    EXPECT_GT(SumOverFetchedSections(
                  log, [&](const SectionUnderTest& section) { return ExpectOutOfRangeRefused(section, log); }),
              200);
}

TEST(RemoteSettingRanges, NullsGapsAndValuesOfTheWrongKindAreRefusedByName) {
    LogCapture log;
    EXPECT_GT(SumOverFetchedSections(
                  log, [&](const SectionUnderTest& section) { return ExpectGapsAndWrongKindsRefused(section, log); }),
              200);
}

TEST(RemoteSettingRanges, AnAnchorWithNoWindowOrNoCycleLeavesTheRestOfTheScheduleTaken) {
    LogCapture log;
    OneRemoteValue service;
    service.key = "timedEventsConfig";
    service.value = Json::Parse(R"({"anchors": [
        {"anchor_id": "shut", "event_type": "item_wheel", "duration_seconds": 0, "gap_seconds": 3600},
        {"anchor_id": "none", "event_type": "item_wheel", "duration_seconds": -60, "gap_seconds": 0},
        {"anchor_id": "runs", "event_type": "item_wheel", "duration_seconds": 3600, "gap_seconds": 3600}]})",
                                "test");
    RemoteConfig config;
    ApplyRemoteConfigValues(config, service, ConfigurationSource{});
    ASSERT_EQ(config.timedEventsConfig.anchors.size(), 3u);
    EXPECT_EQ(config.timedEventsConfig.anchors[0].duration_seconds, 0);
    EXPECT_EQ(config.timedEventsConfig.anchors[1].duration_seconds, -60);
}

TEST(RemoteSettingRanges, ThePlainValuesAreToldInOneLineOnceTheyAreIn) {
    LogCapture log;
    OneRemoteValue service;
    service.key = "rateUsMinChapter";
    service.value = Json(std::int64_t{7});
    RemoteConfig config;
    ApplyRemoteConfigValues(config, service, ConfigurationSource{});
    EXPECT_EQ(config.rateUsMinChapter, 7);
    EXPECT_THAT(log.lines, testing::Contains(HasSubstr(
                               "[RemoteConfig] remoteTest: false, rateUsMinChapter: 7, sessionRestoreConfig: true")));
    EXPECT_THAT(log.lines, testing::Not(testing::Contains(HasSubstr("Applied rateUsMinChapter"))));
    // These two are told also when nothing came for them.
    EXPECT_THAT(log.lines, testing::Contains(HasSubstr("[RemoteConfig] revivalPackConfig enabled: ")));
    EXPECT_THAT(log.lines,
                testing::Contains(HasSubstr("[RemoteConfig] dynamicDifficultyConfig rate: 0.1, loseDivisor: 2")));
}

// A fault that is no value's stops the pass where it happens: the keys before it are in, it and those after keep
// theirs.
TEST(RemoteSettingRanges, AFaultWhileApplyingStopsThePassAtItsKey) {
    struct FailingAt final : IRemoteConfigService {
        Json energy = Json::Parse(R"({"maxEnergy": 70})", "test");
        Json loot = Json::Parse(R"({"chestConfig": [{"chestTier": "chest_common", "rewardId": "gem"}]})", "test");
        Task<> SetDefaultsAsync(Json) override { co_return; }
        Task<> SetSettingsAsync(RemoteFetchSettings) override { co_return; }
        Task<> FetchAsync() override { co_return; }
        bool FetchSucceeded() const override { return true; }
        Task<bool> ActivateAsync() override { co_return true; }
        const Json* GetValue(std::string_view key) const override {
            if (key == "updateConfig") throw std::runtime_error("the service is gone");
            return key == "energyConfig" ? &energy : key == "lootConfig" ? &loot : nullptr;
        }
    } service;
    LogCapture log;
    RemoteConfig config;
    EXPECT_FALSE(ApplyRemoteConfigValues(config, service, ConfigurationSource{}));
    EXPECT_EQ(config.energyConfig.maxEnergy, 70);
    EXPECT_THAT(config.lootConfig.chestConfig, testing::IsEmpty());
    EXPECT_THAT(log.errors,
                testing::ElementsAre(HasSubstr("Failed to apply remote config values: the service is gone")));
}

/// A feature's own section, as a feature registers it.
struct Lantern {
    int wicks = 3;
    std::vector<int> colours;
};
BOOST_DESCRIBE_STRUCT(Lantern, (), (wicks, colours))
VG_DESCRIBE_RANGES(Lantern, {"wicks", 1, 10}, {"colours", 0, 4, 0, 255})

TEST(RemoteSettingRanges, AFeaturesOwnSectionShipsIsFetchedAndIsRefusedByNameAsTheOthersAre) {
    LogCapture log;
    TempFolder overlay;
    AssetFiles assets;
    assets.AddOverlay(overlay.Path());
    overlay.Write("config/RemoteConfig/lanternConfig.json", R"({"colours": [9]})");
    RemoteSection<Lantern> lantern("lanternConfig", nullptr, assets);
    EXPECT_EQ(ToJsonText(lantern.value), ToJsonText(Lantern{3, {9}}));

    std::vector<std::string> unbounded;
    FindUnbounded(lantern.Type(), "", unbounded);
    EXPECT_THAT(unbounded, testing::IsEmpty());

    OneRemoteValue service;
    service.key = "lanternConfig";
    ConfigurationSource source;
    const Json shipped = lantern.Value();
    RemoteConfig others;
    const auto apply = [&](const Json& fetched) {
        lantern.value = FromJson<Lantern>(shipped, "test");
        service.value = fetched;
        ApplyRemoteConfigValues(others, service, source, {&lantern});
        return lantern.Value();
    };
    EXPECT_EQ(ExpectOutOfRangeRefused({"lanternConfig", "lanternConfig", lantern.Type(), shipped, apply}, log), 6);
    // The section itself of two wrong kinds; each field as a null, the number of three wrong kinds, the list of two.
    EXPECT_EQ(ExpectGapsAndWrongKindsRefused({"lanternConfig", "lanternConfig", lantern.Type(), shipped, apply}, log),
              2 + (1 + 3) + (1 + 2));

    apply(Json::Parse(R"({"wicks": 7})", "test"));
    EXPECT_EQ(ToJsonText(lantern.value), ToJsonText(Lantern{7, {9}}));
    EXPECT_THAT(log.lines.back(), HasSubstr(R"(Applied lanternConfig - {"wicks":7,"colours":[9]})"));

    // A kept section takes the shipped value that the service was given, and the fetched one where none shipped.
    source.localOverrideConfigNames = {"lanternConfig"};
    const Json defaults = Json::Object{{"lanternConfig", R"({"wicks": 3})"}};
    const auto applyKept = [&](const Json* shippedValues) {
        lantern.value = FromJson<Lantern>(shipped, "test");
        service.value = Json::Parse(R"({"wicks": 7})", "test");
        log.warnings.clear();
        ApplyRemoteConfigValues(others, service, source, {&lantern}, shippedValues);
        return lantern.value.wicks;
    };
    EXPECT_EQ(applyKept(&defaults), 3);
    EXPECT_THAT(log.warnings, testing::ElementsAre(HasSubstr("Using local baked value for key: lanternConfig")));
    EXPECT_EQ(applyKept(nullptr), 7);
    EXPECT_THAT(log.warnings, testing::IsEmpty());

    // Its file is no stray one once it is registered.
    const auto strayLantern = testing::Contains(HasSubstr("No matching RemoteConfig field for: lanternConfig"));
    log.lines.clear();
    (void)RemoteConfigJsonStore::GetRemoteConfig(assets, {"lanternConfig"});
    EXPECT_THAT(log.lines, testing::Not(strayLantern));
    (void)RemoteConfigJsonStore::GetRemoteConfig(assets);
    EXPECT_THAT(log.lines, strayLantern);
}

} // namespace
} // namespace vg
