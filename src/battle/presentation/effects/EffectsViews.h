#pragma once

#include "combat/components/Damage.h"
#include "engine/ecs/EntityProvider.h"

#include <vector>

namespace vg {

class SpriteRenderer;

// Two ready-made reactions for a view that has none of its own. Each acts on all the sprites below its node.

/// A white flash when hit, an outline while burning and a shiver while shocked.
class EffectsView final : public EntityProvider, public IDamageView {
public:
    explicit EffectsView(Node& node);

    void OnDamage(const DamageContext&) override { _hitTimer = HitDuration; }

private:
    static constexpr float HitDuration = 0.1f;

    struct Target {
        SpriteRenderer* sprite;
        Vec2 restPosition;
    };

    void Initialize() override;
    void OnUpdate() override;

    std::vector<Target> _targets;
    Color _outlineColor = ThemeColor("fire");
    float _hitTimer = 0;
};

/// A pulse of colour: blue while frozen, or else orange while burning. The sprites get their first colour back when
/// both have ended, or when the view goes.
class SpecialEffectsView final : public EntityProvider {
public:
    explicit SpecialEffectsView(Node& node);

private:
    void OnUpdate() override;
    void Deinitialize() override;
    void SetColor(Color color);

    std::vector<SpriteRenderer*> _targetSprites;
    Color _originalColor;
    static constexpr Color FrozenColor{0.2f, 0.4f, 1, 1};
    static constexpr Color BurningColor{1, 0.3f, 0, 1};
    bool _isBurning = false;
    bool _isFrozen = false;
    float _burningEffectTimer = 0;
    float _freezingEffectTimer = 0;
};

} // namespace vg
