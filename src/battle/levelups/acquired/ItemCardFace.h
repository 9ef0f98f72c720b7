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

/// The one card on which a run's items are shown: see the prefab "battle/item_card".
class ItemCardFace : public Behaviour {
public:
    explicit ItemCardFace(Node& node);

    void ShowCard(const ItemCardText& text);
    /// Gives the card room for the longest of these, so that showing any of them later asks for no memory.
    void MakeRoomFor(std::span<const ItemCardText> texts);

protected:
    const ItemIconDatabaseSo& _icons = Service<ItemIconDatabaseSo>();

private:
    void SetRarity(ItemRarity rarity);

    const ItemRarityConfigSo& _rarities = Service<ItemRarityConfigSo>();
};

} // namespace vg
