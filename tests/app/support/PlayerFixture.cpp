#include "tests/app/support/PlayerFixture.h"

#include "core/scenes/SceneLoader.h"
#include "engine/scene/Scene.h"
#include "meta/kit/rewards/RewardTargets.h"

namespace vg {
namespace {

/// The header's counters, the one thing of the menu that the rewards of every kind of test meet: coins, gems and
/// energy fly to them as they would in the game.
struct HeaderCounters final : IInitializable {
    struct Deps {
        Scene& scene;
    } deps;
    explicit HeaderCounters(Deps given) : deps(given) {}

    void Initialize() override {
        for (const auto& [name, target] :
             {std::pair{"energyButton", TargetType::Energy}, std::pair{"gemButton", TargetType::Gem},
              std::pair{"coinButton", TargetType::Coin}})
            deps.scene.Root().CreateChild(name).Add<RewardTargetRegistrar>(target);
    }
};

struct EmptyMenu final : IInitializable {
    struct Deps {
        SceneLoader& scenes;
    } deps;
    explicit EmptyMenu(Deps given) : deps(given) {}

    void Initialize() override {
        deps.scenes.Register(SceneIndex::MainMenu, "Empty", [](Scope& scope) { scope.Add<HeaderCounters>(); });
    }
};

} // namespace

void PlayerFixture::SetUp() {
    Boot([this](Scope& scope) {
        scope.Add<EmptyMenu>();
        AddServices(scope);
    });
}

} // namespace vg
