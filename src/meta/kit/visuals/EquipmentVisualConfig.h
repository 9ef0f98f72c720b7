#pragma once

#include "config/tables/FindRow.h"
#include "config/visuals/SpriteName.h"
#include "meta/model/items/EquipmentUtil.h"

#include <boost/describe/class.hpp>

namespace vg {

/// The pictures that go with one slot of gear: its symbol, and the icons of its scroll and its material.
struct EquipmentSlotVisual {
    EquipmentType type = EquipmentType::Weapon;
    SpriteName symbol; ///< For the badge of a card, and for an empty slot.
    SpriteName scrollIcon;
    SpriteName materialIcon;
};
BOOST_DESCRIBE_STRUCT(EquipmentSlotVisual, (), (type, symbol, scrollIcon, materialIcon))

/// The pictures of gear. What goes by rarity is in `RarityPalette`.
struct EquipmentVisualConfig {
    std::vector<EquipmentSlotVisual> slots;
    std::string itemFolder; ///< Holds one drawing for each item id.
    SpriteName attackIcon;
    SpriteName hpIcon;
    SpriteName sTierIcon;

    SpriteName GetEquipmentItemIcon(std::string_view itemId) const { return itemFolder + std::string(itemId); }
    std::string_view GetMiniItemIcon(EquipmentType slot) const { return OfSlot(slot, &EquipmentSlotVisual::symbol); }
    std::string_view GetScrollIcon(EquipmentType slot) const { return OfSlot(slot, &EquipmentSlotVisual::scrollIcon); }
    std::string_view GetMaterialIcon(EquipmentType slot) const {
        return OfSlot(slot, &EquipmentSlotVisual::materialIcon);
    }
    std::string_view GetStatIcon(EquipmentType slot) const {
        return EquipmentUtil::IsDamageSlot(slot) ? attackIcon : hpIcon;
    }

private:
    std::string_view OfSlot(EquipmentType slot, SpriteName EquipmentSlotVisual::* sprite) const {
        return SpriteOf(FindRow(slots, &EquipmentSlotVisual::type, slot), sprite);
    }
};
BOOST_DESCRIBE_STRUCT(EquipmentVisualConfig, (), (slots, itemFolder, attackIcon, hpIcon, sTierIcon))

} // namespace vg
