/*
 * Offers a text field for the hero's name and an action that starts the preview battle with it.
 */
#include "battle/setup/modes/HeroPreviewDebugOptions.h"

#include "base/log/GameLogger.h"
#include "base/signals/Router.h"
#include "core/flow/GameModeSelector.h"
#include "core/messages/SceneMessages.h"

namespace vg {

std::vector<DebugOption> HeroPreviewDebugOptions::DebugOptions() {
    constexpr char Category[] = "Hero Preview";
    // The action reads the name when it is run, not when the list is built, so this object must
    // outlive the options.
    return {TextOption(Category, "HeroPreviewHeroName", _heroName),
            ActionOption(Category, "ActivateHeroPreviewMode", [this] {
                // Mode and hero are set before the scene change is published, so its handlers find
                // both in place.
                _deps.modes.SetGameMode(GameModeType::HeroPreview);
                _deps.heroes.SetHero(_heroName);
                GameLogger::Log("GAMEPLAY", "[Cheat] Hero Preview mode activated. Hero: {0}", _heroName);
                _deps.router.Publish(SceneTransitionCommand{SceneIndex::Gameplay});
            })};
}

} // namespace vg
