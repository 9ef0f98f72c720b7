#pragma once

#include "base/container/Handler.h"

namespace vg {

class BasicRewardHandler;
class ILiveopsService;
class ZadireduBoardService;
class ZadireduMilestoneService;

/// At the dice board's end, from its badge: pays the milestones reached and the fragments' chest, and lets the event
/// finish.
class ZadireduSettleHandler final : public Handler {
public:
    struct Deps {
        ZadireduMilestoneService& milestones;
        ZadireduBoardService& board;
        Factory<BasicRewardHandler> rewards;
        ILiveopsService& liveops;
    };
    explicit ZadireduSettleHandler(Deps deps) : _deps(deps) {}

    Task<> Execute();

private:
    Deps _deps;
};

} // namespace vg
