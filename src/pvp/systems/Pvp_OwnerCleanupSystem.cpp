/*
 * Tags owned entities as destroyed instead of removing them here; without a match, only the
 * owner's state decides.
 */
#include "pvp/systems/Pvp_OwnerCleanupSystem.h"

namespace vg {

void Pvp_OwnerCleanupSystem::OnUpdate(float) {
    const Pvp_MatchComponent* match = _match.Single();
    const bool isRoundOver = match && match->state != Pvp_MatchState::Running;
    for (auto [entity, owned] : _owned)
        if (isRoundOver || !_world.IsAlive(owned.owner) || _world.Has<IsDeadTagComponent>(owned.owner))
            _world.Add<IsDestroyedComponent>(entity);
}

} // namespace vg
