/*
 * Advances the regeneration of living fighters and, when a share falls due, publishes a heal
 * request instead of changing health itself.
 */
#include "pvp/systems/Pvp_RegenerationSystem.h"

#include "combat/damage/HeroVitals.h"
#include "pvp/components/Messages.h"
#include "pvp/systems/PvpMatchQueries.h"

namespace vg {

void Pvp_RegenerationSystem::OnUpdate(float deltaTime) {
    if (!RunningMatch(_match)) return;
    for (auto [fighter, boots, health] : _fighters)
        if (const auto share = HeroVitals::AdvanceRegeneration(_world, fighter, deltaTime))
            _world.Publish(Pvp_HealByPercentageRequest{fighter, *share});
}

} // namespace vg
