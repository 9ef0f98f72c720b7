#pragma once

#include "base/math/Vec2.h"
#include "engine/scene/Behaviour.h"

#include <optional>

namespace vg {

class Camera;
class Screen;
struct PvpUiFlowConfig;

/// Keeps the whole arena, with a margin, in the part of the screen that is inside the safe area and below the HUD's
/// top strip, on any screen, and follows the intro's zoom.
class Pvp_CameraFitter final : public Behaviour {
public:
    /// Half the size of the arena's background art: a view wider than this sees past its edge.
    static constexpr float BackgroundHalfExtent = 24;

    /// A part of the screen, in fractions of it, from its bottom left.
    struct Viewport {
        float x = 0;
        float y = 0;
        float width = 1;
        float height = 1;
    };
    struct FitResult {
        float orthoSize = 0;
        float aspect = 1;
        Vec2 cameraPosition;
        Viewport safeViewport;
        Viewport usableViewport;
    };
    struct Screen {
        Viewport safeArea{0, 0, 1, 1}; ///< In fractions of the screen.
        Vec2 size;                     ///< In pixels.
        float usableTop = 1;           ///< Where the HUD's top strip begins, as a fraction of the height.
    };
    /// None when no part of the screen is left for the arena.
    static std::optional<FitResult> ComputeFit(const Screen& screen, Vec2 arenaHalfSize, const PvpUiFlowConfig& flow);

    struct Deps {
        const vg::Screen& screen;
    };
    /// The arena is kept below the bottom edge of `topHud`, the HUD's top strip, wherever the canvas lays it out.
    Pvp_CameraFitter(Node& node, Deps deps, Camera& camera, const PvpUiFlowConfig& flow, const Node& topHud);

    void Fit(Vec2 arenaHalfSize);

private:
    void OnLateUpdate() override;
    Screen MeasureScreen() const;
    void ApplyFit();
    void Position(float orthoSize);

    Deps _deps;
    Camera& _camera;
    const PvpUiFlowConfig& _flow;
    const Node& _topHud;
    std::optional<Vec2> _arenaHalfSize;
    Screen _lastScreen;
    FitResult _fit;
    float _lastOrtho = 0;
};

} // namespace vg
