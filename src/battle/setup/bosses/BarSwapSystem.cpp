/*
 * Drives the boss health bar on the player's bar component. On each update a newly spawned boss
 * takes over the bar, a finished fight resets it, renames are applied, and then the fill is worked
 * out. An ordinary boss shows its own health fraction. A splitting boss is measured against the
 * health of the whole encounter, computed once when it is shown, and its bar only goes down.
 */
#include "battle/setup/bosses/BarSwapSystem.h"

#include "base/math/Math.h"
#include "config/tables/EnemyDisplayHelper.h"

#include <algorithm>

namespace vg {
namespace {

// The whole must not be 0; both callers check that before they divide.
float Fraction(std::int64_t part, std::int64_t whole) {
    return Clamp01(static_cast<float>(part) / static_cast<float>(whole));
}

} // namespace

// With 100 health, a scale of 0.5, 2 children and 2 splits, the generations hold 100, 2 * 50 and 4
// * 25, which makes 300. The last generation is added once more for the worms, giving 400. The sum
// is kept in double and saturates on the way back to an integer.
std::int64_t BouncerEncounterHealth(const BouncerBossComponent& blob, std::int64_t maxHealth) {
    auto health = static_cast<double>(maxHealth);
    double count = 1;
    double total = health;
    for (int generation = blob.generation; generation < blob.maxSplits; ++generation) {
        health = std::ceil(health * static_cast<double>(blob.healthScaleFactor));
        count *= blob.childCount;
        total += health * count;
    }
    return SaturatingCast<std::int64_t>(total + health * count);
}

void BarSwapSystem::OnUpdate(float) {
    BarDisplayComponent* bar = _bar.Single();
    if (!bar) return;

    // The boss already on the bar is skipped, as showing it again would reset its progress.
    for (auto [boss, fresh] : _freshBosses)
        if (!fresh.metadata.excludeFromBossBar && boss != bar->currentBoss) ShowBoss(*bar, boss);
    if (bar->mode == BarDisplayMode::Boss && IsFightOver(*bar)) *bar = {};
    // Renames come after ShowBoss, which writes the table's name and would overwrite them.
    for (const BossBarRenameRequest& rename : _world.Consume<BossBarRenameRequest>())
        if (rename.boss == bar->currentBoss) bar->bossName = rename.name;

    if (bar->mode != BarDisplayMode::Boss) return;
    if (bar->isMultiBoss)
        FillForBouncer(*bar);
    else
        FillForSingleBoss(*bar);
}

void BarSwapSystem::ShowBoss(BarDisplayComponent& bar, Entity boss) const {
    // Assigning the whole component also drops what the previous boss left in the fields not named
    // here.
    bar = {BarDisplayMode::Boss,
           EnemyDisplayHelper::GetDisplayName(_tables, _world.Get<EnemyTagComponent>(boss).enemyTag), 1, boss};
    const auto* blob = _world.Find<BouncerBossComponent>(boss);
    if (!blob || blob->generation != 0) return;
    bar.isMultiBoss = true;
    bar.totalMaxHealth = bar.currentRemainingHealth =
        BouncerEncounterHealth(*blob, _world.Get<InitialHealthComponent>(boss).maxHealth);
}

bool BarSwapSystem::IsFightOver(const BarDisplayComponent& bar) const {
    // The first blob may be long gone while its pieces fight on, so the filters decide and not
    // currentBoss.
    if (bar.isMultiBoss) return _blobs.IsEmpty() && _worms.IsEmpty();
    return !_world.Has<BossTagComponent>(bar.currentBoss) || _world.Has<IsDestroyedComponent>(bar.currentBoss);
}

void BarSwapSystem::FillForSingleBoss(BarDisplayComponent& bar) const {
    // A boss that passes its damage on is measured by the health of the entity that takes it. If
    // that entity lacks either health component, the bar keeps its last value.
    const auto* redirect = _world.Find<DamageRedirectComponent>(bar.currentBoss);
    const Entity holder = redirect ? redirect->target : bar.currentBoss;
    const auto* health = _world.Find<HealthComponent>(holder);
    const auto* initial = _world.Find<InitialHealthComponent>(holder);
    if (health && initial && initial->maxHealth > 0)
        bar.bossHealthNormalized = Fraction(health->amount, initial->maxHealth);
}

// A split adds health to the field, but only losses move the bar.
void BarSwapSystem::FillForBouncer(BarDisplayComponent& bar) const {
    if (bar.totalMaxHealth == 0) return;
    std::int64_t onField = 0;
    for (const auto& pieces : {_blobs, _worms})
        for (auto [piece, health] : pieces) onField += std::max<std::int64_t>(0, health.amount);

    // When a split lifts the field from 30 to 100, lost is -70 and is clamped to 0; a later drop
    // from 100 to 80 takes 20 off the bar.
    const std::int64_t lost = std::exchange(bar.lastActualHealth, onField) - onField;
    bar.currentRemainingHealth -= Clamp(lost, 0, bar.currentRemainingHealth);
    bar.bossHealthNormalized = Fraction(bar.currentRemainingHealth, bar.totalMaxHealth);
}

} // namespace vg
