/*
 * Names the dice board's sound files, one by one and as a single list to walk through.
 */
#pragma once

#include <array>
#include <string_view>

namespace vg {

/// The dice board's own sounds, by their files.
struct ZadireduSounds {
    static constexpr std::string_view DiceRoll = "sfx/ZadireduDiceRoll";
    static constexpr std::string_view PlayerStep = "sfx/ZadireduPlayerStep";
    static constexpr std::string_view JailIn = "sfx/ZadireduJailIn";
    static constexpr std::string_view VeilgateIn = "sfx/ZadireduVeilgateIn";
    static constexpr std::string_view VeilgateOut = "sfx/ZadireduVeilgateOut";
    // The list is kept by hand: a sound added above is missing here until it is added too.
    static constexpr std::array All{DiceRoll, PlayerStep, JailIn, VeilgateIn, VeilgateOut};
};

} // namespace vg
