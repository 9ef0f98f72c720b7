/*
 * Shows a grenade's flight from the progress that its component reports. Present fixes the path,
 * size, drawing order and spin for one use; ShowArc then derives the whole pose from progress
 * alone, so nothing accumulates between updates.
 */
#include "combat/shots/views/GrenadeBulletView.h"

#include "combat/components/HeroSkills.h"
#include "engine/scene/PrefabElement.h"
#include "engine/world/SortingGroup.h"

namespace vg {
namespace {

/// Each tier is drawn over the blasts of the tier before, which take the odd orders.
constexpr int SortBase = 100;
constexpr float LeastThrowSqr = 0.0001f;

} // namespace

GrenadeBulletView::GrenadeBulletView(Node& node) : DealerView(node) {
    // Passes the current value as the fallback, so an attribute that is left out keeps the default
    // from Settings.
    const auto read = [this](std::string_view name, float& value) { value = Prefab().Float(name, value); };
    read("data-rotation-offset", _settings.rotationOffset);
    read("data-arc-height", _settings.arcHeight);
    read("data-spin-degrees", _settings.spinDegrees);
    read("data-main-grenade-scale-multiplier", _settings.mainGrenadeScaleMultiplier);
    LetFollowAlone();
}

void GrenadeBulletView::Equip() { AddAll<GrenadeBulletComponent>(); }

void GrenadeBulletView::Present() {
    const auto& grenade = Get<GrenadeBulletComponent>();
    Node& node = GetNode();
    // A visual scale of zero or less counts as 1, and only tier 0 gets the extra multiplier.
    node.SetScale((grenade.visualScale > 0 ? grenade.visualScale : 1) *
                  (grenade.tier == 0 ? _settings.mainGrenadeScaleMultiplier : 1));
    // Tier 0 gets 100 and tier 1 gets 102, which leaves 101 free between them.
    node.Get<SortingGroup>().SetOrder(SortBase + 2 * grenade.tier);

    _start = grenade.startPosition;
    _end = grenade.landingPosition;
    const Vec2 path = _end - _start;
    // A path shorter than about 0.01 has no usable direction, so the grenade then neither tilts
    // nor spins.
    const bool isThrown = SqrLength(path) > LeastThrowSqr;
    _baseAngle = isThrown ? AngleOf(path) + _settings.rotationOffset : 0;
    _spinSign = isThrown ? -Sign(path.x) : 0;
    ShowArc(grenade.FlightProgress());
}

void GrenadeBulletView::Follow() { ShowArc(Get<GrenadeBulletComponent>().FlightProgress()); }

void GrenadeBulletView::ShowArc(float progress) {
    // A parabola that is zero at both ends and peaks at arcHeight halfway: with a height of 1.5,
    // progress 0.25 gives 1.125 and 0.5 gives 1.5.
    const float height = 4 * _settings.arcHeight * progress * (1 - progress);
    GetNode().SetWorldPosition(Lerp(_start, _end, progress) + Vec2{0, height});
    GetNode().SetRotation(_baseAngle + _spinSign * _settings.spinDegrees * progress);
}

} // namespace vg
