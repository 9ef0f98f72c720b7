#pragma once

#include "base/container/Handler.h"
#include "liveops/patrol/PatrolService.h"

namespace vg {

class EnergyHandler;
class IAdmonService;
class MonthlyCardsHandler;
class PatrolPopup;
class PatrolRewardService;
class PatrolQuickEarningService;
class PlayerLevelUpService;
class PopupLoader;
class Router;

/// One visit to the patrol's popup, and from there to the quick earning.
class PatrolHandler final : public Handler {
public:
    struct Deps {
        PopupLoader& popups;
        PatrolService& patrol;
        PatrolRewardService& patrolRewards;
        PatrolQuickEarningService& quickEarning;
        IAdmonService& ads;
        PlayerLevelUpService& levelUps;
        Factory<EnergyHandler> energyPopup;
        Factory<MonthlyCardsHandler> cards;
        Router& router;
    };
    explicit PatrolHandler(Deps deps) : _deps(deps) {}

    /// Completes when the patrol's popup has closed.
    Task<> Execute();

private:
    Task<> HandleClaim(PatrolRewardResult seen);
    Task<> HandleQuickEarn();
    Task<> HandleEnergyClaim();
    Task<> HandleAdClaim();
    Task<bool> BuyBooster();
    void Toast(std::string_view key);

    Deps _deps;
    /// Made for the quick earning's booster card.
    std::shared_ptr<MonthlyCardsHandler> _cards;
    /// From a claim until its rewards and any level-up have been shown.
    bool _isBusy = false;
};

} // namespace vg
