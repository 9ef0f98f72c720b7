#pragma once

#include "base/container/Handler.h"

namespace vg {

class BasicRewardHandler;
class ILiveopsService;
class ItemWheelAnalytics;
class ItemWheelMilestoneService;

/// At the wheel's end, from its badge: pays the chests that are left and lets the event finish.
class ItemWheelSettleHandler final : public Handler {
public:
    struct Deps {
        ItemWheelMilestoneService& milestones;
        const ItemWheelAnalytics& analytics;
        Factory<BasicRewardHandler> rewards;
        ILiveopsService& liveops;
    };
    explicit ItemWheelSettleHandler(Deps deps) : _deps(deps) {}

    Task<> Execute();

private:
    Deps _deps;
};

} // namespace vg
