#pragma once

namespace vg {

/// Whether the player owns the pass that removes adverts: rewarded ones pay without playing, and interstitials
/// never come.
class IAdFreePass {
public:
    virtual ~IAdFreePass() = default;
    virtual bool IsAdFree() = 0;
};

} // namespace vg
