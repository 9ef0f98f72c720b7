#pragma once

namespace vg {

/// What a booster pass adds to the idle patrol while it runs.
class IVeilgateBoosterProvider {
public:
    virtual ~IVeilgateBoosterProvider() = default;
    /// Multiplies what the patrol gathers; exactly 1 without a booster.
    virtual float GetVeilgateMultiplier() const = 0;
    /// The limit of the patrol's energy-paid quick earnings in a game day, given its own.
    virtual int GetVeilgateMaxCap(int currentCap) const = 0;
};

} // namespace vg
