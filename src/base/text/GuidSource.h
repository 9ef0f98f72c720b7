#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vg {

/// Makes random GUIDs: from the system's entropy, or from a seed so that a scripted run repeats exactly.
class GuidSource final {
public:
    GuidSource() = default;
    explicit GuidSource(std::uint64_t seed) : _state(seed) {}

    /// Lower-case hexadecimal digits in groups of 8-4-4-4-12.
    std::string NewGuid();
    /// The same, written over `guid`, which keeps its room.
    void NewGuid(std::string& guid);
    /// The same without hyphens.
    std::string NewCompactGuid();
    /// A positive number to start a random sequence from.
    int NewSeed();

private:
    std::uint64_t NextBits();
    /// 32 digits, with no end mark.
    void WriteCompactGuid(char* digits);

    std::optional<std::uint64_t> _state;
};

/// Eight hexadecimal digits that tell ids apart in logs and reports without giving the id away.
std::string ShortHash(std::string_view secret);

} // namespace vg
