#include "menu/tutorial/TourHandler.h"

#include "base/Guard.h"
#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"
#include "base/signals/Router.h"
#include "base/tasks/Scheduler.h"
#include "core/messages/TrackingMessages.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScreenSpace.h"
#include "meta/tutorial/FtueTriggerService.h"
#include "ui/popups/HighlightPopup.h"
#include "ui/popups/PopupKeys.h"
#include "ui/popups/PopupLoader.h"
#include "ui/widgets/HighlightTarget.h"

namespace vg {
namespace {

/// How long a target may take to arrive, or be away, before the tour gives up on it.
constexpr float PatienceSeconds = 1.5f;
/// Between the tap on one step's control and the next step of the same highlight.
constexpr float DelayBetweenSteps = 0.4f;

} // namespace

Task<> TourHandler::Execute(Tour tour, std::set<FtueTriggerId> toursBefore) {
    // Subscribed before anything shows: what ends the tour counts at any moment of it.
    const TaskSource<> done;
    const Subscription ending =
        tour.endsWith ? tour.endsWith(_deps.router, [done] { done.Complete(); }) : Subscription();
    bool opened = false;
    try {
        opened = co_await PlaySteps(tour, std::move(toursBefore));
    } catch (const std::exception& error) {
        GameLogger::LogError("FTUE", "[{0}] Unexpected error: {1}", tour.name, error.what());
    }
    if (tour.endsWith) {
        // A player who closes every popup without doing it would be left behind the blocker: that ends the wait too.
        if (opened)
            co_await GetScheduler().WaitUntil(
                [this, done] { return !done.IsPending() || !_deps.popups.HasAnyActivePopup(); });
        if (opened && !done.IsPending() && tour.onDone) tour.onDone(_deps.services);
        _deps.triggers.MarkSeen(tour.trigger);
        co_return;
    }
    _deps.triggers.MarkSeen(tour.trigger);
    co_await GetScheduler().WaitUntil([this] { return !_deps.popups.HasAnyActivePopup(); });
}

Task<bool> TourHandler::PlaySteps(Tour tour, std::set<FtueTriggerId> toursBefore) {
    for (std::size_t index = 0; index < tour.steps.size();) {
        const TourStep& step = tour.steps[index];
        if (step.afterTourOf && !toursBefore.contains(*step.afterTourOf)) {
            ++index;
            continue;
        }
        HighlightTargetId missing = HighlightTargetId::None;
        std::vector<TourStep> group{step};
        GroupEnd end{StepEnd::Pointless, 0};
        try {
            // The steps that follow this one at once are looked at before it shows: where one can't be played, none
            // shows.
            missing = IsPossible(step) ? FollowerThatCantPlay(tour, index) : HighlightTargetId::None;
            if (missing == HighlightTargetId::None && IsPossible(step))
                while (index + group.size() < tour.steps.size() && tour.steps[index + group.size()].inSameHighlight &&
                       IsPossible(tour.steps[index + group.size()]))
                    group.push_back(tour.steps[index + group.size()]);
            if (missing == HighlightTargetId::None && IsPossible(step)) end = co_await PlayGroup(group);
        } catch (const std::exception& error) {
            if (step.stage.empty()) throw;
            // The stage ends the tour's steps; the tour still counts as seen.
            GameLogger::LogError("FTUE", "[{0}] Unexpected error in {1}: {2}", tour.name, step.stage, error.what());
            co_return index >= tour.openingSteps;
        }
        if (end.end == StepEnd::Tapped) {
            index += group.size();
            continue;
        }
        const std::size_t failed = index + end.failed;
        GameLogger::LogWarning("FTUE", "[{0}] {1} not found, skipping FTUE{2}", tour.name,
                               EnumName(missing != HighlightTargetId::None ? missing : tour.steps[failed].target),
                               failed < tour.openingSteps ? "" : " step");
        co_return failed >= tour.openingSteps;
    }
    co_return true;
}

Task<TourHandler::GroupEnd> TourHandler::PlayGroup(std::vector<TourStep> steps) {
    // Shared with the highlight's callbacks, which the popup may outlive this task to hold.
    struct Progress {
        std::vector<TourStep> steps;
        /// Only the step on show counts: the next one's control may arrive during the pause between them.
        std::size_t current = 0;
        float lastSeen = 0;
        /// The step whose list is stopped.
        std::optional<std::size_t> stopped;
    };
    Scheduler& scheduler = GetScheduler();
    const auto progress = std::make_shared<Progress>(Progress{std::move(steps), 0, scheduler.UnscaledTime(), {}});
    const auto isLost = [this, progress, &scheduler] {
        const std::size_t current = progress->current;
        if (current >= progress->steps.size() || FindTappable(progress->steps[current].target))
            progress->lastSeen = scheduler.UnscaledTime();
        return scheduler.UnscaledTime() - progress->lastSeen > PatienceSeconds;
    };
    const TourStep& leader = progress->steps.front();
    co_await scheduler.WaitUntil([&] { return FindTappable(leader.target) || isLost(); });
    Node* first = FindTappable(leader.target);
    if (!first) co_return GroupEnd{StepEnd::OutOfSight, 0};

    std::vector<HighlightStep> highlights;
    for (std::size_t index = 0; index < progress->steps.size(); ++index) {
        Node* target = index == 0 ? first : _deps.targets.Find(progress->steps[index].target);
        if (!target) co_return GroupEnd{StepEnd::OutOfSight, index};
        highlights.push_back({.target = *target, .visualSettings = progress->steps[index].look});
    }
    // A list that a step stopped is let go again, however the step ends.
    const Guard release([progress] {
        if (const auto stopped = std::exchange(progress->stopped, std::nullopt))
            progress->steps[*stopped].setScrolling(true);
    });
    for (std::size_t index = 0; index < highlights.size(); ++index) {
        highlights[index].onBeforeHighlight = Bind([this, progress, index] {
            const TourStep& step = progress->steps[index];
            progress->lastSeen = GetScheduler().UnscaledTime();
            if (step.setScrolling) {
                step.setScrolling(false);
                progress->stopped = index;
            }
            Report(step, "_visible", step.funnelIndex);
        });
        highlights[index].onStepCompleted = Bind([this, progress, index] {
            const TourStep& step = progress->steps[index];
            progress->current = index + 1;
            if (progress->stopped == index) {
                progress->stopped.reset();
                step.setScrolling(true);
            }
            Report(step, "_end", step.funnelIndex + 1);
            if (step.onTapped) step.onTapped(_deps.services);
        });
    }
    // Leaving this function takes the highlight down.
    const Task<bool> highlight = _deps.popups.ShowUntilClosed<HighlightPopup>(
        PopupKeys::HighlightPopup, {.steps = std::move(highlights), .delayBetweenSteps = DelayBetweenSteps});
    co_await scheduler.WaitUntil(
        [&] { return !highlight.IsPending() || (progress->current < progress->steps.size() && isLost()); });
    if (progress->current < progress->steps.size()) co_return GroupEnd{StepEnd::OutOfSight, progress->current};
    for (const TourStep& step : progress->steps)
        if (step.onClosed) step.onClosed(_deps.services);
    co_return GroupEnd{};
}

void TourHandler::Report(const TourStep& step, std::string_view suffix, int index) {
    if (!step.funnelName.empty())
        _deps.router.Publish(FTUEStepCommand{std::string(step.funnelName) + std::string(suffix), index});
}

HighlightTargetId TourHandler::FollowerThatCantPlay(const Tour& tour, std::size_t index) const {
    for (std::size_t next = index + 1; next < tour.steps.size() && tour.steps[next].followsAtOnce; ++next)
        if (!IsPossible(tour.steps[next])) return tour.steps[next].target;
    return HighlightTargetId::None;
}

bool TourHandler::IsPossible(const TourStep& step) const { return !step.isPossible || step.isPossible(_deps.services); }

Node* TourHandler::FindTappable(HighlightTargetId id) const {
    Node* node = _deps.targets.Find(id);
    if (!node || !IsShown(*node) || AnyGroup(*node, &PanelGroup::IsGreyed, true)) return nullptr;
    const Button* button = node->TryGet<Button>();
    if (button && !button->IsInteractable()) return nullptr;
    return VisibleScreenRect(*node).Contains(ScreenRect(*node).Center()) ? node : nullptr;
}

} // namespace vg
