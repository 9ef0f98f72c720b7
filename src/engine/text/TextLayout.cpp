/*
 * Aligns a block of text that has already been set and paints it from back to front: shadow,
 * outlines, then letters and sprites. Mark positions are relative to the block's top left corner
 * with y pointing up, so lines further down have lower y.
 */
#include "engine/text/TextLayout.h"

#include "engine/render/DrawList.h"
#include "engine/text/TextMetrics.h"
#include "engine/text/TextStyle.h"

namespace vg {
namespace {

float WeightOf(const TextLayout::Mark& mark) { return mark.bold ? TextMetrics::BoldWeight : 0; }

} // namespace

Rect TextLayout::Bounds(const Rect& box, const TextStyle& style) const {
    const Vec2 share{ShareOf(style.align), ShareOf(style.verticalAlign)};
    // Text larger than its box makes the spare room negative and hangs out by the same shares:
    // centred, 120 in a box of 100 starts 10 before it.
    return Rect::FromCorner(box.min + (box.Size() - size) * share, size);
}

void TextLayout::Draw(DrawList& list, const Rect& box, const TextStyle& style, Color tint) const {
    const Rect bounds = Bounds(box, style);
    const Vec2 topLeft{bounds.min.x, bounds.max.y};
    const float alpha = style.color.a * tint.a;

    // All outlines go first, or each would bite into the letter before it.
    const auto drawOutlines = [&](float drop) {
        // Alpha counts twice, so outlines fade faster than the letters above them: at 0.5 they
        // keep a quarter of their own alpha.
        const Color color = style.outlineColor.WithAlpha(style.outlineColor.a * alpha * alpha);
        for (const Mark& mark : marks) {
            const float em = fontSize * mark.scale;
            if (mark.glyph)
                list.DrawGlyph(*mark.glyph, topLeft + mark.position - Vec2{0, drop * em}, em,
                               style.outline + WeightOf(mark), color);
        }
    };
    // The shadow is the same pass moved down, and goes first so that the outline covers it.
    if (style.shadow > 0) drawOutlines(style.shadow);
    if (style.outline > 0) drawOutlines(0);

    for (const Mark& mark : marks) {
        const float em = fontSize * mark.scale;
        const Vec2 pen = topLeft + mark.position;
        if (mark.glyph) {
            // A colour tag replaces the style's colour but still fades with the style's alpha.
            const Color color = mark.color ? mark.color->WithAlpha(mark.color->a * style.color.a) : style.color;
            list.DrawGlyph(*mark.glyph, pen, em, WeightOf(mark), color * tint);
        } else if (mark.sprite) {
            // Centres the sprite on half the height of a capital, not on the baseline where the
            // pen is.
            const Vec2 center = pen + Vec2{mark.advance, TextMetrics::CapHeight} * (em / 2);
            list.DrawSprite(mark.sprite, Rect::FromCenter(center, Vec2{mark.advance, TextMetrics::SpriteHeight} * em),
                            {.color = tint.WithAlpha(alpha)});
        }
    }
}

} // namespace vg
