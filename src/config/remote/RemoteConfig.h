#pragma once

#include "base/records/Reflect.h"
#include "config/remote/AppSettings.h"
#include "config/remote/ArenaSettings.h"
#include "config/remote/DifficultySettings.h"
#include "config/remote/LimitedTimeOfferSettings.h"
#include "config/remote/OfferSettings.h"
#include "config/remote/PlayerSettings.h"
#include "config/remote/RewardSettings.h"
#include "config/remote/SeasonPassFeatureConfig.h"
#include "config/remote/TimedEventsConfig.h"
#include "config/tables/ValueRanges.h"

#include <boost/describe/class.hpp>

namespace vg {

/// Everything that can be tuned without a new build, but for the sections that features register themselves (see
/// `IRemoteSection`). Baked and then fetched values overwrite the sections in place, so a reference to a section is
/// good for the whole run; its contents are final once configuration has completed.
struct RemoteConfig {
    EnergyConfig energyConfig;
    ProfileConfig profileConfig;
    FtueConfig ftueConfig;
    StarterPackConfig starterPackConfig;
    MonthlyCardConfig monthlyCardConfig;
    ChapterPackConfig chapterPackConfig;
    WaveGroupMultiplierConfig waveGroupMultiplierConfig;
    ChapterMultiplierConfig chapterMultiplierConfig;
    ChapterRewardConfig chapterRewardConfig;
    LootConfig lootConfig;
    bool remoteTesting = false;
    int rateUsMinChapter = 10;
    bool sessionRestoreConfig = true;
    TimedEventsConfig timedEventsConfig;
    SeasonPassRemoteConfig seasonPassConfig;
    RevivalPackConfig revivalPackConfig;
    DynamicDifficultyConfig dynamicDifficultyConfigV2;
    AnalyticsFilterConfig analyticsFilterConfig;
    TreasureTowerRemoteConfig treasureTowerRemoteConfig;
    RewardFallbackConfig rewardFallbackConfig;
    LimitedTimeOfferSlotConfig limitedTimeOfferSlotConfig;
    LimitedTimeOfferDefinitionConfig limitedTimeOfferDefinitionConfig;
    LimitedTimeOfferAttachmentConfig limitedTimeOfferAttachmentConfig;
    UpdateConfig updateConfig;
    RushArenaConfig rushArenaConfig;
    PvpArenaConfig pvpArenaConfig;
    AutoPlayRemoteConfig autoPlayConfig;
    InterstitialAdConfig interstitialAdConfig;
    PiggyBankConfig piggyBankConfig;
};
BOOST_DESCRIBE_STRUCT(RemoteConfig, (),
                      (energyConfig, profileConfig, ftueConfig, starterPackConfig, monthlyCardConfig, chapterPackConfig,
                       waveGroupMultiplierConfig, chapterMultiplierConfig, chapterRewardConfig, lootConfig,
                       remoteTesting, rateUsMinChapter, sessionRestoreConfig, timedEventsConfig, seasonPassConfig,
                       revivalPackConfig, dynamicDifficultyConfigV2, analyticsFilterConfig, treasureTowerRemoteConfig,
                       rewardFallbackConfig, limitedTimeOfferSlotConfig, limitedTimeOfferDefinitionConfig,
                       limitedTimeOfferAttachmentConfig, updateConfig, rushArenaConfig, pvpArenaConfig, autoPlayConfig,
                       interstitialAdConfig, piggyBankConfig))
VG_DESCRIBE_RANGES(RemoteConfig, {"rateUsMinChapter", 0, ValueRanges::Levels})

} // namespace vg
