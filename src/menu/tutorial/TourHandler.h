#pragma once

#include "base/container/Handler.h"
#include "menu/tutorial/Tours.h"

#include <set>
#include <vector>

namespace vg {

class FtueTriggerService;
class HighlightTargets;
class Node;
class PopupLoader;
class Router;

/// Plays one tour. It never waits for a tap that the player can't make: then it ends early. However it ends, the tour
/// counts as seen, so that it is never offered twice.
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

    /// Completes when the popups that the tour led into have closed too, or, for a tour that ends with something the
    /// player does, once that is done. `toursBefore` are the triggers whose tours
    /// come before this one in the same opening of the lobby.
    Task<> Execute(Tour tour, std::set<FtueTriggerId> toursBefore);

private:
    enum class StepEnd { Tapped, Pointless, OutOfSight };

    struct GroupEnd {
        StepEnd end = StepEnd::Tapped;
        /// The step that ended the group early.
        std::size_t failed = 0;
    };

    /// True once the tour's opening steps have played.
    Task<bool> PlaySteps(Tour tour, std::set<FtueTriggerId> toursBefore);
    /// Steps that share one highlight, the first of them found before it shows.
    Task<GroupEnd> PlayGroup(std::vector<TourStep> steps);
    /// A funnel step of the tour, for a step that the funnel counts.
    void Report(const TourStep& step, std::string_view suffix, int index);
    [[nodiscard]] bool IsPossible(const TourStep& step) const;
    /// The first of the steps that follow the one at `index` at once that can't be played; none when all can.
    [[nodiscard]] HighlightTargetId FollowerThatCantPlay(const Tour& tour, std::size_t index) const;
    /// Null while it is missing, out of sight or switched off.
    Node* FindTappable(HighlightTargetId id) const;

    Deps _deps;
};

} // namespace vg
