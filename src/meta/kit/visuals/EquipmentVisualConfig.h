/*
 * Holds the pictures and colours of gear as plain records and answers lookups on them by slot,
 * rarity, key type or item id. Most getters find a row with FindRow and read one of its fields
 * through SpriteOf; OfSlot and OfBase do this for the tables that share a record type. The getters
 * only read, and those for pictures return views rather than copies, so a result must not outlive
 * the config or a change to it.
 */
#pragma once

#include "base/math/Color.h"
#include "config/tables/FindRow.h"
#include "config/visuals/RarityVisuals.h"
#include "config/visuals/SpriteName.h"
#include "meta/model/items/EquipmentUtil.h"

#include <boost/describe/class.hpp>

#include <algorithm>

namespace vg {

using EquipmentRarityBackground = RarityBackground<EquipmentRarity>;
using EquipmentBaseRarityBackground = RarityBackground<EquipmentBaseRarity>;
using EquipmentAbilityRarityIcon = AbilityRarityIcon<EquipmentBaseRarity>;
using EquipmentRarityTextColor = RarityTextColor<EquipmentBaseRarity>;

/// A picture of one slot of gear.
struct EquipmentSlotIcon {
    EquipmentType type = EquipmentType::Weapon;
    SpriteName icon;
};
// Reflection sees just the members named here, so a field added to the struct has to be added to
// this list as well.
BOOST_DESCRIBE_STRUCT(EquipmentSlotIcon, (), (type, icon))

/// The icon of the merge material of one slot and base rarity.
struct EquipmentMaterialVisual {
    EquipmentType type = EquipmentType::Weapon;
    // Together with the slot this forms the key; neither is enough alone.
    EquipmentBaseRarity rarity = EquipmentBaseRarity::None;
    SpriteName icon;
};
BOOST_DESCRIBE_STRUCT(EquipmentMaterialVisual, (), (type, rarity, icon))

/// How a chest key looks.
struct EquipmentKeyTypeIcon {
    KeyType type = KeyType::Basic;
    // Both pictures hang on one record, so a key type without a record has neither icon nor
    // background.
    SpriteName icon;
    SpriteName background;
};
BOOST_DESCRIBE_STRUCT(EquipmentKeyTypeIcon, (), (type, icon, background))

/// The drawing of one piece of gear.
struct EquipmentItemIcon {
    // Compared as a whole, with no fallback to a similar id.
    std::string itemId;
    SpriteName icon;
};
BOOST_DESCRIBE_STRUCT(EquipmentItemIcon, (), (itemId, icon))

/// The pictures and colours of gear. Every lookup takes the first record whose key matches, and gives no picture
/// where none does.
struct EquipmentVisualConfig {
    // Keyed by the full rarity, unlike the other background tables here, which go by the base
    // rarity.
    std::vector<EquipmentRarityBackground> itemRarityBackgrounds;
    std::vector<EquipmentBaseRarityBackground> itemDetailHeaderBackgrounds;
    // This and the scroll, empty slot and merge tables share one record type, so a record put in
    // the wrong table still compiles and shows the wrong picture.
    std::vector<EquipmentSlotIcon> miniItemIcons;
    std::vector<EquipmentBaseRarityBackground> miniItemBackgrounds;
    std::vector<EquipmentBaseRarityBackground> itemLevelIndicatorBackgrounds;
    std::vector<EquipmentSlotIcon> scrollTypeIcons;
    std::vector<EquipmentMaterialVisual> materialTypeIcons;
    std::vector<EquipmentAbilityRarityIcon> abilityRarityIcons;
    // Read by both GetKeyIcon and GetKeyBackground.
    std::vector<EquipmentKeyTypeIcon> keyTypeIcons;
    std::vector<EquipmentSlotIcon> emptySlotIcons;
    std::vector<EquipmentSlotIcon> mergeEquipmentIcons;
    std::vector<EquipmentItemIcon> equipmentItemIcons;
    std::vector<EquipmentBaseRarityBackground> itemRarityChestBackgrounds;
    std::vector<EquipmentRarityTextColor> rarityTextColors;
    // The single pictures from here on have no key and are returned as they are set.
    SpriteName attackIcon;
    SpriteName hpIcon;
    SpriteName scrollBackground;
    SpriteName randomScrollIcon;
    SpriteName emptySlotBackground;
    SpriteName sTierIcon;

    /// The card's background, by the full rarity.
    std::string_view GetBackground(EquipmentRarity rarity) const {
        // If two records carry the same rarity, the earlier one is used and the later one is never
        // reached, so order matters in the tables.
        return SpriteOf(FindRow(itemRarityBackgrounds, &EquipmentRarityBackground::rarity, rarity),
                        &EquipmentRarityBackground::background);
    }
    std::string_view GetItemDetailHeaderBackground(EquipmentBaseRarity rarity) const {
        return OfBase(itemDetailHeaderBackgrounds, rarity);
    }
    /// The small badge of a slot.
    std::string_view GetMiniItemIcon(EquipmentType slot) const { return OfSlot(miniItemIcons, slot); }
    std::string_view GetMiniItemBackground(EquipmentBaseRarity rarity) const {
        return OfBase(miniItemBackgrounds, rarity);
    }
    /// Behind the plus level.
    std::string_view GetItemLevelIndicatorBackground(EquipmentBaseRarity rarity) const {
        return OfBase(itemLevelIndicatorBackgrounds, rarity);
    }
    std::string_view GetScrollIcon(EquipmentType slot) const { return OfSlot(scrollTypeIcons, slot); }
    /// No picture unless both the slot and the rarity match a record.
    std::string_view GetMaterialIcon(EquipmentType slot, EquipmentBaseRarity rarity) const {
        // FindRow is given one key field at a time, so this search for a pair is written out. With
        // a single record for Weapon and None, asking for Weapon with another rarity, or for None
        // with another slot, finds nothing.
        const auto found = std::ranges::find_if(materialTypeIcons, [&](const EquipmentMaterialVisual& record) {
            return record.type == slot && record.rarity == rarity;
        });
        // The end iterator must not be read, so a miss returns an empty view before the icon is
        // touched.
        return found == materialTypeIcons.end() ? std::string_view() : std::string_view(found->icon);
    }
    std::string_view GetAbilityRarityIcon(EquipmentBaseRarity rarity, bool isUnlocked) const {
        // The rarity picks the row and the flag only picks which of its two icons is read, so a
        // missing row gives no picture whether unlocked or not.
        return SpriteOf(FindRow(abilityRarityIcons, &EquipmentAbilityRarityIcon::rarity, rarity),
                        isUnlocked ? &EquipmentAbilityRarityIcon::unlockedIcon
                                   : &EquipmentAbilityRarityIcon::lockedIcon);
    }
    std::string_view GetKeyIcon(KeyType type) const {
        return SpriteOf(FindRow(keyTypeIcons, &EquipmentKeyTypeIcon::type, type), &EquipmentKeyTypeIcon::icon);
    }
    std::string_view GetKeyBackground(KeyType type) const {
        return SpriteOf(FindRow(keyTypeIcons, &EquipmentKeyTypeIcon::type, type), &EquipmentKeyTypeIcon::background);
    }
    std::string_view GetEmptySlotIcon(EquipmentType slot) const { return OfSlot(emptySlotIcons, slot); }
    /// The small picture of a slot that stands for any merge material of it.
    std::string_view GetMergeEquipmentIcon(EquipmentType slot) const { return OfSlot(mergeEquipmentIcons, slot); }
    /// Exact ids only.
    std::string_view GetEquipmentItemIcon(std::string_view itemId) const {
        // The id is taken as a view, so a lookup needs no string of its own.
        return SpriteOf(FindRow(equipmentItemIcons, &EquipmentItemIcon::itemId, itemId), &EquipmentItemIcon::icon);
    }
    std::string_view GetChestBackground(EquipmentBaseRarity rarity) const {
        return OfBase(itemRarityChestBackgrounds, rarity);
    }
    /// Opaque white where the rarity has no colour of its own.
    Color GetRarityTextColor(EquipmentBaseRarity rarity) const {
        // The row is checked here because a colour, unlike a picture, has no empty value to stand
        // for a miss.
        const EquipmentRarityTextColor* row = FindRow(rarityTextColors, &EquipmentRarityTextColor::rarity, rarity);
        return row ? row->color : Colors::White;
    }
    /// The damage slots show the attack icon, and every other value the health icon.
    std::string_view GetStatIcon(EquipmentType slot) const {
        // Chosen by a rule on the slot rather than by a table, so a new slot gets the health icon
        // until IsDamageSlot counts it as a damage slot.
        return EquipmentUtil::IsDamageSlot(slot) ? attackIcon : hpIcon;
    }
    std::string_view ScrollBackground() const { return scrollBackground; }
    std::string_view RandomScrollIcon() const { return randomScrollIcon; }
    std::string_view EmptySlotBackground() const { return emptySlotBackground; }
    std::string_view STierIcon() const { return sTierIcon; }

private:
    // Serves the four slot tables; the caller chooses the table, and the first record of the slot
    // in it decides.
    static std::string_view OfSlot(const std::vector<EquipmentSlotIcon>& icons, EquipmentType slot) {
        return SpriteOf(FindRow(icons, &EquipmentSlotIcon::type, slot), &EquipmentSlotIcon::icon);
    }
    // The same for the four tables keyed by base rarity. The card's background can't go through
    // here, as its records hold the full rarity.
    static std::string_view OfBase(const std::vector<EquipmentBaseRarityBackground>& backgrounds,
                                   EquipmentBaseRarity rarity) {
        return SpriteOf(FindRow(backgrounds, &EquipmentBaseRarityBackground::rarity, rarity),
                        &EquipmentBaseRarityBackground::background);
    }
};
// These names must match the members exactly, so renaming a table means changing it here too.
BOOST_DESCRIBE_STRUCT(EquipmentVisualConfig, (),
                      (itemRarityBackgrounds, itemDetailHeaderBackgrounds, miniItemIcons, miniItemBackgrounds,
                       itemLevelIndicatorBackgrounds, scrollTypeIcons, materialTypeIcons, abilityRarityIcons,
                       keyTypeIcons, emptySlotIcons, mergeEquipmentIcons, equipmentItemIcons,
                       itemRarityChestBackgrounds, rarityTextColors, attackIcon, hpIcon, scrollBackground,
                       randomScrollIcon, emptySlotBackground, sTierIcon))

} // namespace vg
