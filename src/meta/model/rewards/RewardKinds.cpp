/*
 * Holds one constant table with a row for each kind of reward, and fills the text patterns that
 * its rows carry. A caller looks up the row by kind, then calls its `credit` function with the
 * accounts and the reward, or passes one of its patterns to FillRewardPattern to get an id, an
 * analytics name or a log text. The small functions ahead of the table give the differing calls of
 * the repositories one common signature. Since lookup goes by position, the order of the rows
 * matters, and it is checked when compiling.
 */
#include "meta/model/rewards/RewardKinds.h"

#include "base/records/EnumNames.h"
#include "base/text/StringUtils.h"
#include "data/battle/EnergyRepo.h"
#include "data/events/ItemWheelDataRepo.h"
#include "data/events/TreasureHuntDataRepo.h"
#include "data/events/ZadireduBoardDataRepo.h"
#include "data/loadout/EquipmentDataRepo.h"
#include "data/loadout/HeroDataRepo.h"
#include "data/loadout/RuneDataRepo.h"
#include "data/player/ChoiceChestDataRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "data/pvp/PvpArenaDataRepo.h"
#include "meta/model/rewards/Reward.h"
#include "meta/model/rewards/RewardAccounts.h"

#include <algorithm>
#include <array>

namespace vg {
namespace {

using namespace StringUtils;

using To = RewardAccounts;
using Icon = CollectableIconType;
using Wallet = InventoryDataRepo;
using Board = ZadireduBoardDataRepo;
using Trail = TreasureHuntDataRepo;

// These four take the repository's method as a template argument, so each method gets a plain
// function of its own that fits the `credit` pointer. ToWallet<&Wallet::AddGems> with an amount of
// 50 calls AddGems(50) on the inventory. They pass on the amount alone; a reward that also needs a
// slot, an item or a rarity has its own function below.
template <auto Add> void ToWallet(const To& to, const Reward& reward) { (to.inventory.*Add)(reward.amount); }
template <auto Add> void ToBoard(const To& to, const Reward& reward) { (to.diceBoard.*Add)(reward.amount); }
template <auto Add> void ToTrail(const To& to, const Reward& reward) { (to.treasureHunt.*Add)(reward.amount); }
template <auto Add> void ToArena(const To& to, const Reward& reward) { (to.arena.*Add)(reward.amount); }
void AddChips(const To& to, const Reward& reward) { to.itemWheel.AddChips(reward.amount); }

void AddEnergy(const To& to, const Reward& reward) { to.energy.AddEnergy(reward.amount); }
void AddScrolls(const To& to, const Reward& reward) { to.equipment.AddScroll(reward.equipmentType, reward.amount); }
void AddShards(const To& to, const Reward& reward) { to.heroes.AddShards(reward.itemId, reward.amount); }
void AddHeroXp(const To& to, const Reward& reward) { to.heroes.AddHeroScrolls(reward.amount); }
// Gear chests are counted by kind and gear rarity, rune chests by kind and rune rarity, and hero
// chests by kind alone, hence three functions for one repository.
void AddGearChests(const To& to, const Reward& reward) { to.chests.Add(reward.kind, reward.rarity, reward.amount); }
void AddRuneChests(const To& to, const Reward& reward) { to.chests.Add(reward.kind, reward.runeRarity, reward.amount); }
void AddHeroChests(const To& to, const Reward& reward) { to.chests.AddHero(reward.kind, reward.amount); }

// Each copy is added by a call of its own, so an amount of 3 makes three pieces, all of the
// reward's level. Zero or less adds nothing.
void AddGear(const To& to, const Reward& reward) {
    for (int copy = 0; copy < reward.amount; ++copy) to.equipment.AddItem(reward.itemId, reward.rarity, reward.level);
}

void AddRunes(const To& to, const Reward& reward) {
    for (int copy = 0; copy < reward.amount; ++copy) to.runes.AddRune(reward.itemId, reward.runeRarity);
}

// Takes a row by value and returns it with a flight added, so it can wrap a row inside the
// constant table. Without a target the icon flies to the bag, as keys and scrolls do.
constexpr RewardKindInfo Flying(RewardKindInfo info, Icon icon, TargetType target = TargetType::Bag) {
    info.flight = RewardKindInfo::Flight{icon, target};
    return info;
}

// Marks a row as a thing and sets where its rarities begin. ListVariants in RewardIds.cpp lists
// ids from that rarity up, so raising it makes lower ids unreadable.
constexpr RewardKindInfo Thing(RewardKindInfo info, EquipmentRarity lowestRarity = EquipmentRarity::Normal) {
    info.isThing = true;
    info.lowestRarity = lowestRarity;
    return info;
}

// The columns are kind, id, analytics name, log noun and credit function; those left off the end
// keep their defaults. A scroll for boots shows the patterns at work: "scroll{Slot}" gives the id
// "scrollBoots", "sc_{slot}" gives "sc_boots", and the noun reads "Boots scrolls". The case of a
// placeholder therefore matters. The lambda keeps the bare names of the kinds out of the rest of
// the namespace.
constexpr auto Kinds = [] {
    using enum RewardKind;
    return std::to_array<RewardKindInfo>({
        Flying({Gem, "gem", "gem", "gems", ToWallet<&Wallet::AddGems>}, Icon::Gem, TargetType::Gem),
        Flying({Coin, "coin", "coin", "coins", ToWallet<&Wallet::AddCoins>}, Icon::Coin, TargetType::Coin),
        Flying({PatrolCoin, "patrol_coin"}, Icon::Coin, TargetType::Coin),
        Flying({Energy, "energy", "energy", "energy", AddEnergy}, Icon::Energy, TargetType::Energy),
        {Xp, "xp", "xp", "XP", ToWallet<&Wallet::AddExp>},
        Flying({BasicKey, "basicKey", "key_basic", "basic keys", ToWallet<&Wallet::AddBasicKeys>}, Icon::KeyBasic),
        Flying({BetterKey, "betterKey", "key_better", "better keys", ToWallet<&Wallet::AddBetterKeys>},
               Icon::KeyBetter),
        Flying({SGradeKey, "sGradeKey", "key_s_grade", "S-grade keys", ToWallet<&Wallet::AddSGradeKeys>},
               Icon::KeySGrade),
        Flying({RuneKey, "runeKey", "key_rune", "rune keys", ToWallet<&Wallet::AddRuneKeys>}, Icon::KeyRune),
        Flying({Scroll, "scroll{Slot}", "sc_{slot}", "{Slot} scrolls", AddScrolls}, Icon::ScrollWeapon),
        Thing({Equipment, "{item}_{rarity}", "", "x equipment: {Rarity} {item} (level {level})", AddGear}),
        Thing({RandomEquipment, "random{Rarity}{Slot}"}),
        Thing({RandomAnyEquipmentWithRarity, "random{Rarity}Equipment"}),
        Thing({RandomSgradeEquipment, "random{Rarity}SgradeEquipment"}, EquipmentRarity::Epic),
        {RandomScroll, "randomScroll"},
        Flying({Ribbon, "ribbon"}, Icon::Ribbon, TargetType::Ribbon),
        {RevivalCoin, "revivalCoin", "revival_coin", "revival coins", ToWallet<&Wallet::AddRevivalCoins>},
        Thing({ChoiceChest, "{rarity}ChoiceChest", "choice_chest_{rarity}", "{Rarity} choice chest(s)", AddGearChests}),
        Thing({SgradeChoiceChest, "{rarity}SgradeChoiceChest", "sgrade_choice_chest_{rarity}",
               "{Rarity} S-grade choice chest(s)", AddGearChests},
              EquipmentRarity::Epic),
        // The events' kinds leave the log to the feature.
        Flying({EventPoint, "eventPoint", "eventPoint", "", ToBoard<&Board::AddEventPoints>}, Icon::EventPoint,
               TargetType::EventPoint),
        {EventDie, "eventDie", "eventDie", "", ToBoard<&Board::AddDice>},
        {EventMagicDie, "eventMagicDie", "eventMagicDie", "", ToBoard<&Board::AddMagicDice>},
        Flying({EventFragment, "eventFragment"}, Icon::EventFragment, TargetType::EventFragment),
        Flying({PrimalEventFragment, "primalEventFragment"}, Icon::PrimalEventFragment, TargetType::EventFragment),
        {EventForestPoint, "eventForestPoint", "eventForestPoint", "", ToTrail<&Trail::AddEventPoints>},
        {EventForestCurrency, "eventForestCurrency", "eventForestCurrency", "", ToTrail<&Trail::GrantShears>},
        {EventMagicForestCurrency, "eventMagicForestCurrency", "eventForestMagicCurrency", "",
         ToTrail<&Trail::GrantMagicShears>},
        {EventWheelChip, "eventWheelChip", "eventWheelChip", "", AddChips},
        Thing({Rune, "{item}_{rarity}", "", "x rune: {item} ({Rarity})", AddRunes}),
        Thing({RandomRune, "random{Rarity}{Category}Rune"}),
        Thing({RandomAnyRune, "random{Rarity}Rune"}),
        Thing({RandomPrimalRune, "random{Rarity}PrimalRune"}, EquipmentRarity::Rare),
        Thing({RuneChoiceChest, "{rarity}RuneChoiceChest", "rune_choice_chest_{rarity}",
               "{Rarity} rune choice chest(s)", AddRuneChests}),
        Thing({PrimalRuneChoiceChest, "{rarity}PrimalRuneChoiceChest", "primal_rune_choice_chest_{rarity}",
               "{Rarity} primal rune choice chest(s)", AddRuneChests},
              EquipmentRarity::Rare),
        {HeroShard, "hero_shard_{hero}", "hero_shard_{hero}", "shards for {item}", AddShards},
        Thing({RandomHeroShard, "randomHeroShard"}),
        Thing({HeroShardChoiceChest, "heroShardChoiceChest", "heroShardChoiceChest", "HeroShardChoiceChest(s)",
               AddHeroChests}),
        {HeroXp, "xpHero", "xpHero", "hero XP", AddHeroXp},
        {ArenaCoupon, "arenaCoupon", "pvp_arena_currency", "arena coupons",
         ToArena<&PvpArenaDataRepo::AddPvpArenaCurrency>},
        {ArenaEntryTicket, "arenaEntryTicket", "pvp_arena_ticket", "arena tickets",
         ToArena<&PvpArenaDataRepo::AddTickets>},
    });
}();

// A missing, extra or swapped row stops the build here, instead of letting DescribeKind return the
// row of another kind.
static_assert(std::ranges::equal(Kinds, EnumValues<RewardKind>, {}, &RewardKindInfo::kind),
              "One row for each kind, in the order of the enumeration");

} // namespace

// The number of the kind is the index, so the enumeration has to count from 0 without gaps. `at`
// throws when it is past the end.
const RewardKindInfo& DescribeKind(RewardKind kind) { return Kinds.at(static_cast<std::size_t>(kind)); }

// A rune rarity wins when it is set, and otherwise the gear rarity counts, which may be None. The
// cast relies on equal numbers in both enumerations.
EquipmentRarity LadderRarity(const Reward& reward) {
    return reward.runeRarity == RuneRarity::None ? reward.rarity : static_cast<EquipmentRarity>(reward.runeRarity);
}

std::string FillRewardPattern(std::string_view pattern, const Reward& reward) {
    std::string text(pattern);
    if (!Contains(text, "{")) return text;

    const std::pair<std::string_view, std::string_view> words[] = {{"{Rarity}", EnumName(LadderRarity(reward))},
                                                                   {"{Slot}", EnumName(reward.equipmentType)},
                                                                   {"{Category}", EnumName(reward.runeCategory)}};
    // Each word is filled in twice, as written and in lower case: for Epic, "{Rarity}" becomes
    // "Epic" and "{rarity}" becomes "epic". A value without a name leaves an empty word and no
    // brace, which is why FormatRewardId checks names before it calls this.
    for (const auto& [placeholder, word] : words)
        text = ReplaceAll(ReplaceAll(text, placeholder, word), ToLower(placeholder), ToLower(word));

    constexpr std::string_view HeroPrefix = "hero_";
    // "hero_joe" fills in "joe". For an item id without the prefix the placeholder stays in the
    // text, and FormatRewardId takes that as having no id.
    if (reward.itemId.starts_with(HeroPrefix))
        text = ReplaceAll(text, "{hero}", reward.itemId.substr(HeroPrefix.size()));
    text = ReplaceAll(text, "{level}", std::to_string(reward.level));
    // The item id goes in last, so nothing inside it is taken for another placeholder.
    return ReplaceAll(text, "{item}", reward.itemId);
}

} // namespace vg
