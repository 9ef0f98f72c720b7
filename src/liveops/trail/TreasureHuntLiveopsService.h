#pragma once

#include "base/container/Handler.h"
#include "data/events/TreasureHuntDataRepo.h"
#include "liveops/events/EventFeature.h"
#include "liveops/trail/TreasureHuntEventConfig.h"
#include "liveops/trail/TreasureHuntQuestService.h"

namespace vg {

class TreasureHuntIntroHandler;

/// The forest trail's link to the timed-event engine: its season and the record in force. A record whose board
/// can't be walked counts as missing, so the event stays locked.
class TreasureHuntLiveopsService final
    : public EventFeature<TreasureHuntDataRepo, TreasureHuntEventConfig, TreasureHuntQuestService> {
public:
    static constexpr std::string_view Type = "forest_trail";
    static constexpr std::string_view IntroShownKeyPrefix = "ForestTrailIntroShown_";

    struct Deps {
        TreasureHuntDataRepo& data;
        const TreasureHuntEventRemoteConfig& section;
        const PlayerDataRepo& player;
        TreasureHuntQuestService& quests;
        ITimestampProvider& clock;
        KeyValueSettings& settings;
        Router& router;
        const RewardIconDatabase& icons;
        Factory<TreasureHuntIntroHandler> intro;
    };
    explicit TreasureHuntLiveopsService(Deps deps);

    /// The record in force, or else the first shipped one, or else every default.
    TreasureHuntEventConfig ConfigOrFallback() const;
    std::string ActiveThemeKey() const;

private:
    TreasureHuntEventConfig FallbackConfig() const;

    /// Set once the configuration has completed.
    const TreasureHuntEventRemoteConfig* _remote = nullptr;
};

} // namespace vg
