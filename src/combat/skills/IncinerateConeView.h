#pragma once

#include "engine/scene/Behaviour.h"

namespace vg {

class ParticleEmitter;
struct IncinerateCastEvent;

/// The flames of a cone, over a glow that marks exactly what it burns. Its node stands under the caster's, and keeps
/// pointing at the spot that the cast was aimed at.
class IncinerateConeView final : public Behaviour {
public:
    explicit IncinerateConeView(Node& node);

    void Show(const IncinerateCastEvent& cast);
    /// Puts the flames out at once, those in the air too, as when the cone itself is gone.
    void Hide();

private:
    void OnLateUpdate() override;

    ParticleEmitter& _narrowFlames;
    ParticleEmitter& _wideFlames;
    Node& _fan = Find("fan");
    Vec2 _cachedEnemyPos;
    float _secondsLeft = 0;
};

} // namespace vg
