/*
 * Checks chapter packs from the rules that open them to the shelf that shows them in the shop. The
 * fixture overwrites the loaded packs with three of its own, so the tests of availability know
 * each chapter and reward. The tests of the pager build the shop under a canvas in the persistent
 * scene and run frames before they measure or drag anything. The last test starts the app again,
 * to have an order arrive before the configuration does.
 */
#include "config/remote/RemoteConfig.h"
#include "data/player/InventoryDataRepo.h"
#include "data/shop/IapDataRepo.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiSystem.h"
#include "shop/offers/chapter/ChapterPackConfig.h"
#include "shop/offers/chapter/ChapterPackService.h"
#include "shop/offers/chapter/ChapterPackShelf.h"
#include "shop/screen/ShopController.h"
#include "tests/app/offers/OfferFixture.h"
#include "tests/meta/support/RewardFields.h"

#include <gmock/gmock.h>

#include <cmath>

namespace vg {
namespace {

// Offers three known packs and starts with no filter by segment, so that chapter and purchases
// alone decide what is available until a test adds a range.
class ChapterPacks : public OfferFixture {
protected:
    void SetUp() override {
        OfferFixture::SetUp();
        ChapterPackConfig& config = Get<ChapterPackConfig>();
        // The number after the product is the chapter that the pack waits for: at chapter 3 the
        // packs with 0 and 2 are open and the one with 5 is not.
        config.packs = {{"vg_chapter_pack_1", 0, 500, {{"gem", 300}, {"basicKey", 2}}},
                        {"vg_chapter_pack_2", 2, 600, {{"gem", 600}}},
                        {"vg_chapter_pack_3", 5, 700, {{"gem", 900}}}};
        config.segmentPackFilterRanges.clear();
    }
    ChapterPackService& Packs() { return Get<ChapterPackService>(); }
    // Copies the product names out in the service's order, so a test can compare them after the
    // packs themselves have changed.
    std::vector<std::string> Available() {
        std::vector<std::string> skus;
        for (const PackTierConfig* pack : Packs().GetAvailablePacks()) skus.push_back(pack->sku);
        return skus;
    }
};

TEST_F(ChapterPacks, APackOpensAfterItsChapterAndLeavesOnceBought) {
    SetChapter(3);
    EXPECT_THAT(Available(), testing::ElementsAre("vg_chapter_pack_1", "vg_chapter_pack_2"));
    const std::int64_t gems = Gems();
    const PurchaseResult result = Buy("vg_chapter_pack_2");
    EXPECT_THAT(result.rewards, testing::ElementsAre(Reward::Gem(600)));
    EXPECT_EQ(Gems(), gems + 600);
    EXPECT_THAT(Available(), testing::ElementsAre("vg_chapter_pack_1"));
}

TEST_F(ChapterPacks, ASegmentSeesOnlyThePacksMeantForIt) {
    SetChapter(10);
    // With no ranges nothing is filtered, but once there is one, a segment without a range of its
    // own sees no packs. The test's player counts as a nonpayer, so a range for payers empties the
    // list.
    Get<ChapterPackConfig>().segmentPackFilterRanges = {{PlayerSegment::Payer, 0, 2}};
    EXPECT_THAT(Available(), testing::IsEmpty());
    // The bounds are positions in the list, counted from 0 and both included, so 1 to 1 leaves
    // just the second pack.
    Get<ChapterPackConfig>().segmentPackFilterRanges.push_back({PlayerSegment::Nonpayer, 1, 1});
    EXPECT_THAT(Available(), testing::ElementsAre("vg_chapter_pack_2"));
}

// Each frame the pager closes a sixth of the gap (ten times the frame's share of a second), and it jumps the rest once
// that is under a tenth of its reach.
TEST_F(ChapterPacks, APagerSettlesOnItsPageByClosingTheGapFrameByFrame) {
    SetChapter(10);
    Node& tab = Get<Stage>().PersistentScene().Root().CreateChild();
    tab.Add<Canvas>();
    Node& shop = tab.Instantiate("shop/shop");
    shop.Add<ShopController>();
    RunFrames(2);
    auto& shelf = shop.Find("chapterPacks").Get<ChapterPackShelf>();
    auto& pager = shop.Find<ScrollView>("pager");
    // Two instant snaps measure where the pages lie, so the test needs no page width. Page 0 comes
    // last because the animated turn starts from there.
    shelf.SnapToPage(2, true);
    const float target = pager.Offset();
    shelf.SnapToPage(0, true);
    const float start = pager.Offset();
    // Three frames leave (5/6)^3, about 0.58, of the gap. A gap over 0.2 of the extent is then
    // still over 0.11 of it, so the final jump at a tenth can't have happened when the test
    // measures.
    ASSERT_GT(target - start, 0.2f * pager.Extent());

    shelf.SnapToPage(2, false);
    RunFrames(3);
    // Three steps close 1 - 0.58, or about 0.42 of the way.
    EXPECT_NEAR((pager.Offset() - start) / (target - start), 1 - std::pow(5.f / 6, 3), 0.02f);
    RunFrames(30);
    // The closing jump makes the match exact; steps of a sixth alone would only come ever nearer.
    EXPECT_FLOAT_EQ(pager.Offset(), target);
}

// A drag on the pager turns its pages only when it runs clearly across; one at 45 degrees moves the shop's page.
TEST_F(ChapterPacks, OnlyADragThatRunsClearlyAcrossTurnsThePages) {
    SetChapter(10);
    Node& tab = Get<Stage>().PersistentScene().Root().CreateChild();
    tab.Add<Canvas>();
    Node& shop = tab.Instantiate("shop/shop");
    shop.Add<ShopController>();
    RunFrames(2);
    auto& page = shop.Get<ScrollView>();
    auto& pager = shop.Find<ScrollView>("pager");
    struct Case {
        Vec2 drag;
        bool turnsPages;
    };
    // The drag of 600 by 200 is three times as wide as it is high and turns the page, while 600 by
    // 500, at 1.2 times, does not count as clearly across.
    for (const auto& [drag, turnsPages] :
         {Case{{-600, 200}, true}, Case{{-400, 400}, false}, Case{{-600, 500}, false}}) {
        SCOPED_TRACE(drag[1]);
        // Both offsets are put back for each case, because the drag before it has moved one of
        // them.
        shop.Find("chapterPacks").Get<ChapterPackShelf>().SnapToPage(1, true);
        page.SetOffset(0);
        const float pagerAt = pager.Offset();
        Screen().DragOn("chapterPack2/backgrounds", drag);
        RunSeconds(1);
        // Exactly one of the two scroll views may move, so a drag that moved both, or neither,
        // fails here.
        EXPECT_EQ(pager.Offset() != pagerAt, turnsPages);
        EXPECT_EQ(page.Offset() != 0, !turnsPages);
    }
}

// A press on the pager becomes a drag once it has gone 10 of the window's pixels along either axis, whichever way the
// drag then goes; elsewhere on the page a press keeps the usual distance.
TEST_F(ChapterPacks, APressOnThePagerBecomesADragAfterTenPixels) {
    SetChapter(10);
    Node& tab = Get<Stage>().PersistentScene().Root().CreateChild();
    tab.Add<Canvas>();
    Node& shop = tab.Instantiate("shop/shop");
    shop.Add<ShopController>();
    Get<vg::Screen>().Resize({1080, 1920});
    RunFrames(2);
    // The distances below are in canvas units, and 10 pixels are 13.3 of them at this scale. A
    // move of 14 is 10.5 pixels and starts a drag. A move of 12 on both axes is 9 pixels on each
    // and does not, though its diagonal is 12.7.
    ASSERT_FLOAT_EQ(Get<UiSystem>().UnitsPerPixel(), 4.f / 3);
    int drags = 0;
    // Both scroll views add to one counter, so a count of 1 also shows that a press did not start
    // a drag on each of them.
    const Subscription onPage = shop.Get<ScrollView>().OnDragStarted.Subscribe([&] { ++drags; });
    const Subscription onPager = shop.Find<ScrollView>("pager").OnDragStarted.Subscribe([&] { ++drags; });
    const struct {
        const char* on;
        Vec2 moved;
        bool drags;
    } cases[] = {
        {"chapterPack2/backgrounds", {-14, 0}, true},
        {"chapterPack2/backgrounds", {0, -14}, true},
        {"chapterPack2/backgrounds", {-12, -12}, false},
        {"sGradeChest", {0, -14}, false},
        {"sGradeChest", {0, -26}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.on << " " << c.moved[0] << " " << c.moved[1]);
        shop.Find("chapterPacks").Get<ChapterPackShelf>().SnapToPage(1, true);
        shop.Get<ScrollView>().SetOffset(0);
        RunFrames(2);
        // Reset only after the snap and its frames, so that just the coming press is counted.
        drags = 0;
        Screen().PressOn(c.on);
        Screen().MovePointerBy(c.moved, 2);
        Screen().ReleasePointer();
        RunSeconds(1);
        EXPECT_EQ(drags, c.drags ? 1 : 0);
    }
}

TEST_F(ChapterPacks, APackDeliveredBeforeTheConfigurationIsGrantedOnceItComes) {
    app.reset();
    Launch();
    // Runs before the app is ready. The order is accepted all the same and has to wait until the
    // feature can deliver it.
    ASSERT_TRUE(Get<IapService>().GrantOrder({"vg_chapter_pack_1", "early-order"}));
    const std::int64_t gems = Gems();
    ASSERT_TRUE(RunUntil([this] { return app->IsReady(); }));
    RunFrames(2);
    // The packs set by the fixture went with the first app, so these 300 gems come from the
    // configuration that the new one has loaded.
    EXPECT_EQ(Gems(), gems + 300);
    EXPECT_TRUE(Get<IapDataRepo>().GetPendingDeliveries().empty());
}

} // namespace
} // namespace vg
