/*
 * Plays random gear, rune, hero and evolution actions against the booted meta services and checks
 * that nothing is created or lost on the way. Count() reads the repos and services into one
 * ledger, where whatever was put into levels, stars, unlocks and merges still counts at what it
 * cost. The member `expected` is a second ledger, copied from the first once the player is
 * endowed; after that it moves only when Earn books a grant or an opened chest, or when merge-all
 * eats a slot's best level. Each round taps gear, runes, then heroes or evolution, sometimes
 * earns, and then compares the two. The test parameter seeds every random choice made here, so a
 * failing seed can be run again by itself.
 */
#include "base/math/Random.h"
#include "base/records/EnumNames.h"
#include "config/tables/EquipmentRows.h"
#include "config/tables/EvolutionConfig.h"
#include "config/tables/HeroRows.h"
#include "config/tables/RuneRows.h"
#include "data/loadout/EquipmentDataRepo.h"
#include "data/loadout/EvolutionRepo.h"
#include "data/loadout/HeroDataRepo.h"
#include "data/loadout/RuneDataRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "meta/model/rewards/RewardSource.h"
#include "meta/services/equipment/EquipmentMergeService.h"
#include "meta/services/equipment/EquipmentMigrationService.h"
#include "meta/services/equipment/EquipmentService.h"
#include "meta/services/equipment/EquipmentSorter.h"
#include "meta/services/heroes/HeroService.h"
#include "meta/services/heroes/MetaProgressionService.h"
#include "meta/services/rewards/ChoiceChestService.h"
#include "meta/services/rewards/RewardGrantService.h"
#include "meta/services/runes/RuneMergeService.h"
#include "meta/services/runes/RuneService.h"
#include "meta/services/runes/RuneSorter.h"
#include "tests/meta/support/MetaFixture.h"

#include <map>
#include <numeric>
#include <set>
#include <type_traits>

namespace vg {
namespace {

/// How many Normal pieces go into one of each rarity. Worked out by hand, so that it checks the merge tables too.
constexpr std::int64_t GearWorth[]{0, 1, 3, 9, 27, 54, 108, 216, 432, 648, 864, 1296, 2592, 3888, 5184, 6480};
// Indexed by the rarity's number, with a 0 in front because the rarities used here start at 1. The
// last index is 11, so a higher rune rarity needs a new entry before it may be drawn or counted.
constexpr std::int64_t RuneWorth[]{0, 1, 3, 9, 27, 54, 108, 216, 432, 864, 1728, 3456};

/// Everything the player has, held or invested, by what it is.
using Ledger = std::map<std::string, std::int64_t>;

/// A rich player taps at random, and now and then earns something. Whatever is refused, spent, merged or refunded, the
/// ledger changes only by what was earned.
class ConservationTest : public MetaFixture, public testing::WithParamInterface<int> {
protected:
    // Has to run before `expected` is first counted, since these riches are a starting stock and
    // are not booked as earned.
    void Endow() {
        inventory.AddCoins(random.Range(20'000, 400'000));
        inventory.AddExp(100'000);
        heroRepo.AddHeroScrolls(5'000);
        for (const Hero& hero : heroes.GetRoster()) heroRepo.AddShards(hero.id, random.Range(0, 300));
        for (const EquipmentType slot : EnumValues<EquipmentType>) gearRepo.AddScroll(slot, 300);

        // Few ids over many pieces give plenty of duplicates, so that merges find matching pieces;
        // the test demands a minimum of merges at its end.
        const std::array gearIds{"eqp_pistol", "eqp_rail_gun", "eqp_ammo_belt"};
        const std::array runeIds{"rune_scholar", "rune_ankh", "rune_clover", "rune_quake"};
        for (int count = 0; count < 90; ++count) {
            // Odd counts draw from the low gear rarities, where equal pieces are likelier, and
            // even counts from the wide range, so that the upper merge steps are reached as well.
            gearRepo.AddItem(random.Pick(gearIds), EquipmentRarity{random.Range(1, count % 2 ? 5 : 16)}, 1);
            runeRepo.AddRune(random.Pick(runeIds), RuneRarity{random.Range(1, 12)});
        }
    }

    /// The level belongs to the slot: equipping hands the best level of the slot's pieces to the worn one.
    std::map<EquipmentType, EquipmentItemData> SlotLevels(const std::vector<EquipmentItemData>& items) {
        std::map<EquipmentType, EquipmentItemData> best;
        for (const EquipmentItemData& item : items) {
            // emplace leaves an existing entry alone and returns it, so the next line compares
            // with the best so far. Levels 3, 7 and 7 in one slot leave the first of the two
            // sevens.
            const auto [at, added] = best.emplace(EquipmentUtil::GetSlot(Tables().equipments, item.ItemId), item);
            if (!added && item.Level > at->second.Level) at->second = item;
        }
        return best;
    }

    // Values a level at what levelling it down would pay back, so coins and scrolls spent on
    // levels still count as owned. A sign of 1 books that value and -1 takes it out again.
    void BookSlotLevel(Ledger& ledger, EquipmentType slot, const EquipmentItemData& item, int sign) {
        const auto refund = gear.CalculateLevelRefund(item);
        ledger[std::string(EnumName(slot)) + " scrolls"] += sign * refund.scrolls;
        ledger["coins"] += sign * refund.coins;
    }

    // Gear is booked by slot and not by item id, because a stack of materials has a slot but no
    // id. Three pieces of rarity 1 count 3, as does the one piece of rarity 2 they merge into, so
    // a correct merge leaves the sum alone.
    void CountGear(Ledger& ledger) {
        const auto slotOf = [](EquipmentType slot) { return std::string(EnumName(slot)); };
        for (const EquipmentItemData& item : gearRepo.GetData().items)
            ledger[slotOf(EquipmentUtil::GetSlot(Tables().equipments, item.ItemId))] +=
                GearWorth[static_cast<int>(item.Rarity)];
        // One level is booked for each slot, the best one. Booking each piece's level would count
        // the same investment again when the level moves between pieces.
        for (const auto& [slot, item] : SlotLevels(gearRepo.GetData().items)) BookSlotLevel(ledger, slot, item, 1);
        for (const MaterialData& stack : gearRepo.GetData().materials)
            ledger[slotOf(stack.EquipmentType)] +=
                stack.Count * GearWorth[static_cast<int>(ToPlainRarity(stack.Rarity))];
        // Added to the scrolls that BookSlotLevel put under the same key, so a level-up only moves
        // scrolls from one part of the sum to the other.
        for (const EquipmentType slot : EnumValues<EquipmentType>)
            ledger[slotOf(slot) + " scrolls"] += gearRepo.GetScrollCount(slot);
    }

    Ledger Count() {
        // These two entries are only the unspent part; the loops below add what was spent on
        // levels and evolution.
        Ledger ledger{{"coins", inventory.GetData().coins}, {"hero scrolls", heroes.GetHeroScrolls()}};
        CountGear(ledger);
        for (const RuneItemData& rune : runeRepo.GetData().items)
            ledger[rune.RuneId] += RuneWorth[static_cast<int>(rune.Rarity)];
        for (const Hero& hero : heroes.GetRoster()) {
            // The first n star costs are the ones already paid, n being the hero's stars. With
            // costs 10, 20 and 30 and two stars, 10 + 20 is added to the shards in hand, plus the
            // unlock cost if the hero is unlocked.
            const auto costs = hero.starShardCosts.begin();
            ledger[hero.id] = heroes.GetShardAmount(hero.id) + (heroes.IsUnlocked(hero.id) ? hero.unlockShardCost : 0) +
                              std::accumulate(costs, costs + heroes.GetHeroStars(hero.id), 0);
            ledger["hero scrolls"] += heroes.GetLevelDownRefund(hero.id);
        }
        ledger["gear chests"] = chests.CountOwned(GearChest);
        ledger["rune chests"] = chests.CountOwned(RuneChest);
        // An unlocked cell counts as the coins it cost, so buying it leaves the sum unchanged. The
        // major cost is dereferenced only for a major upgrade that is unlocked.
        for (const EvolutionCellData& cell : evolution.BuildTrack().cells) {
            if (cell.evolutionState == EvolutionState::Unlocked) ledger["coins"] += cell.cost;
            if (cell.majorUpgradeState == EvolutionMajorUpgradeState::Unlocked) ledger["coins"] += *cell.majorCost;
        }
        return ledger;
    }

    /// The slots that are filled, none of them twice.
    std::set<std::string> FilledSlots() {
        // Gear adds its slot's name, runes add their category and slot index. A failed insert
        // means two pieces share a slot, which fails the test here, whichever action caused it.
        std::set<std::string> slots;
        std::set<std::string> runeIds;
        for (const EquipmentItemData& item : gearRepo.GetEquippedItems())
            EXPECT_TRUE(slots.emplace(EnumName(EquipmentUtil::GetSlot(Tables().equipments, item.ItemId))).second);
        for (const RuneItemData& rune : runeRepo.GetEquippedRunes()) {
            EXPECT_TRUE(
                slots
                    .insert(fmt::format("{} {}", EnumName(RuneUtil::GetCategoryForRune(Tables().runes, rune.RuneId)),
                                        rune.EquippedSlotIndex))
                    .second);
            // A rune id may be worn only once, even when the two runes have different guids and
            // sit in different slots.
            EXPECT_TRUE(runeIds.insert(rune.RuneId).second);
        }
        return slots;
    }

    /// Selections are left standing at times, so that other taps can spoil them.
    template <class Piece> void TapMerge(MergeService<Piece>& merge, std::vector<Piece> pieces) {
        // Compared again at the end: a merge may change which piece fills a slot, but must neither
        // empty a filled slot nor fill an empty one.
        const std::set<std::string> filled = FilledSlots();
        // Taken before anything merges, because RestoreWorn and ForfeitEatenLevels need to know
        // what was worn and at which level. Both lists are copies, so merging can't change them
        // during the loops.
        const std::vector<Piece> save = pieces;
        // Outside merge mode a merge is always started. Inside it, about three times in ten the
        // earlier selection is kept, although its pieces may have been equipped, levelled or
        // merged since.
        if (!merge.IsInMergeMode() || random.Chance(0.7f)) merge.TryStartMerge(random.Pick(pieces));
        random.Shuffle(pieces);
        for (const Piece& piece : pieces)
            if (merge.IsItemSelectable(piece) && !merge.IsItemSelected(GuidOf(piece))) merge.TrySelectItem(piece);

        if (random.Chance(0.02f)) {
            // As the merge-all button does, what it ate from the loadout is put back.
            const auto result = merge.MergeAll();
            merge.RestoreWorn(save, result);
            merges += result.totalMerges;
            // Only gear has levels to forfeit; for runes this call would not even compile, hence
            // the constexpr test.
            if constexpr (std::is_same_v<Piece, EquipmentItemData>) ForfeitEatenLevels(save);
        }
        // As the merge popup does, the product is worn where what it ate was.
        if (const auto outcome = random.Chance(0.4f) ? merge.ExecuteMerge() : std::nullopt) {
            // Reached only if the draw allowed a merge and the service carried it out; a refused
            // one returns no outcome and must leave the ledger as it was.
            merge.AutoEquip(*outcome);
            ++merges;
        }
        EXPECT_EQ(FilledSlots(), filled);
    }

    /// Merge-all's products start at level 1, and only the worn pieces' levels come back with the loadout: a slot
    /// whose best level was on an unworn piece that got eaten falls to the best level that is left.
    void ForfeitEatenLevels(const std::vector<EquipmentItemData>& before) {
        // Runs after the merge, so the repo lookup tells which of the old pieces survived. Worn
        // ones are kept even if they were eaten, since RestoreWorn brings their level back.
        std::vector<EquipmentItemData> kept;
        for (const EquipmentItemData& item : before)
            if (item.IsEquipped || gearRepo.TryGetItemByGuid(item.ItemGuid)) kept.push_back(item);
        const auto keptLevels = SlotLevels(kept);
        for (const auto& [slot, best] : SlotLevels(before)) {
            // Takes out the old best level and puts in the best one left. If an unworn level 8 was
            // eaten beside a worn level 3, the slot loses the value of 8 and regains that of 3. If
            // the best piece survived, the two bookings cancel out; if no piece is left, nothing
            // is put back.
            BookSlotLevel(expected, slot, best, -1);
            if (const auto left = keptLevels.find(slot); left != keptLevels.end())
                BookSlotLevel(expected, slot, left->second, 1);
        }
    }

    // Results of the Try calls are ignored on purpose: a refusal is a valid outcome, and the
    // ledger comparison judges it like a success. The item is a copy, since these calls may change
    // the list it came from.
    void TapGear() {
        const EquipmentItemData item = random.Pick(gearRepo.GetData().items);
        switch (random.Range(0, 9)) {
        case 0: gear.TryEquip(item.ItemGuid); break;
        case 1: gear.TryUnequip(item.ItemGuid); break;
        case 2: gear.TryLevelDown(item.ItemGuid); break;
        case 3: gear.TryDowngrade(item.ItemGuid); break;
        case 4: gear.SortItems(EquipmentSortMode{random.Range(0, 2)}, true); break;
        // Moving levels within a slot must not show in the ledger, which counts the slot's best
        // level whichever piece holds it.
        case 5: Get<EquipmentMigrationService>().NormalizeSlotLevels(); break;
        case 6:
            // The screens only level what is worn.
            for (const EquipmentItemData& worn : gearRepo.GetEquippedItems()) gear.TryLevelUp(worn.ItemGuid);
            break;
        // Puts a stacked material into the selection first, then falls through to TapMerge, which
        // may keep that selection or start over.
        case 7:
            gearMerge.TryStartMerge(item);
            gearMerge.TrySelectMaterial(EquipmentUtil::GetSlot(Tables().equipments, item.ItemId),
                                        ToBaseRarity(item.Rarity));
            [[fallthrough]];
        default: TapMerge(gearMerge, gearRepo.GetData().items);
        }
    }

    // The guid is copied, so it stays valid while the rune list is sorted or merged.
    void TapRunes() {
        const std::string guid = random.Pick(runeRepo.GetData().items).RuneGuid;
        switch (random.Range(0, 4)) {
        case 0: runes.TryEquip(guid); break;
        case 1: runes.TryUnequip(guid); break;
        case 2: runes.SortRunes(RuneSortMode{random.Range(0, 2)}); break;
        default: TapMerge(Get<RuneMergeService>(), runeRepo.GetData().items);
        }
    }

    void TapHeroesAndEvolution() {
        const std::string& id = random.Pick(heroes.GetRoster()).id;
        switch (random.Range(0, 6)) {
        case 0: heroes.TryUnlock(id); break;
        case 1: heroes.TryUpgradeStar(id); break;
        case 2: heroes.LevelUp(id); break;
        case 3: heroes.LevelUpToMax(id); break;
        case 4: heroes.TryLevelDown(id); break;
        default: {
            // Aims around the current progress, so requests can be for a cell already bought as
            // well as for one that is due. With no levels yet, an offset of -1 gives position -1,
            // which the bounds check below drops.
            const int position = Get<EvolutionRepo>().GetData().evolutionLevels + random.Range(-1, 1);
            const bool isMajor = random.Chance(0.3f);
            const EvolutionTrack track = evolution.BuildTrack();
            if (position >= 0 && position < std::ssize(track.cells))
                evolution.OnUnlockRequested(MetaProgressionService::RequestFor(track, position, isMajor));
        }
        }
    }

    /// What the ledger gains from one granted reward.
    void Book(Ledger& ledger, const Reward& reward) {
        const auto slotOf = [this](const std::string& id) {
            return std::string(EnumName(EquipmentUtil::GetSlot(Tables().equipments, id)));
        };
        // The keys must be spelled exactly as in Count and CountGear, with gear under its slot and
        // runes and shards under their id. Otherwise a correct grant would show up as one entry
        // too many and another too few.
        switch (reward.kind) {
        case RewardKind::Coin: ledger["coins"] += reward.amount; break;
        case RewardKind::HeroXp: ledger["hero scrolls"] += reward.amount; break;
        case RewardKind::HeroShard: ledger[reward.itemId] += reward.amount; break;
        case RewardKind::Scroll:
            ledger[std::string(EnumName(reward.equipmentType)) + " scrolls"] += reward.amount;
            break;
        case RewardKind::Equipment:
            ledger[slotOf(reward.itemId)] += reward.amount * GearWorth[static_cast<int>(reward.rarity)];
            break;
        case RewardKind::Rune:
            ledger[reward.itemId] += reward.amount * RuneWorth[static_cast<int>(reward.runeRarity)];
            break;
        case RewardKind::ChoiceChest: ledger["gear chests"] += reward.amount; break;
        case RewardKind::RuneChoiceChest: ledger["rune chests"] += reward.amount; break;
        // A kind without a rule fails by name here, instead of surfacing later as an unexplained
        // difference between the ledgers.
        default: ADD_FAILURE() << "no rule for " << EnumName(reward.kind);
        }
    }

    // Maps are equal only if they have the same keys, and Count writes entries such as a slot's
    // scrolls even at 0. Dropping zeros makes {coins 5, Boots 0} equal to {coins 5}; negative
    // entries stay and still show.
    static Ledger WithoutNothing(Ledger ledger) {
        std::erase_if(ledger, [](const auto& entry) { return entry.second == 0; });
        return ledger;
    }

    // Sums amounts, not entries: a reward of 3 and one of 1 make 4 units.
    static int Units(const std::vector<Reward>& rewards) {
        return std::accumulate(rewards.begin(), rewards.end(), 0,
                               [](int sum, const Reward& reward) { return sum + reward.amount; });
    }

    /// A grant, or a chest opened. Draws are booked by what they turned into, which must add up to what was promised.
    void Earn(Ledger& expected) {
        // Zero and negative amounts are drawn too; a promise of those must grant nothing, which is
        // why the check below expects max(amount, 0).
        const int amount = random.Range(-3, 4);
        const std::array promises{Reward::Coin(amount * 100),
                                  Reward::HeroXp(amount),
                                  Reward::HeroShard(random.Pick(heroes.GetRoster()).id, amount),
                                  Reward::Scroll(random.Pick(EnumValues<EquipmentType>), amount),
                                  Reward::Equipment("eqp_rail_gun", EquipmentRarity{random.Range(1, 5)}, 1, amount),
                                  Reward::Rune("rune_clover", RuneRarity{random.Range(1, 12)}, amount),
                                  Reward::RandomScroll(amount),
                                  Reward::RandomEquipment(EquipmentRarity::Rare, EquipmentType::Boots, amount),
                                  Reward::RandomAnyRune(RuneRarity::Epic, amount),
                                  Reward::RandomHeroShard(amount),
                                  GearChest.WithAmount(amount),
                                  RuneChest.WithAmount(amount)};

        if (random.Chance(0.7f)) {
            const Reward& promised = random.Pick(promises);
            const std::vector<Reward> granted = grants.Grant({promised}, RewardSource::DailyQuest);
            EXPECT_EQ(Units(granted), std::max(promised.amount, 0)) << EnumName(promised.kind);
            // Books what was granted and not what was promised, since a random promise only gets
            // its item when it is drawn.
            for (const Reward& reward : granted) Book(expected, reward);
            return;
        }

        // Picks beyond the chests that are left are ignored.
        const Reward chest = random.Chance(0.5f) ? GearChest : RuneChest;
        std::vector<Reward> picks = chests.BuildEligibleItems(chest);
        for (Reward& pick : picks) pick.amount = random.Chance(0.2f) ? random.Range(0, 3) : 0;
        // Must be worked out before Open uses up the chests. Picks of 2 and 2 with three chests
        // left open three; with no picks or no chests it is 0, and nothing may be granted.
        const int opened = std::min(Units(picks), chests.CountOwned(chest));
        const std::vector<Reward> granted = chests.Open(chest, picks);
        EXPECT_EQ(Units(granted), opened);
        expected[chest.kind == RewardKind::ChoiceChest ? "gear chests" : "rune chests"] -= opened;
        for (const Reward& reward : granted) Book(expected, reward);
    }

    // Serve both as the key that CountOwned and Open take and as the template that Earn gives an
    // amount.
    static inline const Reward GearChest = Reward::ChoiceChest(EquipmentRarity::Rare, 1);
    static inline const Reward RuneChest = Reward::RuneChoiceChest(RuneRarity::Epic, 1);

    Random random{static_cast<std::uint64_t>(GetParam())};
    int merges = 0;
    // ForfeitEatenLevels writes to this member directly, while Earn takes a ledger of the same
    // name as a parameter. The test passes this very one, so both adjust the same sums.
    Ledger expected;
    // These references are bound while the fixture is constructed, before the test body calls
    // Boot.
    InventoryDataRepo& inventory = Get<InventoryDataRepo>();
    EquipmentDataRepo& gearRepo = Get<EquipmentDataRepo>();
    RuneDataRepo& runeRepo = Get<RuneDataRepo>();
    HeroDataRepo& heroRepo = Get<HeroDataRepo>();
    EquipmentService& gear = Get<EquipmentService>();
    EquipmentMergeService& gearMerge = Get<EquipmentMergeService>();
    RuneService& runes = Get<RuneService>();
    HeroService& heroes = Get<HeroService>();
    MetaProgressionService& evolution = Get<MetaProgressionService>();
    RewardGrantService& grants = Get<RewardGrantService>();
    ChoiceChestService& chests = Get<ChoiceChestService>();
};

// The order of the first three steps matters: the services boot, the player gets the starting
// stock, and only then is the baseline counted.
TEST_P(ConservationTest, NothingIsCreatedOrLostButWhatIsEarned) {
    Boot();
    Endow();
    expected = Count();

    for (int tap = 0; tap < 600; ++tap) {
        TapGear();
        TapRunes();
        TapHeroesAndEvolution();
        if (tap % 3 == 0) Earn(expected);
        // Asserting after each round stops at the first difference, so the message names the round
        // that caused it instead of the end of a long run.
        ASSERT_EQ(WithoutNothing(Count()), WithoutNothing(expected)) << "after tap " << tap;
        ASSERT_GE(inventory.GetData().coins, 0);
    }
    // Guards against an empty success: if nearly all merges were refused, the ledgers would agree
    // without having tested much.
    EXPECT_GT(merges, 50);
}

// 7328-7330 once found a merge that ate a piece put on after it was chosen and left its slot empty; 111 has merge-all
// eat a slot's best level while nothing of the slot is worn.
INSTANTIATE_TEST_SUITE_P(Seeds, ConservationTest, testing::Values(1, 2, 3, 4, 111, 7328, 7329, 7330));

} // namespace
} // namespace vg
