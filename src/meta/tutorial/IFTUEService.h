#pragma once

#include "core/messages/TrackingMessages.h"

#include <string>
#include <string_view>

namespace vg {

/// What the tutorial has already shown and given.
class IFTUEService {
public:
    virtual ~IFTUEService() = default;

    /// True from the first point of experience on.
    virtual bool HasSeenGameIntroduction() const = 0;
    /// True from the first evolution bought.
    virtual bool HasSeenEvolutionIntro() const = 0;
    /// Stores nothing: the answer above comes from the evolutions bought.
    virtual void MarkEvolutionIntroSeen() = 0;

    virtual bool HasSeenShopIntro() const = 0;
    virtual void MarkShopIntroSeen() = 0;
    virtual bool HasSeenEquipmentIntro() const = 0;
    virtual void MarkEquipmentIntroSeen() = 0;
    virtual bool HasSeenPatrolIntro() const = 0;
    virtual void MarkPatrolIntroSeen() = 0;
    virtual bool HasSeenQuickEarnIntro() const = 0;
    virtual void MarkQuickEarnIntroSeen() = 0;
    virtual bool HasSeenSevenDayChallengeIntro() const = 0;
    virtual void MarkSevenDayChallengeIntroSeen() = 0;
    virtual bool HasSeenQuestsIntro() const = 0;
    virtual void MarkQuestsIntroSeen() = 0;
    virtual bool HasSeenTrialIntro() const = 0;
    virtual void MarkTrialIntroSeen() = 0;
    virtual bool HasSeenBargainer() const = 0;
    virtual void MarkBargainerSeen() = 0;

    virtual bool HasGivenShopKey() const = 0;
    virtual void MarkShopKeyGiven() = 0;
    virtual bool HasGivenHeroShard() const = 0;
    virtual void MarkHeroShardGiven() = 0;

    /// By the name of a `FtueTriggerId`.
    virtual bool HasSeenTrigger(std::string_view triggerId) const = 0;
    virtual void MarkTriggerSeen(std::string_view triggerId) = 0;
};

} // namespace vg
