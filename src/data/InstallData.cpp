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
    const auto make = [fileName, cloudKey](Resolver& resolver) {
        return resolver.Make<Repo>(SaveSlot{.fileName = std::string(fileName),
                                            .filePath = resolver.Get<DataFolder>().PathOf(fileName),
                                            .cloudKey = cloudKey,
                                            .recordName = TypeIdOf<Record>()->name,
                                            .recordType = TypeOf<Record>(),
                                            .currentVersion = Record{}.dataVersion,
                                            .journal = resolver.Get<SaveJournal>(),
                                            .time = resolver.Get<ITimestampProvider>()});
    };
    scope.AddMade<Repo>(make).template As<IPersistentRepository, IRemoteSyncRepository>();
}

} // namespace

void InstallData(Scope& scope) {
    scope.Add<SaveJournal>();
    scope.Add<SaveActions>();
    // Repositories are loaded, announced and saved in this order. Players' saves depend on both names.
    AddRepo<DeviceDataRepo>(scope, "device_data.json", "device");
    AddRepo<EvolutionRepo>(scope, "evolution.json", "evolution");
    AddRepo<HeroDataRepo>(scope, "heroes.json", "hero");
    AddRepo<InventoryDataRepo>(scope, "inventory_data.json", "inventory");
    AddRepo<PlayerDataRepo>(scope, "player_data.json", "player");
    AddRepo<ProfileDataRepo>(scope, "profile_data.json", "profile");
    AddRepo<ChapterRewardsDataRepo>(scope, "chapter_rewards_data.json", "chapter_rewards");
    AddRepo<EnergyRepo>(scope, "energy_data.json", "energy");
    AddRepo<RevivalDataRepo>(scope, "revival_data.json", "revival");
    AddRepo<EquipmentDataRepo>(scope, "equipment_data.json", "equipment");
    AddRepo<RuneDataRepo>(scope, "rune_data.json", "rune");
    AddRepo<SGradePityDataRepo>(scope, "sgrade_pity_data.json", "s_grade_pity");
    AddRepo<RuneChestPityDataRepo>(scope, "rune_chest_pity_data.json", "rune_chest_pity");
    AddRepo<BetterSuppliesDataRepo>(scope, "better_supplies_data.json", "better_supplies");
    AddRepo<BasicSuppliesDataRepo>(scope, "basic_supplies_data.json", "basic_supplies");
    AddRepo<CoinsDataRepo>(scope, "coins_data.json", "coins");
    AddRepo<DailyGemsDataRepo>(scope, "daily_gems_data.json", "daily_gems");
    AddRepo<IapDataRepo>(scope, "iap_data.json", "iap");
    AddRepo<FtueDataRepo>(scope, "ftue_data.json", "ftue");
    AddRepo<PatrolDataRepo>(scope, "patrol_data.json", "patrol");
    AddRepo<SevenDayChallengeDataRepo>(scope, "seven_day_challenge_data.json", "seven_day_challenge");
    AddRepo<DailyRewardsDataRepo>(scope, "daily_rewards_data.json", "daily_rewards");
    AddRepo<QuestsDataRepo>(scope, "quests_data.json", "quests");
    AddRepo<AchievementsDataRepo>(scope, "achievements_data.json", "achievements");
    AddRepo<DailyQuestDataRepo>(scope, "daily_quest_data.json", "daily_quest");
    AddRepo<WeeklyQuestDataRepo>(scope, "weekly_quest_data.json", "weekly_quest");
    AddRepo<NewbiePackDataRepo>(scope, "newbie_pack_data.json", "newbie_pack");
    AddRepo<MonthlyCardDataRepo>(scope, "monthly_card_data.json", "monthly_card");
    AddRepo<CoinCaveDataRepo>(scope, "coin_cave_data.json", "coin_cave");
    AddRepo<RushArenaDataRepo>(scope, "rush_arena_data.json", "rush_arena");
    AddRepo<PvpLineupDataRepo>(scope, "pvp_lineup_data.json", "pvp_lineup");
    AddRepo<PvpDataRepo>(scope, "pvp_data.json", "pvp");
    AddRepo<PvpArenaDataRepo>(scope, "pvp_arena_data.json", "pvp_arena");
    AddRepo<AdFrequencyDataRepo>(scope, "ad_frequency_data.json", "ad_frequency");
    AddRepo<DynamicDifficultyDataRepo>(scope, "dynamic_difficulty_data.json", "dynamic_difficulty");
    AddRepo<GameplaySessionRepo>(scope, "gameplay_session.json", "gameplay_session");
    AddRepo<ChoiceChestDataRepo>(scope, "choice_chest_data.json", "choice_chest");
    AddRepo<LiveopsDataRepo>(scope, "liveops_data.json", "liveops");
    AddRepo<SeasonPassDataRepo>(scope, "season_pass_data.json", "season_pass");
    AddRepo<ItemWheelDataRepo>(scope, "item_wheel_data.json", "item_wheel");
    AddRepo<ZadireduBoardDataRepo>(scope, "zadiredu_board_data.json", "zadiredu_board");
    AddRepo<TreasureHuntDataRepo>(scope, "treasure_hunt_data.json", "treasure_hunt");
    AddRepo<TreasureTowerDataRepo>(scope, "treasure_tower_data.json", "treasure_tower");
    AddRepo<LimitedTimeOfferDataRepo>(scope, "limited_time_offer_data.json", "limited_time_offer");
    AddRepo<VeilgateBountyDataRepo>(scope, "veilgate_bounty_data.json", "veilgate_bounty");
    AddRepo<PiggyBankDataRepo>(scope, "piggy_bank_data.json", "piggy_bank");
    // Saved last: it says which copy of the save is newer, so after a restore from the cloud it must not reach the disk
    // before the records that it speaks for, or a kill in between would leave a mix that the next start takes as whole.
    AddRepo<SyncMetadataRepo>(scope, "sync_metadata.json", "sync_metadata");

    scope.Add<PersistentRepoService>();
}

} // namespace vg
