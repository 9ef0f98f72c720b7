#pragma once

#include "core/enums/RuneEnums.h"
#include "meta/kit/items/ItemDetails.h"

#include <string_view>

namespace vg {

class ItemFaces;
struct EquipmentVisualConfig;
struct RuneVisualConfig;
class SheetDatabaseSo;
class SlotLevelService;

/// "Boots", in the player's language.
std::string ToDisplayName(EquipmentType slot);

/// Looks gear and runes up in the tables, for every screen that tells of one. An unknown id has no details.
class ItemDescriber final {
public:
    struct Deps {
        const SheetDatabaseSo& tables;
        const SlotLevelService& slotLevels;
        const ItemFaces& faces;
        const EquipmentVisualConfig& visuals;
        const RuneVisualConfig& runeVisuals;
    };
    explicit ItemDescriber(Deps deps) : _deps(deps) {}

    /// By default at the level that the piece would have in the player's slot.
    std::optional<ItemDetails> Gear(std::string_view itemId, EquipmentRarity rarity,
                                    std::optional<int> level = {}) const;
    std::optional<ItemDetails> Rune(std::string_view runeId, RuneRarity rarity) const;

private:
    ItemDetails::Stat StatLine(bool isDamage, int value) const;

    Deps _deps;
};

} // namespace vg
