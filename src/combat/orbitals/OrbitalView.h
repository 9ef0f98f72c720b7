#pragma once

#include "combat/components/Hero.h"
#include "combat/components/HeroSkills.h"
#include "combat/components/Orbitals.h"
#include "combat/shots/views/DealerView.h"
#include "engine/ecs/Filter.h"

#include <array>
#include <optional>
#include <vector>

namespace vg {

class ParticleEmitter;
class SpriteRenderer;

/// One orbital. It follows its place on the ring, grows with its owner's damage, and spins unless it is a blade.
class OrbitalView final : public DealerView {
public:
    explicit OrbitalView(Node& node);

private:
    void Equip() override;
    void Present() override;
    void Follow() override;
    /// Once the orbital has been placed for a couple of frames, so that no spark starts where the view last was.
    Task<> StartEffectsAsync();

    float _collisionRadius;
    float _rotationSpeed;
    /// Only this turns, so that sparks and drips keep their direction.
    Node& _rotor = Find("rotor");
    Node& _shadowOverlay = Find("shadowOverlay");
    Filter<ShadowModeComponent> _shadowMode{_world, With<PlayerTagComponent>};
    std::vector<ParticleEmitter*> _effects = GetNode().GetAllInChildren<ParticleEmitter>();
};

/// Gives a blade the steel and the trail of its element, and keeps its edge in front when the ring runs backwards.
class KatanaElementVisualView final : public DealerLook {
public:
    explicit KatanaElementVisualView(Node& node);

    void OnViewUpdated() override;

private:
    SpriteRenderer& _bladeRenderer;
    /// By element. Each names its blade in `data-blade`.
    std::array<Node*, 5> _trails;
    Filter<ReverseSpinComponent> _reverseSpin{_world, With<PlayerTagComponent>};
};

/// Puts spikes on a shield that hurts, from the frame that it starts to hurt.
class ShieldOrbitalDamageVisualView final : public DealerLook {
public:
    using DealerLook::DealerLook;

    void OnViewInitialized() override;
    void OnViewUpdated() override;

private:
    /// Whether the spikes show; none until the first frame of a use.
    std::optional<bool> _shownHurts;
};

} // namespace vg
