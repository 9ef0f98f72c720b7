/*
 * Adjusts a bullet's picture to its look and element, and spins it. The sprite and material
 * switchers act once per use, when the DealerView on their node passes on its initialization, by
 * which time the view has already applied its own picture. BulletRotation is a plain Behaviour, so
 * it runs from its own update instead.
 */
#include "combat/shots/views/BulletLooks.h"

#include "combat/components/Bullets.h"
#include "combat/shots/views/BulletConfigRegistry.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/PrefabElement.h"
#include "engine/world/SpriteRenderer.h"

namespace vg {
namespace {

constexpr float DefaultRotationSpeed = 360;

std::string_view SelectElementalSprite(const BulletConfig& config, ElementalType type) {
    switch (type) {
    case ElementalType::Burning: return config.burningSprite;
    case ElementalType::Freezing: return config.freezingSprite;
    case ElementalType::Shocking: return config.shockingSprite;
    case ElementalType::Poison: return config.poisonSprite;
    case ElementalType::None: break;
    }
    return {};
}

} // namespace

void ReadBulletLooks(const BulletConfigRegistry& registry, SpriteLibrary& sprites) {
    // The lookups are made only for their effect on the library, so the results are dropped; looks
    // without a picture for some element are skipped.
    for (const BulletConfig& look : registry.configs)
        for (const SpriteName* name :
             {&look.sprite, &look.burningSprite, &look.freezingSprite, &look.shockingSprite, &look.poisonSprite})
            if (!name->empty()) (void)sprites.Find(*name);
}

BulletSpriteSwitcher::BulletSpriteSwitcher(Node& node, Deps deps)
    : DealerLook(node), _deps(deps), _picture(Find<SpriteRenderer>("picture")) {}

void BulletSpriteSwitcher::OnViewInitialized() {
    const InternedName id = Get<BulletConfigComponent>().configId;
    const ElementalType element = Element();
    // The element is part of the key because one look can have a different picture for each
    // element.
    if (!id.IsSame(_lookId) || element != _element) {
        _lookId = id;
        _element = element;
        const BulletConfig* config = _deps.configRegistry.TryGetConfig(id);
        _sprite = config ? _deps.sprites.Get(SelectElementalSprite(*config, element)) : nullptr;
    }
    // Stays outside the cache check: LeanBulletView puts the prefab's sprite back at the start of
    // each use, so even an unchanged picture must be set again. Null leaves the view's choice in
    // place.
    if (_sprite) _picture.SetSprite(_sprite);
}

BulletMaterialSwitcher::BulletMaterialSwitcher(Node& node)
    : DealerLook(node), _picture(Find<SpriteRenderer>("picture")) {}

void BulletMaterialSwitcher::OnViewInitialized() {
    _picture.SetMaterial(Material::Tint(_dyes.Of(Element(), IsShadowed())));
}

BulletRotation::BulletRotation(Node& node)
    : Behaviour(node), _rotationSpeed(_picture.Source()->Float("data-rotation-speed", DefaultRotationSpeed)) {}

// Scaled by the frame time, so at 360 degrees a second a frame of 0.05 seconds turns it by 18.
void BulletRotation::OnUpdate() { _picture.SetRotation(_picture.Rotation() + _rotationSpeed * DeltaTime()); }

} // namespace vg
