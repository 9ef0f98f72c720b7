#pragma once

#include "base/container/Handler.h"
#include "ui/lobby/ILobbyBadge.h"

namespace vg {

class TreasureHuntBoardHandler;
class TreasureHuntDataRepo;
class TreasureHuntLiveopsService;
class TreasureHuntMilestoneService;
class TreasureHuntQuestService;
struct TreasureHuntThemeRegistry;

/// The lobby's way to the forest trail while its event runs, and to the settling of what is left once it has ended.
class TreasureHuntBadge final : public ILobbyBadge {
public:
    struct Deps {
        TreasureHuntLiveopsService& feature;
        TreasureHuntQuestService& quests;
        TreasureHuntMilestoneService& milestones;
        TreasureHuntDataRepo& data;
        Factory<TreasureHuntBoardHandler> handler;
        const TreasureHuntThemeRegistry& themes;
    };
    explicit TreasureHuntBadge(Deps deps) : _deps(deps) {}

    LobbyBadgeInfo Info() const override {
        return {.name = "forestTrailBadge",
                .side = BadgeSide::Right,
                .tapName = "forest_trail_badge_open",
                .needsClock = true,
                .raisesHeader = true};
    }
    bool IsVisible() override;
    bool HasNotification() const override;
    std::string Icon() const override;
    std::string Caption() const override;
    Task<> Open() override;

private:
    Deps _deps;
};

} // namespace vg
