/*
 * Keeps the one-way flags of the tutorial: each starts as false, and the methods here only ever
 * set it to true. Introductions and gifts have a bool each, with a reader and a marker, while
 * other triggers are kept by name in a set. The repo only remembers; showing an introduction or
 * handing over a gift is left to the caller.
 */
#pragma once

#include "base/records/Reflect.h"
#include "config/tables/ValueRanges.h"
#include "data/common/ClaimedSet.h"
#include "data/store/DataRepo.h"

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>

namespace vg {

/// Which introductions of the first sessions the player has seen, and which one-time gifts have been given.
struct FtueData {
    int dataVersion = 0;
    bool shopIntroSeen = false;
    bool equipmentIntroSeen = false;
    // Though it stands among the introductions, this records a gift, as heroShardGiven does.
    bool shopKeyGiven = false;
    bool patrolIntroSeen = false;
    bool quickEarnIntroSeen = false;
    bool sevenDayChallengeIntroSeen = false;
    bool questsIntroSeen = false;
    bool trialIntroSeen = false;
    bool bagSeen = false;
    bool bargainerSeen = false;
    bool heroShardGiven = false;
    // A set of names lets a new trigger be remembered without a new field, but a trigger that is
    // renamed counts as unseen again.
    ClaimedSet<std::string> seenTriggers; ///< By the name of their `FtueTriggerId`.
};
// A new flag must be listed here too, or code that works by reflection won't see it.
BOOST_DESCRIBE_STRUCT(FtueData, (),
                      (dataVersion, shopIntroSeen, equipmentIntroSeen, shopKeyGiven, patrolIntroSeen,
                       quickEarnIntroSeen, sevenDayChallengeIntroSeen, questsIntroSeen, trialIntroSeen, bagSeen,
                       bargainerSeen, heroShardGiven, seenTriggers))
VG_DESCRIBE_RANGES(FtueData, {"seenTriggers", 0, ValueRanges::Holdings})

/// What the tutorial has shown and given so far.
class FtueDataRepo final : public DataRepo<FtueData> {
public:
    using DataRepo::DataRepo;

    // Asking doesn't mark: the answer stays false until the matching Mark method is called.
    bool HasSeenShopIntro() const { return _runtimeData.shopIntroSeen; }
    void MarkShopIntroSeen() { Store(_runtimeData.shopIntroSeen, true); }
    bool HasSeenEquipmentIntro() const { return _runtimeData.equipmentIntroSeen; }
    void MarkEquipmentIntroSeen() { Store(_runtimeData.equipmentIntroSeen, true); }
    bool HasSeenPatrolIntro() const { return _runtimeData.patrolIntroSeen; }
    void MarkPatrolIntroSeen() { Store(_runtimeData.patrolIntroSeen, true); }
    bool HasSeenQuickEarnIntro() const { return _runtimeData.quickEarnIntroSeen; }
    void MarkQuickEarnIntroSeen() { Store(_runtimeData.quickEarnIntroSeen, true); }
    bool HasSeenSevenDayChallengeIntro() const { return _runtimeData.sevenDayChallengeIntroSeen; }
    void MarkSevenDayChallengeIntroSeen() { Store(_runtimeData.sevenDayChallengeIntroSeen, true); }
    bool HasSeenQuestsIntro() const { return _runtimeData.questsIntroSeen; }
    void MarkQuestsIntroSeen() { Store(_runtimeData.questsIntroSeen, true); }
    bool HasSeenTrialIntro() const { return _runtimeData.trialIntroSeen; }
    void MarkTrialIntroSeen() { Store(_runtimeData.trialIntroSeen, true); }
    bool HasSeenBag() const { return _runtimeData.bagSeen; }
    void MarkBagSeen() { Store(_runtimeData.bagSeen, true); }
    bool HasSeenBargainer() const { return _runtimeData.bargainerSeen; }
    void MarkBargainerSeen() { Store(_runtimeData.bargainerSeen, true); }

    bool HasGivenShopKey() const { return _runtimeData.shopKeyGiven; }
    // Records the gift and no more; no key is added to the player's inventory here.
    void MarkShopKeyGiven() { Store(_runtimeData.shopKeyGiven, true); }
    bool HasGivenHeroShard() const { return _runtimeData.heroShardGiven; }
    void MarkHeroShardGiven() { Store(_runtimeData.heroShardGiven, true); }

    bool HasSeenTrigger(std::string_view triggerId) const { return _runtimeData.seenTriggers.contains(triggerId); }
    // The result of the insert decides whether to commit, unlike the flags above, which are stored
    // on each call.
    void MarkTriggerSeen(std::string_view triggerId) { CommitIf(_runtimeData.seenTriggers.insert(triggerId)); }

private:
    /// From the chapters played, as the game gets ready.
    bool IsRebuiltLater() const override { return true; }
};

} // namespace vg
