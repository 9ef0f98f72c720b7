#include "pvp/scene/PvpArenaStage.h"

#include "base/math/Rect.h"
#include "battle/presentation/world/BackgroundManager.h"
#include "combat/views/ViewCatalog.h"
#include "combat/views/ViewPools.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/world/Camera.h"
#include "pvp/components/PvpModeConfig.h"
#include "pvp/scene/Pvp_CameraFitter.h"
#include "pvp/scene/Pvp_MatchHudController.h"

#include <algorithm>

namespace vg {
namespace {

/// What every pool of a match holds ahead, at the least.
constexpr int LeastPoolSize = 10;

} // namespace

Pvp_MatchHudController& PvpArenaStage::Lay() {
    const PvpModeConfig& mode = _deps.mode;
    Node& root = _deps.scene.Root();
    const Vec2 halfSize{mode.arenaHalfWidth, mode.arenaHalfHeight};
    root.Instantiate("battle/background")
        .Add<BackgroundManager>()
        .Initialize(mode.backgroundImageId, mode.backgroundLevelType, Rect{-halfSize, halfSize});
    Node& hud = root.Instantiate("pvp/hud");
    _deps.camera.GetNode().Add<Pvp_CameraFitter>(_deps.camera, _deps.flow, hud.Find("topStrip")).Fit(halfSize);
    // Every view and effect of the match has its pool before the first step; those of many ids, when first wanted.
    PoolSizes sizes;
    for (const ViewCatalog::Entry& entry : _deps.views.Entries())
        if (!entry.pattern.ends_with('*')) sizes[entry.pattern] = std::max(entry.initialSize, LeastPoolSize);
    _deps.pools.Prewarm(sizes);
    return hud.Add<Pvp_MatchHudController>(_deps.flow, _deps.camera);
}

} // namespace vg
