/*
 * Sells runes through the shared chest sequence, with its own pool and two pity counters. `Roll`
 * decides rarity and whether the rune is primal, and `PickPrize` looks for a rune to match,
 * widening the search when there is none. `HasStock` tests the very pool that this search falls
 * back on last, so the final pick has something to choose from.
 */
#include "shop/chests/RuneChestService.h"

#include "base/log/GameLogger.h"
#include "base/math/Random.h"
#include "base/records/EnumNames.h"
#include "config/tables/RuneRows.h"
#include "config/tables/SheetDatabaseSo.h"
#include "data/shop/RuneChestPityDataRepo.h"
#include "meta/tutorial/UnlockProviders.h"
#include "shop/common/ShopConstants.h"

namespace vg {
namespace {

using namespace ShopConstants;

constexpr ChestTerms RuneTerms{.key = RewardKind::RuneKey,
                               .singleGemCost = PremiumSingleOpenCost,
                               .multiGemCost = PremiumMultiOpenCost,
                               .source = "rune_chest",
                               .keyCurrency = "key_rune",
                               .singleSpend = "rune_single",
                               .multiSpend = "rune_multi"};

/// The pool that stands in for any other.
constexpr ChestRoll LastResort{EquipmentRarity::Good};

/// A rune exists at the rarities for which it has a bonus; a primal one only at Epic.
bool ExistsAt(const RuneConfig& rune, EquipmentRarity rarity) {
    // Epic is tested before the category, since it is the one rarity open to primal runes.
    if (rarity == EquipmentRarity::Epic) return !rune.epicBonus.empty();
    if (rune.category == RuneCategory::Primal) return false;
    if (rarity == EquipmentRarity::Rare) return !rune.rareBonus.empty();
    return !(rarity == EquipmentRarity::Good ? rune.goodBonus : rune.normalBonus).empty();
}

} // namespace

RuneChestService::RuneChestService(Deps deps) : ChestService(deps.counter, RuneTerms), _deps(deps) {}

bool RuneChestService::IsUnlocked() const { return _deps.runes.IsUnlocked(); }

PityProgress RuneChestService::GetPityProgress() const {
    const auto [epic, top] = _deps.pity.GetPityProgress();
    return {epic, top};
}

ChestRoll RuneChestService::Roll(bool owesEpic) {
    RuneChestPityDataRepo& pity = _deps.pity;
    // The guarantees are read before the opening is counted, so they rest on earlier openings
    // only. An Epic owed by a ten-fold order and one owed by pity have the same effect.
    const ChestRoll roll =
        RollChest(RuneOdds, Draw(), {owesEpic || pity.IsEpicGuaranteed(), pity.IsPrimalGuaranteed()});
    // Count first, reset after: the other way round, a lucky opening would leave its counter at 1,
    // not 0.
    pity.IncrementOpenCount();
    if (roll.isTop) pity.ResetPrimalPity();
    if (roll.IsEpic()) pity.ResetEpicPity();
    return roll;
}

bool RuneChestService::HasStock() const { return !ListPrizes(LastResort).empty(); }

Reward RuneChestService::PickPrize(const ChestRoll& roll) {
    std::vector<Reward> pool = ListPrizes(roll);
    if (pool.empty()) {
        // Keeps the rarity and flips the category. A primal Epic roll with no primal rune to give
        // turns to regular runes that have an Epic bonus, and only then to regular Good ones.
        pool = ListPrizes({roll.rarity, !roll.isTop});
        GameLogger::LogWarning("GACHA", "[RuneChest] Pool empty for ({0}, primal={1}); {2}", EnumName(roll.rarity),
                               roll.isTop,
                               pool.empty() ? "falling back to regular Good" : "using opposite-pool fallback");
    }
    if (pool.empty()) pool = ListPrizes(LastResort);
    // The rune is built again from its id, because a pool from the last resort is marked Good
    // while the prize keeps the rolled rarity. The cast needs both rarity enums to keep matching
    // values.
    return Reward::Rune(_counter.random.Pick(pool).itemId, static_cast<RuneRarity>(roll.rarity), 1);
}

std::vector<Reward> RuneChestService::ListPrizes(const ChestRoll& roll) const {
    std::vector<Reward> prizes;
    for (const RuneConfig& rune : _counter.sheets.database.runes)
        if ((rune.category == RuneCategory::Primal) == roll.isTop && ExistsAt(rune, roll.rarity))
            prizes.push_back(Reward::Rune(rune.id, static_cast<RuneRarity>(roll.rarity), 1));
    return prizes;
}

} // namespace vg
