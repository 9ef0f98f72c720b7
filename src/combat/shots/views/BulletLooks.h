#pragma once

#include "base/text/Interned.h"
#include "combat/shots/views/DealerView.h"
#include "combat/shots/views/ElementColors.h"

namespace vg {

class SpriteLibrary;
class SpriteRenderer;
struct BulletConfigRegistry;
struct Sprite;

/// Reads the pictures of every look in the registry, so that the first shot of a look that the hero picks up in a fight
/// finds its pictures read.
void ReadBulletLooks(const BulletConfigRegistry& registry, SpriteLibrary& sprites);

/// Gives a bullet its look's own picture for its element, where there is one.
class BulletSpriteSwitcher final : public DealerLook {
public:
    struct Deps {
        const BulletConfigRegistry& configRegistry;
        SpriteLibrary& sprites;
    };
    BulletSpriteSwitcher(Node& node, Deps deps);

    void OnViewInitialized() override;
    Updates OnUpdates() const override { return Updates::None; }

private:
    Deps _deps;
    SpriteRenderer& _picture;
    /// The picture of its last use's look and element, found by name only when either changes.
    InternedName _lookId;
    ElementalType _element = ElementalType::None;
    const Sprite* _sprite = nullptr;
};

/// Dyes a bullet in the colour of its element or of the shadow. The colour's alpha is the strength of the dye.
class BulletMaterialSwitcher final : public DealerLook {
public:
    explicit BulletMaterialSwitcher(Node& node);

    void OnViewInitialized() override;
    Updates OnUpdates() const override { return Updates::None; }

private:
    SpriteRenderer& _picture;
    ElementColors _dyes{Prefab()};
};

/// Spins a bullet's picture by its `data-rotation-speed`, in degrees a second.
class BulletRotation final : public Behaviour {
public:
    explicit BulletRotation(Node& node);

private:
    void OnUpdate() override;

    Node& _picture = Find("picture");
    float _rotationSpeed;
};

} // namespace vg
