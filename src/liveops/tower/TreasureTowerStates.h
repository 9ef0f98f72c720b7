#pragma once

#include "base/tasks/TaskScope.h"

#include <memory>

namespace vg {

class TreasureTowerGameHandler;

/// One step of a tower run. It decides what a tap does and which state follows, and plays its part on the popup.
/// Each state is a scope that ends when the state is left, so an entrance still playing when a tap moves the run on,
/// or when the run ends, goes no further.
class TreasureTowerStateBase : public TaskScope {
public:
    using Next = std::unique_ptr<TreasureTowerStateBase>;

    explicit TreasureTowerStateBase(TreasureTowerGameHandler& handler);
    ~TreasureTowerStateBase() override = default;

    virtual const char* Name() const = 0;
    virtual bool IsStart() const { return false; }
    virtual Task<> Enter(bool fromStart) { co_return; }
    virtual void Exit() {}
    virtual Task<Next> OnSelect(int index) { co_return nullptr; }
    virtual Task<Next> OnContinue() { co_return nullptr; }
    virtual Task<Next> OnRevive() { co_return nullptr; }
    virtual Task<Next> OnClaimEnd() { co_return nullptr; }
    virtual Task<Next> OnLeave() { co_return nullptr; }

protected:
    TreasureTowerGameHandler& _handler;
};

using TreasureTowerState = TreasureTowerStateBase::Next;

/// Shows the popup and plays the tower's entrance, then moves on to the ground floor.
TreasureTowerState MakeStartState(TreasureTowerGameHandler& handler);
/// The choice on a floor: every crate safe, because the floor is, or because a revive protects it.
TreasureTowerState MakeSafeChooseState(TreasureTowerGameHandler& handler, bool forcedByProtection);
TreasureTowerState MakeUnsafeChooseState(TreasureTowerGameHandler& handler);
/// After a pick: the floor is shown and the run climbs by itself.
TreasureTowerState MakeRewardShowState(TreasureTowerGameHandler& handler, int selectedIndex);
/// After a pick on a floor that sells its other crates for gems.
TreasureTowerState MakeRewardWithBuyState(TreasureTowerGameHandler& handler, int selectedIndex);
/// An enemy crate: revive for gems, or leave with nothing.
TreasureTowerState MakeFailState(TreasureTowerGameHandler& handler, int failedCardIndex);
/// The top floor: every crate is the player's, and the last claim needs no question.
TreasureTowerState MakeEndState(TreasureTowerGameHandler& handler);

} // namespace vg
