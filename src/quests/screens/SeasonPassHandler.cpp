/*
 * Runs one opening of the season pass popup, from settling a finished season to the closing of the
 * popup. Execute connects the popup's signals to the handlers, shows it with the data from
 * BuildPopupData and waits. The handlers ask the services to claim, unlock or buy and leave the
 * popup's data alone; a change in the repo triggers a rebuild of that data. `_popup` is set only
 * while the popup is in use, and callbacks test it before touching it.
 */
#include "quests/screens/SeasonPassHandler.h"

#include "base/signals/Router.h"
#include "core/enums/CollectableIconType.h"
#include "core/messages/OverlayMessages.h"
#include "core/messages/ShopMessages.h"
#include "core/text/Loc.h"
#include "core/time/ITimestampProvider.h"
#include "data/events/EventContext.h"
#include "data/events/ILiveopsService.h"
#include "data/events/LiveopsDataRepo.h"
#include "data/quests/SeasonPassDataRepo.h"
#include "meta/kit/rewards/RewardHandlers.h"
#include "platform/analytics/UIAnalytics.h"
#include "quests/rules/SeasonPassAnalytics.h"
#include "quests/rules/SeasonPassPurchaseService.h"
#include "quests/rules/SeasonPassService.h"
#include "quests/screens/QuestTabHandlers.h"
#include "quests/screens/SeasonPassPurchaseHandler.h"
#include "shop/store/IapService.h"
#include "ui/popups/ConfirmationPopup.h"
#include "ui/popups/PopupKeys.h"
#include "ui/popups/PopupLoader.h"

#include <fmt/format.h>

#include <algorithm>

namespace vg {
namespace {

constexpr auto SeasonPassClaimTap = UIAnalytics::Tap::Quiet("season_pass_claim");
constexpr auto SeasonPassClaimAllTap = UIAnalytics::Tap::Quiet("season_pass_claim_all");
constexpr auto SeasonPassClaimOverflowTap = UIAnalytics::Tap::Quiet("season_pass_claim_overflow");

// The key under which the liveops service is asked for this season's state and cycle, and told to
// complete it.
constexpr std::string_view Type = SeasonPassService::Type;

// Names the tier for the analytics calls. Free leaves the switch and shares the final return, so
// each path gives a name.
std::string_view PassTypeOf(SeasonPassTier tier) {
    switch (tier) {
    case SeasonPassTier::Epic: return "epic";
    case SeasonPassTier::Legendary: return "legendary";
    case SeasonPassTier::Free: break;
    }
    return "free";
}

} // namespace

Task<> SeasonPassHandler::Execute() {
    // A season waiting to be completed is settled before the popup is loaded. Its rewards are
    // claimed and their display awaited, and only then is TryComplete called, so the popup data is
    // built after that attempt.
    if (_deps.liveops.GetState(Type) == LiveOpState::PendingComplete) {
        std::vector<Reward> granted = _deps.seasonPass.ClaimAllAndRotate();
        if (!granted.empty()) co_await _deps.rewardHandler.Execute(std::move(granted));
        _deps.liveops.TryComplete(Type);
    }
    _popup = _deps.popups.GetOrLoad<SeasonPassPopup>();
    if (!_popup) co_return;

    // Lives in the coroutine's frame, so the connections last through the wait below and end with
    // this opening.
    Subscriptions subscriptions;
    // The popup has one claim signal for each tier and sends just the step, so the tier is fixed
    // here when the handler is made.
    const auto claim = [this](SeasonPassTier tier) {
        return Bind([this, tier](int step) { return HandleClaim(step, tier); });
    };
    subscriptions.push_back(_popup->OnClaimFreeReward.Subscribe(claim(SeasonPassTier::Free)));
    subscriptions.push_back(_popup->OnClaimEpicReward.Subscribe(claim(SeasonPassTier::Epic)));
    subscriptions.push_back(_popup->OnClaimLegendaryReward.Subscribe(claim(SeasonPassTier::Legendary)));
    subscriptions.push_back(_popup->OnLockedRewardClick.Subscribe(Bind(this, &SeasonPassHandler::HandleLockedClick)));
    subscriptions.push_back(_popup->OnClaimAll.Subscribe(Bind(this, &SeasonPassHandler::HandleClaimAll)));
    subscriptions.push_back(_popup->OnClaimOverflow.Subscribe(Bind(this, &SeasonPassHandler::HandleClaimOverflow)));
    subscriptions.push_back(_popup->OnBuyEpic.Subscribe(Bind([this] { return HandleBuy(SeasonPassTier::Epic); })));
    subscriptions.push_back(
        _popup->OnBuyLegendary.Subscribe(Bind([this] { return HandleBuy(SeasonPassTier::Legendary); })));
    subscriptions.push_back(_popup->OnUnlockNow.Subscribe(Bind(this, &SeasonPassHandler::HandleUnlockNow)));
    // Connected before the popup is shown, so a data change during the wait rebuilds everything it
    // displays.
    subscriptions.push_back(_deps.repo.OnDataChanged.Subscribe(Bind([this] {
        if (_popup) _popup->RefreshData(BuildPopupData());
    })));
    // Leaving the season, or going to the shop, closes the pass.
    subscriptions.push_back(_deps.seasonPass.OnSeasonStateChanged.Subscribe(Bind([this](LiveOpState state) {
        if (_popup && state != LiveOpState::Active) _popup->Hide();
    })));
    subscriptions.push_back(_deps.router.Subscribe<ScrollToShopSectionCommand>(Bind([this] {
        if (_popup) _popup->Hide();
    })));

    co_await _popup->ShowUntilClosed(BuildPopupData());
    // The subscriptions are still alive at this point and end after it; from here on the null
    // tests in the callbacks turn them into no-ops.
    _popup = nullptr;
}

// Reads the services and the repo afresh on each call and keeps nothing, so the same method serves
// the first showing and each refresh.
SeasonPassPopupData SeasonPassHandler::BuildPopupData() const {
    const SeasonPassService& pass = _deps.seasonPass;
    const SeasonPassData& saved = _deps.repo.GetData();
    const LiveopsCycleState cycle = _deps.liveops.GetCycleState(Type);
    const std::vector<SeasonPassStepConfig>& steps = pass.GetStepsForActiveCycle();
    auto tiles = [this](const std::vector<RewardItem>& items) {
        return ToRewardTiles(_deps.factory, _deps.display, items);
    };

    SeasonPassPopupData data{.CurrentXp = saved.currentXp,
                             .HasEpicPass = saved.hasEpicPass,
                             .HasLegendaryPass = saved.hasLegendaryPass,
                             .DisplayName = Loc::Format("SeasonPassBadge/Season", cycle.displayIndex)};
    // With steps at 0, 100 and 250 xp and 120 earned, steps 0 and 1 are unlocked.
    for (int index = 0; index < static_cast<int>(steps.size()); ++index) {
        const SeasonPassStepConfig& step = steps[index];
        data.Steps.push_back({.Index = index,
                              .XpRequired = step.xpRequired,
                              .FreeRewards = tiles(step.freeRewards),
                              .EpicRewards = tiles(step.epicRewards),
                              .LegendaryRewards = tiles(step.legendaryRewards),
                              .IsUnlocked = saved.currentXp >= step.xpRequired,
                              .FreeRewardClaimed = saved.claimedFreeSteps.contains(index),
                              .EpicRewardClaimed = saved.claimedEpicSteps.contains(index),
                              .LegendaryRewardClaimed = saved.claimedLegendarySteps.contains(index),
                              .HasEpicPass = saved.hasEpicPass,
                              .HasLegendaryPass = saved.hasLegendaryPass});
    }
    // A step is passed when the one after it is unlocked, so in that example only step 0 is; the
    // last step is never passed. Writing `index + 1 < size` also holds for an empty list, where an
    // unsigned `size - 1` would wrap around.
    for (std::size_t index = 0; index + 1 < data.Steps.size(); ++index)
        data.Steps[index].IsPassed = data.Steps[index + 1].IsUnlocked;

    const SeasonPassBadgeDisplayData level = pass.GetBadgeDisplayData();
    data.CurrentLevel = level.CurrentLevel;
    data.StepStartXp = level.StepStartXp;
    data.StepEndXp = level.StepEndXp;
    // The value stays on the scale of the season's total: for a step from 100 to 250, 120 stays
    // 120 and 300 becomes 250. The inner max is needed because std::clamp is undefined when the
    // upper bound lies below the lower one.
    data.CurrentXpInStep = std::clamp(saved.currentXp, data.StepStartXp, std::max(data.StepStartXp, data.StepEndXp));

    const OverflowState overflow = pass.GetOverflowState();
    data.OverflowCurrentXp = overflow.CurrentXp;
    data.OverflowRequiredXp = overflow.RequiredXp;
    data.CanClaimOverflow = overflow.CanClaim;
    // Outside an active overflow the list stays empty.
    if (overflow.IsActive) data.OverflowRewards = tiles(pass.GetCurrentOverflowRewards());

    data.EpicPassPrice = _deps.store.GetProductPrice(SeasonPassPurchaseService::EpicPassSku);
    data.LegendaryPassPrice = _deps.store.GetProductPrice(SeasonPassPurchaseService::LegendaryPassSku);
    data.HasClaimableItems = pass.HasUnclaimedEarnedRewards();
    data.UnlockNowCost = pass.GetUnlockNowCost();
    data.XpToNextMilestone = pass.GetXpToNextMilestone();
    // The popup gets a function rather than a number, so the time is worked out at each call. It
    // holds the clock by reference, so the clock must outlive the popup data. An end of 1000 at
    // time 940 gives 60 seconds; an empty cycle, a clock without a time or a passed end gives
    // zero.
    data.GetTimeRemaining = [&clock = _deps.clock, end = cycle.IsEmpty() ? 0 : cycle.eventEndTimestamp] {
        const auto now = clock.TryGetUtcNow();
        const std::int64_t left = now ? end - now->ToUnixSeconds() : 0;
        return left > 0 ? TimeSpan::FromSeconds(static_cast<double>(left)) : TimeSpan();
    };
    return data;
}

// Shared end of the claims made from the popup; when the service returns no rewards, no reward
// display is run.
Task<> SeasonPassHandler::Show(std::vector<Reward> granted) {
    if (!granted.empty()) co_await _deps.rewardHandler.Execute(std::move(granted));
}

Task<> SeasonPassHandler::HandleClaim(int stepIndex, SeasonPassTier tier) {
    // Tested before anything is tracked, so a tap on a reward that can't be claimed leaves no
    // claim in the analytics.
    if (!_deps.seasonPass.CanClaimTierReward(tier, stepIndex)) co_return;
    UIAnalytics::Track(UIAnalytics::Screen::SeasonPass, SeasonPassClaimTap);
    // Steps are indexed from 0 here and logged from 1, so index 0 is logged as step 1.
    _deps.analytics.LogClaim(stepIndex + 1, PassTypeOf(tier), PassState());
    co_await Show(_deps.seasonPass.ClaimTierReward(tier, stepIndex));
}

// Only logs the tap. RewardCellView has run the reward's own onClick, if it has one, before it
// emits a locked click.
void SeasonPassHandler::HandleLockedClick(int stepIndex, SeasonPassTier) {
    _deps.analytics.LogTap(stepIndex + 1, PassState());
}

Task<> SeasonPassHandler::HandleClaimAll() {
    // Unlike the single claims, which end silently, this one tells the player that there is
    // nothing to claim.
    if (!_deps.seasonPass.HasUnclaimedEarnedRewards()) {
        _deps.router.Publish(ShowGlobalInfoCommand{Loc::Get("Common/NothingToClaim")});
        co_return;
    }
    UIAnalytics::Track(UIAnalytics::Screen::SeasonPass, SeasonPassClaimAllTap);
    _deps.analytics.LogClaimAll(ReachedSteps(), PassState());
    co_await Show(_deps.seasonPass.ClaimAllAccessible());
}

Task<> SeasonPassHandler::HandleClaimOverflow() {
    if (!_deps.seasonPass.CanClaimOverflow()) co_return;
    UIAnalytics::Track(UIAnalytics::Screen::SeasonPass, SeasonPassClaimOverflowTap);
    co_await Show(_deps.seasonPass.ClaimOverflow());
}

Task<> SeasonPassHandler::HandleUnlockNow() {
    // The cost is read once, so the amount the player confirms is the amount passed to
    // ExecuteUnlockNow, even if it would be worked out differently after the wait.
    const int cost = _deps.seasonPass.GetUnlockNowCost();
    if (_deps.seasonPass.GetXpToNextMilestone() < 1 || cost < 1) co_return;
    // The callback writes to this local by reference, which works because the coroutine's frame
    // stays alive while the popup is awaited. Closing the popup without confirming leaves it
    // false.
    bool confirmed = false;
    co_await _deps.popups.ShowUntilClosed<ConfirmationPopup>(
        PopupKeys::ConfirmationPopup,
        ConfirmationPopupData::Alert(
            Loc::Get("SeasonPass/UnlockNow"), Loc::Format("SeasonPass/UseGemsToUnlockRewards", cost),
            Bind([&confirmed] { confirmed = true; }), fmt::format("<sprite name=\"gem_shop_icn\"> x{}", cost)));
    if (!confirmed) co_return;
    if (_deps.seasonPass.ExecuteUnlockNow(cost))
        _deps.analytics.LogUnlockNow(ReachedSteps(), PassState());
    else
        _deps.router.Publish(ShowInsufficientCurrencyCommand{CollectableIconType::Gem, cost});
}

// Whatever is not Epic is handled as Legendary, so Free must not be passed; Execute binds only the
// two paid tiers.
Task<> SeasonPassHandler::HandleBuy(SeasonPassTier tier) {
    const bool isEpic = tier == SeasonPassTier::Epic;
    const std::string sku(isEpic ? SeasonPassPurchaseService::EpicPassSku
                                 : SeasonPassPurchaseService::LegendaryPassSku);
    // Taken before the waits, so the attempt and the purchase are logged with the same step even
    // if xp changes in between.
    const int step = ReachedSteps();
    // Logged before the preview opens, so backing out of the preview still counts as an attempt.
    _deps.analytics.LogPurchase("attempt", PassTypeOf(tier), step);
    // The shared pointer in this frame keeps the preview alive while its Execute is awaited.
    const std::shared_ptr<SeasonPassPurchaseHandler> preview = _deps.purchase.Create();
    const bool confirmed =
        co_await preview->Execute(tier, Loc::Get(isEpic ? "Common/EpicPass" : "Common/LegendaryPass"), sku);
    if (!confirmed) co_return;
    // The buy is logged only when the store reports success; a failed purchase ends here without a
    // message from this handler.
    if (co_await _deps.store.Purchase(sku)) _deps.analytics.LogPurchase("buy", PassTypeOf(tier), step);
}

// Worked out from the saved xp at each call, so a caller that needs one value across a wait must
// store it, as HandleBuy does.
int SeasonPassHandler::ReachedSteps() const {
    return SeasonPassService::ComputeHighestReachedStep(_deps.seasonPass.GetStepsForActiveCycle(),
                                                        _deps.repo.GetData().currentXp);
}

std::string_view SeasonPassHandler::PassState() const {
    return SeasonPassAnalytics::GetPassState(_deps.repo.GetData().hasEpicPass, _deps.repo.GetData().hasLegendaryPass);
}

} // namespace vg
