#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"
#include "meta/model/rewards/ItemFace.h"

#include <functional>
#include <optional>
#include <string_view>

namespace vg {

class ItemCard;

/// One place for a piece of gear or a rune, on the prefab "equipment/slot".
class ItemSlot final : public Behaviour {
public:
    using Behaviour::Behaviour;

    ItemCard& SetEquipped(const ItemFace& face, bool canLevelUp, std::function<void()> onTap);
    void SetEmpty();
    /// With the background and the faint icon that its owner gives an empty slot.
    void SetEmpty(std::string_view background, std::string_view icon);

    /// Lets the item on show fly to `target` and fade. Call it as the save changes, before the redraw of the next tick:
    /// whatever the slot is given meanwhile stays hidden until the flight is over. At once for an empty slot.
    Future<> PlayUnequipAnimation(const Node& target);
    /// A primal rune's slot, while it holds one, shows its shine again from the start.
    void RestartPrimalShine();

private:
    Node& _holder = Find("equippedContainer");
    Node& _cell = Find("cell");
    Node& _leaving = Find("leavingCard");
    std::optional<ItemFace> _face;
    Tween _flight;
};

} // namespace vg
