#include "backend/server/LocalGameServer.h"
#include "backend/server/RushArenaEnvelope.h"
#include "backend/session/GameServerService.h"
#include "base/container/Scope.h"
#include "base/time/IDeviceClock.h"
#include "tests/app/support/AppFixture.h"
#include "tests/base/support/LogCapture.h"

#include <filesystem>

namespace vg {
namespace {

struct EnvelopeKeysTest : AppFixture {
    ServerReply Call(const RushArenaEnvConfig& cfg, std::string procedure = "echo") {
        Task<ServerReply> task = Get<GameServerService>().CallSealedAsync(procedure, "echo", R"({"n":1})", cfg);
        EXPECT_TRUE(RunUntil([&] { return task.IsCompleted(); }, 30));
        return task.Result();
    }
    std::string Sealed(const RushArenaEnvConfig& cfg) {
        return RushArenaEnvelope::BuildRequest(R"({"run":"r1"})", cfg, Get<IDeviceClock>());
    }
};

TEST_F(EnvelopeKeysTest, TheServerHandsItsPairsToTheGameAndKeepsThemAcrossRestarts) {
    Launch();
    const RushArenaEnvConfig rush = Get<RushArenaInjectedKeys>().Active();
    const RushArenaEnvConfig pvp = Get<RushArenaInjectedKeys>().ActivePvpArena();
    ASSERT_EQ(rush.EncKeyHex.size(), 64u);
    EXPECT_NE(rush.EncKeyHex, rush.SigKeyHex);
    EXPECT_NE(pvp.EncKeyHex, rush.EncKeyHex);
    const LocalGameServer::EnvelopeKeys& server = Get<LocalGameServer>().Keys();
    EXPECT_EQ(RushArenaEnvelope::OpenRequest(Sealed(rush), server.rushArena), R"({"run":"r1"})");
    EXPECT_EQ(RushArenaEnvelope::OpenRequest(Sealed(pvp), server.pvpArena), R"({"run":"r1"})");
    EXPECT_THROW(RushArenaEnvelope::OpenRequest(Sealed(rush), server.pvpArena), GameServerError);

    app.reset();
    Launch();
    EXPECT_EQ(Get<RushArenaInjectedKeys>().Active().SigKeyHex, rush.SigKeyHex);

    // A device whose settings were wiped is handed the server's pair again.
    app.reset();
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
    Get<LocalGameServer>().SetTrouble({});
    RushArenaEnvConfig broken = race;
    broken.EncKeyHex[10] = 'z';
    EXPECT_EQ(Call(broken).outcome, Failed);

    const LocalGameServer::EnvelopeKeys& keys = Get<LocalGameServer>().Keys();
    for (const std::string& key : {keys.rushArena.EncKeyHex, keys.rushArena.SigKeyHex, keys.pvpArena.EncKeyHex,
                                   keys.pvpArena.SigKeyHex, broken.EncKeyHex})
        for (std::size_t from = 0; from + 12 <= key.size(); ++from)
            for (const std::string& line : log.lines)
                ASSERT_EQ(line.find(key.substr(from, 12)), std::string::npos) << line;
}

} // namespace
} // namespace vg
