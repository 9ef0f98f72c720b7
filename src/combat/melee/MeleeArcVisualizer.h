#pragma once

#include "base/math/Gradient.h"
#include "combat/views/FanMesh.h"
#include "core/enums/ElementalType.h"
#include "engine/ecs/Entity.h"
#include "engine/scene/Behaviour.h"

#include <array>

namespace vg {

class ParticleEmitter;
class SpriteRenderer;
class World;
struct MeleeIndicatorColorConfig;
struct WeaponComponent;

/// Shows on the ground where the next swing will reach: an arc, or a ring in the colour of the wielder's element for a
/// bat that goes all the way round. Its node stands under the wielder's.
class MeleeArcVisualizer final : public Behaviour {
public:
    struct Deps {
        World& world;
        const MeleeIndicatorColorConfig& indicatorColorConfig;
    };
    MeleeArcVisualizer(Node& node, Deps deps, Entity wielder);

private:
    void OnLateUpdate() override;
    void ShowArc(const WeaponComponent& weapon, bool isShadowed);
    void ShowRing(bool isShadowed);
    void ApplyElementalColors(ElementalType element, bool isShadowed);

    Deps _deps;
    Entity _wielder;
    Node& _arc = Find("arc");
    Node& _band = Find("band");
    Node& _rim = Find("rim");
    Node& _fullCircle = Find("fullCircle");
    std::array<SpriteRenderer*, 3> _circles{&Find<SpriteRenderer>("circleA"), &Find<SpriteRenderer>("circleB"),
                                            &Find<SpriteRenderer>("circleC")};
    ParticleEmitter& _sparks;
    Color _defaultArcColor = _band.Tint();
    Gradient _defaultSparkColors;
    /// The ring's colours as the prefab gives them.
    std::array<Color, 3> _defaultCircleColors{};
    FanMesh _shownBand;
    ElementalType _lastElementalType = ElementalType::None;
    bool _wasShadowActive = false;
};

} // namespace vg
