#pragma once

#include "meta/model/items/EquipmentUtil.h"
#include "meta/model/items/SortByKey.h"
#include "meta/model/items/StoredSortMode.h"

#include <array>
#include <string_view>

namespace vg {

class IEquipmentMergeService;
struct EquipmentItemModel;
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
/// In a merge, the pieces that can still be added first, then the base and the chosen ones, then the rest; each group,
/// and the whole list outside a merge or without a service, in the order of `mode`.
void Sort(std::vector<EquipmentItemModel>& models, EquipmentSortMode mode, const EquipmentUtil::Configs& equipments,
          const IEquipmentMergeService* mergeService);
void SortScrolls(std::vector<ScrollData>& scrolls);
void SortMaterials(std::vector<MaterialData>& materials, EquipmentSortMode mode);

} // namespace EquipmentSorter
} // namespace vg
