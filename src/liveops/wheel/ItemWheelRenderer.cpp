/*
 * Plays a batch of spins as a small state machine over sprites that the studio's own camera films.
 * PlaySpinVisuals stores the batch and enters Spinning; OnUpdate turns the wheel, then passes
 * through RewardShow back to Spinning until the last slot enters RewardFinal. Every change of
 * state goes through Enter, which restarts _stateTime, the clock that the turning, the lights and
 * the highlight read. Idle and RewardFinal last until a call from outside. TickPointer stands
 * apart from the states and follows only the wheel's angle.
 */
#include "liveops/wheel/ItemWheelRenderer.h"

#include "base/log/GameLogger.h"
#include "base/math/Color.h"
#include "base/math/Math.h"
#include "base/records/EnumNames.h"
#include "base/signals/Router.h"
#include "core/messages/AudioMessages.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Stage.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CameraView.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldText.h"
#include "liveops/wheel/ItemWheelThemes.h"
#include "meta/kit/rewards/RewardDisplayService.h"

#include <cmath>

namespace vg {
namespace {

constexpr float BulbRadius = 4.49f;
constexpr float TapRadius = 1.1f;
// Each kick sets the pointer off at 360 degrees a second, which swings it out by about 13 degrees.
// The damping lies under the critical value, 2 x sqrt(250) or about 31.6, so the pointer swings
// past its rest before it settles.
constexpr float TickImpulse = 360;
constexpr float TickStiffness = 250;
constexpr float TickDamping = 14;

float Wrapped(float degrees) { return Repeat(degrees, 360); }

/// Slot i stands at i eighths of a turn clockwise from the top, so that turning the wheel by 45 x i degrees brings
/// it under the pointer.
Vec2 OnCircle(float degreesFromTop, float radius) {
    // Cosine and sine count counterclockwise from the right, hence 90 minus the angle: 0 gives (0,
    // radius), the top, and 90 gives (radius, 0), the right.
    const float radians = (90 - degreesFromTop) * Pi / 180;
    return {std::cos(radians) * radius, std::sin(radians) * radius};
}

void SetSprites(Node& root, std::string_view name, std::string_view sprite) {
    if (sprite.empty()) return;
    if (Node* node = root.TryFind(name)) node->Get<SpriteRenderer>().SetSprite(sprite);
}

} // namespace

// The studio stands in the scene that lasts for the whole run, as the popup does.
ItemWheelRenderer::ItemWheelRenderer(Node& node, Deps deps, std::string_view cameraView)
    : Behaviour(node),
      _deps(deps),
      _studio(deps.stage.PersistentScene().Root().Instantiate("liveops/wheel_studio", false)),
      _wheel(_studio.Find("wheel")),
      _glow(_studio.Find("glow")),
      _pointer(_studio.Find("pointer")),
      _clips(_studio.Find<Animator>("body")),
      _view(Find<CameraView>(cameraView)) {
    _view.SetCamera(&_studio.Find<Camera>("camera"));
    Node& slots = _wheel.Find("slots");
    Node& bulbs = _studio.Find("bulbs");
    for (int slot = 0; slot < SlotCount; ++slot) {
        // A slot's view stands at the wheel's centre, turned to its wedge.
        Node& view = slots.Instantiate("liveops/wheel_slot");
        // Turned back by its own rest angle, a view comes upright when the wheel reaches that
        // angle: slot 2 stands at -90, and a wheel at 90 brings it to 0.
        view.SetRotation(-RestAngle(slot));
        _slots.push_back(&view);
        Node& bulb = bulbs.Instantiate("liveops/wheel_bulb");
        bulb.SetLocalPosition(OnCircle(RestAngle(slot) + SlotDegrees / 2, BulbRadius));
        _bulbs.push_back(&bulb);
    }
}

// The studio is no child of this node and would outlive it, so it is destroyed by hand.
void ItemWheelRenderer::OnDestroy() { _studio.Destroy(); }

void ItemWheelRenderer::SetFilming(bool on) { _studio.SetActive(on); }

float ItemWheelRenderer::TargetAngle(int slot) {
    // The remainder of a negative number is negative in C++, so SlotCount is added before the
    // second one: -1 becomes 7.
    const int wrapped = ((slot % SlotCount) + SlotCount) % SlotCount;
    if (wrapped == 0) return -1800;
    // Slot 3 gives -(1800 + 5 x 45) = -2025, which wraps to 135, its rest angle. Slot 0 is handled
    // apart because this formula would add a whole sixth turn.
    return -(1800 + static_cast<float>(SlotCount - wrapped) * SlotDegrees);
}

float ItemWheelRenderer::WheelAngle() const { return Wrapped(_wheel.Rotation()); }

void ItemWheelRenderer::SetRewards(const std::vector<std::optional<RewardItemData>>& slots) {
    // Entries past the eighth are ignored, and slots beyond the end of a shorter list keep what
    // they showed before.
    for (int slot = 0; slot < SlotCount && slot < static_cast<int>(slots.size()); ++slot) {
        Node& view = Slot(slot);
        const std::optional<RewardItemData>& reward = slots[slot];
        // The slot still glows when the wheel lands on it. A draw's case, or a rune's frame, lies under its icon, and a
        // rune still to be drawn shows its case alone.
        const std::string under = !reward                         ? std::string()
                                  : reward->face.caseIcon.empty() ? reward->face.frame
                                                                  : reward->face.caseIcon;
        view.Find("icon").SetActive(reward && !reward->face.icon.empty());
        view.Find("case").SetActive(!under.empty());
        const std::string amount = reward ? WorldRewardAmountText(*reward) : std::string();
        view.Find("amount").SetActive(!amount.empty());
        const std::string tier = reward ? WorldRewardTierIcon(*reward) : std::string();
        view.Find("tier").SetActive(!tier.empty());
        if (!reward) continue;
        view.Find<SpriteRenderer>("icon").SetSprite(reward->face.icon);
        view.Find<SpriteRenderer>("case").SetSprite(under);
        view.Find<WorldText>("amount").SetText(amount);
        view.Find<SpriteRenderer>("tier").SetSprite(tier);
    }
}

void ItemWheelRenderer::ApplyTheme(const ItemWheelTheme& theme) {
    SetSprites(_studio, "frame", theme.wheelFrame);
    SetSprites(_studio, "rim", theme.wheelFrameRim);
    SetSprites(_studio, "center", theme.wheelCenter);
    SetSprites(_studio, "pointerSprite", theme.wheelPointer);
    if (const std::optional<Color> color = Color::Parse(theme.glowColor)) {
        for (std::string_view name : {"rays", "backGlow"}) {
            Node& glow = _studio.Find(name);
            // The theme changes the colour alone: each glow keeps its own alpha, and one that is
            // fully transparent is left as it is. A colour that doesn't parse changes neither.
            if (glow.Tint().a > 0) glow.SetTint(Color{color->r, color->g, color->b, glow.Tint().a});
        }
    }
}

void ItemWheelRenderer::PlaySpinVisuals(std::vector<int> slots, bool skipped) {
    if (slots.empty()) {
        // Returning here also keeps _batch.size() - 1 below from wrapping round on an empty batch.
        // SpinCompleted stays silent, as no spin was shown, and the state doesn't change.
        AllSpinsCompleted.Emit();
        return;
    }
    GameLogger::Log("ITEMWHEEL", "[ItemWheelRenderer] PlaySpinVisuals: {} spins, spinSkipped={}", slots.size(),
                    skipped);
    _batch = std::move(slots);
    _cursor = 0;
    if (skipped) {
        _cursor = _batch.size() - 1;
        Enter(WheelVisualState::RewardFinal);
    } else {
        Enter(WheelVisualState::Spinning);
    }
}

void ItemWheelRenderer::SkipSpinAnimation() {
    // Spinning is entered only with a batch that isn't empty, so size() - 1 holds. The spins
    // jumped over emit no SpinCompleted, and a call during the pause of RewardShow does nothing.
    if (_state != WheelVisualState::Spinning) return;
    _cursor = _batch.size() - 1;
    Enter(WheelVisualState::RewardFinal);
}

void ItemWheelRenderer::Enter(WheelVisualState state) {
    GameLogger::Log("ITEMWHEEL", "[ItemWheelRenderer] OnStateChanged: previous:{}, new:{}", EnumName(_state),
                    EnumName(state));
    _state = state;
    _stateTime = 0;
    // ShowHighlight touches only the selected slot, and only after a landing, so without this the
    // last slot's glow would stay lit into the next spin.
    for (Node* slot : _slots) slot->Find("glow").SetAlpha(0);
    switch (state) {
    case WheelVisualState::Idle:
        _selected = -1;
        _clips.Play("CoinWheel_Start");
        break;
    case WheelVisualState::Spinning:
        _selected = _batch[_cursor];
        _glowTurning = true;
        _pointerSettled = false;
        // The start must be the wrapped angle. A wheel left at -2025 reads 135, so landing on slot
        // 3 again turns it by 2160 degrees; from the raw -2025 it wouldn't move at all.
        _fromAngle = WheelAngle();
        _clips.Play("CoinWheel_Spin_1");
        break;
    case WheelVisualState::RewardShow:
    case WheelVisualState::RewardFinal:
        _selected = _batch[_cursor];
        Land();
        break;
    }
    ShowLights();
}

void ItemWheelRenderer::Land() {
    _clips.Play("CoinWheel_End");
    _wheel.SetRotation(TargetAngle(_selected));
    // Read before the signals go out, since a handler may start another batch and so change
    // _state. The cursor moves on first for the same reason.
    const bool last = _state == WheelVisualState::RewardFinal;
    if (!last) ++_cursor;
    SpinCompleted.Emit();
    if (last) AllSpinsCompleted.Emit();
}

void ItemWheelRenderer::OnUpdate() {
    const float dt = UnscaledDeltaTime();
    _clock += dt;
    _stateTime += dt;
    if (_glowTurning) _glow.SetRotation(Wrapped(_glow.Rotation() - GlowDegreesPerSecond * dt));

    if (_state == WheelVisualState::Spinning) {
        const float progress = ApplyEase(Ease::InOutQuad, Clamp01(_stateTime / RotationSeconds));
        _wheel.SetRotation(LerpUnclamped(_fromAngle, TargetAngle(_selected), progress));
        // The closing clip starts half a second before the wheel stops, and the flag keeps it to
        // one start here for each spin. Land plays it too, for a skipped spin that never gets this
        // far.
        if (!_pointerSettled && _stateTime >= RotationSeconds - IndicatorDelay) {
            _pointerSettled = true;
            _clips.Play("CoinWheel_End");
        }
        // With three slots the cursor is 0, 1 and 2 here, so two landings pause and the third is
        // final: about 3 x 4 + 2 x 1.5 = 15 seconds.
        if (_stateTime >= RotationSeconds)
            Enter(_cursor + 1 >= _batch.size() ? WheelVisualState::RewardFinal : WheelVisualState::RewardShow);
    } else if (_state == WheelVisualState::RewardShow && _stateTime >= HoldSeconds) {
        Enter(WheelVisualState::Spinning);
    }
    ShowLights();
    ShowHighlight();
    TickPointer(dt);
}

void ItemWheelRenderer::ShowLights() {
    // Idle sends one lit bulb round: 1.2 seconds in, the beat is 2 and bulb 2 is lit. Spinning
    // swaps the even and odd bulbs, and a landing blinks them all, 0.25 seconds on and 0.25 off,
    // starting lit.
    const auto beat = [this](float interval) { return FloorToInt(_stateTime / interval); };
    for (int bulb = 0; bulb < static_cast<int>(_bulbs.size()); ++bulb) {
        bool on = false;
        switch (_state) {
        case WheelVisualState::Idle: on = beat(IdleLightInterval) % SlotCount == bulb; break;
        case WheelVisualState::Spinning: on = beat(SpinLightInterval) % 2 == bulb % 2; break;
        default: on = beat(BlinkInterval / 2) % 2 == 0; break;
        }
        _bulbs[static_cast<std::size_t>(bulb)]->Find("lit").SetActive(on);
    }
}

void ItemWheelRenderer::ShowHighlight() {
    if ((_state != WheelVisualState::RewardShow && _state != WheelVisualState::RewardFinal) || _selected < 0) return;
    // Lit at once, and then, for as long as the landing lasts, up to full over half the interval and down to nothing
    // over the other half: the first half finds it full already.
    const float half = BlinkInterval / 2;
    // The alpha is 1 until 0.25 seconds, 0.5 at 0.375, 0 at 0.5 and 1 again at 0.75.
    Slot(_selected).Find("glow").SetAlpha(_stateTime < half ? 1 : 1 - PingPong(_stateTime - half, half) / half);
}

void ItemWheelRenderer::TickPointer(float dt) {
    const float angle = WheelAngle();
    if (_tickPrimed) {
        // Takes the shorter way round, so that crossing zero doesn't count as a full turn: from 2
        // to 358 the raw change is 356, which becomes -4. This holds while the wheel turns less
        // than half a turn a frame.
        float change = Repeat(angle - _lastAngle, 360);
        if (change > 180) change -= 360;
        _unwrapped += change;
    }
    _lastAngle = angle;
    const int slice = FloorToInt(_unwrapped / SlotDegrees);
    if (_tickPrimed && slice != _lastSlice && _clock - _lastTickTime >= TickMinInterval) {
        // The kick replaces the velocity, so quick ticks don't add up. A slice passed within
        // TickMinInterval of the last tick is dropped, not played late, because _lastSlice moves
        // on regardless.
        _tickVelocity = slice < _lastSlice ? -TickImpulse : TickImpulse;
        _deps.router.Publish(PlayFeatureSfxEvent{ItemWheelSounds::Tick, 1});
        _lastTickTime = _clock;
    }
    _lastSlice = slice;
    _tickPrimed = true;

    _tickVelocity += (-TickStiffness * _tickAngle - TickDamping * _tickVelocity) * dt;
    _tickAngle += _tickVelocity * dt;
    _pointer.SetRotation(_tickAngle);
}

std::optional<int> ItemWheelRenderer::SlotAtScreen(Vec2 screen) const {
    const std::optional<Vec2> world = _view.ScreenToWorld(screen);
    if (!world) return std::nullopt;
    for (int slot = 0; slot < SlotCount; ++slot)
        if (Length(*world - Slot(slot).Find("icon").WorldPosition()) <= TapRadius) return slot;
    return std::nullopt;
}

std::optional<Vec2> ItemWheelRenderer::SlotToScreen(int slot) const {
    if (slot < 0 || slot >= SlotCount) return std::nullopt;
    return _view.WorldToScreen(Slot(slot).Find("icon").WorldPosition());
}

} // namespace vg
