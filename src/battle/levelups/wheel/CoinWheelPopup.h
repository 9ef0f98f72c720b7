#pragma once

#include "battle/levelups/modal/EncounterView.h"
#include "combat/components/Pickups.h"
#include "engine/tween/Tween.h"

#include <array>
#include <functional>
#include <string_view>

namespace vg {

class Animator;
class KeyValueSettings;
class World;
struct AutoPlayConfigSo;

/// How big a pile of coins a step of the wheel shows.
enum class CoinSize { XS = 0, S = 1, M = 2, L = 3 };

/// One segment of the wheel: its amount, its pile of coins and the glow that blinks when the wheel lands on it.
class WheelStepView final : public Behaviour {
public:
    /// A pile's picture, and its size in world units.
    struct CoinSprite {
        std::string_view sprite;
        float size = 1;
    };

    using Behaviour::Behaviour;

    void Setup(int amount, CoinSize size);
    void Highlight(float blinkInterval);
    void StopHighlight();

    CoinSprite coinSpriteXS{"icons/coin", 0.9f};
    CoinSprite coinSpriteS{"icons/coin_pile_1", 1.4f};
    CoinSprite coinSpriteM{"icons/coin_pile_2", 1.4f};
    CoinSprite coinSpriteL{"icons/coin_pile_5", 1.5f};

private:
    Node* StepGlow() const { return GetNode().TryFind("stepGlow"); }
};

/// A wheel of coin amounts, which spins and lands on the one chosen beforehand. One popup serves every wheel of a
/// battle: it waits inactive between them, and each showing sets it up afresh. A device's first wheel offers no skip.
class CoinWheelPopup final : public EncounterView {
public:
    static constexpr std::string_view CoinWheelSeenKey = "CoinWheelSeen";
    // The states of the wheel's animation: waiting for the start, spinning, and settling on the win.
    static constexpr std::string_view AnimPhase1 = "CoinWheel_Start";
    static constexpr std::string_view AnimPhase2 = "CoinWheel_Spin_1";
    static constexpr std::string_view AnimPhase3 = "CoinWheel_End";

    struct Deps {
        KeyValueSettings& settings;
    };
    /// The battle's world tells whether auto-play is on.
    CoinWheelPopup(Node& node, Deps deps, World& world);

    /// Opens on a selection, waiting for the start button; nothing while open.
    void Show(const CoinWheelSelection& selection);
    /// Stops whatever is still running, puts every part back as it was and waits inactive for the next wheel.
    void Hide();
    void SetAutoPlayConfig(const AutoPlayConfigSo* config) { _autoPlayConfig = config; }
    bool IsShowing() const { return _isShowing; }

    /// The amount of a step of the selection shown; 0 past the eighth.
    int GetAmountForStep(int step) const;
    static CoinSize GetCoinSizeByIndex(int step);

    // What the buttons do. Each does nothing out of turn.
    void HandleStartClicked();
    void HandleContinueClicked();
    /// Runs a second after the wheel has landed, and hands the win on once in each opening.
    void HandleClaimClicked();

    /// Told once the player has had a moment to see where the wheel has landed.
    std::function<void()> OnPhase3Complete;

private:
    enum class WheelPhase { Closed, Waiting, Turning, Landed };

    void OnUpdate() override;
    bool IsBulbOn(int bulb, int bulbCount) const;
    void SetBulbs(bool lit);
    void Enter(WheelPhase phase);
    void PlayShowSequence();
    void PressButtonsLater();
    void Skip();
    void Land();
    /// The step that the wheel lands on: a selection past the wheel's steps pays the first, and lands there.
    int LandingStep() const;

    Deps _deps;
    World& _world;
    const AutoPlayConfigSo* _autoPlayConfig = nullptr;
    Animator& _animator;
    std::span<Node* const> _steps = Find("steps").Children();
    Node& _wheel = Find("wheel");
    Node& _continueButton = Find("continueButton");
    bool _isShowing = false;
    bool _hasSeenCoinWheel = false;
    CoinWheelSelection _selection;
    float _wheelTargetAngle = 0;
    WheelPhase _phase = WheelPhase::Closed;
    float _phaseTime = 0;
    Tween _turn;
};

} // namespace vg
