#include "battle/presentation/effects/EffectsViews.h"

#include "combat/components/Elements.h"
#include "engine/world/SpriteRenderer.h"

namespace vg {
namespace {

constexpr float MaxBlendValue = 0.5f;
constexpr float OutlinePixels = 5;
constexpr float ShiverSpeed = 100;
constexpr float ShiverDistance = 0.04f;

bool IsInForce(const auto* status) { return status && status->timeRemaining > 0; }

} // namespace

EffectsView::EffectsView(Node& node) : EntityProvider(node) {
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
    const bool isFrozen = IsInForce(TryGet<FreezingComponent>());
    const bool isBurning = Has<BurningComponent>();
    _effectTimer = isFrozen || isBurning ? _effectTimer + DeltaTime() : 0;

    const auto pulse = [this](float speed, float least, float most) {
        return Lerp(least, most, (std::sin(speed * _effectTimer) + 1) / 2);
    };
    Color color = _originalColor;
    if (isFrozen)
        color = Lerp(_originalColor, _frozenColor, pulse(3, 0.45f, 0.9f));
    else if (isBurning)
        color = Lerp(_originalColor, _burningColor, pulse(4, 0, 0.7f));
    for (SpriteRenderer* sprite : _targetSprites) sprite->SetColor(color);
}

} // namespace vg
