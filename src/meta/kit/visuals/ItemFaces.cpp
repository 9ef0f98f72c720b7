/*
 * Builds the `ItemFace` that `ItemCard::Show` draws, out of the sheet tables, the shared palette
 * and the visual configs. Each builder starts from `Plain`, which fills in the tile, tag, icon and
 * plus level of a rarity. Gear, runes and hero shards then replace or add the fields that their
 * own config has pictures for. A field left empty makes the card hide that picture.
 */
#include "meta/kit/visuals/ItemFaces.h"

#include "config/tables/EquipmentRows.h"
#include "config/tables/HeroRows.h"
#include "config/tables/RuneRows.h"
#include "config/tables/SheetDatabaseSo.h"
#include "config/visuals/HeroVisualConfig.h"
#include "meta/kit/visuals/EquipmentVisualConfig.h"
#include "meta/kit/visuals/RarityPalette.h"
#include "meta/kit/visuals/RuneVisualConfig.h"
#include "meta/model/items/HeroUtil.h"

namespace vg {
namespace {

constexpr EquipmentRarity HeroTierToRarity(HeroTier tier) {
    if (tier == HeroTier::SPTier) return EquipmentRarity::Legendary;
    return tier == HeroTier::STier ? EquipmentRarity::Epic : EquipmentRarity::Rare;
}

} // namespace

ItemFace ItemFaces::Gear(std::string_view itemId, EquipmentRarity rarity) const {
    const EquipmentConfig* row = FindRow(_deps.sheets.database.equipments, &EquipmentConfig::id, itemId);
    ItemFace face = Plain(row ? _deps.gear.GetEquipmentItemIcon(itemId) : std::string_view(), rarity);
    // Set before the row is checked, so that an unknown id also gets the gear's own square and tag
    // in place of the palette's.
    face.background = _deps.gear.GetBackground(rarity);
    face.tag = _deps.gear.GetItemLevelIndicatorBackground(ToBaseRarity(rarity));
    if (!row) return face;

    face.symbol = _deps.gear.GetMiniItemIcon(row->slot);
    face.badge = _deps.gear.GetMiniItemBackground(ToBaseRarity(rarity));
    if (EquipmentUtil::IsSTier(itemId)) face.tierIcon = _deps.gear.STierIcon();
    return face;
}

ItemFace ItemFaces::Rune(std::string_view runeId, RuneRarity rarity) const {
    const RuneConfig* row = FindRow(_deps.sheets.database.runes, &RuneConfig::id, runeId);
    ItemFace face = Plain(row ? _deps.runes.GetRuneIcon(runeId) : _deps.runes.fallbackRuneIcon, ToLadderStep(rarity));
    face.background = _deps.runes.GetRarityBackground(rarity);
    face.tag = _deps.runes.GetItemLevelIndicatorBackground(ToBaseRarity(rarity));
    if (!row) return face;

    // Stays empty for a family and rarity without a frame, and the card then hides its frame.
    face.frame = _deps.runes.GetRarityFrame(row->category, rarity);
    if (row->category == RuneCategory::Primal) face.tierIcon = _deps.runes.PTierIcon();
    return face;
}

ItemFace ItemFaces::RandomRune(RuneCategory category, RuneRarity rarity) const {
    ItemFace face = Plain({}, ToLadderStep(rarity));
    // The icon is empty here, so the card shows the case alone on the palette's tile.
    face.caseIcon = category == RuneCategory::None ? _deps.runes.runeAnyCaseIcon
                                                   : _deps.runes.GetCategoryCaseIcon(category, rarity);
    return face;
}

ItemFace ItemFaces::Material(EquipmentType slot, EquipmentBaseRarity rarity, bool useMergeIcon) const {
    return Plain(useMergeIcon ? _deps.gear.GetMergeEquipmentIcon(slot) : _deps.gear.GetMaterialIcon(slot, rarity),
                 ToPlainRarity(rarity));
}

ItemFace ItemFaces::HeroShard(std::string_view heroId) const {
    const HeroTier tier = HeroUtil::GetTier(HeroUtil::FindConfig(_deps.sheets.database.heroes, heroId));
    ItemFace face = Plain(_deps.heroes.GetShardIcon(heroId), HeroTierToRarity(tier));
    face.tierIcon = _deps.heroes.GetTierLogo(tier);
    return face;
}

ItemFace ItemFaces::Plain(std::string_view icon, EquipmentRarity rarity) const {
    const RarityLook& look = _deps.palette.Of(rarity);
    // The tag is filled in at plus level 0 too; the card decides by `plusLevel` whether to show
    // it. The icon is copied, so the caller's view may end after the call.
    return {.background = look.tile, .icon = std::string(icon), .tag = look.tag, .plusLevel = GetPlusLevel(rarity)};
}

} // namespace vg
