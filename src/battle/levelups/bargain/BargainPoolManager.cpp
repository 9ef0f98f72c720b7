/*
 * Draws pairs of one good and one bad bargain from the sheet tables. For each pair
 * SelectBargainPairs rolls a quality, filters the rows, picks a good one and then a bad one that
 * may go with it, remembering what is already on offer. The tutorial's pairs skip the dice and
 * come straight from the table. Both paths end in SortedByQuality.
 */
#include "battle/levelups/bargain/BargainPoolManager.h"

#include "base/log/GameLogger.h"
#include "combat/items/ItemGrants.h"
#include "config/tables/BargainRows.h"
#include "config/tables/ItemWeight.h"
#include "config/tables/SheetDatabase.h"

#include <algorithm>

namespace vg {

namespace {

constexpr std::string_view Tag = "BARGAIN";
constexpr std::string_view Good = "Good";
constexpr std::string_view Bad = "Bad";

} // namespace

const BargainConfig* BargainService::GetById(std::string_view bargainId) const {
    const BargainConfig* found = nullptr;
    for (const BargainConfig& row : _tables.bargainConfigs)
        if (row.id == bargainId) found = &row;
    return found;
}

std::vector<BargainPair> BargainPoolManager::SelectBargainPairs(const ItemWeight& weights, Ids currentPlayerItems,
                                                                Ids activeBargainIds, int count) {
    std::vector<BargainPair> pairs;
    std::vector<std::string> offered;
    for (int index = 0; index < count; ++index) {
        // Each pair rolls its own quality, so one set of offers can mix them. One failed draw
        // gives up the whole set, pairs already drawn included.
        const auto pair = DrawPair(RollQuality(weights), currentPlayerItems, activeBargainIds, offered);
        if (!pair) {
            GameLogger::Log(Tag, "[BargainPoolManager] Not enough bargains for pair {}/{}", index, count);
            return {};
        }
        // Both halves are remembered, so later draws can neither repeat them nor use a row that
        // lists either among its blocks.
        offered.insert(offered.end(), {pair->goodId, pair->badId});
        pairs.push_back(*pair);
    }
    return SortedByQuality(std::move(pairs));
}

std::vector<BargainPair> BargainPoolManager::SelectTutorialPairs() const {
    const std::vector<BargainConfig>& rows = _deps.tables.bargainConfigs;
    std::vector<BargainPair> pairs;
    for (const BargainConfig& good : rows) {
        if (!good.availableInTutorial || good.type != Good) continue;
        // The first bad row of the same quality in table order, so two good rows of one quality
        // share the same bad one. A good row without a match is left out. Blocks, prerequisites
        // and phase1 play no part here.
        const auto bad = std::ranges::find_if(rows, [&good](const BargainConfig& row) {
            return row.availableInTutorial && row.type == Bad && row.quality == good.quality;
        });
        if (bad != rows.end()) pairs.push_back({good.id, bad->id});
    }
    return SortedByQuality(std::move(pairs));
}

std::string_view BargainPoolManager::RollQuality(const ItemWeight& weights) {
    const int total = weights.bargainRareWeight + weights.bargainEpicWeight + weights.bargainLegendaryWeight;
    // Without any weight there is nothing to roll over, so the quality falls back to Rare and no
    // random number is used.
    if (total <= 0) return "Rare";
    const int roll = _random.Range(0, total);
    // With weights 60, 30 and 10 a roll below 60 is Rare, 60 to 89 is Epic and 90 or more is
    // Legendary.
    if (roll < weights.bargainRareWeight) return "Rare";
    return roll < weights.bargainRareWeight + weights.bargainEpicWeight ? "Epic" : "Legendary";
}

std::optional<BargainPair> BargainPoolManager::DrawPair(std::string_view quality, Ids items, Ids active, Ids offered) {
    std::vector<const BargainConfig*> goods;
    std::vector<const BargainConfig*> bads;
    for (const BargainConfig& row : _deps.tables.bargainConfigs) {
        if (!row.phase1 || row.quality != quality || std::ranges::count(offered, row.id) > 0) continue;
        // Only the candidate's own blocks are read, not those of the bargains already offered or
        // active.
        if (HoldsAny(offered, row.blocks) || HoldsAny(active, row.blocks)) continue;
        // Prerequisites are sought among the player's items, not among the active bargains; an
        // empty list always passes.
        if (!row.prerequisites.empty() && !HoldsAny(items, row.prerequisites)) continue;
        if (row.type == Good) goods.push_back(&row);
        if (row.type == Bad) bads.push_back(&row);
    }
    if (goods.empty() || bads.empty()) {
        GameLogger::Log(Tag, "[BargainPoolManager] Empty pool after filter (quality={}, good={}, bad={})", quality,
                        goods.size(), bads.size());
        return std::nullopt;
    }

    const BargainConfig& good = *_random.Pick(goods);
    // Filtered only now, because which bad rows are ruled out depends on the good one picked. If
    // none remains the draw fails; no other good row is tried.
    std::erase_if(bads, [&](const BargainConfig* bad) { return IsImpossible(good, *bad); });
    if (bads.empty()) {
        GameLogger::Log(Tag, "[BargainPoolManager] No valid bad bargains for {}", good.id);
        return std::nullopt;
    }
    const BargainConfig& bad = *_random.Pick(bads);
    GameLogger::Log(Tag, "[BargainPoolManager] Pair selected: {} ({}) + {} ({})", good.name, quality, bad.name,
                    quality);
    return BargainPair{good.id, bad.id};
}

bool BargainPoolManager::IsImpossible(const BargainConfig& good, const BargainConfig& bad) const {
    return std::ranges::any_of(_deps.tables.bargainImpossiblePairs, [&](const BargainImpossiblePair& pair) {
        return pair.goodId == good.id && pair.badId == bad.id;
    });
}

std::vector<BargainPair> BargainPoolManager::SortedByQuality(std::vector<BargainPair> pairs) const {
    // A pair holds only ids, so the quality is looked up again. The good half speaks for both, as
    // they are paired by equal quality. The sort is stable: pairs of one rarity keep the order
    // they were drawn in.
    std::ranges::stable_sort(pairs, std::greater{}, [this](const BargainPair& pair) {
        const BargainConfig* good = _deps.bargains.GetById(pair.goodId);
        return good ? GetRarityFromQuality(good->quality) : ItemRarity::None;
    });
    return pairs;
}

} // namespace vg
