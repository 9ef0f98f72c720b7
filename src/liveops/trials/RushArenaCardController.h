#pragma once

#include "base/container/Handler.h"
#include "liveops/trials/SideModeCard.h"

namespace vg {

class Router;
class RushArenaAnalytics;
class RushArenaHandler;
class RushArenaService;
struct RushArenaCardViewData;

/// The race's card on the trial screen: the day's tickets, the time left of the day and of the race, or until the next
/// race; grey, with the reason on a tap, while it can't be played.
class RushArenaCardController final : public SideModeCard {
public:
    struct Deps {
        RushArenaService& race;
        RushArenaAnalytics& funnel;
        Factory<RushArenaHandler> popup;
        Router& router;
    };
    RushArenaCardController(Node& node, Deps deps);

    /// The race is on, and a ticket is left or today's entries haven't been looked at.
    bool HasNotification() const;

private:
    void OnUpdate() override;
    void OnTapped();
    void ShowTimes(const RushArenaCardViewData& view);

    Deps _deps;
    Countdown _raceTimer;
};

} // namespace vg
