#pragma once

#include "base/Subscription.h"
#include "combat/components/Hero.h"
#include "combat/components/Movement.h"
#include "engine/ecs/Filter.h"
#include "engine/scene/Behaviour.h"

#include <optional>
#include <string_view>

namespace vg {

class ParticleEmitter;
struct IncinerateCastEvent;

/// The flames of the hero's cone, over a glow that marks exactly what it burns. Both stand where the hero stands, for
/// as long as the cone lasts, and keep pointing at the spot that the cast was aimed at.
///
/// The root names the flames' prefabs with `data-star1` (an ordinary cone) and `data-star2` (a cone of at least
/// `data-star2-arc` degrees), and may set `data-origin-offset`, `data-show-fan` and `data-arc-segments`. The child
/// "IncinerateDebugCone" is the glow, drawn for a length of 1; its tint is the glow's colour. Once started it answers
/// every cast that the router carries, and stands on the world's hero.
class IncinerateDebugConeView final : public Behaviour {
public:
    explicit IncinerateDebugConeView(Node& node, World& world);

private:
    /// One kind of flames, made the first time it is needed.
    struct VfxInstance {
        Node* root = nullptr;
        ParticleEmitter* rootPs = nullptr;
    };

    void OnStart() override;
    void OnUpdate() override;
    void Show(const IncinerateCastEvent& cast);
    VfxInstance* FlamesOf(bool isWide);
    /// Stands `part` at `origin`, turned to the spot of the cast, at `scale`.
    void Aim(Node& part, Vec2 origin, float scale) const;
    Vec2 HeroPosition() const;

    Filter<MovementComponent> _heroes;
    Subscription _casts;
    Node& _fan = Find("IncinerateDebugCone");
    Vec2 _originOffset;
    float _star2ArcThresholdDegrees = 75;
    bool _showFan = true;
    int _arcSegments = 24;
    std::optional<VfxInstance> _narrow;
    std::optional<VfxInstance> _wide;
    VfxInstance* _shown = nullptr;
    Vec2 _cachedEnemyPos;
    float _elapsed = 0;
    float _lifetime = 0;
    float _range = 0;
    bool _active = false;
};

} // namespace vg
