#pragma once

#include "combat/components/Damage.h"
#include "combat/components/Stats.h"
#include "engine/ecs/System.h"
#include "pvp/components/Fighters.h"

namespace vg {

class IPvpDamageNumbers;
class Router;

/// Shows every damage number that the frame's steps asked for, in their order, one number for each, and plays the
/// hit sound now and then. It presents only: nothing it does reaches the match.
class Pvp_DamageNumberSystem final : public System {
public:
    static constexpr float HitSoundGap = 0.05f;

    Pvp_DamageNumberSystem(World& world, IPvpDamageNumbers* numbers, Router& router)
        : System(world), _numbers(numbers), _router(router) {}
    void OnUpdate(float deltaTime) override;

    /// The style of a number, from what the hit was.
    static DamageType StyleOf(const DamageContext& hit);

private:
    void PlayHitSound(const DamageContext& hit);

    IPvpDamageNumbers* _numbers;
    Router& _router;
    Filter<Pvp_TeamComponent, DamageStatComponent> _fighters{_world};
    float _clock = 0;
    float _lastHitSound = -1;
};

} // namespace vg
