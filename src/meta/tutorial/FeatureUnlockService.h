#pragma once

#include "base/container/Resolver.h"

#include <string_view>

namespace vg {

class ICustomUnlockProvider;

/// Registered by the prize wheel, in a build that has one.
class IItemWheelStatus {
public:
    virtual ~IItemWheelStatus() = default;
    virtual bool IsActive() const = 0;
};

/// Tells whether the feature that a table names is open, so that no reward is paid that the player can't use yet.
class FeatureUnlockService final {
public:
    struct Deps {
        List<ICustomUnlockProvider> providers;
        List<IItemWheelStatus> wheels;
    };
    explicit FeatureUnlockService(Deps deps) : _deps(std::move(deps)) {}

    /// "Rune", "Hero", "Arena", "RuneWheel" or "Default". Any other feature is locked.
    bool IsFeatureUnlocked(std::string_view feature) const;

private:
    Deps _deps;
};

} // namespace vg
