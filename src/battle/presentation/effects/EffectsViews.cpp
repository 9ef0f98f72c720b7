/*
 * Flashes, outlines, shakes and tints sprites by the status components of the view's entity. The
 * first view works out material and offset afresh in every update, so nothing has to be undone
 * when a status ends. The second writes a colour only while a status lasts, so it compares each
 * status with the one it remembered and puts the starting colour back at the change.
 */
#include "battle/presentation/effects/EffectsViews.h"

#include "base/log/GameLogger.h"
#include "combat/components/Elements.h"
#include "engine/world/SpriteRenderer.h"

namespace vg {
namespace {

constexpr float MaxBlendValue = 0.5f;
constexpr float OutlinePixels = 5;
constexpr float ShiverSpeed = 100;
constexpr float ShiverDistance = 0.04f;

// A component whose time has run out counts as absent, even while it is still attached to the
// entity.
bool IsInForce(const auto* status) { return status && status->timeRemaining > 0; }

} // namespace

EffectsView::EffectsView(Node& node) : EntityProvider(node) {
    // Rest positions are taken once, before any shiver, and each offset is added to them, so the
    // shaking cannot build up into a drift.
    for (SpriteRenderer* sprite : node.GetAllInChildren<SpriteRenderer>())
        _targets.push_back({sprite, sprite->GetNode().Position()});
}

void EffectsView::Initialize() {
    _hitTimer = 0;
    Set(DamageViewComponent{this});
}

void EffectsView::OnUpdate() {
    _hitTimer = std::max(_hitTimer - DeltaTime(), 0.f);
    Material material;
    // The flash wins over the outline and fades with the timer: with 0.05 of the 0.1 seconds left,
    // its alpha is 0.5 * 0.05 / 0.1 = 0.25. With neither in force, the default material clears
    // whatever was set before.
    if (_hitTimer > 0)
        material = Material::Flash(Colors::White.WithAlpha(MaxBlendValue * _hitTimer / HitDuration));
    else if (Has<BurningComponent>())
        material = Material::Outline(_outlineColor, OutlinePixels);

    const auto* shock = TryGet<ShockingComponent>();
    const float shiver = IsInForce(shock) ? ShiverDistance * std::sin(shock->timeRemaining * ShiverSpeed) : 0;
    for (const auto& [sprite, restPosition] : _targets) {
        sprite->SetMaterial(material);
        // The view's own node is the game's to move.
        if (&sprite->GetNode() != &GetNode()) sprite->GetNode().SetPosition(restPosition + Vec2{shiver, 0});
    }
}

SpecialEffectsView::SpecialEffectsView(Node& node)
    : EntityProvider(node), _targetSprites(node.GetAllInChildren<SpriteRenderer>()) {
    if (!_targetSprites.empty()) _originalColor = _targetSprites.front()->GetColor();
}

void SpecialEffectsView::OnUpdate() {
    // An entity that is gone has neither stopped burning nor thawed: the sprites keep their last colour until the view
    // goes.
    if (!_world.IsAlive(GetEntity())) return;
    const bool isFrozen = IsInForce(TryGet<FreezingComponent>());
    const bool isBurning = Has<BurningComponent>();
    const std::uint32_t id = GetEntity().index;
    if (isBurning != _isBurning) {
        _isBurning = isBurning;
        _burningEffectTimer = 0;
        // The frozen flag still holds the last update's value here. If both effects end together,
        // this line holds back and the matching one below restores the colour, since the burning
        // flag is already down by then.
        if (!isBurning && !_isFrozen) SetColor(_originalColor);
        if (isBurning)
            GameLogger::Log("VFX", "Started burning effect on entity {0}", id);
        else
            GameLogger::Log("VFX", "Stopped burning effect on entity {0}", id);
    }
    if (isFrozen != _isFrozen) {
        _isFrozen = isFrozen;
        if (!isFrozen && !_isBurning) SetColor(_originalColor);
        if (isFrozen)
            GameLogger::Log("VFX", "Started freezing effect on entity {0}", id);
        else
            GameLogger::Log("VFX", "Stopped freezing effect on entity {0}", id);
    }

    // Moves the sine from -1..1 to 0..1 and then into the given range. Frost at timer 0 gives 0.5,
    // so the blend starts at 0.675, halfway between 0.45 and 0.9.
    const auto pulse = [](float timer, float speed, float least, float most) {
        return Lerp(least, most, (std::sin(speed * timer) + 1) / 2);
    };
    // Frost shows over fire. Between the two, the sprites keep whatever colour others give them.
    if (_isFrozen) {
        _freezingEffectTimer += DeltaTime();
        SetColor(Lerp(_originalColor, FrozenColor, pulse(_freezingEffectTimer, 3, 0.45f, 0.9f)));
    } else if (_isBurning) {
        _burningEffectTimer += DeltaTime();
        SetColor(Lerp(_originalColor, BurningColor, pulse(_burningEffectTimer, 4, 0, 0.7f)));
    }
}

void SpecialEffectsView::Deinitialize() {
    // The flags tell whether a tint may still be on the sprites, so they are read before they are
    // cleared.
    if (_isBurning || _isFrozen) SetColor(_originalColor);
    _isBurning = _isFrozen = false;
    _burningEffectTimer = _freezingEffectTimer = 0;
}

void SpecialEffectsView::SetColor(Color color) {
    for (SpriteRenderer* sprite : _targetSprites) sprite->SetColor(color);
}

} // namespace vg
