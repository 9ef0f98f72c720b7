#pragma once

#include "meta/model/items/EquipmentUtil.h"
#include "meta/model/items/SortByKey.h"
#include "meta/model/items/StoredSortMode.h"

#include <array>
#include <string_view>

namespace vg {

struct MaterialData;
struct ScrollData;

/// How the gear list is ordered, which the player's choice keeps.
enum class EquipmentSortMode { BySlot, ByQuality };

class EquipmentSortSettings final : public StoredSortMode<EquipmentSortMode> {
public:
    explicit EquipmentSortSettings(Deps deps)
        : StoredSortMode(deps, "EquipmentSortMode", EquipmentSortMode::ByQuality) {}
};

/// The orders in which gear is shown.
namespace EquipmentSorter {

/// For `SortByKey`. It views the item's id.
using Key = std::pair<std::array<int, 4>, std::string_view>;

Key KeyOf(const EquipmentItemData& item, EquipmentSortMode mode, const EquipmentUtil::Configs& equipments);
/// For a list of rewards, whatever the mode.
Key RewardKeyOf(std::string_view itemId, EquipmentBaseRarity rarity, int level,
                const EquipmentUtil::Configs& equipments);

/// The pieces of `betterGuids` lead.
void Sort(std::vector<EquipmentItemData>& items, EquipmentSortMode mode, const EquipmentUtil::Configs& equipments,
          const GuidSet& betterGuids = {});
void SortScrolls(std::vector<ScrollData>& scrolls);
void SortMaterials(std::vector<MaterialData>& materials, EquipmentSortMode mode);

} // namespace EquipmentSorter
} // namespace vg
