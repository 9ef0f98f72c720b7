#include "combat/hero/HeroSelectionController.h"

#include "combat/hero/BodyGunMovement.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/PrefabElement.h"
#include "engine/scene/PrefabLibrary.h"

namespace vg {

BodyGunMovement& HeroSelectionController::ApplyHero(std::string_view heroId) {
    const PrefabElement& source = *GetNode().Source();
    const auto puppetOf = [](std::string_view id) { return "puppets/" + std::string(id); };
    if (!Service<PrefabLibrary>().Exists(puppetOf(heroId))) heroId = source.RequiredText("data-default-hero");

    Node& puppet = Find("heroBody").Instantiate(puppetOf(heroId));
    puppet.Find("neck").Instantiate("battle/hero_mouth");
    BodyGunMovement& rig = puppet.Add<BodyGunMovement>(source.Float("data-rotation-speed", 5));
    // A hero may draw its two guns its own way; one that doesn't keeps the pictures that every hero holds.
    const PrefabElement& hero = *puppet.Source();
    const auto picture = [this, &hero](std::string_view name) { return Service<SpriteLibrary>().Get(hero.Text(name)); };
    rig.OverrideDualGunSprites(picture("data-smg-front"), picture("data-smg-back"));
    return rig;
}

} // namespace vg
