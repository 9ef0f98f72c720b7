/*
 * Runs the app against a local game server and checks that progress survives lost files, bad
 * connections and broken records. Restart replaces the app and can set trouble on the server;
 * LoseTheSaves empties the device; Upload and the published save triggers send records to the
 * cloud. The balance of coins tells which copy won, since tests upload 777 and then change the
 * amount on one side. LoseTheSaves leaves no app behind, so a Restart must come before anything is
 * fetched again.
 */
#include "backend/cloud/CloudSyncService.h"
#include "backend/server/LocalGameServer.h"
#include "backend/session/GameServerService.h"
#include "backend/session/IUsernameChangeService.h"
#include "base/container/Scope.h"
#include "base/signals/Router.h"
#include "core/messages/SaveMessages.h"
#include "data/player/InventoryDataRepo.h"
#include "tests/app/support/AppFixture.h"
#include "tests/base/support/LogCapture.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace vg {
namespace {

using Trouble = LocalGameServer::Trouble;

struct CloudSaveTest : AppFixture {
    // The old app goes before the new one starts, so the two don't share the data folder. Trouble
    // is set between Launch and the first frames run here: the server doesn't exist earlier, and
    // later the login would already be over.
    void Restart(Trouble trouble = {}) {
        app.reset();
        Launch();
        Get<LocalGameServer>().SetTrouble(trouble);
        ASSERT_TRUE(RunUntil([this] { return app->IsReady(); }));
    }

    // A task moves on only while the app runs, so this runs it until the result is there.
    template <class T> T Finish(Task<T> task) {
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }, 90));
        return task.Result();
    }
    bool Upload() { return Finish(Get<CloudSyncService>().SyncToCloudAsync()); }
    std::int64_t Coins() { return Get<InventoryDataRepo>().GetData().coins; }

    /// Leaves 777 coins in the cloud, and nothing but the settings on the device.
    void PlayThenLoseTheSaves() {
        Restart();
        Get<InventoryDataRepo>().AddCoins(777);
        ASSERT_TRUE(Upload());
        LoseTheSaves();
    }
    /// The errors of a start whose server fails after `goodCalls`: the read of whose save this is, at the second call,
    /// or the read of the saves to restore, at the third. Waiting too long, or being offline, is no error.
    static std::vector<std::string> StartErrors(Trouble trouble, bool isRestoring) {
        // With Failing after 0 good calls the login fails and nothing is listed; after 1, call two
        // gives "Metadata load failed"; after 2, call three gives "Progress sync failed", but only
        // when there is something to restore. Slow lists nothing at any call.
        const int failingCall = trouble.afterCalls + 1;
        if (trouble.kind == Trouble::Kind::Slow || failingCall == 1 || (failingCall == 3 && !isRestoring)) return {};
        // A server that goes offline after a good login does leave an error, with a reason of its
        // own.
        const std::string why =
            trouble.kind == Trouble::Kind::Offline ? "The server can't be reached" : "Internal error";
        return {std::string("[CLOUD_SYNC] [CloudSync] ") +
                (failingCall == 2 ? "Metadata load failed: " : "Progress sync failed: ") + why};
    }
    // The app goes first, so nothing that it still writes can land in the folder after the files
    // are removed. Subfolders are left alone.
    void LoseTheSaves() {
        app.reset();
        for (const auto& file : std::filesystem::directory_iterator(dataFolder.Path()))
            if (file.is_regular_file() && file.path().filename() != "settings.json") std::filesystem::remove(file);
    }
};

// The first restart has no local coins and takes 777 from the cloud. The one coin added then is
// never uploaded explicitly, so 778 after the second restart shows that the device's newer copy
// wasn't replaced.
TEST_F(CloudSaveTest, LostSavesComeBackButNewerLocalOnesStay) {
    PlayThenLoseTheSaves();
    Restart();
    EXPECT_EQ(Coins(), 777);
    Get<InventoryDataRepo>().AddCoins(1);
    Restart();
    EXPECT_EQ(Coins(), 778);
}

// The count of sessions is one record among the others: losing it alone must not give the rest up for the cloud's.
// The start says what it finds in the cloud in the order in which it finds it out: first whose save it is, then
// which side is ahead, and then each record that it takes from the cloud.
TEST_F(CloudSaveTest, TheStartTellsWhatItFindsInTheCloudInItsOrder) {
    // Boils the log of a start down to the opening words of each sync message, and takes the lines
    // out so that the next call sees only newer ones.
    const auto startLines = [this] {
        std::vector<std::string> said;
        int restoredOne = 0;
        for (const std::string& line : std::exchange(log.lines, {})) {
            constexpr std::string_view Head = "[CLOUD_SYNC] [CloudSync] ";
            if (!line.starts_with(Head)) continue;
            std::string words = line.substr(Head.size());
            // "Restored " is nine characters long, so the search begins at the word after it. A
            // line with one word there names a single record and is only counted; one with more
            // words is a message like the others.
            if (words.starts_with("Restored ") && words.find(' ', 9) == std::string::npos) {
                ++restoredOne;
                continue;
            }
            // Cuts off the details at the first of the three marks. With none of them, the
            // smallest position is npos and the whole text stays.
            words = words.substr(0, std::min({words.find(':'), words.find(" —"), words.find(" =")}));
            said.push_back(words);
            if (words.starts_with("Initial sync complete")) break;
        }
        // Added at the end whatever the place of the counted lines, so the list tells how many
        // there were but not when they came.
        if (restoredOne > 0) said.push_back("Restored " + std::to_string(restoredOne) + " one by one");
        return said;
    };
    log.lines.clear();
    Restart();
    EXPECT_THAT(startLines(), testing::ElementsAre("Starting initial sync", "Phase 1", "Phase 1",
                                                   "ApplyIdentitySyncFailure...", "Set accountUserId"));

    Get<InventoryDataRepo>().AddCoins(777);
    ASSERT_TRUE(Upload());
    LoseTheSaves();
    log.lines.clear();
    Restart();
    const std::vector<std::string> said = startLines();
    ASSERT_GE(said.size(), 2u);
    EXPECT_THAT(said, testing::ElementsAre(
                          "Starting initial sync", "Phase 1", "Phase 1", "Phase 1", "Identity unchanged",
                          "Comparing session counts", "Cloud has higher progress, restoring...", "Phase 2",
                          testing::StartsWith("Restored "), "Initial sync complete", testing::StartsWith("Restored ")));
    // Cuts both entries down to "Restored" and the number, so "Restored 40 repos" and "Restored 40
    // one by one" would agree. The total announced must match the records named.
    EXPECT_EQ(said[8].substr(0, said[8].find(" repos")), said[10].substr(0, said[10].find(" one")));
    EXPECT_EQ(Coins(), 777);
}

TEST_F(CloudSaveTest, ALostSessionCountGivesUpNoLocalRecord) {
    // "file" leaves the previous copy to fall back on, "both" leaves nothing, and "damaged" leaves
    // JSON that breaks off in the middle.
    const auto lose = [this](std::string_view how) {
        if (how != "damaged") dataFolder.Remove("sync_metadata.json");
        if (how == "both") dataFolder.Remove("sync_metadata.json.previous");
        if (how == "damaged") dataFolder.Write("sync_metadata.json", R"({"sessionCount":)");
    };
    for (const std::string_view how : {"file", "both", "damaged"}) {
        // The first start after it may find the server down, and the one after that the server up.
        for (const bool offlineFirst : {false, true}) {
            SCOPED_TRACE(testing::Message() << how << (offlineFirst ? ", offline first" : ""));
            app.reset();
            // Each of the six rounds starts from an empty folder, subfolders included, which
            // LoseTheSaves wouldn't give.
            std::filesystem::remove_all(dataFolder.Path());
            std::filesystem::create_directory(dataFolder.Path());
            Restart();
            Restart();
            Get<InventoryDataRepo>().AddCoins(777);
            ASSERT_TRUE(Upload());
            // From here the device has 782 and the last explicit upload 777. A result of 777 later
            // would mean that the missing count had made the cloud look ahead.
            Get<InventoryDataRepo>().AddCoins(5);
            app.reset();
            lose(how);

            if (offlineFirst) {
                Restart({Trouble::Kind::Offline});
                EXPECT_EQ(Coins(), 782);
                app.reset();
            }
            Restart();
            EXPECT_EQ(Coins(), 782);
            // Keeping the local coins isn't enough: the device must also be allowed to upload
            // again. Losing the saves afterwards proves that the cloud holds the full 782.
            EXPECT_TRUE(Upload());
            Restart();
            EXPECT_EQ(Coins(), 782);
            LoseTheSaves();
            Restart();
            EXPECT_EQ(Coins(), 782);
            log.errors.clear();
        }
    }
}

TEST_F(CloudSaveTest, TroubleAtAnyStepNeverCostsTheCloudCopy) {
    PlayThenLoseTheSaves();
    for (const auto kind : {Trouble::Kind::Offline, Trouble::Kind::Slow, Trouble::Kind::Failing}) {
        // The login, the comparison, the restore.
        for (const int goodCalls : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(kind) << " after " << goodCalls);
            Restart({kind, goodCalls});
            EXPECT_EQ(std::exchange(log.errors, {}), StartErrors({kind, goodCalls}, true));
            // No coins, since the restore never came through, but the start still finishes and the
            // game can be played.
            EXPECT_EQ(Coins(), 0);
            EXPECT_FALSE(Upload());
            Get<LocalGameServer>().SetTrouble({});
            // The server is well again, yet this session still may not upload. It never took over
            // the cloud's progress, and its empty records would replace the 777 coins. Only the
            // next start, which can restore, ends the ban.
            EXPECT_FALSE(Upload());

            Restart();
            EXPECT_EQ(Coins(), 777);
            // Empties the device again, so that the next kind of trouble also meets a start that
            // has to restore.
            LoseTheSaves();
        }
    }
}

TEST_F(CloudSaveTest, WhatIsPlayedInBadWeatherReachesTheCloudOnceItClears) {
    Restart();
    Get<InventoryDataRepo>().AddCoins(777);
    ASSERT_TRUE(Upload());
    for (const auto kind : {Trouble::Kind::Offline, Trouble::Kind::Slow, Trouble::Kind::Failing}) {
        // The login, the comparison, the first upload.
        for (const int goodCalls : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(kind) << " after " << goodCalls);
            Restart({kind, goodCalls});
            EXPECT_EQ(std::exchange(log.errors, {}), StartErrors({kind, goodCalls}, false));
            // Each of the nine rounds adds 5 to what the last one left: 782 after the first, 822
            // after the ninth.
            const std::int64_t played = Coins() + 5;
            Get<InventoryDataRepo>().AddCoins(5);
            Get<Router>().Publish(RemoteSaveTriggerEvent{RemoteSaveTrigger::GameEnd});
            RunSeconds(30);
            // Half a minute of failing uploads must not touch the coins on the device.
            EXPECT_EQ(Coins(), played);

            Get<LocalGameServer>().SetTrouble({});
            // The trouble is over, so this trigger has to get through within the two seconds that
            // follow.
            Get<Router>().Publish(RemoteSaveTriggerEvent{RemoteSaveTrigger::GameEnd});
            RunSeconds(2);
            // With the device emptied, the coins found after the restart can only have come from
            // the cloud.
            LoseTheSaves();
            Restart();
            EXPECT_EQ(Coins(), played);
        }
    }
}

TEST_F(CloudSaveTest, AResultThatComesDuringAnUploadIsUploadedAfterIt) {
    Restart();
    Get<InventoryDataRepo>().AddCoins(777);
    Get<LocalGameServer>().SetTrouble({Trouble::Kind::Slow});
    // This upload starts with 777 coins and hangs on the slow server. The 5 coins and the second
    // trigger arrive while it is under way, so ending with 777 would mean that the second request
    // was dropped.
    Get<Router>().Publish(RemoteSaveTriggerEvent{RemoteSaveTrigger::AppPause});
    RunSeconds(1);
    Get<InventoryDataRepo>().AddCoins(5);
    Get<Router>().Publish(RemoteSaveTriggerEvent{RemoteSaveTrigger::GameEnd});
    RunSeconds(60);
    LoseTheSaves();
    Restart();
    EXPECT_EQ(Coins(), 782);
}

TEST_F(CloudSaveTest, OneBadCloudRecordRestoresNothing) {
    Restart();
    Get<InventoryDataRepo>().AddCoins(777);
    ASSERT_TRUE(Upload());
    // Replaces one record in the cloud with an empty object and leaves the others as they were
    // uploaded.
    ASSERT_TRUE(Finish(Get<ICloudSaveService>().SaveAsync("saves", {{"piggy_bank", "{}"}})));
    LoseTheSaves();
    Restart();
    // The record of the coins was good, but a restore takes all or nothing, so it isn't applied
    // either. The upload is refused as well, which keeps the cloud's copy from being overwritten
    // by the empty device.
    EXPECT_EQ(Coins(), 0);
    EXPECT_FALSE(Upload());
    EXPECT_EQ(std::exchange(log.errors, {}).size(), 1u);
}

// A record that can't be written out fails the upload, and says why, but never throws at the one who asked for it.
TEST_F(CloudSaveTest, AnUploadThatGoesWrongIsLoggedAndAnsweredFalse) {
    // Stands in for a record that fails while it is turned into JSON. It is passed by pointer
    // beside a good one, so the whole upload has to answer false.
    struct Unwritable final : IRemoteSyncRepository {
        std::string_view CloudKey() const override { return "unwritable"; }
        std::optional<std::string> GetJsonForCloud() const override { throw std::runtime_error("no room left"); }
        void SetDataFromCloud(std::string_view) override {}
    } unwritable;
    Restart();
    EXPECT_FALSE(Finish(Get<CloudSyncService>().SyncToCloudAsync({&Get<InventoryDataRepo>(), &unwritable})));
    EXPECT_THAT(std::exchange(log.errors, {}),
                testing::ElementsAre("[CLOUD_SYNC] [CloudSync] Upload failed: no room left"));
}

TEST_F(CloudSaveTest, ACriticalUploadIsRetriedAndAnExpiredSessionRenewed) {
    Restart({Trouble::Kind::Offline});
    Get<InventoryDataRepo>().AddCoins(5);
    Get<Router>().Publish(RemoteSaveTriggerEvent{RemoteSaveTrigger::GameEnd});
    RunSeconds(2);
    Get<LocalGameServer>().SetTrouble({});
    // No new trigger is sent after the server recovers; the failed upload must be tried again by
    // itself within these two seconds.
    RunSeconds(2);
    LoseTheSaves();
    Restart();
    EXPECT_EQ(Coins(), 5);

    // Two hours are enough for the session to run out. The upload must notice that, reconnect and
    // still succeed.
    host.Clock().Advance(TimeSpan::FromHours(2));
    EXPECT_FALSE(Get<ICloudSaveService>().IsAvailable());
    // Hides the fixture's log for the rest of the test and gathers only what is logged from here
    // on.
    LogCapture log;
    EXPECT_TRUE(Upload());
    EXPECT_THAT(log.warnings,
                testing::Contains(testing::HasSubstr("Session invalid/expired, attempting reconnection")));
    // A session count of 0 would take the cloud back to before these starts, so it is refused even
    // though the session has just been renewed.
    EXPECT_FALSE(Finish(Get<ICloudSaveService>().SaveAsync("saves", {{"sync_metadata", R"({"sessionCount":0})"}})));
}

TEST_F(CloudSaveTest, RenamingSaysWhyItWasRefused) {
    Restart();
    auto& server = Get<LocalGameServer>();
    // Another device's account takes the name first. "robin" is then refused as a duplicate, so
    // case makes no difference.
    Finish(server.UpdateUsernameAsync(Finish(server.AuthenticateDeviceAsync("another device")), "Robin"));
    const auto rename = [&](std::string name) {
        return Finish(Get<IUsernameChangeService>().RequestChangeAsync(name));
    };

    EXPECT_EQ(rename("robin"), ChangeNameResult::DuplicateName);
    EXPECT_EQ(rename("TheAdmin"), ChangeNameResult::ForbiddenWord);
    EXPECT_EQ(rename("Wren"), ChangeNameResult::Success);
    server.SetTrouble({Trouble::Kind::Offline});
    EXPECT_EQ(rename("Finch"), ChangeNameResult::NoInternet);
    Restart();
    // The attempt made offline leaves no trace: the name after a restart is the last one that was
    // accepted.
    EXPECT_EQ(Get<IUsernameChangeService>().Username(), "Wren");
}

TEST_F(CloudSaveTest, TheMailComesOnePageAtATimeAndNothingOfItWhileOffline) {
    Restart();
    auto& service = Get<GameServerService>();
    auto& server = Get<LocalGameServer>();
    for (int mail = 0; mail < 150; ++mail) server.Mailbox().Send(service.UserId(), "Hello", "{}", 0);
    const auto page = Finish(service.ListNotificationsAsync());
    // A page stops at 100 of the 150 mails. Deleting two leaves 148, counted in the server's own
    // mailbox and not through the service.
    ASSERT_EQ(page.size(), 100u);
    EXPECT_TRUE(Finish(service.DeleteNotificationsAsync({page[0].id, page[1].id})));
    EXPECT_EQ(server.Mailbox().List(service.UserId(), 200).size(), 148u);
    // An empty list of IDs answers false, not true for having nothing to do.
    EXPECT_FALSE(Finish(service.DeleteNotificationsAsync({})));

    server.SetTrouble({Trouble::Kind::Offline});
    // Being offline gives an empty page instead of an exception, and the refused deletion below
    // leaves all 148 mails in place.
    EXPECT_TRUE(Finish(service.ListNotificationsAsync()).empty());
    EXPECT_FALSE(Finish(service.DeleteNotificationsAsync({page[2].id})));
    EXPECT_EQ(server.Mailbox().List(service.UserId(), 200).size(), 148u);
}

} // namespace
} // namespace vg
