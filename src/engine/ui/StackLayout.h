#pragma once

#include "engine/ui/LayoutGroup.h"

namespace vg {

/// A row, from left to right, or a column, from the top down.
///
/// Along the stack, children that grow share the room to spare, and automatic ones shrink when there is too little.
/// A child that is anchored to an end of the stack, or over its length, is left alone.
class StackLayout : public LayoutGroup {
public:
    enum class Direction { Row, Column };
    /// `Start` is left or top.
    enum class Align { Start, Center, End, Stretch };
    enum class Justify { Start, Center, End, Spread };

    struct Settings {
        Direction direction = Direction::Column;
        Insets padding;
        float gap = 0;
        /// Across the stack. Only automatic children stretch; fixed ones are then centred.
        Align align = Align::Stretch;
        /// Along the stack.
        Justify justify = Justify::Start;
    };

    StackLayout(Node& node, const Settings& settings) : LayoutGroup(node, settings.padding), _settings(settings) {}

    float Gap() const { return _settings.gap; }
    void SetGap(float gap) { _settings.gap = gap; }

    float MeasureWidth() const override;
    float MeasureHeight(float width) const override;

private:
    using Sizes = SmallVector<Vec2, 16>;

    Slots FindSlots(const Items& items, const Rect& area) const override;
    bool AcceptsAnchors(const Node& child) const override;

    int Along() const { return _settings.direction == Direction::Row ? 0 : 1; }
    /// The items' sizes, with their widths settled for the room and their heights as they would like them.
    Sizes SizesForWidth(const Items& items, float room) const;
    /// Makes the sizes along `axis` suit the room.
    void Settle(const Items& items, Sizes& sizes, int axis, float room) const;
    void ShareOut(const Items& items, Sizes& sizes, float room) const;
    /// What the sizes take up along `axis`, without the padding.
    float Extent(const Sizes& sizes, int axis) const;
    /// 0 at the left or bottom, 1 at the right or top.
    float SideOf(const Node& child) const;

    Settings _settings;
};

} // namespace vg
