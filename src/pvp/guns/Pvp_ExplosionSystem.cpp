/*
 * Turns explosion requests into hit requests, either at once or through cells kept in a batch on
 * the match entity. Each step first drains the queue, then sets off the cells that have waited
 * long enough. Both routes look for fighters through Targets, which fills buffers shared by the
 * whole system, and both scale damage by the number of fighters found.
 */
#include "pvp/guns/Pvp_ExplosionSystem.h"

#include "combat/areas/AoeCrowdBonus.h"
#include "combat/components/Damage.h"
#include "pvp/components/CombatMessages.h"

#include <algorithm>
#include <cmath>

namespace vg {
namespace {

// Rounds down rather than towards zero, so the cells beside the origin stay apart. With a cell
// size of 2, -0.5 falls in cell -1 and 0.5 in cell 0; truncation would put both in 0.
int CellOf(float coordinate) { return FloorToInt(coordinate / Pvp_ExplosionBatchComponent::GridCellSize); }

} // namespace

void Pvp_ExplosionSystem::OnUpdate(float) {
    const Entity matchEntity = _match.First();
    if (!matchEntity) return;
    auto& match = _world.Get<Pvp_MatchComponent>(matchEntity);
    // Cells wait here from one step to the next, so this call, made every step, relies on an
    // existing batch being kept.
    auto& batch = _world.Add<Batch>(matchEntity);
    if (match.state != Pvp_MatchState::Running) {
        batch.ResetPending();
        _world.ConsumeUntilEmpty<Pvp_ExplosionRequest>([](const Pvp_ExplosionRequest&) {});
        return;
    }

    const int tick = match.tick;
    _world.ConsumeUntilEmpty<Pvp_ExplosionRequest>([&](const Pvp_ExplosionRequest& request) {
        if (!request.owner || !_world.IsAlive(request.owner)) return;
        if (request.fromBeam) {
            ResolveUnbatched(request);
            _world.Publish(Pvp_SpawnLightningSplashZoneRequest{{request.owner, request.position, request.radius}});
        } else if (request.skipBatch) {
            // Unlike a beam's blast, this one asks for no splash zone.
            ResolveUnbatched(request);
        } else {
            AddToBatch(batch, request, tick);
        }
    });
    // Runs after the queue is drained, so a blast that arrives in the step its cell falls due
    // still joins it.
    for (Batch::Cell& cell : batch.cells)
        if (cell.active && tick - cell.firstTick >= Batch::FlushTickAge) FlushCell(cell);
}

// The result points into _targets and holds only until the next call. The owner must have a team.
std::span<const FighterBody> Pvp_ExplosionSystem::Targets(Entity owner, Vec2 center, float radius) {
    _fighters.clear();
    for (auto [fighter, team, movement] : _living)
        _fighters.push_back({fighter, movement.worldPosition, _fighterRadius, team.teamId, team.heroIndex,
                             _world.Has<Pvp_RevivingTagComponent>(fighter)});
    const int team = _world.Get<Pvp_TeamComponent>(owner).teamId;
    const int count = OpponentQuery(_fighters).Touching({.from = center, .team = team}, radius, _targets);
    return std::span(_targets).first(static_cast<std::size_t>(count));
}

void Pvp_ExplosionSystem::ResolveUnbatched(const Pvp_ExplosionRequest& request) {
    const auto targets = Targets(request.owner, request.position, request.radius);
    // The spared fighter still counts in the crowd.
    const float crowd = AoeCrowdBonus::GetMultiplier(static_cast<int>(targets.size()), _world, request.owner);
    const DamageContext damage = AoeCrowdBonus::Apply(request.damageContext, crowd);
    for (const FighterBody& target : targets)
        if (target.entity != request.excludeEntityId)
            _world.Publish(BulletHitRequest{damage, target.entity, request.owner});
}

void Pvp_ExplosionSystem::AddToBatch(Batch& batch, const Pvp_ExplosionRequest& request, int tick) {
    const int gridX = CellOf(request.position.x);
    const int gridY = CellOf(request.position.y);
    // The owner is part of the key, so blasts of two fighters in the same place never merge and
    // each hit is credited to the right one.
    auto cell = std::ranges::find_if(batch.cells, [&](const Batch::Cell& open) {
        return open.active && open.gridX == gridX && open.gridY == gridY && open.owner == request.owner;
    });
    if (cell == batch.cells.end()) {
        cell = std::ranges::find_if(batch.cells, [](const Batch::Cell& open) { return !open.active; });
        if (cell == batch.cells.end()) {
            // Eight cells wait already: the oldest goes off now, and makes room.
            cell = std::ranges::min_element(batch.cells, {}, &Batch::Cell::firstTick);
            // Flushing clears only the active flag. The old count, position sum and radius go when
            // the assignment below resets the members it does not name.
            FlushCell(*cell);
        }
        *cell = {.active = true, .gridX = gridX, .gridY = gridY, .firstTick = tick, .owner = request.owner};
    }
    // The count doubles as the next free slot. The flush at the end of this method keeps it in
    // bounds, provided the threshold is no larger than the array.
    cell->entries[static_cast<std::size_t>(cell->entryCount++)] = {
        request.excludeEntityId, request.damageContext.finalDamage, request.damageContext.isCritical};
    cell->positionSum += request.position;
    cell->maxRadius = std::max(cell->maxRadius, request.radius);
    if (cell->entryCount >= Batch::FlushCountThreshold) FlushCell(*cell);
}

void Pvp_ExplosionSystem::FlushCell(Batch::Cell& cell) {
    // Cleared first, so that the early returns free the cell too.
    cell.active = false;
    const int count = cell.entryCount;
    if (count < 1) return;
    // Lost with an owner that has left the world, or never had a side.
    if (!_world.IsAlive(cell.owner) || !_world.Has<Pvp_TeamComponent>(cell.owner)) return;

    // Blasts at (1, 1), (3, 1) and (2, 4) go off together at (2, 2), with the largest radius among
    // them.
    const Vec2 center = cell.positionSum / static_cast<float>(count);
    const auto entries = std::span(cell.entries).first(static_cast<std::size_t>(count));
    const auto targets = Targets(cell.owner, center, cell.maxRadius);
    const float crowd = AoeCrowdBonus::GetMultiplier(static_cast<int>(targets.size()), _world, cell.owner);
    for (const FighterBody& target : targets) {
        DamageContext damage;
        damage.isAoe = true;
        // Every entry counts for every fighter in the merged circle, except the one it spares.
        // With entries of 10 sparing A and 15 sparing nobody, A takes 15 and B takes 25 before the
        // crowd bonus. One critical entry makes the whole sum critical.
        for (const Pvp_ExplosionEntry& entry : entries) {
            if (entry.excludeId == target.entity) continue;
            damage.finalDamage += entry.damage;
            damage.isCritical = damage.isCritical || entry.isCritical;
        }
        // A fighter spared by all entries gets no hit, though it was counted in the crowd.
        if (damage.finalDamage <= 0) continue;
        damage.originalDamage = damage.finalDamage;
        _world.Publish(BulletHitRequest{AoeCrowdBonus::Apply(damage, crowd), target.entity, cell.owner});
    }
    // Shown even when the blast touched nobody.
    _world.Publish(Pvp_SpawnSplashZoneRequest{{cell.owner, center, cell.maxRadius}});
}

} // namespace vg
