#include "quests/InstallQuests.h"

#include "base/container/Scope.h"
#include "quests/QuestsAnalytics.h"
#include "quests/QuestsTrackingService.h"

namespace vg {

void InstallQuests(Scope& scope) {
    scope.Add<QuestsTrackingService>().As<IEnemyKillStatService>().Eager();
    scope.Add<QuestsAnalytics>();
}

} // namespace vg
