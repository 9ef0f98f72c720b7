#pragma once

#include "base/Subscription.h"
#include "meta/tutorial/UnlockProviders.h"
#include "ui/popups/HighlightPopupData.h"
#include "ui/widgets/HighlightTargetId.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

namespace vg {

class Resolver;
class Router;

/// One tap of a tour.
struct TourStep {
    /// The steps are a table, so what they do is given the menu's services.
    using Hook = void (*)(Resolver&);

    HighlightTargetId target;
    HighlightVisualSettings look;
    /// The funnel's steps are this name with "_visible" and "_end", at this number and the next. Empty for a step that
    /// only leads the way, which the funnel doesn't count.
    std::string_view funnelName;
    int funnelIndex;
    /// Stops and frees the list that the target is in.
    void (*setScrolling)(bool enabled) = nullptr;
    /// The tour ends here if the tap would not do what it is meant to teach.
    bool (*isPossible)(Resolver&) = nullptr;
    Hook onTapped = nullptr;
    /// Played only when this trigger's tour came first in the same opening of the lobby, and left the player on its
    /// screen.
    std::optional<FtueTriggerId> afterTourOf;
    /// Part of one sequence with the step before: whether it can be played is known before that step shows, and when
    /// it can't, neither of them shows.
    bool followsAtOnce = false;
    /// Once the highlight of a tapped step has gone.
    Hook onClosed = nullptr;
    /// Shown by the same highlight as the step before, a moment after its tap, where the tap leads on to it.
    bool inSameHighlight = false;
    /// How the log names this step's stage when something unexpected goes wrong in it; an error of a step without
    /// one is the whole tour's.
    std::string_view stage = {};
};

/// Leads the player through the first use of a feature, on its real screens.
struct Tour {
    FtueTriggerId trigger;
    /// For the log.
    std::string_view name;
    std::span<const TourStep> steps;
    /// The steps that open the tour; a later one that can't be found is logged as a step of the tour left out.
    std::size_t openingSteps = 1;
    /// For a tour that leads up to something the player does: subscribes to the message that says it is done. Once
    /// the opening steps have played, such a tour is over when that message comes, however its later steps went; a
    /// tour that ends within its opening steps does not wait for it. Null for a tour that is over with its steps.
    Subscription (*endsWith)(Router& router, std::function<void()> done) = nullptr;
    /// When that message has come, before the tour counts as seen.
    TourStep::Hook onDone = nullptr;
};

/// Null for a feature that has none.
const Tour* FindTour(FtueTriggerId trigger);

} // namespace vg
