/*
 * Lists the lobby steps for features that have just unlocked, and runs two kinds of them itself:
 * the announcement popup and the one-time gift of hero shards. Tours are passed on to TourHandler.
 * The list starts with the fixed announcements, goes on with what the unlock providers found, and
 * ends with the tours. Nothing shows while it is built: each step holds a lambda that runs later
 * and captures this object, which must therefore still exist by then.
 */
#include "menu/tutorial/TutorialActions.h"

#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"
#include "base/signals/Router.h"
#include "base/tasks/When.h"
#include "config/tables/FindRow.h"
#include "core/messages/TrackingMessages.h"
#include "core/text/Loc.h"
#include "engine/render/SpriteLibrary.h"
#include "menu/tutorial/TourHandler.h"
#include "meta/kit/rewards/RewardDisplayService.h"
#include "meta/kit/rewards/RewardPopup.h"
#include "meta/services/heroes/HeroService.h"
#include "meta/services/rewards/RewardGrantService.h"
#include "meta/tutorial/FtueTriggerService.h"
#include "meta/tutorial/IFTUEService.h"
#include "ui/popups/NewFeaturesPopup.h"
#include "ui/popups/PopupKeys.h"
#include "ui/popups/PopupLoader.h"
#include "ui/widgets/HighlightTarget.h"

namespace vg {
namespace {

using enum FtueTriggerId;

constexpr float PauseSeconds = 0.5f;

constexpr const char* JoeHeroId = "hero_joe";
constexpr int ShardAmount = 10;
// Granted as hero XP, though the log calls it hero scrolls.
constexpr int HeroScrollAmount = 460;

/// Equipment is missing here: it is announced once the shop's tour has given the player something to wear.
constexpr FtueTriggerId AnnouncedFirst[] = {EvolutionUnlock, ShopUnlock,      PatrolUnlock, SevenDayChallengeUnlock,
                                            QuestsUnlock,    QuickEarnUnlock, TrialUnlock};
// Sets the order in which tours are listed. A trigger that has a tour must stand here too:
// otherwise its tour is never listed, and Announce, which leaves the marking to the tour, doesn't
// mark it as seen either.
constexpr FtueTriggerId TourOrder[] = {EvolutionUnlock, ShopUnlock, EquipmentUnlock, PatrolUnlock};

} // namespace

LobbyActions TutorialActions::GetLobbyActions(PanelGroup& blocker, ActionTriggerSource) {
    LobbyActions actions;
    for (LobbyStep& step : ListDueSteps()) actions.push_back(MakeLobbyAction(blocker, std::move(step)));
    return actions;
}

std::vector<LobbyStep> TutorialActions::ListDueSteps() {
    std::vector<LobbyStep> steps;
    // A trigger without a row in the announcements table adds no step. The lambda keeps the row's
    // address, so the config must outlive the step.
    const auto announce = [&](FtueTriggerId trigger) {
        if (const auto* feature = FindRow(_deps.config.announcements, &FeaturePopupConfig::trigger, trigger))
            steps.push_back({"FeaturePopupAction", LobbyPriority::Progress,
                             [this, feature] { return Announce(*feature); }, PauseSeconds, "FTUE"});
    };

    // Evaluated once, so that the three passes below work from the same result.
    const FtueTriggerService::Due due = _deps.triggers.Evaluate();
    for (const FtueTriggerId trigger : AnnouncedFirst)
        if (due.rows.contains(trigger)) announce(trigger);
    for (const FtueTriggerId trigger : due.provided) {
        // The gift comes before the hero's announcement, and is listed even if that has no row.
        // Whether it is still owed is checked when it runs.
        if (trigger == HeroUnlock)
            steps.push_back({"HeroUnlockRewardAction", LobbyPriority::Progress,
                             [this] { return GiveFirstHeroShards(); }, 0, "FTUE"});
        announce(trigger);
    }
    // Each lambda copies the set as it stands before its own trigger goes in. With evolution, shop
    // and patrol due, the three tours get an empty set, {EvolutionUnlock}, and {EvolutionUnlock,
    // ShopUnlock}. A reference would dangle, as the steps run after this method has returned.
    std::set<FtueTriggerId> toursBefore;
    for (const FtueTriggerId trigger : TourOrder) {
        const Tour* tour = FindTour(trigger);
        if (!tour || !due.rows.contains(trigger)) continue;
        if (trigger == EquipmentUnlock) announce(trigger);
        steps.push_back({std::string(tour->name), LobbyPriority::Progress,
                         [this, tour, toursBefore] { return _deps.tours.Execute(*tour, toursBefore); }, PauseSeconds,
                         "FTUE"});
        toursBefore.insert(trigger);
    }
    return steps;
}

Task<> TutorialActions::Announce(FeaturePopupConfig feature) {
    _deps.router.Publish(FTUEStepCommand{feature.funnelName + "_visible", feature.funnelIndex});
    Node* target = _deps.targets.Find(feature.target);
    // The popup's icon flies to this node, so without it no popup is shown and the feature is not
    // marked as seen.
    if (!target) {
        GameLogger::LogWarning("FTUE", "[FeaturePopupAction] {0} not found, skipping FTUE", EnumName(feature.target));
        co_return;
    }
    // The announcement is over when the popup calls back, as the icon lands; its fade-out is not waited for. A popup
    // that goes without calling back ends it with nothing marked.
    const TaskSource<> closed;
    // The designer's words stand in for a text that the language lacks.
    const FTUEConfig::Face face = _deps.config.FaceOf(feature.trigger);
    // The callback holds its own copy of the source, which shares its state with the one here. A
    // reference would dangle if the popup called back after this coroutine had ended.
    const NewFeaturesPopupData announcement{.iconSprite = _deps.sprites.Get(face.icon),
                                            .description = Loc::Get(feature.textKey, face.description),
                                            .flyTarget = Handle(*target),
                                            .curveOffset = feature.curveOffset,
                                            .iconStartScale = 2,
                                            .onClose = [closed] { closed.Complete(); }};
    Task<bool> shown = _deps.popups.ShowUntilClosed<NewFeaturesPopup>(PopupKeys::NewFeaturesPopup, announcement);
    co_await WhenAny(_deps.tasks, closed.GetFuture(), std::move(shown));
    // The wait ends for either the callback or the popup's closing, so the source itself tells
    // whether the callback came.
    if (closed.IsPending()) co_return;

    // A feature with a tour is not introduced until that has run.
    if (!FindTour(feature.trigger)) _deps.triggers.MarkSeen(feature.trigger);
    _deps.router.Publish(FTUEStepCommand{feature.funnelName + "_end", feature.funnelIndex + 1});
}

Task<> TutorialActions::GiveFirstHeroShards() {
    // Either condition alone stops the gift. A player who already has the hero gets nothing, and
    // no gift is recorded.
    if (_deps.record.HasGivenHeroShard() || _deps.heroes.IsUnlocked(JoeHeroId)) co_return;
    const std::vector<Reward> granted = _deps.grants.Grant(
        {Reward::HeroShard(JoeHeroId, ShardAmount), Reward::HeroXp(HeroScrollAmount)}, "hero_unlock_ftue");
    // Recorded before the popup is awaited, so that a later run finds the gift given even if the
    // popup was never closed.
    _deps.record.MarkHeroShardGiven();
    GameLogger::Log("FTUE", "[HeroUnlockRewardAction] Granted {0} {1} shards + {2} hero scrolls (one-time).",
                    ShardAmount, JoeHeroId, HeroScrollAmount);
    // Shows what Grant returned, not the amounts that were asked for.
    co_await _deps.popups.ShowUntilClosed<RewardPopup>(PopupKeys::RewardPopup,
                                                       {_deps.display.ToRewardItemDataList(granted)});
}

} // namespace vg
