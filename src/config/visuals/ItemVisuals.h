/*
 * Holds the art of items, level-up cards and bargains, and looks it up in two ways. Icons and card
 * looks are lists of rows searched by id, rarity or quality, where a miss gives an empty view or
 * null. The sparkle gradients are fixed fields chosen by ByItemRarity, which always has an answer
 * because it falls back to the lowest rarity.
 */
#pragma once

#include "base/math/Gradient.h"
#include "config/visuals/SpriteName.h"
#include "core/enums/ItemRarity.h"

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace vg {

/// The icon of one item or bargain, by its id.
struct ItemIconMapping {
    std::string itemId;
    SpriteName itemIcon;
};
BOOST_DESCRIBE_STRUCT(ItemIconMapping, (), (itemId, itemIcon))

/// The icons of items and bargains.
struct ItemIconDatabaseSo {
    std::vector<ItemIconMapping> itemIcons;

    // An unknown id gives the same empty view as a row whose icon is blank, so the caller can't
    // tell the two apart.
    [[nodiscard]] std::string_view GetIconById(std::string_view itemId) const {
        return SpriteOf(FindRow(itemIcons, &ItemIconMapping::itemId, itemId), &ItemIconMapping::itemIcon);
    }
};
BOOST_DESCRIBE_STRUCT(ItemIconDatabaseSo, (), (itemIcons))

struct ItemRarityVisuals {
    // A row that is never given a rarity keeps None, so a search for Rare or Epic passes it by.
    ItemRarity rarity = ItemRarity::None;
    SpriteName backgroundGlow;
    SpriteName background;
    SpriteName header;
    SpriteName headerGlow;
    SpriteName ribbon;
    SpriteName itemFrame;
};
BOOST_DESCRIBE_STRUCT(ItemRarityVisuals, (),
                      (rarity, backgroundGlow, background, header, headerGlow, ribbon, itemFrame))

/// The look of a level-up card.
struct ItemRarityConfigSo {
    std::vector<ItemRarityVisuals> rarityVisuals;

    // Null when no row has this rarity, so the caller must check. The pointer goes into
    // `rarityVisuals` and dies if that vector reallocates.
    [[nodiscard]] const ItemRarityVisuals* GetRarityVisuals(ItemRarity rarity) const {
        return FindRow(rarityVisuals, &ItemRarityVisuals::rarity, rarity);
    }
};
BOOST_DESCRIBE_STRUCT(ItemRarityConfigSo, (), (rarityVisuals))

/// Picks between the four rarities that items have; any other looks like the lowest.
template <class T>
const T& ByItemRarity(ItemRarity rarity, const T& fine, const T& rare, const T& epic, const T& legendary) {
    // What comes back is a reference to one of the four arguments, so they must outlive its use: a
    // temporary passed in would leave it dangling.
    switch (rarity) {
    case ItemRarity::Rare: return rare;
    case ItemRarity::Epic: return epic;
    case ItemRarity::Legendary: return legendary;
    default: return fine;
    }
}

/// The sparkles around a level-up card.
struct ItemSelectionParticleGradientConfigSo {
    Gradient fineGradient;
    Gradient rareGradient;
    Gradient epicGradient;
    Gradient legendaryGradient;

    [[nodiscard]] const Gradient& GetGradient(ItemRarity rarity) const {
        return ByItemRarity(rarity, fineGradient, rareGradient, epicGradient, legendaryGradient);
    }
};
BOOST_DESCRIBE_STRUCT(ItemSelectionParticleGradientConfigSo, (),
                      (fineGradient, rareGradient, epicGradient, legendaryGradient))

struct BargainRarityVisuals {
    // Bargains are keyed by text instead of the ItemRarity enum, so the compiler can't catch a
    // misspelt quality; the lookup just finds no row.
    std::string quality;
    SpriteName cardBackground;
    SpriteName header;
    SpriteName headerGlow;
};
BOOST_DESCRIBE_STRUCT(BargainRarityVisuals, (), (quality, cardBackground, header, headerGlow))

/// The look of a bargain's card.
struct BargainRarityConfigSo {
    std::vector<BargainRarityVisuals> rarityVisuals;

    [[nodiscard]] const BargainRarityVisuals* GetVisuals(std::string_view quality) const {
        return FindRow(rarityVisuals, &BargainRarityVisuals::quality, quality);
    }
};
BOOST_DESCRIBE_STRUCT(BargainRarityConfigSo, (), (rarityVisuals))

} // namespace vg
