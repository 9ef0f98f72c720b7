#include "battle/levelups/pool/ItemPoolManager.h"

#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"
#include "battle/context/AcquisitionLog.h"
#include "battle/context/BaseWaveGameMode.h"
#include "battle/context/RunLoadout.h"
#include "combat/items/ItemGrants.h"
#include "config/tables/FindRow.h"
#include "config/tables/SheetDatabase.h"
#include "meta/model/loadout/LoadoutProviders.h"

#include <algorithm>
#include <numeric>

namespace vg {

namespace {

using enum ItemRarity;

constexpr std::string_view Tag = "ITEMS";
constexpr float BaseItemWeight = 100;
constexpr std::size_t MaxOwnItemsOnTrain = 6;
/// These change a build too much to be handed out unasked.
constexpr std::string_view LuckyTrainExclusions[] = {"item_minigun", "item_katana"};

/// A row of all zeros is still the run's row, and rolls nothing but the lowest quality.
const ItemWeight& OddsOrDefault(const BaseWaveGameMode& mode) {
    // Static because the function returns a reference, which an ordinary local would leave
    // dangling.
    static const ItemWeight Default{.chapter = 1, .type = "normal", .common = 70, .fine = 20, .rare = 8, .epic = 2};
    return mode.HasItemWeight() ? mode.GetItemWeight() : Default;
}

// Rare counts as low here too, so of the rolled qualities only Epic and Legendary end a streak.
bool IsLowRarity(ItemRarity rarity) { return rarity == Fine || rarity == Rare; }
bool IsKeptOffTrain(const Item* item) { return std::ranges::count(LuckyTrainExclusions, item->id) > 0; }
// Looks both ways, since a block written in just one of the two rows must still keep the pair
// apart.
bool BlockEachOther(const Item& a, const Item& b) {
    return std::ranges::count(a.blocks, b.id) > 0 || std::ranges::count(b.blocks, a.id) > 0;
}

// The quality is Fine whatever quality the slot or the offer asked for.
Item CreateDefaultItem(const std::string& id) {
    return {.name = "Default " + id, .id = id, .quality = "Fine", .description = "Fallback item", .implemented = true};
}

/// None when nothing has any weight.
std::optional<std::size_t> PickWeightedIndex(std::span<const float> weights, Random& random) {
    const float total = std::accumulate(weights.begin(), weights.end(), 0.f);
    if (total <= 0) return std::nullopt;
    // With weights 90, 8 and 2, a roll of 93 passes the first entry with 3 left, drops to -5 at
    // the second and stops there, so index 1 is picked.
    float roll = random.Value() * total;
    std::optional<std::size_t> picked;
    for (std::size_t index = 0; index < weights.size() && roll >= 0; ++index) {
        // An entry without weight is never picked. Should rounding leave the roll at zero or above
        // after the last entry, the last one with weight stands.
        if (weights[index] > 0) picked = index;
        roll -= weights[index];
    }
    return picked;
}

} // namespace

// Takes a single seed from the shared source and from then on draws from its own generator.
ItemPoolManager::ItemPoolManager(Deps deps) : _deps(deps), _random(deps.seeds.NextBits()) {
    for (const auto& [id, limit] : ItemCopyLimits) SetMaxCount(std::string(id), limit);
    // Copied once, so prerequisites are checked against the gear worn at construction.
    for (const EquippedGameItem& piece : deps.gear.GetEquippedItems()) _equippedIds.push_back(piece.equipmentId);
}

ItemOffer ItemPoolManager::SelectThreeItems(Held held) {
    return SelectThreeItemsOfQuality(EnumName(RollSkillQualityWithRuneOverrides()), held);
}
ItemOffer ItemPoolManager::SelectThreeItemsHighRarity(Held held) {
    // Goes past the rune rules: this roll neither uses up the forced first Legendary nor counts
    // towards the low streak.
    return SelectThreeItemsOfQuality(EnumName(RollQuality(Rare)), held);
}
ItemOffer ItemPoolManager::SelectThreeItemsOfQuality(std::string_view quality, Held held) {
    return SelectDifferentItems(quality, held, 3);
}
ItemOffer ItemPoolManager::SelectTwoItems(Held held) {
    return SelectDifferentItems(EnumName(RollQuality(Fine)), held, 2);
}

std::vector<Item> ItemPoolManager::SelectLuckyTrainItems(Held held) {
    GameLogger::Log(Tag, "[ItemPoolManager] SelectLuckyTrainItems called - Player items: {0}, Database: {1}",
                    held.size(), "OK");
    GameLogger::Log(Tag, "[ItemPoolManager] Applied {0} Lucky Train exclusions", std::size(LuckyTrainExclusions));
    std::vector<Item> slots;
    // As if every slot were won, so that no two of them clash.
    std::vector<std::string> counted(held.begin(), held.end());
    // A filled slot counts as held at once: with a limit of 2 and one copy held, the train can
    // show that item one more time.
    const auto fill = [&](const Item& item) {
        slots.push_back(item);
        counted.push_back(item.id);
    };

    Candidates own;
    // An item held twice is entered twice, so it is likelier to be drawn and may fill two slots if
    // its limit allows.
    for (const std::string& id : held)
        if (const Item* item = FindItemById(id); item && id != AcquisitionLog::DefaultItemId) own.push_back(item);
    while (slots.size() < MaxOwnItemsOnTrain) {
        // Filtered again before each draw, because the item just placed may have used up a limit
        // or may stand in the blocks of one that is left.
        std::erase_if(own, [&](const Item* item) { return IsKeptOffTrain(item) || !IsAllowed(*item, held, counted); });
        if (own.empty()) break;
        const auto picked = own.begin() + _random.Range(0, static_cast<int>(own.size()));
        GameLogger::Log(Tag, "[ItemPoolManager] Slot {0}: {1} (User Pool)", slots.size(), (*picked)->id);
        fill(**picked);
        own.erase(picked);
    }
    const std::size_t ownSlots = slots.size();

    while (slots.size() < LuckyTrainSlots) {
        const std::string_view quality = EnumName(RollQuality(Fine));
        // Apart from worn gear, prerequisites look at the held items alone, so an item placed on
        // the train doesn't unlock another for a later slot.
        Candidates& candidates = CandidatesOf(quality, held, counted);
        std::erase_if(candidates, IsKeptOffTrain);
        if (candidates.empty()) {
            // Nothing of that quality may be given: the slot carries a stand-in rather than break a rule.
            const Item standIn = CreateDefaultItem("fallback");
            GameLogger::Log(Tag, "[ItemPoolManager] Slot {0}: {1} (Fallback)", slots.size(), standIn.id);
            fill(standIn);
            continue;
        }
        const Item& item = PickWeighted(candidates);
        GameLogger::Log(Tag, "[ItemPoolManager] Slot {0}: {1} (General Pool - {2})", slots.size(), item.id, quality);
        fill(item);
    }
    GameLogger::Log(Tag, "[ItemPoolManager] Lucky Train: {0} user slots filled (out of max 6)", ownSlots);
    GameLogger::Log(Tag, "[ItemPoolManager] Removed {0} Lucky Train exclusions", std::size(LuckyTrainExclusions));
    return slots;
}

void ItemPoolManager::SetMaxCount(const std::string& itemId, int maxCount) {
    if (maxCount < 1)
        _maxCounts.erase(itemId);
    else
        _maxCounts[itemId] = maxCount;
}

void ItemPoolManager::ClearCustomRules() {
    // The copy limits set by the constructor go as well, not just those added later.
    _maxCounts.clear();
    _excludedItems.clear();
}

const Item* ItemPoolManager::FindItemById(std::string_view itemId) const {
    return FindRow(_deps.tables.items, &Item::id, itemId);
}

float ItemPoolManager::WeightOf(ItemRarity rarity) const {
    const auto boosted = [this](std::string_view quality, int weight) {
        float sum = 0;
        for (const SkillRarityPercentage& bonus : _deps.loadout.skillRarityBonuses)
            if (bonus.skillRarity == quality) sum += bonus.percentage;
        // Bonuses for a quality are summed before they scale its weight: a sum equal to
        // PercentOfWhole doubles it, and one of minus that or lower gives zero instead of a
        // negative weight.
        return std::max(0.f, (1 + sum / PercentOfWhole) * static_cast<float>(weight));
    };
    const ItemWeight& odds = OddsOrDefault(_deps.mode);
    switch (rarity) {
    case Rare: return boosted("Rare", odds.rare);
    case Epic: return boosted("Epic", odds.epic);
    case Legendary: return boosted("Legendary", odds.legendary);
    // Fine stands for common and fine together: the default odds without bonuses give 70 + 20 =
    // 90, and a bonus on either raises the share.
    default: return boosted("Common", odds.common) + boosted("Fine", odds.fine);
    }
}

ItemRarity ItemPoolManager::RollQuality(ItemRarity lowest) {
    static constexpr ItemRarity Qualities[] = {Fine, Rare, Epic, Legendary};
    std::array<float, std::size(Qualities)> weights{};
    // Qualities below the lowest weigh nothing but keep their place, so that the picked index
    // still names the right quality. The comparison relies on the enum's values rising with
    // rarity.
    std::ranges::transform(Qualities, weights.begin(),
                           [&](ItemRarity rarity) { return rarity >= lowest ? WeightOf(rarity) : 0; });
    const auto picked = PickWeightedIndex(weights, _random);
    return picked ? Qualities[*picked] : lowest;
}

ItemRarity ItemPoolManager::RollSkillQualityWithRuneOverrides() {
    // The exchange comes first, so the first roll is marked as spent even when the rune isn't
    // there. A forced Legendary returns before the streak is touched.
    if (!std::exchange(_hasRolled, true) && _deps.loadout.firstChoiceLegendary) {
        GameLogger::Log(Tag, "[Rune FourLeafClover] First selection forced to Legendary.");
        return Legendary;
    }

    ItemRarity quality = RollQuality(Fine);
    const int streakLimit = _deps.loadout.lowRarityStreakLimit;
    // With a limit of 3, two low rolls bring the count to 2; a third low one makes 2 + 1 reach the
    // limit and is rolled again from Epic up, which sets the count back to 0. A limit of 0 or less
    // turns the rule off.
    if (streakLimit > 0 && IsLowRarity(quality) && _lowRollsInARow + 1 >= streakLimit) {
        const ItemRarity blocked = std::exchange(quality, RollQuality(Epic));
        GameLogger::Log(Tag, "[Rune FourLeafClover] Blocked {0}-in-a-row low rarity (rolled {1}), rerolled to {2}.",
                        streakLimit, EnumName(blocked), EnumName(quality));
    }
    _lowRollsInARow = IsLowRarity(quality) ? _lowRollsInARow + 1 : 0;
    return quality;
}

bool ItemPoolManager::IsAllowed(const Item& item, Held owned, Held counted) const {
    const auto limit = _maxCounts.find(item.id);
    if (limit != _maxCounts.end() && std::ranges::count(counted, item.id) >= limit->second) return false;
    if (_excludedItems.contains(item.id) || HoldsAny(counted, item.blocks)) return false;
    // A match in either the owned items or the worn gear is enough, and an item without
    // prerequisites passes.
    return item.requires_.empty() || HoldsAny(owned, item.requires_) || HoldsAny(_equippedIds, item.requires_);
}

ItemPoolManager::Candidates& ItemPoolManager::CandidatesOf(std::string_view quality, Held owned, Held counted) {
    _candidates.clear();
    for (const Item& item : _deps.tables.items) {
        // An item not marked as implemented still joins the pool when the loadout has unlocked it.
        const bool isInPool = item.implemented || _deps.loadout.unlockedItems.contains(item.id);
        const bool suitsRun = !_deps.loadout.isTutorialRun || item.availableInTutorial;
        if (item.quality == quality && isInPool && suitsRun && IsAllowed(item, owned, counted))
            _candidates.push_back(&item);
    }
    return _candidates;
}

const Item& ItemPoolManager::PickWeighted(const Candidates& candidates) {
    _weights.clear();
    for (const Item* item : candidates) {
        // A bonus counts once for each time its type is listed on the item, so an item with two
        // boosted types gains both bonuses.
        float sum = 0;
        for (const SkillTypePercentage& bonus : _deps.loadout.skillTypeBonuses)
            sum += bonus.percentage * static_cast<float>(std::ranges::count(item->type, bonus.skillType));
        _weights.push_back(std::max(0.f, (1 + sum / PercentOfWhole) * BaseItemWeight));
    }
    const auto picked = PickWeightedIndex(_weights, _random);
    // Negative bonuses can bring all the weights down to zero; the draw is then made without them.
    // The candidates must not be empty.
    return picked ? *candidates[*picked] : *_random.Pick(candidates);
}

ItemOffer ItemPoolManager::SelectDifferentItems(std::string_view quality, Held held, std::size_t count) {
    Candidates& candidates = CandidatesOf(quality, held, held);
    ItemOffer offer;
    offer.reserve(count);
    while (offer.size() < count) {
        // Running dry, even at the last pick, drops what was picked so far and fills the whole
        // offer from the fallback.
        if (candidates.empty()) return GetFallbackItems(count);
        // Refers to the table's row and not to the list's entry, so it stays good while the list
        // is thinned below.
        const Item& picked = PickWeighted(candidates);
        offer.push_back(&picked);
        std::erase_if(candidates,
                      [&picked](const Item* other) { return other == &picked || BlockEachOther(picked, *other); });
    }
    return offer;
}

ItemOffer ItemPoolManager::GetFallbackItems(std::size_t count) {
    const std::vector<Item>& table = _deps.tables.items;
    // Rows not marked as implemented are let in only when the others can't fill the offer: 2
    // implemented rows for a count of 3 open the whole table, in its own order.
    const bool onlyImplemented = static_cast<std::size_t>(std::ranges::count(table, true, &Item::implemented)) >= count;
    ItemOffer items;
    for (const Item& item : table)
        if (items.size() < count && (item.implemented || !onlyImplemented)) items.push_back(&item);
    if (items.size() == count) return items;

    items.clear();
    while (_standIns.size() < count)
        _standIns.push_back(CreateDefaultItem("fallback" + std::to_string(_standIns.size() + 1)));
    for (std::size_t index = 0; index < count; ++index) items.push_back(&_standIns[index]);
    return items;
}

} // namespace vg
