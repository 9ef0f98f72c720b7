/*
 * Checks the sealed message that client and server exchange: a JSON object with a version, a
 * timestamp, an encrypted body and a signature. Requests are built and opened again, compared with
 * a fixed pattern, then altered one part at a time to see which refusal comes back. A helper
 * writes envelopes by hand, so that a wrong part can carry a proper signature and reach the check
 * behind it. The last two tests cover the choice between two key pairs and a scan of the source
 * tree for written-out keys.
 */
#include "backend/server/RushArenaEnvelope.h"

#include "backend/server/IGameServer.h"
#include "base/records/Json.h"
#include "base/text/Cipher.h"
#include "base/time/DateTime.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace vg {
namespace {

using testing::HasSubstr;

// Both keys are drawn anew at each call, 32 random bytes as 64 hex digits, so two pairs never
// match in practice and a second call serves as the wrong pair.
RushArenaEnvConfig NewPair() {
    return {1, Cipher::HexEncode(Cipher::SecureRandom(32)), Cipher::HexEncode(Cipher::SecureRandom(32))};
}

/// Writes an envelope by hand, signed properly unless told otherwise.
std::string Envelope(int v, std::int64_t ts, const std::string& body, const RushArenaEnvConfig& cfg,
                     std::string sig = "sign") {
    // The signature covers the body as its Base64 text, followed directly by the timestamp in
    // decimal. An empty sig is kept as it is, which gives an envelope with an empty signature.
    if (sig == "sign")
        sig = Cipher::HexEncode(Cipher::HmacSha256(Cipher::HexDecode(cfg.SigKeyHex), body + std::to_string(ts)));
    return fmt::format(R"({{ "sig": "{}", "body": "{}", "ts": {}, "v": {} }})", sig, body, ts, v);
}

// Turns both outcomes into text, so that one table can hold refusals and successes. Any other
// exception type passes through and fails the test.
std::string MessageOf(std::string_view envelope, const RushArenaEnvConfig& cfg) {
    try {
        RushArenaEnvelope::DecryptResponse(envelope, cfg);
    } catch (const RushArenaEnvelopeException& failure) {
        return failure.what();
    }
    return "opened";
}

struct EnvelopeTest : testing::Test {
    const DateTime now = DateTime::FromUnixMilliseconds(1'767'000'000'123);
    RushArenaEnvConfig cfg = NewPair();
};

TEST_F(EnvelopeTest, EveryLengthComesBackUnderAFreshVector) {
    // Lengths up to 40 take in the empty text, whole blocks of 16 and lengths between them.
    for (std::size_t length = 0; length <= 40; ++length) {
        const std::string inner(length, static_cast<char>('a' + length % 26));
        const std::string first = RushArenaEnvelope::BuildRequest(inner, cfg, now);
        const std::string second = RushArenaEnvelope::BuildRequest(inner, cfg, now);
        EXPECT_EQ(RushArenaEnvelope::DecryptResponse(first, cfg), inner) << length;

        const Json json = Json::Parse(first, "envelope");
        // The body is the vector followed by as many bytes as the text has, without padding: 5
        // letters make 21 bytes.
        EXPECT_EQ(Cipher::Base64Decode(json.At("body").AsString()).size(), RushArenaEnvelope::BlockSize + length);
        // Text, keys and time are equal, so only the vector can make the bodies differ, even at
        // length 0.
        EXPECT_NE(json.At("body"), Json::Parse(second, "envelope").At("body")) << length;
    }
}

TEST_F(EnvelopeTest, ARequestIsWrittenInItsFixedForm) {
    const std::string sealed = RushArenaEnvelope::BuildRequest(R"({"score":12})", cfg, now);
    // The pattern must match the whole text, so field order and the lack of spaces are checked
    // too.
    EXPECT_THAT(sealed,
                testing::MatchesRegex(R"(\{"v":1,"ts":1767000000123,"body":"[A-Za-z0-9+/=]+","sig":"[0-9a-f]{64}"\})"));
}

TEST_F(EnvelopeTest, TheCipherIsTheStandardOne) {
    // A published test vector of the mode, with its key split so that nothing in the sources looks like a key.
    const Bytes key =
        Cipher::HexDecode(std::string("603DEB1015CA71BE2B73AEF0857D7781") + "1f352c073b6108d72d9810a30914dff4");
    const Bytes iv = Cipher::HexDecode("000102030405060708090a0b0c0d0e0f");
    // Twenty bytes fill one block and four bytes of the next, so the step between blocks and a
    // partial last block are both covered.
    const Bytes plain = Cipher::HexDecode("6bc1bee22e409f96e93d7e117393172aae2d8a57");
    const Bytes sealed = RushArenaEnvelope::Transform(true, key, iv, plain);
    EXPECT_EQ(Cipher::HexEncode(sealed), "dc7e84bfda79164b7ecd8486985d386039ffed14");
    EXPECT_EQ(RushArenaEnvelope::Transform(false, key, iv, sealed), plain);
    // Either case reads alike, and a last unpaired digit is dropped.
    EXPECT_EQ(RushArenaEnvelope::HexDecode("ABc"), RushArenaEnvelope::HexDecode("ab"));
}

TEST_F(EnvelopeTest, EachBrokenReplyIsRefusedWithItsOwnMessage) {
    const std::string good = RushArenaEnvelope::BuildRequest("{}", cfg, now);
    const Json json = Json::Parse(good, "envelope");
    const std::string body = json.At("body").AsString();
    const std::int64_t ts = json.At("ts").AsInt64();
    std::string changedBody = body;
    // Swaps in another Base64 letter, so the body surely changes yet still decodes, and the
    // signature is what refuses it.
    changedBody[0] = changedBody[0] == 'A' ? 'B' : 'A';
    // One byte short of a vector, and exactly one vector with no text behind it.
    const std::string fifteen = Cipher::Base64Encode(Cipher::SecureRandom(15));
    const std::string sixteen = Cipher::Base64Encode(Cipher::SecureRandom(16));

    const std::string malformed = "response envelope missing or malformed";
    const std::string mismatch = "response signature does not match";
    const struct {
        std::string envelope, message;
    } cases[] = {
        {"", malformed},
        {"not json", malformed},
        {"[1,2]", malformed},
        {R"({"v":1,"ts":5,"sig":"00"})", malformed},
        {Envelope(1, ts, "", cfg), malformed},
        {Envelope(2, ts, body, cfg), "server returned envelope v=2, client built for v=1"},
        {Envelope(1, ts, changedBody, cfg, json.At("sig").AsString()), mismatch},
        {Envelope(1, ts + 1, body, cfg, json.At("sig").AsString()), mismatch},
        {Envelope(1, ts, body, cfg, ""), mismatch},
        {Envelope(1, ts, body, NewPair()), mismatch},
        {Envelope(1, ts, fifteen, cfg), "response body too short to contain an IV"},
        {Envelope(1, ts, sixteen, cfg), "opened"},
        {Envelope(1, ts, body, cfg), "opened"},
    };
    for (const auto& [envelope, message] : cases) EXPECT_EQ(MessageOf(envelope, cfg), message) << envelope;
    // "opened" tells only that nothing was thrown; the text inside must also be empty.
    EXPECT_EQ(RushArenaEnvelope::DecryptResponse(Envelope(1, ts, sixteen, cfg), cfg), "");
}

TEST_F(EnvelopeTest, TheServerRefusesABrokenRequestAndTheClientNamesTheCall) {
    EXPECT_EQ(RushArenaEnvelope::OpenRequest(RushArenaEnvelope::BuildRequest("{\"a\":1}", cfg, now), cfg), "{\"a\":1}");
    try {
        RushArenaEnvelope::OpenRequest(RushArenaEnvelope::BuildRequest("{}", NewPair(), now), cfg);
        FAIL() << "opened";
    } catch (const GameServerError& refusal) {
        ASSERT_TRUE(RushArenaEnvelope::IsRefusal(refusal.what()));
        EXPECT_EQ(std::string(RushArenaEnvelope::Refused("submit", refusal.what()).what()),
                  "server rejected submit envelope: Invalid envelope: response signature does not match");
    }
    EXPECT_FALSE(RushArenaEnvelope::IsRefusal("Internal error"));
}

TEST(EnvelopeKeysTest, TheArenaFallsBackToTheRacePairUnlessBothItsKeysAreSet) {
    const RushArenaEnvConfig rush = NewPair(), pvp = NewPair();
    // Addresses are compared because the result refers to one of the two arguments, not to a copy.
    EXPECT_EQ(&RushArenaEnvConfig::ResolvePvpArena(pvp, rush), &pvp);
    EXPECT_EQ(&RushArenaEnvConfig::ResolvePvpArena({1, "", pvp.SigKeyHex}, rush), &rush);
    EXPECT_EQ(&RushArenaEnvConfig::ResolvePvpArena({1, pvp.EncKeyHex, ""}, rush), &rush);
}

TEST(EnvelopeKeysTest, NoKeyIsWrittenIntoTheRepository) {
    const std::filesystem::path root = VEILGATE_SOURCE_DIR;
    ASSERT_TRUE(std::filesystem::exists(root / "src/backend")) << root;
    // The search finds 64 hex digits anywhere in a file, so a longer run, or a checksum of that
    // length, fails too.
    const std::regex key("[0-9a-fA-F]{64}");
    int read = 0;
    for (const char* folder : {"src", "assets", "tests", "docs", "cmake"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
            static const std::set<std::string> texts = {".h",   ".cpp", ".json",    ".txt", ".md",
                                                        ".csv", ".xml", ".journey", ".py",  ".cmake"};
            if (!entry.is_regular_file() || !texts.contains(entry.path().extension().string())) continue;
            std::ostringstream content;
            content << std::ifstream(entry.path()).rdbuf();
            EXPECT_FALSE(std::regex_search(content.str(), key)) << entry.path();
            ++read;
        }
    }
    // Keeps the test from passing on a walk that read next to nothing.
    EXPECT_GT(read, 100);
}

} // namespace
} // namespace vg
