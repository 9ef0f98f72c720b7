#pragma once

#include "base/math/Random.h"
#include "battle/context/IGameplayAnalytics.h"

#include <vector>

namespace vg {

struct BargainConfig;
struct ItemWeight;
struct SheetDatabase;

/// Looks bargains up.
class BargainService final {
public:
    struct Deps {
        const SheetDatabase& tables;
    };
    explicit BargainService(Deps deps) : _tables(deps.tables) {}

    /// Null for an unknown id. Of two rows with one id, the later.
    const BargainConfig* GetById(std::string_view bargainId) const;

private:
    const SheetDatabase& _tables;
};

/// Draws the bargainer's offers: each a good bargain and a bad one of the same quality, the best offers first.
class BargainPoolManager final {
public:
    using Ids = std::span<const std::string>;

    struct Deps {
        const SheetDatabase& tables;
        const BargainService& bargains;
        Random& seeds;
    };
    explicit BargainPoolManager(Deps deps) : _deps(deps), _random(deps.seeds.NextBits()) {}

    /// Exactly `count` pairs, or none.
    std::vector<BargainPair> SelectBargainPairs(const ItemWeight& weights, Ids currentPlayerItems, Ids activeBargainIds,
                                                int count);
    /// The fixed offers of a player's first meeting.
    std::vector<BargainPair> SelectTutorialPairs() const;

private:
    std::string_view RollQuality(const ItemWeight& weights);
    std::optional<BargainPair> DrawPair(std::string_view quality, Ids items, Ids active, Ids offered);
    bool IsImpossible(const BargainConfig& good, const BargainConfig& bad) const;
    std::vector<BargainPair> SortedByQuality(std::vector<BargainPair> pairs) const;

    Deps _deps;
    Random _random;
};

} // namespace vg
