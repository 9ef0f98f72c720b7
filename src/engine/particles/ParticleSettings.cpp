/*
 * Reads the attributes of a prefab element into the settings that an emitter runs on. Plain values
 * come straight from the element, while lists of colours are split on bars and, for colour over
 * life, spread into a gradient. The duration is checked last, once everything has been read.
 */
#include "engine/particles/ParticleSettings.h"

#include "base/math/Math.h"
#include "base/text/StringUtils.h"
#include "engine/render/MaterialAttributes.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/PrefabElement.h"

namespace vg {
namespace {

std::vector<Color> ReadColors(const PrefabElement& element, std::string_view name) {
    std::vector<Color> colors;
    // "#fff | fire | fire 0" gives three colours, each trimmed of the blanks around its bar. Empty
    // pieces are skipped. An emitter draws with white when the list of start colours is empty.
    for (const std::string_view piece : StringUtils::Split(element.Text(name), '|'))
        if (!piece.empty()) colors.push_back(element.ParseColor(StringUtils::Trim(piece)));
    return colors;
}

Gradient SpacedEvenly(const std::vector<Color>& colors) {
    Gradient gradient;
    for (const Color& color : colors)
        gradient.keys.push_back({InverseLerp(0, float(colors.size() - 1), float(gradient.keys.size())), color});
    return gradient;
}

} // namespace

ParticleSettings ParticleSettings::Read(const PrefabElement& element, SpriteLibrary& sprites) {
    // Supplies the fallbacks, so that the defaults are stated only in the struct. A field whose
    // default isn't zero or false has to pass it below.
    const ParticleSettings defaults;
    // C++ requires these in the order in which the struct declares its fields. A field left out
    // here would compile and ignore its attribute.
    ParticleSettings settings{
        .sprites = sprites.GetAll(element.RequiredText("src")),
        .pick = element.Bool("pick"),
        .material = ReadMaterial(element),
        .play = element.Bool("play", defaults.play),
        .delay = element.Float("delay"),
        .duration = element.Float("duration", defaults.duration),
        .loop = element.Bool("loop"),
        .prewarm = element.Bool("prewarm"),
        .burst = element.Int("burst"),
        .rate = element.Float("rate"),
        .maxParticles = element.Int("max-particles", defaults.maxParticles),
        .unscaled = element.Bool("unscaled"),
        .inWorld = element.Choice("space", false, {{"world", true}, {"local", false}}),
        .radius = element.Vector("radius"),
        .direction = element.Float("direction", defaults.direction),
        .spread = element.Float("spread", defaults.spread),
        .speed = element.Vector("speed"),
        .gravity = element.Vector("gravity"),
        .drag = element.Float("drag"),
        .lifetime = element.Vector("lifetime", defaults.lifetime),
        .startSize = element.Vector("start-size", defaults.startSize),
        .startRotation = element.Vector("start-rotation"),
        .spin = element.Vector("spin"),
        .align = element.Bool("align"),
        .startColors = ReadColors(element, "start-color"),
        .colorOverLife = SpacedEvenly(ReadColors(element, "color-over-life")),
        .sizeOverLife = element.Floats("size-over-life"),
    };
    // The emitter wraps its clock by the duration when it loops, so it needs a length above 0. The
    // check covers tags that don't loop as well, but not values set later through `Settings`.
    if (settings.duration <= 0) element.Fail("'duration' must be above 0");
    return settings;
}

} // namespace vg
