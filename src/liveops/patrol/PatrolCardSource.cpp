#include "liveops/patrol/PatrolCardSource.h"

#include "core/text/Loc.h"
#include "core/text/LocKeys.h"
#include "core/time/ITimestampProvider.h"
#include "data/events/PatrolDataRepo.h"
#include "liveops/patrol/PatrolHandler.h"
#include "meta/tutorial/IFTUEService.h"

namespace vg {

HeroCardSourceInfo PatrolCardSource::Describe() const {
    return {HeroCardPlace::VeilgateWatch, "GetHeroCards/VeilgateWatch", "GetHeroCards/TuneInDailyForA", "icons/patrol"};
}

bool PatrolCardSource::IsActive() const { return _deps.ftue.HasSeenPatrolIntro(); }

// As from its badge: once the patrol has been claimed, its time is paid for, so it waits for a clock to trust.
std::optional<ShowGlobalInfoCommand> PatrolCardSource::Refusal() const {
    if (!IsActive()) return ShowGlobalInfoCommand{Loc::Get("GetHeroCards/VeilgateWatchIsNotUnlocked")};
    if (_deps.data.GetLastClaimTimestamp() != 0 && !_deps.clock.TryGetUtcNow())
        return ShowGlobalInfoCommand{Loc::Get(LocKeys::NoTrustedTime(_deps.clock))};
    return std::nullopt;
}

void PatrolCardSource::Open() { _deps.tasks.Spawn(Visit(_deps.popup)); }

} // namespace vg
