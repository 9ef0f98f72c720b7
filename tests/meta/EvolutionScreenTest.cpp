#include "config/tables/EvolutionConfig.h"
#include "config/tables/SheetDatabaseSo.h"
#include "core/messages/MenuMessages.h"
#include "data/loadout/EvolutionRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScreenSpace.h"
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

// The lines and bands of the track meet the centres of its rows: the band of bought steps and the left line reach the
// last step bought, the left line starts at the first step, the band of the account's level reaches its last row, and
// the next step to buy is in the middle of the view.
TEST_F(EvolutionScreenTest, TheTracksLinesRunFromRowCentreToRowCentre) {
    for (int bought = 0; bought < 4; ++bought) Get<EvolutionRepo>().IncrementEvolutionLevel();
    Get<InventoryDataRepo>().AddCoins(1);
    _canvas->Get<Canvas>().SetEnabled(false);
    Settle();
    _canvas->Get<Canvas>().SetEnabled(true);
    Settle();

    const auto centre = [this](int step) {
        return ScreenRect(_canvas->Find("step" + std::to_string(step))).Center().y;
    };
    const auto top = [this](std::string_view node) { return ScreenRect(_canvas->Find(node)).max.y; };
    const auto bottom = [this](std::string_view node) { return ScreenRect(_canvas->Find(node)).min.y; };
    EXPECT_NEAR(top("boughtSpan"), centre(4), 0.5f);
    EXPECT_NEAR(bottom("leftActiveOverlay"), centre(1), 0.5f);
    EXPECT_NEAR(top("leftActiveOverlay"), centre(4), 0.5f);
    EXPECT_NEAR(bottom("leftProgressOverlay"), centre(1), 0.5f);
    const Rect view = ScreenRect(_canvas->Find("track"));
    EXPECT_NEAR(centre(5), view.Center().y, 0.5f) << "the fifth step is the next to buy";
}

// With a single step there is no second centre to reach: the track's line stands one row's pitch tall, from the
// step's centre up.
TEST_F(EvolutionScreenTest, ATrackOfOneStepStillDrawsItsLine) {
    Get<SheetDatabaseSo>().database.evolutionConfigsV2.resize(1);
    Get<InventoryDataRepo>().AddCoins(1);
    Settle();

    const RecyclingList& list = _canvas->Find("track").Get<RecyclingList>();
    const Node& line = _canvas->Find("leftProgressOverlay");
    EXPECT_FLOAT_EQ(line.Size().y, list.DefaultRowSize() + list.GetSettings().gap);
    EXPECT_NEAR(ScreenRect(line).min.y, ScreenRect(_canvas->Find("step1")).Center().y, 0.5f);
}

} // namespace
} // namespace vg
