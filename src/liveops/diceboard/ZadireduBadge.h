#pragma once

#include "liveops/events/EventBadge.h"

namespace vg {

class Router;
class ZadireduAssetProvider;
class ZadireduBoardDataRepo;
class ZadireduBoardHandler;
class ZadireduSettleHandler;
class ZadireduBoardService;
class ZadireduLiveopsService;
class ZadireduMilestoneService;
class ZadireduQuestService;
struct ZadireduThemeRegistrySo;

extern template class EventBadge<ZadireduLiveopsService, ZadireduBoardHandler, ZadireduSettleHandler>;

/// The lobby's way to the dice board while its event runs, and to what is left to collect once it has ended.
class ZadireduBadge final : public EventBadge<ZadireduLiveopsService, ZadireduBoardHandler, ZadireduSettleHandler> {
public:
    struct Deps {
        ZadireduLiveopsService& feature;
        ZadireduQuestService& quests;
        ZadireduMilestoneService& milestones;
        ZadireduBoardService& board;
        ZadireduBoardDataRepo& data;
        ZadireduAssetProvider& assets;
        const ZadireduThemeRegistrySo& themes;
        Factory<ZadireduBoardHandler> handler;
        Factory<ZadireduSettleHandler> settle;
        Router& router;
    };
    explicit ZadireduBadge(Deps deps);

    LobbyBadgeInfo Info() const override {
        return EventBadgeInfo("zadireduBadge", UIAnalytics::Tap::Sent("zadiredu_badge_open"));
    }
    bool HasNotification() const override;
    std::string_view Icon() const override;

private:
    /// The board's pictures come with the event's content, which may still be on its way.
    bool ReadyToOpen() override;

    Deps _deps;
};

} // namespace vg
