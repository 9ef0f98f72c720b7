#pragma once

#include "combat/components/Areas.h"

#include <span>
#include <utility>
#include <vector>

namespace vg {

/// Blasts with the same key become one.
struct SplashCellKey {
    int column = 0;
    int row = 0;
    int radiusBucket = 0;

    /// Splashes merge by place alone.
    [[nodiscard]] static SplashCellKey OfSplash(Vec2 position);
    /// Corpse explosions merge only with those of about their size, and large ones over a wider area.
    [[nodiscard]] static SplashCellKey OfCorpse(Vec2 position, float radius, float cellRadiusFactor);

    bool operator==(const SplashCellKey&) const = default;
};

/// The blasts that one cell has gathered.
struct GridCellBatch {
    SplashCellKey key;
    Vec2 positionSum;
    float maxRadius = 0;
    int firstFrame = 0;
    std::vector<DamageEntry> entries;

    [[nodiscard]] Vec2 Center() const { return positionSum / static_cast<float>(entries.size()); }
};

/// Gathers the blasts that land close together within a few updates, so that they share one view and one search.
class SplashGrid final {
public:
    void Add(SplashCellKey key, const SpawnAreaOfEffectRequest& blast, int frame);

    /// Hands `flush` every cell that `isReady`, oldest first, and forgets it.
    void Flush(auto isReady, auto flush) {
        std::size_t kept = 0;
        for (GridCellBatch& cell : Pending()) {
            if (isReady(std::as_const(cell)))
                flush(std::as_const(cell));
            else
                std::swap(cell, _cells[kept++]);
        }
        _pendingCount = kept;
    }

private:
    [[nodiscard]] std::span<GridCellBatch> Pending() { return std::span(_cells).first(_pendingCount); }

    /// The pending ones, and behind them spares whose lists are used again.
    std::vector<GridCellBatch> _cells;
    std::size_t _pendingCount = 0;
};

/// What a batch does to one target: the sum of the blasts that don't spare it, critical if any of those is.
[[nodiscard]] DamageContext CalculateBatchedDamage(std::span<const DamageEntry> entries, Entity target);
[[nodiscard]] int TotalDamageOf(std::span<const DamageEntry> entries);

/// Copies the entries into the buffer and gives the batch's id, or `NoBatch` when the buffer is full.
[[nodiscard]] int AllocateBatch(AOEBatchBufferComponent& buffer, std::span<const DamageEntry> entries,
                                AoeBatchKind kind);
[[nodiscard]] std::span<const DamageEntry> EntriesOfBatch(const AOEBatchBufferComponent& buffer, int batchId);

} // namespace vg
