#pragma once

#include "BattleReport.h"
#include "meta/model/loadout/PlayerStats.h"

#include <string>
#include <vector>

namespace vg {

inline constexpr int ChapterCount = 30;

/// One battle on auto-play, with no revivals, from a generated save.
struct Trial {
    int chapter = 1;
    /// The save has what the chapters up to this one pay. With none, chapter 1 is the tutorial's battle.
    int chaptersWon = 0;
    int winsOfEach = 1;
    /// What the player does with what the chapters before pay.
    enum class Spending { Everything, WhatToursAsk, Nothing } spending = Spending::Everything;
    bool standsStill = false;
    /// The hero never stops, and walks round and round in a small circle, as a player does who keeps a thumb moving
    /// without looking where.
    bool circles = false;
    bool forbidsWarnings = false;
    // For comparisons; none when empty.
    std::string weapon;
    std::string hero;
    std::vector<std::string> items; ///< Items and bargains, given as the battle begins.
    /// Where the first seed leaves a picture of each wave group; none when empty.
    std::string screenshots;
};

struct TrialResult : BattleReport {
    PlayerStats stats;
};

TrialResult RunTrial(const Trial& trial, int seed);

/// One run of the score race on auto-play, by a generated save that has won the chapters before.
struct RaceResult {
    std::int64_t combatPower = 0;
    int kills = 0;
};

RaceResult RunRace(int chaptersWon, int seed);

/// How many battles each chapter took a player who started from nothing.
struct Career {
    std::array<int, ChapterCount> attempts{};
    std::array<PlayerStats, ChapterCount> stats; ///< At the last attempt.
    int chaptersWon = 0;
};

/// Really plays every battle, and gives up on a chapter after `mostAttempts`.
Career RunCareer(int seed, int mostAttempts);

} // namespace vg
