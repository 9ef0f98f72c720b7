#pragma once

namespace vg {

class Camera;
class Pvp_MatchHudController;
class Scene;
class ViewCatalog;
class ViewPools;
struct PvpModeConfig;
struct PvpUiFlowConfig;

/// Lays out what the match is shown on: the arena's background, the camera fitted to it below the HUD's top strip,
/// the pools of its views, and the HUD.
class PvpArenaStage final {
public:
    struct Deps {
        Scene& scene;
        Camera& camera;
        const PvpModeConfig& mode;
        const PvpUiFlowConfig& flow;
        const ViewCatalog& views;
        ViewPools& pools;
    };
    explicit PvpArenaStage(Deps deps) : _deps(deps) {}

    /// The HUD, which lives as long as the scene.
    Pvp_MatchHudController& Lay();

private:
    Deps _deps;
};

} // namespace vg
