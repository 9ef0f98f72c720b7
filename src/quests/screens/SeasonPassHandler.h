/*
 * Declares the coroutine that runs one showing of the season pass popup, the builder of that
 * popup's data, and private handlers for claims, locked clicks, the unlock and purchases. Handlers
 * that return Task can wait for further steps, while a locked click is answered in a plain call.
 * Services arrive by reference in Deps, and the class adds one field of its own, _popup.
 */
#pragma once

#include "base/container/Handler.h"
#include "core/enums/PassTiers.h"
#include "quests/screens/SeasonPassPopup.h"

namespace vg {

class BasicRewardHandler;
class IapService;
class ILiveopsService;
class ITimestampProvider;
class PopupLoader;
class RewardDisplayService;
class RewardFactory;
class Router;
class SeasonPassAnalytics;
class SeasonPassDataRepo;
class SeasonPassPurchaseHandler;
class SeasonPassService;
struct Reward;

/// One opening of the season pass. A season that has ended with rewards left is paid out and completed first.
class SeasonPassHandler final : public Handler {
public:
    struct Deps {
        PopupLoader& popups;
        SeasonPassService& seasonPass;
        SeasonPassDataRepo& repo;
        ILiveopsService& liveops;
        RewardFactory& factory;
        RewardDisplayService& display;
        Factory<BasicRewardHandler> rewardHandler;
        ITimestampProvider& clock;
        IapService& store;
        SeasonPassAnalytics& analytics;
        Factory<SeasonPassPurchaseHandler> purchase;
        Router& router;
    };
    // Deps holds mostly references, so the services must outlive the handler; the move matters
    // just for the two factories.
    explicit SeasonPassHandler(Deps deps) : _deps(std::move(deps)) {}

    /// Completes when the popup has closed.
    Task<> Execute();
    SeasonPassPopupData BuildPopupData() const;

private:
    Task<> Show(std::vector<Reward> granted);
    Task<> HandleClaim(int stepIndex, SeasonPassTier tier);
    void HandleLockedClick(int stepIndex, SeasonPassTier tier);
    Task<> HandleClaimAll();
    Task<> HandleClaimOverflow();
    Task<> HandleUnlockNow();
    Task<> HandleBuy(SeasonPassTier tier);
    int ReachedSteps() const;
    std::string_view PassState() const;

    Deps _deps;
    // Starts null, so code that uses it has to allow for no popup.
    SeasonPassPopup* _popup = nullptr;
};

} // namespace vg
