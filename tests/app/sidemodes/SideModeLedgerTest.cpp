#include "base/math/Random.h"
#include "base/records/EnumNames.h"
#include "config/remote/RemoteConfig.h"
#include "config/tables/ChestRewardEntry.h"
#include "config/tables/PlayerXp.h"
#include "config/tables/SheetDatabaseSo.h"
#include "core/time/ITimestampProvider.h"
#include "data/events/TreasureTowerDataRepo.h"
#include "data/loadout/EquipmentDataRepo.h"
#include "data/loadout/HeroDataRepo.h"
#include "data/loadout/RuneDataRepo.h"
#include "data/player/ChoiceChestDataRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "liveops/bounty/VeilgateBountyHandler.h"
#include "liveops/bounty/VeilgateBountyService.h"
#include "liveops/coincave/CoinCaveHandler.h"
#include "liveops/coincave/CoinCaveService.h"
#include "liveops/patrol/PatrolHandler.h"
#include "liveops/patrol/PatrolService.h"
#include "liveops/tower/TreasureTowerPopupHandler.h"
#include "liveops/tower/TreasureTowerService.h"
#include "meta/services/rewards/RewardFactory.h"
#include "platform/ads/IAdmonService.h"
#include "platform/analytics/IAnalyticsService.h"
#include "shop/store/IapService.h"
#include "tests/app/support/PlayerFixture.h"

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <gmock/gmock.h>

#include <map>
#include <set>

namespace vg {
namespace {

/// Coins, gems, experience, and what chests and side modes pay in kind, counted in units.
using Ledger = std::map<std::string, std::int64_t>;

/// The cave, the patrol, the bounty pass and the tower, played at random through their popups, with restarts while
/// their reward popups are open. The wallet and the bag change only by what the rules pay.
class SideModeLedger : public PlayerFixture, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        SetChapter(12);
        // At the top of the account levels, and paid for them, so that no level-up pays on the side.
        InventoryDataRepo& inventory = Get<InventoryDataRepo>();
        const auto& levels = Get<SheetDatabaseSo>().database.playerXp;
        inventory.AddExp(levels.back().cumulative - inventory.GetData().exp);
        Get<PlayerDataRepo>().SetLastClaimedLevelReward(static_cast<int>(levels.size()));
        Get<PlayerDataRepo>().Commit();
        inventory.AddGems(5000);
        inventory.Commit();
        Get<CoinCaveService>().OnDifficultyBeaten(random.Range(1, 4));
        Settle();
    }

    void Settle() {
        RunSeconds(1);
        for (int popup = 0; popup < 5 && Screen().TryFindShown("closeButton"); ++popup) Tap("closeButton");
    }

    void Restart() {
        app.reset();
        PlayerFixture::SetUp();
        RunSeconds(1);
    }

    Ledger Count() {
        const InventoryData& wallet = Get<InventoryDataRepo>().GetData();
        Ledger ledger{{"coins", wallet.coins},
                      {"gems", wallet.gems},
                      {"exp", wallet.exp},
                      {"keys", wallet.basicKeys + wallet.betterKeys + wallet.sGradeKeys + wallet.runeKeys},
                      {"hero xp", Get<HeroDataRepo>().GetHeroScrolls()},
                      {"runes", std::ssize(Get<RuneDataRepo>().GetData().items)}};
        const EquipmentDataRepo& gear = Get<EquipmentDataRepo>();
        ledger["gear"] = std::ssize(gear.GetData().items);
        for (const MaterialData& stack : gear.GetData().materials) ledger["gear"] += stack.Count;
        for (const EquipmentType slot : EnumValues<EquipmentType>) ledger["scrolls"] += gear.GetScrollCount(slot);
        boost::mp11::mp_for_each<boost::describe::describe_members<ChoiceChestData, boost::describe::mod_public>>(
            [&, &chests = Get<ChoiceChestDataRepo>().GetData()](auto member) {
                if (std::string_view(member.name) != "dataVersion") ledger["choice chests"] += chests.*member.pointer;
            });
        for (const HeroShard& stack : Get<HeroDataRepo>().GetData().shards) ledger["shards"] += stack.amount;
        return ledger;
    }

    static std::string_view KeyOf(RewardKind kind) {
        switch (kind) {
        case RewardKind::Coin: return "coins";
        case RewardKind::Gem: return "gems";
        case RewardKind::Xp: return "exp";
        case RewardKind::BasicKey:
        case RewardKind::BetterKey:
        case RewardKind::SGradeKey:
        case RewardKind::RuneKey: return "keys";
        case RewardKind::Scroll:
        case RewardKind::RandomScroll: return "scrolls";
        case RewardKind::Equipment:
        case RewardKind::RandomEquipment:
        case RewardKind::RandomAnyEquipmentWithRarity:
        case RewardKind::RandomSgradeEquipment: return "gear";
        case RewardKind::HeroXp: return "hero xp";
        case RewardKind::HeroShard:
        case RewardKind::RandomHeroShard: return "shards";
        case RewardKind::ChoiceChest:
        case RewardKind::SgradeChoiceChest:
        case RewardKind::RuneChoiceChest:
        case RewardKind::PrimalRuneChoiceChest:
        case RewardKind::HeroShardChoiceChest: return "choice chests";
        case RewardKind::Rune:
        case RewardKind::RandomRune:
        case RewardKind::RandomAnyRune:
        case RewardKind::RandomPrimalRune: return "runes";
        default: ADD_FAILURE() << "no rule for " << EnumName(kind); return "?";
        }
    }

    void Book(Ledger& ledger, const RewardItem& item) {
        const Reward reward = Get<RewardFactory>().Create(item);
        // Energy fills up by itself over time, so it is left out of the count.
        if (reward.kind != RewardKind::Energy) ledger[std::string(KeyOf(reward.kind))] += reward.amount;
    }

    static Ledger WithoutNothing(Ledger ledger) {
        std::erase_if(ledger, [](const auto& entry) { return entry.second == 0; });
        return ledger;
    }

    /// Closes the reward popup, or restarts the game while it is open. The first of each mode always restarts.
    void EndRewardPopup(std::string_view mode) {
        ASSERT_TRUE(RunUntil([this] { return Screen().TryFindShown("Popup_Reward/closeButton") != nullptr; }, 10))
            << mode;
        if (restarted.insert(std::string(mode)).second || random.Chance(0.5f)) {
            ++restarts;
            Restart();
        } else {
            // Its close button waits a moment before it takes taps.
            ASSERT_TRUE(RunUntil([this] { return Screen().CanTap("Popup_Reward/closeButton"); }, 5)) << mode;
            Tap("Popup_Reward/closeButton");
        }
        Settle();
    }

    void Raid(Ledger& expected) {
        CoinCaveService& cave = Get<CoinCaveService>();
        if (!cave.HasTickets()) return;
        const int coins = cave.GetRaidCoinReward();
        Factory<CoinCaveHandler>(app->Root()).Execute();
        RunSeconds(1);
        Tap("Popup_CoinCave/raidButton");
        expected["coins"] += coins;
        EndRewardPopup("cave");
    }

    /// What the rows of a chest table pay, by what they are, after any fallback of a reward that is still locked.
    std::map<std::string, std::set<int>> RowAmounts(const std::vector<ChestRewardEntry>& table,
                                                    const std::string& tier) {
        std::map<std::string, std::set<int>> amounts;
        for (const ChestRewardEntry& row : table)
            if (row.chestTier == tier && !row.rewardId.empty() && row.weight > 0) {
                const Reward reward = Get<RewardFactory>().Create(RewardItem{row.rewardId, row.amount});
                amounts[std::string(KeyOf(reward.kind))].insert(reward.amount);
            }
        return amounts;
    }

    /// The fewest and the most rows of these amounts that add up to exactly so much, if any do.
    static std::optional<std::pair<int, int>> RowsMaking(std::int64_t added, const std::set<int>& amounts, int most) {
        std::vector<std::set<int>> counts(static_cast<std::size_t>(std::max<std::int64_t>(added, 0) + 1));
        if (added < 0) return std::nullopt;
        counts[0].insert(0);
        for (std::int64_t sum = 1; sum <= added; ++sum)
            for (const int amount : amounts)
                if (amount <= sum)
                    for (const int rows : counts[static_cast<std::size_t>(sum - amount)])
                        if (rows < most) counts[static_cast<std::size_t>(sum)].insert(rows + 1);
        const std::set<int>& made = counts.back();
        if (made.empty()) return std::nullopt;
        return std::pair(*made.begin(), *made.rbegin());
    }

    /// Each chest pays one row of its tier's table, and one of the rune table or nothing, so what the chests added
    /// must split into exactly that many rows of the first and at most that many of the second.
    void BookChests(Ledger& expected, const Ledger& after, int chests, const std::string& tier) {
        const SheetDatabase& tables = Get<SheetDatabaseSo>().database;
        const auto gear = RowAmounts(tables.chestRewards, tier);
        const auto runes = RowAmounts(tables.runeChestRewards, tier);
        int fewest = 0, most = 0;
        for (const auto& [key, amounts] : gear) {
            ASSERT_FALSE(runes.contains(key)) << "the tables share " << key;
            const std::int64_t added = (after.contains(key) ? after.at(key) : 0) - expected[key];
            const auto rows = RowsMaking(added, amounts, chests);
            ASSERT_TRUE(rows) << added << " " << key << " from " << chests << " chests of " << tier;
            fewest += rows->first;
            most += rows->second;
            expected[key] += added;
        }
        EXPECT_LE(fewest, chests) << "chests of " << tier;
        EXPECT_GE(most, chests) << "chests of " << tier;
        for (const auto& [key, amounts] : runes) {
            const std::int64_t added = (after.contains(key) ? after.at(key) : 0) - expected[key];
            ASSERT_TRUE(RowsMaking(added, amounts, chests)) << added << " " << key << " from the rune rows of " << tier;
            expected[key] += added;
        }
    }

    void ClaimPatrol(Ledger& expected) {
        const PatrolRewardResult seen = Get<PatrolService>().CalculateAccumulatedRewards();
        if (seen.coins <= 0) return;
        Factory<PatrolHandler>(app->Root()).Execute();
        RunSeconds(1);
        Tap("Popup_Patrol/claimButton");
        expected["coins"] += seen.coins;
        expected["exp"] += seen.xp;
        EndRewardPopup("patrol");
        BookChests(expected, Count(), seen.chests, seen.chestType);
    }

    void ClaimBounty(Ledger& expected) {
        VeilgateBountyService& bounty = Get<VeilgateBountyService>();
        if (random.Chance(0.3f)) {
            const auto tier = random.Chance(0.5f) ? VeilgateBountyTier::Tier1 : VeilgateBountyTier::Tier2;
            (void)Get<IapService>().Purchase(std::string(
                tier == VeilgateBountyTier::Tier1 ? VeilgateBountyHandler::Tier1Sku : VeilgateBountyHandler::Tier2Sku));
            RunSeconds(0.5f);
            if (Screen().TryFindShown("LocalStore/button1")) Tap("LocalStore/button1");
            Settle();
        }
        if (!bounty.HasUnclaimedEarnedRewards()) return;
        for (int step = 0; step < std::ssize(bounty.Steps()); ++step)
            for (const VeilgateBountyTier tier : VeilgateBountyService::Tiers)
                if (bounty.CanClaimTierReward(tier, step))
                    for (const RewardItem& item : VeilgateBountyService::GetRewardsForTier(bounty.Steps()[step], tier))
                        Book(expected, item);
        Factory<VeilgateBountyHandler>(app->Root()).Execute();
        RunSeconds(1);
        Tap("Popup_VeilgateBounty/claimAllButton");
        EndRewardPopup("bounty");
    }

    /// Climbs by the last crate of each floor (the one in front, which a tap by name finds), read ahead from a second
    /// tower laid out from the same seed, and claims what it found, or leaves with nothing at a goblin.
    void ClimbTower(Ledger& expected) {
        TreasureTowerService& tower = Get<TreasureTowerService>();
        if (tower.GetTicketCount() <= 0) return;
        Factory<TreasureTowerPopupHandler>(app->Root()).Execute();
        RunSeconds(1);
        Tap("Popup_TreasureTower/playButton");
        RunSeconds(4);
        TreasureTowerService twin({Get<TreasureTowerDataRepo>(), Get<InventoryDataRepo>(), Get<PlayerDataRepo>(),
                                   Get<ITimestampProvider>(), Get<IAnalyticsService>(), Get<IAdmonService>(),
                                   Get<TaskScope>(), Get<TreasureTowerRemoteConfig>()});
        twin.OnConfigCompleted(Get<SheetDatabaseSo>().database, Get<RemoteConfig>());
        Ledger found;
        const int climbs = random.Range(1, 5);
        for (int floor = 0; floor < climbs; ++floor) {
            const std::vector<TreasureTowerCardData> cards = twin.GenerateFloorCards(floor, false);
            ASSERT_FALSE(cards.empty());
            Tap("selectButton");
            RunSeconds(7);
            if (cards.back().cardType == TreasureTowerCardType::Fail) {
                Tap("leaveButton");
                if (Screen().TryFindShown("Popup_Confirmation/button1")) Tap("Popup_Confirmation/button1");
                Settle();
                return;
            }
            if (cards.back().rewardItem) Book(found, *cards.back().rewardItem);
            if (Screen().TryFindShown("continueButton")) {
                Tap("continueButton");
                RunSeconds(4);
            }
        }
        Tap("claimButton");
        Tap("Popup_Confirmation/button1");
        for (const auto& [key, amount] : found) expected[key] += amount;
        EndRewardPopup("tower");
    }

    Random random{static_cast<std::uint64_t>(GetParam())};
    std::set<std::string> restarted;
    int restarts = 0;
};

TEST_P(SideModeLedger, PaysExactlyWhatTheRulesSayAcrossRestartsDuringRewardPopups) {
    Ledger expected = Count();
    // Thirty steps at least, and on until every mode has been restarted in its reward popup and six restarts have
    // been made: a walk whose draws bring few reward popups goes on for longer rather than asking less. A mode that
    // never pays within the last step still fails the bounds below.
    const auto restartedEnough = [this] { return restarted.size() == 4 && restarts >= 6; };
    for (int step = 0; step < 30 || (!restartedEnough() && step < 150); ++step) {
        const int action = random.Range(0, 5);
        SCOPED_TRACE(fmt::format("step {}, action {}", step, action));
        switch (action) {
        case 0: Raid(expected); break;
        case 1: ClaimPatrol(expected); break;
        case 2: ClaimBounty(expected); break;
        case 3: ClimbTower(expected); break;
        case 4:
            host.Clock().Advance(TimeSpan::FromHours(random.Range(2, 30)));
            Settle();
            break;
        }
        ASSERT_EQ(WithoutNothing(Count()), WithoutNothing(expected));
    }
    EXPECT_THAT(restarted, testing::ElementsAre("bounty", "cave", "patrol", "tower"))
        << "a restart during each reward popup";
    EXPECT_GE(restarts, 6);
}

INSTANTIATE_TEST_SUITE_P(Seeds, SideModeLedger, testing::Range(1, 5));

} // namespace
} // namespace vg
