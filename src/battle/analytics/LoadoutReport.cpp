#include "battle/analytics/LoadoutReport.h"

#include "base/records/EnumNames.h"
#include "base/text/StringUtils.h"
#include "config/tables/SheetDatabase.h"
#include "data/loadout/EquipmentDataRepo.h"
#include "data/loadout/RuneDataRepo.h"
#include "meta/model/items/EquipmentUtil.h"
#include "meta/model/items/RuneUtil.h"

namespace vg {

AnalyticsParameters DescribeEquipment(const EquipmentDataRepo& equipment, const SheetDatabase& tables) {
    using enum EquipmentType;
    const std::vector<EquipmentItemData> worn = equipment.GetEquippedItems();
    const auto list = [&](std::initializer_list<EquipmentType> slots, auto describe) {
        std::vector<std::string> fields;
        for (const EquipmentType slot : slots) {
            const EquipmentItemData* item = EquipmentUtil::FindEquippedItem(worn, tables.equipments, slot);
            fields.push_back(item ? describe(*item) : std::string());
        }
        return StringUtils::Join(fields, ",");
    };
    const auto id = [](const EquipmentItemData& item) { return item.ItemId; };
    const auto rarity = [](const EquipmentItemData& item) { return std::string(EnumName(item.Rarity)); };
    const auto level = [](const EquipmentItemData& item) { return std::to_string(item.Level); };
    const auto allSlots = {Weapon, BodyArmour, Amulet, Belt, Gloves, Boots};
    return {{"equipment_dmg", list({Weapon, Amulet, Gloves}, id)},
            {"equipment_hp", list({BodyArmour, Belt, Boots}, id)},
            {"equipment_rarities", list(allSlots, rarity)},
            {"equipment_levels", list(allSlots, level)}};
}

AnalyticsParameters DescribeRunes(const RuneDataRepo& runes, const SheetDatabase& tables) {
    struct Group {
        std::string_view parameter;
        RuneCategory category;
        int slots;
    };
    static constexpr Group Groups[] = {{"rune_core", RuneCategory::Core, 4},
                                       {"rune_phase", RuneCategory::Phase, 4},
                                       {"rune_iron", RuneCategory::Iron, 2},
                                       {"rune_primal", RuneCategory::Primal, 3}};

    const std::vector<RuneItemData> worn = runes.GetEquippedRunes();
    AnalyticsParameters parameters;
    std::vector<std::string> rarities;
    for (const Group& group : Groups) {
        std::vector<std::string> ids;
        for (int slot = 0; slot < group.slots; ++slot) {
            const RuneItemData* rune = RuneUtil::FindEquippedRune(worn, tables.runes, group.category, slot);
            ids.push_back(rune ? rune->RuneId : "");
            rarities.emplace_back(rune ? EnumName(rune->Rarity) : "");
        }
        parameters.emplace_back(group.parameter, StringUtils::Join(ids, ","));
    }
    parameters.emplace_back("rune_rarities", StringUtils::Join(rarities, ","));
    return parameters;
}

} // namespace vg
