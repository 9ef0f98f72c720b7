#pragma once

#include "base/Guard.h"
#include "base/signals/Signal.h"

namespace vg {

/// Lets a popup keep the menu's header, with its currencies, in front of itself.
class HeaderOverlay final {
public:
    /// The header stays raised until the last guard is gone. `ease` fades it in and out.
    Guard Open(bool ease = true) {
        if (++_holders == 1) OnRaisedChanged.Emit(true, ease);
        return Guard([this, ease] {
            if (--_holders == 0) OnRaisedChanged.Emit(false, ease);
        });
    }

    /// Raised or not, and eased or not.
    Signal<bool, bool> OnRaisedChanged;

private:
    int _holders = 0;
};

} // namespace vg
