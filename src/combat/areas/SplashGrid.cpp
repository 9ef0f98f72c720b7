/*
 * Gathers blasts that fall close together into grid cells, so that they can be dealt as one hit. A
 * cell lists the damage of each blast; such lists can be stored in a buffer with fixed limits,
 * read back by batch id and summed up for each target.
 */
#include "combat/areas/SplashGrid.h"

#include <algorithm>

namespace vg {
namespace {

constexpr float GridCellSize = 2.5f;
constexpr float CorpseRadiusBucketScale = 4;

} // namespace

SplashCellKey SplashCellKey::OfSplash(Vec2 position) {
    // Rounds down, not towards zero, so that cells on both sides of the origin are equally wide: x
    // = 1 falls in cell 0 and x = -1 in cell -1.
    return {FloorToInt(position.x / GridCellSize), FloorToInt(position.y / GridCellSize)};
}

SplashCellKey SplashCellKey::OfCorpse(Vec2 position, float radius, float cellRadiusFactor) {
    const float size = std::max(cellRadiusFactor * radius, GridCellSize);
    // The third part keeps unlike sizes apart: radii 2 and 2.1 both give 8, but 2.2 gives 9.
    return {FloorToInt(position.x / size), FloorToInt(position.y / size), RoundToInt(radius * CorpseRadiusBucketScale)};
}

void SplashGrid::Add(SplashCellKey key, const SpawnAreaOfEffectRequest& blast, int frame) {
    const std::span<GridCellBatch> pending = Pending();
    const auto index = static_cast<std::size_t>(std::ranges::find(pending, key, &GridCellBatch::key) - pending.begin());
    // May move the cells, so the reference is taken only afterwards and the pending span is no
    // longer used.
    if (index == _cells.size()) _cells.emplace_back();

    GridCellBatch& cell = _cells[index];
    if (index == _pendingCount) {
        cell.entries.clear();
        // Resets a cell left from earlier use, sum and radius included, but hands its emptied list
        // back to it so that the memory is used again.
        cell = {.key = key, .firstFrame = frame, .entries = std::move(cell.entries)};
        ++_pendingCount;
    }
    cell.positionSum += blast.position;
    cell.maxRadius = std::max(cell.maxRadius, blast.radius);
    cell.entries.push_back({blast.excludeEntityId, blast.damageContext.finalDamage, blast.damageContext.isCritical});
}

DamageContext CalculateBatchedDamage(std::span<const DamageEntry> entries, Entity target) {
    DamageContext damage;
    damage.isAoe = true;
    for (const DamageEntry& entry : entries) {
        // A blast skips the target it excludes, along with its critical flag. Of entries 30,
        // excluding A, and 20, A takes 20 and everyone else 50.
        if (entry.excludeId == target) continue;
        damage.finalDamage = SaturatingAdd(damage.finalDamage, entry.damage);
        damage.isCritical |= entry.isCritical;
    }
    damage.originalDamage = damage.finalDamage;
    return damage;
}

int TotalDamageOf(std::span<const DamageEntry> entries) {
    int total = 0;
    for (const DamageEntry& entry : entries) total = SaturatingAdd(total, entry.damage);
    return total;
}

int AllocateBatch(AOEBatchBufferComponent& buffer, std::span<const DamageEntry> entries, AoeBatchKind kind) {
    // All or nothing: a batch that does not fit leaves the buffer untouched, and the caller gets
    // NoBatch.
    if (buffer.entries.size() + entries.size() > buffer.MaxEntries || buffer.batches.size() >= buffer.MaxBatches)
        return AreaOfEffectDamageComponent::NoBatch;
    // The start is read before the entries go in: with 5 entries and 2 batches stored, three new
    // ones become start 5, count 3, id 2.
    buffer.batches.push_back({static_cast<int>(buffer.entries.size()), static_cast<int>(entries.size()), kind});
    buffer.entries.insert(buffer.entries.end(), entries.begin(), entries.end());
    return static_cast<int>(buffer.batches.size()) - 1;
}

std::span<const DamageEntry> EntriesOfBatch(const AOEBatchBufferComponent& buffer, int batchId) {
    // An id out of range throws. The span returned points into the buffer, so it must not be kept
    // while entries are added or removed.
    const BatchMetadata& batch = buffer.batches.at(static_cast<std::size_t>(batchId));
    return std::span(buffer.entries)
        .subspan(static_cast<std::size_t>(batch.startIndex), static_cast<std::size_t>(batch.count));
}

} // namespace vg
