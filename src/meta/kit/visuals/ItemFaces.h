#pragma once

#include "core/enums/EquipmentEnums.h"
#include "core/enums/RuneEnums.h"
#include "meta/model/rewards/ItemFace.h"

#include <string_view>

namespace vg {

class SheetDatabaseSo;
struct EquipmentVisualConfig;
struct HeroVisualConfig;
struct RarityPalette;
struct RuneVisualConfig;

/// Says what gear, runes, materials and hero shards look like on an `ItemCard`.
class ItemFaces final {
public:
    struct Deps {
        const SheetDatabaseSo& sheets;
        const RarityPalette& palette;
        const EquipmentVisualConfig& gear;
        const RuneVisualConfig& runes;
        const HeroVisualConfig& heroes;
    };
    explicit ItemFaces(Deps deps) : _deps(deps) {}

    /// An id that the tables don't have gives the bare square of its rarity.
    [[nodiscard]] ItemFace Gear(std::string_view itemId, EquipmentRarity rarity) const;
    /// A rune that has no drawing of its own shows the runes' common one.
    [[nodiscard]] ItemFace Rune(std::string_view runeId, RuneRarity rarity) const;
    /// A rune still to be drawn: only the case of its family, or of any family for `RuneCategory::None`.
    [[nodiscard]] ItemFace RandomRune(RuneCategory category, RuneRarity rarity) const;
    /// With `useMergeIcon`, the slot's merge picture, which stands for any unit of its materials, for the material's.
    [[nodiscard]] ItemFace Material(EquipmentType slot, EquipmentBaseRarity rarity, bool useMergeIcon = false) const;
    [[nodiscard]] ItemFace HeroShard(std::string_view heroId) const;
    /// Any picture on the square of a rarity.
    [[nodiscard]] ItemFace Plain(std::string_view icon, EquipmentRarity rarity) const;

private:
    Deps _deps;
};

} // namespace vg
