#pragma once

#include <cstdint>

namespace vg {

/// A handle to one thing in a World. The generation tells a dead entity from the one that took over its index, so
/// a handle is safe to keep for any length of time. The default handle is the null entity.
struct Entity {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    /// False for the null entity only. Whether the entity still exists is World::IsAlive's question.
    explicit operator bool() const { return index != 0; }
    bool operator==(const Entity&) const = default;

    /// The whole handle as one number, for maps.
    [[nodiscard]] std::uint64_t Key() const { return std::uint64_t{generation} << 32 | index; }
};

} // namespace vg
