#include "combat/shots/views/GrenadeBulletView.h"

#include "combat/components/HeroSkills.h"
#include "engine/scene/PrefabElement.h"
#include "engine/tween/Tweens.h"
#include "engine/world/SortingGroup.h"

#include <algorithm>

namespace vg {
namespace {

/// Each tier is drawn over the blasts of the tier before, which take the odd orders.
constexpr int SortBase = 100;
constexpr float SpareLifetime = 0.5f;
constexpr float LeastThrowSqr = 0.0001f;

} // namespace

GrenadeBulletView::GrenadeBulletView(Node& node) : DealerView(node) {
    const auto read = [this](std::string_view name, float& value) { value = Prefab().Float(name, value); };
    read("data-speed", _settings.speed);
    read("data-min-duration", _settings.minDuration);
    read("data-max-duration", _settings.maxDuration);
    read("data-rotation-offset", _settings.rotationOffset);
    read("data-arc-height", _settings.arcHeight);
    read("data-spin-degrees", _settings.spinDegrees);
    read("data-main-grenade-scale-multiplier", _settings.mainGrenadeScaleMultiplier);
}

void GrenadeBulletView::Equip() {
    AddAll<GrenadeBulletComponent>();
    Set(TimedDeathComponent{SafetyLifetime});
}

void GrenadeBulletView::Present() {
    const auto& grenade = Get<GrenadeBulletComponent>();
    Node& node = GetNode();
    node.SetScale((grenade.visualScale > 0 ? grenade.visualScale : 1) *
                  (grenade.tier == 0 ? _settings.mainGrenadeScaleMultiplier : 1));
    node.Get<SortingGroup>().SetOrder(SortBase + 2 * grenade.tier);

    _start = grenade.startPosition;
    _end = grenade.landingPosition;
    const Vec2 path = _end - _start;
    const bool isThrown = SqrLength(path) > LeastThrowSqr;
    _baseAngle = isThrown ? AngleOf(path) + _settings.rotationOffset : 0;
    _spinSign = isThrown ? -Sign(path.x) : 0;
    UpdateArc(0);

    const float duration = FlightDuration(grenade.fuseTime);
    Set(TimedDeathComponent{duration + SpareLifetime});
    Tweens::Value(node, 0.f, 1.f, duration, [this](float progress) { UpdateArc(progress); })
        .Eased(Ease::Linear)
        .OnComplete([this] { OnLanded(); });
}

float GrenadeBulletView::FlightDuration(float fuseTime) const {
    if (fuseTime > 0) return fuseTime;
    if (_settings.speed <= 0) return std::min(_settings.minDuration, _settings.maxDuration);
    return Clamp(Distance(_start, _end) / _settings.speed, _settings.minDuration, _settings.maxDuration);
}

void GrenadeBulletView::UpdateArc(float progress) {
    const float height = 4 * _settings.arcHeight * progress * (1 - progress);
    GetNode().SetWorldPosition(Lerp(_start, _end, progress) + Vec2{0, height});
    GetNode().SetRotation(_baseAngle + _spinSign * _settings.spinDegrees * progress);
}

void GrenadeBulletView::OnLanded() {
    _world.Publish(GrenadeLandedRequest{Get<GrenadeBulletComponent>()});
    Set(TimedDeathComponent{0});
}

} // namespace vg
