/*
 * Turns the ranges for player levels, challenges, quests, rewards and avatar unlocks into
 * SheetDatabase records. ReadEach runs the row readers; those returning an optional give nothing
 * for a row that is too short or lacks a valid key, while the plain ones make a record of each row
 * they get. Chapter milestones take the whole range instead, since a row's position carries
 * meaning. Enum cells go through NameOrNumber, and ids of quests and achievements are worked out
 * from their type and target. ProgressionLayouts hands out the table that links readers to range
 * settings.
 */
#include "base/records/EnumNames.h"
#include "base/text/StringUtils.h"
#include "config/tables/AvatarUnlockConfig.h"
#include "config/tables/ChestRewardEntry.h"
#include "config/tables/PlayerXp.h"
#include "config/tables/QuestRows.h"
#include "config/tables/RewardRows.h"
#include "tools/importer/TableLayout.h"

#include <utility>

namespace vg {

namespace {

/// A member by name or by number; the first member for anything else.
template <class Enum> Enum NameOrNumber(std::string_view text, LetterCase letterCase) {
    // Names are tried first, and `letterCase` matters only for them.
    if (const auto named = ParseEnum<Enum>(text, letterCase)) return *named;
    const auto numbered = static_cast<Enum>(StringUtils::ParseInt(text).value_or(0));
    // A number counts only if a member has it, so one outside the enum falls back to the first
    // member just like unreadable text, which was turned into 0 above.
    return EnumName(numbered).empty() ? Enum{} : numbered;
}

ChallengeType ReadChallengeType(const Cell& cell) {
    return NameOrNumber<ChallengeType>(cell.Text(), LetterCase::Exact);
}

PlayerXp ReadPlayerXp(const SheetRow& row) {
    return {.level = row[0].Int(),
            .xp = row[1].Int(),
            .cumulative = row[2].Int(),
            .energyReward = row.Optional(3).IntOr(0),
            .gemReward = row.Optional(4).IntOr(0)};
}

ChallengeConfig ReadChallenge(const SheetRow& row) {
    return {.id = row[0].Text(),
            .day = row[1].Int(),
            .type = ReadChallengeType(row[2]),
            .target = row[3].Int(),
            .description = row[4].Text(),
            .ribbons = row[5].Int(),
            .gems = row[6].Int()};
}

std::optional<ChallengeMilestoneConfig> ReadChallengeMilestone(const SheetRow& row) {
    // IntOr turns headings and blanks into 0, so they fail the test against 1 here and never reach
    // the plain Int calls below. Column 3 isn't read, but the row has to extend past it.
    if (!row.Has(4) || row[0].IntOr(0) < 1 || row[1].IntOr(0) < 1) return std::nullopt;
    return ChallengeMilestoneConfig{row[0].Int(), row[1].Int(), row[2].Text(), row[4].IntOr(0)};
}

/// A row of a number from 1 up, a reward id and an amount.
template <class Record, int AmountColumn> std::optional<Record> ReadStepReward(const SheetRow& row) {
    // AmountColumn is 3 where the sheet has an unread column between id and amount, and 2 where
    // the amount follows the id directly.
    if (!row.Has(AmountColumn) || row[0].IntOr(0) < 1) return std::nullopt;
    return Record{row[0].Int(), row[1].Text(), row[AmountColumn].IntOr(0)};
}

std::optional<DailyRewardEntry> ReadDailyReward(const SheetRow& row) {
    constexpr int LastDay = 7;
    // Day 8 and later are dropped here. Text or a missing cell reads as 0, passes this test and is
    // then dropped by ReadStepReward, which leaves days 1 to 7.
    return row.Optional(0).IntOr(0) > LastDay ? std::nullopt : ReadStepReward<DailyRewardEntry, 3>(row);
}

std::optional<AchievementConfig> ReadAchievement(const SheetRow& row) {
    if (!row.Has(7)) return std::nullopt;
    AchievementConfig achievement{.description = row[0].Text(),
                                  .type = ReadChallengeType(row[1]),
                                  .tier = row[2].Int(),
                                  .target = row[3].Int(),
                                  .categoryPriority = row[4].Int(),
                                  .rewardType = row[5].Text(),
                                  .rewardAmount = row[7].Int()};
    // The id needs the parsed type and target, so it is set after the record is built. The tier
    // plays no part in it.
    achievement.id = QuestId(achievement.type, achievement.target);
    return achievement;
}

template <class Quest> std::optional<Quest> ReadQuest(const SheetRow& row) {
    if (!row.Has(4)) return std::nullopt;
    // The inner braces fill the base that daily and weekly quests take their fields from, which
    // lets one reader serve both. Column 3 isn't read.
    Quest quest{{.type = ReadChallengeType(row[0]),
                 .description = row[1].Text(),
                 .target = row[2].Int(),
                 .rewardAmount = row[4].Int()}};
    quest.id = QuestId(quest.type, quest.target);
    return quest;
}

/// Every piece between the bars, empty ones too; none for an empty cell. Unlike `Cell::List`, "N/A" is an id here.
std::vector<std::string> UnlockIds(const Cell& cell) {
    std::vector<std::string> ids;
    const std::string text = cell.Text();
    // An empty cell must give no ids at all, not a single empty one.
    if (text.empty()) return ids;
    for (const std::string_view id : StringUtils::Split(text, '|')) ids.emplace_back(id);
    return ids;
}

std::optional<AvatarUnlockConfig> ReadAvatarUnlock(const SheetRow& row) {
    if (!row.Has(1)) return std::nullopt;
    // Underscores are removed and case is ignored, so a cell with SOME_TYPE would match a member
    // spelled SomeType. Columns from 2 on may be missing.
    return AvatarUnlockConfig{
        .avatarId = row[0].Text(),
        .type = NameOrNumber<AvatarUnlockType>(StringUtils::ReplaceAll(row[1].Text(), "_", ""), LetterCase::Ignore),
        .unlockIds = UnlockIds(row.Optional(2)),
        .amount = row.Optional(3).IntOr(0),
        .description = row.Optional(4).Text()};
}

/// Up to two rewards of three columns each: id, a note, amount.
std::vector<RewardItem> ParseMilestoneRewards(const SheetRow& row, int first) {
    std::vector<RewardItem> rewards;
    // With first 0 the ids are in columns 0 and 3 and the amounts in 2 and 5; with first 6 they
    // are in 6 and 9, and 8 and 11. The second reward counts even if the first is empty, and an
    // amount past the row's end is 0.
    for (const int id : {first, first + 3})
        if (!row.Optional(id).IsEmpty()) rewards.push_back({row[id].Text(), row.Has(id + 2) ? row[id + 2].Int() : 0});
    return rewards;
}

/// A row's place is its chapter, so blank rows count.
void ReadChapterMilestones(SheetRows rows, SheetDatabase& database) {
    constexpr int ColumnsPerMilestone = 6;
    std::vector<ChapterMilestoneRewardConfig> milestones;
    // Chapters count from 0, so the first row of the range is chapter 0. Removing a blank row
    // before this point would renumber the chapters after it.
    for (int chapter = 0; chapter < std::ssize(rows); ++chapter) {
        for (const int milestone : {0, 1}) {
            auto rewards = ParseMilestoneRewards(rows[chapter], milestone * ColumnsPerMilestone);
            // Milestones without rewards aren't stored, so look entries up by their chapter and
            // milestone numbers, not by their place in the list.
            if (!rewards.empty()) milestones.push_back({chapter, milestone, std::move(rewards)});
        }
    }
    database.chapterMilestoneRewards = std::move(milestones);
}

/// A chest pays out by `rewardId`, which the sheet has no column of its own for: the reward column names it too.
ChestRewardEntry ReadChestReward(const SheetRow& row) {
    return {.chestTier = row[0].Text(),
            .rewardType = row[1].Text(),
            .amount = row[2].Int(),
            .weight = row[3].Float(),
            .rewardId = row[1].Text()};
}

std::optional<RewardInfoEntry> ReadRewardInfo(const SheetRow& row) {
    // Columns 0 to 4 must exist and the id must be filled; the fallback, the flag and the priority
    // may be missing. Columns 5 and 8 aren't read.
    if (!row.Has(4) || row[0].IsEmpty()) return std::nullopt;
    return RewardInfoEntry{.id = row[0].Text(),
                           .name = row[1].Text(),
                           .type = row[2].Text(),
                           .rarity = row[3].Text(),
                           .description = row[4].Text(),
                           .fallback = row.Optional(6).Text(),
                           .isBaggable = row.Optional(7).IsTrue(),
                           .rewardPriority = row.Optional(9).IntOr(0)};
}

using D = SheetDatabase;

// Entries are filled by position, so the order of TableLayout's members matters. The rune chest
// entry passes an empty message and a null count just to reach the last place, where it supplies
// Clear.
constexpr TableLayout Layouts[] = {
    {"player XP levels", "playerXpRange", ReadEach<&D::playerXp, ReadPlayerXp>},
    {"chest rewards", "chestRewardRange", ReadEach<&D::chestRewards, ReadChestReward>,
     "Successfully loaded {0} chest reward entries", RowsOf<&D::chestRewards>},
    {"rune chest rewards",
     "runeChestRewardRange",
     ReadEach<&D::runeChestRewards, ReadChestReward>,
     {},
     nullptr,
     Clear<&D::runeChestRewards>},
    {"challenges", "challengesRange", ReadEach<&D::challenges, ReadChallenge>, "Successfully loaded {0} challenges",
     RowsOf<&D::challenges>},
    {"challenge milestones", "challengeMilestonesRange", ReadEach<&D::challengeMilestones, ReadChallengeMilestone>,
     "Successfully loaded {0} challenge milestone entries", RowsOf<&D::challengeMilestones>},
    {"daily rewards", "dailyRewardsRange", ReadEach<&D::dailyRewards, ReadDailyReward>,
     "Successfully loaded {0} daily reward entries", RowsOf<&D::dailyRewards>},
    {"visited day rewards", "visitedDayRewardsRange",
     ReadEach<&D::visitedDayRewards, ReadStepReward<VisitedDayRewardEntry, 3>>,
     "Successfully loaded {0} visited day reward entries", RowsOf<&D::visitedDayRewards>},
    {"achievements", "achievementsRange", ReadEach<&D::achievements, ReadAchievement>,
     "Successfully loaded {0} achievements", RowsOf<&D::achievements>},
    {"daily quests", "dailyQuestsRange", ReadEach<&D::dailyQuests, ReadQuest<DailyQuestConfig>>,
     "Successfully loaded {0} daily quests", RowsOf<&D::dailyQuests>},
    {"daily quest milestones", "dailyQuestMilestonesRange",
     ReadEach<&D::dailyQuestMilestones, ReadStepReward<DailyQuestMilestoneConfig, 3>>,
     "Successfully loaded {0} daily quest milestone entries", RowsOf<&D::dailyQuestMilestones>},
    {"weekly quests", "weeklyQuestsRange", ReadEach<&D::weeklyQuests, ReadQuest<WeeklyQuestConfig>>,
     "Successfully loaded {0} weekly quests", RowsOf<&D::weeklyQuests>},
    {"weekly quest milestones", "weeklyQuestMilestonesRange",
     ReadEach<&D::weeklyQuestMilestones, ReadStepReward<WeeklyQuestMilestoneConfig, 2>>,
     "Successfully loaded {0} weekly quest milestone entries", RowsOf<&D::weeklyQuestMilestones>},
    {"avatar unlocks", "avatarUnlockRange", ReadEach<&D::avatarUnlocks, ReadAvatarUnlock>},
    {"chapter milestone rewards", "chapterMilestoneRewardsRange", ReadChapterMilestones,
     "[SheetDatabaseLoader] Loaded {0} chapter milestone rewards", RowsOf<&D::chapterMilestoneRewards>},
    {"reward info", "rewardsRange", ReadEach<&D::rewardInfo, ReadRewardInfo>,
     "[SheetDatabaseLoader] Loaded {0} reward info entries", RowsOf<&D::rewardInfo>},
};

} // namespace

std::span<const TableLayout> ProgressionLayouts() { return Layouts; }

} // namespace vg
