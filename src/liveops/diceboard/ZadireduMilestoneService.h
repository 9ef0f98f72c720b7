/*
 * Declares the dice board's milestone track, whose points and claims are kept in the board's save.
 */
#pragma once

#include "liveops/diceboard/ZadireduEventConfig.h"
#include "liveops/events/EventMilestoneTrack.h"

namespace vg {

class ZadireduBoardDataRepo;
class ZadireduLiveopsService;

/// The dice board's milestones, reached by the season's event points.
class ZadireduMilestoneService final : public EventMilestoneTrack<ZadireduMilestoneStep> {
public:
    struct Deps {
        ZadireduLiveopsService& feature;
        ZadireduBoardDataRepo& data;
        const RewardFactory& rewards;
        RewardGrantService& grants;
    };
    explicit ZadireduMilestoneService(Deps deps);

    // The active season's config, asked of the feature each time. It can be null, so check it
    // before use.
    const ZadireduEventConfig* Config() const;
    int GetEventPoints() const { return GetTotal(); }

private:
    Deps _deps;
};

} // namespace vg
