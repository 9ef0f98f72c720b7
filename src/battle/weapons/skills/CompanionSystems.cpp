/*
 * Summons a band of archers, walks them along with the hero and lets them shoot. The three systems
 * work together through the companion components: summoning creates the entities, following moves
 * them, and attacking aims from the positions they have reached. Archers that are dead or
 * destroyed drop out of all three, and only their vanishing is still advanced.
 */
#include "battle/weapons/skills/CompanionSystems.h"

#include "base/log/GameLogger.h"
#include "base/math/Random.h"
#include "base/signals/Router.h"
#include "battle/context/IPlayableAreaService.h"
#include "battle/projectiles/IProjectileDirectionProvider.h"
#include "combat/components/HeroEvents.h"
#include "combat/shots/Aim.h"
#include "combat/skills/Companions.h"
#include "combat/skills/Summons.h"
#include "combat/views/IViewSpawner.h"
#include "config/tuning/GameplayConfig.h"

#include <utility>

namespace vg {

void ElvenArcherSummonSystem::OnUpdate(float deltaTime) {
    // Stands before the early return, so that archers already vanishing go on doing so without a
    // hero or with the skill switched off.
    Summons::AdvanceVanishing(_world, _vanishing, deltaTime);
    const auto hero = _trigger.Poll();
    if (!hero) return;
    ElvenArchersAbility& ability = hero->ability;
    if (hero->isNewlyArmed) {
        GameLogger::Log("HEROES", "[ElvenArchers] Ready. Cooldown {0}s, count {1}", hero->gate.cooldown,
                        ability.elvenArchersCount);
        // A permanent band comes without a press, and so without a cast event or a timer.
        if (ability.elvenArchersPermanent) SummonToFull(*hero);
    }

    for (std::size_t cast = 0; cast < hero->casts; ++cast) {
        SummonToFull(*hero);
        // The time is set, not added: a duration of 10 with a multiplier of 1.5 gives 15 seconds,
        // whatever was left from the cast before.
        ability.elvenArchersTimer = ability.elvenArchersDuration * ability.elvenArchersDurationMult;
        _deps.router.Publish(ElvenArchersCastEvent{});
    }

    if (ability.elvenArchersPermanent || _archers.IsEmpty()) return;
    // The timer is left where it ran out: only the next cast sets it again.
    ability.elvenArchersTimer -= deltaTime;
    if (ability.elvenArchersTimer <= 0) DespawnAllArchers();
}

void ElvenArcherSummonSystem::SummonToFull(const SkillCaster& hero) {
    SmallVector<Entity, 8> band;
    for (auto [archer, companion] : _archers) band.push_back(archer);

    const int living = _archers.Count();
    const int wanted = hero.ability.elvenArchersCount;
    // Counts up from the number living: with 2 of 5 left, it spawns indices 2, 3 and 4. With as
    // many as wanted, or more, it spawns none and removes none. A failed spawn leaves the band
    // short until the next fill.
    for (int index = living; index < wanted; ++index)
        if (const Entity archer =
                Companions::SpawnArcher(_world, _deps.views, _deps.random, hero.ability, index, hero.position))
            band.push_back(archer);
    if (std::cmp_greater(band.size(), living))
        GameLogger::Log("HEROES", "[ElvenArchers] Summoned {0} -> {1}", living, wanted);

    // Covers survivors and newcomers alike, even if nobody was spawned, because the places around
    // the hero are shared by the whole band.
    Companions::ReindexSectors(_world, band, hero.position, _deps.random);
    _world.Commit(); // Another cast in this update must not fill the band again.
}

void ElvenArcherSummonSystem::DespawnAllArchers() {
    for (auto [archer, companion] : _archers) Summons::Dismiss(_world, archer);
    GameLogger::Log("HEROES", "[ElvenArchers] Duration ended; archers dying.");
}

void CompanionFollowSystem::OnUpdate(float deltaTime) {
    if (_hero.IsEmpty()) return;
    auto [hero, movement, speed] = *_hero.begin();

    SmallVector<CompanionComponent*, 8> band;
    for (auto [entity, companion] : _companions) {
        const Vec2 step =
            Companions::NextStep(companion, movement.worldPosition, speed.effective, _deps.random, deltaTime);
        Companions::WalkTo(companion, _deps.area.ClampPosition(step));
        band.push_back(&companion);
    }
    // A second pass, so that each companion is kept apart from neighbours that have all taken
    // their step. Pushes take effect at once, so later ones see the earlier ones already moved. A
    // push may lead out of the level, hence the second clamp.
    for (CompanionComponent* companion : band) {
        const Vec2 roomy = Companions::Separated(*companion, movement.worldPosition, band);
        Companions::PushTo(*companion, _deps.area.ClampPosition(roomy));
    }
}

void CompanionAttackSystem::OnUpdate(float deltaTime) {
    if (_hero.IsEmpty()) return;
    auto [hero, fireRate, accuracy] = *_hero.begin();

    for (auto [entity, companion, attack] : _companions) {
        const Vec2 toTarget = _deps.targets.GetClosestTargetDirectionFrom(companion.position);
        // The attack is ticked on every update, whatever the direction to the target. A false
        // result means no shot now.
        if (!Companions::TickAttack(companion, attack, toTarget, fireRate.effective, deltaTime)) continue;
        const HeroMuzzleTuning& muzzles = _deps.gameplay.heroMuzzles;
        // Has to be set before Shot reads the companion. The bow follows the true direction to the
        // target; only the aim below gets the deviation.
        companion.bulletOffset = muzzles.archerBowPivot + MuzzleFromHand(muzzles.archerBow, toTarget);
        const Vec2 aim = AccuracyDeviationResolver::Resolve(toTarget, accuracy.effective,
                                                            _deps.gameplay.maxAccuracyDeviationAngle, _deps.random);
        _world.Publish(Companions::Shot(companion, attack, aim));
    }
}

} // namespace vg
