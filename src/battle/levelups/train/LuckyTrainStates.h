#pragma once

#include "battle/levelups/train/LuckyTrainUtil.h"

#include <array>
#include <memory>

namespace vg {

class LuckyTrainPopup;

/// Where a ride's show stands: at rest before the start, or playing one outcome.
enum class LuckyTrainState { Spawn, X1Selected, X3Selected, X5Selected };

/// One stage of the ride's show. A ride's states are made afresh with each opening of the popup.
class LuckyTrainStateBase {
public:
    explicit LuckyTrainStateBase(LuckyTrainPopup& popup) : popup(popup) {}
    virtual ~LuckyTrainStateBase() = default;

    virtual void Enter() {}
    /// `skipToEnd` shows the outcome at once, as a skip asks.
    virtual void Exit([[maybe_unused]] bool skipToEnd) {}
    /// The show runs on its own timeline and the trail on the popup's update, so no state has anything to do here.
    virtual void Update() {}
    /// Which state this is; a state never hands over by itself.
    [[nodiscard]] virtual LuckyTrainState CheckTransition() const = 0;

protected:
    LuckyTrainPopup& popup;
};

/// At rest: the driver, the engine and the wheel idle until the start.
class SpawnState final : public LuckyTrainStateBase {
public:
    using LuckyTrainStateBase::LuckyTrainStateBase;
    void Enter() override;
    [[nodiscard]] LuckyTrainState CheckTransition() const override { return LuckyTrainState::Spawn; }
};

/// Plays the ride to its outcome: the tries, the stages the wheel climbs, and the coins counting up to the prize for as
/// long as the show and the trail's slowing take.
class SelectedState : public LuckyTrainStateBase {
public:
    SelectedState(LuckyTrainPopup& popup, LuckyTrainReward reward) : LuckyTrainStateBase(popup), _reward(reward) {}
    void Enter() override;
    void Exit(bool skipToEnd) override;

private:
    LuckyTrainReward _reward;
};

class X1SelectedState final : public SelectedState {
public:
    explicit X1SelectedState(LuckyTrainPopup& popup) : SelectedState(popup, LuckyTrainReward::OneReward) {}
    [[nodiscard]] LuckyTrainState CheckTransition() const override { return LuckyTrainState::X1Selected; }
};

class X3SelectedState final : public SelectedState {
public:
    explicit X3SelectedState(LuckyTrainPopup& popup) : SelectedState(popup, LuckyTrainReward::ThreeReward) {}
    [[nodiscard]] LuckyTrainState CheckTransition() const override { return LuckyTrainState::X3Selected; }
};

class X5SelectedState final : public SelectedState {
public:
    explicit X5SelectedState(LuckyTrainPopup& popup) : SelectedState(popup, LuckyTrainReward::FiveReward) {}
    [[nodiscard]] LuckyTrainState CheckTransition() const override { return LuckyTrainState::X5Selected; }
};

/// One of each, in the order of `LuckyTrainState`.
using LuckyTrainStates = std::array<std::unique_ptr<LuckyTrainStateBase>, 4>;
[[nodiscard]] LuckyTrainStates MakeLuckyTrainStates(LuckyTrainPopup& popup);
/// The state that plays `reward`.
[[nodiscard]] LuckyTrainState SelectedStateFor(LuckyTrainReward reward);

} // namespace vg
