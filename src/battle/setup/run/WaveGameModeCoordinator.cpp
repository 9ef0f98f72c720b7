/*
 * Brings a run to life in two stages that share the session data. The first lets the opener settle
 * the session and builds the entity that holds the run's state from it. The second publishes the
 * start messages and spawns tasks; one of them waits for the world's first frame before it adds
 * rerolls, lays saved numbers on the hero and reports the start. New and resumed runs share this
 * path until StartGame turns a resumed one away from the introduction and the starting items.
 */
#include "battle/setup/run/WaveGameModeCoordinator.h"

#include "base/signals/Router.h"
#include "base/tasks/Scheduler.h"
#include "base/tasks/TaskScope.h"
#include "battle/context/ActiveWaves.h"
#include "battle/context/IGameplayAnalytics.h"
#include "battle/context/RunLoadout.h"
#include "battle/context/WaveGameModeSessionData.h"
#include "battle/setup/modes/ChapterGameMode.h"
#include "battle/setup/run/Introduction.h"
#include "battle/setup/run/RunSessionOpener.h"
#include "battle/setup/run/RunStartingItems.h"
#include "battle/setup/run/SessionRestoreController.h"
#include "combat/components/Waves.h"
#include "core/messages/AudioMessages.h"
#include "core/messages/GameModeMessages.h"
#include "core/messages/QuestMessages.h"
#include "core/messages/TrackingMessages.h"
#include "engine/ecs/World.h"

namespace vg {
namespace {

constexpr int AdRerollsPerChapterRun = 1;

} // namespace

void WaveGameModeCoordinator::CreateGameplayState() {
    // Comes first because the wave group and the restored flag are read from the session below.
    _deps.opener.Open();
    const WaveGameModeSessionData& session = _deps.session;
    World& world = _deps.world;
    // A run resumed at group 7 gets 7 as both its restored count and its starting group. A new run
    // gets 0 as its restored count, and its starting group still comes from the session.
    const Entity run =
        world.CreateWith(GameplayStateComponent{.isTutorialGame = _deps.loadout.isTutorialRun,
                                                .isRestoredSession = session.isRestored,
                                                .restoredWaveCount = session.isRestored ? session.waveGroup : 0,
                                                .startingWaveGroup = session.waveGroup,
                                                .totalDuration = _deps.waves.ComputeTotalWaveDuration()});
    // The two end conditions are independent, so the run may carry both marks, one or neither.
    if (_deps.mode.Settings().endOnDuration) world.Add<GameEndOnWaveDuration>(run);
    if (_deps.mode.Settings().endOnWavesComplete) world.Add<GameEndWithWavesCompletedComponent>(run);
}

float WaveGameModeCoordinator::GetInitialCameraZoom() const {
    // A group without a row of its own falls back to the zoom of the first row.
    if (const WaveConfig* row = _deps.waves.GetWaveConfig(_deps.session.waveGroup)) return row->zoomLevel;
    return _deps.waves.Rows().empty() ? 0 : _deps.waves.Rows().front().zoomLevel;
}

void WaveGameModeCoordinator::StartGame() {
    _deps.router.Publish(PlayMusicEvent{_deps.mode.GetMusicId()});
    OnGameStarted();
    _deps.router.Publish(GameModeStartedEvent{_deps.mode.ModeType()});
    // Spawned ahead of the check below, since a resumed run needs its rerolls and saved numbers
    // too.
    _deps.tasks.Spawn(ComponentsReadyAsync());
    // A resumed run already has its items from the checkpoint; going on would hand out the
    // starting ones again.
    if (_deps.session.isRestored) return;

    if (_deps.loadout.isTutorialRun) _deps.tasks.Spawn(_deps.introduction.ShowIntroductionAsync());
    for (std::string& itemId : _deps.mode.GetStartingSkillIds(_deps.loadout.heroId))
        _deps.world.Publish(ItemRequest{std::move(itemId)});
    _deps.tasks.Spawn(_deps.startingItems.StartingItemsAsync());
}

void WaveGameModeCoordinator::OnGameStarted() const {
    const auto* chapter = dynamic_cast<const ChapterGameMode*>(&_deps.mode);
    if (!chapter) return;
    _deps.router.Publish(TrackQuestCommand{ChallengeType::PlayChapter, 1});
    _deps.router.Publish(ChapterStartedCommand{chapter->GetCurrentChapterIndex()});
    if (const auto step = chapter->TryGetChapterStartFtueStep())
        _deps.router.Publish(FTUEStepCommand{step->name, step->number});
}

// The first update dresses the hero in its gear; what was saved goes on top of that.
Task<> WaveGameModeCoordinator::ComponentsReadyAsync() {
    co_await _deps.scheduler.WaitUntil([this] { return _deps.world.Frame() > 0; });
    // The defaults go on before the saved state. In the other order they would overwrite whatever
    // the checkpoint had put into the reroll component.
    InitializeRerolls();
    if (_deps.session.isRestored) _deps.checkpoint.ApplyRestoredState();
    _deps.analytics.LogGameStart();
    for (IPerformanceReporter* reporter : _deps.performance) reporter->StartSession();
}

void WaveGameModeCoordinator::InitializeRerolls() {
    const Entity hero = Filter<>(_deps.world, With<PlayerTagComponent>).First();
    if (!hero) return;
    RerollComponent& rerolls = _deps.world.Add<RerollComponent>(hero);
    rerolls.remainingRerolls = _deps.loadout.rerollCount;
    // In other modes and in the tutorial the advert rerolls keep the component's own default.
    if (_deps.mode.ModeType() == GameModeType::Chapter && !_deps.loadout.isTutorialRun)
        rerolls.adGivenRerolls = AdRerollsPerChapterRun;
}

} // namespace vg
