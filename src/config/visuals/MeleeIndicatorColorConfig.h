#pragma once

#include "base/math/Gradient.h"
#include "core/enums/ElementalType.h"
#include "engine/render/Material.h"

#include <boost/describe/class.hpp>

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace vg {

/// The colours of a swing's arc, by the hero's element.
struct MeleeIndicatorColorConfig {
    Color burningColor{1, 0.4f, 0};
    Color freezingColor{0.3f, 0.7f, 1};
    Color shockingColor{1, 1, 0.2f};
    Color poisonColor{0.4f, 0.9f, 0.2f};
    Color shadowColor{0, 0, 0};
    Gradient shadowGradient;
    /// What the ring's four parts are drawn with, in order (the three circles, then the sparks), out of shadow and
    /// in it. A missing or empty entry leaves that part as it is.
    std::vector<std::optional<Material>> normalParticleMaterials;
    std::vector<std::optional<Material>> shadowParticleMaterials;
    float alphaA = 1;
    float alphaB = 1;
    float alphaC = 1;
    Gradient burningGradient;
    Gradient freezingGradient;
    Gradient shockingGradient;
    Gradient poisonGradient;

    /// Clear without an element.
    [[nodiscard]] Color GetColor(ElementalType type) const {
        return std::array{Colors::Clear, burningColor, freezingColor, shockingColor, poisonColor}.at(
            static_cast<std::size_t>(type));
    }

    /// Null without an element.
    [[nodiscard]] const Gradient* GetGradient(ElementalType type) const {
        const std::array<const Gradient*, 5> byElement{nullptr, &burningGradient, &freezingGradient, &shockingGradient,
                                                       &poisonGradient};
        return byElement.at(static_cast<std::size_t>(type));
    }
};
BOOST_DESCRIBE_STRUCT(MeleeIndicatorColorConfig, (),
                      (burningColor, freezingColor, shockingColor, poisonColor, shadowColor, shadowGradient,
                       normalParticleMaterials, shadowParticleMaterials, alphaA, alphaB, alphaC, burningGradient,
                       freezingGradient, shockingGradient, poisonGradient))

} // namespace vg
