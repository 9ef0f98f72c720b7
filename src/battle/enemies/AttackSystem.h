#pragma once

#include "base/text/Interned.h"
#include "combat/components/Enemies.h"
#include "combat/components/Lifecycle.h"
#include "engine/ecs/Filter.h"
#include "engine/ecs/System.h"

namespace vg {

struct GameplayConfig;

/// Runs the attacks for which an enemy stops: it stands still, and the blow lands at a fixed moment.
class AttackSystem final : public System {
public:
    struct Deps {
        World& world;
        const GameplayConfig& config;
    };
    explicit AttackSystem(Deps deps) : System(deps.world), _config(deps.config) {}
    void OnAwake() override;
    void OnUpdate(float deltaTime) override;

private:
    void ExecuteGroundSlam(Entity enemy);

    const GameplayConfig& _config;
    InternedName _slamBurst; ///< Named once, ahead of the first slam.
    Filter<AttackComponent> _attackers{_world, Without<IsDeadTagComponent>};
};

} // namespace vg
