#pragma once

#include "meta/model/items/EquipmentUtil.h"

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
class EquipmentService final {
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

    bool IsFeatureActive() const;
    /// Reorders the save itself, and with it what merge-all eats first. Pieces better than the worn ones can lead.
    void SortItems(EquipmentSortMode mode, bool betterFirst = false);

    /// One level. Call `FlushLevelUpAnalytics` after the last of a press.
    LevelUpResult TryLevelUp(std::string_view itemGuid);
    void FlushLevelUpAnalytics();
    /// Back to level 1, with a full refund.
    LevelDownResult TryLevelDown(std::string_view itemGuid);
    /// Turns all plus steps back into materials; the level stays.
    DowngradeResult TryDowngrade(std::string_view itemGuid);
    /// The level belongs to the slot: the piece takes it, and all others there drop to 1.
    Equipped TryEquip(std::string_view itemGuid);
    /// The piece keeps the slot's level until another is equipped.
    UnequipResult TryUnequip(std::string_view itemGuid);

    /// What `TryLevelUp` would answer.
    LevelUpResult CheckLevelUp(const EquipmentItemData& item) const;
    bool CanItemLevelUp(const EquipmentItemData& item) const { return CheckLevelUp(item) == LevelUpResult::Success; }
    LevelCost CalculateLevelRefund(const EquipmentItemData& item) const;

    // For the badges.
    bool CanLevelUpAnyEquipped() const;
    bool IsBetterThanEquipped(const EquipmentItemData& item) const;
    /// For asking that of many pieces.
    EquipmentUtil::WornGear Worn() const;
    bool HasBetterEquipment() const;

private:
    const EquipmentConfig* FindConfig(const EquipmentItemData& item) const;
    const EquipmentUtil::LevelTable& LevelsOf(const EquipmentConfig& config) const;

    Deps _deps;
};

} // namespace vg
