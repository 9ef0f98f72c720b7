/*
 * Seals a call's JSON into an envelope of version, time, body and signature, and opens such
 * envelopes again. The body is the Base64 of a random IV followed by the AES-CFB ciphertext, and
 * the signature is an HMAC over that Base64 text and the time. Opening checks the shape, the
 * version and the signature, in that order, before it decodes or decrypts anything. Requests are
 * opened by the same path as responses, so both directions share one format.
 */
#include "backend/server/RushArenaEnvelope.h"

#include "backend/server/IGameServer.h"
#include "base/files/KeyValueSettings.h"
#include "base/records/Json.h"
#include "base/text/Cipher.h"
#include "base/time/DateTime.h"

#include <optional>

namespace vg {

namespace {

// Body and time are joined without a separator: body "QUJD" at time 1700 is signed as "QUJD1700".
// Sealing and opening must build this text alike, or no signature matches.
std::string Signature(std::string_view body, std::int64_t ts, const RushArenaEnvConfig& cfg) {
    return Cipher::HexEncode(Cipher::HmacSha256(Cipher::HexDecode(cfg.SigKeyHex), fmt::format("{}{}", body, ts)));
}

std::optional<RushArenaEnvelope::EnvelopeDto> ReadEnvelope(std::string_view text) {
    try {
        const Json json = Json::Parse(text, "envelope");
        if (!json.IsObject()) return std::nullopt;
        RushArenaEnvelope::EnvelopeDto dto;
        const Json *v = json.Find("v"), *ts = json.Find("ts"), *body = json.Find("body"), *sig = json.Find("sig");
        if (!v || !ts || !body || !v->IsNumber() || !ts->IsNumber() || !body->IsString()) return std::nullopt;
        dto.v = v->AsInt();
        dto.ts = ts->AsInt64();
        dto.body = body->AsString();
        // A missing signature doesn't make the envelope malformed here; it stays empty, and
        // DecryptResponse refuses it.
        if (sig && sig->IsString()) dto.sig = sig->AsString();
        return dto;
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

} // namespace

const RushArenaEnvConfig& RushArenaEnvConfig::ResolvePvpArena(const RushArenaEnvConfig& pvpArena,
                                                              const RushArenaEnvConfig& rushArena) {
    // The pair falls back whole: with an encryption key but no signing key, both come from
    // rushArena, so keys of two pairs never mix. The result refers to one of the arguments and
    // must not outlive it.
    return pvpArena.EncKeyHex.empty() || pvpArena.SigKeyHex.empty() ? rushArena : pvpArena;
}

RushArenaEnvConfig RushArenaInjectedKeys::Active() const {
    return {1, _deps.settings.GetString(EncKeyHex), _deps.settings.GetString(SigKeyHex)};
}

RushArenaEnvConfig RushArenaInjectedKeys::ActivePvpArena() const {
    const RushArenaEnvConfig pvp{1, _deps.settings.GetString(PvpArenaEncKeyHex),
                                 _deps.settings.GetString(PvpArenaSigKeyHex)};
    // The resolved reference points at one of these two locals; returning by value copies it
    // before they go.
    const RushArenaEnvConfig rush = Active();
    return RushArenaEnvConfig::ResolvePvpArena(pvp, rush);
}

std::string RushArenaEnvelope::BuildRequest(std::string_view innerJson, const RushArenaEnvConfig& cfg, DateTime now) {
    // A fresh IV for each request keeps equal texts from giving equal ciphertexts. It travels in
    // clear ahead of the ciphertext, as opening needs it.
    const Bytes iv = Cipher::SecureRandom(BlockSize);
    Bytes sealed = iv;
    const Bytes ciphertext = Transform(true, HexDecode(cfg.EncKeyHex), iv, Cipher::BytesOf(innerJson));
    sealed.insert(sealed.end(), ciphertext.begin(), ciphertext.end());
    const std::string body = Cipher::Base64Encode(sealed);
    const std::int64_t ts = now.ToUnixMilliseconds();
    // Base64 and hex need no JSON escaping, so plain formatting is enough. The time written must
    // be the very one signed.
    return fmt::format(R"({{"v":{},"ts":{},"body":"{}","sig":"{}"}})", cfg.EnvelopeVersion, ts, body,
                       Signature(body, ts, cfg));
}

std::string RushArenaEnvelope::DecryptResponse(std::string_view envelopeJson, const RushArenaEnvConfig& cfg) {
    const std::optional<EnvelopeDto> envelope = ReadEnvelope(envelopeJson);
    if (!envelope || envelope->body.empty()) throw RushArenaEnvelopeException("response envelope missing or malformed");
    if (envelope->v != cfg.EnvelopeVersion)
        throw RushArenaEnvelopeException(
            fmt::format("server returned envelope v={}, client built for v={}", envelope->v, cfg.EnvelopeVersion));
    if (envelope->sig.empty() ||
        !Cipher::ConstantTimeEqual(envelope->sig, Signature(envelope->body, envelope->ts, cfg)))
        throw RushArenaEnvelopeException("response signature does not match");
    const Bytes sealed = Cipher::Base64Decode(envelope->body);
    // A body of exactly one IV passes and opens to an empty text.
    if (sealed.size() < BlockSize) throw RushArenaEnvelopeException("response body too short to contain an IV");
    const Bytes iv(sealed.begin(), sealed.begin() + BlockSize), ciphertext(sealed.begin() + BlockSize, sealed.end());
    return Cipher::TextOf(Transform(false, HexDecode(cfg.EncKeyHex), iv, ciphertext));
}

std::string RushArenaEnvelope::OpenRequest(std::string_view envelopeJson, const RushArenaEnvConfig& cfg) {
    try {
        return DecryptResponse(envelopeJson, cfg);
    } catch (const Error& error) {
        // The InvalidEnvelope marker leads the message so that IsRefusal can recognise it.
        throw GameServerError(400, GameServerError::InvalidArgument,
                              fmt::format("{}: {}", InvalidEnvelope, error.what()));
    }
}

// Reads the signature without verifying it; empty for a malformed or unsigned envelope.
std::string RushArenaEnvelope::SignatureOf(std::string_view envelopeJson) {
    const std::optional<EnvelopeDto> envelope = ReadEnvelope(envelopeJson);
    return envelope ? envelope->sig : std::string();
}

bool RushArenaEnvelope::IsRefusal(std::string_view serverMessage) {
    return serverMessage.find(InvalidEnvelope) != std::string_view::npos;
}

RushArenaEnvelopeException RushArenaEnvelope::Refused(std::string_view call, std::string_view serverMessage) {
    return RushArenaEnvelopeException(fmt::format("server rejected {} envelope: {}", call, serverMessage));
}

// CFB keeps the input's length, so no padding is added or stripped.
Bytes RushArenaEnvelope::Transform(bool forEncryption, const Bytes& key, const Bytes& iv, const Bytes& input) {
    return Cipher::AesCfb128(forEncryption, key, iv, input);
}

Bytes RushArenaEnvelope::HexDecode(std::string_view hex) { return Cipher::HexDecode(hex); }

std::string RushArenaEnvelope::HexEncode(const Bytes& bytes) { return Cipher::HexEncode(bytes); }

} // namespace vg
