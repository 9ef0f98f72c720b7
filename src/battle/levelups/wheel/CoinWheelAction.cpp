#include "battle/levelups/wheel/CoinWheelAction.h"

#include "base/log/GameLogger.h"
#include "base/tasks/Scheduler.h"
#include "battle/levelups/wheel/CoinWheelPopup.h"
#include "combat/components/Hero.h"
#include "config/tuning/AutoPlayConfigSo.h"
#include "engine/ecs/World.h"
#include "engine/tween/Tweens.h"
#include "meta/kit/rewards/RewardHandlers.h"
#include "meta/kit/rewards/RewardPopup.h"
#include "ui/popups/PopupKeys.h"
#include "ui/popups/PopupLoader.h"

#include <exception>

namespace vg {

Task<> CoinWheelAction::Run() {
    if (!_popup) co_return;
    const Guard pause = PauseBattle();
    GameLogger::Log("COINWHEEL", "[CoinWheelAction] Executing with {} coins", _selection.SelectedAmount());
    CoinWheelPopup& popup = *_popup;
    // However the flow ends, the popup no longer tells this action, and waits for the next wheel.
    const Guard hide([&popup, node = Handle<Node>(popup.GetNode())] {
        if (!node) return;
        popup.OnPhase3Complete = {};
        popup.Hide();
    });
    popup.OnPhase3Complete = [this] { OnPhase3Complete(); };
    popup.Show(_selection);
    co_await _landed.GetFuture();

    // The coins are the run's already: a reward screen that fails only ends the encounter.
    try {
        co_await ShowRewardAndAwaitAsync(_selection.SelectedAmount());
    } catch (const std::exception& error) {
        GameLogger::LogError("COINWHEEL", "[CoinWheelAction] Reward flow failed: {0}", error.what());
    }
}

void CoinWheelAction::OnPhase3Complete() {
    const int coins = _selection.SelectedAmount();
    _world.Publish(AddCoinsRequest{coins});
    GameLogger::Log("COINWHEEL", "[CoinWheelAction] Awarded {0} coins on Phase 3 completion", coins);
    _landed.Complete();
}

Task<> CoinWheelAction::ShowRewardAndAwaitAsync(int coins) {
    GameLogger::Log("COINWHEEL", "[CoinWheelController] Showing reward popup for {0} coins", coins);
    const Task<> autoClose = IsAutoPlayOn() ? CloseRewardLater() : Task<>();
    const auto handler = _deps.rewards.Create();
    try {
        co_await handler->ShowAndCollect({Reward::Coin(coins)}, {});
    } catch (const std::exception& error) {
        GameLogger::LogError("COINWHEEL", "[CoinWheelController] Error showing reward popup: {0}", error.what());
    }
}

Task<> CoinWheelAction::CloseRewardLater() {
    RewardPopup* popup = _deps.popups.GetOrLoad<RewardPopup>(PopupKeys::RewardPopup);
    if (!popup) co_return;
    co_await GetScheduler().WaitUntil([popup] { return popup->IsShowing() && popup->IsRewardAnimationComplete(); });
    co_await GetScheduler().DelayUnscaled(_deps.autoPlay.coinWheelRewardCloseDelaySeconds);
    if (popup->IsShowing()) popup->OnClosePressed();
}

} // namespace vg
