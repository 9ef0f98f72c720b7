#include "base/files/AssetFiles.h"
#include "base/records/Records.h"
#include "tests/pvp/support/PvpFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace vg {
namespace {

/// A member or an item a line, unless it fits on one, so that a change of the tables shows in a diff as the numbers
/// that it changed.
void WriteIndented(std::string& out, const Json& value, int depth) {
    constexpr std::size_t LineWidth = 120;
    const std::string inner(static_cast<std::size_t>(depth + 1) * 2, ' ');
    const std::string outer(static_cast<std::size_t>(depth) * 2, ' ');
    if (const std::string compact = value.Dump(); compact.size() + inner.size() <= LineWidth) {
        out += compact;
    } else if (value.IsArray()) {
        out += "[\n";
        for (std::size_t index = 0; const Json& item : value.AsArray()) {
            out += inner;
            WriteIndented(out, item, depth + 1);
            out += ++index < value.AsArray().size() ? ",\n" : "\n";
        }
        out += outer + "]";
    } else if (value.IsObject()) {
        out += "{\n";
        for (std::size_t index = 0; const Json::Member& member : value.AsObject()) {
            out += inner + Json(member.key).Dump() + ": ";
            WriteIndented(out, member.value, depth + 1);
            out += ++index < value.AsObject().size() ? ",\n" : "\n";
        }
        out += outer + "}";
    } else {
        out += compact;
    }
}

/// What differs from `baseline`, member by member: the reader gives a missing member what the constructor gave it.
Json Pruned(const Json& value, const Json& baseline) {
    if (!value.IsObject() || !baseline.IsObject()) return value;
    Json pruned = Json::Object{};
    for (const Json::Member& member : value.AsObject()) {
        const Json* base = baseline.Find(member.key);
        if (!base)
            pruned.Set(member.key, member.value);
        else if (!(member.value == *base))
            pruned.Set(member.key, Pruned(member.value, *base));
    }
    return pruned;
}

/// A setup as its file holds it: each fighter's loadout by what it changes.
Json SetupJson(const PvpMatchSetup& setup) {
    Json json = ToJson(setup);
    const Json blank = ToJson(PvpFighterLoadout{});
    for (const auto& [key, fighters] :
         {std::pair{"playerFighters", &setup.playerFighters}, {"opponentFighters", &setup.opponentFighters}}) {
        Json pruned = Json::Array{};
        for (const PvpFighterLoadout& fighter : *fighters) pruned.Add(Pruned(ToJson(fighter), blank));
        json.Set(key, std::move(pruned));
    }
    return json;
}

class PvpSetupFilesTest : public PvpFixture {
protected:
    /// The file as it stands against what it should hold. With VEILGATE_WRITE_SETUPS=1 it is written anew first.
    void ExpectCurrent(std::string_view name, const Json& made) {
        const AssetFiles files;
        if (const char* write = std::getenv("VEILGATE_WRITE_SETUPS"); write && std::string_view(write) == "1") {
            std::string text;
            WriteIndented(text, made, 0);
            constexpr std::string_view Fixtures = "fixtures/";
            const std::filesystem::path path =
                std::filesystem::path(*files.PathOf("fixtures")) / name.substr(Fixtures.size());
            std::filesystem::create_directories(path.parent_path());
            std::ofstream(path, std::ios::binary) << text << "\n";
        }
        const std::optional<std::string> kept = files.TryRead(name);
        ASSERT_TRUE(kept) << name << " is missing: write it with VEILGATE_WRITE_SETUPS=1 test_pvp";
        // Both through the reader, so that 2 and 2.0 are one number.
        EXPECT_TRUE(Json::Parse(*kept, name) == Json::Parse(made.Dump(), name))
            << name << " is not what the game makes of its sources today: if the change is meant, write it anew with "
            << "VEILGATE_WRITE_SETUPS=1 test_pvp --gtest_filter=PvpSetupFilesTest.*, and see that the hashes hold";
    }
};

// The rules' own test plays these with no game, on any processor: they must be what the game makes today.
TEST_F(PvpSetupFilesTest, TheRecordedFightsSetupsAreWhatTheGameMakesOfThem) {
    ExpectCurrent(RulesTuningFile, Pruned(ToJson(Tuning()), ToJson(PvpRulesTuning{})));
    for (const RecordedFight& fight : RecordedFights)
        ExpectCurrent(SetupFileOf(fight.record), SetupJson(Prepare(LoadRecord(std::string(fight.record)))));
}

} // namespace
} // namespace vg
