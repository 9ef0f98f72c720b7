#include "tests/app/support/PlayerFixture.h"

#include "core/scenes/SceneLoader.h"

namespace vg {
namespace {

struct EmptyMenu final : IInitializable {
    struct Deps {
        SceneLoader& scenes;
    } deps;
    explicit EmptyMenu(Deps given) : deps(given) {}

    void Initialize() override {
        deps.scenes.Register(SceneIndex::MainMenu, "Empty", [](Scope&) {});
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
