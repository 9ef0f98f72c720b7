#pragma once

#include "base/signals/Signal.h"
#include "battle/levelups/acquired/AcquiredItemsResolver.h"
#include "battle/levelups/acquired/ItemCardFace.h"

namespace vg {

/// One tile of the grid: an icon in its rarity's frame, with a count above one.
class PauseMenuItemCell final : public Behaviour {
public:
    using Behaviour::Behaviour;

    void UpdateView(std::string_view icon, std::string_view quality, int count);
};

/// The card that opens over a tapped tile. A tap on it, or on its close button, closes it.
class ItemDetailView final : public ItemCardFace {
public:
    explicit ItemDetailView(Node& node);

    void Show(const ItemCardText& text, Vec2 itemPosition);
    void Hide();

private:
    Node& _container = Find("container");
};

/// The run's items and bargains as tiles. Add it to the root of a popup that includes the prefabs
/// "battle/acquired_grid" and, in its overlay, "battle/item_detail".
class AcquiredItemsGrid final : public Behaviour {
public:
    using Behaviour::Behaviour;

    void Fill(std::span<const AcquiredEntryViewData> entries);
    /// Takes the tiles away.
    void Clear();

    Signal<> OnItemClicked;

private:
    void AddCell(const AcquiredEntryViewData& entry);

    Node& _grid = Find("itemsGrid");
    ItemDetailView& _detail = Find("itemDetail").Add<ItemDetailView>();
};

} // namespace vg
