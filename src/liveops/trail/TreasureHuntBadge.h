#pragma once

#include "liveops/events/EventBadge.h"

namespace vg {

class TreasureHuntBoardHandler;
class TreasureHuntDataRepo;
class TreasureHuntLiveopsService;
class TreasureHuntMilestoneService;
class TreasureHuntQuestService;
class TreasureHuntSettleHandler;
struct TreasureHuntThemeRegistry;

extern template class EventBadge<TreasureHuntLiveopsService, TreasureHuntBoardHandler, TreasureHuntSettleHandler>;

/// The lobby's way to the forest trail while its event runs, and to the settling of what is left once it has ended.
class TreasureHuntBadge final
    : public EventBadge<TreasureHuntLiveopsService, TreasureHuntBoardHandler, TreasureHuntSettleHandler> {
public:
    struct Deps {
        TreasureHuntLiveopsService& feature;
        TreasureHuntQuestService& quests;
        TreasureHuntMilestoneService& milestones;
        TreasureHuntDataRepo& data;
        Factory<TreasureHuntBoardHandler> handler;
        Factory<TreasureHuntSettleHandler> settle;
        const TreasureHuntThemeRegistry& themes;
    };
    explicit TreasureHuntBadge(Deps deps);

    LobbyBadgeInfo Info() const override { return EventBadgeInfo("forestTrailBadge"); }
    bool HasNotification() const override;
    std::string_view Icon() const override;

private:
    Deps _deps;
};

} // namespace vg
