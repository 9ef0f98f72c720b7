#pragma once

#include "engine/scene/Behaviour.h"

#include <functional>
#include <string>

namespace vg {

class ItemCard;
struct ItemFace;

/// What an `ItemCell` says about its item, beyond what the item is.
struct CellMarks {
    bool better = false;
    bool mergeable = false;
    bool equipped = false;
    bool chosen = false;
    /// Also takes no taps.
    bool locked = false;
};

/// An item card to tap, on the kit's `<item-cell>`. Cells are reused, so `Show` forgets all that was there before.
class ItemCell final : public Behaviour {
public:
    explicit ItemCell(Node& node);

    /// The node takes the name, so that a script can find the item. The card is for adding a level or an amount.
    ItemCard& Show(std::string name, const ItemFace& face, const CellMarks& marks, std::function<void()> onTap);

private:
    void OnDisable() override { DropTourTag(); }
    void DropTourTag();

    ItemCard& _card;
    std::function<void()> _onTap;
};

} // namespace vg
