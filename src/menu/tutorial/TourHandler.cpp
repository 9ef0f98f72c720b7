#include "menu/tutorial/TourHandler.h"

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

} // namespace

Task<> TourHandler::Execute(Tour tour, std::set<FtueTriggerId> toursBefore) {
    bool played = true;
    try {
        played = co_await PlaySteps(tour, std::move(toursBefore));
    } catch (const std::exception& error) {
        GameLogger::LogError("FTUE", "[{0}] Unexpected error: {1}", tour.name, error.what());
    }
    if (played) _deps.triggers.MarkSeen(tour.trigger);
    co_await GetScheduler().WaitUntil([this] { return !_deps.popups.HasAnyActivePopup(); });
}

Task<bool> TourHandler::PlaySteps(Tour tour, std::set<FtueTriggerId> toursBefore) {
    for (std::size_t index = 0; index < tour.steps.size(); ++index) {
        const TourStep& step = tour.steps[index];
        if (step.afterTourOf && !toursBefore.contains(*step.afterTourOf)) continue;
        // The steps that follow this one at once are looked at before it shows: where one can't be played, none shows.
        const HighlightTargetId missing =
            IsPossible(step) ? FollowerThatCantPlay(tour, index) : HighlightTargetId::None;
        const bool cutShort = missing != HighlightTargetId::None;
        const StepEnd end = cutShort ? StepEnd::Pointless : co_await PlayStep(step);
        if (end == StepEnd::Tapped) continue;
        GameLogger::LogWarning("FTUE", "[{0}] {1} not found, skipping FTUE{2}", tour.name,
                               EnumName(cutShort ? missing : step.target), index < tour.openingSteps ? "" : " step");
        co_return end == StepEnd::Pointless;
    }
    co_return true;
}

Task<TourHandler::StepEnd> TourHandler::PlayStep(TourStep step) {
    if (!IsPossible(step)) co_return StepEnd::Pointless;
    Scheduler& scheduler = GetScheduler();
    float lastSeen = scheduler.UnscaledTime();
    const auto isLost = [&] {
        if (FindTappable(step.target)) lastSeen = scheduler.UnscaledTime();
        return scheduler.UnscaledTime() - lastSeen > PatienceSeconds;
    };
    co_await scheduler.WaitUntil([&] { return FindTappable(step.target) || isLost(); });
    Node* target = FindTappable(step.target);
    if (!target) co_return StepEnd::OutOfSight;

    Guard scrollLock;
    if (step.setScrolling) {
        step.setScrolling(false);
        scrollLock = Guard([&step] { step.setScrolling(true); });
    }
    const std::string name(step.funnelName);
    const auto report = [this, name](std::string_view suffix, int index) {
        if (!name.empty()) _deps.router.Publish(FTUEStepCommand{name + std::string(suffix), index});
    };
    report("_visible", step.funnelIndex);

    const TaskSource<> tapped;
    const auto onTapped = [this, step, report, tapped] {
        tapped.Complete();
        report("_end", step.funnelIndex + 1);
        if (step.onTapped) step.onTapped(_deps.services);
    };
    // Leaving this function takes the highlight down.
    const Task<bool> highlight = _deps.popups.ShowUntilClosed<HighlightPopup>(
        PopupKeys::HighlightPopup,
        {.steps = {{.target = *target, .visualSettings = step.look, .onStepCompleted = Bind(onTapped)}}});
    co_await scheduler.WaitUntil([&] { return !highlight.IsPending() || (tapped.IsPending() && isLost()); });
    if (tapped.IsPending()) co_return StepEnd::OutOfSight;
    if (step.onClosed) step.onClosed(_deps.services);
    co_return StepEnd::Tapped;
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
