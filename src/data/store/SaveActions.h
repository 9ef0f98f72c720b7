#pragma once

#include "base/Guard.h"

namespace vg {

/// Marks the changes that belong to one action, when they span frames: a purchase that waits for the store between
/// taking the money and handing over the goods. While an action is open, no save point passes and no upload reads the
/// records, so its changes reach the disk and the cloud together, in one commit, or not at all.
///
///     const Guard action = _deps.saveActions.Begin();
///     _deps.inventory.RemoveGems(price);
///     co_await ...;
///     _deps.grants.Grant(goods, "offer");
///
/// Changes made within one frame need none of this: a save point comes between frames only. Keep an action short,
/// since nothing is saved while it lasts, and end it on every way out, which a Guard does.
class SaveActions final {
public:
    [[nodiscard]] Guard Begin() {
        ++_open;
        return Guard([this] { --_open; });
    }
    bool IsOpen() const { return _open > 0; }

private:
    int _open = 0;
};

} // namespace vg
