#pragma once

#include "base/container/Handler.h"
#include "ui/lobby/ILobbyBadge.h"

namespace vg {

class Router;
class ZadireduAssetProvider;
class ZadireduBoardDataRepo;
class ZadireduBoardHandler;
class ZadireduBoardService;
class ZadireduLiveopsService;
class ZadireduMilestoneService;
class ZadireduQuestService;
struct ZadireduThemeRegistry;

/// The lobby's way to the dice board while its event runs, and to what is left to collect once it has ended.
class ZadireduBadge final : public ILobbyBadge {
public:
    struct Deps {
        ZadireduLiveopsService& feature;
        ZadireduQuestService& quests;
        ZadireduMilestoneService& milestones;
        ZadireduBoardService& board;
        ZadireduBoardDataRepo& data;
        ZadireduAssetProvider& assets;
        const ZadireduThemeRegistry& themes;
        Factory<ZadireduBoardHandler> handler;
        Router& router;
    };
    explicit ZadireduBadge(Deps deps) : _deps(deps) {}

    LobbyBadgeInfo Info() const override {
        return {.name = "zadireduBadge",
                .side = BadgeSide::Right,
                .tapName = "zadiredu_badge_open",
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
