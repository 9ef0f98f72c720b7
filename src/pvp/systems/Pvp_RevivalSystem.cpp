#include "pvp/systems/Pvp_RevivalSystem.h"

#include "pvp/systems/PvpMatchQueries.h"

namespace vg {

void Pvp_RevivalSystem::OnUpdate(float deltaTime) {
    if (!RunningMatch(_match)) return;
    for (auto [fighter, team, revive] : _fighters) {
        if (revive.downtimeRemaining <= 0) continue;
        revive.downtimeRemaining -= deltaTime; // Left below 0 until the next revival sets it again.
        if (revive.downtimeRemaining <= 0) _world.Remove<Pvp_RevivingTagComponent>(fighter);
    }
}

} // namespace vg
