#pragma once

namespace vg {

/// The bang and the flash of a bomb.
class IBombView {
public:
    virtual ~IBombView() = default;
    virtual void TriggerBomb() = 0;
};

} // namespace vg
