/*
 * Looks a feature's name up in turn among the fixed names, the registered features and the
 * tutorial's providers, and the first that says open decides. A registered feature that is closed
 * doesn't end the search.
 */
#include "meta/tutorial/FeatureUnlockService.h"

#include "meta/tutorial/ArenaUnlockProvider.h"
#include "meta/tutorial/UnlockProviders.h"

#include <algorithm>

namespace vg {
namespace {

// Gives an empty name for a trigger that no table can ask for by feature.
std::string_view FeatureOf(FtueTriggerId trigger) {
    switch (trigger) {
    case FtueTriggerId::RuneUnlock: return "Rune";
    case FtueTriggerId::HeroUnlock: return "Hero";
    default: return {};
    }
}

} // namespace

bool FeatureUnlockService::IsFeatureUnlocked(std::string_view feature) const {
    if (feature == "Default") return true;
    if (feature == "Arena") return _deps.arena.IsUnlocked();
    if (std::ranges::any_of(_deps.features, [&](const IFeatureUnlock* unlock) {
            return unlock->FeatureName() == feature && unlock->IsFeatureOpen();
        }))
        return true;
    // Without the check for an empty name, an empty `feature` would equal what `FeatureOf` gives
    // for unmapped triggers, and would open with any of their providers.
    return !feature.empty() && std::ranges::any_of(_deps.providers, [&](const ICustomUnlockProvider* provider) {
        return FeatureOf(provider->TriggerId()) == feature && provider->IsUnlocked();
    });
}

} // namespace vg
