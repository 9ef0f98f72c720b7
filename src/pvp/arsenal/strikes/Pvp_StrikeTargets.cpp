/*
 * Chooses whom a strike from the sky falls on and deals its blow where it lands. Choosing goes by
 * the living fighters, without the dead and the reviving, while striking goes by the fighters'
 * bodies within a circle. Both work in buffers held by the object, so what Strike returns holds
 * only until its next call.
 */
#include "pvp/arsenal/strikes/Pvp_StrikeTargets.h"

#include "combat/areas/AoeCrowdBonus.h"
#include "combat/components/Bullets.h"
#include "combat/components/Damage.h"
#include "pvp/rules/Pvp_EffectTargeting.h"

namespace vg {

bool Pvp_StrikeTargets::HasLivingOpponent(int team) const {
    for (auto [fighter, fighterTeam, movement] : _living)
        if (fighterTeam.teamId != team) return true;
    return false;
}

Entity Pvp_StrikeTargets::TryPickRandomOpponent(int ownerTeam, Pvp_SeededRng& rng) {
    std::size_t count = 0;
    for (auto [fighter, team, movement] : _living) {
        if (team.teamId == ownerTeam) continue;
        // The buffer is full at MaxCandidates; opponents met after that are not in the draw.
        if (count == _candidates.size()) break;
        // By hero index, whatever order the fighters are held in; among equals, the first met first.
        std::size_t place = count++;
        // Insertion sort: hero indexes met as 2, 0, 1 become 2, then 0 2, then 0 1 2. The sorted
        // order makes the same draw name the same fighter.
        for (; place > 0 && _world.Get<Pvp_TeamComponent>(_candidates[place - 1]).heroIndex > team.heroIndex; --place)
            _candidates[place] = _candidates[place - 1];
        _candidates[place] = fighter;
    }
    if (count == 0) return {};
    // Only the first count entries belong to this call; those beyond may be left from an earlier
    // one.
    return _candidates[static_cast<std::size_t>(rng.NextRange(0, static_cast<int>(count)))];
}

// A draw is made only when the first target no longer stands. On false, position is left as it
// was.
bool Pvp_StrikeTargets::TryFollow(Entity target, int ownerTeam, Pvp_SeededRng& rng, Vec2& position) {
    const bool isStanding = target && _world.IsAlive(target) && !_world.Has<IsDeadTagComponent>(target) &&
                            _world.Has<MovementComponent>(target) && !_world.Has<Pvp_RevivingTagComponent>(target);
    const Entity landing = isStanding ? target : TryPickRandomOpponent(ownerTeam, rng);
    if (!landing) return false;
    position = _world.Get<MovementComponent>(landing).worldPosition;
    return true;
}

std::span<const FighterBody> Pvp_StrikeTargets::Strike(Entity strike, Entity owner, Vec2 position, float radius,
                                                       const DamageContext& damage, float knockbackMultiplier) {
    const int team = _world.Get<Pvp_BulletOwnerComponent>(strike).teamId;
    // The crowd bonus needs the full count, so everyone is found before anyone is hit, and all
    // take the same hit.
    const auto count =
        static_cast<std::size_t>(Pvp_EffectTargeting::GetAffected(_fighters, position, radius, team, _affected));
    const DamageContext hit = AoeCrowdBonus::Apply(damage, static_cast<int>(count), _world, owner);
    for (const FighterBody& target : std::span(_affected).first(count)) {
        _world.Publish(BulletHitRequest{hit, target.entity, owner});
        EnemyHitRequest onHit;
        onHit.fromEntity = strike;
        onHit.targetEntity = target.entity;
        onHit.hitPoint = target.position;
        onHit.damageContext = hit;
        // Points outward from the strike's centre, not away from its owner.
        onHit.direction = Normalized(target.position - position);
        onHit.knockbackMultiplier = knockbackMultiplier;
        _world.Publish(onHit);
    }
    return std::span(_affected).first(count);
}

} // namespace vg
