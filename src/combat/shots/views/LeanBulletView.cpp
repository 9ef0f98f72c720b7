/*
 * Mirrors a bullet's position, scale and direction onto its node. Equip adds the components and
 * undoes what the last use did to the picture, Present applies the look named by the filled-in
 * config, and Follow copies the data each update. The node carries the heading and the picture
 * beneath it carries offset and spin, so the two don't overwrite each other.
 */
#include "combat/shots/views/LeanBulletView.h"

#include "combat/components/Bullets.h"
#include "combat/shots/views/BulletConfigRegistry.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/PrefabElement.h"
#include "engine/scene/WorkSamples.h"
#include "engine/world/SpriteRenderer.h"

#include <cmath>

namespace vg {
namespace {

constexpr float SpinDegreesPerSecond = 360;
/// A turn smaller than this, in degrees, leaves the node as it is.
constexpr float LeastTurn = 0.01f;

} // namespace

LeanBulletView::LeanBulletView(Node& node, Deps deps)
    : DealerView(node),
      _deps(deps),
      _picture(Find<SpriteRenderer>("picture")),
      _originalSprite(_picture.GetSprite()),
      _spriteOriginalScale(_picture.GetNode().Scale()),
      _rayWidth(Prefab().Float("data-ray-width")) {
    LetFollowAlone();
}

void LeanBulletView::Equip() {
    const WorkSample sample("LeanBulletView.Initialize");
    AddAll<BulletComponent, BulletPositionComponent, BulletVelocityComponent, BulletRangeComponent,
           BulletScaleComponent, BulletConfigComponent, BulletKnockbackComponent, ChainComponent>();
    // Taken only after AddAll, which makes sure that the components exist, and taken again at each
    // use.
    _position = &Get<BulletPositionComponent>();
    _scale = &Get<BulletScaleComponent>();
    _velocity = &Get<BulletVelocityComponent>();
    Set(BulletCollisionComponent{.layerMask = HitLayers(), .rayWidth = _rayWidth});

    _picture.SetSprite(_originalSprite);
    _picture.GetNode().SetRotation(0);
    _picture.GetNode().SetScale(_spriteOriginalScale);
    GetNode().SetRotation(0);
    // So far from any real angle that the first comparison always turns the node.
    _lastAngle = std::numeric_limits<float>::lowest();
    _isRotating = false;
}

void LeanBulletView::Present() {
    // Only the lookup is skipped for a repeated id. The look itself is applied every time, since
    // Equip has reset the picture.
    if (const InternedName id = Get<BulletConfigComponent>().configId; !id.IsSame(_lookId)) {
        _lookId = id;
        _look = _deps.configRegistry.TryGetConfig(id);
        _lookSprite = _look ? _deps.sprites.Get(_look->sprite) : nullptr;
    }
    if (_look) ApplyBulletConfig(*_look, _lookSprite);
    UpdateViewFromData();
}

void LeanBulletView::Follow() {
    UpdateViewFromData();
    if (_isRotating) _picture.GetNode().SetRotation(_picture.GetNode().Rotation() + SpinDegreesPerSecond * DeltaTime());
}

void LeanBulletView::ApplyBulletConfig(const BulletConfig& config, const Sprite* sprite) {
    // Replaces the prefab's ray width that Equip set, even when the look's is 0.
    Get<BulletCollisionComponent>().rayWidth = config.rayWidth;
    Get<BulletConfigComponent>().isRotating = _isRotating = config.isRotating;
    if (sprite) _picture.SetSprite(sprite);
    _picture.GetNode().SetRotation(config.spriteAngleOffset);
    // Multiplies the prefab's scale, so reuse doesn't compound it; zero or less keeps the prefab's
    // size.
    if (config.spriteScale > 0) _picture.GetNode().SetScale(_spriteOriginalScale * config.spriteScale);
}

void LeanBulletView::UpdateViewFromData() {
    Node& node = GetNode();
    node.SetWorldPosition(_position->position);
    node.SetScale(_scale->scaleMultiplier);
    // Compares with the last angle applied, not the last one seen, so slow turns still add up:
    // after 30, an angle of 30.006 is skipped but 30.012 is applied.
    if (const float angle = AngleOf(_velocity->direction); std::abs(angle - _lastAngle) > LeastTurn) {
        node.SetRotation(angle);
        _lastAngle = angle;
    }
}

} // namespace vg
