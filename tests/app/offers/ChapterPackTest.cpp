#include "config/remote/RemoteConfig.h"
#include "data/player/InventoryDataRepo.h"
#include "data/shop/IapDataRepo.h"
#include "shop/offers/chapter/ChapterPackConfig.h"
#include "shop/offers/chapter/ChapterPackService.h"
#include "tests/app/offers/OfferFixture.h"

#include <gmock/gmock.h>

namespace vg {
namespace {

class ChapterPacks : public OfferFixture {
protected:
    void SetUp() override {
        OfferFixture::SetUp();
        ChapterPackConfig& config = Get<ChapterPackConfig>();
        config.packs = {{"vg_chapter_pack_1", 0, 500, {{"gem", 300}, {"basicKey", 2}}},
                        {"vg_chapter_pack_2", 2, 600, {{"gem", 600}}},
                        {"vg_chapter_pack_3", 5, 700, {{"gem", 900}}}};
        config.segmentPackFilterRanges.clear();
    }
    ChapterPackService& Packs() { return Get<ChapterPackService>(); }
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
    Get<ChapterPackConfig>().segmentPackFilterRanges = {{PlayerSegment::Payer, 0, 2}};
    EXPECT_THAT(Available(), testing::IsEmpty());
    Get<ChapterPackConfig>().segmentPackFilterRanges.push_back({PlayerSegment::Nonpayer, 1, 1});
    EXPECT_THAT(Available(), testing::ElementsAre("vg_chapter_pack_2"));
}

TEST_F(ChapterPacks, APackDeliveredBeforeTheConfigurationIsGrantedOnceItComes) {
    app.reset();
    Launch();
    ASSERT_TRUE(Get<IapService>().GrantOrder({"vg_chapter_pack_1", "early-order"}));
    const std::int64_t gems = Gems();
    ASSERT_TRUE(RunUntil([this] { return app->IsReady(); }));
    RunFrames(2);
    EXPECT_EQ(Gems(), gems + 300);
    EXPECT_TRUE(Get<IapDataRepo>().GetPendingDeliveries().empty());
}

} // namespace
} // namespace vg
