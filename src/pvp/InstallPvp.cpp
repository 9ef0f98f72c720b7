#include "pvp/InstallPvp.h"

#include "base/container/Scope.h"
#include "core/scenes/SceneLoader.h"
#include "pvp/scene/PvpForfeits.h"
#include "pvp/scene/PvpSceneRequest.h"
#include "pvp/scene/PvpScope.h"

namespace vg {
namespace {

struct PvpSceneRegistration final {
    struct Deps {
        SceneLoader& scenes;
    };
    explicit PvpSceneRegistration(Deps deps) { deps.scenes.Register(SceneIndex::Pvp, "Pvp", PvpScope::Configure); }
};

} // namespace

void InstallPvp(Scope& scope) {
    scope.Add<PvpSceneRequest>();
    scope.Add<PvpForfeits>();
    scope.Add<PvpSceneRegistration>().Eager();
}

} // namespace vg
