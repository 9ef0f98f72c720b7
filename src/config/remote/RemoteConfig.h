#pragma once

#include "base/records/Reflect.h"
#include "config/remote/AppSettings.h"
#include "config/remote/ArenaSettings.h"
#include "config/remote/DifficultySettings.h"
#include "config/remote/OfferSettings.h"
#include "config/remote/PlayerSettings.h"
#include "config/remote/RewardSettings.h"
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
    WaveGroupMultiplierConfig waveGroupMultiplierConfig;
    ChapterMultiplierConfig chapterMultiplierConfig;
    ChapterRewardConfig chapterRewardConfig;
    LootConfig lootConfig;
    bool remoteTesting = false;
    int rateUsMinChapter = 10;
    bool sessionRestoreConfig = true;
    TimedEventsConfig timedEventsConfig;
    RevivalPackConfig revivalPackConfig;
    DynamicDifficultyConfig dynamicDifficultyConfigV2;
    AnalyticsFilterConfig analyticsFilterConfig;
    RewardFallbackConfig rewardFallbackConfig;
    UpdateConfig updateConfig;
    RushArenaConfig rushArenaConfig;
    PvpArenaConfig pvpArenaConfig;
    AutoPlayRemoteConfig autoPlayConfig;
    InterstitialAdConfig interstitialAdConfig;
};
BOOST_DESCRIBE_STRUCT(RemoteConfig, (),
                      (energyConfig, profileConfig, ftueConfig, waveGroupMultiplierConfig, chapterMultiplierConfig,
                       chapterRewardConfig, lootConfig, remoteTesting, rateUsMinChapter, sessionRestoreConfig,
                       timedEventsConfig, revivalPackConfig, dynamicDifficultyConfigV2, analyticsFilterConfig,
                       rewardFallbackConfig, updateConfig, rushArenaConfig, pvpArenaConfig, autoPlayConfig,
                       interstitialAdConfig))
VG_DESCRIBE_RANGES(RemoteConfig, {"rateUsMinChapter", 0, ValueRanges::Levels})

} // namespace vg
