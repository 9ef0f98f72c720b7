#include "pvp/scene/Pvp_CameraFitter.h"

#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/world/Camera.h"
#include "pvp/scene/PvpHudRecords.h"
#include "tests/pvp/support/PvpFixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace vg {
namespace {

using Fitter = Pvp_CameraFitter;

TEST(Pvp_CameraFitterTest, FitsThePaddedArenaBelowTheTopStrip) {
    const PvpUiFlowConfig flow;
    const auto fit = Fitter::ComputeFit({.size = {1080, 2400}, .usableTop = 0.9f}, {5, 10}, flow);
    ASSERT_TRUE(fit);
    EXPECT_NEAR(fit->usableViewport.y, 0.02f, 1e-6f);
    EXPECT_NEAR(fit->usableViewport.height, 0.88f, 1e-6f);
    EXPECT_NEAR(fit->orthoSize, 12.2222f, 1e-3f); // The width limits it.
    EXPECT_NEAR(fit->cameraPosition.x, 0, 1e-6f);
    EXPECT_NEAR(fit->cameraPosition.y, 0.9778f, 1e-3f);

    // A strip lower than the safe area's top is what counts; one above it is not.
    const auto high =
        Fitter::ComputeFit({.safeArea = {0, 0, 1, 0.8f}, .size = {1080, 2400}, .usableTop = 0.95f}, {5, 10}, flow);
    ASSERT_TRUE(high);
    EXPECT_NEAR(high->usableViewport.y + high->usableViewport.height, 0.8f, 1e-6f);
}

TEST(Pvp_CameraFitterTest, AScreenWithNoRoomLeftKeepsTheLastFit) {
    const PvpUiFlowConfig flow;
    EXPECT_FALSE(Fitter::ComputeFit({.size = {1080, 2400}, .usableTop = 0}, {5, 10}, flow));
    EXPECT_FALSE(Fitter::ComputeFit({.size = {0, 0}}, {5, 10}, flow));
}

class Pvp_CameraFitterSceneTest : public PvpFixture {
protected:
    PvpUiFlowConfig flow;
    Camera& camera = Root().Instantiate("battle/camera").Get<Camera>();
    Node& hud = Root().Instantiate("pvp/hud");
};

// Whatever the screen's shape and what a notch or a bar covers, the padded arena fits between the margin above the
// safe area's bottom and the HUD's top strip, as tight as it can: it reaches those two edges or the safe area's sides.
// A screen or a safe area that changes fits it again on the next frame.
TEST_F(Pvp_CameraFitterSceneTest, ThePaddedArenaFillsTheSafeAreaBelowTheTopStrip) {
    Screen& screen = Get<Screen>();
    const Node& strip = hud.Find("topStrip");
    camera.GetNode().Add<Pvp_CameraFitter>(camera, flow, strip).Fit({5, 10});
    struct Case {
        PixelSize window;
        float notch = 0;
        float bar = 0;
    };
    for (const Case& each : {Case{{1080, 1920}}, Case{{1080, 2400}}, Case{{1080, 2400}, 120, 60},
                             Case{{1536, 2048}, 80}, Case{{1080, 1920}}}) {
        screen.SetUnsafeMargins({0, each.bar}, {0, each.notch});
        screen.Resize(each.window);
        RunFrames(2);
        const std::string at =
            fmt::format("{}x{} notch {} bar {}", each.window.width, each.window.height, each.notch, each.bar);
        const float pad = flow.cameraWorldPadding;
        const Rect arena{camera.WorldToScreen({-5 - pad, -10 - pad}), camera.WorldToScreen({5 + pad, 10 + pad})};
        const Rect safe = screen.SafeArea();
        const float top = ScreenRect(strip).min.y;
        const float bottom = safe.min.y + safe.Height() * flow.cameraBottomMarginFraction;
        ASSERT_LT(top, safe.max.y) << at;
        EXPECT_LE(arena.max.y, top + 0.5f) << at;
        EXPECT_GE(arena.min.y, bottom - 0.5f) << at;
        EXPECT_GE(arena.min.x, safe.min.x - 0.5f) << at;
        EXPECT_LE(arena.max.x, safe.max.x + 0.5f) << at;
        const auto near = [](float a, float b) { return std::abs(a - b) < 0.5f; };
        EXPECT_TRUE((near(arena.max.y, top) && near(arena.min.y, bottom)) ||
                    (near(arena.min.x, safe.min.x) && near(arena.max.x, safe.max.x)))
            << at << ": the arena lies in " << arena.min.y << " to " << arena.max.y << ", the room " << bottom << " to "
            << top;
    }
}

// The intro's zoom only moves the camera, so that the arena stays in the middle of the room left for it; the fitted
// size is not put back.
TEST_F(Pvp_CameraFitterSceneTest, TheIntroZoomMovesTheCameraWithoutFittingAgain) {
    Get<Screen>().Resize({1080, 2400});
    camera.GetNode().Add<Pvp_CameraFitter>(camera, flow, hud.Find("topStrip")).Fit({5, 10});
    RunFrames(2);
    const float fitted = camera.OrthographicSize();
    const Vec2 centre = camera.GetNode().WorldPosition();
    ASSERT_GT(std::abs(centre.y), 0.1f);

    camera.SetOrthographicSize(fitted * 1.3f);
    RunFrames(1);
    EXPECT_FLOAT_EQ(camera.OrthographicSize(), fitted * 1.3f);
    EXPECT_NEAR(camera.GetNode().WorldPosition().y, centre.y * 1.3f, 1e-4f);
    EXPECT_NEAR(camera.GetNode().WorldPosition().x, centre.x * 1.3f, 1e-4f);
}

} // namespace
} // namespace vg
