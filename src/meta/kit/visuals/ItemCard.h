#pragma once

#include "engine/scene/Behaviour.h"
#include "meta/model/rewards/ItemFace.h"

namespace vg {

/// Draws a thing on the kit's `<item-card>`: its picture on the square of its rarity, with its marks.
///
///     ItemCard& card = node.GetOrAdd<ItemCard>();
///     card.Show(_deps.faces.Gear(item.itemId, item.rarity));
///     card.SetLevel(item.level);
class ItemCard final : public Behaviour {
public:
    using Behaviour::Behaviour;

    /// Also takes away the level and the amount, and the level in the corner.
    void Show(const ItemFace& face);
    // These share a corner.
    void SetLevel(int level);
    void SetAmount(int amount);
    void SetCaption(std::string_view text);
    /// The piece's level in the top-right corner, below its plus level when it has one.
    void ShowTopRightLevel(int level);
    /// The same corner with a text of its own.
    void ShowTopRightLevel(std::string_view text);

private:
    void SetPicture(std::string_view node, std::string_view sprite);
};

} // namespace vg
