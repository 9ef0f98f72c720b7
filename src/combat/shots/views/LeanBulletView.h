#pragma once

#include "base/text/Interned.h"
#include "combat/shots/views/DealerView.h"

#include <limits>

namespace vg {

class SpriteLibrary;
class SpriteRenderer;
struct BulletConfig;
struct BulletConfigRegistry;
struct BulletPositionComponent;
struct BulletScaleComponent;
struct BulletVelocityComponent;
struct Sprite;

/// A bullet that the systems fly and test for hits. Its prefab has a sprite named `picture`, which points to the right.
class LeanBulletView final : public DealerView {
public:
    struct Deps {
        const BulletConfigRegistry& configRegistry;
        SpriteLibrary& sprites;
    };
    LeanBulletView(Node& node, Deps deps);

private:
    void Equip() override;
    void Present() override;
    void Follow() override;

    void ApplyBulletConfig(const BulletConfig& config, const Sprite* sprite);
    void UpdateViewFromData();

    Deps _deps;
    /// Its entity's, which never leave it: looked up in their stores, each would cost a trip to memory of its own.
    const BulletPositionComponent* _position = nullptr;
    const BulletScaleComponent* _scale = nullptr;
    const BulletVelocityComponent* _velocity = nullptr;
    SpriteRenderer& _picture;
    const Sprite* _originalSprite;
    Vec2 _spriteOriginalScale;
    float _rayWidth;
    /// The angle that the node is turned to, in degrees; the lowest float until the first turn of a use.
    float _lastAngle = std::numeric_limits<float>::lowest();
    bool _isRotating = false;
    /// The look of its last use and that look's picture, found by name only when the look changes: a pooled view
    /// mostly comes back as the same bullet.
    InternedName _lookId;
    const BulletConfig* _look = nullptr;
    const Sprite* _lookSprite = nullptr;
};

} // namespace vg
