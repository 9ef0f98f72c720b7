#pragma once

#include "base/container/Resolver.h"

#include <string_view>

namespace vg {

class ArenaUnlockProvider;
class ICustomUnlockProvider;

/// A feature that the reward fallbacks name and that opens by its own rule, never by the tutorial, such as a timed
/// event while its season runs. The feature's installer registers it.
class IFeatureUnlock {
public:
    virtual ~IFeatureUnlock() = default;
    /// As the settings spell it.
    virtual std::string_view FeatureName() const = 0;
    virtual bool IsFeatureOpen() const = 0;
};

/// Tells whether the feature that a table names is open, so that no reward is paid that the player can't use yet.
class FeatureUnlockService final {
public:
    struct Deps {
        List<ICustomUnlockProvider> providers;
        List<IFeatureUnlock> features;
        const ArenaUnlockProvider& arena;
    };
    explicit FeatureUnlockService(Deps deps) : _deps(std::move(deps)) {}

    /// "Rune" and "Hero", as the tutorial's providers tell; "Arena", as the arena's own provider tells; those
    /// registered as an `IFeatureUnlock`; and "Default". Any other feature is locked.
    bool IsFeatureUnlocked(std::string_view feature) const;

private:
    Deps _deps;
};

} // namespace vg
