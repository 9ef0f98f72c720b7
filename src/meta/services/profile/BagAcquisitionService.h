#pragma once

#include "base/Subscription.h"

#include <cstdint>
#include <string_view>

namespace vg {

class ITimestampProvider;
class KeyValueSettings;
class Router;
struct ItemGrantedCommand;

/// Notes on the device when each kind of reward was last granted, on the game's clock, so that the bag can show the
/// newest first however the calendar was turned.
class BagAcquisitionService final {
public:
    struct Deps {
        KeyValueSettings& settings;
        ITimestampProvider& clock;
        Router& router;
    };
    explicit BagAcquisitionService(Deps deps);

    /// Unix seconds; 0 for what was never granted.
    std::int64_t GetAcquisitionTime(std::string_view configId) const;

private:
    void Stamp(const ItemGrantedCommand& granted);

    Deps _deps;
    Subscription _grants;
};

} // namespace vg
