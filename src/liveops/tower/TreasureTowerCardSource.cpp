/*
 * Describes the tower's hero card and lets the tower's service decide whether it is active;
 * opening is left to the popup's handler.
 */
#include "liveops/tower/TreasureTowerCardSource.h"

#include "liveops/tower/TreasureTowerPopupHandler.h"
#include "liveops/tower/TreasureTowerService.h"

namespace vg {

HeroCardSourceInfo TreasureTowerCardSource::Describe() const {
    return {HeroCardPlace::Skyscraper, "Common/Skyscraper", "GetHeroCards/ClimbHigherForBiggerCard", "sidemodes/tower",
            MainMenuTab::Trial};
}

// Only the yes or no matters here; the reason is dropped.
bool TreasureTowerCardSource::IsActive() const {
    std::string reason;
    return _deps.tower.IsFeatureEnabled(reason);
}

// Empty when the tower is enabled, otherwise the service's reason wrapped for display.
std::optional<ShowGlobalInfoCommand> TreasureTowerCardSource::Refusal() const {
    std::string reason;
    if (_deps.tower.IsFeatureEnabled(reason)) return std::nullopt;
    return ShowGlobalInfoCommand{std::move(reason)};
}

void TreasureTowerCardSource::Open() { _deps.popup.Execute(); }

} // namespace vg
