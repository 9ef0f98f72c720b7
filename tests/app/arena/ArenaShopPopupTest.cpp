#include "core/text/Loc.h"
#include "core/text/TimeSpanExtensions.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "pvp/arena_ui/PvpArenaShopPopup.h"
#include "tests/app/support/PlayerFixture.h"
#include "ui/popups/PopupLoader.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace vg {
namespace {

using testing::ElementsAre;

class ArenaShopPopup : public PlayerFixture {
protected:
    PvpArenaShopPopupData Shop(std::vector<int> remaining, int price = 100) {
        PvpArenaShopPopupData data{.currencyBalance = 150,
                                   .onItemPressed = [this](int index) { bought.push_back(index); }};
        for (const int left : remaining)
            data.items.push_back({.title = fmt::format("item{}", data.items.size()),
                                  .price = price,
                                  .remaining = left,
                                  .canAfford = price <= data.currencyBalance});
        return data;
    }

    PvpArenaShopPopup& Open(PvpArenaShopPopupData data) {
        auto& popup = *Get<PopupLoader>().GetOrLoad<PvpArenaShopPopup>();
        popup.Show(std::move(data));
        RunSeconds(0.6f);
        return popup;
    }

    /// The shown rows, in the record's order.
    std::vector<Node*> Rows(std::size_t count) {
        std::vector<Node*> rows(count);
        for (Label* title : Screen().Shown("Popup_PvpArenaShop/itemContainer").GetAllInChildren<Label>())
            for (std::size_t i = 0; i < count; ++i)
                if (title->GetNode().Name() == "titleText" && title->GetNode().IsActiveInHierarchy() &&
                    title->Text() == fmt::format("item{}", i))
                    rows[i] = title->GetNode().Parent()->Parent();
        return rows;
    }

    std::vector<int> bought;
};

TEST_F(ArenaShopPopup, AnItemBeyondTheBalanceStillTakesItsTapWhileASoldOutOneDoesNot) {
    // Affordable, sold out, too dear.
    PvpArenaShopPopupData data = Shop({2, 0, 1});
    data.items[2].price = 400;
    data.items[2].canAfford = false;
    Open(std::move(data));
    const std::vector<Node*> rows = Rows(3);
    ASSERT_THAT(rows, testing::Each(testing::NotNull()));

    Screen().TapOn(rows[0]->Find("buyButton"));
    EXPECT_ANY_THROW(Screen().TapOn(rows[1]->Find("buyButton")));
    Screen().TapOn(rows[2]->Find("buyButton"));
    EXPECT_THAT(bought, ElementsAre(0, 2));

    // Only what can be bought now takes the bright look; the sold-out and the too-dear both keep the plain one.
    const auto sprite = [](Node& node) { return node.Get<Image>().GetSprite()->name; };
    EXPECT_EQ(sprite(*rows[0]), "ui/card_selected");
    EXPECT_EQ(sprite(rows[0]->Find("buyButton")), "ui/button_green");
    for (Node* plain : {rows[1], rows[2]}) {
        EXPECT_EQ(sprite(*plain), "ui/card");
        EXPECT_EQ(sprite(plain->Find("buyButton")), "ui/button_gray");
    }
}

// The lobby hears that the player closed the shop, once, before it hides; a hide of its own tells it nothing.
TEST_F(ArenaShopPopup, ClosingTellsTheLobbyOnceBeforeItHides) {
    int closed = 0;
    PvpArenaShopPopupData data = Shop({1});
    data.onClose = [&closed] { ++closed; };
    auto& popup = Open(data);
    Screen().TapOn("Popup_PvpArenaShop/closeButton");
    popup.OnClosePressed();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(popup.IsShowing());

    RunSeconds(0.6f);
    Open(data).Hide();
    RunSeconds(0.6f);
    EXPECT_EQ(closed, 1);
}

TEST_F(ArenaShopPopup, OpeningStartsAtTheTopButARefillKeepsTheScroll) {
    auto& popup = Open(Shop(std::vector<int>(12, 1)));
    auto& list = Screen().Shown("Popup_PvpArenaShop/scrollRect").Get<ScrollView>();
    list.SetOffset(600);
    popup.Refresh(Shop(std::vector<int>(12, 1)));
    RunFrames(2);
    EXPECT_FLOAT_EQ(list.Offset(), 600);

    popup.Hide();
    RunSeconds(0.6f);
    Open(Shop(std::vector<int>(12, 1)));
    EXPECT_FLOAT_EQ(list.Offset(), 0);
}

// An item view is made the first time the shop is that long and kept: a shorter shop switches the rest off, a longer
// one takes them again, and each buy button still says its own place.
TEST_F(ArenaShopPopup, ItemViewsAreMadeOnceForEachPlaceAndKept) {
    auto& popup = Open(Shop(std::vector<int>(10, 1)));
    const Node& container = Screen().Shown("Popup_PvpArenaShop/itemContainer");
    const std::vector<Node*> first(container.Children().begin(), container.Children().end());
    ASSERT_EQ(first.size(), 10u);

    popup.Refresh(Shop(std::vector<int>(8, 1)));
    RunFrames(2);
    ASSERT_EQ(container.Children().size(), 10u);
    for (std::size_t index = 0; index < 10; ++index) EXPECT_EQ(first[index]->IsActiveSelf(), index < 8) << index;

    popup.Refresh(Shop(std::vector<int>(10, 1)));
    RunFrames(2);
    EXPECT_TRUE(std::ranges::equal(container.Children(), first)) << "no view is made again";
    EXPECT_TRUE(std::ranges::all_of(first, &Node::IsActiveSelf));
    Screen().TapOn(first[2]->Find("buyButton"));
    Screen().TapOn(first[0]->Find("buyButton"));
    EXPECT_THAT(bought, ElementsAre(2, 0));
}

// The time to the renewal counts down on real time, whatever the game's clock does, and a refill carries on from the
// time in its own record.
TEST_F(ArenaShopPopup, TheRenewalCountsDownOnRealTimeAndARefillCarriesOnFromItsOwnTime) {
    const auto timer = [this] { return Screen().Shown("Popup_PvpArenaShop/weekTimerText").Get<Label>().Text(); };
    const auto refreshIn = [](int seconds) {
        return FormatCooldown(TimeSpan::FromSeconds(seconds), Loc::Get("PvpArena/RefreshIn"));
    };
    const auto withTime = [this](std::optional<int> seconds) {
        PvpArenaShopPopupData data = Shop({1});
        data.hasRefreshTime = seconds.has_value();
        data.refreshTimeRemaining = TimeSpan::FromSeconds(seconds.value_or(0));
        return data;
    };
    auto& popup = Open(withTime(3700));
    EXPECT_EQ(timer(), refreshIn(3700));
    host.Clock().Advance(600);
    RunFrames(2);
    EXPECT_EQ(timer(), refreshIn(3700)) << "the game's clock doesn't move it";

    RunSeconds(120);
    EXPECT_EQ(timer(), refreshIn(3580));
    popup.Refresh(withTime(3460));
    RunFrames(1);
    EXPECT_EQ(timer(), refreshIn(3460));

    popup.Refresh(withTime(2));
    RunSeconds(2.2f);
    EXPECT_EQ(timer(), Loc::Get("PvpArena/Refreshing"));
    popup.Refresh(withTime(std::nullopt));
    RunSeconds(1);
    EXPECT_EQ(timer(), Loc::Get("PvpArena/Refreshing"));
}

} // namespace
} // namespace vg
