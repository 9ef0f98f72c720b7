/*
 * Registers the save's repositories in a scope, and lists their record types by file name, both
 * from one table. `AddRepos` takes either target, and overload resolution picks the matching
 * `AddRepo`: for a scope, the one that registers a factory; for a vector, the one that appends an
 * entry. A repository added to the table therefore appears in both, in the same place.
 */
#include "data/InstallData.h"

#include "base/container/Scope.h"
#include "base/files/DataFolder.h"
#include "base/records/Reflect.h"
#include "core/time/ITimestampProvider.h"
#include "data/battle/DynamicDifficultyDataRepo.h"
#include "data/battle/EnergyRepo.h"
#include "data/battle/GameplaySessionRepo.h"
#include "data/battle/RevivalDataRepo.h"
#include "data/events/CoinCaveDataRepo.h"
#include "data/events/ItemWheelDataRepo.h"
#include "data/events/LiveopsDataRepo.h"
#include "data/events/PatrolDataRepo.h"
#include "data/events/RushArenaDataRepo.h"
#include "data/events/TreasureHuntDataRepo.h"
#include "data/events/TreasureTowerDataRepo.h"
#include "data/events/VeilgateBountyDataRepo.h"
#include "data/events/ZadireduBoardDataRepo.h"
#include "data/loadout/EquipmentDataRepo.h"
#include "data/loadout/EvolutionRepo.h"
#include "data/loadout/HeroDataRepo.h"
#include "data/loadout/RuneDataRepo.h"
#include "data/offers/LimitedTimeOfferDataRepo.h"
#include "data/offers/MonthlyCardDataRepo.h"
#include "data/offers/NewbiePackDataRepo.h"
#include "data/offers/PiggyBankDataRepo.h"
#include "data/player/ChapterRewardsDataRepo.h"
#include "data/player/ChoiceChestDataRepo.h"
#include "data/player/DeviceDataRepo.h"
#include "data/player/FtueDataRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "data/player/PlayerDataRepo.h"
#include "data/player/ProfileDataRepo.h"
#include "data/player/SyncMetadataRepo.h"
#include "data/pvp/PvpArenaDataRepo.h"
#include "data/pvp/PvpDataRepo.h"
#include "data/pvp/PvpLineupDataRepo.h"
#include "data/quests/AchievementsDataRepo.h"
#include "data/quests/DailyRewardsDataRepo.h"
#include "data/quests/PeriodicQuestRepo.h"
#include "data/quests/QuestsDataRepo.h"
#include "data/quests/SeasonPassDataRepo.h"
#include "data/quests/SevenDayChallengeDataRepo.h"
#include "data/shop/AdFrequencyDataRepo.h"
#include "data/shop/BasicSuppliesDataRepo.h"
#include "data/shop/BetterSuppliesDataRepo.h"
#include "data/shop/CoinsDataRepo.h"
#include "data/shop/DailyGemsDataRepo.h"
#include "data/shop/IapDataRepo.h"
#include "data/shop/RuneChestPityDataRepo.h"
#include "data/shop/SGradePityDataRepo.h"
#include "data/store/PersistentRepoService.h"
#include "data/store/SaveActions.h"
#include "data/store/SaveJournal.h"

namespace vg {
namespace {

template <class Repo> void AddRepo(Scope& scope, std::string_view fileName, std::string_view cloudKey) {
    using Record = typename Repo::Record;
    // The factory captures both names as views and reads them when the repository is made, so a
    // caller must pass text that lives until then, as the string literals below do.
    const auto make = [fileName, cloudKey](Resolver& resolver) {
        // The current version is read from a default-built record, so the initialiser of
        // `dataVersion` is the one place to raise it: 1 in `EnergyData`, 2 in
        // `DynamicDifficultyData`.
        return resolver.Make<Repo>(SaveSlot{.fileName = std::string(fileName),
                                            .filePath = resolver.Get<DataFolder>().PathOf(fileName),
                                            .cloudKey = cloudKey,
                                            .recordName = TypeIdOf<Record>()->name,
                                            .recordType = TypeOf<Record>(),
                                            .currentVersion = Record{}.dataVersion,
                                            .journal = resolver.Get<SaveJournal>(),
                                            .time = resolver.Get<ITimestampProvider>()});
    };
    // The two interfaces let a repository be found without naming its own type. The `template`
    // keyword is needed because the type of the expression before it depends on `Repo`.
    scope.AddMade<Repo>(make).template As<IPersistentRepository, IRemoteSyncRepository>();
}

/// Lists the record of a repository, where `AddRepos` is given a list in place of a scope.
template <class Repo>
void AddRepo(std::vector<SavedRecord>& records, std::string_view fileName, std::string_view /*cloudKey*/) {
    // The entry holds a view of the name and a reference to the type, and owns neither, so both
    // must outlive the list.
    records.push_back({fileName, TypeOf<typename Repo::Record>()});
}

/// Every repository, into a scope or a list.
template <class Repos> void AddRepos(Repos& repos) {
    // Repositories are loaded, announced and saved in this order. Players' saves depend on both names.
    AddRepo<DeviceDataRepo>(repos, "device_data.json", "device");
    AddRepo<EvolutionRepo>(repos, "evolution.json", "evolution");
    // File name and cloud key are independent, here `heroes` against `hero`. Neither can be worked
    // out from the other, which is why each entry spells out both.
    AddRepo<HeroDataRepo>(repos, "heroes.json", "hero");
    AddRepo<InventoryDataRepo>(repos, "inventory_data.json", "inventory");
    AddRepo<PlayerDataRepo>(repos, "player_data.json", "player");
    AddRepo<ProfileDataRepo>(repos, "profile_data.json", "profile");
    AddRepo<ChapterRewardsDataRepo>(repos, "chapter_rewards_data.json", "chapter_rewards");
    // This repository overrides `PullBackTimes`. With a game day from 100,000 to 186,400, a stored
    // reset time of 272,800 goes back to 100,000, while one of 186,400 stays.
    AddRepo<EnergyRepo>(repos, "energy_data.json", "energy");
    // Pulls its reset time back as energy does, but `paidDays` still remembers the days that gave
    // revivals: a reset at 186,400 enters the span from 100,000 to 186,400.
    AddRepo<RevivalDataRepo>(repos, "revival_data.json", "revival");
    AddRepo<EquipmentDataRepo>(repos, "equipment_data.json", "equipment");
    AddRepo<RuneDataRepo>(repos, "rune_data.json", "rune");
    // The key has an underscore that the file name lacks. Making the two alike would look for
    // existing saves under a name that they do not have.
    AddRepo<SGradePityDataRepo>(repos, "sgrade_pity_data.json", "s_grade_pity");
    AddRepo<RuneChestPityDataRepo>(repos, "rune_chest_pity_data.json", "rune_chest_pity");
    AddRepo<BetterSuppliesDataRepo>(repos, "better_supplies_data.json", "better_supplies");
    AddRepo<BasicSuppliesDataRepo>(repos, "basic_supplies_data.json", "basic_supplies");
    AddRepo<CoinsDataRepo>(repos, "coins_data.json", "coins");
    AddRepo<DailyGemsDataRepo>(repos, "daily_gems_data.json", "daily_gems");
    AddRepo<IapDataRepo>(repos, "iap_data.json", "iap");
    AddRepo<FtueDataRepo>(repos, "ftue_data.json", "ftue");
    AddRepo<PatrolDataRepo>(repos, "patrol_data.json", "patrol");
    AddRepo<SevenDayChallengeDataRepo>(repos, "seven_day_challenge_data.json", "seven_day_challenge");
    AddRepo<DailyRewardsDataRepo>(repos, "daily_rewards_data.json", "daily_rewards");
    AddRepo<QuestsDataRepo>(repos, "quests_data.json", "quests");
    AddRepo<AchievementsDataRepo>(repos, "achievements_data.json", "achievements");
    AddRepo<DailyQuestDataRepo>(repos, "daily_quest_data.json", "daily_quest");
    AddRepo<WeeklyQuestDataRepo>(repos, "weekly_quest_data.json", "weekly_quest");
    AddRepo<NewbiePackDataRepo>(repos, "newbie_pack_data.json", "newbie_pack");
    AddRepo<MonthlyCardDataRepo>(repos, "monthly_card_data.json", "monthly_card");
    AddRepo<CoinCaveDataRepo>(repos, "coin_cave_data.json", "coin_cave");
    AddRepo<RushArenaDataRepo>(repos, "rush_arena_data.json", "rush_arena");
    AddRepo<PvpLineupDataRepo>(repos, "pvp_lineup_data.json", "pvp_lineup");
    AddRepo<PvpDataRepo>(repos, "pvp_data.json", "pvp");
    AddRepo<PvpArenaDataRepo>(repos, "pvp_arena_data.json", "pvp_arena");
    AddRepo<AdFrequencyDataRepo>(repos, "ad_frequency_data.json", "ad_frequency");
    // Its migration sets the coefficient to 1 for a save from before version 2, so an older factor
    // is not carried on.
    AddRepo<DynamicDifficultyDataRepo>(repos, "dynamic_difficulty_data.json", "dynamic_difficulty");
    // A checkpoint can load well and still not be resumed: `HasValidSession` also wants the
    // running game's version and plausible numbers. Clearing the session stores a default record,
    // whose `isValid` is false.
    AddRepo<GameplaySessionRepo>(repos, "gameplay_session.json", "gameplay_session");
    AddRepo<ChoiceChestDataRepo>(repos, "choice_chest_data.json", "choice_chest");
    AddRepo<LiveopsDataRepo>(repos, "liveops_data.json", "liveops");
    AddRepo<SeasonPassDataRepo>(repos, "season_pass_data.json", "season_pass");
    AddRepo<ItemWheelDataRepo>(repos, "item_wheel_data.json", "item_wheel");
    AddRepo<ZadireduBoardDataRepo>(repos, "zadiredu_board_data.json", "zadiredu_board");
    AddRepo<TreasureHuntDataRepo>(repos, "treasure_hunt_data.json", "treasure_hunt");
    AddRepo<TreasureTowerDataRepo>(repos, "treasure_tower_data.json", "treasure_tower");
    AddRepo<LimitedTimeOfferDataRepo>(repos, "limited_time_offer_data.json", "limited_time_offer");
    AddRepo<VeilgateBountyDataRepo>(repos, "veilgate_bounty_data.json", "veilgate_bounty");
    // A new repository goes in here at the latest, above the sync metadata, which must keep the
    // last place.
    AddRepo<PiggyBankDataRepo>(repos, "piggy_bank_data.json", "piggy_bank");
    // Saved last: it says which copy of the save is newer, so after a restore from the cloud it must not reach the disk
    // before the records that it speaks for, or a kill in between would leave a mix that the next start takes as whole.
    // Loaded last too: whether it was lost alone is told by how the others read.
    AddRepo<SyncMetadataRepo>(repos, "sync_metadata.json", "sync_metadata");
}

} // namespace

void InstallData(Scope& scope) {
    // The slot of every repository takes its journal from the scope, so the factories depend on
    // this registration.
    scope.Add<SaveJournal>();
    scope.Add<SaveActions>();
    // `Repos` is deduced as `Scope`, so each entry of the table registers a factory.
    AddRepos(scope);
    scope.Add<PersistentRepoService>();
}

// Makes no repository and reads no save: the list comes from the record types alone, so it needs
// neither a scope nor a data folder.
std::vector<SavedRecord> SavedRecords() {
    std::vector<SavedRecord> records;
    // `Repos` is deduced as the vector, and the entries follow the order of the table, from
    // `device_data.json` to `sync_metadata.json`.
    AddRepos(records);
    return records;
}

} // namespace vg
