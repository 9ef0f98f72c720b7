#pragma once

#include "engine/scene/Behaviour.h"

namespace vg {

/// What layouts need to remember about one node; they add it as they meet the node.
///
/// Along each axis a node is either fixed, at the size that its prefab or the game gave it, or automatic, because that
/// size was 0. An automatic size comes from the node's content or from the room that its layout has.
class LayoutItem final : public Behaviour {
public:
    static constexpr float Unlimited = 1e9f;

    using Behaviour::Behaviour;
    static LayoutItem& Of(Node& node) { return node.GetOrAdd<LayoutItem>(); }

    /// This node's share of the room that its row or column has to spare.
    float grow = 0;
    /// Layouts leave the node alone.
    bool ignored = false;
    /// Off for a node whose size is assigned by something other than its parent.
    bool fitsContent = true;
    Vec2 minSize;
    Vec2 maxSize{Unlimited, Unlimited};

    bool Stretches(int axis) const { return GetNode().AnchorMin()[axis] != GetNode().AnchorMax()[axis]; }
    bool IsAutomatic(int axis) const { return FixedSize(axis) <= 0; }
    float Limit(int axis, float size) const { return Clamp(size, minSize[axis], maxSize[axis]); }
    float PreferredWidth() const;
    float PreferredHeight(float width) const;

    /// Resizes the node without making it fixed.
    void Assign(Vec2 size);
    /// The position that puts the node's rectangle on `slot`, which is in its parent's space.
    Vec2 PositionFor(const Rect& slot) const;
    /// For a node that no layout places: sizes its automatic axes to its content.
    void FitToContent();

private:
    friend class LayoutGroup;

    /// Where a layout group last sent the node.
    struct Placement {
        const void* group = nullptr;
        int pass = 0;
        Vec2 position;
    };

    float FixedSize(int axis) const;

    Vec2 _fixed;
    Vec2 _assigned;
    Placement _placement;
};

} // namespace vg
