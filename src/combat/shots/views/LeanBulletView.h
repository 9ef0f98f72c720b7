#pragma once

#include "combat/shots/views/DealerView.h"

namespace vg {

class SpriteLibrary;
class SpriteRenderer;
struct BulletConfig;
struct BulletConfigRegistry;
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

    void ApplyBulletConfig(const BulletConfig& config);
    void UpdateViewFromData();

    Deps _deps;
    SpriteRenderer& _picture;
    const Sprite* _originalSprite;
    Vec2 _spriteOriginalScale;
    float _rayWidth;
    /// The velocity that the node is turned to.
    Vec2 _facing;
    bool _isRotating = false;
};

} // namespace vg
