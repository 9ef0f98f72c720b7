#pragma once

#include "core/enums/ItemRarity.h"
#include "engine/scene/Behaviour.h"

#include <span>
#include <string>

namespace vg {

class Image;
class Label;
struct Item;
struct ItemIconDatabaseSo;
struct ItemRarityConfigSo;

/// What a card says about an item or a bargain, in the player's language.
struct ItemCardText {
    std::string id;
    std::string quality;
    std::string name;
    std::string description;
    std::string statDescription;

    static ItemCardText Of(const Item& item);
};

/// An item's stat line in the player's language, with each part that lowers a stat in the colour of a loss, as rich
/// text. The parts, between commas (or the list marks of Chinese and Japanese), say the row's effects in their order,
/// so a line with another number of parts is left as it is.
std::string ItemStatLine(const Item& item);

/// The one card on which a run's items are shown: see the prefab "battle/item_card".
class ItemCardFace : public Behaviour {
public:
    explicit ItemCardFace(Node& node);

    /// The rarity from the card's quality: one of the four that are rolled, or `None`.
    void ShowCard(const ItemCardText& text);
    void ShowCard(const ItemCardText& text, ItemRarity rarity);
    /// Gives the card room for the longest of these, so that showing any of them later asks for no memory.
    void MakeRoomFor(std::span<const ItemCardText> texts);

protected:
    const ItemIconDatabaseSo& _icons = Service<ItemIconDatabaseSo>();

private:
    void SetRarity(ItemRarity rarity);

    const ItemRarityConfigSo& _rarities = Service<ItemRarityConfigSo>();
};

} // namespace vg
