/*
 * Builds each fighter's velocity by passing it through a chain of modifiers, then moves the
 * fighter by it. Locomotion modifiers start from zero, and the force modifiers add to their
 * result. Once all have moved, overlapping pairs are pushed apart and positions are clamped to the
 * arena. OnAwake must have filled both chains first; with empty ones the velocity stays zero.
 */
#include "pvp/systems/Pvp_FighterMovementSystem.h"

#include "base/math/Math.h"
#include "pvp/components/PvpModeConfig.h"
#include "pvp/systems/PvpMatchQueries.h"

namespace vg {
namespace {

constexpr float Tiny = 0.0001f;

} // namespace

Pvp_FighterMovementSystem::Pvp_FighterMovementSystem(World& world, const PvpModeConfig& mode)
    : System(world), _mode(mode) {
    _locomotion.reserve(2);
    _forces.reserve(1);
}

void Pvp_FighterMovementSystem::OnAwake() {
    // Each modifier receives the velocity left by the one before, so the order of these calls is
    // the order in which they take effect.
    _locomotion.push_back(std::make_unique<Pvp_MoveToTargetModifier>(
        _world, Pvp_MoveToTargetModifier::Settings{.weaponRangeSeekFraction = _mode.weaponRangeSeekFraction,
                                                   .weaponRangeChaseFraction = _mode.weaponRangeChaseFraction,
                                                   .wanderWaitMinSeconds = _mode.wanderWaitMinSeconds,
                                                   .wanderWaitMaxSeconds = _mode.wanderWaitMaxSeconds,
                                                   .wanderLengthMin = _mode.wanderLengthMin,
                                                   .wanderLengthMax = _mode.wanderLengthMax}));
    _locomotion.push_back(std::make_unique<Pvp_AvoidanceModifier>(_world, _mode.avoidRadius, _mode.avoidWeight));
    _forces.push_back(std::make_unique<Pvp_KnockbackModifier>(_world));
}

Vec2 Pvp_FighterMovementSystem::ClampToArena(Vec2 position, const Pvp_MatchComponent& match) {
    return Pvp_MoveToTargetModifier::ClampToArena(position, match);
}

void Pvp_FighterMovementSystem::OnUpdate(float deltaTime) {
    const Pvp_MatchComponent* match = RunningMatch(_match);
    if (!match) return;
    for (auto [fighter, steering, movement, team] : _moving) {
        // Counted down before the force modifiers run, so a knockback that ends in this step has
        // its force cleared by then.
        DecrementKnockback(fighter, deltaTime);
        Vec2 walking{};
        for (const auto& modifier : _locomotion) walking = modifier->Modify(walking, fighter, deltaTime);
        Vec2 total = walking;
        for (const auto& modifier : _forces) total = modifier->Modify(total, fighter, deltaTime);
        auto& moved = _world.Get<MovementComponent>(fighter);
        moved.worldPosition += total * deltaTime;
        // Only the walking part is stored, so a push moves the fighter without changing its
        // direction.
        moved.direction = walking;
    }
    // Separation can shift a fighter over the edge, so the clamp has to come after it. Where the
    // two conflict, the arena's bounds win over the distance.
    ResolveOverlaps();
    for (auto [fighter, steering, movement, team] : _moving)
        movement.worldPosition = ClampToArena(movement.worldPosition, *match);
}

void Pvp_FighterMovementSystem::DecrementKnockback(Entity entity, float deltaTime) {
    auto* knockback = _world.Find<KnockbackComponent>(entity);
    // An expired knockback is left alone, so its end is handled once. With 0.01 left and a step of
    // 0.02, the time is set to 0 and the flag and force are cleared with it.
    if (!knockback || knockback->timeRemaining <= 0) return;
    knockback->timeRemaining -= deltaTime;
    if (knockback->timeRemaining > 0) return;
    knockback->timeRemaining = 0;
    knockback->isKnocking = false;
    knockback->force = {};
}

void Pvp_FighterMovementSystem::ResolveOverlaps() {
    const float separation = _mode.fighterSeparationDistance;
    if (separation <= 0) return;
    std::size_t count = 0;
    for (auto [fighter, steering, movement, team] : _moving) {
        // Fighters beyond the buffer's eight aren't separated, but they still move and are
        // clamped.
        if (count == _overlap.size()) break;
        _overlap[count++] = fighter;
    }
    for (std::size_t j = 0; j < count; ++j)
        for (std::size_t k = j + 1; k < count; ++k) {
            // These are references, so each pair sees the shifts of the pairs before it. There is
            // a single pass: among three crowded fighters, a later pair can push one back toward
            // another.
            Vec2& first = _world.Get<MovementComponent>(_overlap[j]).worldPosition;
            Vec2& second = _world.Get<MovementComponent>(_overlap[k]).worldPosition;
            const Vec2 apart = first - second;
            const float distance = Length(apart);
            // Two fighters on the same spot give no direction to part in, and dividing by a
            // distance near zero would spoil their positions.
            if (distance >= separation || distance <= Tiny) continue;
            // Each fighter takes half of the shortfall: at a separation of 1 and a distance of
            // 0.6, both move 0.2 and end up 1 apart.
            const Vec2 shift = apart / distance * (separation - distance) * 0.5f;
            first += shift;
            second -= shift;
        }
}

} // namespace vg
