#pragma once

#include "base/math/Color.h"
#include "base/math/Vec2.h"
#include "combat/components/DamageContext.h"
#include "engine/tween/Ease.h"

#include <boost/describe/class.hpp>

#include <string>

namespace vg {

/// The glyphs that a style's numbers are drawn with: the battle's digits and few letters, at the size of this atlas.
struct SpriteFontAtlasConfig {
    float glyphSize = 1; ///< A glyph's em, in world units, before any scaling.
};
BOOST_DESCRIBE_STRUCT(SpriteFontAtlasConfig, (), (glyphSize))

/// How one kind of damage number looks and moves. It pops, drifts, and is gone when its fade ends.
struct DamageNumberStyleConfig {
    SpriteFontAtlasConfig fontConfig;
    Color textColor;
    float fontSize = 1; ///< Kept with the style; a number's size comes from its atlas.
    float scalePopAmount = 1.3f;
    float popDuration = 0.2f;
    float minScale = 0.8f; ///< Of weak hits.
    float maxScale = 1.2f; ///< Of strong hits.
    Vec2 moveDirection{0, 1};
    float moveDistance = 2;
    float moveDuration = 1.5f;
    float moveDelay = 0;
    Ease moveEase = Ease::InOutSine;
    float fadeDuration = 1;
    float fadeDelay = 0.5f;
    Ease fadeEase = Ease::InQuad;
    float totalLifetime = 2; ///< Kept with the style; a number lives until its fade ends.

    /// From the hit to the end of the fade.
    [[nodiscard]] float Lifetime() const { return fadeDelay + fadeDuration; }
    /// How a hit compares with the hero's plain damage.
    [[nodiscard]] float DamageScale(std::int64_t damage, int baseDamage) const;

    // The motion, `age` seconds after the hit.
    [[nodiscard]] float ScaleAt(float age) const;
    [[nodiscard]] Vec2 DriftAt(float age) const;
    [[nodiscard]] float AlphaAt(float age) const;
};
BOOST_DESCRIBE_STRUCT(DamageNumberStyleConfig, (),
                      (fontConfig, textColor, fontSize, scalePopAmount, popDuration, minScale, maxScale, moveDirection,
                       moveDistance, moveDuration, moveDelay, moveEase, fadeDuration, fadeDelay, fadeEase,
                       totalLifetime))

/// The looks of all damage numbers: config/DamageNumbers.json.
struct DamageNumberStyles {
    int initialPoolSize = 400;
    Color outlineColor = Colors::Black;
    float outline = 0.12f; ///< As a share of a glyph's size.
    std::string skullSprite;

    DamageNumberStyleConfig regularDamageStyle;
    DamageNumberStyleConfig criticalDamageStyle;
    DamageNumberStyleConfig fireDamageStyle;
    DamageNumberStyleConfig poisonDamageStyle;
    DamageNumberStyleConfig frostDamageStyle;
    DamageNumberStyleConfig shockingDamageStyle;
    DamageNumberStyleConfig fireCritDamageStyle;
    DamageNumberStyleConfig poisonCritDamageStyle;
    DamageNumberStyleConfig frostCritDamageStyle;
    DamageNumberStyleConfig shockingCritDamageStyle;
    DamageNumberStyleConfig playerDamageStyle;
    DamageNumberStyleConfig dodgeDamageStyle;
    DamageNumberStyleConfig savageDamageStyle;

    [[nodiscard]] const DamageNumberStyleConfig& GetStyleForDamageType(DamageType type) const;
};
BOOST_DESCRIBE_STRUCT(DamageNumberStyles, (),
                      (initialPoolSize, outlineColor, outline, skullSprite, regularDamageStyle, criticalDamageStyle,
                       fireDamageStyle, poisonDamageStyle, frostDamageStyle, shockingDamageStyle, fireCritDamageStyle,
                       poisonCritDamageStyle, frostCritDamageStyle, shockingCritDamageStyle, playerDamageStyle,
                       dodgeDamageStyle, savageDamageStyle))

} // namespace vg
