/*
 * Gives a merge its colour and gradient by turning the result's rarity into an index counted from
 * Good. Both getters are templates and share Pick, so any rarity enum with a Good member fits, and
 * gear and runes can use different ones.
 */
#pragma once

#include "base/math/Gradient.h"

#include <boost/describe/class.hpp>

#include <array>
#include <cstddef>

namespace vg {

/// The colours of a merge, by the base rarity of its result. Gear and runes each have a set.
struct MergeAnimationColors {
    Color goodColor{0, 1, 0};
    Color rareColor{0, 0, 1};
    Color epicColor{0.5f, 0, 0.5f};
    Color legendaryColor{1, 0.5f, 0};
    Color mythicColor{1, 0, 0};
    Gradient goodGradient;
    Gradient rareGradient;
    Gradient epicGradient;
    Gradient legendaryGradient;
    Gradient mythicGradient;

    /// White below Good.
    template <class BaseRarity> [[nodiscard]] Color GetColor(BaseRarity rarity) const {
        // The address of White is what tells the compiler that T is Color; the result is copied
        // out, so the caller holds no pointer into the config.
        return *Pick(rarity, {&goodColor, &rareColor, &epicColor, &legendaryColor, &mythicColor}, &Colors::White);
    }

    /// Null below Good.
    template <class BaseRarity> [[nodiscard]] const Gradient* GetGradient(BaseRarity rarity) const {
        // Gradient is spelled out because T can't be deduced from nullptr or the braced list.
        return Pick<Gradient>(
            rarity, {&goodGradient, &rareGradient, &epicGradient, &legendaryGradient, &mythicGradient}, nullptr);
    }

private:
    template <class T, class BaseRarity>
    static const T* Pick(BaseRarity rarity, std::array<const T*, 5> fromGood, const T* otherwise) {
        // Needs Good to Mythic to be consecutive values. Good gives 0 and the next rarity 1; one
        // step below Good, the unsigned subtraction wraps to the largest size_t, so the single
        // bound check catches both ends.
        const auto index = static_cast<std::size_t>(rarity) - static_cast<std::size_t>(BaseRarity::Good);
        return index < fromGood.size() ? fromGood[index] : otherwise;
    }
};
BOOST_DESCRIBE_STRUCT(MergeAnimationColors, (),
                      (goodColor, rareColor, epicColor, legendaryColor, mythicColor, goodGradient, rareGradient,
                       epicGradient, legendaryGradient, mythicGradient))

struct MergeAnimationRarityColorConfig : MergeAnimationColors {};
// The type adds no fields, so its description names only the base, which carries them all.
BOOST_DESCRIBE_STRUCT(MergeAnimationRarityColorConfig, (MergeAnimationColors), ())

struct RuneMergeAnimationRarityColorConfig : MergeAnimationColors {};
BOOST_DESCRIBE_STRUCT(RuneMergeAnimationRarityColorConfig, (MergeAnimationColors), ())

} // namespace vg
