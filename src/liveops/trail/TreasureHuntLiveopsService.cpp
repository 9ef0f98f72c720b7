/*
 * Describes the trail to the timed-event engine and answers which record and theme apply. The
 * descriptor's callbacks tell the engine where the records are, which of them can be played and
 * whether a player still has something to collect. One of them also stores the remote section in
 * _remote, which is what the fallback later reads when no record is active.
 */
#include "liveops/trail/TreasureHuntLiveopsService.h"

#include "liveops/trail/TrailGrid.h"
#include "liveops/trail/TreasureHuntExchange.h"
#include "liveops/trail/TreasureHuntIntroHandler.h"
#include "ui/lobby/LobbyAction.h"

namespace vg {
namespace {

// The records callback keeps a reference to the caller's pointer and sets it when the engine asks
// for the records. Both references have to outlive the descriptor, which holds as long as the
// pointer is a member of the service and the section lives longer than it.
EventFeatureDescriptor<TreasureHuntDataRepo, TreasureHuntEventConfig>
Describe(const TreasureHuntEventRemoteConfig*& remote, const TreasureHuntEventRemoteConfig& section,
         const RewardIconDatabase& icons) {
    return {
        .type = TreasureHuntLiveopsService::Type,
        .tag = "FOREST_TRAIL",
        .logPrefix = "[ForestTrail]",
        .introKeyPrefix = TreasureHuntLiveopsService::IntroShownKeyPrefix,
        .resetSeason = &TreasureHuntDataRepo::ResetForNewSeason,
        .records =
            [&remote, &section](const RemoteConfig&) {
                remote = &section;
                return &section.features;
            },
        .taskNumber = [](const TreasureHuntQuestConfig& quest) { return quest.target; },
        .attachmentNeedsSeason = true,
        .usable = &TreasureHuntBoardGenerator::IsPlayable,
        .hasUnclaimed =
            [](const TreasureHuntDataRepo& data, const TreasureHuntEventConfig& config) {
                // Unspent points count as unclaimed too, as long as they could still buy at least
                // one exchange item.
                return data.HasUnclaimedMilestoneRewards(config.milestoneSteps) ||
                       TreasureHuntExchangeContext::CanSpendLeftovers(data, config.exchangeItems);
            },
        .themeIcons =
            {
                {TreasureHuntThemeKeys::Default, "EventForestCurrencyIcon", "EventForestCurrency"},
                {TreasureHuntThemeKeys::Default, "EventForestPointIcon", "EventForestPoint"},
                {TreasureHuntThemeKeys::Underwater, "EventForestCurrencyIcon", "EventForestCurrency/Underwater"},
                {TreasureHuntThemeKeys::Underwater, "EventForestPointIcon", "EventForestPoint/Underwater"},
            },
        .icons = &icons,
    };
}

// A plain function, so that the task owns its argument.
Task<> RunIntro(Factory<TreasureHuntIntroHandler> intro) { co_await intro.Execute(); }

} // namespace

// Describe only binds a reference to _remote here. The member's null initializer runs after the
// base is built, so a pointer stored during the base's construction would be lost; the records
// callback has to run later.
TreasureHuntLiveopsService::TreasureHuntLiveopsService(Deps deps)
    : EventFeature({deps.data, deps.player, deps.quests, deps.clock, deps.settings, deps.router},
                   Describe(_remote, deps.section, deps.icons)) {
    // The factory is captured by value, so the action doesn't lean on the constructor's argument
    // after it returns.
    SetIntroAction([intro = deps.intro](PanelGroup& blocker) {
        return MakeLobbyAction(
            blocker, {"ForestTrailIntroLobbyAction", LobbyPriority::Later, [intro] { return RunIntro(intro); }});
    });
}

// Returns a copy, which the caller can keep even when the active record changes.
TreasureHuntEventConfig TreasureHuntLiveopsService::ConfigOrFallback() const {
    if (const TreasureHuntEventConfig* config = GetActiveConfig()) return *config;
    return FallbackConfig();
}

TreasureHuntEventConfig TreasureHuntLiveopsService::FallbackConfig() const {
    // Null until the records callback has run. Only the front record is tried: if it can't be
    // played, a playable second one isn't used and the defaults are returned.
    if (_remote && !_remote->features.empty()) {
        const TreasureHuntEventConfig& first = _remote->features.front();
        if (TreasureHuntBoardGenerator::IsPlayable(first)) {
            GameLogger::Log("FOREST_TRAIL", "[ForestTrail] Liveops config not available, using fallback: {}",
                            first.attachmentName);
            return first;
        }
    }
    // A default record still has an 8 by 8 board and its prices, but its layouts, rewards, quests
    // and exchange items are empty.
    return {};
}

// Goes by the active record alone, not by the one that ConfigOrFallback would fall back to.
std::string TreasureHuntLiveopsService::ActiveThemeKey() const {
    const TreasureHuntEventConfig* config = GetActiveConfig();
    return config && !config->themeKey.empty() ? config->themeKey : std::string(TreasureHuntThemeKeys::Default);
}

} // namespace vg
