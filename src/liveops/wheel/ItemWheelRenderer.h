#pragma once

#include "base/math/Vec2.h"
#include "base/signals/Signal.h"
#include "engine/scene/Behaviour.h"
#include "meta/model/rewards/RewardItemData.h"

#include <boost/describe/enum.hpp>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vg {

class Animator;
class CameraView;
class Router;
class Stage;
struct ItemWheelTheme;

/// The wheel's own sounds, by their files.
struct ItemWheelSounds {
    static constexpr std::string_view Tick = "ui/ItemWheelTick";
    static constexpr std::array All{Tick};
};

enum class WheelVisualState { Idle, Spinning, RewardShow, RewardFinal };
BOOST_DESCRIBE_ENUM(WheelVisualState, Idle, Spinning, RewardShow, RewardFinal)

/// The prize wheel itself: a studio of sprites far from the menu, filmed into the popup's picture. It plays the
/// spins of a batch one after the other, with its lights, glow and ticking pointer, says when each has been shown
/// and when the batch is over, and finds the slot under a tap. Everything in it runs on real time.
class ItemWheelRenderer final : public Behaviour {
public:
    static constexpr int SlotCount = 8;
    static constexpr float SlotDegrees = 45;
    static constexpr float RotationSeconds = 4;
    static constexpr float IndicatorDelay = 0.5f;
    static constexpr float HoldSeconds = 1.5f;
    static constexpr float IdleLightInterval = 0.5f;
    static constexpr float SpinLightInterval = 0.3f;
    static constexpr float BlinkInterval = 0.5f;
    static constexpr float GlowDegreesPerSecond = 180;
    static constexpr float TickMinInterval = 0.05f;

    struct Deps {
        Stage& stage;
        Router& router;
    };
    /// `cameraView` names the picture among the node's children.
    ItemWheelRenderer(Node& node, Deps deps, std::string_view cameraView);

    Signal<> SpinCompleted;
    Signal<> AllSpinsCompleted;

    /// The angle at which slot `slot` rests under the pointer.
    static float RestAngle(int slot) { return SlotDegrees * static_cast<float>(slot); }
    /// Where a spin that lands on `slot` turns the wheel to: five turns backwards and the way to the slot.
    static float TargetAngle(int slot);

    /// Films only while the wheel is open.
    void SetFilming(bool on);
    /// A slot with no reward shows no icon and no amount.
    void SetRewards(const std::vector<std::optional<RewardItemData>>& slots);
    void ApplyTheme(const ItemWheelTheme& theme);

    void PlayIdle() { Enter(WheelVisualState::Idle); }
    /// An empty batch ends at once, so that whoever waits for it is not left waiting.
    void PlaySpinVisuals(std::vector<int> slots, bool skipped);
    /// Shows the batch's last slot at once; only while the wheel turns.
    void SkipSpinAnimation();

    WheelVisualState State() const { return _state; }
    int SelectedSlot() const { return _selected; }
    /// The wheel's angle, read back between 0 and 360.
    float WheelAngle() const;

    /// The slot under a point of the screen.
    std::optional<int> SlotAtScreen(Vec2 screen) const;
    /// Where a slot shows on the screen.
    std::optional<Vec2> SlotToScreen(int slot) const;

private:
    void OnUpdate() override;
    void OnDestroy() override;
    void Enter(WheelVisualState state);
    void Land();
    void ShowLights();
    void ShowHighlight();
    void TickPointer(float dt);
    Node& Slot(int slot) const { return *_slots[static_cast<std::size_t>(slot)]; }

    Deps _deps;
    Node& _studio;
    Node& _wheel;
    Node& _glow;
    Node& _pointer;
    Animator& _clips;
    CameraView& _view;
    std::vector<Node*> _slots;
    std::vector<Node*> _bulbs;

    WheelVisualState _state = WheelVisualState::Idle;
    float _stateTime = 0;
    std::vector<int> _batch;
    std::size_t _cursor = 0;
    int _selected = -1;
    float _fromAngle = 0;
    bool _pointerSettled = false;
    bool _glowTurning = false;

    // The pointer's tick: the wheel's angle unwrapped, and a damped spring that the slices kick.
    bool _tickPrimed = false;
    float _lastAngle = 0;
    float _unwrapped = 0;
    int _lastSlice = 0;
    float _lastTickTime = -1;
    float _tickAngle = 0;
    float _tickVelocity = 0;
    float _clock = 0;
};

} // namespace vg
