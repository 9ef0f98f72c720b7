#pragma once

#include "engine/render/DrawList.h"

namespace vg {

/// A cross-section of a ribbon.
struct RibbonPoint {
    Vec2 position;
    float width = 0;
    Color color;
    /// How far along the sprite it is: each whole number begins another copy. It must not fall along the ribbon.
    float u = 0;
};

/// Draws a band through the points, with the sprite's width running along it.
void DrawRibbon(DrawList& list, const Sprite* sprite, std::span<const RibbonPoint> points, const Paint& paint);

} // namespace vg
