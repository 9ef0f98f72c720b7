/*
 * Flies the bullets and sizes what is drawn. The movement pass advances a bullet, refreshes its
 * distance bonus, and then tags it destroyed if it has left the padded arena or used up its range.
 * The scale pass reads the bonus that movement wrote into the range component, so sizes match the
 * step just flown only if movement runs first.
 */
#include "pvp/guns/Pvp_BulletFlightSystems.h"

#include "combat/components/Runes.h"
#include "combat/components/Stats.h"
#include "combat/shots/BulletFlight.h"
#include "combat/shots/ProjectileScaleUtil.h"
#include "config/tuning/GameplayConfig.h"
#include "config/tuning/OrbitalConfig.h"

namespace vg {

void Pvp_BulletMovementSystem::OnUpdate(float deltaTime) {
    const Pvp_MatchComponent* match = _match.Single();
    if (!match) return;
    // The arena is centred on the origin, so one limit serves both signs: a half width of 10 with
    // padding 2 keeps bullets from -12 to 12, with 12 itself still in play.
    const float maxX = match->arenaHalfWidth + _despawnPadding;
    const float maxY = match->arenaHalfHeight + _despawnPadding;

    for (auto [bullet, place, velocity, range] : _bullets) {
        BulletFlight::Advance(place, range, velocity.direction, deltaTime, nullptr);
        UpdateDistanceDamageMultiplier(bullet, range);

        const Vec2 at = place.position;
        if (at.x < -maxX || at.x > maxX || at.y < -maxY || at.y > maxY)
            _world.Add<IsDestroyedComponent>(bullet);
        else if (BulletFlight::StopAtRange(place, range, velocity.direction))
            _world.Add<IsDestroyedComponent>(bullet);
    }
}

void Pvp_BulletMovementSystem::UpdateDistanceDamageMultiplier(Entity bullet, BulletRangeComponent& range) {
    const auto* owner = _world.Find<Pvp_BulletOwnerComponent>(bullet);
    const auto* rune = owner ? _world.Find<PrimalRuneComponent>(owner->owner) : nullptr;
    if (!rune || rune->distanceDamageMaxBonus <= 0) return;
    range.distanceDamageMultiplier = DistanceDamageRamp::GetMultiplier(
        range.effectiveDistance, rune->distanceDamageMaxBonus, rune->distanceDamageMaxDistance);
}

void Pvp_ScaleSystem::OnUpdate(float) {
    for (auto [bullet, shot, scale, owner, range] : _bullets) {
        const auto* damage = _world.Find<DamageStatComponent>(owner.owner);
        // An owner without a damage stat leaves the bullet's scale as it was.
        if (!damage) continue;
        // A bullet of no damage keeps the size it had, and follows only its bonus for distance.
        if (shot.damageContext.originalDamage >= 1)
            BulletFlight::UpdateScale(scale, shot, range, damage->effective, _gameplay);
        else
            scale.scaleMultiplier = scale.damageScalePart * range.distanceDamageMultiplier;
    }
    for (auto [orbital, body, owner] : _orbitalSet) {
        const auto* damage = _world.Find<DamageStatComponent>(owner.owner);
        if (!damage) continue;
        // A ratio of zero or less counts as 1. That 1 goes through the clamp as well, so the
        // output depends on the configured limits.
        const float ratio = damage->itemScaleRatio > 0 ? damage->itemScaleRatio : 1;
        body.damageScaleMultiplier =
            ProjectileScaleUtil::ClampScale(ratio, _orbitals.orbitalScaleMinRaw, _orbitals.orbitalScaleMaxRaw,
                                            _orbitals.orbitalScaleMinOutput, _orbitals.orbitalScaleMaxOutput);
    }
}

} // namespace vg
