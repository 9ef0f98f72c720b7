#include "combat/hero/HeroSelectionController.h"

#include "combat/hero/BodyGunMovement.h"
#include "engine/scene/PrefabElement.h"
#include "engine/scene/PrefabLibrary.h"

namespace vg {

BodyGunMovement& HeroSelectionController::ApplyHero(std::string_view heroId) {
    const PrefabElement& source = *GetNode().Source();
    const auto puppetOf = [](std::string_view id) { return "puppets/" + std::string(id); };
    if (!Service<PrefabLibrary>().Exists(puppetOf(heroId))) heroId = source.RequiredText("data-default-hero");

    Node& puppet = Find("heroBody").Instantiate(puppetOf(heroId));
    puppet.Find("neck").Instantiate("battle/hero_mouth");
    return puppet.Add<BodyGunMovement>(source.Float("data-rotation-speed", 5));
}

} // namespace vg
