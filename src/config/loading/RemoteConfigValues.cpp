#include "config/loading/RemoteConfigValues.h"

#include "base/log/GameLogger.h"
#include "base/records/Records.h"
#include "config/loading/ConfigurationSource.h"
#include "config/loading/IRemoteConfigService.h"
#include "config/loading/RemoteSection.h"
#include "config/remote/RemoteConfig.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <string>
#include <vector>

namespace vg {

namespace {

/// One key of the remote service.
struct RemoteKey {
    std::string_view key;
    /// What the log says about a section once it is applied. The plain values have none, and no local override.
    std::string (*summarise)(const RemoteConfig&) = nullptr;
    /// The field of RemoteConfig, where it isn't the key.
    std::string_view field = key;
};

template <auto Section, auto List> std::string CountOf(const RemoteConfig& config) {
    return fmt::format("{} entries", ((config.*Section).*List).size());
}

template <auto Section> std::string JsonOf(const RemoteConfig& config) { return ToJsonText(config.*Section); }

std::string WaveGroupCounts(const RemoteConfig& config) {
    const auto& groups = config.waveGroupMultiplierConfig;
    return fmt::format("Open:{} Box:{} Vertical:{}", groups.openTypeMultipliers.size(),
                       groups.boxTypeMultipliers.size(), groups.verticalTypeMultipliers.size());
}

std::string RushArenaSummary(const RemoteConfig& config) {
    const auto& arena = config.rushArenaConfig;
    return fmt::format("isFeatureActive:{}, {} daily / {} event reward tiers", arena.isFeatureActive,
                       arena.dailyRewards.size(), arena.eventRewards.size());
}

std::string PvpArenaSummary(const RemoteConfig& config) {
    const auto& arena = config.pvpArenaConfig;
    return fmt::format("isFeatureActive:{}, ticketsPerDay:{}, {} refresh costs", arena.isFeatureActive,
                       arena.ticketsPerDay, arena.refreshGemCosts.size());
}

std::string LootCounts(const RemoteConfig& config) {
    return fmt::format("{} chest entries, {} rune chest entries", config.lootConfig.chestConfig.size(),
                       config.lootConfig.additionalChestConfig.size());
}

using R = RemoteConfig;

constexpr RemoteKey RemoteKeys[] = {
    {"ftueConfig", CountOf<&R::ftueConfig, &FtueConfig::entries>},
    {"energyConfig", JsonOf<&R::energyConfig>},
    {"waveGroupMultiplierConfig", WaveGroupCounts},
    {"chapterMultiplierConfig", CountOf<&R::chapterMultiplierConfig, &ChapterMultiplierConfig::multipliers>},
    {"chapterRewardConfig", CountOf<&R::chapterRewardConfig, &ChapterRewardConfig::rewards>},
    {"timedEventsConfig", CountOf<&R::timedEventsConfig, &TimedEventsConfig::anchors>},
    {.key = "remoteTest", .field = "remoteTesting"},
    {"rateUsMinChapter"},
    {"sessionRestoreConfig"},
    {"updateConfig", JsonOf<&R::updateConfig>},
    {"revivalPackConfig", JsonOf<&R::revivalPackConfig>},
    {"dynamicDifficultyConfigV2", JsonOf<&R::dynamicDifficultyConfigV2>},
    {"analyticsFilterConfig", CountOf<&R::analyticsFilterConfig, &AnalyticsFilterConfig::whitelistedEvents>},
    {"rewardFallbackConfig", CountOf<&R::rewardFallbackConfig, &RewardFallbackConfig::fallbacks>},
    {"rushArenaConfig", RushArenaSummary},
    {"pvpArenaConfig", PvpArenaSummary},
    {"autoPlayConfig", JsonOf<&R::autoPlayConfig>},
    {"interstitialAdConfig", JsonOf<&R::interstitialAdConfig>},
    {"lootConfig", LootCounts},
};

/// `overlay` takes the value over, or changes nothing and returns the places that are out of their ranges.
template <class Overlay, class Summarise>
void Apply(std::string_view key, const Json& fetched, Overlay overlay, Summarise summarise) {
    // Some services only hold texts, so a value may come as its JSON text; the empty text stands for none.
    if (fetched.IsString() && fetched.AsString().empty()) return;
    const Json value = fetched.IsString() ? Json::Parse(fetched.AsString(), key) : fetched;
    // A section with any number or list outside the range that its record declares is refused whole: one such value
    // could stop a timer, a cap or a draw, and the others of the section were chosen with it.
    const std::vector<std::string> outOfRange = overlay(value);
    if (!outOfRange.empty()) {
        GameLogger::LogWarning("CONFIG", "[RemoteConfig] Refused {0}: {1}; the shipped values stay", key,
                               fmt::join(outOfRange, "; "));
        return;
    }
    GameLogger::Log("CONFIG", "[RemoteConfig] Applied {} - {}", key, summarise(value));
}

void Apply(const RemoteKey& entry, const Json& fetched, RemoteConfig& config) {
    const auto overlay = [&](const Json& value) {
        RemoteConfig candidate = config;
        std::vector<std::string> outOfRange;
        OverlayJson(candidate, Json::Object{{std::string(entry.field), value}}, "remote settings", &outOfRange);
        if (outOfRange.empty()) config = std::move(candidate);
        return outOfRange;
    };
    Apply(entry.key, fetched, overlay,
          [&](const Json& value) { return entry.summarise ? entry.summarise(config) : value.Dump(); });
}

bool KeepsShipped(const ConfigurationSource& source, std::string_view key) {
    if (!source.HasLocalOverride(key)) return false;
    GameLogger::LogWarning("CONFIG", "[CONFIG] Using local baked value for key: {}", key);
    return true;
}

} // namespace

void ApplyRemoteConfigValues(RemoteConfig& config, const IRemoteConfigService& service,
                             const ConfigurationSource& source, const std::vector<IRemoteSection*>& sections) {
    try {
        for (const RemoteKey& entry : RemoteKeys) {
            if (entry.summarise && KeepsShipped(source, entry.key)) continue;
            if (const Json* fetched = service.GetValue(entry.key)) Apply(entry, *fetched, config);
        }
        for (IRemoteSection* section : sections) {
            const std::string_view key = section->Key();
            if (KeepsShipped(source, key)) continue;
            if (const Json* fetched = service.GetValue(key))
                Apply(
                    key, *fetched, [&](const Json& value) { return section->TryApply(value); },
                    [&](const Json&) { return section->Summary(); });
        }
    } catch (const Error& error) {
        GameLogger::LogError("CONFIG", "Failed to apply remote config values: {}", error.what());
    }
}

} // namespace vg
