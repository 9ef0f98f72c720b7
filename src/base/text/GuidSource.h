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
    /// The same without hyphens.
    std::string NewCompactGuid();
    /// A positive number to start a random sequence from.
    int NewSeed();

private:
    std::uint64_t NextBits();

    std::optional<std::uint64_t> _state;
};

/// Eight hexadecimal digits that tell ids apart in logs and reports without giving the id away.
std::string ShortHash(std::string_view secret);

} // namespace vg
