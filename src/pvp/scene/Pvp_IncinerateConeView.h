#pragma once

#include "combat/components/Lifecycle.h"
#include "engine/ecs/EntityProvider.h"

#include <string_view>

namespace vg {

class ParticleEmitter;

/// The flames of a fighter's blaze cone. The cone's width picks one of two effects, which stands where its caster
/// stands and keeps facing the spot the cast was aimed at.
class Pvp_IncinerateConeView final : public EntityProvider, public IEntityView {
public:
    /// The effects are the prefabs named by `data-star1` and `data-star2`; `data-star2-arc` is the least arc, in
    /// degrees, of the wider one, and `data-origin-offset` how far from its caster the cone opens.
    explicit Pvp_IncinerateConeView(Node& node);

    void OnViewInitialized() override;
    void OnViewUpdated() override;

private:
    /// One of the two effects, absent when its prefab isn't named.
    struct Tier {
        Node* root = nullptr;
        ParticleEmitter* particles = nullptr;
    };

    Tier BuildTier(std::string_view name, std::string_view attribute);
    void Initialize() override;
    void Deinitialize() override;
    void Place();

    Vec2 _originOffset;
    float _star2ArcThresholdDegrees = 75;
    Tier _star1;
    Tier _star2;
    Tier* _active = nullptr;
};

} // namespace vg
