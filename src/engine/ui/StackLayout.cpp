/*
 * Measures and places children one after another along one axis. Widths are settled before heights
 * in both directions, because a child's height may depend on the width it gets. Along the stack
 * the room is shared out between the children; across it each one is fitted by itself. `FindSlots`
 * then turns the final sizes into rectangles, using the same steps as the measuring so that the
 * two agree.
 */
#include "engine/ui/StackLayout.h"

#include "engine/ui/LayoutItem.h"

#include <algorithm>

namespace vg {

float StackLayout::MeasureWidth() const {
    Sizes sizes;
    // Heights are left at 0, since only the x axis is added up here.
    for (const LayoutItem* item : GatherItems()) sizes.push_back({item->PreferredWidth(), 0});
    return Extent(sizes, 0) + PaddingSize().x;
}

float StackLayout::MeasureHeight(float width) const {
    return Extent(SizesForWidth(GatherItems(), width - PaddingSize().x), 1) + PaddingSize().y;
}

bool StackLayout::AcceptsAnchors(const Node& child) const {
    return child.AnchorMin()[Along()] == 0.5f && child.AnchorMax()[Along()] == 0.5f;
}

StackLayout::Slots StackLayout::FindSlots(const Items& items, const Rect& area) const {
    Sizes sizes = SizesForWidth(items, area.Width());
    Settle(items, sizes, 1, area.Height());

    const int along = Along();
    const int across = 1 - along;
    // Measured after settling, because limits can leave room unused or overfilled. It is negative
    // when the content is too long: 140 in an area of 100 starts at -40 for `End` and at -20 for
    // `Center`.
    const float spare = area.Size()[along] - Extent(sizes, along);
    float gap = _settings.gap;
    float travelled = _settings.justify == Justify::Start ? 0 : _settings.justify == Justify::End ? spare : spare / 2;
    if (_settings.justify == Justify::Spread && items.size() > 1 && spare > 0) {
        // Three items of 20 in 100 with no gap leave 40, so each of the two gaps becomes 20. A
        // single item, or content that is too long, keeps the centred start from above.
        gap += spare / static_cast<float>(items.size() - 1);
        travelled = 0;
    }

    Slots slots;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Vec2 size = sizes[i];
        Vec2 corner;
        // y runs upwards while a column is filled from the top: with the top at 100, 30 travelled
        // and a height of 20, the lower edge is at 50.
        corner[along] = along == 0 ? area.min.x + travelled : area.max.y - travelled - size.y;
        corner[across] = area.min[across] + (area.Size()[across] - size[across]) * SideOf(items[i]->GetNode());
        slots.push_back(Rect::FromCorner(corner, size));
        travelled += size[along] + gap;
    }
    return slots;
}

StackLayout::Sizes StackLayout::SizesForWidth(const Items& items, float room) const {
    Sizes sizes;
    for (const LayoutItem* item : items) sizes.push_back({item->PreferredWidth(), 0});
    // Must come before the heights are asked for, as they are measured at the settled widths.
    Settle(items, sizes, 0, room);
    for (std::size_t i = 0; i < items.size(); ++i) sizes[i].y = items[i]->PreferredHeight(sizes[i].x);
    return sizes;
}

void StackLayout::Settle(const Items& items, Sizes& sizes, int axis, float room) const {
    if (axis == Along()) return ShareOut(items, sizes, room);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const LayoutItem& item = *items[i];
        float& size = sizes[i][axis];
        if (!item.IsAutomatic(axis)) continue;
        // Something with neither a size nor content, such as a divider, can only be meant to span the stack.
        const bool stretches = _settings.align == Align::Stretch || item.Stretches(axis) || size == 0;
        // An item that doesn't stretch keeps its preferred size up to the room. The item's own
        // limits are applied last and may exceed the room.
        size = item.Limit(axis, stretches ? room : std::min(size, room));
    }
}

void StackLayout::ShareOut(const Items& items, Sizes& sizes, float room) const {
    const int axis = Along();
    const auto isFlexible = [&](std::size_t i) { return items[i]->IsAutomatic(axis); };
    // A stack that is just as long as its content must give everybody what they asked for.
    if (std::abs(room - Extent(sizes, axis)) < 0.01f) return;

    float growth = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        growth += items[i]->grow;
        // Starting from nothing makes equal shares come out as equal sizes.
        if (items[i]->grow > 0 && isFlexible(i)) sizes[i][axis] = 0;
    }
    float shrinkable = 0;
    // Growing items that were just set to 0 add nothing here, so when room is short the other
    // automatic items do the shrinking.
    for (std::size_t i = 0; i < items.size(); ++i) shrinkable += isFlexible(i) ? sizes[i][axis] : 0;

    const float spare = room - Extent(sizes, axis);
    for (std::size_t i = 0; i < items.size(); ++i) {
        float& size = sizes[i][axis];
        // In a room of 300 with no gap, a fixed item of 100 leaves 200, which automatic items
        // growing by 1 and 3 split into 50 and 150.
        if (spare > 0 && growth > 0) size += spare * items[i]->grow / growth;
        // Items shrink in proportion to their size: 80 and 40 in a room of 90 lose 20 and 10,
        // giving 60 and 30.
        if (spare < 0 && shrinkable > 0 && isFlexible(i)) size += spare * size / shrinkable;
        // What a limit adds or takes away isn't shared out again among the others, so the total
        // can miss the room.
        size = items[i]->Limit(axis, size);
    }
}

float StackLayout::Extent(const Sizes& sizes, int axis) const {
    // Without this, the unsigned `size() - 1` below would wrap round to a huge number of gaps.
    if (sizes.empty()) return 0;
    float sum = _settings.gap * static_cast<float>(sizes.size() - 1);
    float largest = 0;
    for (const Vec2& size : sizes) {
        sum += size[axis];
        largest = std::max(largest, size[axis]);
    }
    return axis == Along() ? sum : largest;
}

float StackLayout::SideOf(const Node& child) const {
    const int across = 1 - Along();
    const float anchor = (child.AnchorMin()[across] + child.AnchorMax()[across]) / 2;
    // A child anchored off centre overrides the stack's alignment. Anchors of 0 and 1 average 0.5
    // and so follow the alignment.
    if (anchor != 0.5f) return anchor;
    const float fromStart = _settings.align == Align::Start ? 0 : _settings.align == Align::End ? 1 : 0.5f;
    // `Start` means the top in a row, where the anchor is 1, so the vertical case is turned round.
    return across == 0 ? fromStart : 1 - fromStart;
}

} // namespace vg
