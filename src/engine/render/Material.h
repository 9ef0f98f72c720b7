#pragma once

#include "base/math/Color.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <cstdint>

namespace vg {

/// The modes of the sprite shader. They travel with the vertices, so mixing them costs no draw call.
enum class MaterialEffect : std::uint8_t { None, Flash, Tint, Gold, Grey, Shine, ArcBand, Outline };
BOOST_DESCRIBE_ENUM(MaterialEffect, None, Flash, Tint, Gold, Grey, Shine, ArcBand, Outline)

/// How a sprite's pixels are treated. A plain value: whoever animates one changes their own copy.
struct Material {
    MaterialEffect effect = MaterialEffect::None;
    /// The effect's colour; its alpha is the effect's strength.
    Color color{1, 1, 1, 0};
    /// Shine: where the streak is, 0 to 1 across the sprite. Outline: its width in sprite pixels. ArcBand: degrees.
    float amount = 0;
    /// ArcBand: the radii between which the sprite shows, as shares of its half-width.
    float innerRadius = 0;
    float outerRadius = 1;
    /// Adds light to what is behind, in place of covering it.
    bool additive = false;

    static Material Additive() { return {.additive = true}; }
    /// Paints the silhouette over with a colour.
    static Material Flash(Color color) { return {.effect = MaterialEffect::Flash, .color = color}; }
    /// Dyes the picture and keeps its light and shade.
    static Material Tint(Color color) { return {.effect = MaterialEffect::Tint, .color = color}; }
    /// Turns the picture to gold, with an optional flash on top.
    static Material Gold(Color flash = {1, 1, 1, 0}) { return {.effect = MaterialEffect::Gold, .color = flash}; }
    static Material Grey() { return {.effect = MaterialEffect::Grey}; }
    static Material Shine(float location) {
        return {.effect = MaterialEffect::Shine, .color = {1, 1, 1, 0.8f}, .amount = location};
    }
    static Material Outline(Color color, float width) {
        return {.effect = MaterialEffect::Outline, .color = color, .amount = width};
    }
    /// Shows only a band of the sprite, centred on 'up'.
    static Material ArcBand(float innerRadius, float outerRadius, float degrees) {
        return {.effect = MaterialEffect::ArcBand,
                .amount = degrees,
                .innerRadius = innerRadius,
                .outerRadius = outerRadius};
    }
};
BOOST_DESCRIBE_STRUCT(Material, (), (effect, color, amount, innerRadius, outerRadius, additive))

} // namespace vg
