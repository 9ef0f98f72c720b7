#pragma once

#include "base/container/Handler.h"
#include "pvp/arena_ui/PvpArenaShopPopup.h"

#include <string>
#include <vector>

namespace vg {

class ArenaLeagueService;
class ArenaVisit;
class BasicRewardHandler;
class PopupLoader;
class PvpArenaAnalyticsService;
class PvpArenaService;
class PvpArenaShopPurchasePopup;
class RewardDisplayService;
class RewardFactory;

/// The week's shop, priced in arena coupons: what can be bought first, the quantity asked for each purchase, and the
/// goods shown once paid.
class PvpArenaShopFlow final {
public:
    struct Deps {
        PopupLoader& popups;
        PvpArenaService& arena;
        ArenaLeagueService& league;
        PvpArenaAnalyticsService& analytics;
        RewardFactory& rewardFactory;
        RewardDisplayService& display;
        Factory<BasicRewardHandler> rewards;
    };
    PvpArenaShopFlow(Deps deps, ArenaVisit& visit) : _deps(deps), _visit(visit) {}

    Task<> Open();
    /// Shows the popup anew, while it is open.
    void Refresh();
    void Hide();

private:
    PvpArenaShopPopupData BuildData();
    Task<> Pick(int index);
    Task<> Buy(std::string itemId, int quantity);

    Deps _deps;
    ArenaVisit& _visit;
    PvpArenaShopPopup* _popup = nullptr;
    PvpArenaShopPurchasePopup* _picker = nullptr;
    /// The shop's items as shown: the ids in their order.
    std::vector<std::string> _order;
};

} // namespace vg
