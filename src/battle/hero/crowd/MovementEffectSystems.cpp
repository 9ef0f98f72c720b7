/*
 * Runs the clocks of pushes, slows and dashes, and leaves their results in components that the
 * movement code reads when it works out a velocity. Permafrost is the exception: it has no clock,
 * and is worked out afresh in each update from where the frozen enemies stand.
 */
#include "battle/hero/crowd/MovementEffectSystems.h"

namespace vg {
namespace {

/// Auras stop stacking once they have taken this share of an enemy's speed.
constexpr float PermafrostStackLimit = 0.8f;

} // namespace

void KnockbackSystem::OnUpdate(float deltaTime) {
    for (auto [enemy, knockback] : _pushed) {
        // Whoever raises this flag has it seen only until the next update, however long the push
        // lasts.
        knockback.isKnocking = false;
        knockback.timeRemaining -= deltaTime;
        if (knockback.timeRemaining > 0) continue;
        knockback.timeRemaining = 0;
        knockback.force = {};
    }
}

void SlowEffectSystem::OnUpdate(float deltaTime) {
    TickSlowEffects(deltaTime);
    const PhaseRuneComponent* rune = _rune.Single();
    // Without a rune, or with a zero radius or share, slows left from earlier updates must be
    // taken off, since they don't run out by themselves.
    if (rune && rune->permafrostSlowRadius > 0 && rune->permafrostSlowPercent > 0)
        EmitPermafrostAuras(*rune);
    else
        ClearPermafrostSlows();
}

void SlowEffectSystem::TickSlowEffects(float deltaTime) {
    for (auto [enemy, slow] : _slowed) {
        slow.remainingDuration -= deltaTime;
        if (slow.remainingDuration <= 0) _world.Remove<SlowEffectComponent>(enemy);
    }
}

void SlowEffectSystem::ClearPermafrostSlows() {
    for (auto [enemy] : _chilled) _world.Remove<PermafrostSlowComponent>(enemy);
}

// Each enemy's slow is either set or removed here, so one that has walked out of every aura, or
// whose source has thawed, loses it in the same update.
void SlowEffectSystem::EmitPermafrostAuras(const PhaseRuneComponent& rune) {
    _frozen.clear();
    // The component can outlast the freeze, so the time left decides who gives off an aura.
    for (auto [enemy, freezing, movement] : _freezing)
        if (freezing.timeRemaining > 0) _frozen.push_back({enemy, movement.worldPosition});
    _frozenGrid.Rebuild(_frozen);

    for (auto [enemy, movement] : _enemies) {
        if (const float slow = PermafrostSlowOf({enemy, movement.worldPosition}, rune); slow > 0)
            _world.Set(enemy, PermafrostSlowComponent{slow});
        else
            _world.Remove<PermafrostSlowComponent>(enemy);
    }
}

float SlowEffectSystem::PermafrostSlowOf(Target enemy, const PhaseRuneComponent& rune) const {
    float slow = 0;
    _frozenGrid.ForEachWithin(enemy.position, rune.permafrostSlowRadius, [&](const Target& source) {
        // The limit is tested before adding, so the sum can pass it: with a share of 0.3, three
        // sources give 0.9 and a fourth adds nothing. Without stacking, the first source found is
        // the only one.
        const bool hasRoom = rune.permafrostSlowStackingEnabled ? slow < PermafrostStackLimit : slow == 0;
        // A frozen enemy finds itself in the grid, and mustn't count as its own source.
        if (hasRoom && source.entity != enemy.entity) slow += rune.permafrostSlowPercent;
    });
    return slow;
}

void SpeedUpSystem::OnUpdate(float deltaTime) {
    for (auto [enemy, dash] : _dashers) {
        dash.timer -= deltaTime;
        if (dash.timer > 0) continue;
        dash.isActive = !dash.isActive;
        // The new phase gets its full length; time overrun in the last one isn't carried over.
        dash.timer = dash.isActive ? dash.duration : dash.cooldown;
        if (!dash.isActive) StartAttack(enemy);
    }
}

void SpeedUpSystem::StartAttack(Entity enemy) {
    auto* attack = _world.Find<AttackComponent>(enemy);
    // An attack already under way isn't started again.
    if (!attack || attack->phase != AttackPhase::NotStarted) return;
    attack->phase = AttackPhase::Started;
    attack->animationTimer = attack->attackDuration;
}

} // namespace vg
