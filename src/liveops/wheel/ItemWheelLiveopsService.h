#pragma once

#include "base/container/Handler.h"
#include "data/events/ItemWheelDataRepo.h"
#include "liveops/events/EventFeature.h"
#include "liveops/wheel/ItemWheelFeatureConfig.h"
#include "liveops/wheel/ItemWheelQuestService.h"
#include "meta/tutorial/FeatureUnlockService.h"

namespace vg {

class ItemWheelIntroHandler;

using ItemWheelEventTimeStatus = EventTimeStatus;

/// The prize wheel's link to the timed-event engine: its season, its record and the generator that picks its slots.
class ItemWheelLiveopsService final
    : public EventFeature<ItemWheelDataRepo, ItemWheelFeatureConfig, ItemWheelQuestService>,
      public IFeatureUnlock {
public:
    static constexpr std::string_view Type = "item_wheel";
    static constexpr std::string_view IntroShownKeyPrefix = "ItemWheelIntroShown_";

    struct Deps {
        ItemWheelDataRepo& data;
        const ItemWheelRemoteConfig& section;
        const PlayerDataRepo& player;
        ItemWheelQuestService& quests;
        ITimestampProvider& clock;
        KeyValueSettings& settings;
        Router& router;
        const RewardIconDatabase& icons;
        Factory<ItemWheelIntroHandler> intro;
    };
    explicit ItemWheelLiveopsService(Deps deps);

    /// The reward fallbacks' name for the wheel, whose rewards are paid only while a season runs.
    std::string_view FeatureName() const override { return "RuneWheel"; }
    bool IsFeatureOpen() const override { return IsActive(); }
    const ItemWheelFeatureConfig* GetActiveFeatureConfig() const { return GetActiveConfig(); }
    /// The hero screen offers the wheel while a season of the hero theme runs.
    bool IsHeroWheelOpenable() const;
};

} // namespace vg
