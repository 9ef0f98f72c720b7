#include "combat/melee/MeleeSwingView.h"

#include "combat/components/Bullets.h"
#include "combat/components/Melee.h"
#include "engine/animation/ManualSpriteAnimator.h"

namespace vg {
namespace {

constexpr float NormalSwingScaleMultiplier = 2.5f;
constexpr float FullCircleScaleMultiplier = 1.75f;
/// The arc that the pictures are drawn for. They are stretched across the aim for any other.
constexpr float ArcScaleDivisor = 120;

} // namespace

MeleeSwingView::MeleeSwingView(Node& node)
    : DealerView(node), _spriteAnimator(Find<ManualSpriteAnimator>("picture")), _colors(Prefab()) {}

void MeleeSwingView::Equip() {
    AddAll<MeleeSwingComponent>();
    Set(BulletCollisionComponent{.layerMask = HitLayers()});
}

void MeleeSwingView::Present() {
    ConfigureTransform();
    _spriteAnimator.GetNode().SetTint(_colors.Of(Element(), IsShadowed()));
    Follow();
}

void MeleeSwingView::Follow() {
    const auto& swing = Get<MeleeSwingComponent>();
    GetNode().SetWorldPosition(swing.position);
    _spriteAnimator.ShowFrame(FloorToInt(static_cast<float>(_spriteAnimator.FrameCount()) * swing.visualProgress));
}

void MeleeSwingView::ConfigureTransform() {
    const auto& swing = Get<MeleeSwingComponent>();
    const float reach = swing.baseMeleeRange > 0 ? swing.meleeRange / swing.baseMeleeRange : 1;
    const Vec2 size = swing.isFullCircle ? Vec2{FullCircleScaleMultiplier}
                                         : NormalSwingScaleMultiplier * Vec2{1, swing.arcAngle / ArcScaleDivisor};
    // Mirrored across the aim, a swing to the left turns the other way.
    GetNode().SetScale(size * reach * Vec2{1, Sign(swing.direction.x)});
    GetNode().SetRotation(AngleOf(swing.direction));
}

} // namespace vg
