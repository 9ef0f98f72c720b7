/*
 * Handles two queues of work for enemies already in the world: requests to teleport, and enemies
 * that carry FreshlySpawnedComponent. For new ones it turns the metadata of the spawn request into
 * components: a straight heading, a link to the wave, and the drops named in the loot text.
 * Teleports put an enemy on the far side of the hero, and happen just while a regular wave is
 * active. It has no update of its own, so its owner must call both Process methods.
 */
#include "battle/setup/waves/WaveEnemyKeeper.h"

#include "base/math/Random.h"
#include "base/text/StringUtils.h"
#include "battle/context/IPlayableAreaService.h"
#include "combat/components/Pickups.h"
#include "combat/components/Runes.h"
#include "config/tuning/GameplayConfig.h"
#include "engine/ecs/World.h"
#include "engine/physics/RigidBody.h"

#include <ranges>
#include <string_view>

namespace vg {
namespace {

constexpr int EliteCoinValue = 10;

} // namespace

void WaveEnemyKeeper::ProcessEnemyTeleports() {
    // Requests are consumed either way: one made while no regular wave is active is dropped, not
    // kept for later.
    for (const TeleportEnemyRequest& request : _deps.world.Consume<TeleportEnemyRequest>()) {
        auto* movement = _deps.world.Find<MovementComponent>(request.enemyEntity);
        if (movement && IsRegularWaveActive()) Teleport(request.enemyEntity, *movement);
    }
}

void WaveEnemyKeeper::ProcessFreshlySpawnedEnemies() {
    for (auto [enemy, fresh, movement] : _freshEnemies) {
        const EnemySpawnMetadata& metadata = fresh.metadata;
        if (metadata.isDirectional)
            _deps.world.Set(enemy,
                            DirectionalMovementComponent{Normalized(metadata.direction), movement.moveSpeedConfig});
        // Comes before the loot, because linking the last boss takes its magnet away, while a
        // magnet named in its loot text must stay.
        if (metadata.waveMetaData.waveEntityId) LinkToWave(enemy, metadata.waveMetaData);
        if (metadata.lootConfig.empty()) continue;
        // Read in place: a wave's elites keep coming in the middle of a fight.
        for (const auto word : std::views::split(std::string_view(metadata.lootConfig), ','))
            AssignEliteLoot(enemy, StringUtils::Trim(std::string_view(word.begin(), word.end())));
    }
}

bool WaveEnemyKeeper::IsRegularWaveActive() const {
    for (auto [entity, wave] : _waves)
        if (wave.IsActive() && !wave.IsBoss()) return true;
    return false;
}

// The hero is running away from it, so its mirror image lies ahead.
void WaveEnemyKeeper::Teleport(Entity enemy, MovementComponent& movement) {
    Vec2 target;
    if (const MovementComponent* hero = _hero.Single()) {
        // With the hero at (0, 0), an enemy at (10, 0) and a multiplier of 1, the target is (-10,
        // 0), before clamping to the playable area.
        const Vec2 toHero = hero->worldPosition - movement.worldPosition;
        target = _deps.area.ClampPosition(hero->worldPosition + toHero * _deps.config.despawnMirrorMultiplier);
    }
    // Set ahead of the physics check, so that an enemy without a body moves too.
    movement.worldPosition = target;

    const auto* physics = _deps.world.Find<PhysicsMovementComponent>(enemy);
    if (!physics || !physics->rigidbody2D) return;
    // The body has to follow, or it would stay at the old place. Simulation is switched on in the
    // body and in its component, to keep the two in agreement.
    physics->rigidbody2D->SetPosition(target);
    physics->rigidbody2D->SetSimulated(true);
    if (auto* simulation = _deps.world.Find<Rigidbody2DComponent>(enemy)) simulation->isSimulated = true;
}

void WaveEnemyKeeper::LinkToWave(Entity enemy, const EnemySpawnMetadata::Wave& wave) {
    _deps.world.Set(enemy, WaveEnemyComponent{wave.waveEntityId, wave.waveNumber});
    if (!wave.isLastBoss) return;

    // The run ends with this boss, so a level-up would only be in the way.
    if (auto* experience = _deps.world.Find<DropXPComponent>(enemy)) experience->xp = 0;
    _deps.world.Remove<DropMagnetComponent>(enemy);
}

// Case doesn't matter, and a word that matches nothing is passed over. "meat, Coin" gives both
// drops, since each word is handled by itself.
void WaveEnemyKeeper::AssignEliteLoot(Entity enemy, std::string_view word) {
    World& world = _deps.world;
    if (StringUtils::EqualsIgnoreCase(word, "meat"))
        world.Set(enemy, DropMeatComponent{_deps.config.meatHealPercentage});
    else if (StringUtils::EqualsIgnoreCase(word, "magnet"))
        world.Add<DropMagnetComponent>(enemy);
    else if (StringUtils::EqualsIgnoreCase(word, "bomb"))
        world.Add<DropBombComponent>(enemy);
    else if (StringUtils::EqualsIgnoreCase(word, "coin"))
        world.Set(enemy, DropCoinComponent{EliteCoinValue});
    else if (StringUtils::EqualsIgnoreCase(word, "riftdraw"))
        world.Set(enemy, DropLuckyTrainChestComponent{DrawRiftChestCount()});
}

int WaveEnemyKeeper::DrawRiftChestCount() {
    const auto* rune = _deps.world.Find<IronRuneComponent>(_hero.First());
    // The chance is drawn last, so without a rune or with a chance of zero no random number is
    // used up.
    return rune && rune->eliteDoubleRiftDrawChance > 0 && _deps.random.Chance(rune->eliteDoubleRiftDrawChance) ? 2 : 1;
}

} // namespace vg
