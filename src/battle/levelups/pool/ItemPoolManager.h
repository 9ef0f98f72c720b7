#pragma once

#include "base/math/Random.h"
#include "battle/context/LevelUpPorts.h"
#include "core/enums/ItemRarity.h"

#include <deque>
#include <map>
#include <set>

namespace vg {

class BaseWaveGameMode;
class IEquipmentEffectsProvider;
struct RunLoadout;
struct SheetDatabase;

/// Decides which items a run offers: first a quality, by the chapter's odds and the runes, then items of that quality
/// that the hero may have. It never comes back empty-handed: when the rules leave too few, it ignores them.
class ItemPoolManager final : public IItemOffers {
public:
    using Held = std::span<const std::string>;
    static constexpr std::size_t LuckyTrainSlots = 16;

    struct Deps {
        const SheetDatabase& tables;
        const BaseWaveGameMode& mode;
        const RunLoadout& loadout;
        const IEquipmentEffectsProvider& gear;
        Random& seeds;
    };
    explicit ItemPoolManager(Deps deps);

    ItemOffer SelectThreeItems(Held held) override;
    ItemOffer SelectThreeItemsHighRarity(Held held) override;
    ItemOffer SelectThreeItemsOfQuality(std::string_view quality, Held held);
    ItemOffer SelectTwoItems(Held held);
    /// Starts with up to six of the hero's own. All of them can be owned together.
    std::vector<Item> SelectLuckyTrainItems(Held held);

    /// A limit below 1 is no limit.
    void SetMaxCount(const std::string& itemId, int maxCount);
    void ExcludeItem(std::string itemId) { _excludedItems.insert(std::move(itemId)); }
    void ClearCustomRules();

    const Item* FindItemById(std::string_view itemId) const;

private:
    using Candidates = std::vector<const Item*>;

    /// Among the qualities from `lowest` up, which is also the result when none has any weight.
    ItemRarity RollQuality(ItemRarity lowest);
    ItemRarity RollSkillQualityWithRuneOverrides();
    float WeightOf(ItemRarity rarity) const;

    /// `owned` counts for prerequisites, and `counted` for limits and blocks.
    bool IsAllowed(const Item& item, Held owned, Held counted) const;
    /// In `_candidates`, which the caller may thin out.
    Candidates& CandidatesOf(std::string_view quality, Held owned, Held counted);
    const Item& PickWeighted(const Candidates& candidates);
    ItemOffer SelectDifferentItems(std::string_view quality, Held held, std::size_t count);
    ItemOffer GetFallbackItems(std::size_t count);

    Deps _deps;
    Random _random;
    std::vector<std::string> _equippedIds;
    std::map<std::string, int> _maxCounts;
    std::set<std::string> _excludedItems;
    Candidates _candidates;
    std::vector<float> _weights;
    /// Made up for a table with too few items. A deque, so that those handed out stay where they are.
    std::deque<Item> _standIns;
    bool _hasRolled = false;
    int _lowRollsInARow = 0;
};

} // namespace vg
