#pragma once

#include "battle/levelups/modal/EncounterView.h"
#include "combat/components/Pickups.h"
#include "engine/tween/Tween.h"

namespace vg {

class Animator;
class KeyValueSettings;

/// One segment of the wheel. Its pile of coins is the prefab's choice.
class WheelStepView final : public Behaviour {
public:
    using Behaviour::Behaviour;

    void Setup(int amount);
    void Highlight(float blinkInterval);
};

/// A wheel of coin amounts, which spins and lands on the one chosen beforehand. A device's first wheel offers no skip.
class CoinWheelPopup final : public EncounterView {
public:
    static constexpr std::string_view CoinWheelSeenKey = "CoinWheelSeen";

    struct Deps {
        KeyValueSettings& settings;
    };
    CoinWheelPopup(Node& node, Deps deps, const CoinWheelSelection& selection);

    // Each does nothing out of turn.
    void HandleStartClicked();
    void HandleContinueClicked();

    /// Completes once the player has had a moment to see where the wheel has landed.
    Future<> WhenLanded() const { return _landed.GetFuture(); }

private:
    enum class WheelPhase { Waiting, Turning, Landed };

    void OnUpdate() override;
    bool IsBulbOn(int bulb, int bulbCount) const;
    void Enter(WheelPhase phase);
    void PlayShowSequence();
    void Land();

    Deps _deps;
    int _selectedIndex;
    Animator& _animator;
    std::span<Node* const> _steps = Find("steps").Children();
    WheelPhase _phase = WheelPhase::Waiting;
    float _phaseTime = 0;
    Tween _turn;
    bool _skipped = false;
    TaskSource<> _landed;
};

} // namespace vg
