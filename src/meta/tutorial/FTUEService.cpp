#include "meta/tutorial/FTUEService.h"

#include "base/files/KeyValueSettings.h"
#include "base/signals/Router.h"
#include "data/loadout/EvolutionRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "platform/analytics/IAnalyticsService.h"

namespace vg {

FTUEService::FTUEService(Deps deps)
    : _deps(deps), _steps(deps.router.Subscribe<FTUEStepCommand>(this, &FTUEService::ReportOnce)) {}

bool FTUEService::HasSeenGameIntroduction() const { return _deps.inventory.GetData().exp > 0; }

bool FTUEService::HasSeenEvolutionIntro() const {
    return HasSeenGameIntroduction() && _deps.evolution.GetData().evolutionLevels > 0;
}

void FTUEService::ReportOnce(const FTUEStepCommand& step) {
    // Kept with the device's settings, so that a new save doesn't count the same player twice.
    _marker.assign("ftue_funnel_").append(step.name);
    if (_deps.settings.HasKey(_marker)) return;
    // The event may report another step, which writes over the kept key.
    const std::string marker = _marker;
    _deps.analytics.LogEvent("ftue_funnel", {{"step_name", step.name}, {"funnel_no", step.index}});
    _deps.settings.SetInt(marker, 1);
}

} // namespace vg
