/*
 * Encrypts, signs and draws random bytes through OpenSSL, and converts bytes to and from Base64
 * and hexadecimal text. The functions keep no state of their own between calls, so they can be
 * used in any order. A library call that fails or a character outside the alphabet throws an
 * Error, and no partial result is returned.
 */
#include "base/text/Cipher.h"

#include "base/Error.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <memory>

namespace vg::Cipher {

namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int DigitValue(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    return -1;
}

} // namespace

// CFB uses the block cipher as a stream, so the output is as long as the input and needs no
// padding. Decrypting takes the same key and vector as encrypting did.
Bytes AesCfb128(bool encrypt, const Bytes& key, const Bytes& iv, const Bytes& input) {
    if (key.size() != 32) throw Error("The cipher key has {} bytes, not 32", key.size());
    if (iv.size() != 16) throw Error("The cipher vector has {} bytes, not 16", iv.size());
    Bytes output(input.size());
    if (input.empty()) return output;
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    int written = 0;
    if (!context ||
        EVP_CipherInit_ex(context.get(), EVP_aes_256_cfb128(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1 ||
        EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) != 1 ||
        static_cast<std::size_t>(written) != input.size())
        throw Error("The cipher failed");
    return output;
}

Bytes HmacSha256(const Bytes& key, std::string_view message) {
    // Room for the longest digest OpenSSL makes. HMAC reports the real length, 32 bytes for
    // SHA-256, and the rest is cut off below.
    Bytes digest(EVP_MAX_MD_SIZE);
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest.data(), &length))
        throw Error("The signature failed");
    digest.resize(length);
    return digest;
}

Bytes SecureRandom(std::size_t count) {
    Bytes bytes(count);
    if (count > 0 && RAND_bytes(bytes.data(), static_cast<int>(count)) != 1)
        throw Error("The secure random source failed");
    return bytes;
}

// Gathers the differences of all bytes instead of stopping at the first, so that the time taken
// does not tell where the texts differ. Unequal lengths do return early.
bool ConstantTimeEqual(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    unsigned char difference = 0;
    for (std::size_t i = 0; i < a.size(); ++i) difference |= static_cast<unsigned char>(a[i] ^ b[i]);
    return difference == 0;
}

std::string Base64Encode(const Bytes& bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        // Three bytes make 24 bits, read as four digits of 6 bits, with missing bytes as zero. The
        // single byte 0x4D gives 0x4D0000, whose first digits 19 and 16 are T and Q, and the text
        // becomes "TQ==".
        const std::uint32_t group = bytes[i] << 16 | (left > 1 ? bytes[i + 1] << 8 : 0) | (left > 2 ? bytes[i + 2] : 0);
        text += Alphabet[group >> 18 & 63];
        text += Alphabet[group >> 12 & 63];
        text += left > 1 ? Alphabet[group >> 6 & 63] : '=';
        text += left > 2 ? Alphabet[group & 63] : '=';
    }
    return text;
}

Bytes Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) throw Error("Not Base64: the length {} is not a multiple of 4", text.size());
    Bytes bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        // Padding counts only at the end of the last group. An '=' elsewhere is looked up like any
        // character, is not in the alphabet and throws.
        const int padding = last ? (text[i + 3] == '=') + (text[i + 2] == '=') : 0;
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            const bool padded = static_cast<int>(k) >= 4 - padding;
            const std::size_t value = padded ? 0 : Alphabet.find(text[i + k]);
            if (value == Alphabet.npos) throw Error("Not Base64: '{}' at {}", text[i + k], i + k);
            group = group << 6 | static_cast<std::uint32_t>(value);
        }
        // One '=' leaves two bytes and two leave one: "TWE=" gives the group 0x4D6100, of which
        // 0x4D and 0x61 are kept.
        bytes.push_back(static_cast<std::uint8_t>(group >> 16));
        if (padding < 2) bytes.push_back(static_cast<std::uint8_t>(group >> 8));
        if (padding < 1) bytes.push_back(static_cast<std::uint8_t>(group));
    }
    return bytes;
}

std::string HexEncode(const Bytes& bytes) {
    static constexpr std::string_view Digits = "0123456789abcdef";
    std::string hex;
    hex.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes) {
        hex += Digits[byte >> 4];
        hex += Digits[byte & 15];
    }
    return hex;
}

Bytes HexDecode(std::string_view hex) {
    Bytes bytes;
    bytes.reserve(hex.size() / 2);
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        const int high = DigitValue(hex[i]), low = DigitValue(hex[i + 1]);
        if (high < 0 || low < 0) throw Error("Not hexadecimal: '{}'", hex.substr(i, 2));
        // The first digit is the high half: "4d" gives 4 << 4 | 13, which is 0x4D.
        bytes.push_back(static_cast<std::uint8_t>(high << 4 | low));
    }
    return bytes;
}

} // namespace vg::Cipher
