#include "Trial.h"

#include "SteadyPlayer.h"
#include "base/Error.h"
#include "base/container/Scope.h"
#include "config/tuning/AutoPlayConfigSo.h"
#include "engine/host/HeadlessHost.h"
#include "liveops/race/RushArenaService.h"
#include "meta/model/loadout/IPlayerStatService.h"
#include "tools/driver/Driver.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <iostream>
#include <optional>

namespace vg {
namespace {

/// Keeps the warnings, each once, which the driver itself would let pass.
class WarningWatch final : private LogSink {
public:
    void ThrowIfAny() {
        const std::scoped_lock lock(_mutex);
        if (!_lines.empty())
            throw Error("the game logged {}: {}", _lines.size() == 1 ? "a warning" : "warnings",
                        fmt::join(_lines, " | "));
    }

private:
    void Write(LogLevel level, std::string_view line) override {
        constexpr std::size_t MostKept = 8;
        const std::scoped_lock lock(_mutex);
        if (level == LogLevel::Warning && _lines.size() < MostKept && std::ranges::count(_lines, line) == 0)
            _lines.emplace_back(line);
    }

    std::mutex _mutex;
    std::vector<std::string> _lines;
};

DriverOptions OptionsFor(int seed) { return {.seed = static_cast<std::uint64_t>(seed)}; }

/// The way out of the intro, a tour or a result, with everything saved.
void Restart(Driver& driver) {
    driver.Execute("restart");
    driver.WaitUntilReady();
}

void GenerateSave(Driver& driver, const Trial& trial) {
    SteadyPlayer player(driver.Root());
    for (int chapter = 1; chapter <= trial.chaptersWon; ++chapter) {
        for (int win = 0; win < trial.winsOfEach; ++win) player.TakeVictory(chapter);
        if (trial.spending == Trial::Spending::Everything) player.Improve();
        if (trial.spending == Trial::Spending::WhatToursAsk) player.FollowTours();
    }
    if (!trial.weapon.empty()) player.SwapWeapon(trial.weapon);
    if (!trial.hero.empty()) player.SwapHero(trial.hero);
}

void ForbidWalking(Scope& root) {
    auto& autoPlay = root.Get<AutoPlayConfigSo>();
    autoPlay.collectionWeight = autoPlay.evasionWeight = 0;
}

/// Holds the keys of one of eight headings, turning anticlockwise to the next one at every step: about a turn in two
/// seconds, a circle a few strides across.
void WalkInCircles(Driver& driver, float seconds) {
    constexpr float StepSeconds = 0.25f;
    constexpr int Headings = 8;
    // Right, up, left and down, each held in three headings running: right alone, then right and up, then up alone...
    const int heading = static_cast<int>(seconds / StepSeconds) % Headings;
    const auto isHeld = [heading](int first) { return (heading - first + Headings) % Headings < 3; };
    Input& input = driver.GetHost().input;
    input.FeedKey(Key::D, isHeld(7));
    input.FeedKey(Key::W, isHeld(1));
    input.FeedKey(Key::A, isHeld(3));
    input.FeedKey(Key::S, isHeld(5));
}

} // namespace

TrialResult RunTrial(const Trial& trial, int seed) {
    // Watched from the start, so a warning of the start-up counts too.
    std::optional<WarningWatch> warnings(std::in_place);
    Driver driver(OptionsFor(seed), std::cout);
    driver.WaitUntilReady();
    if (trial.forbidsWarnings) warnings->ThrowIfAny();
    // A generated save is handed what the chapters pay as they are won, and that includes rewards of features that
    // are still locked, which fall back with a warning, as they would for a player. The battle is what is watched.
    warnings.reset();
    GenerateSave(driver, trial);
    warnings.emplace();
    if (trial.standsStill) ForbidWalking(driver.Root());
    const PlayerStats stats = driver.Root().Get<IPlayerStatService>().GetPlayerStats();

    driver.Execute("autoplay on");
    const bool isTutorial = trial.chapter == 1 && trial.chaptersWon == 0 && trial.items.empty();
    if (!isTutorial) driver.Execute(fmt::format("battle {}", trial.chapter));
    for (const std::string& item : trial.items) driver.Execute("give " + item);
    const BattleReport report =
        WatchBattle(driver, seed == 1 ? trial.screenshots : "", trial.circles ? BattleHands(WalkInCircles) : nullptr);

    if (trial.forbidsWarnings) warnings->ThrowIfAny();
    return {report, stats};
}

RaceResult RunRace(int chaptersWon, int seed) {
    Driver driver(OptionsFor(seed), std::cout);
    driver.WaitUntilReady();
    GenerateSave(driver, {.chaptersWon = chaptersWon});
    Restart(driver);
    const std::int64_t power = driver.Root().Get<IPlayerStatService>().GetCombatPower();
    // The way a player goes in: the trials' tab, the race's card and its ticket.
    for (const std::string_view line :
         {"follow-lobby", "go-home", "tap trialTab", "wait-for rushArenaCard", "wait 2", "tap rushArenaCard",
          "wait-for Popup_RushArena/ticketButton", "wait 1", "tap ticketButton", "autoplay on",
          "wait-for Popup_Win_Lose_RushArena/confirmButton 600", "wait 5"})
        driver.Execute(line);
    const auto& board = driver.Root().Get<RushArenaService>().Board(LeaderboardType::Daily);
    if (!board) throw Error("the race's board never came");
    return {power, board->owner_record.score};
}

Career RunCareer(int seed, int mostAttempts) {
    Driver driver(OptionsFor(seed), std::cout);
    driver.WaitUntilReady();
    driver.Execute("autoplay on");

    Career career;
    for (std::size_t index = 0; index < ChapterCount && career.attempts[index] < mostAttempts;) {
        // The first battle of all follows the intro by itself.
        if (++career.attempts[index] > 1 || index > 0) driver.Execute(fmt::format("battle {}", index + 1));
        career.stats[index] = driver.Root().Get<IPlayerStatService>().GetPlayerStats();
        if (WatchBattle(driver).isWon) career.chaptersWon = static_cast<int>(++index);
        Restart(driver);
        SteadyPlayer(driver.Root()).Improve();
    }
    return career;
}

} // namespace vg
