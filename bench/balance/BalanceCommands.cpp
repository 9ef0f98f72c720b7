/*
 * Plays chapters, careers and races in bulk and prints what they come to, as subcommands of a
 * command line. A subcommand's callback starts its runs through InParallel, which hands each one
 * an index that becomes its seed, and then boils the results down to win counts, medians and
 * extremes. The helpers at the top filter and summarise results for the printing functions below
 * them. The options of a command live in shared pointers, since they are filled and read long
 * after the command was added.
 */
#include "BalanceCommands.h"

#include "InParallel.h"
#include "Trial.h"
#include "base/Error.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <memory>
#include <optional>

namespace vg {
namespace {

using Results = std::vector<TrialResult>;

// The runs behind a figure unless the command line says otherwise. A win count in the balance
// figures is therefore out of 10.
constexpr int Seeds = 10;
/// The chapters that teach the game: their bosses stay long enough to be fought, and from the third one a player who
/// never upgrades needs to steer.
constexpr int EarlyChapters = 5;
constexpr int SteeringFrom = 3;
/// A save that has won every chapter this often is a strong one.
constexpr int StrongWinsOfEach = 10;

// Indices 0 to 9 become 1 to 10. Each trial gets the same numbers, so two sets of results differ
// by the trials' settings and not by the draw.
Results RunSeeds(const Trial& trial, int seeds = Seeds) {
    return InParallel(seeds, [&trial](int index) { return RunTrial(trial, index + 1); });
}

// The results come by value, so the caller's own list stays whole while this copy is thinned. The
// test goes through std::invoke, and so may be a pointer to a member as well as a lambda.
Results Where(Results results, auto isWanted) {
    std::erase_if(results, [&](const TrialResult& result) { return !std::invoke(isWanted, result); });
    return results;
}

Results Wins(const Results& results) { return Where(results, &TrialResult::isWon); }

/// 0 without any results.
template <class Result> double Median(const std::vector<Result>& results, auto figure) {
    std::vector<double> figures;
    for (const Result& result : results) figures.push_back(static_cast<double>(std::invoke(figure, result)));
    std::ranges::sort(figures);
    // With an even count this is the upper of the two middle values, not their mean: of 10 sorted
    // figures it takes index 5, the sixth smallest.
    return figures.empty() ? 0 : figures[figures.size() / 2];
}

// Times are medians over the won runs alone, since a lost run stops early and would make the
// chapter look shorter. With no win at all they print as 0, which means no figure rather than a
// quick one.
void PrintPace(std::string_view name, const Results& results) {
    fmt::print("{}_minutes: {:.1f}\n", name, Median(Wins(results), &TrialResult::seconds) / 60);
    for (const int group : BattleReport::BossGroups)
        fmt::print("{}_boss{}_seconds: {:.0f}\n", name, group,
                   Median(Wins(results), [group](const TrialResult& win) { return win.GroupAt(group).seconds; }));
    // Lost runs count here too, unlike in the times above.
    fmt::print("{}_peak_on_screen: {:.0f}\n", name, Median(results, &TrialResult::PeakOnScreen));
}

/// 0 when no boss was met.
float ShortestBossInSight(const Results& results) {
    // Empty until a run has met a boss, and then the first time is compared with itself. Starting
    // from 0 instead would make 0 the answer every time.
    std::optional<float> shortest;
    for (const TrialResult& result : results)
        if (const auto seconds = result.ShortestBossInSight())
            shortest = std::min(shortest.value_or(*seconds), *seconds);
    return shortest.value_or(0);
}

// A player who never upgrades, and one who does only what the tours ask.
void PrintEarlyChapters(const Results& first) {
    using enum Trial::Spending;
    for (int chapter = 1; chapter <= EarlyChapters; ++chapter) {
        // Chapter 1 has no chapters before it to spend the pay of, so both kinds of player share
        // the runs already made. Later ones start with all earlier chapters won: chapter 4 with 3.
        const auto play = [chapter, &first](Trial::Spending spending) {
            return chapter == 1 ? first
                                : RunSeeds({.chapter = chapter, .chaptersWon = chapter - 1, .spending = spending});
        };
        const Results unupgraded = play(Nothing);
        Results toured = play(WhatToursAsk);
        if (chapter >= SteeringFrom) fmt::print("chapter{}_unupgraded_wins: {}\n", chapter, Wins(unupgraded).size());
        // Both kinds of player count towards the shortest fight. For chapter 1 this joins the same
        // runs twice, which leaves a minimum as it is.
        toured.insert(toured.end(), unupgraded.begin(), unupgraded.end());
        fmt::print("chapter{}_boss_in_sight_seconds: {:.1f}\n", chapter, ShortestBossInSight(toured));
    }
}

void PrintBalance() {
    // Played once and used for the win count, the first level-up, the pace and the early chapters.
    const Results first = RunSeeds({.chapter = 1});
    fmt::print("chapter1_wins: {}\n", Wins(first).size());
    fmt::print("chapter1_circling_wins: {}\n", Wins(RunSeeds({.chapter = 1, .circles = true})).size());
    fmt::print("chapter1_standing_still_wins: {}\n", Wins(RunSeeds({.chapter = 1, .standsStill = true})).size());
    fmt::print("chapter10_new_wins: {}\n", Wins(RunSeeds({.chapter = 10})).size());
    const Results tenth = RunSeeds({.chapter = 10, .chaptersWon = 9});
    fmt::print("chapter10_geared_wins: {}\n", Wins(tenth).size());

    // The slowest of the runs to reach its first level-up, not the median.
    fmt::print("first_level_up_seconds: {:.1f}\n",
               std::ranges::max(first, {}, &TrialResult::firstLevelUpSeconds).firstLevelUpSeconds);
    PrintPace("chapter1", first);
    PrintPace("chapter10", tenth);
    PrintPace("chapter25", RunSeeds({.chapter = 25, .chaptersWon = 24, .winsOfEach = 2}));
    PrintEarlyChapters(first);
}

void PrintGroups(const Results& results) {
    fmt::print("group  reached  seconds  on screen  boss in sight  health  level  kills  slowest frame\n");
    for (int group = 1; group <= BattleReport::Groups; ++group) {
        // A row describes only the runs that got as far as its group, so late rows may rest on few
        // of them. If three runs ended in groups 4, 7 and 20, row 5 has 2 reached, and its medians
        // leave the first run out.
        std::vector<BattleReport::Group> reached;
        for (const TrialResult& result : results)
            if (result.lastGroup >= group) reached.push_back(result.GroupAt(group));
        using Group = BattleReport::Group;
        fmt::print("{:5}  {:7}  {:7.0f}  {:9.0f}  {:13.0f}  {:5.0f}%  {:5.0f}  {:5.0f}  {:10.1f} ms\n", group,
                   reached.size(), Median(reached, &Group::seconds), Median(reached, &Group::peakOnScreen),
                   Median(reached, &Group::bossInSightSeconds), 100 * Median(reached, &Group::lowestHealth),
                   Median(reached, &Group::level), Median(reached, &Group::kills),
                   Median(reached, &Group::slowestFrameMilliseconds));
    }
}

void PrintTrial(const Trial& trial, int seeds) {
    const Results results = RunSeeds(trial, seeds);
    PrintGroups(results);
    // The minutes are those of won runs; damage, health and the peak are medians over all runs.
    fmt::print("won {} of {} in {:.1f} minutes, with {:.0f} damage and {:.0f} health, and up to {:.0f} on screen\n",
               Wins(results).size(), seeds, Median(Wins(results), &TrialResult::seconds) / 60,
               Median(results, [](const TrialResult& result) { return result.stats.totalDamage; }),
               Median(results, [](const TrialResult& result) { return result.stats.totalHealth; }),
               Median(results, &TrialResult::PeakOnScreen));
}

void PrintCareers(int seeds) {
    // Handed to each career as its limit; the columns of battles below are two digits wide, which
    // 12 still fits.
    constexpr int MostAttempts = 12;
    const auto careers = InParallel(seeds, [](int index) { return RunCareer(index + 1, MostAttempts); });
    fmt::print("chapter  damage  health  battles of each player\n");
    // One row for each chapter: the medians over the players, then each player's own number of
    // battles, in the same order in every row.
    for (std::size_t index = 0; index < ChapterCount; ++index) {
        fmt::print("{:7}  {:6.0f}  {:6.0f} ", index + 1,
                   Median(careers, [index](const Career& career) { return career.stats[index].totalDamage; }),
                   Median(careers, [index](const Career& career) { return career.stats[index].totalHealth; }));
        for (const Career& career : careers) fmt::print(" {:2}", career.attempts[index]);
        fmt::print("\n");
    }
    // The player who got least far sets this figure. It needs at least one career, as the minimum
    // of an empty list is undefined.
    fmt::print("career_chapters_won: {}\n", std::ranges::min(careers, {}, &Career::chaptersWon).chaptersWon);
}

// Each chapter is played once, by a save that has won all of them, with the chapter's number as
// its seed.
void PlayEveryChapter() {
    const Results results = InParallel(ChapterCount, [](int index) {
        return RunTrial({.chapter = index + 1,
                         .chaptersWon = ChapterCount,
                         .winsOfEach = StrongWinsOfEach,
                         .forbidsWarnings = true},
                        index + 1);
    });
    // The chapter is counted alongside the results, which relies on InParallel giving them back in
    // the order of their indices.
    for (int chapter = 1; const TrialResult& result : results)
        fmt::print("chapter {:2}: {} after {:.1f} minutes, with up to {} enemies on screen\n", chapter++,
                   result.isWon ? "won" : "LOST", result.seconds / 60, result.PeakOnScreen());
    // Thrown only after the whole list is printed, so that the output shows which chapters were
    // lost.
    if (Wins(results).size() != results.size()) throw Error("not every chapter was played to its end");
}

void AddTrialCommand(CLI::App& commandLine) {
    // The options below keep references into these two objects and are written when the command
    // line is parsed, after this function has returned. The copies held by the callbacks keep them
    // alive until then, so locals would not do.
    const auto trial = std::make_shared<Trial>();
    const auto seeds = std::make_shared<int>(Seeds);
    CLI::App& command = *commandLine.add_subcommand("trial", "Play one chapter, and show its wave groups' medians");
    command.add_option("chapter", trial->chapter)->required()->check(CLI::Range(1, ChapterCount));
    command.add_option("--after", trial->chaptersWon, "With what the chapters up to this one pay")
        ->check(CLI::Range(0, ChapterCount));
    command.add_option("--wins", trial->winsOfEach, "How often each of those was won");
    command.add_option("--weapon", trial->weapon, "In place of the one that is worn");
    command.add_option("--hero", trial->hero, "In place of the selected one");
    command.add_option("--give", trial->items, "Items and bargains to begin with");
    command.add_option("--screenshots", trial->screenshots, "A folder for pictures")->check(CLI::ExistingDirectory);
    command.add_flag("--still", trial->standsStill, "The hero never walks");
    command.add_flag("--circles", trial->circles, "The hero walks in small circles");
    // The spending is an enum, which a plain flag can't set, hence the callback. With neither this
    // flag nor the next, the trial keeps its default.
    command.add_flag_callback(
        "--toured", [trial] { trial->spending = Trial::Spending::WhatToursAsk; },
        "Between the chapters before, do only what the tours ask");
    command.add_flag_callback(
        "--unupgraded", [trial] { trial->spending = Trial::Spending::Nothing; },
        "Spend nothing between the chapters before");
    command.add_option("--seeds", *seeds)->check(CLI::PositiveNumber);
    // Runs once the options are parsed, so the trial is read only when it is complete.
    command.callback([trial, seeds] { PrintTrial(*trial, *seeds); });
}

/// What steady players of a few chapters score in the race, for its rivals to race around.
void PrintRaces(int seeds) {
    constexpr int RaceOpensAfter = 6;
    fmt::print("chapters won  combat power  kills: lowest  median  highest\n");
    for (const int chaptersWon : {RaceOpensAfter, 11, 19, 25}) {
        auto races = InParallel(seeds, [chaptersWon](int index) { return RunRace(chaptersWon, index + 1); });
        // The order gives the lowest and highest kills at the two ends. Median sorts a list of its
        // own, so the combat power is not affected by it.
        std::ranges::sort(races, {}, &RaceResult::kills);
        fmt::print("{:12}  {:12.0f}  {:12}  {:6.0f}  {:7}\n", chaptersWon, Median(races, &RaceResult::combatPower),
                   races.front().kills, Median(races, &RaceResult::kills), races.back().kills);
    }
}

} // namespace

// Only registers the commands: nothing is played until the command line is parsed and names one of
// them.
void AddBalanceCommands(CLI::App& commandLine) {
    constexpr int Careers = 4;
    commandLine.add_subcommand("balance", "Print the balance figures")->callback(PrintBalance);
    commandLine.add_subcommand("career", "Play the whole game from a new save, and count each chapter's battles")
        ->callback([] { PrintCareers(Careers); });
    commandLine.add_subcommand("chapters", "Win every chapter with a strong save, and fail on any warning")
        ->callback(PlayEveryChapter);
    AddTrialCommand(commandLine);
    // Half the usual number, 5, for each of the four stages that the race is played at: 20 races
    // in all.
    const auto raceSeeds = std::make_shared<int>(Seeds / 2);
    CLI::App& race = *commandLine.add_subcommand("race", "Play the score race as steady players of a few chapters");
    // The check matters here: PrintRaces reads the first and last race, which a count of 0 would
    // leave without an element.
    race.add_option("--seeds", *raceSeeds)->check(CLI::PositiveNumber);
    race.callback([raceSeeds] { PrintRaces(*raceSeeds); });
}

} // namespace vg
