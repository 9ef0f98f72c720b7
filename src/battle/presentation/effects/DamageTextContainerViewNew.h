#pragma once

#include "battle/damage/IDamageNumberRenderer.h"
#include "engine/render/Drawable.h"

#include <array>
#include <optional>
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

    struct Deps {
        const DamageNumberStyles& styles;
        FontSet& fonts;
        SpriteLibrary& sprites;
        CosmeticRandom& random;
    };
    DamageTextContainerViewNew(Node& node, Deps deps);

    void SpawnDamageNumber(const DamageBatch& batch) override;
    void SetBaseDamageAmount(int baseDamage) override { _baseDamage = baseDamage; }

    /// Empty for an execution, which shows a skull.
    [[nodiscard]] static std::string GetDamageText(const DamageBatch& batch);
    [[nodiscard]] std::size_t LiveCount() const { return _numbers.size(); }
    /// Where the `index`th number, oldest first, is now, once it has popped; none once it fades.
    [[nodiscard]] std::optional<Rect> BoundsOf(std::size_t index) const;

    void Draw(DrawList& list, Color tint) override;

private:
    struct SpriteFontDamageNumber {
        static constexpr std::size_t MaxGlyphs = 8;

        const DamageNumberStyleConfig* style = nullptr;
        Vec2 start;
        float damageScale = 1;
        float age = 0;
        float width = 0; ///< In ems.
        Vec2 size;       ///< Once it has popped, in world units.
        std::size_t length = 0;
        std::array<const FontGlyph*, MaxGlyphs> glyphs{};
        /// What its glyphs cover, in ems from the pen's start; empty when they are all blanks.
        Rect inked{{0, 0}, {0, 0}};
        /// What it has covered in full view by the age `sweptAge`. Many numbers can start in one frame and each looks
        /// at the same older ones, whose ages stand still until the next update.
        Rect swept;
        float sweptAge = -1;
    };

    void OnUpdate() override;
    /// Moves a new number off the ones still in full view near it, so that each stays readable.
    [[nodiscard]] Vec2 FreeSpotFor(Vec2 start, Vec2 size);
    static const Rect& SweptBy(SpriteFontDamageNumber& number);
    void DrawNumber(DrawList& list, const SpriteFontDamageNumber& number, float opacity) const;

    Deps _deps;
    const Sprite* _skull;
    /// Oldest first, so that the newest is drawn on top.
    std::vector<SpriteFontDamageNumber> _numbers;
    int _baseDamage = 0;
};

} // namespace vg
