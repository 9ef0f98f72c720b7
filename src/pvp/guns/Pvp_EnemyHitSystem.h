#pragma once

#include "combat/components/Bullets.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Movement.h"
#include "combat/targets/OpponentQuery.h"
#include "engine/ecs/System.h"
#include "pvp/components/Fighters.h"
#include "pvp/components/Match.h"

#include <vector>

namespace vg {

struct GameplayConfig;

/// Gives every confirmed hit on a fighter its effects besides the damage: the hit event, a splash, split shots, a
/// chain's jump, a link, the push, the statuses and the slow that its source carries. It draws nothing; hits that come
/// while the round is not running are dropped.
class Pvp_EnemyHitSystem final : public System {
public:
    Pvp_EnemyHitSystem(World& world, const GameplayConfig& gameplay) : System(world), _gameplay(gameplay) {}

    void OnUpdate(float deltaTime) override;

private:
    void Handle(const EnemyHitRequest& hit, Entity owner, int ownerTeam);
    void TrySplashOnHit(const EnemyHitRequest& hit, Entity owner);
    void TryChain(const EnemyHitRequest& hit, Entity owner, int ownerTeam);
    void TryLink(const EnemyHitRequest& hit, Entity owner);
    void ApplyKnockback(const EnemyHitRequest& hit, Entity owner);

    const GameplayConfig& _gameplay;
    Filter<Pvp_TeamComponent, MovementComponent> _living{_world, Without<IsDeadTagComponent>};
    Filter<Pvp_MatchComponent> _match{_world};
    std::vector<FighterBody> _fighters;
};

} // namespace vg
