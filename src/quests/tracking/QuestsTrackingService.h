#pragma once

#include "base/Subscription.h"
#include "core/enums/ChallengeType.h"
#include "quests/tracking/IEnemyKillStatService.h"

namespace vg {

class QuestsDataRepo;
class Router;

/// Folds every `TrackQuestCommand` into the lifetime counter of its type.
class QuestsTrackingService final : public IEnemyKillStatService {
public:
    struct Deps {
        QuestsDataRepo& quests;
        Router& router;
    };
    explicit QuestsTrackingService(Deps deps);

    void AddKills(std::string_view enemyId, int amount) override;

    /// These counters keep the best value reported; all others add up.
    static bool IsHighWaterMarkType(ChallengeType type);

private:
    Deps _deps;
    Subscription _route;
};

} // namespace vg
