/*
 * Drives the data repositories through their public calls and checks the rules of saved player
 * data: what is refused or capped, what a new game day, season or cycle clears, and how damaged or
 * far-future saves are read. Tests built on Repositories begin with a started game, fetch
 * repositories with Get, and find the quest commands sent over the router in one shared list.
 * Restart, or Quit followed by a written file and Start, takes the data through the save files, so
 * later checks see loaded values. The last test builds its own fixture, because its files and
 * clock must be set before the first start.
 */
#include "config/remote/BoardEventSettings.h"
#include "config/tables/EquipmentRows.h"
#include "core/messages/QuestMessages.h"
#include "core/time/GameCalendar.h"
#include "data/battle/EnergyRepo.h"
#include "data/battle/GameplaySessionRepo.h"
#include "data/battle/RevivalDataRepo.h"
#include "data/events/EventContext.h"
#include "data/events/ItemWheelDataRepo.h"
#include "data/events/LiveopsDataRepo.h"
#include "data/events/TreasureHuntDataRepo.h"
#include "data/events/VeilgateBountyDataRepo.h"
#include "data/events/ZadireduBoardDataRepo.h"
#include "data/loadout/EquipmentDataRepo.h"
#include "data/loadout/HeroDataRepo.h"
#include "data/loadout/RuneDataRepo.h"
#include "data/offers/LimitedTimeOfferDataRepo.h"
#include "data/offers/MonthlyCardDataRepo.h"
#include "data/offers/NewbiePackDataRepo.h"
#include "data/player/ChoiceChestDataRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "data/player/PlayerDataRepo.h"
#include "data/pvp/PvpArenaDataRepo.h"
#include "data/quests/QuestsDataRepo.h"
#include "data/quests/SeasonPassDataRepo.h"
#include "data/quests/SevenDayChallengeDataRepo.h"
#include "data/shop/AdFrequencyDataRepo.h"
#include "data/shop/BasicSuppliesDataRepo.h"
#include "data/shop/CoinsDataRepo.h"
#include "data/shop/IapDataRepo.h"
#include "data/shop/SGradePityDataRepo.h"
#include "tests/data/support/DataFixture.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cmath>

namespace vg {
namespace {

using testing::ElementsAre;
using enum ChallengeType;
using Quest = TrackQuestCommand;

// One fixed calendar date, so tests differ only in the time of day. The game day turns at 16:00,
// which puts At(15, 59) and At(16) in different game days.
DateTime At(int hour, int minute = 0) { return {2026, 3, 9, hour, minute}; }

// Starts the game in the constructor body, after the members below are initialised, so the quest
// subscription is already listening while the repositories start up.
class Repositories : public DataFixture, public testing::Test {
protected:
    Repositories() { Start(); }

    // Sends the data through a save and a load. Tests call Get again afterwards instead of keeping
    // a reference from before the restart.
    void Restart() {
        Quit();
        Start();
    }

    // Declared before the subscription that fills it, so it is built first and destroyed last. The
    // handler captures this and must not outlive the list.
    std::vector<Quest> reported;
    Subscription reports = router.Subscribe<Quest>([this](const Quest& quest) { reported.push_back(quest); });
};

// A refused removal returns false and leaves the record clean: more than is held, a negative
// amount (which would otherwise add gems), and a revival coin when there is none.
TEST_F(Repositories, TheWalletRefusesDebtAndNeverOverflows) {
    auto& wallet = Get<InventoryDataRepo>();
    EXPECT_FALSE(wallet.RemoveGems(1));
    EXPECT_FALSE(wallet.RemoveGems(-50));
    EXPECT_EQ(wallet.GetData().gems, 0);
    EXPECT_FALSE(wallet.RemoveRevivalCoin());
    EXPECT_FALSE(wallet.IsDirty());

    wallet.AddGems(10);
    EXPECT_TRUE(wallet.RemoveGems(10));
    // The lifetime count follows what was obtained, not what is left: it stays 10 with a balance
    // of 0.
    EXPECT_EQ(wallet.GetLifetimeGemsObtained(), 10);
    // The match is exact, so neither the refused removals nor the gain of 10 gems may report a
    // quest; only the successful spend does.
    EXPECT_THAT(reported, ElementsAre(Quest{SpendGems, 10}));

    constexpr auto Most = std::numeric_limits<std::int64_t>::max();
    // Two below the largest value plus 5 would pass the limit by 3, which is undefined behaviour
    // for a signed integer. The balance has to stop at the maximum, and the restart shows that a
    // number this large also survives the save file.
    wallet.AddCoins(Most - 2);
    wallet.AddCoins(5);
    Restart();
    EXPECT_EQ(Get<InventoryDataRepo>().GetData().coins, Most);
}

// Queued coins are already part of the balance, and the shown amount is the balance less the
// queue, never below zero. Here 100 - 150 shows 0; draining 80 leaves 70 queued and shows 30;
// draining 500 empties the queue without going negative and shows 100.
TEST_F(Repositories, CoinsInFlightAreHeldButNotShown) {
    auto& wallet = Get<InventoryDataRepo>();
    wallet.AddCoins(100);
    wallet.AddCoinsToQueue(150);
    EXPECT_EQ(wallet.GetDisplayCoins(), 0);
    wallet.DrainCoinQueue(80);
    EXPECT_EQ(wallet.GetDisplayCoins(), 30);
    wallet.DrainCoinQueue(500);
    EXPECT_EQ(wallet.GetDisplayCoins(), 100);
}

// The first win moves level and selection to 2. The second raises the level to 3, but the
// selection stays at 2, the number passed in. The third is refused, since the selected chapter 2
// is now behind level 3.
TEST_F(Repositories, OnlyWinningTheNewestChapterUnlocksTheNext) {
    auto& player = Get<PlayerDataRepo>();
    const auto progress = [&] { return std::pair(player.GetData().level, player.GetData().selectedChapter); };
    EXPECT_TRUE(player.LevelUp(2));
    EXPECT_EQ(progress(), std::pair(2, 2));
    EXPECT_TRUE(player.LevelUp(2));
    EXPECT_EQ(progress(), std::pair(3, 2));
    EXPECT_FALSE(player.LevelUp(2));

    // A record has to be beaten, not equalled. The brackets in the expected JSON also prove that
    // wave 8 replaced wave 7 in the chapter's entry instead of adding a second one.
    EXPECT_TRUE(player.TrySetChapterWaveRecord(2, 7));
    EXPECT_FALSE(player.TrySetChapterWaveRecord(2, 7));
    EXPECT_TRUE(player.TrySetChapterWaveRecord(2, 8));
    EXPECT_THAT(*player.GetJsonForCloud(), testing::HasSubstr(R"([{"chapterIndex":2,"waveNumber":8}])"));
}

// Equipping through PromoteOnEquip gives the new item the highest level held by any item of that
// slot and sets the others of the slot back to 1. The weapons have levels 12, 7 and 3, and the
// highest belongs to a spare that isn't worn, so comparing only the worn and the new item would
// give 7.
TEST_F(Repositories, TheLevelStaysWithTheSlot) {
    auto& gear = Get<EquipmentDataRepo>();
    // Items carry only an id; this table ties the id to a slot, which is how the spare sword
    // counts as a weapon and the boots don't.
    const std::vector<EquipmentConfig> table{{.slot = EquipmentType::Weapon, .id = "sword"},
                                             {.slot = EquipmentType::Boots, .id = "boots"}};
    const auto add = [&](const char* id, int level) { return gear.AddItem(id, EquipmentRarity::Good, level); };
    const auto state = [&](const std::string& guid) {
        return std::pair(gear.TryGetItemByGuid(guid).value().Level, gear.IsItemEquipped(guid));
    };
    const auto spare = add("sword", 12), worn = add("sword", 7), found = add("sword", 3), boots = add("boots", 20);
    gear.EquipItem(worn);
    gear.EquipItem(boots);
    // Taken before the promotion, because the result must describe the replaced item as it was, at
    // level 7 and not at the 1 it drops to.
    const auto wornBefore = gear.TryGetItemByGuid(worn);

    // An unknown guid gives an empty result rather than an error, so callers must test it before
    // reading the value.
    EXPECT_FALSE(gear.PromoteOnEquip("unknown", EquipmentType::Weapon, table));
    const auto result = gear.PromoteOnEquip(found, EquipmentType::Weapon, table).value();
    EXPECT_EQ(result.slotLevel, 12);
    EXPECT_EQ(result.previouslyEquipped, wornBefore);
    EXPECT_EQ(state(found), std::pair(12, true));
    EXPECT_EQ(state(worn), std::pair(1, false));
    EXPECT_EQ(state(spare), std::pair(1, false));
    // Boots are of another slot: their level 20 neither feeds the weapon's level nor is reset.
    EXPECT_EQ(state(boots), std::pair(20, true));
}

// The same rarity step is added once as gear and once as a rune. Both report their quality as 4,
// but only the rune also reports an epic one. ElementsAre fixes the order of the reports too.
TEST_F(Repositories, PlusStepsCountAsEpicForRunesButNotForGear) {
    Get<EquipmentDataRepo>().AddItem("sword", EquipmentRarity::EpicPlus1, 6);
    Get<RuneDataRepo>().AddRune("rune", RuneRarity::EpicPlus1);
    EXPECT_THAT(reported, ElementsAre(Quest{GetEquipment, 1}, Quest{GetSingleQuality, 4}, Quest{GetSingleLevel, 6},
                                      Quest{GetRune, 1}, Quest{GetEpicRune, 1}, Quest{GetSingleQualityRune, 4}));
}

// The last two arguments of UnlockHero land in the opposite order in the stored hero: 2 and 5 are
// matched as 5 and 2. The repeated unlock of "first" with lower values must neither reset them nor
// add a third entry, and selection stays with the first hero.
TEST_F(Repositories, TheFirstHeroIsSelectedAndUnlockingTwiceChangesNothing) {
    auto& heroes = Get<HeroDataRepo>();
    heroes.UnlockHero("first", 2, 5);
    heroes.UnlockHero("second", 0, 1);
    heroes.UnlockHero("first", 0, 1);
    EXPECT_THAT(heroes.GetData().heroes,
                ElementsAre(testing::FieldsAre("first", 5, 2, true), testing::FieldsAre("second", 1, 0, false)));
}

TEST_F(Repositories, EveryChoiceChestHasACounterOfItsOwn) {
    auto& chests = Get<ChoiceChestDataRepo>();
    // This kind has no counter for EpicPlus1, so the chest is dropped. It must not be rounded down
    // to the Epic counter, which the failed removal checks.
    chests.Add(RewardKind::ChoiceChest, EquipmentRarity::EpicPlus1, 1);
    EXPECT_FALSE(chests.Remove(RewardKind::ChoiceChest, EquipmentRarity::Epic));
    EXPECT_FALSE(chests.HasAny());

    // Tries each kind with a hero, each gear rarity and each rune rarity, including pairs that
    // have no counter and are ignored. A counter reached by two pairs would end at 2, and one
    // reached by none would stay at 0.
    for (const auto kind : {RewardKind::ChoiceChest, RewardKind::SgradeChoiceChest, RewardKind::RuneChoiceChest,
                            RewardKind::PrimalRuneChoiceChest, RewardKind::HeroShardChoiceChest}) {
        chests.AddHero(kind, 1);
        for (int rarity = 0; rarity <= static_cast<int>(EquipmentRarity::MythicPlus4); ++rarity) {
            chests.Add(kind, EquipmentRarity{rarity}, 1);
            chests.Add(kind, RuneRarity{rarity}, 1);
        }
    }
    // Fails on any colon in the JSON followed by a character other than 1, so a counter at 0 or 2
    // shows up without naming the fields. A new field whose value doesn't start with 1 would fail
    // it as well.
    EXPECT_THAT(*chests.GetJsonForCloud(), testing::Not(testing::ContainsRegex(":[^1]")));
}

// Limits follow the game day that turns at 16:00, not the calendar date or a rolling 24 hours.
// Three ads at 15:00 use up the allowance, at 15:30 the wait is the 30 minutes to the turn, and at
// 16:00 the count is 0 again.
TEST_F(Repositories, DailyLimitsStartAgainWithEveryOtherGameDay) {
    auto& supplies = Get<BasicSuppliesDataRepo>();
    for (int ad = 0; ad < 3; ++ad) supplies.RecordAdWatch(At(15));
    EXPECT_FALSE(supplies.CanWatchAd(At(15, 59)));
    EXPECT_EQ(supplies.GetAdCooldownRemaining(At(15, 30)), TimeSpan::FromMinutes(30));
    EXPECT_EQ(supplies.GetAdsWatchedToday(At(16)), 0);

    auto& coins = Get<CoinsDataRepo>();
    coins.RecordFreeClaim(At(16));
    EXPECT_TRUE(coins.HasClaimedFree(At(23)));
    // An earlier game day is also another day: the claim made at 16:00 doesn't count at 15:00, so
    // the days are compared for equality and not for order.
    EXPECT_FALSE(coins.HasClaimedFree(At(15)));

    auto& interstitials = Get<AdFrequencyDataRepo>();
    interstitials.RecordInterstitialShown(At(15, 50));
    // The ad shown at 15:50 belongs to the day that has just ended, though only ten minutes have
    // passed. One shown at exactly 16:00 belongs to the new day, which gives 2 at 17:00.
    EXPECT_EQ(interstitials.GetShownToday(At(16)), 0);
    interstitials.RecordInterstitialShown(At(16));
    interstitials.RecordInterstitialShown(At(16, 5));
    EXPECT_EQ(interstitials.GetShownToday(At(17)), 2);
}

// After nine chests the tenth owes an epic, and after 49 the fiftieth owes an S grade. Counting
// alone doesn't clear the debt: nothing here resets the epic count, so its guarantee stays true
// from 9 to 49.
TEST_F(Repositories, PityIsOwedAfterNineAndFortyNineChests) {
    for (int opened = 0; opened <= 49; ++opened) {
        // Fetched in each round because the restart below replaces the running game. It comes
        // after the sixth increment, so a count lost in saving would delay both guarantees.
        auto& pity = Get<SGradePityDataRepo>();
        EXPECT_EQ(pity.IsEpicGuaranteed(), opened >= 9);
        EXPECT_EQ(pity.IsSGradeGuaranteed(), opened >= 49);
        pity.IncrementOpenCount();
        if (opened == 5) Restart();
    }
}

// Counts below zero are read as 0, including the smallest 32-bit integer. Otherwise the guarantees
// would be put off by as many chests as the count is below zero.
TEST_F(Repositories, ANegativePityCountFromADamagedSaveCountsAsNone) {
    // The file is written between Quit and Start, so that nothing still running can save over it
    // and the next start loads it.
    Quit();
    files.Write("sgrade_pity_data.json",
                R"({"dataVersion":1,"opensSinceLastEpic":-2147483648,"opensSinceLastSGrade":-5,"totalOpens":3})");
    Start();
    auto& pity = Get<SGradePityDataRepo>();
    EXPECT_EQ(pity.GetPityProgress(), std::pair(0, 0));
    pity.IncrementOpenCount();
    // Counting goes on from the corrected 0, not from the stored number.
    EXPECT_EQ(pity.GetPityProgress(), std::pair(1, 1));
}

// Chapters count from 1, so both a level and a selection below that are raised to 1 on loading.
TEST_F(Repositories, ADamagedSaveStillHasTheFirstChapter) {
    Quit();
    files.Write("player_data.json", R"({"dataVersion":3,"level":-2147483648,"selectedChapter":-1})");
    Start();
    const PlayerData& player = Get<PlayerDataRepo>().GetData();
    EXPECT_EQ(player.level, 1);
    EXPECT_EQ(player.selectedChapter, 1);
}

TEST_F(Repositories, ACheckpointIsResumedOnlyByTheVersionThatWroteIt) {
    // The callback overwrites the whole checkpoint, gameVersion included, and the session is still
    // valid after a restart. Callers therefore don't have to fill in the version themselves.
    Get<GameplaySessionRepo>().SaveCheckpoint([](GameplaySessionData& checkpoint) {
        checkpoint = {.acquiredEntries = {{"pact", AcquiredEntryType::Bargain}}};
    });
    Restart();
    auto& session = Get<GameplaySessionRepo>();
    EXPECT_TRUE(session.HasValidSession());
    EXPECT_THAT(session.GetData().acquiredEntries, ElementsAre(AcquiredEntry{"pact", AcquiredEntryType::Bargain}));
    // GetData gives access to the stored record itself, so this write alone is enough to make
    // HasValidSession refuse it.
    session.GetData().gameVersion = "older";
    EXPECT_FALSE(session.HasValidSession());
}

TEST_F(Repositories, ADamagedCheckpointIsNotResumed) {
    // Each case damages one field and leaves the others at their defaults, so a refusal can be
    // traced to that field. The smallest int is written as a subtraction because 2147483648
    // doesn't fit in an int. NaN needs a case of its own: it compares false with everything, so a
    // test for "below the minimum or above the maximum" lets it through.
    const std::pair<const char*, GameplaySessionData> cases[]{
        {"a negative wave group", {.lastCompletedWaveGroup = -2147483647 - 1}},
        {"more wave groups than any chapter has", {.lastCompletedWaveGroup = 1000000000}},
        {"a negative count", {.totalKillCount = -1}},
        {"a health that isn't a number", {.playerHealthRatio = std::nanf("")}},
    };
    auto& session = Get<GameplaySessionRepo>();
    for (const auto& [damage, checkpoint] : cases) {
        session.SaveCheckpoint([&](GameplaySessionData& saved) { saved = checkpoint; });
        EXPECT_FALSE(session.HasValidSession()) << damage;
    }
    // The control case: plausible values in the same fields are accepted, so the refusals above
    // come from the damage and not from an unfilled checkpoint.
    session.SaveCheckpoint([](GameplaySessionData& checkpoint) {
        checkpoint = {.lastCompletedWaveGroup = 19, .playerHealthRatio = 0.5f};
    });
    EXPECT_TRUE(session.HasValidSession());
}

TEST_F(Repositories, OffersKeepTheirClaimsApart) {
    auto& packs = Get<NewbiePackDataRepo>();
    // Claims are stored per pack and day. Day 4 of "small" is refused and reported as false, and
    // day 3 claimed on "large" must not show as claimed on "small".
    EXPECT_FALSE(packs.SetDayClaimed("small", 4, true));
    EXPECT_TRUE(packs.SetDayClaimed("large", 3, true));
    EXPECT_TRUE(packs.IsDayClaimed("large", 3));
    EXPECT_FALSE(packs.IsDayClaimed("small", 3));

    auto& offers = Get<LimitedTimeOfferDataRepo>();
    // Both streams use the same cycle name and offer id on purpose, so only the stream can keep
    // their purchase counts apart.
    for (const char* stream : {"gems", "gear"}) {
        offers.SetCycleData(stream, "spring", PlayerSegment::Payer);
        offers.IncrementOfferPurchase(stream, "offer");
    }
    // A new cycle on one stream clears that stream's counts and leaves the other's: "gems" falls
    // to 0 while "gear" keeps 1.
    offers.SetCycleData("gems", "summer", PlayerSegment::Payer);
    EXPECT_EQ(offers.GetPurchaseCount("gems", "offer"), 0);
    EXPECT_EQ(offers.GetPurchaseCount("gear", "offer"), 1);
}

TEST_F(Repositories, SyncedBestsOnlyRiseWhileTotalsAreCopied) {
    auto& quests = Get<QuestsDataRepo>();
    // The arguments are plain numbers told apart only by position. Gold comes first and follows
    // its source down from 50 to 20; evolutions come fifth and keep their best, so 4 stays when 2
    // arrives. The result says whether anything changed, which is why the repeated third call
    // returns false.
    EXPECT_TRUE(quests.SyncFromOtherRepos(50, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_TRUE(quests.SyncFromOtherRepos(20, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_FALSE(quests.SyncFromOtherRepos(20, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(std::pair(quests.GetValue(GoldObtained), quests.GetValue(Evolution)), std::pair(20L, 4L));
    // Gives the remaining positions values too, so that a swap of two arguments shows up in the
    // list below, which reads them back in the order they are passed.
    EXPECT_TRUE(quests.SyncFromOtherRepos(20, 7, 3, 4, 4, 2, 5, 30, 4, 20, 900, 8, 6, 1));
    const std::vector<std::int64_t> counted = {quests.GetValue(GemsObtained),
                                               quests.GetValue(XpLevel),
                                               quests.GetValue(ChapterCleared),
                                               quests.GetValue(MajorEvolution),
                                               quests.GetValue(EquipSingleQuality),
                                               quests.GetValue(EquipSingleLevel),
                                               quests.GetValue(EquipFullSetQuality),
                                               quests.GetValue(EquipFullSetLevel),
                                               quests.GetValue(Kills),
                                               quests.GetValue(ChestsOpened),
                                               quests.GetValue(EquipSingleQualityRune),
                                               quests.GetValue(EquipFullSetQualityRune)};
    EXPECT_EQ(counted, (std::vector<std::int64_t>{7, 3, 4, 2, 5, 30, 4, 20, 900, 8, 6, 1}));

    // The challenge's copy: the totals, the level and the chapter follow down, the others only rise.
    auto& challenge = Get<SevenDayChallengeDataRepo>();
    // The second call lowers all ten values. The first four come out as 20, 8, 2 and 3, while the
    // other six keep 6, 2, 5, 30, 4 and 20 from the first call.
    EXPECT_TRUE(challenge.SyncFromOtherRepos(50, 9, 3, 4, 6, 2, 5, 30, 4, 20));
    EXPECT_TRUE(challenge.SyncFromOtherRepos(20, 8, 2, 3, 1, 1, 1, 1, 1, 1));
    Repository& record = challenge;
    // Clears the flag that the two earlier syncs raised. Without this, the check below couldn't
    // tell whether the unchanged third sync raised it again.
    record.NotifyDataChanged();
    EXPECT_FALSE(challenge.SyncFromOtherRepos(20, 8, 2, 3, 1, 1, 1, 1, 1, 1));
    EXPECT_FALSE(record.NeedsNotification());
    const std::vector<std::int64_t> copied = {challenge.GetLifetimeGoldObtained(),
                                              challenge.GetLifetimeGemsObtained(),
                                              challenge.GetXpLevel(),
                                              challenge.GetHighestChapter(),
                                              challenge.GetEvolutions(),
                                              challenge.GetMajorEvolutions(),
                                              challenge.GetHighestSingleEquippedRarity(),
                                              challenge.GetHighestSingleEquippedLevel(),
                                              challenge.GetHighestFullSetRarity(),
                                              challenge.GetHighestFullSetLevel()};
    EXPECT_EQ(copied, (std::vector<std::int64_t>{20, 8, 2, 3, 6, 2, 5, 30, 4, 20}));

    quests.MigrateRuneCounts(3, 1, 4);
    // Migration must be repeatable: a second call with the same counts leaves 3 runes, not 6.
    quests.MigrateRuneCounts(3, 1, 4);
    EXPECT_EQ(quests.GetValue(GetRune), 3);
}

// Days are full 24-hour spans from the first recorded start, and the 16:00 turn plays no part: 23
// hours after noon is still day 1, and 24 hours is day 2. A clock set back 50 hours gives day 1,
// and 30 days give 7, the last day. Before any start the answer is 0.
TEST_F(Repositories, TheChallengeCountsWholeDaysFromItsFirstStart) {
    auto& challenge = Get<SevenDayChallengeDataRepo>();
    EXPECT_EQ(challenge.GetLoginDays(At(12)), 0);
    challenge.RecordStartDate(At(12));
    // A later start is ignored. If it replaced the first, 24 hours after noon would be only 16
    // hours in, and still day 1.
    challenge.RecordStartDate(At(20));
    for (const auto& [hours, day] : {std::pair(-50, 1), {23, 1}, {24, 2}, {30 * 24, 7}})
        EXPECT_EQ(challenge.GetLoginDays(At(12).AddHours(hours)), day);
    // Once the challenge is over, the time left is zero and not negative.
    EXPECT_EQ(challenge.GetTimeRemaining(At(12).AddDays(8)), TimeSpan());
}

// Free is owned without a purchase, and buying Tier1 doesn't bring Tier2. Claims are recorded even
// for a tier that isn't owned, so callers must check HasTier first; claiming step 3 twice stores
// it once. The comparison covers the whole JSON, so field names and their order are part of what
// is checked.
TEST_F(Repositories, PassTracksAreOwnedAndClaimedSeparately) {
    auto& bounty = Get<VeilgateBountyDataRepo>();
    bounty.PurchaseTier(VeilgateBountyTier::Tier1);
    bounty.ClaimTierStep(VeilgateBountyTier::Tier2, 3);
    bounty.ClaimTierStep(VeilgateBountyTier::Tier2, 3);
    EXPECT_TRUE(bounty.HasTier(VeilgateBountyTier::Free));
    EXPECT_EQ(bounty.GetJsonForCloud(), R"({"dataVersion":1,"hasTier2Pass":false,"hasTier1Pass":true,)"
                                        R"("claimedFreeSteps":[],"claimedTier2Steps":[3],"claimedTier1Steps":[]})");
}

// A tier that the pass doesn't have is owned by nobody and holds no claims, and asking for it changes nothing.
TEST_F(Repositories, ATierThatThePassDoesntHaveIsNeverOwned) {
    auto& pass = Get<SeasonPassDataRepo>();
    // The cast makes a value that matches no tier. Used unchecked as an index it would read
    // outside the pass's data, and the -1 below tries the same from the other side.
    const auto missing = static_cast<SeasonPassTier>(7);
    pass.PurchaseTier(missing);
    pass.ClaimTierStep(missing, 2);
    EXPECT_FALSE(pass.HasTier(missing));
    EXPECT_TRUE(pass.GetClaimedList(pass.GetData(), missing).empty());
    EXPECT_FALSE(Get<VeilgateBountyDataRepo>().HasTier(static_cast<VeilgateBountyTier>(-1)));
    // The saved record shows that neither the purchase nor the claim slipped into a tier that does
    // exist.
    EXPECT_THAT(*pass.GetJsonForCloud(),
                testing::HasSubstr(R"("hasEpicPass":false,"hasLegendaryPass":false,"currentXp":0,)"
                                   R"("claimedFreeSteps":[],"claimedEpicSteps":[],)"
                                   R"("claimedLegendarySteps":[])"));
}

// These change nothing, and are told to the record's listeners all the same.
TEST_F(Repositories, ACallThatChangesNothingIsStillTold) {
    // Notifying first clears the pending flag, so a flag found after the call can only come from
    // the call itself.
    const auto told = [](auto& repository, auto&& call) {
        Repository& record = repository;
        record.NotifyDataChanged();
        call(repository);
        return record.NeedsNotification();
    };
    EXPECT_TRUE(told(Get<SeasonPassDataRepo>(), [](auto& pass) { pass.PurchaseTier(SeasonPassTier::Free); }));
    EXPECT_TRUE(
        told(Get<VeilgateBountyDataRepo>(), [](auto& bounty) { bounty.PurchaseTier(VeilgateBountyTier::Free); }));
    // This kind and rarity have no counter, and neither has a hero added to this kind, so nothing
    // is stored, as the HasAny check below confirms.
    EXPECT_TRUE(told(Get<ChoiceChestDataRepo>(),
                     [](auto& chests) { chests.Add(RewardKind::ChoiceChest, EquipmentRarity::EpicPlus1, 1); }));
    EXPECT_TRUE(told(Get<ChoiceChestDataRepo>(), [](auto& chests) { chests.AddHero(RewardKind::ChoiceChest, 1); }));
    EXPECT_FALSE(Get<ChoiceChestDataRepo>().HasAny());
    auto& revivals = Get<RevivalDataRepo>();
    while (revivals.GetDailyRevivalsRemaining() > 0) revivals.DecrementDailyRevival();
    // The loop above has used up the day's revivals, so this decrement finds 0. It must leave 0
    // there, not -1, and still raise the flag.
    EXPECT_TRUE(told(revivals, [](auto& record) { record.DecrementDailyRevival(); }));
    EXPECT_EQ(revivals.GetDailyRevivalsRemaining(), 0);
}

// The boards' task snapshots wait for the one commit after the batch; the wheel commits each.
TEST_F(Repositories, TaskSnapshotsAreCommittedAsEachEventSays) {
    // Checks two things at once: the snapshot can be read back immediately in each repository, and
    // the dirty flag tells whether it was also committed. For the two boards a commit has to
    // follow, or the snapshot isn't marked for saving.
    const auto dirtied = [](auto& repository) {
        repository.SetQuestSnapshot(ChallengeType::Kills, 40);
        EXPECT_EQ(repository.GetQuestSnapshot(ChallengeType::Kills), 40);
        return repository.IsDirty();
    };
    EXPECT_FALSE(dirtied(Get<ZadireduBoardDataRepo>()));
    EXPECT_FALSE(dirtied(Get<TreasureHuntDataRepo>()));
    EXPECT_TRUE(dirtied(Get<ItemWheelDataRepo>()));
}

// Swapping the variant keeps points, claims and fragments, while a new season clears them. With 10
// points both steps, at 5 and 10, are reached; only step 0 is claimed, so a reward is still open
// after the swap until step 1 is claimed.
TEST_F(Repositories, ANewVariantKeepsASeasonAndANewSeasonClearsIt) {
    auto& board = Get<ZadireduBoardDataRepo>();
    const std::vector<BoardMilestoneStep> steps{{5}, {10}};
    board.ResetForNewSeason("spring", "a");
    // Copied out before the reset, since the next season must draw a different seed.
    const int springSeed = board.GetData().seed;
    board.AddEventPoints(10);
    board.ClaimMilestoneStep(0);
    board.CollectFragment({1, 2});
    board.SetQuestSnapshot(Kills, 40);

    board.SwapAttachment("b");
    EXPECT_TRUE(board.HasUnclaimedMilestoneRewards(steps));
    // The first number of a fragment is the group its reward belongs to: {1, 2} opens a reward for
    // group 1 and none for group 0.
    EXPECT_TRUE(board.HasUnclaimedFragmentReward(1));
    EXPECT_FALSE(board.HasUnclaimedFragmentReward(0));
    board.ClaimMilestoneStep(1);
    EXPECT_FALSE(board.HasUnclaimedMilestoneRewards(steps));

    board.ResetForNewSeason("summer", "b");
    EXPECT_FALSE(board.IsMilestoneClaimed(0) || board.IsFragmentCollected({1, 2}));
    // A fresh season starts with 10 dice to show, position -1 and no task snapshot, so the 40
    // kills noted in spring can't distort summer's progress.
    EXPECT_EQ(std::tuple(board.GetDisplayDiceCount(), board.GetData().playerPosition, board.GetQuestSnapshot(Kills)),
              std::tuple(10, -1, 0));
    EXPECT_NE(board.GetData().seed, springSeed);
}

// Both kinds of move set the position and count towards the milestones, so a step at 2 is reached
// after one of each. Only the first kind raises totalPlayerMoveCount, which therefore stays at 1
// and must not be read as the number of shears spent.
TEST_F(Repositories, AChosenMoveSpendsAShearButDrawsNoNumber) {
    auto& trail = Get<TreasureHuntDataRepo>();
    trail.UpdateAfterMainShearMove({0, 1}, 19);
    trail.UpdateAfterMainMagicShearMove({2, 1}, 0);
    EXPECT_EQ(trail.GetMainBoardPosition(), (CellPosition{2, 1}));
    EXPECT_EQ(trail.GetData().totalPlayerMoveCount, 1);
    EXPECT_TRUE(trail.HasUnclaimedMilestoneRewards({{2}}));
}

TEST_F(Repositories, AnAnchorThatTakesOverKeepsTheSeasonsIdentity) {
    auto& liveops = Get<LiveopsDataRepo>();
    liveops.InitCycleState("wheel", {EventState::Active, "a", 10, 3, 100, 200, 0, "first", "season"});
    // The stored number is the sum of the third and fourth values: 10 + 3 = 13. A window of
    // another season with the same start brings its own name, variant and end (300), but the
    // season's name and the 13 stay; its own 50 is not taken.
    liveops.SwapConfig("wheel", {EventState::Active, "b", 50, 0, 100, 300, 0, "second", "other"});
    EXPECT_THAT(liveops.GetData().cycles, ElementsAre(testing::FieldsAre("wheel", "second", "season", "b", 100, 300, 13,
                                                                         false, ElementsAre(PaidSpan{100, 101}))));
    // An event that was never set up gives an empty state, so callers can ask without checking
    // first.
    EXPECT_TRUE(liveops.GetCycleState("board").IsEmpty());
    // A window of another start has taken the season over since the clock went back: the season's own window, when it
    // comes, gives its start and number.
    liveops.SwapConfig("wheel", {EventState::Active, "c", 20, 1, 150, 400, 0, "third", "season"});
    // This window names the stored season, so its start of 150 and its number, 20 + 1 = 21, are
    // taken over. The paid span from the earlier start is kept as it was.
    EXPECT_THAT(liveops.GetData().cycles, ElementsAre(testing::FieldsAre("wheel", "third", "season", "c", 150, 400, 21,
                                                                         false, ElementsAre(PaidSpan{100, 101}))));
}

// The list is bounded. The loop adds one key more than fits, from "0" up to the maximum, so the
// oldest, "0", is forgotten, while "1" is still known and can't be claimed twice.
TEST_F(Repositories, TheArenaRemembersItsNewestResults) {
    auto& arena = Get<PvpArenaDataRepo>();
    for (int day = 0; day <= PvpArenaDataRepo::MaxClaimedArenaResultKeys; ++day)
        EXPECT_TRUE(arena.TryMarkArenaResultClaimed(std::to_string(day)));
    EXPECT_FALSE(arena.IsArenaResultClaimed("0"));
    EXPECT_FALSE(arena.TryMarkArenaResultClaimed("1"));
}

// A start with the device's clock in 2100, and then one today: what was claimed then paid the day of 2100, and today's
// claims come as on any day. What was bought, shown or begun then was so today.
TEST(RepositoriesAfterAClockFarAhead, PayTodayAndCountWhatWasBoughtThenAsToday) {
    // Built by hand and not through Repositories, whose constructor starts the game before a test
    // could write files or set the clock.
    DataFixture game;
    // Both moments are at 18:00, two hours into a game day, so each one's game day starts on its
    // own calendar date. In Unix seconds a date in 2100 is above 4.1 billion, beyond a signed
    // 32-bit integer.
    const DateTime then(2100, 1, 1, 18);
    const DateTime today(2026, 3, 9, 18);
    const DateTime tomorrow = today.AddDays(1);
    const std::int64_t thenDay = GetGameDayStart(then).ToUnixSeconds();
    // In these format strings a doubled brace prints one brace of the JSON, and a single pair is
    // replaced by the timestamp.
    game.files.Write("coins_data.json",
                     fmt::format(R"({{"dataVersion":2,"hasClaimedFree":true,"claimsGameDayStart":{}}})", thenDay));
    game.files.Write("monthly_card_data.json",
                     fmt::format(R"({{"dataVersion":3,"monthlyCardLastClaimTimestamp":{}}})", then.ToUnixSeconds()));
    game.files.Write("energy_data.json",
                     fmt::format(R"({{"dataVersion":1,"dailyClaimsRemaining":0,"dailyClaimResetTimestamp":{},)"
                                 R"("maxDailyClaims":3}})",
                                 GetGameDayStart(then).AddDays(1).ToUnixSeconds()));
    game.files.Write("ad_frequency_data.json",
                     fmt::format(R"({{"dataVersion":1,"interstitialShownTimestamps":[{}]}})", then.ToUnixSeconds()));
    game.files.Write("iap_data.json", fmt::format(R"({{"dataVersion":1,"purchaseHistory":[{{"productId":"pack",)"
                                                  R"("transactionId":"t1","timestampUtc":{}}}]}})",
                                                  then.ToUnixSeconds()));
    game.files.Write("limited_time_offer_data.json",
                     fmt::format(R"({{"dataVersion":2,"cycles":[{{"liveopsId":"lto","lastAutoPopupUnix":{}}}]}})",
                                 then.ToUnixSeconds()));
    game.files.Write("newbie_pack_data.json",
                     fmt::format(R"({{"dataVersion":1,"lastAutoPopupTimestamp":{}}})", then.ToUnixSeconds()));
    game.files.Write("seven_day_challenge_data.json",
                     fmt::format(R"({{"dataVersion":1,"startTimestamp":{}}})", then.ToUnixSeconds()));
    // The clock has to be right before Start, because the saved times are measured against it when
    // the game comes up.
    game.clock.SetUtcNow(today);
    game.Start();

    auto& coins = game.Get<CoinsDataRepo>();
    // A claim recorded for the day in 2100 doesn't use up today's. Left as they were, claim times
    // that far ahead could block rewards for decades.
    EXPECT_FALSE(coins.HasClaimedFree(today));
    auto& card = game.Get<MonthlyCardDataRepo>();
    EXPECT_TRUE(card.CanClaimDailyReward(today));
    // The reset time saved for 2100 is brought back to the start of today's game day.
    EXPECT_EQ(game.Get<EnergyRepo>().GetData().dailyClaimResetTimestamp, GetGameDayStart(today).ToUnixSeconds());
    // The showing is moved to today, not dropped: it counts towards today's limit and is gone
    // tomorrow.
    EXPECT_EQ(game.Get<AdFrequencyDataRepo>().GetShownToday(today), 1);
    EXPECT_EQ(game.Get<AdFrequencyDataRepo>().GetShownToday(tomorrow), 0);
    // Purchases and popups get exactly the current time, so they are neither lost nor left in the
    // future.
    EXPECT_EQ(game.Get<IapDataRepo>().GetPurchaseRecord("pack")->timestampUtc, today.ToUnixSeconds());
    EXPECT_EQ(game.Get<LimitedTimeOfferDataRepo>().GetLastAutoPopupTimestamp("lto"), today.ToUnixSeconds());
    EXPECT_EQ(game.Get<NewbiePackDataRepo>().GetLastAutoPopupTimestamp(), today.ToUnixSeconds());
    // The challenge now begins today, which makes the same hour tomorrow day 2. With the start
    // left in 2100 it would stand at day 1 until then.
    EXPECT_EQ(game.Get<SevenDayChallengeDataRepo>().GetLoginDays(tomorrow), 2);

    // Lets the game run on so that the corrected card reaches its file without a claim. The stored
    // time is one second before today's game day began, 15:59:59, the latest moment that still
    // counts as the day before and leaves today's reward open.
    game.Step(2);
    EXPECT_THAT(game.files.Read("monthly_card_data.json"),
                testing::HasSubstr(
                    fmt::format(R"("monthlyCardLastClaimTimestamp":{})", GetGameDayStart(today).ToUnixSeconds() - 1)));
}

} // namespace
} // namespace vg
