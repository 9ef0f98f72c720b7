/*
 * Builds GUID text from 64-bit random numbers and hashes ids for logs. Both GUID forms start from
 * the same 32 digits, and the hyphenated one only cuts them into groups. Every digit and seed
 * comes from NextBits, so on a seeded source each call changes what later calls return.
 */
#include "base/text/GuidSource.h"

#include <fmt/format.h>

#include <limits>
#include <random>

namespace vg {

namespace {

constexpr std::size_t CompactLength = 32;

} // namespace

std::string GuidSource::NewGuid() {
    std::string guid;
    NewGuid(guid);
    return guid;
}

void GuidSource::NewGuid(std::string& guid) {
    char digits[CompactLength];
    WriteCompactGuid(digits);
    const std::string_view compact(digits, CompactLength);
    guid.assign(compact.substr(0, 8));
    for (const auto [from, count] : {std::pair{8, 4}, {12, 4}, {16, 4}, {20, 12}}) {
        guid += '-';
        guid.append(compact.substr(from, count));
    }
}

std::string GuidSource::NewCompactGuid() {
    char digits[CompactLength];
    WriteCompactGuid(digits);
    return std::string(digits, CompactLength);
}

void GuidSource::WriteCompactGuid(char* digits) {
    // The fixed bits mark version 4, variant 1.
    const std::uint64_t high = (NextBits() & ~0xF000ull) | 0x4000ull;
    // The shift clears the top two bits and the OR sets the highest, so the 17th digit is 8, 9, a
    // or b.
    const std::uint64_t low = NextBits() >> 2 | 1ull << 63;
    fmt::format_to_n(digits, CompactLength, "{:016x}{:016x}", high, low);
}

// The remainder is at most 2147483645, so the seed runs from 1 to 2147483646 and the addition
// can't overflow.
int GuidSource::NewSeed() { return 1 + static_cast<int>(NextBits() % (std::numeric_limits<int>::max() - 1)); }

std::uint64_t GuidSource::NextBits() {
    // Without a seed there is no state to advance: two 32-bit draws make up the 64 bits.
    if (!_state) {
        std::random_device entropy;
        return std::uint64_t{entropy()} << 32 | entropy();
    }
    // SplitMix64.
    std::uint64_t bits = *_state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

std::string ShortHash(std::string_view secret) {
    // FNV-1a. Its 32 bits are too few to work back to an id of 122.
    std::uint32_t hash = 2166136261u;
    for (const unsigned char byte : secret) hash = (hash ^ byte) * 16777619u;
    return fmt::format("{:08x}", hash);
}

} // namespace vg
