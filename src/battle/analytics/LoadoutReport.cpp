/*
 * Turns what a hero wears into analytics parameters in two steps. A ReportedLoadout is filled
 * either from the player's own repositories or from one side of a match, and DescribeLoadout then
 * flattens it into comma-joined lists. Both ways of filling start from the same empty frame, so a
 * place with nothing in it keeps its position and the lists stay aligned place by place.
 */
#include "battle/analytics/LoadoutReport.h"

#include "base/records/EnumNames.h"
#include "base/text/StringUtils.h"
#include "config/tables/EquipmentRows.h"
#include "config/tables/SheetDatabase.h"
#include "data/loadout/EquipmentDataRepo.h"
#include "data/loadout/RuneDataRepo.h"
#include "data/pvp/PvpSnapshotSideDto.h"
#include "meta/model/items/EquipmentUtil.h"
#include "meta/model/items/RuneUtil.h"

#include <fmt/format.h>

#include <algorithm>

namespace vg {
namespace {

// The position of a category here is its index in `ReportedLoadout::runes`, and RuneFields is
// matched to it by position too, so the three must keep the same order and length.
constexpr RuneCategory RuneGroups[] = {RuneCategory::Core, RuneCategory::Phase, RuneCategory::Iron,
                                       RuneCategory::Primal};
constexpr std::string_view RuneFields[] = {"rune_core", "rune_phase", "rune_iron", "rune_primal"};

// Gives each category its full number of places before anything is worn. Both fillers rely on
// this: they write by index and take the size of the list as the limit.
ReportedLoadout Empty() {
    ReportedLoadout loadout;
    for (std::size_t group = 0; group < std::size(RuneGroups); ++group)
        loadout.runes[group].resize(static_cast<std::size_t>(RuneUtil::GetSlotCount(RuneGroups[group])));
    return loadout;
}

std::string Named(std::string_view prefix, std::string_view field) {
    return prefix.empty() ? std::string(field) : fmt::format("{}_{}", prefix, field);
}

} // namespace

ReportedLoadout ReportedLoadout::OfPlayer(const EquipmentDataRepo& equipment, const RuneDataRepo& runes,
                                          const SheetDatabase& tables) {
    ReportedLoadout loadout = Empty();
    const std::vector<EquipmentItemData> worn = equipment.GetEquippedItems();
    // The loop index is cast to the slot's enumerator, so the values of EquipmentType must run
    // from 0 in the order of the array.
    for (std::size_t slot = 0; slot < loadout.equipment.size(); ++slot)
        if (const EquipmentItemData* item =
                EquipmentUtil::FindEquippedItem(worn, tables.equipments, static_cast<EquipmentType>(slot)))
            loadout.equipment[slot] = {item->ItemId, std::string(EnumName(item->Rarity)), std::to_string(item->Level)};
    const std::vector<RuneItemData> wornRunes = runes.GetEquippedRunes();
    for (std::size_t group = 0; group < std::size(RuneGroups); ++group)
        for (std::size_t slot = 0; slot < loadout.runes[group].size(); ++slot)
            if (const RuneItemData* rune =
                    RuneUtil::FindEquippedRune(wornRunes, tables.runes, RuneGroups[group], static_cast<int>(slot)))
                loadout.runes[group][slot] = {rune->RuneId, std::string(EnumName(rune->Rarity)), {}};
    return loadout;
}

ReportedLoadout ReportedLoadout::OfMatchSide(const PvpLoadoutDto& side, const SheetDatabase& tables) {
    ReportedLoadout loadout = Empty();
    for (const PvpEquipmentDto& item : side.equipment)
        if (const EquipmentConfig* config = EquipmentUtil::FindEquipmentConfig(tables.equipments, item.id))
            loadout.equipment[static_cast<std::size_t>(config->slot)] = {item.id, item.rarity,
                                                                         std::to_string(item.level)};
    // The next free place of each category. Match runes come without a place, so they fill up in
    // order: with two places in a category, its first two runes take 0 and 1 and a third is
    // dropped.
    std::array<std::size_t, std::size(RuneGroups)> filled{};
    for (const PvpRuneDto& rune : side.runes) {
        const auto group = std::ranges::find(RuneGroups, RuneUtil::GetCategoryForRune(tables.runes, rune.id));
        if (group == std::end(RuneGroups)) continue;
        const auto index = static_cast<std::size_t>(group - std::begin(RuneGroups));
        if (filled[index] < loadout.runes[index].size()) loadout.runes[index][filled[index]++] = {rune.id, rune.rarity};
    }
    return loadout;
}

AnalyticsParameters DescribeLoadout(const ReportedLoadout& loadout, std::string_view prefix) {
    using enum EquipmentType;
    // Builds one list over the given slots; the member pointer chooses whether it holds ids,
    // rarities or levels.
    const auto list = [&](std::initializer_list<EquipmentType> slots, std::string ReportedLoadout::Piece::* field) {
        std::vector<std::string> fields;
        for (const EquipmentType slot : slots) {
            const ReportedLoadout::Piece& piece = loadout.equipment[static_cast<std::size_t>(slot)];
            // An empty place adds an empty string instead of being skipped, so that a reader can
            // tell places apart: a weapon "a" and gloves "b" without an amulet give "a,,b".
            fields.push_back(piece.id.empty() ? std::string() : piece.*field);
        }
        return StringUtils::Join(fields, ",");
    };
    // Rarities and levels follow this order, while the ids are split over two lists. Entries 0, 2
    // and 4 therefore belong to the ids in "equipment_dmg", and 1, 3 and 5 to those in
    // "equipment_hp".
    const auto allSlots = {Weapon, BodyArmour, Amulet, Belt, Gloves, Boots};
    AnalyticsParameters parameters{
        {Named(prefix, "equipment_dmg"), list({Weapon, Amulet, Gloves}, &ReportedLoadout::Piece::id)},
        {Named(prefix, "equipment_hp"), list({BodyArmour, Belt, Boots}, &ReportedLoadout::Piece::id)},
        {Named(prefix, "equipment_rarities"), list(allSlots, &ReportedLoadout::Piece::rarity)},
        {Named(prefix, "equipment_levels"), list(allSlots, &ReportedLoadout::Piece::level)}};
    // Declared outside the loop because it runs on through all categories, while the ids start
    // anew for each. If core has two places, the third rarity is that of the first phase rune.
    std::vector<std::string> rarities;
    for (std::size_t group = 0; group < std::size(RuneGroups); ++group) {
        std::vector<std::string> ids;
        for (const ReportedLoadout::Piece& rune : loadout.runes[group]) {
            ids.push_back(rune.id);
            rarities.push_back(rune.id.empty() ? std::string() : rune.rarity);
        }
        parameters.emplace_back(Named(prefix, RuneFields[group]), StringUtils::Join(ids, ","));
    }
    parameters.emplace_back(Named(prefix, "rune_rarities"), StringUtils::Join(rarities, ","));
    return parameters;
}

} // namespace vg
