#pragma once

#include "base/math/Gradient.h"
#include "base/math/Vec2.h"
#include "engine/render/Material.h"

#include <vector>

namespace vg {

class PrefabElement;
class SpriteLibrary;
struct Sprite;

/// What an emitter makes. In a prefab each field is an attribute, spelled with hyphens:
///
///     <particles src="fx/spark" burst="12" lifetime="0.3 0.5" speed="4 8" drag="4" start-size="0.3 0.5"
///                size-over-life="1 1 0" color-over-life="#fff | fire | fire 0" additive="true"/>
///
/// Lengths are in the node's units, so the same tag serves in the world and on a canvas. A `Vec2` called a range is
/// "least most", or one number. Values over life are spaced evenly from birth to death.
struct ParticleSettings {
    /// `src`, with blanks between the names. Several are a flip-book over life, unless `pick` is set.
    std::vector<const Sprite*> sprites;
    /// Each particle keeps one of the sprites, chosen at random.
    bool pick = false;
    Material material;

    /// Starts whenever it is enabled.
    bool play = true;
    float delay = 0;
    float duration = 1;
    bool loop = false;
    /// Begins as if it had been running for a lifetime already.
    bool prewarm = false;
    /// At the start of each loop.
    int burst = 0;
    /// Each second, for the duration.
    float rate = 0;
    int maxParticles = 256;
    bool unscaled = false;
    /// `space="world"`: particles stay behind when the node moves.
    bool inWorld = false;

    /// The range of distances from the node at which particles are born. A node with a size scatters them all over it.
    Vec2 radius;
    /// The middle of the fan that they fly out in, and its width, in degrees.
    float direction = 90;
    float spread = 360;
    /// A range; negative flies inwards.
    Vec2 speed;
    Vec2 gravity;
    /// How fast speed is lost, per second.
    float drag = 0;
    /// A range, in seconds.
    Vec2 lifetime{1, 1};

    /// The range of widths; the height follows the sprite.
    Vec2 startSize{1, 1};
    /// Ranges, in degrees and degrees a second.
    Vec2 startRotation;
    Vec2 spin;
    /// Points the sprite's right side the way it flies.
    bool align = false;
    /// `start-color`, with bars between several. Each particle takes one at random.
    std::vector<Color> startColors;
    Gradient colorOverLife;
    std::vector<float> sizeOverLife;

    static ParticleSettings Read(const PrefabElement& element, SpriteLibrary& sprites);
};

} // namespace vg
