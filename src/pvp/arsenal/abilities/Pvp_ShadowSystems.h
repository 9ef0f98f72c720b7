#pragma once

#include "combat/components/HeroAbility.h"
#include "combat/components/HeroSkills.h"
#include "combat/components/Lifecycle.h"
#include "engine/ecs/System.h"
#include "pvp/components/Fighters.h"
#include "pvp/components/Match.h"
#include "pvp/rules/PvpArming.h"

namespace vg {

class IEntitySpawner;
class Router;

/// Calls up the shadow of the fighters whose hero has it, on the ability's timer, at the fighter's back; a cast while
/// it lives makes it last afresh. While a shadow is out the fighter's shots and blows hit harder, and the zones that go
/// with the fighter know it.
class Pvp_ShadowSummonSystem final : public System {
public:
    /// Whether a hero holds the ability, its cooldown, and whether its shadow stays.
    static PvpAbilityLoadout Loadout(const HeroAbilityComponent& ability);

    Pvp_ShadowSummonSystem(World& world, IEntitySpawner& views, Router& router)
        : System(world), _views(views), _router(router) {}

    void OnUpdate(float deltaTime) override;

private:
    /// Ages the shadow; false once there is none.
    bool TickShadowLifetime(const ShadowAbility& ability, ShadowModeComponent& mode, float deltaTime);
    void Cast(Entity fighter, const ShadowAbility& ability, ShadowModeComponent& mode);
    [[nodiscard]] bool IsOut(Entity clone) const;

    IEntitySpawner& _views;
    Router& _router;
    Filter<Pvp_MatchComponent> _match{_world};
    Filter<ShadowModeComponent, ActiveSkillComponent, Pvp_TeamComponent, HeroAbilityComponent> _fighters{_world};
    Filter<ShadowModeComponent, Pvp_BulletOwnerComponent> _ownedZones{_world};
};

/// Keeps each shadow at its owner's back and doing as it does, and ends the shadows that have vanished.
class Pvp_ShadowMimicSystem final : public System {
public:
    using System::System;
    void OnUpdate(float deltaTime) override;

private:
    Filter<ShadowComponent, Pvp_BulletOwnerComponent> _clones{_world,
                                                              Without<IsDeadTagComponent, IsDestroyedComponent>};
    Filter<VanishingComponent, ShadowComponent> _vanishing{_world};
    Filter<Pvp_WeaponInstanceComponent> _weapons{_world};
};

} // namespace vg
