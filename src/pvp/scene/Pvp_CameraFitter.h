#pragma once

#include "base/math/Vec2.h"
#include "engine/scene/Behaviour.h"

#include <optional>

namespace vg {

class Camera;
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

    /// `usableTop` is where the HUD's top strip begins, as a fraction of the screen's height.
    Pvp_CameraFitter(Node& node, Camera& camera, const PvpUiFlowConfig& flow, float usableTop);

    void Fit(Vec2 arenaHalfSize);

private:
    void OnLateUpdate() override;
    Screen MeasureScreen() const;
    void ApplyFit();
    void Position(float orthoSize);

    Camera& _camera;
    const PvpUiFlowConfig& _flow;
    float _usableTop;
    std::optional<Vec2> _arenaHalfSize;
    Screen _lastScreen;
    FitResult _fit;
    float _lastOrtho = 0;
};

} // namespace vg
