/*
 * Runs sealed calls from the game to the in-process server and checks the key pairs, the outcome
 * of each kind of call, the single use of an envelope and the order of time stamps. Keys are read
 * from RushArenaInjectedKeys once the app has been launched or booted; a request is then sealed,
 * by the game's service or by hand, and frames are run until its task completes. A restart is
 * app.reset() followed by a new launch: the data folder and the host's clock live outside the app
 * and carry over, while references into the old app do not.
 */
#include "backend/server/LocalGameServer.h"
#include "backend/server/RushArenaEnvelope.h"
#include "backend/session/GameServerService.h"
#include "base/container/Scope.h"
#include "base/records/Json.h"
#include "core/time/ITimestampProvider.h"
#include "tests/app/support/AppFixture.h"
#include "tests/base/support/LogCapture.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace vg {
namespace {

struct EnvelopeKeysTest : AppFixture {
    // Replies arrive only as the app runs, so frames are pumped before the result is read. The
    // procedure can differ from "echo" to reach a name that isn't registered or a handler of
    // another kind.
    ServerReply Call(const RushArenaEnvConfig& cfg, std::string procedure = "echo") {
        Task<ServerReply> task = Get<GameServerService>().CallSealedAsync(procedure, "echo", R"({"n":1})", cfg);
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }, 30));
        return task.Result();
    }
    // Seals by hand what the service would otherwise seal on its own, so that a test can hold the
    // envelope, open it with chosen keys or send it twice.
    std::string Sealed(const RushArenaEnvConfig& cfg) {
        return RushArenaEnvelope::BuildRequest(R"({"run":"r1"})", cfg, Get<ITimestampProvider>().GetUtcNow());
    }
};

TEST_F(EnvelopeKeysTest, TheServerHandsItsPairsToTheGameAndKeepsThemAcrossRestarts) {
    Launch();
    // Both configs are copies, so they can still be compared after the app that gave them is gone.
    // The server's keys below are a reference into that app and must not be used past the reset.
    const RushArenaEnvConfig rush = Get<RushArenaInjectedKeys>().Active();
    const RushArenaEnvConfig pvp = Get<RushArenaInjectedKeys>().ActivePvpArena();
    // 64 hex digits spell a key of 32 bytes.
    ASSERT_EQ(rush.EncKeyHex.size(), 64u);
    EXPECT_NE(rush.EncKeyHex, rush.SigKeyHex);
    EXPECT_NE(pvp.EncKeyHex, rush.EncKeyHex);
    const LocalGameServer::EnvelopeKeys& server = Get<LocalGameServer>().Keys();
    EXPECT_EQ(RushArenaEnvelope::OpenRequest(Sealed(rush), server.rushArena), R"({"run":"r1"})");
    EXPECT_EQ(RushArenaEnvelope::OpenRequest(Sealed(pvp), server.pvpArena), R"({"run":"r1"})");
    // Crossing the pairs has to throw; without this the two checks above would also pass if the
    // keys played no part in opening.
    EXPECT_THROW(RushArenaEnvelope::OpenRequest(Sealed(rush), server.pvpArena), GameServerError);

    app.reset();
    Launch();
    EXPECT_EQ(Get<RushArenaInjectedKeys>().Active().SigKeyHex, rush.SigKeyHex);

    // A device whose settings were wiped is handed the server's pair again.
    app.reset();
    // Removed while no app is running, so the next launch starts without the stored keys.
    std::filesystem::remove(dataFolder.PathOf("settings.json"));
    Launch();
    EXPECT_EQ(Get<RushArenaInjectedKeys>().Active().EncKeyHex, rush.EncKeyHex);
}

// No part of a key reaches the log, whatever comes of a call.
TEST_F(EnvelopeKeysTest, ASealedCallGoesBothWaysAndEachFailureSaysWhatItWas) {
    using enum ServerReply::Outcome;
    using Trouble = LocalGameServer::Trouble;
    LogCapture log;
    Boot();
    Get<LocalGameServer>().AddProcedure(
        "echo", LocalGameServer::Sealing::RushArena,
        [](const std::string&, std::string_view request) { return fmt::format(R"({{"got":{}}})", request); });
    const RushArenaEnvConfig race = Get<RushArenaInjectedKeys>().Active();

    const ServerReply answered = Call(race);
    EXPECT_EQ(answered.outcome, Answered);
    EXPECT_EQ(answered.text, R"({"got":{"n":1}})");

    // The procedure was registered for the rush pair. A call under the other pair comes back as a
    // broken envelope, apart from a refusal by the server and from a failed connection.
    const ServerReply wrongPair = Call(Get<RushArenaInjectedKeys>().ActivePvpArena());
    EXPECT_EQ(wrongPair.outcome, BrokenEnvelope);
    EXPECT_EQ(wrongPair.text, "server rejected echo envelope: Invalid envelope: response signature does not match");

    EXPECT_EQ(Call(race, "no_such_call").outcome, Refused);
    Get<LocalGameServer>().SetTrouble({Trouble::Kind::Offline});
    EXPECT_EQ(Call(race).outcome, Failed);
    Get<LocalGameServer>().SetTrouble({Trouble::Kind::Slow});
    const ServerReply slow = Call(race);
    EXPECT_EQ(slow.outcome, Failed);
    EXPECT_EQ(slow.text, "timed out");
    // A trouble stays set until it is replaced. It is cleared here so that the next failure can
    // come only from the damaged key.
    Get<LocalGameServer>().SetTrouble({});
    RushArenaEnvConfig broken = race;
    // 'z' is no hex digit, and the length stays at 64, so it is the content of the key that fails.
    broken.EncKeyHex[10] = 'z';
    EXPECT_EQ(Call(broken).outcome, Failed);

    const LocalGameServer::EnvelopeKeys& keys = Get<LocalGameServer>().Keys();
    // A window of 12 digits slides over each key: a key of 64 gives starts 0 to 52, so 53 windows.
    // The damaged key is searched for as well, because its windows starting at 0 to 10 contain the
    // 'z' and match no window of the real key.
    for (const std::string& key : {keys.rushArena.EncKeyHex, keys.rushArena.SigKeyHex, keys.pvpArena.EncKeyHex,
                                   keys.pvpArena.SigKeyHex, broken.EncKeyHex})
        for (std::size_t from = 0; from + 12 <= key.size(); ++from)
            for (const std::string& line : log.lines)
                ASSERT_EQ(line.find(key.substr(from, 12)), std::string::npos) << line;
}

// Each envelope is taken once: the same start sent again opens nothing, while a new envelope of the same request is a
// call of its own.
TEST_F(EnvelopeKeysTest, AnEnvelopeSentTwiceIsTakenOnce) {
    Boot();
    int started = 0;
    Get<LocalGameServer>().AddProcedure("start", LocalGameServer::Sealing::RushArena,
                                        [&](const std::string&, std::string_view) {
                                            ++started;
                                            return std::string("{}");
                                        });
    // Takes a finished envelope, so the very same text can go out twice.
    const auto send = [&](const std::string& envelope) {
        Task<ServerReply> task = Get<GameServerService>().CallAsync("start", envelope);
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }, 30));
        return task.Result();
    };
    const std::string envelope = Sealed(Get<RushArenaInjectedKeys>().Active());
    EXPECT_EQ(send(envelope).outcome, ServerReply::Outcome::Answered);
    const ServerReply again = send(envelope);
    EXPECT_EQ(again.outcome, ServerReply::Outcome::Refused);
    EXPECT_THAT(again.text, testing::HasSubstr(RushArenaEnvelope::InvalidEnvelope));
    EXPECT_EQ(started, 1);
    // Body and keys are those of the first envelope, so only what BuildRequest adds can tell the
    // two apart.
    EXPECT_EQ(send(Sealed(Get<RushArenaInjectedKeys>().Active())).outcome, ServerReply::Outcome::Answered);
    EXPECT_EQ(started, 2);
}

// A sealed call is stamped by the game's own time, which goes on whatever the device's calendar says once it stands:
// turned back in a run or between two starts, it leaves the stamps in the order of the calls.
TEST_F(EnvelopeKeysTest, TheStampsOfSealedCallsKeepTheirOrderWhenTheCalendarIsTurnedBack) {
    std::vector<std::int64_t> stamps;
    // The handler is registered on each use, since a restart brings a new server without it. Plain
    // sealing hands it the envelope as sent, where "ts" can be read without a key.
    const auto stampAndCall = [&] {
        Get<LocalGameServer>().AddProcedure("stamp", LocalGameServer::Sealing::Plain,
                                            [&](const std::string&, std::string_view envelope) {
                                                stamps.push_back(Json::Parse(envelope, "envelope").At("ts").AsInt64());
                                                return std::string("{}");
                                            });
        // Read before the call, which makes it a lower bound for the stamp.
        const std::int64_t gameTime = Get<ITimestampProvider>().GetUtcNow().ToUnixMilliseconds();
        Call(Get<RushArenaInjectedKeys>().Active(), "stamp");
        ASSERT_FALSE(stamps.empty());
        EXPECT_GE(stamps.back(), gameTime);
        // The outcome of the call is not looked at here, and errors logged on the way are dropped.
        log.errors.clear();
    };
    // The game has gone on for a day on this device since its first start, whose time it might else let go of.
    Boot();
    app.reset();
    host.Clock().Advance(TimeSpan::FromHours(25));
    Boot();
    stampAndCall();
    // The calendar now stands before the first start: 25 hours ahead less 48 makes 23 hours behind
    // it.
    host.Clock().SetUtcNow(host.Clock().UtcNow().AddDays(-2));
    RunSeconds(1);
    stampAndCall();
    app.reset();
    host.Clock().Advance(60);
    host.Clock().SetUtcNow(host.Clock().UtcNow().AddDays(-30));
    Boot();
    stampAndCall();
    ASSERT_EQ(stamps.size(), 3u);
    EXPECT_LT(stamps[0], stamps[1]);
    EXPECT_LT(stamps[1], stamps[2]);
}

} // namespace
} // namespace vg
