/*
 * Keeps the tunable settings for analytics filtering, update prompts and unasked adverts as plain
 * records without logic. The initialisers are what a section holds until baked and then fetched
 * values are written over it. Beside each record, one macro lists its fields for reflection and
 * another bounds its numbers and lists, so a new field has to be added there as well as in the
 * struct.
 */
#pragma once

#include "base/records/Reflect.h"
#include "config/tables/ValueRanges.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace vg {

/// Which analytics events may leave the game; the others are dropped before they are sent.
struct AnalyticsFilterConfig {
    // The first name added turns filtering on for all the rest: with one entry, that event alone
    // passes and the others are dropped.
    std::vector<std::string> whitelistedEvents; ///< Empty lets every event through.
};
BOOST_DESCRIBE_STRUCT(AnalyticsFilterConfig, (), (whitelistedEvents))
VG_DESCRIBE_RANGES(AnalyticsFilterConfig, {"whitelistedEvents", 0, ValueRanges::Entries})

/// Builds below these numbers are asked, or made, to update.
struct UpdateConfig {
    // The comparison is strictly below. With 120 here and 100 in `forceUpdateBuildNumber`, build
    // 99 is made to update, 100 to 119 are asked, and 120 is left alone. At 0 no build qualifies.
    int softUpdateBuildNumber = 0;
    int forceUpdateBuildNumber = 0;
    std::string androidStoreUrl;
    std::string iosStoreUrl;
};
BOOST_DESCRIBE_STRUCT(UpdateConfig, (), (softUpdateBuildNumber, forceUpdateBuildNumber, androidStoreUrl, iosStoreUrl))
VG_DESCRIBE_RANGES(UpdateConfig, {"softUpdateBuildNumber", 0, 2'000'000'000},
                   {"forceUpdateBuildNumber", 0, 2'000'000'000})

/// Where, and how often, an advert may be shown unasked.
struct InterstitialAdConfig {
    bool enabled = false;
    bool placementRunWinEnabled = true;
    bool placementRunLoseEnabled = false;
    bool placementBossKillEnabled = false;
    int firstShowChapterGate = 4;
    int firstShowSessionIndex = 2;
    int sessionGraceSeconds = 120;
    int cooldownSeconds = 120;
    // Two sessions that reach this cap use up the default day's allowance of 20.
    int maxPerSession = 10;
    int maxPerDay = 20;
    bool rewardedResetsCooldown = true;
    int rewardedSuppressionSeconds = 120;
    // As a factor, 2 turns a cooldown of 120 seconds into 240. The range also admits values below
    // 1, which shorten it.
    float lossCooldownMultiplier = 2;
};
BOOST_DESCRIBE_STRUCT(InterstitialAdConfig, (),
                      (enabled, placementRunWinEnabled, placementRunLoseEnabled, placementBossKillEnabled,
                       firstShowChapterGate, firstShowSessionIndex, sessionGraceSeconds, cooldownSeconds, maxPerSession,
                       maxPerDay, rewardedResetsCooldown, rewardedSuppressionSeconds, lossCooldownMultiplier))
VG_DESCRIBE_RANGES(InterstitialAdConfig, {"firstShowChapterGate", 0, ValueRanges::Levels},
                   {"firstShowSessionIndex", 0, ValueRanges::Amounts}, {"sessionGraceSeconds", 0, ValueRanges::Seconds},
                   {"cooldownSeconds", 0, ValueRanges::Seconds}, {"maxPerSession", 0, ValueRanges::Times},
                   {"maxPerDay", 0, ValueRanges::Times}, {"rewardedSuppressionSeconds", 0, ValueRanges::Seconds},
                   {"lossCooldownMultiplier", 0, ValueRanges::Factor})

} // namespace vg
