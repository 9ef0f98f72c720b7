#include "pvp/scene/Pvp_CameraFitter.h"

#include "pvp/scene/PvpHudRecords.h"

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

} // namespace
} // namespace vg
