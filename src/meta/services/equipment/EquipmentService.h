#pragma once

#include "meta/model/items/EquipmentUtil.h"
#include "meta/services/equipment/IEquipmentService.h"

#include <string>

namespace vg {

class EquipmentAnalytics;
class EquipmentDataRepo;
class IAttributionService;
class InventoryDataRepo;
class Router;
class SheetDatabaseSo;
struct FeatureFlagsSo;
enum class EquipmentSortMode;

/// Why a piece of gear was or wasn't levelled up.
enum class LevelUpResult {
    Success,
    ItemNotFound,
    ConfigNotFound,
    StatsNotFound,
    AlreadyMaxLevel,
    InsufficientCoins,
    InsufficientScrolls
};
enum class LevelDownResult { Success, ItemNotFound, AlreadyMinLevel };
enum class DowngradeResult { Success, ItemNotFound, CannotDowngrade };
enum class EquipResult { Success, ItemNotFound };
enum class UnequipResult { Success, SlotEmpty };

/// Levels, downgrades and equips gear; merging is `EquipmentMergeService`'s. Anything but `Success` has changed
/// nothing.
class EquipmentService final : public IEquipmentService {
public:
    struct Equipped {
        EquipResult result = EquipResult::ItemNotFound;
        int level = 0;                ///< The slot's, which the piece has taken.
        std::string replacedItemGuid; ///< Empty when nothing came off.
    };

    struct Deps {
        EquipmentDataRepo& equipment;
        InventoryDataRepo& inventory;
        SheetDatabaseSo& tables;
        FeatureFlagsSo& flags;
        EquipmentAnalytics& analytics;
        IAttributionService& attribution;
        Router& router;
    };
    explicit EquipmentService(Deps deps) : _deps(deps) {}

    bool IsFeatureActive() const override;
    void SortItems(EquipmentSortMode mode) override { SortItems(mode, false); }
    /// Pieces better than the worn ones can lead.
    void SortItems(EquipmentSortMode mode, bool betterFirst);

    LevelUpResult TryLevelUp(std::string_view itemGuid) override;
    void FlushLevelUpAnalytics() override;
    /// Adds one level-up to those that the next flush reports: the costs add up, and the rest is the last one's.
    void AccumulateLevelUpAnalytics(std::string_view equipmentId, int newLevel, EquipmentType scrollType, int coinCost,
                                    int scrollCost);
    LevelDownResult TryLevelDown(std::string_view itemGuid) override;
    DowngradeResult TryDowngrade(std::string_view itemGuid) override;
    /// As `TryEquip` above, with the slot's level that the piece has taken.
    Equipped TryEquip(std::string_view itemGuid);
    EquipResult TryEquip(std::string_view itemGuid, std::string& replacedItemGuid) override;
    UnequipResult TryUnequip(std::string_view itemGuid) override;

    /// What `TryLevelUp` would answer.
    LevelUpResult CheckLevelUp(const EquipmentItemData& item) const;
    bool CanItemLevelUp(const EquipmentItemData& item) const { return CheckLevelUp(item) == LevelUpResult::Success; }
    LevelCost CalculateLevelRefund(const EquipmentItemData& item) const;

    // For the badges.
    bool CanLevelUpAnyEquipped() const override;
    bool IsBetterThanEquipped(const EquipmentItemData& item) const;
    /// For asking that of many pieces.
    EquipmentUtil::WornGear Worn() const;
    bool HasBetterEquipment() const override;

private:
    const EquipmentConfig* FindConfig(const EquipmentItemData& item) const;
    const EquipmentUtil::LevelTable& LevelsOf(const EquipmentConfig& config) const;

    Deps _deps;
    /// The level-ups since the last flush.
    std::int64_t _batchedCoinSpend = 0;
    std::int64_t _batchedScrollSpend = 0;
    int _batchedFinalLevel = 0;
    EquipmentType _batchedScrollType = EquipmentType::Weapon;
    std::string _batchedEquipmentId;
    bool _hasPendingBatch = false;
};

} // namespace vg
