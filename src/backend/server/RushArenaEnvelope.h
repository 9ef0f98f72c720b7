#pragma once

#include "base/Error.h"
#include "base/time/DateTime.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vg {

class KeyValueSettings;

/// The version and key pair that seal the calls of one feature. Both sides of a call hold the same pair.
struct RushArenaEnvConfig {
    int EnvelopeVersion = 1;
    /// 64 hexadecimal digits: the body cipher's 32-byte key.
    std::string EncKeyHex;
    /// 64 hexadecimal digits: the 32-byte signing key.
    std::string SigKeyHex;

    /// The arena's own pair when both of its keys are set, and the race's pair otherwise.
    static const RushArenaEnvConfig& ResolvePvpArena(const RushArenaEnvConfig& pvpArena,
                                                     const RushArenaEnvConfig& rushArena);
};

/// The four keys, kept in the device's settings, where the game server puts them. None is built into the game.
class RushArenaInjectedKeys final {
public:
    static constexpr std::string_view EncKeyHex = "RushArenaInjectedKeys.EncKeyHex";
    static constexpr std::string_view SigKeyHex = "RushArenaInjectedKeys.SigKeyHex";
    static constexpr std::string_view PvpArenaEncKeyHex = "RushArenaInjectedKeys.PvpArenaEncKeyHex";
    static constexpr std::string_view PvpArenaSigKeyHex = "RushArenaInjectedKeys.PvpArenaSigKeyHex";

    struct Deps {
        KeyValueSettings& settings;
    };
    explicit RushArenaInjectedKeys(Deps deps) : _deps(deps) {}

    /// Read when asked, so that a call takes its pair once at its start and keeps it to its end.
    RushArenaEnvConfig Active() const;
    RushArenaEnvConfig ActivePvpArena() const;

private:
    Deps _deps;
};

/// Any failure of an envelope itself, on either side of a call. It is final: sending the same again can't mend it.
class RushArenaEnvelopeException final : public Error {
public:
    explicit RushArenaEnvelopeException(std::string_view message) : Error("{}", message) {}
};

/// Seals a call's JSON body and opens the reply: the body is enciphered under a fresh vector, and the enciphered body
/// with its time stamp is signed. Keeps no state.
class RushArenaEnvelope final {
public:
    static constexpr std::size_t BlockSize = 16;
    /// What the server's refusal of a sealed request says.
    static constexpr std::string_view InvalidEnvelope = "Invalid envelope";

    /// The wire record: `{"v":1,"ts":...,"body":"...","sig":"..."}`.
    struct EnvelopeDto {
        int v = 0;
        /// Unix milliseconds, UTC.
        std::int64_t ts = 0;
        /// Base64 of the vector followed by the ciphertext.
        std::string body;
        /// Lowercase hexadecimal.
        std::string sig;
    };

    /// Stamped with `now`, which is the game's own clock on the device and the server's on the server: the stamps of
    /// one sender never go back, whatever the device's calendar does.
    static std::string BuildRequest(std::string_view innerJson, const RushArenaEnvConfig& cfg, DateTime now);
    /// Checks before it deciphers anything; throws RushArenaEnvelopeException. Keys that are not hexadecimal and a
    /// body that is not Base64 throw Error instead, as any other broken call does.
    static std::string DecryptResponse(std::string_view envelopeJson, const RushArenaEnvConfig& cfg);

    /// The server's side, on the same rules: a request that doesn't open is refused with a GameServerError whose
    /// message starts with InvalidEnvelope.
    static std::string OpenRequest(std::string_view envelopeJson, const RushArenaEnvConfig& cfg);
    /// The signature of an envelope that opened, which tells it from every other envelope.
    static std::string SignatureOf(std::string_view envelopeJson);
    static std::string SealReply(std::string_view innerJson, const RushArenaEnvConfig& cfg, DateTime now) {
        return BuildRequest(innerJson, cfg, now);
    }
    /// What a client makes of the server's refusal: "server rejected {call} envelope: {message}".
    static bool IsRefusal(std::string_view serverMessage);
    static RushArenaEnvelopeException Refused(std::string_view call, std::string_view serverMessage);

    static std::vector<std::uint8_t> Transform(bool forEncryption, const std::vector<std::uint8_t>& key,
                                               const std::vector<std::uint8_t>& iv,
                                               const std::vector<std::uint8_t>& input);
    static std::vector<std::uint8_t> HexDecode(std::string_view hex);
    static std::string HexEncode(const std::vector<std::uint8_t>& bytes);
};

} // namespace vg
