#include "battle/presentation/effects/DamageTextContainerViewNew.h"

#include "base/math/Random.h"
#include "battle/presentation/effects/DamageNumberStyleConfig.h"
#include "core/text/NumberFormatter.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/text/FontSet.h"
#include "engine/text/TextMetrics.h"

#include <algorithm>
#include <array>
#include <ranges>
#include <span>
#include <utility>

namespace vg {
namespace {

/// Where a number starts, from its hit. The spread keeps a volley's numbers apart.
constexpr Rect Jitter{{-0.5f, 0.5f}, {0.5f, 1.2f}};

/// Where a number may stand when the spot of its hit is taken, in steps of its own size with some air: the nearest
/// first, then to the sides and upwards. A big target that is hit from everywhere at once fills these.
constexpr std::array<Vec2, 12> Spots{{{0, 0},
                                      {-0.5f, 1},
                                      {0.5f, 1},
                                      {-1, 0},
                                      {1, 0},
                                      {0, 2},
                                      {-1, 2},
                                      {1, 2},
                                      {-1.5f, 1},
                                      {1.5f, 1},
                                      {-0.5f, 3},
                                      {0.5f, 3}}};
/// The corners of the area that the spots cover, in the same steps.
constexpr Rect SpotReach{{-2, -0.5f}, {2, 3.5f}};
/// Air kept between two numbers, in world units.
constexpr float Gap = 0.08f;
/// Only so many of the newest numbers are looked at, which keeps a spawn's cost flat in any crowd. Over one big target
/// they reach back for seconds; in a crowd the hits lie apart anyway.
constexpr std::size_t LookedAt = 64;
/// No number stays in full view longer than this.
constexpr float LookBack = 1;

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
    number.damageScale = style.DamageScale(batch.totalDamage, _baseDamage);

    for (const char character : GetDamageText(batch).substr(0, SpriteFontDamageNumber::MaxGlyphs)) {
        const FontGlyph& glyph = _deps.fonts.GlyphOf(static_cast<char32_t>(character));
        number.glyphs[number.length++] = &glyph;
        if (!glyph.bounds.IsEmpty()) {
            const Rect placed{glyph.bounds.min + Vec2{number.width, 0}, glyph.bounds.max + Vec2{number.width, 0}};
            number.inked = number.inked.IsEmpty() ? placed : number.inked.Including(placed.min).Including(placed.max);
        }
        number.width += glyph.advance;
    }
    const float em = style.fontSize * number.damageScale * style.scalePopAmount;
    number.size = number.length == 0 ? Vec2{em} : Vec2{number.width, TextMetrics::CapHeight} * em;
    number.start =
        FreeSpotFor(batch.position + Jitter.PointAt({_deps.random.Value(), _deps.random.Value()}), number.size);
}

Vec2 DamageTextContainerViewNew::FreeSpotFor(Vec2 start, Vec2 size) {
    // The new number is the last pushed.
    std::array<Rect, LookedAt> taken;
    std::size_t count = 0;
    const Vec2 step = size + 2 * Gap;
    const Rect reach{start + SpotReach.min * step, start + SpotReach.max * step};
    const auto newest = std::ranges::subrange(_numbers.rbegin() + 1, _numbers.rend()) |
                        std::views::take(static_cast<std::ptrdiff_t>(LookedAt));
    for (SpriteFontDamageNumber& other : newest) {
        if (other.age > LookBack) break;
        if (other.age >= other.style->fadeDelay) continue;
        if (const Rect& swept = SweptBy(other); swept.Overlaps(reach)) taken[count++] = swept;
    }

    Vec2 best = start;
    std::size_t fewest = count + 1;
    for (const Vec2& spot : Spots) {
        const Vec2 center = start + spot * step;
        const Rect box = Rect::FromCenter(center, size);
        const auto clashes = static_cast<std::size_t>(std::ranges::count_if(
            std::span(taken).first(count), [&](const Rect& other) { return other.Overlaps(box); }));
        if (clashes == 0) return center;
        if (clashes < fewest) best = center, fewest = clashes;
    }
    return best;
}

// Every number rises alike, so against one that is already on its way a new one sweeps, as seen from it, from where
// that one is now back to where it started.
const Rect& DamageTextContainerViewNew::SweptBy(SpriteFontDamageNumber& number) {
    if (std::exchange(number.sweptAge, number.age) != number.age) {
        const Rect then = Rect::FromCenter(number.start, number.size);
        const Rect now = Rect::FromCenter(number.start + number.style->DriftAt(number.age), number.size);
        number.swept = then.Including(now.min).Including(now.max).Expanded(Gap);
    }
    return number.swept;
}

std::optional<Rect> DamageTextContainerViewNew::BoundsOf(std::size_t index) const {
    const SpriteFontDamageNumber& number = _numbers.at(index);
    if (number.age >= number.style->fadeDelay) return std::nullopt;
    return Rect::FromCenter(number.start + number.style->DriftAt(number.age), number.size);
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

    const Vec2 start = center - Vec2{number.width, TextMetrics::CapHeight} * (em / 2);
    // A number out of sight is passed over whole rather than glyph by glyph. The margin covers what placing each glyph
    // on its own rounds differently.
    if (!list.IsVisible(Rect{start + number.inked.min * em, start + number.inked.max * em}.Expanded(em * 1e-2f)))
        return;
    std::array<const Glyph*, SpriteFontDamageNumber::MaxGlyphs> glyphs;
    std::array<Vec2, SpriteFontDamageNumber::MaxGlyphs> pens;
    Vec2 pen = start;
    for (std::size_t index = 0; index < number.length; ++index) {
        glyphs[index] = number.glyphs[index];
        pens[index] = pen;
        pen.x += number.glyphs[index]->advance * em;
    }
    // The outline lies under the face too, and would show through it unless it faded first.
    list.DrawOutlinedGlyphs(std::span(glyphs).first(number.length), std::span(pens).first(number.length), em,
                            _deps.styles.outline, style.textColor.WithAlpha(alpha),
                            _deps.styles.outlineColor.WithAlpha(alpha * alpha));
}

} // namespace vg
