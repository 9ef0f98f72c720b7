#pragma once

namespace vg {

class DrawList;

/// A service that draws over the world, in the order of registration.
class IOverlay {
public:
    virtual ~IOverlay() = default;
    /// The list's view is the screen, in canvas units from the bottom left.
    virtual void Draw(DrawList& list) = 0;
};

} // namespace vg
