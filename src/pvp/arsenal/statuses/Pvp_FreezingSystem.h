#pragma once

#include "combat/components/Elements.h"
#include "combat/components/Lifecycle.h"
#include "engine/ecs/System.h"
#include "pvp/components/CombatMessages.h"
#include "pvp/components/Fighters.h"
#include "pvp/components/Match.h"

#include <string_view>

namespace vg {

class RandomSource;
struct GameplayConfig;

/// Freezes on the fighters. A frozen fighter takes a fixed tick at a fixed interval, then stays immune for a
/// cooldown; where the side against it has a permafrost radius, a ring shows around it for as long as it is frozen.
class Pvp_FreezingSystem final : public System {
public:
    static constexpr std::string_view PermafrostFxId = "permafrost_slow";

    Pvp_FreezingSystem(World& world, const GameplayConfig& gameplay) : System(world), _gameplay(gameplay) {}

    void OnUpdate(float deltaTime) override;

private:
    void ApplyFreezing(const Pvp_ApplyFreezeRequest& request, RandomSource& random);
    /// Of the side against `victimTeam`, the first fighter's permafrost radius; 0 without one.
    [[nodiscard]] float GetOpposingPermafrostRadius(int victimTeam) const;

    const GameplayConfig& _gameplay;
    Filter<Pvp_MatchComponent> _match{_world};
    Filter<FreezingComponent, Pvp_TeamComponent> _freezing{_world};
    mutable Filter<Pvp_TeamComponent> _fighters{_world}; ///< Searching it changes nothing.
};

} // namespace vg
