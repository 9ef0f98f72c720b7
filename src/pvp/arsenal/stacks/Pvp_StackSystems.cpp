#include "pvp/arsenal/stacks/Pvp_StackSystems.h"

#include "combat/common/TimedStacks.h"

namespace vg {
namespace {

/// Whose stack it is: a hit's by a bullet, or a swing's, goes to its owner; a kill's to the killer.
Entity GainerOf(const Pvp_EnemyHitEvent& hit) { return hit.sourceBulletConfigId.empty() ? Entity{} : hit.owner; }
Entity GainerOf(const Pvp_FighterKilledEvent& kill) { return kill.killer; }

} // namespace

template <class Buff, class Trigger> void Pvp_StackingBuffSystem<Buff, Trigger>::OnUpdate(float deltaTime) {
    const Pvp_MatchComponent* match = _match.Single();
    if (!match) return;
    const float now = StackClock(match->tick, deltaTime);
    if (match->state == Pvp_MatchState::Running)
        for (const Trigger& trigger : _world.Events<Trigger>()) {
            // The fallen gain stacks too: their entities stay until the round is over.
            const Entity fighter = GainerOf(trigger);
            if (!fighter || !_world.IsAlive(fighter)) continue;
            if (Buff* buff = _world.Find<Buff>(fighter)) AddOrRefreshStack(*buff, now);
        }
    // Outside a running round too, so that a buff never outlasts its time.
    for (auto [fighter, buff, team] : _buffs) ExpireStacks(buff, now);
}

template class Pvp_StackingBuffSystem<RageComponent, Pvp_EnemyHitEvent>;
template class Pvp_StackingBuffSystem<FeralComponent, Pvp_EnemyHitEvent>;
template class Pvp_StackingBuffSystem<EnduranceComponent, Pvp_FighterKilledEvent>;
template class Pvp_StackingBuffSystem<RushComponent, Pvp_FighterKilledEvent>;

} // namespace vg
