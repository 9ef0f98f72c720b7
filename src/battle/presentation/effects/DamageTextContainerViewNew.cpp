#include "battle/presentation/effects/DamageTextContainerViewNew.h"

#include "base/math/Random.h"
#include "battle/presentation/effects/DamageNumberStyleConfig.h"
#include "core/text/NumberFormatter.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/text/FontSet.h"
#include "engine/text/TextMetrics.h"

namespace vg {
namespace {

/// Where a number starts, from its hit. The spread keeps a volley's numbers apart.
constexpr Rect Jitter{{-0.5f, 0.5f}, {0.5f, 1.2f}};

} // namespace

DamageTextContainerViewNew::DamageTextContainerViewNew(Node& node, Deps deps)
    : Drawable(node), _deps(deps), _skull(deps.sprites.Get(deps.styles.skullSprite)) {
    _numbers.reserve(static_cast<std::size_t>(std::max(deps.styles.initialPoolSize, 0)));
}

std::string DamageTextContainerViewNew::GetDamageText(const DamageBatch& batch) {
    if (batch.damageType == DamageType::Execute) return {};
    if (batch.damageType == DamageType::Dodge) return std::string(DodgeText);
    return NumberFormatter::ToCompact(batch.totalDamage);
}

void DamageTextContainerViewNew::SpawnDamageNumber(const DamageBatch& batch) {
    const DamageNumberStyleConfig& style = _deps.styles.GetStyleForDamageType(batch.damageType);
    SpriteFontDamageNumber& number = _numbers.emplace_back();
    number.style = &style;
    number.start = batch.position + Jitter.PointAt({_deps.random.Value(), _deps.random.Value()});
    number.damageScale = style.DamageScale(batch.totalDamage, _baseDamage);

    for (const char character : GetDamageText(batch).substr(0, SpriteFontDamageNumber::MaxGlyphs)) {
        const FontGlyph& glyph = _deps.fonts.GlyphOf(static_cast<char32_t>(character));
        number.glyphs[number.length++] = &glyph;
        number.width += glyph.advance;
    }
}

void DamageTextContainerViewNew::OnUpdate() {
    const float deltaTime = DeltaTime();
    for (SpriteFontDamageNumber& number : _numbers) number.age += deltaTime;
    std::erase_if(_numbers,
                  [](const SpriteFontDamageNumber& number) { return number.age >= number.style->TotalLifetime(); });
}

void DamageTextContainerViewNew::Draw(DrawList& list, Color tint) {
    for (const SpriteFontDamageNumber& number : _numbers) DrawNumber(list, number, tint.a);
}

void DamageTextContainerViewNew::DrawNumber(DrawList& list, const SpriteFontDamageNumber& number, float opacity) const {
    const DamageNumberStyleConfig& style = *number.style;
    const float em = style.fontSize * number.damageScale * style.ScaleAt(number.age);
    const Vec2 center = number.start + style.DriftAt(number.age);
    const float alpha = opacity * style.AlphaAt(number.age);
    if (number.length == 0)
        return list.DrawSprite(_skull, Rect::FromCenter(center, Vec2{em}), {.color = style.textColor.WithAlpha(alpha)});

    const auto drawGlyphs = [&](float weight, Color color) {
        Vec2 pen = center - Vec2{number.width, TextMetrics::CapHeight} * (em / 2);
        for (const FontGlyph* glyph : std::span(number.glyphs).first(number.length)) {
            list.DrawGlyph(*glyph, pen, em, weight, color);
            pen.x += glyph->advance * em;
        }
    };
    // The outline lies under the face too, and would show through it unless it faded first.
    drawGlyphs(_deps.styles.outline, _deps.styles.outlineColor.WithAlpha(alpha * alpha));
    drawGlyphs(0, style.textColor.WithAlpha(alpha));
}

} // namespace vg
