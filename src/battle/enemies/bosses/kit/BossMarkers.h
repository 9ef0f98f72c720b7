#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/Ease.h"

#include <boost/describe/class.hpp>

namespace vg {

/// Marks a spot on the ground, and stays on it however its owner moves. Its prefab is drawn for a radius of 1, and may
/// hold a "fill" that grows to show the time left.
class GroundMarker final : public Behaviour {
public:
    using Behaviour::Behaviour;

    void Show(Vec2 position, float radius, float fillSeconds = 0, Ease fillEase = Ease::OutSine);
    void MoveTo(Vec2 position) { _position = position; }
    void Hide() { GetNode().SetActive(false); }

private:
    void OnLateUpdate() override;

    Node* _fill = GetNode().TryFind("fill");
    Vec2 _position;
    float _fillSeconds = 0;
    Ease _fillEase = Ease::OutSine;
    float _age = 0;
};

/// How an aim line comes and goes.
struct AimLineConfig {
    float indicatorMinAlpha = 0.3f;
    float indicatorMaxAlpha = 1;
    float indicatorEdgeOffset = 1; ///< How far it reaches past its target.
    float indicatorLockingDuration = 0.5f;
    Ease indicatorLockingEase = Ease::InOutQuad;
    float indicatorFadingDuration = 0.2f;
};
BOOST_DESCRIBE_STRUCT(AimLineConfig, (),
                      (indicatorMinAlpha, indicatorMaxAlpha, indicatorEdgeOffset, indicatorLockingDuration,
                       indicatorLockingEase, indicatorFadingDuration))

/// Shows from the boss which way a shot or a rush will go.
class AimLine final : public Behaviour {
public:
    using Behaviour::Behaviour;

    /// Call it in each frame of the wind-up. The line brightens with the seconds since that began.
    void Aim(const AimLineConfig& config, float seconds, Vec2 direction, float length);
    /// As a multiple of the prefab's.
    void SetWidth(float width) { GetNode().SetScale({width, 1}); }
    /// Quickly at first, then slowly.
    void FadeOut(float seconds);
    void Hide();

private:
    void OnUpdate() override;

    float _fadeSeconds = 0;
    float _fadeFrom = 0;
    float _fadeAge = 0;
    bool _isFading = false;
};

} // namespace vg
