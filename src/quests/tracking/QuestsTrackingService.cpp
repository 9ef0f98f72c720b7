/*
 * Routes quest progress to the stored counters. Each command from the router either raises a best
 * value or adds to a total, depending on its type, while kills come in by direct call through
 * `AddKills`.
 */
#include "quests/tracking/QuestsTrackingService.h"

#include "base/signals/Router.h"
#include "core/messages/QuestMessages.h"
#include "data/quests/QuestsDataRepo.h"

#include <algorithm>

namespace vg {

QuestsTrackingService::QuestsTrackingService(Deps deps) : _deps(deps) {
    // The handler captures `this`, so the subscription is kept in `_route`, a member.
    _route = _deps.router.Subscribe<TrackQuestCommand>([this](const TrackQuestCommand& command) {
        if (IsHighWaterMarkType(command.type))
            _deps.quests.UpdateHighWaterMark(command.type, command.value);
        else
            _deps.quests.AddValue(command.type, command.value);
    });
}

void QuestsTrackingService::AddKills(std::string_view enemyId, int amount) { _deps.quests.AddKills(enemyId, amount); }

bool QuestsTrackingService::IsHighWaterMarkType(ChallengeType type) {
    using enum ChallengeType;
    // A new type that reports a level reached, not an amount gained, belongs here. Reports of 5
    // and then 3 leave a best at 5, but would bring a total to 8.
    constexpr ChallengeType Bests[] = {XpLevel,
                                       EquipSingleQuality,
                                       EquipSingleLevel,
                                       EquipFullSetQuality,
                                       EquipFullSetLevel,
                                       ChapterCleared,
                                       GetSingleQuality,
                                       GetSingleLevel,
                                       ReachSkyscraperFloor,
                                       EquipSingleQualityRune,
                                       EquipFullSetQualityRune,
                                       GetSingleQualityRune};
    return std::ranges::count(Bests, type) > 0;
}

} // namespace vg
