#pragma once

#include "combat/components/Gear.h"
#include "config/tuning/GameplayConfig.h"
#include "engine/ecs/System.h"
#include "pvp/components/Fighters.h"
#include "pvp/components/Match.h"

namespace vg {

class Router;
struct PlayerDamageRequest;

/// The defender's half of a hit: whether the fighter takes it at all (dead, reviving, invulnerable, dodged) and how
/// much of it, and then the sanctuary belt. It also runs every fighter's defence timers.
class Pvp_DamageMitigationSystem final : public System {
public:
    Pvp_DamageMitigationSystem(World& world, const GameplayConfig& gameplay, float sanctuaryInvulnDurationMultiplier,
                               Router& router)
        : System(world),
          _gameplay(gameplay),
          _sanctuaryMultiplier(sanctuaryInvulnDurationMultiplier),
          _router(router) {}
    void OnUpdate(float deltaTime) override;

private:
    void TickDefenseTimers(float deltaTime);
    void Mitigate(const PlayerDamageRequest& hit, Pvp_MatchComponent& match);
    void TryArmSanctuaryBelt(Entity target);
    void SetBerserk(Entity fighter, BeltComponent& belt, bool active);

    const GameplayConfig& _gameplay;
    float _sanctuaryMultiplier;
    Router& _router;
    Filter<Pvp_MatchComponent> _match{_world};
    Filter<Pvp_TeamComponent> _fighters{_world};
};

} // namespace vg
