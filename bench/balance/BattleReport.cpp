/*
 * Plays a battle to its end in quarter-second steps and gathers figures for each wave group.
 * WatchBattle drives the game, times the work of each step and hands the time to a BattleSampler,
 * which reads the battle's components and writes into the report in place. The result comes
 * through an event subscription, and that alone ends the loop normally. The report's own methods
 * then condense the groups, and the peak crowd also decides during the loop when to take a
 * picture.
 */
#include "BattleReport.h"

#include "base/Error.h"
#include "base/container/Scope.h"
#include "battle/context/IPauseController.h"
#include "combat/components/Enemies.h"
#include "combat/components/Hero.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Movement.h"
#include "combat/components/Pickups.h"
#include "combat/components/Stats.h"
#include "combat/components/Waves.h"
#include "config/tables/ItemRows.h"
#include "config/tables/SheetDatabase.h"
#include "core/messages/EventBus.h"
#include "core/messages/GameModeMessages.h"
#include "engine/ecs/Filter.h"
#include "engine/ecs/World.h"
#include "engine/host/HeadlessHost.h"
#include "engine/world/Camera.h"
#include "engine/world/Renderer.h"
#include "tools/driver/BattleCommands.h"
#include "tools/driver/Driver.h"

#include <algorithm>
#include <chrono>

namespace vg {
namespace {

// Both the length of a step and the gap between two looks, so a peak that rises and falls inside
// one step goes unseen.
constexpr float SampleSeconds = 0.25f;
/// By then a wave group has come into sight.
constexpr float PictureSeconds = 10;
/// Long enough for the intro.
constexpr float LongestStart = 60;
// Compared with the watched time, which runs on in popups too: 1800 seconds, or 7200 looks.
constexpr float LongestBattle = 30 * 60;

/// Looks at a running battle now and then, and keeps the report up to date.
class BattleSampler final {
public:
    explicit BattleSampler(Scope& battle)
        : _world(battle.Get<World>()),
          _camera(battle.Get<Camera>()),
          _tables(battle.Get<SheetDatabase>()),
          _pause(battle.Get<IPauseController>()) {}

    // Watched time grows at every call, but the rest waits until the battle has both wave progress
    // and a hero with health.
    void Sample(BattleReport& report, float frameMilliseconds) {
        report.seconds += SampleSeconds;
        if (_progress.IsEmpty() || _health.IsEmpty()) return;
        // Capped at the 20 groups that the report has room for. Wave numbers have to start at 1,
        // since 0 would wrap to a huge index and make at() throw.
        report.lastGroup = std::min(_progress.Single()->currentWaveNumber, BattleReport::Groups);

        BattleReport::Group& group = report.groups.at(static_cast<std::size_t>(report.lastGroup - 1));
        // World time since the last full look. From 12.0 to 12.25 it gives 0.25, and nothing while
        // the world's clock stands still. All of it goes to the group seen now, even if the group
        // changed during the step.
        const float fought = _world.Time() - std::exchange(_lastTime, _world.Time());
        group.seconds += fought;
        if (IsBossInSight()) group.bossInSightSeconds += fought;
        group.peakOnScreen = std::max(group.peakOnScreen, CountOnScreen());
        group.lowestHealth = std::min(group.lowestHealth, _health.Single()->current);
        if (!_pause.IsPaused())
            group.slowestFrameMilliseconds = std::max(group.slowestFrameMilliseconds, frameMilliseconds);
        // A running total, overwritten at each look, so a group ends up with the count at its last
        // look.
        group.kills = _statistics.Single()->totalKillCount;
        group.level = Level();
        // Moves one step ahead for as long as the level is 0. If the last such look is at 7.5
        // seconds, 7.75 stays, which is the look that first finds a level.
        if (group.level == 0) report.firstLevelUpSeconds = report.seconds + SampleSeconds;
    }

    bool IsWorthAPicture(const BattleReport& report) const {
        return report.GroupAt(report.lastGroup).seconds >= PictureSeconds && !IsPaused();
    }
    bool IsPaused() const { return _pause.IsPaused(); }

private:
    // Goes by position alone: an enemy whose position is outside the view isn't counted, however
    // large it is.
    int CountOnScreen() {
        const Rect view = _camera.ViewRect();
        int count = 0;
        for (auto [enemy, movement] : _enemies) count += view.Contains(movement.worldPosition);
        return count;
    }

    bool IsBossInSight() {
        const Rect view = _camera.ViewRect();
        for (auto [boss, movement] : _bosses)
            if (view.Contains(movement.worldPosition)) return true;
        return false;
    }

    // Counts the thresholds reached, so the order of the rows doesn't matter. With rows at 10, 30
    // and 60, an xp of 35 gives 2, and 5 gives 0.
    int Level() const {
        const auto isReached = [xp = _xp.Single()->xp](const auto& row) {
            return static_cast<float>(row.cumulativeXp) <= xp;
        };
        return static_cast<int>(std::ranges::count_if(_tables.levelXp, isReached));
    }

    World& _world;
    const Camera& _camera;
    const SheetDatabase& _tables;
    const IPauseController& _pause;
    Filter<EnhancedWaveProgressComponent> _progress{_world};
    Filter<GameDataComponent> _statistics{_world};
    Filter<XPLevelsComponent> _xp{_world};
    Filter<HealthStatComponent> _health{_world, With<PlayerTagComponent>};
    Filter<MovementComponent> _enemies{_world, With<EnemyTagComponent>, Without<IsDeadTagComponent>};
    Filter<MovementComponent> _bosses{_world, With<BossTagComponent>, Without<IsDeadTagComponent>};
    // Starts at 0, so the first full look credits all the world time that has passed before it.
    float _lastTime = 0;
};

} // namespace

int BattleReport::PeakOnScreen() const { return std::ranges::max(groups, {}, &Group::peakOnScreen).peakOnScreen; }

std::optional<float> BattleReport::ShortestBossInSight() const {
    std::optional<float> shortest;
    // A boss group counts only when it was survived: a later group was reached, or it was the last
    // one and the battle was won. A loss in group 14 leaves only group 10, and a loss in group 10
    // leaves none, so a fight cut short can't pass for a quick kill.
    for (const int group : BossGroups)
        if (lastGroup > group || (lastGroup == group && isWon))
            shortest =
                std::min(shortest.value_or(GroupAt(group).bossInSightSeconds), GroupAt(group).bossInSightSeconds);
    return shortest;
}

BattleReport WatchBattle(Driver& driver, const std::string& screenshots, const BattleHands& hands) {
    driver.Retry(LongestStart, [&driver] {
        if (!FindBattle(driver.Root())) throw Error("no battle began");
    });
    // Declared before the subscription and so destroyed after it, because the handler writes here
    // by reference.
    std::optional<GameResult> result;
    const Subscription ending =
        EventBus::Subscribe<GameModeEndedEvent>([&result](const GameModeEndedEvent& event) { result = event.result; });

    BattleReport report;
    // Keeps references to the battle's services, so the battle has to outlive the sampling.
    BattleSampler sampler(*FindBattle(driver.Root()));
    driver.Root().Get<Renderer>().ComposeScreen(); // The first drawing also lays out the sprites' atlas.
    for (int pictured = 0, largestPictured = 0; !result;) {
        if (report.seconds > LongestBattle) throw Error("the battle is stuck in wave group {}", report.lastGroup);
        // The driver draws nothing, so one frame's drawing is done here, and counted in each frame.
        if (hands) hands(driver, report.seconds);
        const auto start = std::chrono::steady_clock::now();
        driver.RunSeconds(SampleSeconds);
        const auto drawing = std::chrono::steady_clock::now();
        driver.Root().Get<Renderer>().ComposeScreen();
        const auto end = std::chrono::steady_clock::now();
        const std::chrono::duration<float, std::milli> running = drawing - start, drawn = end - drawing;
        // Running time is averaged over the frames of the step, then one whole drawing is added.
        // If a frame were 1/60 of a second, a step would hold 15, and 30 ms of running with 4 ms
        // of drawing would give 6 ms.
        sampler.Sample(report, running.count() / (SampleSeconds / HeadlessHost::FrameSeconds) + drawn.count());
        if (screenshots.empty()) continue;
        // The largest crowd so far, replaced only by one that is clearly larger.
        if (const int crowd = report.PeakOnScreen(); crowd > largestPictured * 21 / 20 && !sampler.IsPaused()) {
            // Whole-number arithmetic sets the bar: after a picture of 40 it is 42, so 43 are
            // needed, while after 10 it stays 10 and 11 are enough.
            largestPictured = crowd;
            driver.Execute(fmt::format("screenshot {}/largest_crowd.png", screenshots));
        }
        // The comparison has to come first. Before the first full look both numbers are 0, and it
        // skips the second test, where GroupAt(0) would throw.
        if (report.lastGroup == pictured || !sampler.IsWorthAPicture(report)) continue;
        pictured = report.lastGroup;
        driver.Execute(fmt::format("screenshot {}/group{:02}.png", screenshots, pictured));
    }
    report.isWon = result == GameResult::Win;
    return report;
}

} // namespace vg
