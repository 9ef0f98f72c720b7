#include "core/messages/MenuMessages.h"
#include "data/player/InventoryDataRepo.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "meta/InstallHeroScreens.h"
#include "meta/model/rewards/TooltipMessages.h"
#include "meta/screens/heroes/EvolutionController.h"
#include "meta/screens/heroes/EvolutionViewSO.h"
#include "tests/meta/support/MetaFixture.h"

#include <gtest/gtest.h>

namespace vg {
namespace {

class EvolutionScreenTest : public MetaFixture {
protected:
    EvolutionScreenTest() {
        InstallHeroScreens(scope);
        Boot();
        _canvas = &Build("<canvas/>");
        _canvas->Instantiate("evolution/screen").Add<EvolutionController>();
        Get<Router>().Publish(FooterTabChangedEvent{MainMenuTab::Evolution});
        Settle();
    }
    void Tap(std::string_view path) {
        TapOn(path);
        Settle();
    }
    bool TooltipOpen() { return TryFindShown("stepTooltip") != nullptr; }

    Node* _canvas = nullptr;
};

TEST_F(EvolutionScreenTest, EveryWayOfClosingTheTooltipGoesThroughTheHideCommand) {
    const std::vector<HideTooltipCommand>& hides = Record<HideTooltipCommand>();
    Tap("step1/basicButton");
    ASSERT_TRUE(TooltipOpen());
    EXPECT_EQ(hides.size(), 1u) << "opening one closes every other first";

    // The test's own command is heard too.
    Get<Router>().Publish(HideTooltipCommand{});
    Settle();
    EXPECT_FALSE(TooltipOpen());

    // Buying the step closes it.
    Get<InventoryDataRepo>().AddCoins(100000);
    Tap("step1/basicButton");
    Tap("upgradeButton");
    EXPECT_FALSE(TooltipOpen());
    EXPECT_EQ(hides.size(), 4u);
    RunSeconds(2);

    Tap("step2/basicButton");
    ASSERT_TRUE(TooltipOpen());
    DragOn("step1", {0, 300});
    Settle();
    EXPECT_FALSE(TooltipOpen());
    EXPECT_EQ(hides.size(), 6u) << "a drag on the list";

    // Leaving the tab tells every tooltip to close.
    _canvas->Get<Canvas>().SetEnabled(false);
    Settle();
    EXPECT_EQ(hides.size(), 7u);
}

TEST_F(EvolutionScreenTest, AStepTypeThatTheLookHasNoPictureForIsDrawnBlank) {
    auto& look = Get<EvolutionViewSO>();
    look.sprites.resize(1);
    look.backgrounds.clear();
    // A change of coins draws the track again, every step of both types.
    Get<InventoryDataRepo>().AddCoins(10);
    Settle();
    int blank = 0;
    for (const std::string_view step : {"step1", "step2"}) {
        Node* button = TryFindShown(std::string(step) + "/basicButton");
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->Find<Image>("face").GetSprite(), nullptr) << step;
        if (!button->Find<Image>("icon").GetSprite()) ++blank;
    }
    EXPECT_EQ(blank, 1) << "of one step of each type, only the one without a picture is blank";
}

} // namespace
} // namespace vg
