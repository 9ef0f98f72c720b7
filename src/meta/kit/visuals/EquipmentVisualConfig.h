#pragma once

#include "config/tables/FindRow.h"
#include "config/visuals/SpriteName.h"
#include "meta/model/items/EquipmentUtil.h"

#include <boost/describe/class.hpp>

#include <algorithm>

namespace vg {

/// The pictures that go with one slot of gear: its symbol, and the icon of its scroll.
struct EquipmentSlotVisual {
    EquipmentType type = EquipmentType::Weapon;
    SpriteName symbol; ///< For the badge of a card, and for an empty slot.
    SpriteName scrollIcon;
};
BOOST_DESCRIBE_STRUCT(EquipmentSlotVisual, (), (type, symbol, scrollIcon))

/// The icon of the merge material of one slot and base rarity.
struct EquipmentMaterialVisual {
    EquipmentType type = EquipmentType::Weapon;
    EquipmentBaseRarity rarity = EquipmentBaseRarity::None;
    SpriteName icon;
};
BOOST_DESCRIBE_STRUCT(EquipmentMaterialVisual, (), (type, rarity, icon))

/// The small picture of a slot that stands for any merge material of it.
struct EquipmentMergeIconVisual {
    EquipmentType type = EquipmentType::Weapon;
    SpriteName icon;
};
BOOST_DESCRIBE_STRUCT(EquipmentMergeIconVisual, (), (type, icon))

/// The pictures of gear. What goes by rarity is in `RarityPalette`.
struct EquipmentVisualConfig {
    std::vector<EquipmentSlotVisual> slots;
    std::vector<EquipmentMaterialVisual> materialTypeIcons;
    std::vector<EquipmentMergeIconVisual> mergeEquipmentIcons;
    std::string itemFolder; ///< Holds one drawing for each item id.
    SpriteName attackIcon;
    SpriteName hpIcon;
    SpriteName sTierIcon;

    SpriteName GetEquipmentItemIcon(std::string_view itemId) const { return itemFolder + std::string(itemId); }
    std::string_view GetMiniItemIcon(EquipmentType slot) const { return OfSlot(slot, &EquipmentSlotVisual::symbol); }
    std::string_view GetScrollIcon(EquipmentType slot) const { return OfSlot(slot, &EquipmentSlotVisual::scrollIcon); }
    /// No picture unless both the slot and the rarity match a record.
    std::string_view GetMaterialIcon(EquipmentType slot, EquipmentBaseRarity rarity) const {
        const auto found = std::ranges::find_if(materialTypeIcons, [&](const EquipmentMaterialVisual& record) {
            return record.type == slot && record.rarity == rarity;
        });
        return found == materialTypeIcons.end() ? std::string_view() : std::string_view(found->icon);
    }
    /// No picture for a slot without a record.
    std::string_view GetMergeEquipmentIcon(EquipmentType slot) const {
        return SpriteOf(FindRow(mergeEquipmentIcons, &EquipmentMergeIconVisual::type, slot),
                        &EquipmentMergeIconVisual::icon);
    }
    std::string_view GetStatIcon(EquipmentType slot) const {
        return EquipmentUtil::IsDamageSlot(slot) ? attackIcon : hpIcon;
    }

private:
    std::string_view OfSlot(EquipmentType slot, SpriteName EquipmentSlotVisual::* sprite) const {
        return SpriteOf(FindRow(slots, &EquipmentSlotVisual::type, slot), sprite);
    }
};
BOOST_DESCRIBE_STRUCT(EquipmentVisualConfig, (),
                      (slots, materialTypeIcons, mergeEquipmentIcons, itemFolder, attackIcon, hpIcon, sTierIcon))

} // namespace vg
