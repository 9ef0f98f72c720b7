#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vg {

using Bytes = std::vector<std::uint8_t>;

/// The few cryptographic tools the game needs, on the platform's library. Malformed input (a key of the wrong
/// length, text that is not hexadecimal or Base64) throws Error.
namespace Cipher {

/// AES-256 in cipher-feedback mode with a 16-byte segment and no padding: the output is as long as the input. The key
/// has 32 bytes and the vector 16.
Bytes AesCfb128(bool encrypt, const Bytes& key, const Bytes& iv, const Bytes& input);
/// The 32-byte digest.
Bytes HmacSha256(const Bytes& key, std::string_view message);
/// From the system's cryptographically secure source.
Bytes SecureRandom(std::size_t count);
/// Takes as long whatever the bytes are, so that a forger can't learn how much of a guess was right.
bool ConstantTimeEqual(std::string_view a, std::string_view b);

/// The standard alphabet with "+" and "/", "=" padding and no line breaks.
std::string Base64Encode(const Bytes& bytes);
Bytes Base64Decode(std::string_view text);
/// Lowercase.
std::string HexEncode(const Bytes& bytes);
/// Either case; a last unpaired digit is ignored.
Bytes HexDecode(std::string_view hex);

inline Bytes BytesOf(std::string_view text) { return {text.begin(), text.end()}; }
inline std::string TextOf(const Bytes& bytes) { return {bytes.begin(), bytes.end()}; }

} // namespace Cipher

} // namespace vg
