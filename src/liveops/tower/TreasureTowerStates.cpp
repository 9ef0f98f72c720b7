/*
 * Drives a run of the tower as a chain of states, each playing its scene in Enter and then
 * answering the player's taps. A run goes from the start to choosing a crate, then to its reward
 * or to the enemy, and so on floor by floor up to the end. A tap handler returns the state to go
 * to, or nullptr to stay; scenes that move on by themselves call SetState instead. The states keep
 * little of their own: floor, crates, rewards and button flags live in the handler, which also
 * builds most of the states that follow. Switches are turned off before an animation and on after
 * it, so that taps don't land in between.
 */
#include "liveops/tower/TreasureTowerStates.h"

#include "base/log/GameLogger.h"
#include "base/tasks/Scheduler.h"
#include "core/text/Loc.h"
#include "liveops/tower/TreasureTowerBackgroundView.h"
#include "liveops/tower/TreasureTowerGameHandler.h"
#include "liveops/tower/TreasureTowerGamePopup.h"

namespace vg {
namespace {

constexpr std::string_view Tag = "TREASURE_TOWER";

void WarnMissing(int index) {
    GameLogger::LogWarning(Tag, "[TreasureTowerGameHandler] Card state not found for index: {}", index);
}

/// A tap on a crate of a floor where one crate holds the enemy: the crate, for the state to go on with, or else what
/// follows at once (nothing for a crate that isn't there, the fail state for the enemy's).
struct RiskyTap {
    // Null means that the tap is already settled and next holds the answer, which may itself be
    // nullptr.
    TreasureTowerGameCardStateData* card = nullptr;
    TreasureTowerState next;
};

RiskyTap TapRiskyCrate(TreasureTowerGameHandler& handler, int index) {
    TreasureTowerGameCardStateData* card = handler.FindCardState(index);
    if (!card) {
        WarnMissing(index);
        return {};
    }
    // Decided before anything is claimed or paid, so both callers can treat a returned card as a
    // reward crate.
    if (card->cardData.cardType == TreasureTowerCardType::Fail) {
        handler.LogUserTappedEnemy(index);
        return {.next = MakeFailState(handler, index)};
    }
    return {.card = card};
}

/// A state about one crate: the one picked, or the one that held the enemy.
class CrateState : public TreasureTowerStateBase {
public:
    CrateState(TreasureTowerGameHandler& handler, int crateIndex)
        : TreasureTowerStateBase(handler), _crateIndex(crateIndex) {}

protected:
    // Fixed for the state's life; another crate means a new state.
    const int _crateIndex;
};

class StartState final : public TreasureTowerStateBase {
public:
    using TreasureTowerStateBase::TreasureTowerStateBase;
    const char* Name() const override { return "StartState"; }
    bool IsStart() const override { return true; }

    Task<> Enter(bool) override {
        _handler.ShowInitial();
        TreasureTowerGamePopup& popup = _handler.Popup();
        popup.FadeOutAll(0);
        co_await popup.Background().PlayEntrance();
        co_await popup.FadeInAll(0.5f);
        // Comes last because it replaces this very state, so nothing here may be used afterwards.
        _handler.SetState(_handler.BuildChooseStateForCurrentFloor());
    }
};

/// The floor's crates come in after the tower has moved to it, and wiggle now and then until one is picked.
class ChooseStateBase : public TreasureTowerStateBase {
public:
    using TreasureTowerStateBase::TreasureTowerStateBase;

    Task<> Enter(bool fromStart) override {
        TreasureTowerGamePopup& popup = _handler.Popup();
        popup.StopAndResetChestWiggles();
        _handler.EnsureHeaderOverlay(false);
        // After the start state the tower already stands at its floor, so only later floors hide
        // the crates and play the move.
        if (!fromStart) {
            co_await popup.FadeOutCrates(0);
            co_await PlayFloorChange();
        }
        // The view is refreshed before the crates fade in, so what appears already belongs to the
        // new floor.
        _handler.SetSelectCardActive(true);
        _handler.RefreshView();
        co_await GetScheduler().NextFrame();
        co_await popup.FadeInCrates(0.3f);
        // The loop never ends by itself. It is spawned on the state's own task scope and so lasts
        // no longer than the state.
        Spawn(WiggleLoop());
    }

    // Puts the crates back at rest, so a wiggle cut off by the pick doesn't carry over into the
    // next scene.
    void Exit() override { _handler.Popup().StopAndResetChestWiggles(); }

private:
    Task<> PlayFloorChange() {
        TreasureTowerService& tower = _handler.Service();
        // The index already points to the new floor when this plays, so the floor being left is
        // one below it.
        const int floor = _handler.GameState().currentFloorIndex;
        const auto categoryOf = [&tower](int index) {
            const auto& floors = tower.GetFloorList();
            // Floor 0 has no floor below, and index -1 counts as Regular. Asking
            // TryGetFloorRoomType instead would log an error for it.
            return index >= 0 && index < std::ssize(floors)
                       ? TreasureTowerService::GetCategory(floors[static_cast<std::size_t>(index)])
                       : RoomCategory::Regular;
        };
        const auto isRoom = [](RoomCategory c) { return c == RoomCategory::Treasure || c == RoomCategory::Jackpot; };
        const RoomCategory previous = categoryOf(floor - 1);
        const RoomCategory current = categoryOf(floor);
        TreasureTowerBackgroundView& background = _handler.Popup().Background();
        // With floors Regular, Treasure, Regular the climb plays a room enter, then a room exit.
        // Treasure to Jackpot, or Treasure to Top, is neither and plays the plain floor change.
        if (isRoom(current) && previous == RoomCategory::Regular)
            co_await background.PlayNextRoomEnter();
        else if (isRoom(previous) && current == RoomCategory::Regular)
            co_await background.PlayNextRoomExit();
        else
            co_await background.PlayNextFloor();
    }

    Task<> WiggleLoop() {
        for (;;) {
            // The wait comes first, so the crates rest for a full interval after they have faded
            // in.
            co_await GetScheduler().DelayUnscaled(_handler.ViewConfig().ChestIdleWiggleInterval);
            _handler.Popup().WiggleChests();
        }
    }
};

class SafeChooseState final : public ChooseStateBase {
public:
    // The flag tells a floor made safe by a revive from one that has no fail crates anyway; only
    // the former uses up protection.
    SafeChooseState(TreasureTowerGameHandler& handler, bool forcedByProtection)
        : ChooseStateBase(handler), _forcedByProtection(forcedByProtection) {}
    const char* Name() const override { return "SafeChooseState"; }

    Task<Next> OnSelect(int index) override {
        // Checked before the protection is consumed, so a tap on a crate that isn't there costs
        // nothing. The card type isn't looked at, since this state expects a floor laid out
        // without enemies.
        if (!_handler.FindCardState(index)) {
            WarnMissing(index);
            co_return nullptr;
        }
        if (_forcedByProtection) _handler.ConsumeProtection();
        _handler.LogUserTappedReward(index);
        co_return _handler.BuildPostRewardState(index);
    }

private:
    bool _forcedByProtection;
};

class UnsafeChooseState final : public ChooseStateBase {
public:
    using ChooseStateBase::ChooseStateBase;
    const char* Name() const override { return "UnsafeChooseState"; }

    Task<Next> OnSelect(int index) override {
        RiskyTap tap = TapRiskyCrate(_handler, index);
        // The move is needed: next is a member of a local that owns its state, and returning a
        // member doesn't move it implicitly.
        if (!tap.card) co_return std::move(tap.next);
        _handler.LogUserTappedReward(index);
        co_return _handler.BuildPostRewardState(index);
    }
};

/// Every crate is shown, and the run climbs by itself.
class RewardShowState final : public CrateState {
public:
    using CrateState::CrateState;
    const char* Name() const override { return "RewardShowState"; }

    Task<> Enter(bool) override {
        _handler.RevealAllCards();
        // Both switches go off before the animation, so that neither a tap nor continue can start
        // a second climb beside the one below.
        _handler.SetContinueActive(false);
        _handler.SetSelectCardActive(false);
        _handler.StageView();
        co_await _handler.Popup().PlayChoose(_crateIndex);
        _handler.SetState(_handler.AdvanceAndBuildNextState());
    }
};

/// The other crates stay closed, each for sale; one of them may hold an enemy.
class RewardWithBuyState final : public CrateState {
public:
    using CrateState::CrateState;
    const char* Name() const override { return "RewardWithBuyState"; }

    Task<> Enter(bool) override {
        _handler.EnsureHeaderOverlay(true);
        // The crates can't be bought while the picked one opens; OnSelect returns early for a
        // crate whose buy button is off.
        SetBuyButtons(false);
        _handler.StageView();
        co_await _handler.Popup().PlayBuy(_crateIndex);
        _handler.SetContinueActive(true);
        _handler.SetSelectCardActive(true);
        SetBuyButtons(true);
        _handler.RefreshView();
    }

    Task<Next> OnSelect(int index) override {
        // The enemy is looked for before the price, so a tap on its crate leads to the fail state
        // without taking gems.
        RiskyTap tap = TapRiskyCrate(_handler, index);
        if (!tap.card) co_return std::move(tap.next);
        if (!tap.card->isBuyButtonActive) co_return nullptr;

        const int floor = _handler.GameState().currentFloorIndex;
        // Asked for ahead of the purchase because BuyExtraCrate only answers yes or no, while the
        // log and the shortfall both need the number.
        const std::optional<int> price = _handler.Service().TryGetExtraCratePrice(floor);
        if (price && _handler.Service().BuyExtraCrate(floor)) {
            GameLogger::Log(Tag, "[TreasureTowerGameHandler] Extra crate bought on floor {}", floor);
            _handler.LogUserBoughtExtra(index, *price);
            // Claimed before the buttons come back on, as SetBuyButtons lights only the crates
            // that are still enabled and a claimed one no longer is.
            _handler.RegisterClaimed(index);
            SetBuyButtons(false);
            _handler.SetSelectCardActive(false);
            _handler.SetContinueActive(false);
            _handler.StageView();
            co_await _handler.Popup().PlayBuy(index);
            SetBuyButtons(true);
            // While something is left to buy the state stays and waits for another tap or for
            // continue. Otherwise the run climbs without waiting for the player.
            if (_handler.HasPurchasableCardsRemaining()) {
                _handler.SetSelectCardActive(true);
                _handler.SetContinueActive(true);
                _handler.RefreshView();
                co_return nullptr;
            }
            _handler.RefreshView();
            co_return _handler.AdvanceAndBuildNextState();
        }
        if (price) {
            // Reached when there is a price but the payment was refused. A price of 50 with 30
            // gems in hand gives a shortfall of 20. Without a price the tap does nothing.
            const int shortfall = std::max(0, *price - _handler.Gems());
            co_await _handler.ShowInsufficientCurrency(
                *price, Loc::Format("TreasureTower/YouNeedMoreGemsPurchase_2", shortfall));
            _handler.RefreshView();
        }
        co_return nullptr;
    }

    Task<Next> OnContinue() override { co_return _handler.AdvanceAndBuildNextState(); }

private:
    void SetBuyButtons(bool on) {
        // Switching off clears every crate, switching on skips those gone from the floor, so the
        // two calls aren't mirror images.
        for (TreasureTowerGameCardStateData& card : _handler.GameState().cardStates)
            card.isBuyButtonActive = on && card.isEnabled;
    }
};

class FailState final : public CrateState {
public:
    using CrateState::CrateState;
    const char* Name() const override { return "FailState"; }

    Task<> Enter(bool) override {
        _handler.EnsureHeaderOverlay(true);
        _handler.RegisterFailed(_crateIndex);
        // Picking and claiming are closed while the enemy's crate is open; reviving and leaving
        // are the two ways out.
        _handler.SetSelectCardActive(false);
        _handler.SetClaimActive(false);
        _handler.SetLeaveActive(true);
        _handler.SetReviveActive(true);
        _handler.StageView();
        _handler.Popup().RefreshActionButtons();
        _handler.SetCardGoblinActive(_crateIndex, false);
        co_await _handler.Popup().PlayFail(_crateIndex);
        _handler.RefreshView();
    }

    void Exit() override {
        // Undoes what Enter switched, whichever way the state is left, so the states after a
        // revive find the claim button on again. A state that wants it off, like the end state,
        // must do so itself.
        _handler.SetClaimActive(true);
        _handler.SetLeaveActive(false);
        _handler.SetReviveActive(false);
    }

    // Once paid, revive and leave are off: a second tap during the wait would take the gems again.
    Task<Next> OnRevive() override {
        // One count serves both the price shown and the payment, so the two can't differ.
        const int fails = _handler.GameState().failCount;
        const std::optional<int> price = _handler.Service().TryGetRevivePrice(fails);
        if (price && _handler.Service().Revive(fails)) {
            _handler.SetReviveActive(false);
            _handler.SetLeaveActive(false);
            _handler.LogUserRevived(*price);
            _handler.EnsureHeaderOverlay(false);
            _handler.GrantProtection();
            // Must come before the random pick below, which chooses among enabled crates and could
            // otherwise open the enemy's crate again.
            _handler.DisableFailCard();
            _handler.Popup().PlayRevive();
            _handler.RefreshView();
            co_await GetScheduler().DelayUnscaled(_handler.ViewConfig().PostReviveAutoOpenDelay);
            const int index = _handler.PickRandomEnabledCardIndex();
            // The revive opens a crate for the player and goes on as if it had been picked. A
            // negative index means that no crate is left, and the run climbs at once.
            co_return index >= 0 ? _handler.BuildPostRewardState(index) : _handler.AdvanceAndBuildNextState();
        }
        if (price) {
            // At least 1, as the message asks for more gems: a price of 100 with 40 in hand gives
            // 60.
            const std::int64_t shortfall = std::max<std::int64_t>(1, *price - _handler.Gems());
            co_await _handler.ShowInsufficientCurrency(*price,
                                                       Loc::Format("TreasureTower/YouNeedMoreGemsPurchase", shortfall));
        }
        co_return nullptr;
    }

    Task<Next> OnLeave() override {
        // The run may have ended while the question was open, so IsRunOver is asked after the
        // wait; the failure is then not logged for a run already closed.
        if (co_await _handler.ConfirmLeave() && !_handler.IsRunOver()) {
            _handler.LogRunFailed();
            _handler.HideAndComplete();
        }
        co_return nullptr;
    }
};

class EndState final : public TreasureTowerStateBase {
public:
    using TreasureTowerStateBase::TreasureTowerStateBase;
    const char* Name() const override { return "EndState"; }

    Task<> Enter(bool) override {
        _handler.EnsureHeaderOverlay(false);
        _handler.SetContinueActive(false);
        _handler.SetSelectCardActive(false);
        _handler.SetClaimActive(false);
        co_await _handler.Popup().FadeOutAll(0);
        co_await _handler.Popup().Background().PlayTopFloorEnter();
        // Nothing is picked on the top floor: all its crates are claimed together. The loop runs
        // over a copy, so RegisterClaimed may change the states without disturbing it.
        for (const TreasureTowerGameCardStateData& card : std::vector(_handler.GameState().cardStates))
            _handler.RegisterClaimed(card.index);
        _handler.StageView();
        // Lit only after the rewards are registered, so that the claim can't come before them.
        _handler.SetClaimEndActive(true);
        _handler.RefreshView();
        co_await _handler.Popup().FadeInAll(0.3f);
    }

    Task<Next> OnClaimEnd() override {
        // Off before the first wait, so a second tap during the reward scene doesn't start another
        // claim.
        _handler.SetClaimEndActive(false);
        co_await _handler.Popup().Background().PlayTopFloorReward();
        co_await _handler.HandleClaim(false);
        co_return nullptr;
    }
};

} // namespace

// The state's tasks run on the handler's scheduler and are tied to its lifetime. The handler is
// held by reference and must outlive the state.
TreasureTowerStateBase::TreasureTowerStateBase(TreasureTowerGameHandler& handler)
    : TaskScope(handler.GetScheduler(), handler.GetLifetime()), _handler(handler) {}

// The state classes are local to this source file, so other code makes them through these
// functions and sees only the base type. Making a state merely stores its arguments; the scene,
// and any change to the run, begins with Enter.
TreasureTowerState MakeStartState(TreasureTowerGameHandler& handler) { return std::make_unique<StartState>(handler); }
TreasureTowerState MakeSafeChooseState(TreasureTowerGameHandler& handler, bool forcedByProtection) {
    return std::make_unique<SafeChooseState>(handler, forcedByProtection);
}
TreasureTowerState MakeUnsafeChooseState(TreasureTowerGameHandler& handler) {
    return std::make_unique<UnsafeChooseState>(handler);
}
TreasureTowerState MakeRewardShowState(TreasureTowerGameHandler& handler, int selectedIndex) {
    return std::make_unique<RewardShowState>(handler, selectedIndex);
}
TreasureTowerState MakeRewardWithBuyState(TreasureTowerGameHandler& handler, int selectedIndex) {
    return std::make_unique<RewardWithBuyState>(handler, selectedIndex);
}
TreasureTowerState MakeFailState(TreasureTowerGameHandler& handler, int failedCardIndex) {
    return std::make_unique<FailState>(handler, failedCardIndex);
}
TreasureTowerState MakeEndState(TreasureTowerGameHandler& handler) { return std::make_unique<EndState>(handler); }

} // namespace vg
