/*
 * Turns spawn requests into enemies with a full set of components. An enemy's numbers come from
 * its table row, the request's multipliers and the chapter's; its projectile and quirk come from a
 * cache of kinds, filled at construction and keyed by id. Full enemies and split-off children
 * share the same basic setup and shot, but only full ones get boss treatment, an owner and the
 * mark of a fresh spawn. That mark lasts until this system's next update, which gives other
 * systems such as CoinCaveSystem the time to read it.
 */
#include "battle/setup/waves/SpawnEnemySystem.h"

#include "base/log/GameLogger.h"
#include "base/math/Random.h"
#include "battle/setup/waves/ConfigExtensions.h"
#include "combat/components/Areas.h"
#include "combat/components/Damage.h"
#include "combat/components/Movement.h"
#include "combat/components/Pickups.h"
#include "combat/components/Shooters.h"
#include "combat/views/IViewSpawner.h"
#include "config/tables/FindRow.h"
#include "config/tables/SheetDatabase.h"
#include "config/tuning/EnemyQuirks.h"
#include "config/tuning/GameplayConfig.h"

#include <algorithm>
#include <ranges>

namespace vg {
namespace {

constexpr float FirstShotDelay = 1;
constexpr int DespawnBatchCount = 100;

// Scales the times but not the strength of the burst: at 0.5, a cooldown of 4 and a duration of 1
// become 2 and 0.5, with the multiplier unchanged.
SpeedUpComponent SpeedBurst(const SpeedBurstConfig& burst, float timeScale = 1) {
    const float cooldown = burst.speedUpCooldown * timeScale;
    return {cooldown, cooldown, burst.speedUpDuration * timeScale, burst.speedUpMultiplier};
}

} // namespace

SpawnEnemySystem::SpawnEnemySystem(Deps deps)
    : System(deps.world), _deps(deps), _chapter(deps.mode.GetChapterMultipliers()) {
    // Every kind is read now rather than at its first spawn in the middle of a fight. The last row of an id is the one
    // that plays; a row whose quirk is unknown waits for its first spawn, which reports it.
    for (const Enemy& row : _deps.tables.enemies | std::views::reverse)
        if (!_kinds.contains(row.id) && FindEnemyQuirk(_deps.config, row.quirk)) KindOf(row);
}

void SpawnEnemySystem::OnUpdate(float) {
    // Clears the old marks before anything new is spawned; afterwards it would wipe those of this
    // update's enemies as well.
    for (auto [enemy] : _freshEnemies) _world.Remove<FreshlySpawnedComponent>(enemy);
    for (SpawnEnemyRequest& request : _world.Consume<SpawnEnemyRequest>()) SpawnEnemy(request);
    for (const SpawnChildEnemyRequest& request : _world.Consume<SpawnChildEnemyRequest>()) SpawnChildEnemy(request);
}

void SpawnEnemySystem::SpawnEnemy(SpawnEnemyRequest& request) {
    const Enemy* row = FindEnemyRow(request.enemyId);
    const Entity enemy = row ? _deps.views.SpawnEntity(request.enemyId, request.position) : Entity{};
    // Covers both an id without a row and a spawner that returned no entity; the request is
    // dropped.
    if (!enemy) return;

    ConfigureEnemyComponents(enemy, *row, request.position, {request.hpMultiplier, request.damageMultiplier});
    const EnemyKind& kind = KindOf(*row);
    AddShot(enemy, *row, kind, 1);
    AddQuirk(enemy, kind.quirk, request.damageMultiplier);
    // Told only now, when the numbers, the shot and the quirk are all on the entity for the view
    // to read.
    NotifyViewInitialized(_world, enemy);

    if (_world.Has<BossTagComponent>(enemy)) PrepareBoss(enemy, *row);
    if (request.metadata.ownerEntityId) _world.Set(enemy, OwnerComponent{request.metadata.ownerEntityId});
    // Must stay last: the move empties the request's metadata, and the owner is read from it just
    // above.
    _world.Set(enemy, FreshlySpawnedComponent{std::move(request.metadata)});
}

// Children get no mark of a fresh spawn, so CoinCaveSystem passes them over and they take no share
// of a wave's coins.
void SpawnEnemySystem::SpawnChildEnemy(const SpawnChildEnemyRequest& request) {
    const Enemy* parentRow = FindEnemyRow(request.enemyId);
    const Entity enemy = parentRow ? _deps.views.SpawnEntity(request.enemyId, request.position) : Entity{};
    if (!enemy) return;

    const Enemy row = GetChildConfig(*parentRow, request.mult);
    ConfigureEnemyComponents(enemy, row, request.position, {request.mult, request.mult});
    // Asks with the parent's row, because the scaled one carries neither projectile nor quirk. A
    // kind cached from that one would stay under the shared id for every later enemy.
    const EnemyKind& kind = KindOf(*parentRow);
    AddShot(enemy, row, kind, request.mult);
    if (kind.quirkInHalves) AddQuirkOfHalf(enemy, kind.quirk, request.mult);
    _world.Add<ChildEnemyTagComponent>(enemy);
    NotifyViewInitialized(_world, enemy);
}

// The row is looked up before the view is taken: an enemy without numbers could never be killed.
const Enemy* SpawnEnemySystem::FindEnemyRow(std::string_view enemyId) const {
    const auto& rows = _deps.tables.enemies;
    // Searches from the back, so that the last of several rows with the same id wins.
    const auto last = std::ranges::find(rows.rbegin(), rows.rend(), enemyId, &Enemy::id);
    if (last != rows.rend()) return &*last;
    GameLogger::LogError("SPAWN", "Enemy could not initialized for type: {0}", enemyId);
    return nullptr;
}

// Each id is resolved once. An unknown quirk is cached as a default one, so its error is logged a
// single time and not at every spawn. An empty projectile name marks a kind that does not shoot.
const SpawnEnemySystem::EnemyKind& SpawnEnemySystem::KindOf(const Enemy& row) {
    if (const auto known = _kinds.find(row.id); known != _kinds.end()) return known->second;
    std::optional<EnemyQuirk> quirk = FindEnemyQuirk(_deps.config, row.quirk);
    if (!quirk) GameLogger::LogError("SPAWN", "Enemy {0} has an unknown quirk: {1}", row.id, row.quirk);
    EnemyKind kind{row.projectile.empty() ? InternedName{} : InternedName(row.projectile), quirk.value_or(EnemyQuirk{}),
                   row.quirkInHalves && quirk && SplitsWithHalves(*quirk)};
    return _kinds.emplace(row.id, kind).first->second;
}

// Goes through the id's rows from the front and passes over those whose first skill is not in the
// skill table. Null means that the enemy has no skill to shoot with.
const Skill* SpawnEnemySystem::TryGetSkillConfigForEnemyId(std::string_view enemyId) const {
    for (const Enemy& row : _deps.tables.enemies) {
        if (row.id != enemyId) continue;
        if (const Skill* skill = FindRow(_deps.tables.skills, &Skill::name, row.skillName1)) return skill;
    }
    return nullptr;
}

// Rounds up once, at the end: 10 damage at 1.5 in a chapter of 1.25 is 18.75, so 19. Rounding
// after each factor could add more.
int SpawnEnemySystem::ScaleByChapter(int damage, float multiplier) const {
    return CeilToInt(_chapter.damage * (static_cast<float>(damage) * multiplier));
}

void SpawnEnemySystem::ConfigureEnemyComponents(Entity enemy, const Enemy& row, Vec2 position,
                                                EnemyMultipliers multipliers) {
    // Worked out in double, since a float holds whole numbers exactly only up to 16,777,216 and
    // large health would lose its last digits.
    const auto health = SaturatingCast<std::int64_t>(
        std::ceil(static_cast<double>(multipliers.health) * row.hp * static_cast<double>(_chapter.health)));
    _world.Set(enemy, EnemyTagComponent{row.id});
    _world.Set(enemy, MovementComponent{.worldPosition = position, .moveSpeedConfig = row.movementSpeed});
    _world.Set(enemy, HealthComponent{health});
    _world.Set(enemy, InitialHealthComponent{health});
    _world.Set(enemy, CollisionDamageComponent{ScaleByChapter(row.contactDamage, multipliers.damage)});
    _world.Set(enemy, DropXPComponent{row.xpDrop});
    _world.Set(enemy, KnockbackComponent{.multiplier = row.knockBackModifier});

    // The view decides whether an enemy has these two components; they are filled in where present
    // and not added.
    if (auto* physics = _world.Find<PhysicsMovementComponent>(enemy)) physics->mass = row.mass;
    // The random batch spreads enemies that spawn together over different batches.
    if (auto* despawn = _world.Find<DespawnableComponent>(enemy))
        *despawn = {.batchIndex = _deps.random.Range(0, DespawnBatchCount)};
}

void SpawnEnemySystem::AddShot(Entity enemy, const Enemy& row, const EnemyKind& kind, float skillMult) {
    const Skill* skillRow = kind.projectile.empty() ? nullptr : TryGetSkillConfigForEnemyId(row.id);
    if (!skillRow) return;

    // A child's shot is `skillMult` times its parent's, scaled straight off the row: its names are not needed.
    const Skill& skill = *skillRow;
    const float damage = skill.damage * skillMult;
    // The shot's damage is kept as a ratio to the contact damage: 30 against 20 gives 1.5. For a
    // child at 0.5 it is 15 against 10, so again 1.5. An enemy without contact damage gets 0
    // instead of a division by zero.
    const float damageMultiplier = row.contactDamage > 0 ? damage / static_cast<float>(row.contactDamage) : 0;
    _world.Set(enemy, AutoFireComponent{FirstShotDelay, skill.cooldown * skillMult, damageMultiplier,
                                        skill.shotSpeed * skillMult, skill.range * skillMult});
    _world.Set(enemy, EnemyProjectileComponent{kind.projectile});
}

// A quirk holds one config at a time, so at most one branch runs. Damage goes through the
// chapter's scaling, while times and radii are taken as configured.
void SpawnEnemySystem::AddQuirk(Entity enemy, const EnemyQuirk& quirk, float damageMultiplier) {
    if (const auto* burst = std::get_if<const SpeedBurstConfig*>(&quirk)) {
        _world.Set(enemy, SpeedBurst(**burst));
    } else if (const auto* charger = std::get_if<const MiniChargerEnemyConfig*>(&quirk)) {
        // The charger bursts like the kind above but needs its own branch, as get_if matches the
        // exact type and would not find it there.
        _world.Set(enemy, SpeedBurst(**charger));
        _world.Set(enemy, AttackComponent{AttackType::GroundSlam, (*charger)->rotBurstDelay,
                                          (*charger)->attackAnimationDuration});
    } else if (const auto* rot = std::get_if<const RotEnemyConfig*>(&quirk)) {
        _world.Set(enemy, RotComponent{(*rot)->rotDuration, (*rot)->rotRadius,
                                       ScaleByChapter((*rot)->rotDamagePerSecond, damageMultiplier)});
    } else if (const auto* bomb = std::get_if<const BloaterEnemyConfig*>(&quirk)) {
        _world.Set(enemy,
                   SpawnBombOnDeathComponent{ScaleByChapter((*bomb)->bombBaseDamage, damageMultiplier),
                                             (*bomb)->bombRadius, (*bomb)->bombCountdown, (*bomb)->bombInitialDelay});
    }
}

// A half keeps the burst and the rot of its kind, scaled like its body, and not the chapter's damage.
void SpawnEnemySystem::AddQuirkOfHalf(Entity enemy, const EnemyQuirk& quirk, float mult) {
    // Passing the scale shortens the burst and its cooldown alike, so a half speeds up for the
    // same share of the time.
    if (const auto* burst = std::get_if<const SpeedBurstConfig*>(&quirk)) {
        _world.Set(enemy, SpeedBurst(**burst, mult));
    } else if (const auto* rot = std::get_if<const RotEnemyConfig*>(&quirk)) {
        _world.Set(enemy, RotComponent{(*rot)->rotDuration * mult, (*rot)->rotRadius * mult,
                                       ScaleDamage((*rot)->rotDamagePerSecond, mult)});
    }
}

// Must run after ConfigureEnemyComponents, which puts on the experience drop that is taken away
// here from a splitting boss.
void SpawnEnemySystem::PrepareBoss(Entity boss, const Enemy& row) {
    auto* worm = _world.Find<BouncerWormComponent>(boss);
    if (worm || _world.Has<BouncerBossComponent>(boss)) {
        // The boss that splits pays once, when its last worm dies.
        _world.Remove<DropXPComponent>(boss);
        // The worm keeps the amount itself, since the component that held it is gone.
        if (worm) worm->dropXp = row.xpDrop;
    } else {
        _world.Set(boss, DropMeatComponent{_deps.config.meatHealPercentage});
        _world.Add<DropMagnetComponent>(boss);
    }
    // Published for both sorts of boss, once their drops are settled.
    _world.Publish(BossSpawnedRequest{boss});
}

} // namespace vg
