#pragma once

#include <array>
#include <string_view>

namespace vg {

/// The track of an arena fight, by its file.
struct PvpMusic {
    static constexpr std::string_view Fight = "music/PvpArena";
    static constexpr std::array All{Fight};
};

} // namespace vg
