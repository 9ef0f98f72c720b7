#pragma once

#include <string>
#include <string_view>

namespace vg {

enum class EquipmentSortMode;
enum class LevelUpResult;
enum class LevelDownResult;
enum class DowngradeResult;
enum class EquipResult;
enum class UnequipResult;

/// What the gear screens, the badges and the merge screens ask of gear outside a merge. Anything but `Success` has
/// changed nothing.
class IEquipmentService {
public:
    virtual ~IEquipmentService() = default;

    [[nodiscard]] virtual bool IsFeatureActive() const = 0;
    /// Reorders the save itself, and with it what merge-all eats first.
    virtual void SortItems(EquipmentSortMode mode) = 0;
    /// One level. Call `FlushLevelUpAnalytics` after the last of a press.
    virtual LevelUpResult TryLevelUp(std::string_view itemGuid) = 0;
    /// Back to level 1, with a full refund.
    virtual LevelDownResult TryLevelDown(std::string_view itemGuid) = 0;
    /// Turns all plus steps back into materials; the level stays.
    virtual DowngradeResult TryDowngrade(std::string_view itemGuid) = 0;
    /// Sends what the level-ups since the last flush came to, as one event.
    virtual void FlushLevelUpAnalytics() = 0;
    [[nodiscard]] virtual bool CanLevelUpAnyEquipped() const = 0;
    [[nodiscard]] virtual bool HasBetterEquipment() const = 0;
    /// The level belongs to the slot: the piece takes it, and all others there drop to 1. `replacedItemGuid` is the
    /// piece that came off, empty when none did.
    virtual EquipResult TryEquip(std::string_view itemGuid, std::string& replacedItemGuid) = 0;
    /// The piece keeps the slot's level until another is equipped.
    virtual UnequipResult TryUnequip(std::string_view itemGuid) = 0;
};

} // namespace vg
