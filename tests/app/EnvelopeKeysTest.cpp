#include "backend/server/LocalGameServer.h"
#include "backend/server/RushArenaEnvelope.h"
#include "base/container/Scope.h"
#include "base/time/IDeviceClock.h"
#include "tests/app/support/AppFixture.h"

#include <filesystem>

namespace vg {
namespace {

struct EnvelopeKeysTest : AppFixture {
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

} // namespace
} // namespace vg
