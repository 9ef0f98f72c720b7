/*
 * Runs the flow that lists places to get hero cards from, with two registered sources, and presses
 * the first place's button twice. The test's own source is a switch and a counter: while it is
 * closed the press brings a toast and the flow stays pending, and once it is opened the same press
 * navigates and ends the flow.
 */
#include "engine/ui/ScreenSpace.h"
#include "meta/screens/heroes/GetHeroCardsHandler.h"
#include "meta/screens/heroes/IHeroCardSource.h"
#include "tests/meta/support/MetaFixture.h"

namespace vg {
namespace {

struct ArenaSource final : IHeroCardSource {
    bool isOpen = false;
    int visits = 0;

    HeroCardSourceInfo Describe() const override {
        return {HeroCardPlace::Arena, "Common/Free", "Common/Free", "icons/trophy", MainMenuTab::Trial};
    }
    bool IsActive() const override { return isOpen; }
    // Gives a message exactly while IsActive is false; an empty optional means that nothing stands
    // in the way.
    std::optional<ShowGlobalInfoCommand> Refusal() const override {
        return isOpen ? std::nullopt : std::optional(ShowGlobalInfoCommand{"Paused"});
    }
    void Open() override { ++visits; }
};

using GetHeroCardsTest = MetaFixture;

TEST_F(GetHeroCardsTest, ListsRegisteredPlacesInOrderAndLeavesOnlyForOneThatIsOpen) {
    scope.Add<ChapterCardSource>().As<IHeroCardSource>();
    scope.Add<ArenaSource>().As<IHeroCardSource>();
    Boot();
    const auto& toasts = Record<ShowGlobalInfoCommand>();
    const auto& trips = Record<NavigateToTabCommand>();
    int navigations = 0;
    const Future<> flow = Factory<GetHeroCardsHandler>(scope).Execute("hero_mia", [&navigations] { ++navigations; });
    Settle();
    // The front row proves to be the arena's, though that source was registered second: opening it
    // is what turns the same press into a visit.
    const auto goToFirstPlace = [this] {
        PressAt(ScreenRect(Shown("sources").Children().front()->Find("goButton")).Center());
        ReleasePointer();
        Settle();
    };

    goToFirstPlace();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_TRUE(trips.empty());
    EXPECT_EQ(navigations, 0) << "a toast leaves for nowhere";
    EXPECT_TRUE(flow.IsPending());

    Get<ArenaSource>().isOpen = true;
    goToFirstPlace();
    ASSERT_EQ(trips.size(), 1u);
    EXPECT_EQ(trips[0].tab, MainMenuTab::Trial);
    EXPECT_EQ(Get<ArenaSource>().visits, 1);
    EXPECT_EQ(navigations, 1);
    EXPECT_FALSE(flow.IsPending());
}

} // namespace
} // namespace vg
