#include "config/loading/RemoteConfigValues.h"

#include "base/log/GameLogger.h"
#include "base/records/Records.h"
#include "config/loading/ConfigurationSource.h"
#include "config/loading/IRemoteConfigService.h"
#include "config/loading/RemoteSection.h"
#include "config/remote/RemoteConfig.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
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
    return std::to_string(((config.*Section).*List).size());
}

std::string UpdateThresholds(const RemoteConfig& config) {
    return fmt::format("soft:{} force:{}", config.updateConfig.softUpdateBuildNumber,
                       config.updateConfig.forceUpdateBuildNumber);
}

std::string RevivalPackSwitch(const RemoteConfig& config) {
    return fmt::format("{}", config.revivalPackConfig.enabled);
}

std::string DifficultyRates(const RemoteConfig& config) {
    return fmt::format("rate: {}, loseDivisor: {}", config.dynamicDifficultyConfigV2.adjustmentRate,
                       config.dynamicDifficultyConfigV2.loseDivisor);
}

std::string AutoPlaySummary(const RemoteConfig& config) {
    return fmt::format("isFeatureActive:{}, unlockChapter:{}", config.autoPlayConfig.isFeatureActive,
                       config.autoPlayConfig.unlockChapter);
}

std::string InterstitialSummary(const RemoteConfig& config) {
    const InterstitialAdConfig& ads = config.interstitialAdConfig;
    return fmt::format("enabled:{}, cooldown:{}s, maxPerDay:{}", ads.enabled, ads.cooldownSeconds, ads.maxPerDay);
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
    {"updateConfig", UpdateThresholds},
    {"revivalPackConfig", RevivalPackSwitch},
    {"dynamicDifficultyConfigV2", DifficultyRates},
    {"analyticsFilterConfig", CountOf<&R::analyticsFilterConfig, &AnalyticsFilterConfig::whitelistedEvents>},
    {"rewardFallbackConfig", CountOf<&R::rewardFallbackConfig, &RewardFallbackConfig::fallbacks>},
    {"rushArenaConfig", RushArenaSummary},
    {"pvpArenaConfig", PvpArenaSummary},
    {"autoPlayConfig", AutoPlaySummary},
    {"interstitialAdConfig", InterstitialSummary},
    {"lootConfig", LootCounts},
};

/// How the log tells of a key: its fetched text before it is applied, and the line once it is, with the key as {0} and
/// the summary as {1}. A key that has no line here gets the plain one.
struct KeyLog {
    std::string_view key;
    bool logsFetched = false;
    std::string_view applied = "[RemoteConfig] Applied {0} - {1}";
    /// The line is written also when there is nothing to apply.
    bool toldUnapplied = false;
};

/// In the order in which the keys are applied, the features' sections among those of `RemoteConfig`; a key that isn't
/// here comes after them all.
constexpr KeyLog KeyLogs[] = {
    {"ftueConfig", true, {}},
    {"energyConfig", true, {}},
    {"starterPackConfig", true, {}},
    {"monthlyCardConfig", true, {}},
    {"chapterPackConfig", true, {}},
    {"waveGroupMultiplierConfig", true},
    {"chapterMultiplierConfig", true, "[RemoteConfig] Applied {0} - {1} chapters"},
    {"chapterRewardConfig", true, "[RemoteConfig] Applied {0} - {1} chapters"},
    {"timedEventsConfig", true, "[RemoteConfig] Applied {0} - {1} anchors"},
    {"seasonPassConfig", true, "[RemoteConfig] Applied {0} - {1} features"},
    {"itemWheelConfig", true, "[RemoteConfig] Applied {0} - {1} features"},
    {"veilgateBoardConfig", false, "[RemoteConfig] Applied {0} - {1} features"},
    {"forestTrailEventConfig", false, "[RemoteConfig] Applied {0} - {1} features"},
    // The three plain values are told together, once the last of them is in.
    {"remoteTest", false, {}},
    {"rateUsMinChapter", false, {}},
    {"sessionRestoreConfig", false, {}},
    {"updateConfig", true},
    {"revivalPackConfig", false, "[RemoteConfig] {0} enabled: {1}", true},
    {"dynamicDifficultyConfigV2", false, "[RemoteConfig] dynamicDifficultyConfig {1}", true},
    {"analyticsFilterConfig", false, "[RemoteConfig] {0}: {1} whitelisted events"},
    {"treasureTowerRemoteConfig", false, "[RemoteConfig] Applied {0} - {1} pack configs"},
    {"rewardFallbackConfig", true, "[RemoteConfig] Applied {0} - {1} fallback entries"},
    {"limitedTimeOfferSlotConfig", true, "[RemoteConfig] Applied {0} - {1} slot(s)"},
    {"limitedTimeOfferDefinitionConfig", true, "[RemoteConfig] Applied {0} - {1} definition(s)"},
    {"limitedTimeOfferAttachmentConfig", true, "[RemoteConfig] Applied {0} - {1} attachment(s)"},
    {"rushArenaConfig"},
    {"pvpArenaConfig"},
    {"autoPlayConfig"},
    {"interstitialAdConfig", true},
    {"piggyBankConfig"},
    {"lootConfig", true},
};

std::size_t OrderOf(std::string_view key) {
    return static_cast<std::size_t>(std::ranges::find(KeyLogs, key, &KeyLog::key) - std::begin(KeyLogs));
}

KeyLog LogOf(std::string_view key) {
    for (const KeyLog& log : KeyLogs)
        if (log.key == key) return log;
    return {key};
}

/// Whether a pass takes the values over, or only finds out whether it could.
enum class Pass { Apply, Check };

/// `take` takes the value over, or changes nothing and returns the places that it refuses. A value that doesn't fit
/// its record at all is refused too, alone: the sections after it are still taken. False when it is refused.
template <class Take, class Summarise>
bool Apply(std::string_view key, const Json* fetched, Take take, Summarise summarise, Pass pass) {
    const KeyLog log = LogOf(key);
    // Some services only hold texts, so a value may come as its JSON text; the empty text stands for none.
    if (!fetched || (fetched->IsString() && fetched->AsString().empty())) {
        // The fetched text is told also when there is none, so that the log shows which sections came empty.
        if (pass == Pass::Apply && log.logsFetched) GameLogger::Log("CONFIG", "[RemoteConfig] {0}: ", key);
        if (pass == Pass::Apply && log.toldUnapplied)
            GameLogger::Log("CONFIG", fmt::runtime(log.applied), key, summarise(Json()));
        return true;
    }
    return Apply(key, *fetched, take, summarise, pass, log);
}

template <class Take, class Summarise>
bool Apply(std::string_view key, const Json& fetched, Take take, Summarise summarise, Pass pass, const KeyLog& log) {
    if (pass == Pass::Apply && log.logsFetched)
        GameLogger::Log("CONFIG", "[RemoteConfig] {0}: {1}", key,
                        fetched.IsString() ? fetched.AsString() : fetched.Dump());
    // A text that isn't JSON at all is no value to refuse: it stops the pass here, as any other fault does.
    const Json value = fetched.IsString() ? Json::Parse(fetched.AsString(), key) : fetched;
    std::vector<std::string> refused;
    try {
        // A section with any number or list outside the range that its record declares, or with a value left out
        // or null where its records need one, is refused whole: one such value could stop a timer, a cap or a draw,
        // and the others of the section were chosen with it.
        refused = take(value, pass);
        if (refused.empty()) {
            if (pass == Pass::Apply && !log.applied.empty())
                GameLogger::Log("CONFIG", fmt::runtime(log.applied), key, summarise(value));
            return true;
        }
    } catch (const Error& error) {
        refused = {error.what()};
    }
    if (pass == Pass::Apply)
        GameLogger::LogWarning("CONFIG", "[RemoteConfig] Refused {0}: {1}; the shipped values stay", key,
                               fmt::join(refused, "; "));
    return false;
}

bool Apply(const RemoteKey& entry, const Json* fetched, RemoteConfig& config, Pass pass) {
    const auto take = [&](const Json& value, Pass taking) {
        RemoteConfig candidate = config;
        std::vector<std::string> refused;
        OverlayFetched(candidate, Json::Object{{std::string(entry.field), value}}, "remote settings", refused);
        if (refused.empty() && taking == Pass::Apply) config = std::move(candidate);
        return refused;
    };
    return Apply(
        entry.key, fetched, take,
        [&](const Json& value) { return entry.summarise ? entry.summarise(config) : value.Dump(); }, pass);
}

/// The value of a section: the shipped one where the source keeps it and the defaults hold it, else the service's.
const Json* ConfigJson(std::string_view key, const Json* defaults, const IRemoteConfigService& service,
                       const ConfigurationSource& source, Pass pass) {
    const Json* shipped = defaults ? defaults->Find(key) : nullptr;
    if (!shipped || !source.HasLocalOverride(key)) return service.GetValue(key);
    if (pass == Pass::Apply) GameLogger::LogWarning("CONFIG", "[CONFIG] Using local baked value for key: {0}", key);
    return shipped;
}

bool RunPass(RemoteConfig& config, const IRemoteConfigService& service, const ConfigurationSource& source,
             const std::vector<IRemoteSection*>& sections, const Json* defaults, Pass pass) {
    /// A key of `RemoteConfig`, or a feature's section.
    struct Step {
        std::string_view key;
        const RemoteKey* entry = nullptr;
        IRemoteSection* section = nullptr;
    };
    std::vector<Step> steps;
    for (const RemoteKey& entry : RemoteKeys) steps.push_back({.key = entry.key, .entry = &entry});
    for (IRemoteSection* section : sections) steps.push_back({.key = section->Key(), .section = section});
    std::ranges::stable_sort(steps, {}, [](const Step& step) { return OrderOf(step.key); });

    if (pass == Pass::Apply)
        GameLogger::Log("CONFIG", "Remote config info: {0}", service.FetchInformation().ToString());
    bool all = true;
    for (const Step& step : steps) {
        if (const RemoteKey* entry = step.entry) {
            // The plain values always take the service's, which are their defaults while nothing is fetched.
            const Json* fetched = entry->summarise ? ConfigJson(entry->key, defaults, service, source, pass)
                                                   : service.GetValue(entry->key);
            all = Apply(*entry, fetched, config, pass) && all;
            if (pass == Pass::Apply && entry->key == "sessionRestoreConfig")
                GameLogger::Log("CONFIG",
                                "[RemoteConfig] remoteTest: {0}, rateUsMinChapter: {1}, sessionRestoreConfig: {2}",
                                config.remoteTesting, config.rateUsMinChapter, config.sessionRestoreConfig);
            continue;
        }
        IRemoteSection* section = step.section;
        const std::string_view key = step.key;
        const Json* fetched = ConfigJson(key, defaults, service, source, pass);
        const auto take = [&](const Json& value, Pass taking) {
            return taking == Pass::Apply ? section->TryApply(value) : section->Refusals(value);
        };
        all = Apply(key, fetched, take, [&](const Json&) { return section->Summary(); }, pass) && all;
    }
    return all;
}

} // namespace

bool ApplyRemoteConfigValues(RemoteConfig& config, const IRemoteConfigService& service,
                             const ConfigurationSource& source, const std::vector<IRemoteSection*>& sections,
                             const Json* defaults) {
    // A value that doesn't fit is refused above; anything else that goes wrong stops the pass where it is, and the
    // keys from there on keep what they had.
    try {
        return RunPass(config, service, source, sections, defaults, Pass::Apply);
    } catch (const std::exception& error) {
        GameLogger::LogError("CONFIG", "Failed to apply remote config values: {0}", error.what());
        return false;
    }
}

bool RemoteConfigValuesFit(const RemoteConfig& config, const IRemoteConfigService& service,
                           const ConfigurationSource& source, const std::vector<IRemoteSection*>& sections) {
    RemoteConfig unchanged = config;
    try {
        return RunPass(unchanged, service, source, sections, nullptr, Pass::Check);
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace vg
