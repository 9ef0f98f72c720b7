/*
 * Keeps the live damage numbers in one vector and draws them straight from it. Spawning picks a
 * style, lays the text out once in ems and fixes a starting point; after that only the age
 * changes, and the drawing derives place, size and opacity from it. Updates age the numbers and
 * drop those whose fade has ended. A number left without glyphs is drawn as the skull, which is
 * how executions get theirs.
 */
#include "battle/presentation/effects/DamageTextContainerViewNew.h"

#include "base/log/GameLogger.h"
#include "base/math/Random.h"
#include "battle/presentation/effects/DamageNumberStyleConfig.h"
#include "core/text/NumberFormatter.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/WorkSamples.h"
#include "engine/text/FontSet.h"
#include "engine/text/TextMetrics.h"

#include <algorithm>
#include <array>
#include <span>

namespace vg {
namespace {

/// Where a number starts, from its hit. The spread keeps a volley's numbers apart.
constexpr Rect Jitter{{-0.5f, 0.5f}, {0.5f, 1.2f}};

/// The characters that a number's atlas holds; any other is left out and takes no room.
constexpr std::string_view Drawn = "0123456789.,KMBDOGE";

// Lower case letters pass as well, but this only tests: LayOut looks the character up as it was
// written. The bytes of the skull's UTF-8 text all fail here, which leaves an execution with no
// glyphs.
bool HasGlyph(char character) {
    const char upper = character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A') : character;
    return Drawn.find(upper) != std::string_view::npos;
}

} // namespace

DamageTextContainerViewNew::DamageTextContainerViewNew(Node& node, Deps deps)
    : Drawable(node),
      _deps(deps),
      _skull(deps.sprites.Get(deps.styles.skullSprite)),
      _made(static_cast<std::size_t>(std::max(deps.styles.initialPoolSize, 0))) {
    // With the room reserved, spawning does not reallocate until more numbers are alive than the
    // initial size. A negative size was raised to 0 before its conversion to an unsigned type,
    // where it would have become huge.
    _numbers.reserve(_made);
    // Every glyph that a number can show is read now, rather than by the first hits of the fight.
    int warmed = _skull ? 1 : 0;
    // The lookup is made for its effect as much as for the count, which leaves out glyphs with id
    // 0.
    for (const char character : Drawn) warmed += _deps.fonts.GlyphOf(static_cast<char32_t>(character)).id != 0;
    GameLogger::Log("DAMAGE", "[SpriteFontAtlasConfig] Pre-warmed {0} sprites from direct references", warmed);
}

// Executions and dodges show a fixed text whatever their damage.
std::string DamageTextContainerViewNew::GetDamageText(const DamageBatch& batch) {
    if (batch.damageType == DamageType::Execute) return std::string(SkullText);
    if (batch.damageType == DamageType::Dodge) return std::string(DodgeText);
    return NumberFormatter::ToCompact(batch.totalDamage);
}

void DamageTextContainerViewNew::SpawnDamageNumber(const DamageBatch& batch) {
    const WorkSample spawn("SpriteFontDamageNumber.Initialize");
    // The count of made numbers never falls, so each new peak warns once: with 400 made, the 401st
    // live number warns, and a later return to 401 does not.
    if (_numbers.size() >= _made) {
        // As a pool of that many would: one more, and a word that the first guess was short.
        GameLogger::LogWarning(
            "POOL", "Pool for '{0}' exhausted. Creating new instance. Consider increasing initial pool size.",
            PoolName);
        ++_made;
    }
    const DamageNumberStyleConfig& style = _deps.styles.GetStyleForDamageType(batch.damageType);
    // Added at the end, which keeps the vector oldest first. The reference holds because nothing
    // else is added before this method returns.
    SpriteFontDamageNumber& number = _numbers.emplace_back();
    // Kept by address rather than copied, so the styles must outlive the numbers and stay where
    // they are.
    number.style = &style;
    // Fixed at the hit: a later change of the base damage does not resize numbers already in the
    // air.
    number.damageScale = style.DamageScale(batch.totalDamage, _baseDamage);
    LayOut(number, GetDamageText(batch));

    const WorkSample motion("SpriteFontDamageNumber.CreateTweens");
    number.start = batch.position + Jitter.PointAt({_deps.random.Value(), _deps.random.Value()});
}

// Works in ems, so the layout is done once and DrawNumber only has to scale it as the number pops.
// Expects a fresh number, since glyphs and width are added to what is there.
void DamageTextContainerViewNew::LayOut(SpriteFontDamageNumber& number, std::string_view text) const {
    const WorkSample layout("SpriteFontDamageNumber.UpdateText");
    for (const char character : text) {
        if (!HasGlyph(character)) continue;
        // Only characters with a glyph count towards the limit; after the eighth the rest of the
        // text is dropped.
        if (number.length == SpriteFontDamageNumber::MaxGlyphs) break;
        const FontGlyph* glyph = nullptr;
        {
            const WorkSample lookup("SpriteFontOptimized.SpriteLookup");
            glyph = &_deps.fonts.GlyphOf(static_cast<char32_t>(character));
        }
        const WorkSample assign("SpriteFontOptimized.SpriteAssign");
        number.glyphs[number.length++] = glyph;
    }

    const WorkSample place("SpriteFontOptimized.PositionSprites");
    for (std::size_t index = 0; index < number.length; ++index) {
        const FontGlyph& glyph = *number.glyphs[index];
        // Blank glyphs move the pen but add nothing to the inked area. The first inked glyph
        // replaces the empty rectangle instead of joining it, so that the area does not stretch
        // back to the origin.
        if (!glyph.bounds.IsEmpty()) {
            const Rect placed{glyph.bounds.min + Vec2{number.width, 0}, glyph.bounds.max + Vec2{number.width, 0}};
            number.inked = number.inked.IsEmpty() ? placed : number.inked.Including(placed.min).Including(placed.max);
        }
        // The width so far is also the next glyph's offset: after two advances of 0.5 the third
        // glyph starts at 1.
        number.width += glyph.advance;
    }
}

Vec2 DamageTextContainerViewNew::PositionOf(std::size_t index) const {
    // Throws std::out_of_range for an index past the live numbers.
    const SpriteFontDamageNumber& number = _numbers.at(index);
    return number.start + number.style->DriftAt(number.age);
}

void DamageTextContainerViewNew::OnUpdate() {
    const float deltaTime = DeltaTime();
    for (SpriteFontDamageNumber& number : _numbers) number.age += deltaTime;
    // Styles have different lifetimes, so the numbers to drop need not be at the front. Erasing
    // this way keeps the order of the rest.
    std::erase_if(_numbers,
                  [](const SpriteFontDamageNumber& number) { return number.age >= number.style->Lifetime(); });
}

void DamageTextContainerViewNew::Draw(DrawList& list, Color tint) {
    for (const SpriteFontDamageNumber& number : _numbers) DrawNumber(list, number, tint.a);
}

void DamageTextContainerViewNew::DrawNumber(DrawList& list, const SpriteFontDamageNumber& number, float opacity) const {
    const DamageNumberStyleConfig& style = *number.style;
    // World units per em, with the scales multiplied: a glyph size of 1, a strong hit's 1.2 and a
    // settled pop of 1.3 give 1.56.
    const float em = style.fontConfig.glyphSize * number.damageScale * style.ScaleAt(number.age);
    const Vec2 center = number.start + style.DriftAt(number.age);
    const float alpha = opacity * style.AlphaAt(number.age);
    // No glyphs means the skull, drawn as a square one em wide around the same centre that a text
    // would have.
    if (number.length == 0)
        return list.DrawSprite(_skull, Rect::FromCenter(center, Vec2{em}), {.color = style.textColor.WithAlpha(alpha)});

    // Width and cap height are in ems, so half an em's size turns them into half extents: a width
    // of 2 at an em of 1.5 starts 1.5 units left of the centre.
    const Vec2 start = center - Vec2{number.width, TextMetrics::CapHeight} * (em / 2);
    // A number out of sight is passed over whole rather than glyph by glyph. The margin covers what placing each glyph
    // on its own rounds differently.
    if (!list.IsVisible(Rect{start + number.inked.min * em, start + number.inked.max * em}.Expanded(em * 1e-2f)))
        return;
    // Both arrays start uninitialized, and only the first `length` entries are filled and passed
    // on.
    std::array<const Glyph*, SpriteFontDamageNumber::MaxGlyphs> glyphs;
    std::array<Vec2, SpriteFontDamageNumber::MaxGlyphs> pens;
    Vec2 pen = start;
    for (std::size_t index = 0; index < number.length; ++index) {
        glyphs[index] = number.glyphs[index];
        pens[index] = pen;
        // The same advances that LayOut summed into the width, now scaled, so the last pen ends as
        // far right of the centre as the first began left of it.
        pen.x += number.glyphs[index]->advance * em;
    }
    // The outline lies under the face too, and would show through it unless it faded first.
    list.DrawOutlinedGlyphs(std::span(glyphs).first(number.length), std::span(pens).first(number.length), em,
                            _deps.styles.outline, style.textColor.WithAlpha(alpha),
                            _deps.styles.outlineColor.WithAlpha(alpha * alpha));
}

} // namespace vg
