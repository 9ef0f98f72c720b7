#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/world/Camera.h"
#include "pvp/scene/Pvp_MatchHudController.h"
#include "tests/pvp/support/PvpFixture.h"

#include <gtest/gtest.h>

namespace vg {
namespace {

class Pvp_MatchHudTest : public PvpFixture {
protected:
    void Press(std::string_view button) { hud.Find<Button>(button).OnClick.Emit(); }
    bool Shows(std::string_view node) { return hud.Find(node).IsActiveSelf(); }

    PvpUiFlowConfig flow;
    Camera& camera = Root().Instantiate("battle/camera").Get<Camera>();
    Node& hud = Root().Instantiate("pvp/hud");
    Pvp_MatchHudController& controller = hud.Add<Pvp_MatchHudController>(flow, camera);
};

TEST_F(Pvp_MatchHudTest, AResultThatCantBeSentCanAlwaysBeRetriedOrGivenUp) {
    int confirms = 0;
    controller.ShowMatchResult({.victory = true}, [&confirms] { ++confirms; });
    Press("confirmButton");
    Press("confirmButton");
    EXPECT_EQ(confirms, 1);

    int retries = 0;
    int abandons = 0;
    std::function<void()> failAgain;
    failAgain = [&] {
        ++retries;
        controller.ShowSubmitFailed(failAgain, [&abandons] { ++abandons; });
    };
    controller.ShowSubmitFailed(failAgain, [&abandons] { ++abandons; });
    ASSERT_TRUE(Shows("submitFailed"));
    Press("retryButton"); // A retry that fails at once shows the dialog again.
    EXPECT_EQ(retries, 1);
    EXPECT_TRUE(Shows("submitFailed"));
    Press("abandonButton");
    EXPECT_EQ(abandons, 1);
    EXPECT_FALSE(Shows("submitFailed"));
    Press("retryButton"); // An answer counts once.
    EXPECT_EQ(retries, 1);
}

TEST_F(Pvp_MatchHudTest, TheIntroShowsBothSidesPowersAsWholeNumbersInShortForm) {
    controller.Initialize({.powers = {.player = {12345.5, 2.5}, .opponent = {999.5, 3.5}}}, Tables(),
                          StartMatch(LoadRecord()));
    const auto text = [this](std::string_view label) { return hud.Find<Label>(label).Text(); };
    EXPECT_EQ(text("vsOverlay/blueCombatPower"), "Combat Power: 12.3K");
    EXPECT_EQ(text("vsOverlay/blueLineupPower"), "Lineup Power: 2"); // Halves go to the even neighbour.
    EXPECT_EQ(text("vsOverlay/redCombatPower"), "Combat Power: 1000");
    EXPECT_EQ(text("vsOverlay/redLineupPower"), "Lineup Power: 4");
}

} // namespace
} // namespace vg
