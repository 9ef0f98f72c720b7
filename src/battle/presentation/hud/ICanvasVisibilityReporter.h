#pragma once

namespace vg {

/// A piece of the battle's screen that needs the popup canvas while it shows.
class ICanvasVisibilityReporter {
public:
    virtual ~ICanvasVisibilityReporter() = default;
    virtual bool IsVisible() const = 0;
};

} // namespace vg
