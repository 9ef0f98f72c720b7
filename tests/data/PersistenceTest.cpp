/*
 * Exercises saving and loading end to end: a test lays files in the data folder, starts the engine
 * on them, changes records through their repositories, steps frames, quits, and compares the
 * files, the records in memory and the log. A change reaches the disk some frames after it is
 * made, so a test steps before it reads a file back. State passes from one run to the next through
 * the folder alone, which outlives Quit. Files must therefore be written or broken before the
 * Start that is to meet them.
 */
#include "base/Guard.h"
#include "base/files/AssetFiles.h"
#include "base/files/Files.h"
#include "base/records/Json.h"
#include "base/records/Records.h"
#include "base/records/TypeInfo.h"
#include "config/tables/ValueRanges.h"
#include "core/messages/SaveMessages.h"
#include "data/InstallData.h"
#include "data/loadout/EquipmentDataRepo.h"
#include "data/loadout/EvolutionRepo.h"
#include "data/loadout/HeroDataRepo.h"
#include "data/loadout/RuneDataRepo.h"
#include "data/offers/NewbiePackDataRepo.h"
#include "data/player/FtueDataRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "data/player/PlayerDataRepo.h"
#include "data/player/ProfileDataRepo.h"
#include "data/quests/DailyRewardsDataRepo.h"
#include "data/store/PersistentRepoService.h"
#include "data/store/SaveActions.h"
#include "tests/base/support/LogCapture.h"
#include "tests/data/support/DataFixture.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

namespace vg {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr auto WalletFile = "inventory_data.json";

// Joins the engine's fixture to GoogleTest's. It does not start the engine itself, since many
// tests must put files in the folder first, and some start it several times.
class Persistence : public DataFixture, public testing::Test {
protected:
    // Looked up at each call, so a test can go on using it after a Quit and a new Start, where a
    // reference kept from the earlier run would be stale.
    InventoryDataRepo& Wallet() { return Get<InventoryDataRepo>(); }
    // Reads the file, not the repository, so that a test can tell a change that is held in memory
    // from one that has reached the disk.
    int Saved(const std::string& file, std::string_view key) {
        return Json::Parse(files.Read(file), file).At(key).AsInt();
    }
    int SavedCoins() { return Saved(WalletFile, "coins"); }

    /// Makes every write of the file fail, until `MendWrites`.
    void BreakWrites(const std::string& file) { files.Write(file + ".tmp/obstacle", ""); }
    // BreakWrites makes a folder of the temporary file's name, so no file can be written there.
    // This removes that folder with the obstacle in it, and leaves the record's own file and its
    // previous copy as they are.
    void MendWrites(const std::string& file) { files.Remove(file + ".tmp"); }
    // Counts sixty frames to a second and adds five for the write itself: a retry time of 2
    // seconds would give 125 steps.
    void WaitForRetry() { Step(static_cast<int>(PersistentRepoService::RetrySeconds * 60) + 5); }

    // As a member of this class it is built after the DataFixture base and destroyed before it, so
    // what the base logs in its constructor or destructor is not captured. It gathers over all the
    // runs of a test: clear a list before a run whose lines are to be checked alone.
    LogCapture log;
};

/// What a start logs when the choice chests' file is missing.
auto NewChoiceChestsMigrated() {
    // Matches the whole list in this order, so a start that logs one more line, such as another
    // record's migration, fails the check.
    return ElementsAre("[DATA] [Migration] ChoiceChestData: v0 → v1",
                       "[DATA] [Migration Complete] ChoiceChestData schema updated");
}

// Takes the cloud copies of two starts and compares them whole, so a value that a start makes anew
// instead of reading it back shows up as a difference.
TEST_F(Persistence, AFirstStartWritesEveryFileAndASecondReadsThemBack) {
    Start();
    int fileCount = 0;
    for (const auto& file : std::filesystem::directory_iterator(files.Path())) {
        // The lock is no record and does not begin with a version, so it is neither counted nor
        // read.
        if (file.path().filename() == ".lock") continue;
        ++fileCount;
        EXPECT_THAT(files.Read(file.path().filename().string()), testing::StartsWith(R"({"dataVersion":)"));
    }
    // But the tutorial's and the starter pack's, which a later step rebuilds, and which are written with it.
    EXPECT_EQ(fileCount, 45);
    EXPECT_FALSE(std::filesystem::exists(files.PathOf("ftue_data.json")));
    EXPECT_FALSE(std::filesystem::exists(files.PathOf("newbie_pack_data.json")));
    EXPECT_EQ(files.Read("sgrade_pity_data.json"),
              R"({"dataVersion":1,"opensSinceLastEpic":0,"opensSinceLastSGrade":0,"totalOpens":0})");

    const auto cloudCopies = [this] {
        std::map<std::string, std::string> copies;
        // Fails in two ways beside a wrong text: value() throws when a repository has nothing to
        // give the cloud, and emplace ignores a key already present, so two repositories that
        // share a key would leave the map one short of its count.
        for (const auto* repository : Services().GetAll<IRemoteSyncRepository>())
            copies.emplace(repository->CloudKey(), repository->GetJsonForCloud().value());
        return copies;
    };
    const auto first = cloudCopies();
    // The 45 files counted above and the two that are not written yet. A new saved record changes
    // this number, the count of files, and the count in EveryListOfEverySavedRecordHasARange.
    EXPECT_EQ(first.size(), 47u);
    // The start gives the player a rune with a guid. As the guid is part of the copies compared
    // below, a second start that gave the rune another guid would fail there.
    EXPECT_THAT(first.at("rune"), HasSubstr(R"("items":[{"RuneId":"rune_orb_projectiles","RuneGuid":")"));

    // The choice chests' new record starts at version 0, and is brought up to date as an old file is.
    EXPECT_THAT(log.lines, NewChoiceChestsMigrated());
    EXPECT_THAT(files.Read("choice_chest_data.json"), testing::StartsWith(R"({"dataVersion":1,)"));

    // Leaves only the second start's lines to check: were the migrated version not saved, the
    // choice chests would be migrated and logged again.
    log.lines.clear();
    Quit();
    Start();
    EXPECT_EQ(cloudCopies(), first);
    EXPECT_THAT(log.lines, IsEmpty());
}

// Compares two ways to the same text: the one the repository gives the cloud, and the record
// turned into a Json tree and dumped. Filled saves are used because an empty record would hardly
// exercise lists and nested records. They must be in the folder before the start.
TEST_F(Persistence, SavesAreWrittenAsTheirTreesDumpThem) {
    const AssetFiles assets;
    for (const std::string& name : assets.List("fixtures/saves/late", ".json"))
        files.Write(std::filesystem::path(name).filename().string(), assets.Read(name));
    Start();
    // The repository's type is passed as an empty type_identity value, as a lambda's template
    // parameter can be deduced from an argument but is awkward to name in a call.
    const auto same = [this]<class Repo>(std::type_identity<Repo>) {
        const Repo& repository = Get<Repo>();
        EXPECT_EQ(repository.GetJsonForCloud().value(), ToJson(repository.GetData()).Dump());
    };
    same(std::type_identity<PlayerDataRepo>());
    same(std::type_identity<InventoryDataRepo>());
    same(std::type_identity<HeroDataRepo>());
    same(std::type_identity<EquipmentDataRepo>());
    same(std::type_identity<RuneDataRepo>());
    same(std::type_identity<EvolutionRepo>());
    same(std::type_identity<FtueDataRepo>());
    same(std::type_identity<DailyRewardsDataRepo>());
    same(std::type_identity<NewbiePackDataRepo>());
    EXPECT_THAT(log.lines, NewChoiceChestsMigrated()) << "the save has no choice chests' file";
}

// Two commits in one frame make one announcement that carries the sum, 1 + 2 = 3, and none is made
// inside AddCoins itself. A listener therefore never sees the 1 in between.
TEST_F(Persistence, CommitsAreAnnouncedOnceAtTheNextTickAndThenSaved) {
    Start();
    std::vector<std::int64_t> announced;
    const auto listener =
        Wallet().OnDataChanged.Subscribe([&](const InventoryData& data) { announced.push_back(data.coins); });
    Wallet().AddCoins(1);
    Wallet().AddCoins(2);
    EXPECT_THAT(announced, IsEmpty());

    Step(3);
    EXPECT_THAT(announced, ElementsAre(3));
    EXPECT_EQ(SavedCoins(), 3);
    // The previous copy is the file as the first start wrote it, with no coins. Had the two
    // commits been written one after the other, it would hold 1.
    EXPECT_EQ(Saved("inventory_data.json.previous", "coins"), 0);
}

// The first step begins a write that holds one coin, and the second coin is added while it runs.
// That write must finish with what it took, 1, and must not mark the repository as saved, or the
// second coin would never be written.
TEST_F(Persistence, ACommitDuringAWriteIsSavedByTheNext) {
    Start();
    Wallet().AddCoins(1);
    Step();
    Wallet().AddCoins(1);
    Step();
    EXPECT_EQ(SavedCoins(), 1);
    Step();
    EXPECT_EQ(SavedCoins(), 2);
    EXPECT_FALSE(Wallet().IsDirty());
}

// The command comes while a write of the coins is running and the chapter is changed but not yet
// taken. An answer at the end of that write would be too early, so the task stays pending for one
// step more, until the chapter is in its file too.
TEST_F(Persistence, SaveAllIsAnsweredOnceTheNextCommitIsOnTheDisk) {
    Start();
    Wallet().AddCoins(5);
    Step();
    Get<PlayerDataRepo>().SetSelectedChapter(4);
    const Task<> saveAll = router.PublishAsync(SaveAllCommand{});
    Step();
    EXPECT_TRUE(saveAll.IsPending()) << "the commit that was running when it came holds only the coins";
    EXPECT_EQ(SavedCoins(), 5);

    Step();
    EXPECT_TRUE(saveAll.IsCompleted());
    EXPECT_EQ(Saved("player_data.json", "selectedChapter"), 4);
    const Task<> idle = router.PublishAsync(SaveAllCommand{});
    EXPECT_TRUE(idle.IsPending());
    Step();
    EXPECT_TRUE(idle.IsCompleted()) << "with nothing to write, the next save point answers at once";
}

// A kill at any moment of a commit leaves each file whole; the journal makes the whole commit whole.
TEST_F(Persistence, EverythingCommittedBetweenTwoSavePointsReachesTheDiskTogether) {
    Start();
    // Only the player's file fails, so the commit is half on the disk: the coins are in their
    // file, while the chapter is still 1 in its own and 4 in the journal alone.
    BreakWrites("player_data.json");
    Wallet().AddCoins(5);
    Get<PlayerDataRepo>().SetSelectedChapter(4);
    Step(2);
    EXPECT_EQ(SavedCoins(), 5);
    EXPECT_EQ(Saved("player_data.json", "selectedChapter"), 1);
    Quit();
    // Mended only after Quit, so that no retry in the first run can write the chapter. The 4 found
    // after the next start can then have come only from the journal.
    MendWrites("player_data.json");

    // The start brings the player's file up to the journal's commit and then removes the journal.
    // One left behind could be applied again over later saves.
    Start();
    EXPECT_EQ(Get<PlayerDataRepo>().GetData().selectedChapter, 4);
    EXPECT_EQ(Saved("player_data.json", "selectedChapter"), 4);
    EXPECT_FALSE(files.Has("saves.journal"));
}

TEST_F(Persistence, AnActionThatSpansFramesIsCommittedWhole) {
    Start();
    // While the guard is held nothing is committed to the disk, however many frames pass: the
    // coins are still 0 in the file after three steps. Releasing it lets the coins and the chapter
    // go out together.
    Guard action = Get<SaveActions>().Begin();
    Wallet().AddCoins(5);
    Step(3);
    EXPECT_EQ(SavedCoins(), 0);
    Get<PlayerDataRepo>().SetSelectedChapter(4);
    action.Release();
    Step(2);
    EXPECT_EQ(SavedCoins(), 5);
    EXPECT_EQ(Saved("player_data.json", "selectedChapter"), 4);

    // An end in the middle of one keeps the last commit.
    action = Get<SaveActions>().Begin();
    // This sixth coin is added inside an action that never ends, so Quit leaves it out with a
    // warning and the file stays at 5.
    Wallet().AddCoins(1);
    Quit();
    // The guard outlives the run that it was taken in, so it is dismissed here and not released:
    // there is no action left to end.
    action.Dismiss();
    EXPECT_EQ(SavedCoins(), 5);
    EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("in the middle of an action")));
}

// Each run adds one coin whose write is begun by the step, and one more just before Quit. If the
// older write landed after the last, the next run would start one coin short: run 3 expects 6 and
// would find 5. Both kinds of background work are tried, as with threads the order of the writes
// is not fixed by the frames.
TEST(PersistenceAtTheEnd, QuittingSavesTheLastCommitAndNoOlderWriteUndoesIt) {
    for (const auto background : {Scheduler::Background::NextFrame, Scheduler::Background::Threads}) {
        // Made here and not by a fixture class, as the kind of background work is given to the
        // constructor. It is kept for all ten runs, so the coins add up in one folder.
        DataFixture game(background);
        for (int run = 0; run < 10; ++run) {
            game.Start();
            auto& wallet = game.Get<InventoryDataRepo>();
            ASSERT_EQ(wallet.GetData().coins, run * 2);
            wallet.AddCoins(1);
            game.Step();
            wallet.AddCoins(1);
            game.Quit();
            // Lets a write that was still running at Quit finish before the next start reads the
            // file; otherwise a late one could go unnoticed.
            game.scheduler.FinishBackgroundWork();
        }
    }
}

// The ways to be damaged are a text cut short, an empty file, bytes that are no text, valid JSON
// that is no record, a value of the wrong type, and nulls in place of numbers. Each must lead to
// the previous copy, with its 10 coins, and not to an empty wallet.
TEST_F(Persistence, ADamagedFileIsSetAsideAndCostsOnlyTheLastWrite) {
    for (const std::string damage : {R"({"dataVersion":2,"coi)", "", "\xff\x01garbage", "null", R"({"coins":"7"})",
                                     R"({"dataVersion":null,"coins":null,"gems":null})"}) {
        // Written anew in each round, since the round before has replaced both files.
        files.Write("inventory_data.json.previous", R"({"dataVersion":2,"coins":10})");
        files.Write(WalletFile, damage);
        log.errors.clear();
        Start();
        EXPECT_EQ(Wallet().GetData().coins, 10);
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Failed to load data from " + files.PathOf(WalletFile))));

        Step(2);
        EXPECT_EQ(SavedCoins(), 10);
        // The damaged file must not become the previous copy when the record is written back, or
        // the one good copy would be lost. It is moved to its own name instead, with its bytes
        // unchanged.
        EXPECT_EQ(Saved("inventory_data.json.previous", "coins"), 10);
        EXPECT_EQ(ReadFile(files.PathOf("inventory_data.json.unreadable")), damage);
        Quit();
    }
}

// Counts that no game writes, as a player who edits the files would leave them.
TEST_F(Persistence, AForgedCountIsBroughtIntoItsRangeLoggedAndTheFileKeptAside) {
    // One file with counts out of their ranges. `mended` lists the keys to check with their values
    // after the load, among them some that were in range already, such as betterKeys at 3, which
    // must stay as they are and bring no warning.
    struct Forged {
        std::string record;
        std::string file;
        std::string text;
        std::vector<std::pair<std::string, std::int64_t>> mended;
    };
    const Forged forged[] = {
        {"InventoryData",
         WalletFile,
         R"({"dataVersion":2,"coins":-1,"gems":-9223372036854775807,"basicKeys":-5,"betterKeys":3})",
         {{"coins", 0}, {"gems", 0}, {"basicKeys", 0}, {"betterKeys", 3}}},
        {"ZadireduBoardData",
         "zadiredu_board_data.json",
         R"({"dataVersion":1,"diceCount":-1,"magicDiceCount":-1})",
         {{"diceCount", 0}, {"magicDiceCount", 0}}},
        {"PvpArenaData", "pvp_arena_data.json", R"({"dataVersion":4,"tickets":-5})", {{"tickets", 0}}},
        {"TreasureHuntData",
         "treasure_hunt_data.json",
         R"({"dataVersion":1,"bladeCount":-1,"magicBladeCount":2})",
         {{"bladeCount", 0}, {"magicBladeCount", 2}}},
        {"PiggyBankData",
         "piggy_bank_data.json",
         R"({"dataVersion":1,"cooldownEndTimestamp":9223372036854775807})",
         {{"cooldownEndTimestamp", 32'503'680'000}}},
        // A negative count of the day's claims would give that many more.
        {"PatrolData",
         "patrol_data.json",
         R"({"dataVersion":2,"quickEnergyClaimsUsed":-3,"quickAdsWatched":1})",
         {{"quickEnergyClaimsUsed", 0}, {"quickAdsWatched", 1}}},
        {"RushArenaData",
         "rush_arena_data.json",
         R"({"dataVersion":1,"tickets":-2,"paidEntriesToday":-1})",
         {{"tickets", 0}, {"paidEntriesToday", 0}}},
        {"CoinCaveData",
         "coin_cave_data.json",
         R"({"dataVersion":1,"tickets":-2,"maxBeatenDifficulty":-4})",
         {{"tickets", 0}, {"maxBeatenDifficulty", 0}}},
        {"TreasureTowerData", "treasure_tower_data.json", R"({"dataVersion":1,"tickets":-5})", {{"tickets", 0}}},
        {"EnergyData",
         "energy_data.json",
         R"({"dataVersion":1,"currentEnergy":-100,"nextRefreshTimestamp":9223372036854775807,"dailyClaimsRemaining":-1})",
         {{"currentEnergy", 0}, {"nextRefreshTimestamp", 32'503'680'000}, {"dailyClaimsRemaining", 0}}},
    };
    for (const Forged& file : forged) files.Write(file.file, file.text);
    Start();
    // The mended records are written back a little after the start, and the checks below read them
    // from the files.
    Step(2);
    for (const Forged& file : forged) {
        SCOPED_TRACE(file.file);
        const Json saved = Json::Parse(files.Read(file.file), file.file);
        for (const auto& [key, value] : file.mended) {
            EXPECT_EQ(saved.At(key).AsInt64(), value) << key;
            // A key whose expected value already stands in the text was never forged, so no
            // warning is due: "betterKeys":3 is found, while "coins":0 is not found in "coins":-1.
            // It is a plain search for text, so don't add a row where 30 is mended to 3, as
            // "key":3 is also the start of "key":30.
            const bool wasForged = file.text.find(fmt::format("\"{}\":{}", key, value)) == std::string::npos;
            EXPECT_EQ(std::ranges::count_if(log.warnings,
                                            [&](const std::string& line) {
                                                return line.find("[" + file.record + "] Brought into its range") !=
                                                           std::string::npos &&
                                                       line.find(key + ": ") != std::string::npos;
                                            }),
                      wasForged ? 1 : 0)
                << key;
        }
        EXPECT_EQ(files.Read(file.file + ".out-of-range"), file.text);
    }
    EXPECT_EQ(Wallet().GetData().basicKeys, 0);
    EXPECT_THAT(log.errors, IsEmpty());
}

// No list is long without end in play, and one that a forged save fills has a cost at every pass over it.
TEST(SaveRanges, EveryListOfEverySavedRecordHasARange) {
    std::vector<std::string> unbounded;
    // Goes down from a record through its fields, looking through an optional to what it holds and
    // through a list to its items, and stops at what is no record. A list inside a list's records
    // is thus found too, under a place such as file.field.inner. It is a std::function because a
    // lambda can't call itself by the name of its own auto variable.
    std::function<void(const TypeInfo&, const std::string&)> walk = [&](const TypeInfo& type,
                                                                        const std::string& place) {
        const auto* record = dynamic_cast<const detail::RecordType*>(&type);
        if (!record) return;
        for (const detail::FieldInfo& field : record->Fields()) {
            const std::string at = place + "." + std::string(field.name);
            const TypeInfo* inner = &field.type();
            if (const auto* optional = dynamic_cast<const detail::OptionalType*>(inner)) inner = &optional->Item();
            const auto* list = dynamic_cast<const detail::ListType*>(inner);
            if (list && !field.range) unbounded.push_back(at);
            walk(list ? list->Item() : *inner, at);
        }
    };
    const std::vector<SavedRecord> records = SavedRecords();
    // Without this the test would pass on an empty list of records, having checked nothing.
    EXPECT_EQ(records.size(), 47u);
    for (const SavedRecord& saved : records) walk(saved.type, std::string(saved.fileName));
    EXPECT_THAT(unbounded, IsEmpty());
}

// Lists that no game writes, as a player who edits the files would leave them.
TEST_F(Persistence, AForgedListIsCutToItsRangeLoggedAndTheFileKeptAside) {
    // The texts expected below spell this limit out as 100000, so they must be changed along with
    // it. Each list is made just too long: the loop runs to Limit itself and gives 100001 pieces.
    constexpr auto Limit = static_cast<std::size_t>(ValueRanges::Holdings);
    std::vector<std::string> pieces;
    for (std::size_t i = 0; i <= Limit; ++i)
        pieces.push_back(
            fmt::format(R"({{"ItemId":"eqp_pistol","ItemGuid":"forged-{}","Rarity":"Epic","Level":1}})", i));
    // The quotes are part of the string, since it is joined into the JSON text as it stands.
    const std::string listener = R"("offers")";
    const struct {
        std::string file;
        std::string text;
        std::string place;
    } forged[] = {
        {"equipment_data.json", R"({"dataVersion":1,"items":[)" + fmt::format("{}", fmt::join(pieces, ",")) + "]}",
         "items: 100001 items are not from 0 to 100000"},
        {"iap_data.json",
         R"({"dataVersion":1,"pendingDeliveries":[{"productId":"p","transactionId":"t","listeners":[)" +
             fmt::format("{}", fmt::join(std::vector(Limit + 2, listener), ",")) + "]}]}",
         "pendingDeliveries[0].listeners: 100002 items are not from 0 to 100000"},
        // A lineup holds no more heroes than fight for a side.
        {"pvp_lineup_data.json", R"({"dataVersion":1,"lineupHeroIds":["hero_joe","hero_bolt","hero_mia","hero_nyx"]})",
         "lineupHeroIds: 4 items are not from 0 to 3"},
    };
    for (const auto& file : forged) files.Write(file.file, file.text);
    Start();
    EXPECT_EQ(Get<EquipmentDataRepo>().GetData().items.size(), Limit);
    for (const auto& file : forged) {
        SCOPED_TRACE(file.file);
        EXPECT_THAT(log.warnings, testing::Contains(AllOf(HasSubstr("Brought into its range"), HasSubstr(file.place))));
        EXPECT_EQ(files.Read(file.file + ".out-of-range"), file.text);
    }
    EXPECT_THAT(log.errors, IsEmpty());
}

// A claimed set too long for its range is cut as the other lists are, and written back cut, so that the next start
// finds nothing to warn of.
TEST_F(Persistence, AForgedClaimedSetIsCutWrittenBackAndNotWarnedOfAgain) {
    // The days run from 1 to 100001, so the cut, which keeps the first ones, drops just the last:
    // day 100000 still counts as claimed and day 100001 does not.
    constexpr auto Limit = static_cast<int>(ValueRanges::Holdings);
    std::vector<std::string> days;
    for (int day = 1; day <= Limit + 1; ++day) days.push_back(std::to_string(day));
    const std::string text = R"({"dataVersion":1,"currentRewardDay":3,"totalVisitedDays":9,"claimedVisitedDays":[)" +
                             fmt::format("{}", fmt::join(days, ",")) + "]}";
    files.Write("daily_rewards_data.json", text);
    const auto warnings = [this] {
        return std::ranges::count_if(log.warnings, [](const std::string& line) {
            return line.find("claimedVisitedDays: 100001 items are not from 0 to 100000") != std::string::npos;
        });
    };
    Start();
    Step(2);
    EXPECT_EQ(warnings(), 1);
    EXPECT_EQ(files.Read("daily_rewards_data.json.out-of-range"), text);
    const auto& claimed = Get<DailyRewardsDataRepo>();
    EXPECT_TRUE(claimed.IsVisitedDaysClaimed(Limit));
    EXPECT_FALSE(claimed.IsVisitedDaysClaimed(Limit + 1));
    EXPECT_EQ(Json::Parse(files.Read("daily_rewards_data.json"), "saved").At("claimedVisitedDays").AsArray().size(),
              static_cast<std::size_t>(Limit));

    Quit();
    Start();
    Step(2);
    // The log was not cleared, so a count that is still 1 shows that the second start did not
    // warn. The whole set had been written back at its cut length.
    EXPECT_EQ(warnings(), 1);
    EXPECT_TRUE(Get<DailyRewardsDataRepo>().IsVisitedDaysClaimed(7));
    EXPECT_EQ(Get<DailyRewardsDataRepo>().GetData().totalVisitedDays, 9);
    EXPECT_THAT(log.errors, IsEmpty());
}

// The avatars seen, at the cap of their range, make room for one more by forgetting the oldest: the list never passes
// its range, so no start cuts it again and warns of it.
TEST_F(Persistence, AvatarsSeenAtTheirCapMakeRoomByDroppingTheOldest) {
    // Fills the list exactly to its cap, avatar_0 being the oldest. Each of the two runs below
    // then adds one avatar and drops one, first avatar_0 and then avatar_1, so avatar_2 is the
    // oldest left.
    std::vector<std::string> keys;
    for (std::size_t key = 0; key < ProfileDataRepo::MaxSeenAvatarKeys; ++key)
        keys.push_back(fmt::format("\"avatar_{}\"", key));
    files.Write("profile_data.json",
                R"({"dataVersion":1,"seenAvatarKeys":[)" + fmt::format("{}", fmt::join(keys, ",")) + "]}");
    // Each avatar gets a run of its own, so that the full list is saved and read again in between.
    // A list saved one over its cap would be cut and warned of at the next start.
    for (const char* avatar : {"avatar_new", "avatar_newer"}) {
        Start();
        Get<ProfileDataRepo>().MarkAvatarSeen(avatar);
        Step(2);
        Quit();
    }
    Start();
    const ProfileDataRepo& profile = Get<ProfileDataRepo>();
    EXPECT_EQ(profile.GetData().seenAvatarKeys.size(), ProfileDataRepo::MaxSeenAvatarKeys);
    EXPECT_TRUE(profile.IsAvatarSeen("avatar_new") && profile.IsAvatarSeen("avatar_newer"));
    EXPECT_FALSE(profile.IsAvatarSeen("avatar_0") || profile.IsAvatarSeen("avatar_1"));
    EXPECT_TRUE(profile.IsAvatarSeen("avatar_2"));
    EXPECT_THAT(log.warnings, IsEmpty());
}

// Two pieces under one guid: a forged save that holds one worn piece many times over, which would count its stats once
// for each copy, or two pieces that met one guid. Neither is lost; a copy of the same item is taken off, and every copy
// is at level 1, whatever its item, as no level of it was paid for.
TEST_F(Persistence, APieceOrARuneWhoseGuidAnotherHoldsGetsANewOne) {
    files.Write("equipment_data.json", R"({"dataVersion":1,"items":[
        {"ItemId":"eqp_pistol","ItemGuid":"a","Rarity":"Epic","Level":1,"IsEquipped":true},
        {"ItemId":"eqp_smg","ItemGuid":"b","Rarity":"Rare","Level":1,"IsEquipped":false},
        {"ItemId":"eqp_pistol","ItemGuid":"a","Rarity":"Epic","Level":1,"IsEquipped":true},
        {"ItemId":"eqp_boots","ItemGuid":"a","Rarity":"Good","Level":9,"IsEquipped":true}]})");
    // Both runes have the same id as well as the same guid, so the second is a copy: it gets a new
    // guid, is taken off and loses its slot 2.
    files.Write("rune_data.json", R"({"dataVersion":1,"items":[
        {"RuneId":"r","RuneGuid":"x","Rarity":1,"IsEquipped":true,"EquippedSlotIndex":0},
        {"RuneId":"r","RuneGuid":"x","Rarity":1,"IsEquipped":true,"EquippedSlotIndex":2}]})");
    Start();
    const std::vector<EquipmentItemData>& pieces = Get<EquipmentDataRepo>().GetData().items;
    ASSERT_EQ(pieces.size(), 4u);
    // Four different guids in all means that the new ones differ from each other too, and not just
    // from "a" and "b".
    std::set<std::string> guids;
    for (const EquipmentItemData& piece : pieces) guids.insert(piece.ItemGuid);
    EXPECT_EQ(guids.size(), 4u);
    EXPECT_EQ(pieces[0].ItemGuid, "a");
    EXPECT_EQ(pieces[1].ItemGuid, "b");
    EXPECT_THAT((std::vector{pieces[0].IsEquipped, pieces[2].IsEquipped, pieces[3].IsEquipped}),
                ElementsAre(true, false, true))
        << "a copy of the worn pistol is taken off; the boots that met its guid stay worn";
    EXPECT_EQ(pieces[3].Level, 1);
    const std::vector<RuneItemData>& runes = Get<RuneDataRepo>().GetData().items;
    ASSERT_EQ(runes.size(), 2u);
    EXPECT_NE(runes[0].RuneGuid, runes[1].RuneGuid);
    EXPECT_FALSE(runes[1].IsEquipped);
    EXPECT_EQ(runes[1].EquippedSlotIndex, RuneItemData::NoSlot);
    EXPECT_THAT(log.warnings, testing::Contains(HasSubstr("[EquipmentData] Gave 2 piece(s)")));
    EXPECT_THAT(log.warnings, testing::Contains(HasSubstr("[RuneData] Gave 1 rune(s)")));
}

/// A list keyed by an id that a file holds an id of twice, and the list that the start keeps and saves of it.
struct RepeatedKey {
    // `name` becomes the test's name, `list` is the key whose value is compared with `kept` as
    // dumped text, and `logged` is a part of the warning. `kept` must hold every field in the
    // order in which it is saved, with the defaults of those that `content` leaves out, such as
    // "cachedSegment":0.
    std::string_view name;
    std::string file;
    std::string content;
    std::string_view list;
    std::string_view kept;
    std::string_view logged;
};

// GoogleTest finds this by the argument's type and prints the name for a failed case, where it
// would otherwise print the struct's bytes.
void PrintTo(const RepeatedKey& key, std::ostream* out) { *out << key.name; }

// Which copy is best depends on the list: the highest amount, the earliest time, or all claims and
// purchases together. The merged entry stays at the place of the first, and the log counts the
// copies taken in: the shards of 5, 60 and 7 become one entry of 60 with 2 merged.
const RepeatedKey RepeatedKeys[] = {
    {"a hero's shards, at the most of the copies", "heroes.json",
     R"({"dataVersion":1,"shards":[{"id":"hero_bolt","amount":5},{"id":"hero_joe","amount":3},
                                   {"id":"hero_bolt","amount":60},{"id":"hero_bolt","amount":7}]})",
     "shards", R"([{"id":"hero_bolt","amount":60},{"id":"hero_joe","amount":3}])",
     "[heroes.json] shards: merged 2 entr(ies)"},
    {"a slot's scrolls", "equipment_data.json",
     R"({"dataVersion":1,"scrolls":[{"EquipmentType":0,"Count":20},{"EquipmentType":0,"Count":120}]})", "scrolls",
     R"([{"EquipmentType":0,"Count":120}])", "[equipment_data.json] scrolls: merged 1"},
    {"when a chapter was first reached, at the earliest of the copies", "player_data.json",
     R"({"dataVersion":3,"level":4,"selectedChapter":1,"chapterReachedTimes":[
          {"chapterIndex":3,"timestamp":1767000000},{"chapterIndex":3,"timestamp":1766000000}]})",
     "chapterReachedTimes", R"([{"chapterIndex":3,"timestamp":1766000000}])",
     "[player_data.json] chapterReachedTimes: merged 1 entr(ies) whose key an earlier one held into that one, "
     "keeping the earliest"},
    {"a purchase of a cycle's offer, within the cycle", "limited_time_offer_data.json",
     R"({"dataVersion":2,"cycles":[{"liveopsId":"lto","seasonId":"s1","purchasedOffers":[
          {"offerId":"a","count":1},{"offerId":"a","count":3}]}]})",
     "cycles",
     R"([{"liveopsId":"lto","seasonId":"s1","cachedSegment":0,"purchasedOffers":[{"offerId":"a","count":3}],)"
     R"("lastAutoPopupUnix":0,"purchasedOfferIds":[]}])",
     "[limited_time_offer_data.json] cycles[0].purchasedOffers: merged 1"},
    {"a stream's cycle, with the purchases of its copy", "limited_time_offer_data.json",
     R"({"dataVersion":2,"cycles":[{"liveopsId":"lto","seasonId":"s1","purchasedOffers":[{"offerId":"a","count":1}]},
          {"liveopsId":"lto","seasonId":"s1","purchasedOffers":[{"offerId":"a","count":2},{"offerId":"b","count":1}]}]})",
     "cycles",
     R"([{"liveopsId":"lto","seasonId":"s1","cachedSegment":0,"purchasedOffers":[{"offerId":"a","count":2},)"
     R"({"offerId":"b","count":1}],"lastAutoPopupUnix":0,"purchasedOfferIds":[]}])",
     "[limited_time_offer_data.json] cycles: merged 1"},
    {"a starter pack's claims, each day that a copy claimed", "newbie_pack_data.json",
     R"({"dataVersion":1,"claimStates":[{"sku":"pack","day1Claimed":true},{"sku":"pack","day2Claimed":true}]})",
     "claimStates", R"([{"sku":"pack","day1Claimed":true,"day2Claimed":true,"day3Claimed":false}])",
     "[newbie_pack_data.json] claimStates: merged 1"},
    {"a delivery of one purchase, and a feature that it names twice", "iap_data.json",
     R"({"dataVersion":1,"pendingDeliveries":[{"productId":"p","transactionId":"t","listeners":["pass","pass"]},
          {"productId":"p","transactionId":"t","listeners":["pass"]}]})",
     "pendingDeliveries", R"([{"productId":"p","transactionId":"t","listeners":["pass"]}])",
     "[iap_data.json] pendingDeliveries: merged 1"},
};

// Persistence is already a testing::Test, so only the interface for the parameter is added;
// TestWithParam would bring in a second Test base.
class ARepeatedKey : public Persistence, public testing::WithParamInterface<RepeatedKey> {};

// Each copy of an entry would count again, or come back once the first is spent.
TEST_P(ARepeatedKey, IsKeptOnceAtTheBestOfItsCopiesAndSavedSo) {
    files.Write(GetParam().file, GetParam().content);
    Start();
    Step(2);
    EXPECT_EQ(Json::Parse(files.Read(GetParam().file), GetParam().file).At(GetParam().list).Dump(), GetParam().kept);
    EXPECT_THAT(log.warnings, testing::Contains(HasSubstr(GetParam().logged)));
    Quit();
    // Cleared so that the last check sees the second start alone, which is silent only if the
    // merged list was saved.
    log.warnings.clear();
    Start();
    EXPECT_THAT(log.warnings, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Saves, ARepeatedKey, testing::ValuesIn(RepeatedKeys),
                         [](const testing::TestParamInfo<RepeatedKey>& info) {
                             // A test's name may hold only letters, digits and underscores, while
                             // the names in the table are sentences. They must stay different
                             // after the replacement, as GoogleTest refuses two cases of one name.
                             std::string name(info.param.name);
                             std::ranges::replace_if(name, [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

// An item of a kind that no game writes, by number or by name, set the whole record aside when there was no previous
// copy: every piece and scroll of the player's. Now it alone is left out, and the file as it was is kept beside.
TEST_F(Persistence, AnItemOfAnUnknownKindIsSetAsideAndTheRestIsRead) {
    // Eleven pieces, g0 to g10, of which only g4 has the unknown rarity 99. Ten must be left, and
    // finding g10 shows that reading went on past the bad one. The runes try the same with a name,
    // "Shiny", in the first place of the list.
    std::vector<std::string> pieces;
    for (int index = 0; index < 11; ++index)
        pieces.push_back(fmt::format(R"({{"ItemId":"eqp_pistol","ItemGuid":"g{}","Rarity":{},"Level":3}})", index,
                                     index == 4 ? 99 : 3));
    const std::string gear = fmt::format(
        R"({{"dataVersion":1,"items":[{}],"scrolls":[{{"EquipmentType":0,"Count":120}}]}})", fmt::join(pieces, ","));
    files.Write("equipment_data.json", gear);
    const std::string runes = R"({"dataVersion":1,"items":[{"RuneId":"rune_kindle","RuneGuid":"k","Rarity":"Shiny"},
        {"RuneId":"rune_toxin","RuneGuid":"t","Rarity":"Epic"}]})";
    files.Write("rune_data.json", runes);
    Start();
    Step(2);

    const EquipmentDataRepo& equipment = Get<EquipmentDataRepo>();
    EXPECT_EQ(equipment.GetData().items.size(), 10u);
    EXPECT_FALSE(equipment.TryGetItemByGuid("g4"));
    EXPECT_TRUE(equipment.TryGetItemByGuid("g10"));
    EXPECT_EQ(equipment.GetScrollCount(EquipmentType::Weapon), 120);
    const std::vector<RuneItemData>& kept = Get<RuneDataRepo>().GetData().items;
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].RuneGuid, "t");

    EXPECT_EQ(files.Read("equipment_data.json.unreadable"), gear);
    EXPECT_EQ(files.Read("rune_data.json.unreadable"), runes);
    EXPECT_THAT(log.warnings, testing::Contains(AllOf(HasSubstr("equipment_data"), HasSubstr("items[4]"),
                                                      HasSubstr("99 is not one of its members"))));
    EXPECT_THAT(log.warnings, testing::Contains(AllOf(HasSubstr("rune_data"), HasSubstr("items[0]"))));
    EXPECT_THAT(log.errors, IsEmpty());

    // The file read is written mended, so that the next start reads it without a word.
    Quit();
    log.warnings.clear();
    Start();
    EXPECT_EQ(Get<EquipmentDataRepo>().GetData().items.size(), 10u);
    EXPECT_THAT(log.warnings, IsEmpty());
}

// The latest copy can't be read at all, and the one before holds an item of an unknown kind: each is kept.
TEST_F(Persistence, AnItemSetAsideFromThePreviousCopyKeepsTheLatestUnreadableOneToo) {
    files.Write("equipment_data.json", "{not json");
    const std::string previous =
        R"({"dataVersion":1,"items":[{"ItemId":"eqp_pistol","ItemGuid":"a","Rarity":99,"Level":3},)"
        R"({"ItemId":"eqp_pistol","ItemGuid":"b","Rarity":3,"Level":3}]})";
    // Both copies are at fault here, and each is set aside under its own name with .unreadable
    // added, so that neither takes the other's place.
    files.Write("equipment_data.json.previous", previous);
    Start();
    Step(2);
    EXPECT_EQ(Get<EquipmentDataRepo>().GetData().items.size(), 1u);
    EXPECT_EQ(files.Read("equipment_data.json.unreadable"), "{not json");
    EXPECT_EQ(files.Read("equipment_data.json.previous.unreadable"), previous);
    EXPECT_THAT(log.warnings, testing::Contains(HasSubstr("equipment_data.json.previous.unreadable")));
}

// A write first renames the current file to .previous and then gives the new one its name. A stop
// between the two leaves no current file at all, so a missing file must not be taken for a first
// start while a previous copy exists.
TEST_F(Persistence, APowerCutBetweenTheRenamesLeavesThePreviousCopy) {
    files.Write("inventory_data.json.previous", R"({"dataVersion":2,"coins":10})");
    Start();
    EXPECT_EQ(Wallet().GetData().coins, 10);
}

// When neither copy can be read, the record starts empty and goes through the migrations from
// version 0. Those set the level to 1, where a record that was only emptied would have 0.
TEST_F(Persistence, WithoutAGoodCopyTheEmptyRecordIsMigrated) {
    files.Write("player_data.json", "{");
    files.Write("player_data.json.previous", "[");
    Start();
    Step(2);
    EXPECT_EQ(Saved("player_data.json", "dataVersion"), 3);
    EXPECT_EQ(Saved("player_data.json", "level"), 1);
    EXPECT_EQ(files.Read("player_data.json.unreadable"), "{");
}

TEST_F(Persistence, AFailingWriteIsLoggedOnceStarvesNobodyAndIsRetried) {
    Start();
    BreakWrites(WalletFile);
    Wallet().AddCoins(5);
    Get<PlayerDataRepo>().SetSelectedChapter(4);
    Step(3);
    EXPECT_EQ(Saved("player_data.json", "selectedChapter"), 4);
    // Long enough for the failed write to be tried again and to fail again, yet the log still
    // holds a single error.
    WaitForRetry();
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr(WalletFile)));

    MendWrites(WalletFile);
    // Ten frames are too few for the next retry, so the file still has no coins although it could
    // now be written: retries go by time and not by frame. After the full wait the 5 coins are
    // there, without a new commit.
    Step(10);
    EXPECT_EQ(SavedCoins(), 0);
    WaitForRetry();
    EXPECT_EQ(SavedCoins(), 5);
}

TEST_F(Persistence, AFirstStartOnAFullDiskSavesOnceThereIsRoom) {
    BreakWrites(WalletFile);
    Start();
    Wallet().AddCoins(5);
    Step(2);
    MendWrites(WalletFile);
    // The quit comes before the retry is due and must write the wallet all the same.
    Quit();
    EXPECT_EQ(SavedCoins(), 5);
}

TEST_F(Persistence, ARepositoryThatFailedToLoadIsNeverSavedOrUploaded) {
    files.Write("evolution.json", "damaged");
    // A folder in the place of the set-aside name keeps the damaged file from being moved there.
    // With no way to keep it aside, the repository counts as not loaded, while the others, such as
    // the wallet, load as usual.
    files.Write("evolution.json.unreadable/obstacle", "");
    files.Write(WalletFile, R"({"dataVersion":2,"coins":10})");
    Start();
    EXPECT_EQ(Wallet().GetData().coins, 10);

    // A change in memory must not lead to a save here, as that would write over the only copy of
    // the damaged file. For the same reason the cloud gets no value instead of an almost empty
    // record.
    Get<EvolutionRepo>().IncrementEvolutionLevel();
    EXPECT_EQ(Get<EvolutionRepo>().GetJsonForCloud(), std::nullopt);
    Step(3);
    Quit();
    EXPECT_EQ(files.Read("evolution.json"), "damaged");
}

// A text is refused when it has no version, is no object, or holds a value of the wrong type. The
// refusal must leave the wallet untouched: in the text whose gems are a list, the coins are valid
// and come first, yet the wallet keeps its 10.
TEST_F(Persistence, OnlyARealRecordIsTakenFromTheCloud) {
    files.Write(WalletFile, R"({"dataVersion":2,"coins":10,"gems":3})");
    Start();
    for (const char* text : {"{}", "[]", "", R"({"coins":1})", R"({"dataVersion":null})",
                             R"({"dataVersion":2,"coins":1,"gems":[]})", R"({"dataVersion":2,"coins":null})"})
        EXPECT_THROW(Wallet().SetDataFromCloud(text), JsonError) << text;
    EXPECT_EQ(Wallet().GetData().coins, 10);
    EXPECT_FALSE(Wallet().IsDirty());

    // The cloud's record replaces the whole of the old one: the gems, which it doesn't name, fall
    // from 3 to 0. Coming from version 1 it also has no lifetime count, which the migration sets
    // from its 70 coins.
    Wallet().SetDataFromCloud(R"({"dataVersion":1,"coins":70})");
    EXPECT_TRUE(Wallet().NeedsNotification());
    EXPECT_EQ(Wallet().GetData().gems, 0);
    EXPECT_EQ(Wallet().GetLifetimeGoldObtained(), 70) << "it is migrated at once";
    Quit();
    Start();
    EXPECT_EQ(Wallet().GetLifetimeGoldObtained(), 70);
}

TEST_F(Persistence, OldFilesAreMigratedAndWrittenBack) {
    // `expectedKeys` names only the keys to compare; what else the saved file holds is not
    // checked.
    struct Case {
        const char* file;
        const char* old;
        const char* expectedKeys;
    };
    // Rows often come in pairs around a version, to show that a step runs for older files alone:
    // the coefficient 1.37 is reset to 1.0 from version 1 and kept from version 2. Level 12 at
    // version 1 gives a maxPlayedLevel of 11, one below the level. A version newer than the
    // game's, 9, is left as it is.
    const Case cases[] = {
        {WalletFile, R"({"dataVersion":1,"coins":700,"gems":30})",
         R"({"dataVersion":2,"lifetimeGoldObtained":700,"lifetimeGemsObtained":30})"},
        {"player_data.json", "{}", R"({"dataVersion":3,"level":1,"selectedChapter":1,"maxPlayedLevel":0})"},
        {"player_data.json", R"({"dataVersion":1,"level":12})", R"({"maxPlayedLevel":11,"runeFeatureUnlocked":true})"},
        {"player_data.json", R"({"dataVersion":2,"level":10,"maxPlayedLevel":10})",
         R"({"maxPlayedLevel":10,"runeFeatureUnlocked":false})"},
        {"player_data.json", R"({"dataVersion":9,"level":12})", R"({"dataVersion":9})"},
        {"energy_data.json", R"({"currentEnergy":4})", R"({"dataVersion":1,"currentEnergy":4,"maxDailyClaims":3})"},
        {"energy_data.json", R"({"maxDailyClaims":5})", R"({"currentEnergy":0,"maxDailyClaims":5})"},
        {"dynamic_difficulty_data.json", R"({"dataVersion":1,"coefficient":1.37})", R"({"coefficient":1.0})"},
        {"dynamic_difficulty_data.json", R"({"dataVersion":2,"coefficient":1.37})", R"({"coefficient":1.37})"},
        {"monthly_card_data.json",
         R"({"dataVersion":1,"adFreeLifetime":true,"monthlyCardExpiryTimestamp":5,"monthlyCardLastClaimTimestamp":4})",
         R"({"adFreeLifetime":true,"monthlyCardExpiryTimestamp":0,"monthlyCardLastClaimTimestamp":0})"},
        {"monthly_card_data.json",
         R"({"dataVersion":2,"monthlyCardExpiryTimestamp":5,"veilgateBoosterExpiryTimestamp":6})",
         R"({"dataVersion":3,"monthlyCardExpiryTimestamp":5,"veilgateBoosterExpiryTimestamp":0})"},
        {"limited_time_offer_data.json", R"({"dataVersion":1,"cycles":[{"purchasedOfferIds":["a","","b","a"]}]})",
         R"({"cycles":[{"liveopsId":"","seasonId":"","cachedSegment":0,"purchasedOffers":[{"offerId":"a","count":1},
             {"offerId":"b","count":1}],"lastAutoPopupUnix":0,"purchasedOfferIds":[]}]})"},
        {"pvp_arena_data.json",
         R"({"dataVersion":1,"pvpArenaCurrency":9,"pvpArenaCurrencyEarnedTotal":9,"shopPurchases":[{}]})",
         R"({"pvpArenaCurrency":0,"pvpArenaCurrencyEarnedTotal":9,"shopPurchases":[],"freeRefreshCount":1})"},
        {"pvp_arena_data.json", R"({"dataVersion":2,"pvpArenaCurrency":9,"refreshBuyCount":2})",
         R"({"pvpArenaCurrency":9,"freeRefreshCount":1,"refreshBuyCount":0})"},
        {"pvp_arena_data.json", R"({"dataVersion":3,"refreshBuyCount":2,"claimedArenaResultKeys":["k"]})",
         R"({"dataVersion":4,"refreshBuyCount":2,"claimedArenaResultKeys":[]})"},
        {"patrol_data.json", R"({"dataVersion":1,"lastClaimTimestamp":8})",
         R"({"dataVersion":2,"lastClaimTimestamp":8})"},
        {"profile_data.json", R"({"avatarKey":"a"})", R"({"dataVersion":1,"avatarKey":"a","seenAvatarKeys":[]})"},
    };
    for (const auto& [file, old, expectedKeys] : cases) {
        files.Write(file, old);
        Start();
        Step(2);
        const Json saved = Json::Parse(files.Read(file), file);
        const Json expected = Json::Parse(expectedKeys, "expected");
        // Compared as dumped text, so a number, a list and a nested record can all be checked in
        // the same way.
        for (const auto& [key, value] : expected.AsObject())
            EXPECT_EQ(saved.At(key).Dump(), value.Dump()) << key << " of " << file << ' ' << old;
        Quit();
    }
    // The log is kept over all the rounds, so the line of the first case is still there at the
    // end, and an error in any round fails the last check.
    EXPECT_THAT(log.lines, testing::Contains("[DATA] [Migration] InventoryData: v1 → v2"));
    EXPECT_THAT(log.errors, IsEmpty());
}

} // namespace
} // namespace vg
