#pragma once

#include "config/tables/FindRow.h"
#include "config/visuals/SpriteName.h"
#include "meta/model/items/RarityLadder.h"

#include <boost/describe/class.hpp>

namespace vg {

/// What one colour of the rarity ladder looks like.
struct RarityLook {
    EquipmentBaseRarity rarity = EquipmentBaseRarity::None;
    SpriteName tile;   ///< The square behind an item.
    SpriteName tag;    ///< The pill behind a word or a number.
    SpriteName ribbon; ///< Behind the name of an item.
    std::string color; ///< A colour of the theme, for texts and glows.
};
BOOST_DESCRIBE_STRUCT(RarityLook, (), (rarity, tile, tag, ribbon, color))

/// The colours that gear, runes and rewards share. The first look stands in for any that is missing.
struct RarityPalette {
    std::vector<RarityLook> looks{{}};

    const RarityLook& Of(EquipmentBaseRarity rarity) const {
        return *FindRowOrFirst(looks, &RarityLook::rarity, rarity);
    }
    const RarityLook& Of(EquipmentRarity rarity) const { return Of(ToBaseRarity(rarity)); }
    const RarityLook& Of(RuneRarity rarity) const { return Of(ToLadderStep(rarity)); }
};
BOOST_DESCRIBE_STRUCT(RarityPalette, (), (looks))

} // namespace vg
