#pragma once

#include "base/math/Math.h"

namespace vg {

/// An amount that is already credited but still flying towards its counter on the screen. Never saved.
template <class Count> class DisplayQueue final {
public:
    void Add(Count amount) { _inFlight = SaturatingAdd(_inFlight, amount); }
    void Drain(Count amount) { _inFlight = Remainder(_inFlight, amount); }
    void Clear() { _inFlight = 0; }
    bool IsEmpty() const { return _inFlight == 0; }

    /// What the counter shows while the player holds `held`.
    Count Shown(Count held) const { return Remainder(held, _inFlight); }

private:
    static Count Remainder(Count whole, Count part) {
        return whole > part ? SaturatingAdd(whole, SaturatingMultiply(part, -1)) : 0;
    }

    Count _inFlight = 0;
};

} // namespace vg
