#pragma once

#include "base/Lifetime.h"
#include "base/math/Rect.h"

#include <vector>

namespace vg {

class Node;

/// The strips along the top and the bottom of the screen that stay in sight over a popup's shade: the menu's header
/// and its tab bar. A dialog keeps clear of those that are in sight.
class ScreenBands final {
public:
    /// The band counts while it is in sight, against the edge of the screen that it lies nearer to.
    void Add(const Node& band);
    /// What the bands in sight leave of `area`, in screen units.
    Rect Free(Rect area) const;

private:
    std::vector<Handle<const Node>> _bands;
};

} // namespace vg
