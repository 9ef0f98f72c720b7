#pragma once

#include "combat/components/DamageContext.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Movement.h"
#include "combat/targets/OpponentQuery.h"
#include "engine/ecs/Filter.h"
#include "engine/ecs/World.h"
#include "pvp/components/Fighters.h"
#include "pvp/components/Match.h"
#include "pvp/rules/PvpFighterBodies.h"

#include <array>
#include <span>

namespace vg {

/// What the strikes from the sky share: whom they may fall on, and what they do where they land.
class Pvp_StrikeTargets final {
public:
    static constexpr std::size_t MaxCandidates = 8;
    /// From a round's start to the first strike of an item's.
    static constexpr float FirstStrikeSeconds = 2;

    Pvp_StrikeTargets(World& world, float fighterRadius) : _world(world), _fighters(world, fighterRadius) {}

    [[nodiscard]] bool HasLivingOpponent(int team) const;
    /// An opponent drawn from those living, in the order of their hero index. Null, and no draw, with none.
    [[nodiscard]] Entity TryPickRandomOpponent(int ownerTeam, Pvp_SeededRng& rng);
    /// Where an opponent stands, if it still stands; else where one drawn anew does. False with nobody.
    [[nodiscard]] bool TryFollow(Entity target, int ownerTeam, Pvp_SeededRng& rng, Vec2& position);
    /// Hits the opponents whom the strike's circle touches, nearest first, harder in a crowd, and passes the strike's
    /// elements and push on to them. Gives those it hit.
    std::span<const FighterBody> Strike(Entity strike, Entity owner, Vec2 position, float radius,
                                        const DamageContext& damage, float knockbackMultiplier);

private:
    World& _world;
    PvpFighterBodies _fighters;
    std::array<Entity, MaxCandidates> _candidates{};
    std::array<FighterBody, 32> _affected{};
    mutable Filter<Pvp_TeamComponent, MovementComponent> _living{_world,
                                                                 Without<IsDeadTagComponent, Pvp_RevivingTagComponent>};
};

} // namespace vg
