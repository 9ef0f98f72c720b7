#include "config/loading/RemoteConfigValues.h"

#include "base/log/GameLogger.h"
#include "base/records/Records.h"
#include "config/loading/ConfigurationSource.h"
#include "config/loading/IRemoteConfigService.h"
#include "config/remote/RemoteConfig.h"

#include <fmt/format.h>

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>

namespace vg {

namespace {

/// A field whose value would stop a timer or a cap.
struct OutOfBounds {
    std::string_view field;
    std::int64_t value;
    std::int64_t max;
};

/// One key of the remote service.
struct RemoteKey {
    std::string_view key;
    /// What the log says about a section once it is applied. The plain values have none, and no local override.
    std::string (*summarise)(const RemoteConfig&) = nullptr;
    /// The field of RemoteConfig, where it isn't the key.
    std::string_view field = key;
    /// A section for which this finds a field out of bounds is refused whole.
    std::optional<OutOfBounds> (*check)(const RemoteConfig&) = nullptr;
};

/// The first of the fields that is not at least 1 and at most `max`.
std::optional<OutOfBounds> FirstOutOf(std::int64_t max,
                                      std::initializer_list<std::pair<std::string_view, int>> fields) {
    for (const auto& [field, value] : fields)
        if (value < 1 || value > max) return OutOfBounds{field, value, max};
    return std::nullopt;
}

// No energy would ever refill, and the label can't show more than four digits.
std::optional<OutOfBounds> CheckEnergy(const RemoteConfig& config) {
    const EnergyConfig& energy = config.energyConfig;
    return FirstOutOf(9'999,
                      {{"maxEnergy", energy.maxEnergy}, {"refreshIntervalSeconds", energy.refreshIntervalSeconds}});
}

// A full bank could never be bought.
std::optional<OutOfBounds> CheckPiggyBank(const RemoteConfig& config) {
    return FirstOutOf(std::numeric_limits<int>::max(),
                      {{"fullDurationMinutes", config.piggyBankConfig.fullDurationMinutes}});
}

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
    {"energyConfig", JsonOf<&R::energyConfig>, "energyConfig", CheckEnergy},
    {"starterPackConfig", CountOf<&R::starterPackConfig, &StarterPackConfig::tierConfigs>},
    {"monthlyCardConfig", JsonOf<&R::monthlyCardConfig>},
    {"chapterPackConfig", CountOf<&R::chapterPackConfig, &ChapterPackConfig::packs>},
    {"waveGroupMultiplierConfig", WaveGroupCounts},
    {"chapterMultiplierConfig", CountOf<&R::chapterMultiplierConfig, &ChapterMultiplierConfig::multipliers>},
    {"chapterRewardConfig", CountOf<&R::chapterRewardConfig, &ChapterRewardConfig::rewards>},
    {"timedEventsConfig", CountOf<&R::timedEventsConfig, &TimedEventsConfig::anchors>},
    {"seasonPassConfig", CountOf<&R::seasonPassConfig, &SeasonPassRemoteConfig::features>},
    {"itemWheelConfig", CountOf<&R::itemWheelConfig, &ItemWheelRemoteConfig::features>},
    {"veilgateBoardConfig", CountOf<&R::veilgateBoardConfig, &ZadireduEventRemoteConfig::features>},
    {"forestTrailEventConfig", CountOf<&R::forestTrailEventConfig, &TreasureHuntEventRemoteConfig::features>},
    {.key = "remoteTest", .field = "remoteTesting"},
    {"rateUsMinChapter"},
    {"sessionRestoreConfig"},
    {"updateConfig", JsonOf<&R::updateConfig>},
    {"revivalPackConfig", JsonOf<&R::revivalPackConfig>},
    {"dynamicDifficultyConfigV2", JsonOf<&R::dynamicDifficultyConfigV2>},
    {"analyticsFilterConfig", CountOf<&R::analyticsFilterConfig, &AnalyticsFilterConfig::whitelistedEvents>},
    {"treasureTowerRemoteConfig", CountOf<&R::treasureTowerRemoteConfig, &TreasureTowerRemoteConfig::packConfigs>},
    {"rewardFallbackConfig", CountOf<&R::rewardFallbackConfig, &RewardFallbackConfig::fallbacks>},
    {"limitedTimeOfferSlotConfig", CountOf<&R::limitedTimeOfferSlotConfig, &LimitedTimeOfferSlotConfig::slots>},
    {"limitedTimeOfferDefinitionConfig",
     CountOf<&R::limitedTimeOfferDefinitionConfig, &LimitedTimeOfferDefinitionConfig::definitions>},
    {"limitedTimeOfferAttachmentConfig",
     CountOf<&R::limitedTimeOfferAttachmentConfig, &LimitedTimeOfferAttachmentConfig::attachments>},
    {"rushArenaConfig", RushArenaSummary},
    {"pvpArenaConfig", PvpArenaSummary},
    {"autoPlayConfig", JsonOf<&R::autoPlayConfig>},
    {"interstitialAdConfig", JsonOf<&R::interstitialAdConfig>},
    {"piggyBankConfig", JsonOf<&R::piggyBankConfig>, "piggyBankConfig", CheckPiggyBank},
    {"lootConfig", LootCounts},
};

void Apply(const RemoteKey& entry, const Json& fetched, RemoteConfig& config) {
    // Some services only hold texts, so a value may come as its JSON text; the empty text stands for none.
    if (fetched.IsString() && fetched.AsString().empty()) return;
    const Json value = fetched.IsString() ? Json::Parse(fetched.AsString(), entry.key) : fetched;
    const Json overlay = Json::Object{{std::string(entry.field), value}};
    if (entry.check) {
        RemoteConfig candidate = config;
        OverlayJson(candidate, overlay, "remote settings");
        if (const std::optional<OutOfBounds> bad = entry.check(candidate)) {
            GameLogger::LogWarning("CONFIG",
                                   "[RemoteConfig] Refused {0}: {1} is {2}, not from 1 to {3}; the shipped values stay",
                                   entry.key, bad->field, bad->value, bad->max);
            return;
        }
        config = std::move(candidate);
    } else {
        OverlayJson(config, overlay, "remote settings");
    }
    GameLogger::Log("CONFIG", "[RemoteConfig] Applied {} - {}", entry.key,
                    entry.summarise ? entry.summarise(config) : value.Dump());
}

} // namespace

void ApplyRemoteConfigValues(RemoteConfig& config, const IRemoteConfigService& service,
                             const ConfigurationSource& source) {
    try {
        for (const RemoteKey& entry : RemoteKeys) {
            if (entry.summarise && source.HasLocalOverride(entry.key))
                GameLogger::LogWarning("CONFIG", "[CONFIG] Using local baked value for key: {}", entry.key);
            else if (const Json* fetched = service.GetValue(entry.key))
                Apply(entry, *fetched, config);
        }
    } catch (const Error& error) {
        GameLogger::LogError("CONFIG", "Failed to apply remote config values: {}", error.what());
    }
}

} // namespace vg
