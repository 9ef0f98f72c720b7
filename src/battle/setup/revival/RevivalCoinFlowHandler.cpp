#include "battle/setup/revival/RevivalCoinFlowHandler.h"

#include "base/signals/Router.h"
#include "base/tasks/TaskScope.h"
#include "battle/context/IGameplayAnalytics.h"
#include "battle/context/IPauseController.h"
#include "battle/setup/revival/RevivalService.h"
#include "core/messages/AudioMessages.h"
#include "core/messages/OverlayMessages.h"
#include "core/text/Loc.h"
#include "core/time/ITimestampProvider.h"
#include "data/player/PlayerDataRepo.h"

namespace vg {
namespace {

/// A payment that explains its own failure. It holds only the app's service, so a popup may keep it past the battle.
std::function<bool()> Payment(RevivalService& revival, Router& router, bool (RevivalService::*pay)(),
                              std::string refusalKey) {
    return [&revival, &router, pay, refusalKey = std::move(refusalKey)] {
        const bool isPaid = (revival.*pay)();
        if (!isPaid) router.Publish(ShowGlobalInfoCommand{Loc::Get(refusalKey)});
        return isPaid;
    };
}

} // namespace

Task<bool> RevivalCoinFlowHandler::TryRevive() {
    const Guard pause = _deps.pause.Hold(PauseReason::PlayerDeath);
    _deps.router.Publish(SetMusicVolumeEvent{AudioConstants::MusicDucked});

    const RevivalMethod method = co_await ShowRevivalPopups();
    if (method == RevivalMethod::None) co_return false;

    if (method == RevivalMethod::AdBased) _deps.revival.ConsumeAdRevival(_deps.clock.GetUtcNow());
    _deps.router.Publish(RestoreMusicVolumeEvent{});
    _deps.analytics.LogRevivalSuccess();
    co_return true;
}

Task<RevivalMethod> RevivalCoinFlowHandler::ShowRevivalPopups() {
    const bool canUseAd = _deps.revival.CanReviveWithAd(_deps.clock.GetUtcNow());
    const bool isPackOnSale = _deps.pack.IsEnabled() && _deps.player.GetData().maxPlayedLevel >= _deps.pack.MinLevel();
    if (!canUseAd && isPackOnSale) return _deps.popups.ShowRevivalPack(PackOffer());
    if (canUseAd && _deps.adFree.ShouldShowPopup()) return _deps.popups.ShowRevivalAdFree(AdFreeOffer());
    return _deps.popups.ShowRevival(StandardOffer(canUseAd));
}

RevivalCoinOption RevivalCoinFlowHandler::CoinOption(std::string refusalKey) const {
    return {_deps.revival.CanReviveWithRevivalCoin(), _deps.revival.GetRevivalCoinCount(),
            Payment(_deps.revival, _deps.router, &RevivalService::ConsumeCoinRevival, std::move(refusalKey)),
            _deps.tasks.Bind(&_deps.analytics, &IGameplayAnalytics::LogRevivalView)};
}

std::function<void()> RevivalCoinFlowHandler::AttemptLogger() const {
    return _deps.tasks.Bind(&_deps.analytics, &IGameplayAnalytics::LogRevivalAttempt);
}

RevivalPopupData RevivalCoinFlowHandler::StandardOffer(bool canUseAd) const {
    return {CoinOption("Common/InsufficientRevivalCoins"),
            canUseAd,
            _deps.revival.GetDailyRevivalsRemaining(),
            _deps.revival.GemRevivalCost(),
            AttemptLogger(),
            Payment(_deps.revival, _deps.router, &RevivalService::ConsumeGemRevival, "Gameplay/InsufficientGem")};
}

RevivalAdFreePopupData RevivalCoinFlowHandler::AdFreeOffer() const {
    return {CoinOption("Common/InsufficientRevivalCoins"), AttemptLogger(), _deps.adFree.BuildAdFreeSection(),
            [&offer = _deps.adFree] { return offer.HandlePurchase(); }};
}

RevivalPackPopupData RevivalCoinFlowHandler::PackOffer() const {
    return {CoinOption("Gameplay/NoRevivalCoinLeft"), _deps.pack.GetPrice(), Reward::RevivalCoin(1),
            Reward::RevivalCoin(_deps.pack.CoinRewardAmount() - 1), [&pack = _deps.pack] { return pack.Purchase(); }};
}

} // namespace vg
