#pragma once

#include "base/container/Handler.h"
#include "menu/tutorial/Tours.h"

namespace vg {

class FtueTriggerService;
class HighlightTargets;
class Node;
class PopupLoader;
class Router;

/// Plays one tour. It never waits for a tap that the player can't make: then it ends early, and counts as seen.
class TourHandler final : public Handler {
public:
    struct Deps {
        HighlightTargets& targets;
        PopupLoader& popups;
        FtueTriggerService& triggers;
        Router& router;
        Resolver& services;
    };
    explicit TourHandler(Deps deps) : _deps(deps) {}

    /// Completes when the popups that the tour led into have closed too.
    Task<> Execute(Tour tour);

private:
    Task<> PlaySteps(Tour tour);
    /// True when the player has tapped the target.
    Task<bool> PlayStep(TourStep step);
    /// Null while it is missing, out of sight or switched off.
    Node* FindTappable(HighlightTargetId id) const;

    Deps _deps;
};

} // namespace vg
