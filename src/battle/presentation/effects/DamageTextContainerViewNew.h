#pragma once

#include "battle/damage/IDamageNumberRenderer.h"
#include "engine/render/Drawable.h"

#include <array>
#include <vector>

namespace vg {

class CosmeticRandom;
class FontSet;
class SpriteLibrary;
struct DamageNumberStyleConfig;
struct DamageNumberStyles;
struct FontGlyph;

/// Draws all the damage numbers of a battle. A number is a plain record whose pose follows from its age, so a crowd
/// of them costs no nodes, no tweens and no allocations.
class DamageTextContainerViewNew final : public Drawable, public IDamageNumberRenderer {
public:
    static constexpr std::string_view DodgeText = "DODGE";
    /// An execution's text: the one character that the atlas draws with its skull.
    static constexpr std::string_view SkullText = "\u2620";

    struct Deps {
        const DamageNumberStyles& styles;
        FontSet& fonts;
        SpriteLibrary& sprites;
        CosmeticRandom& random;
    };
    DamageTextContainerViewNew(Node& node, Deps deps);

    void SpawnDamageNumber(const DamageBatch& batch) override;
    void SetBaseDamageAmount(int baseDamage) override { _baseDamage = baseDamage; }

    [[nodiscard]] static std::string GetDamageText(const DamageBatch& batch);
    [[nodiscard]] std::size_t LiveCount() const { return _numbers.size(); }
    /// Where the `index`th number, oldest first, is now.
    [[nodiscard]] Vec2 PositionOf(std::size_t index) const;

    void Draw(DrawList& list, Color tint) override;

private:
    struct SpriteFontDamageNumber {
        static constexpr std::size_t MaxGlyphs = 8;

        const DamageNumberStyleConfig* style = nullptr;
        Vec2 start;
        float damageScale = 1;
        float age = 0;
        float width = 0; ///< In ems.
        std::size_t length = 0;
        std::array<const FontGlyph*, MaxGlyphs> glyphs{};
        /// What its glyphs cover, in ems from the pen's start; empty when they are all blanks.
        Rect inked{{0, 0}, {0, 0}};
    };

    static constexpr std::string_view PoolName = "damage_number";

    void OnUpdate() override;
    /// Picks the glyphs of `text` that the atlas draws, and measures them.
    void LayOut(SpriteFontDamageNumber& number, std::string_view text) const;
    void DrawNumber(DrawList& list, const SpriteFontDamageNumber& number, float opacity) const;

    Deps _deps;
    const Sprite* _skull;
    /// Oldest first, so that the newest is drawn on top.
    std::vector<SpriteFontDamageNumber> _numbers;
    /// How many numbers have been made room for: the pool's first size, and one more each time it runs dry.
    std::size_t _made;
    int _baseDamage = 0;
};

} // namespace vg
