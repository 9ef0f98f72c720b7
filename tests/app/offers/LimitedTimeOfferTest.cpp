/*
 * Takes limited-time offers from their schedule to the popup that sells them. The factory turns
 * the schedule's anchors into one stream for each sub type, and a stream opens a cycle when it is
 * told that its state changed. It then counts purchases against each offer's cap, and the lobby,
 * the hero screen, the badge and the popup go by what it says. Most tests make the streams
 * themselves and report the states by hand, while the badge and advert tests let the live event
 * engine run them. The tests on the plain offer fixture show the popup alone.
 */
#include "base/signals/Router.h"
#include "config/remote/RemoteConfig.h"
#include "config/tables/SheetDatabase.h"
#include "core/messages/OverlayMessages.h"
#include "core/text/Loc.h"
#include "core/text/LocKeys.h"
#include "data/events/LiveopsDataRepo.h"
#include "data/offers/LimitedTimeOfferDataRepo.h"
#include "data/player/PlayerDataRepo.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Label.h"
#include "engine/ui/PanelGroup.h"
#include "liveops/core/LiveopsService.h"
#include "meta/tutorial/UnlockProviders.h"
#include "shop/offers/limited/LimitedTimeOfferBadge.h"
#include "shop/offers/limited/LimitedTimeOfferHandler.h"
#include "shop/offers/limited/LimitedTimeOfferPopup.h"
#include "shop/offers/limited/LimitedTimeOfferService.h"
#include "tests/app/offers/OfferFixture.h"
#include "tests/platform/support/PlatformFakes.h"
#include "ui/popups/PopupLoader.h"

#include <gmock/gmock.h>

namespace vg {
namespace {

// Sets up one gear stream with no cycle running. Tests that need other streams change the schedule
// and have the factory make them again.
class LimitedTimeOffers : public OfferFixture {
protected:
    void SetUp() override {
        OfferFixture::SetUp();
        // Chapter 12 lies past the one where hero sales open, 11, and short of the one for runes,
        // 20.
        SetChapter(12);
        RemoteConfig& config = Get<RemoteConfig>();
        // Two anchors share the sub type "gear", so they give one stream and an error about the
        // duplicate, which is why the errors are cleared below.
        config.timedEventsConfig.anchors = {{"a", 0, "lto", "gear", 86400, 0, "gear_sale"},
                                            {"b", 0, "lto", "gear", 86400, 0, "gear_sale"}};
        // The engine made its streams at game ready; these stand in for them, and no frame runs after.
        streams = Get<LimitedTimeOfferFactory>().CreateFeatures(config);
        log.errors.clear();
    }
    // Looks the stream up at each call, because making the streams again replaces the factory's
    // whole list and a kept reference would point to an old one.
    LimitedTimeOfferService& Gear() { return *Get<LimitedTimeOfferFactory>().Instances().at(0); }
    // Opens a cycle that ends an hour from now. The season decides whether it is new: the same id
    // goes on with the old counts and another id starts from zero.
    void StartCycle(std::string season) {
        Gear().OnStateChanged(
            LiveOpState::None, LiveOpState::Active,
            {.seasonId = std::move(season), .eventEndTimestamp = Clock().GetUtcNow().ToUnixSeconds() + 3600});
    }

    // What the last call to the factory returned; a test that makes the streams again assigns it
    // anew.
    std::vector<ILiveopsFeature*> streams;
};

TEST_F(LimitedTimeOffers, EachSubTypeIsOneStreamWhoseOffersSellOutAtTheirCapInACycle) {
    ASSERT_EQ(streams.size(), 1u);
    EXPECT_EQ(Gear().LiveOpsType(), "lto_gear");
    StartCycle("s1");
    // Takes the clock off the second on which the cycle began, so that a time left that was not
    // rounded would show its milliseconds.
    host.Clock().Advance(TimeSpan::FromMilliseconds(400));
    const TimeSpan left = Gear().GetTimeUntilExpiry();
    EXPECT_EQ(left.TotalMilliseconds() % 1000, 0) << "whole seconds, as the cycle's end is given";
    EXPECT_GE(left, TimeSpan::FromSeconds(3599));
    ASSERT_THAT(Gear().GetCurrentCycleOffers(), testing::SizeIs(2));
    EXPECT_EQ(Gear().GetPurchaseCap("gear_small"), 2);
    EXPECT_EQ(Gear().GetPurchaseCap("gear_ad"), 1);
    // Marks one purchase more than the cap of 2, and the count has to stop at the cap.
    for (int time = 0; time < 3; ++time) Gear().MarkOfferPurchased("gear_small");
    log.warnings.clear();
    EXPECT_EQ(Gear().GetPurchaseCount("gear_small"), 2);
    EXPECT_TRUE(Gear().IsOfferSoldOut("gear_small"));
    // The advert offer is still open, yet it doesn't count as something to buy; it has a question
    // of its own.
    EXPECT_FALSE(Gear().HasBuyableOffer());
    EXPECT_TRUE(Gear().HasClaimableAdOffer());

    // The same season again keeps the counts; a new one starts afresh.
    StartCycle("s1");
    EXPECT_EQ(Gear().GetPurchaseCount("gear_small"), 2);
    StartCycle("s2");
    EXPECT_EQ(Gear().GetPurchaseCount("gear_small"), 0);
}

TEST_F(LimitedTimeOffers, TheScheduleIsCheckedWholeBeforeItsStreamsAreMade) {
    RemoteConfig& config = Get<RemoteConfig>();
    // Of these five anchors "b" repeats a sub type, "c" has none and "d" is of another type. That
    // makes three errors and leaves "a" and "e" for two streams.
    config.timedEventsConfig.anchors = {{"a", 0, "lto", "gear", 86400, 0, "gear_sale"},
                                        {"b", 0, "lto", "gear", 86400, 0, "gear_sale"},
                                        {"c", 0, "lto", "", 86400, 0, "gear_sale"},
                                        {"d", 0, "tower", "gear", 86400, 0, ""},
                                        {"e", 0, "lto", "hero", 86400, 0, "hero_sale"}};
    // Drops what the set-up logged, since its own duplicate would be found again below.
    log.lines.clear();
    streams = Get<LimitedTimeOfferFactory>().CreateFeatures(config);
    std::vector<std::string> told;
    // Goes through the log line by line, so the marks are gathered in the order they were written.
    // All three complaints have to come before the first stream is created.
    for (const std::string& line : log.lines)
        for (const char* mark : {"duplicate event_sub_type 'gear'", "anchor 'c' is missing", "anchor 'd' has",
                                 "created instance 'lto_gear'", "created instance 'lto_hero'"})
            if (line.find(mark) != std::string::npos) told.emplace_back(mark);
    EXPECT_THAT(told, testing::ElementsAre("duplicate event_sub_type 'gear'", "anchor 'c' is missing", "anchor 'd' has",
                                           "created instance 'lto_gear'", "created instance 'lto_hero'"));
    EXPECT_EQ(log.errors.size(), 3u);
    EXPECT_EQ(streams.size(), 2u);
    log.errors.clear();
}

TEST_F(LimitedTimeOffers, AStreamOpensByItselfOnceAGameDayWhileItHasSomethingToBuy) {
    PanelGroup& blocker = Get<Stage>().PersistentScene().Root().CreateChild().Add<PanelGroup>();
    StartCycle("s1");
    auto& offers = Get<LimitedTimeOfferFactory>();
    EXPECT_TRUE(offers.GetLobbyActions(blocker, ActionTriggerSource::AfterGame).empty());
    EXPECT_EQ(offers.GetLobbyActions(blocker, ActionTriggerSource::LobbyOpen).size(), 1u);
    // Stands in for the popup having opened by itself, which uses up the current game day.
    Gear().RecordAutoPopupShown();
    EXPECT_TRUE(offers.GetLobbyActions(blocker, ActionTriggerSource::LobbyOpen).empty());
    // The hour's cycle has run out by now, so it is opened again. The season stays the same, which
    // shows that the new day alone brings the action back.
    host.Clock().Advance(TimeSpan::FromDays(1));
    StartCycle("s1");
    EXPECT_EQ(offers.GetLobbyActions(blocker, ActionTriggerSource::LobbyOpen).size(), 1u);
}

TEST_F(LimitedTimeOffers, TheHeroScreenFindsOnlyARunningStreamThatSellsHeroCards) {
    RemoteConfig& config = Get<RemoteConfig>();
    config.timedEventsConfig.anchors = {{"a", 0, "lto", "gear", 86400, 0, "gear_sale"},
                                        {"h", 0, "lto", "hero", 86400, 0, "hero_sale"}};
    auto& offers = Get<LimitedTimeOfferFactory>();
    streams = offers.CreateFeatures(config);
    // Made once, before any cycle opens, and asked again after each change, so its answers must
    // follow the streams as they are at that moment.
    const HeroOfferCardSource heroCards({offers, Clock(), app->Root().Tasks()});
    StartCycle("s1");
    EXPECT_EQ(offers.TryGetActiveHeroOffer(), nullptr) << "a gear sale sells no hero cards";
    EXPECT_FALSE(heroCards.IsActive());
    // A refusal holds the message for the player and is empty when the offer may be opened.
    EXPECT_TRUE(heroCards.Refusal());

    // Streams keep the order of their anchors, so the hero stream follows gear at place 1.
    LimitedTimeOfferService& hero = *offers.Instances().at(1);
    hero.OnStateChanged(LiveOpState::None, LiveOpState::Active,
                        {.seasonId = "h1", .eventEndTimestamp = Clock().GetUtcNow().ToUnixSeconds() + 3600});
    EXPECT_EQ(offers.TryGetActiveHeroOffer(), &hero);
    EXPECT_TRUE(heroCards.IsActive());
    EXPECT_FALSE(heroCards.Refusal());
    // The stream itself keeps running; only the way into its popup is shut while the clock is not
    // trusted.
    Clock().isTrusted = false;
    // The fallback stands in when there is no refusal, so the check fails on its text instead of
    // reading an empty optional.
    EXPECT_EQ(heroCards.Refusal().value_or(ShowGlobalInfoCommand{}).text,
              Loc::Get(LocKeys::PleaseCheckYourInternetConnection))
        << "the offer's popup counts down on a time that can't be trusted";
    Clock().isTrusted = true;
    // A cycle waiting to be completed no longer sells, so the hero screen must stop finding it.
    hero.OnStateChanged(LiveOpState::Active, LiveOpState::PendingComplete, {});
    EXPECT_EQ(offers.TryGetActiveHeroOffer(), nullptr);
}

// A sale of runes or hero cards waits for the feature that uses them, past its own chapter, and a player who has the
// feature keeps the sale even where a cloud save set the chapter back.
TEST_F(LimitedTimeOffers, RuneAndHeroSalesWaitForTheirFeatures) {
    RemoteConfig& config = Get<RemoteConfig>();
    // The order here, gear, rune, hero, is also the order of the flags that the checks below
    // compare.
    config.timedEventsConfig.anchors = {{"a", 0, "lto", "gear", 86400, 0, "gear_sale"},
                                        {"r", 0, "lto", "rune", 86400, 0, "rune_sale"},
                                        {"h", 0, "lto", "hero", 86400, 0, "hero_sale"}};
    auto& offers = Get<LimitedTimeOfferFactory>();
    streams = offers.CreateFeatures(config);
    // These streams stand in for those that the engine made at game ready, so no frame may run from here on.
    const auto reach = [&](int chapter) {
        // Writes the chapter straight into the player's data, which lets a test go back to an
        // earlier chapter as well as forward.
        Get<PlayerDataRepo>().GetData().level = chapter;
        Get<PlayerDataRepo>().Commit();
    };
    const auto locked = [&] {
        std::vector<bool> each;
        for (const auto& stream : offers.Instances()) each.push_back(stream->IsLocked({}));
        return each;
    };
    reach(8);
    EXPECT_THAT(locked(), testing::ElementsAre(false, true, true)) << "runes open at 20, heroes at 11";
    // One chapter short of the runes' level, heroes are already open and runes are not. The level
    // itself counts as reached, as the next step shows.
    reach(RuneUnlockProvider::UnlockLevel - 1);
    EXPECT_THAT(locked(), testing::ElementsAre(false, true, false));
    reach(RuneUnlockProvider::UnlockLevel);
    EXPECT_THAT(locked(), testing::ElementsAre(false, false, false));
    reach(8);
    // Back at chapter 8 both sales were locked a moment ago by the chapter alone; with the
    // features marked as unlocked they stay open.
    Get<PlayerDataRepo>().MarkRuneFeatureUnlocked();
    Get<PlayerDataRepo>().MarkHeroFeatureUnlocked();
    EXPECT_THAT(locked(), testing::ElementsAre(false, false, false));
}

TEST_F(LimitedTimeOffers, ItsBadgeIsReportedOnceARunAndItsPopupReportsWhatIsSeenAndTapped) {
    // The engine takes the schedule above and the streams again, as at a start, and runs them from here on.
    Get<LiveopsService>().OnConfigCompleted(Get<SheetDatabase>(), Get<RemoteConfig>());
    Get<LiveopsService>().OnGameReady();
    log.errors.clear();
    // The engine has made new streams, so the stream is looked up inside the condition and not
    // kept from before.
    ASSERT_TRUE(RunUntil([&] { return Gear().IsActive(); }));
    const LiveopsCycleState cycle = Get<LiveopsService>().GetCycleState("lto_gear");
    // The events below are compared with these ids, and an empty one would make that comparison
    // say nothing.
    ASSERT_FALSE(cycle.seasonId.empty());
    // Asked three times, the badge may still report "visible" only once, as the list of events at
    // the end shows.
    for (int frame = 0; frame < 3; ++frame) EXPECT_TRUE(Get<LimitedTimeOfferBadgeAt<0>>().IsVisible());
    const Future<> popup = Factory<LimitedTimeOfferHandler>(app->Root()).Execute(Gear());
    RunSeconds(0.5f);
    Tap("Popup_LimitedTimeOfferEquipment/offers/gear_small/buyButton");
    RunSeconds(0.5f);
    Tap("LocalStore/button1");
    ASSERT_TRUE(RunUntil([&] { return Gear().GetPurchaseCount("gear_small") == 1; }));
    RunSeconds(1);
    // The reward popup would lie over the offers and catch the next tap, so it is closed if it has
    // come up.
    if (Screen().TryFindShown("Popup_Reward/closeButton")) Tap("Popup_Reward/closeButton");
    RunSeconds(1);
    Tap("Popup_LimitedTimeOfferEquipment/offers/gear_small/rewards/rewardTile");

    std::vector<std::pair<std::string, std::string>> seen;
    for (const auto& event : Get<FakeAnalytics>().Named("limited_time_offers")) {
        EXPECT_EQ(event.TextOf("lto_id"), cycle.seasonId);
        EXPECT_EQ(event.TextOf("lto_unique_id"), cycle.liveopsId);
        // Events with four parameters or fewer concern the whole popup and carry no offer, so only
        // the longer ones are asked for it.
        seen.emplace_back(event.TextOf("type"), event.parameters.size() > 4 ? event.TextOf("offer") : "");
    }
    EXPECT_THAT(seen, testing::ElementsAre(testing::Pair("visible", ""), testing::Pair("view", ""),
                                           testing::Pair("tap_buy", "gear_small"),
                                           testing::Pair("interact_item", "gear_small")));
}

// The advert pays what its card offered when it was tapped, even when the offer sold out while it played; the count
// stays at its cap. One that is skipped pays nothing and counts nothing.
TEST_F(LimitedTimeOffers, AWatchedAdvertPaysWhatItsCardOffered) {
    Get<LiveopsService>().OnConfigCompleted(Get<SheetDatabase>(), Get<RemoteConfig>());
    Get<LiveopsService>().OnGameReady();
    ASSERT_TRUE(RunUntil([&] { return Gear().IsActive(); }));
    log.errors.clear();
    std::vector<std::string> toasts;
    // Gathers the messages shown to the player, so that the end of the test can tell that none
    // came up.
    const auto onToast = Get<Router>().Subscribe<ShowGlobalInfoCommand>(
        [&](const ShowGlobalInfoCommand& toast) { toasts.push_back(toast.text); });
    const Future<> popup = Factory<LimitedTimeOfferHandler>(app->Root()).Execute(Gear());
    RunSeconds(0.5f);
    FakeAds& ads = Get<FakeAds>();
    // First the advert is not watched to its end: the offer keeps its count of 0 and the stream
    // logs a warning with the offer and its product.
    ads.result.rewarded = false;
    Tap("Popup_LimitedTimeOfferEquipment/offers/gear_ad/buyButton");
    RunSeconds(0.5f);
    EXPECT_EQ(Gear().GetPurchaseCount("gear_ad"), 0);
    EXPECT_THAT(log.warnings, testing::Contains(testing::HasSubstr(
                                  "lto_gear: rewarded ad skipped/failed offerId=gear_ad sku=ad_impression")));
    log.warnings.clear();

    ads.result.rewarded = true;
    // The advert runs for a second, which leaves room to sell the offer out in the middle of it.
    ads.seconds = 1;
    Tap("Popup_LimitedTimeOfferEquipment/offers/gear_ad/buyButton");
    RunSeconds(0.2f);
    // Reaches the cap of 1 after 0.2 seconds, while the advert still plays. The reward has to come
    // all the same, and the count must not go to 2.
    Gear().MarkOfferPurchased("gear_ad");
    RunSeconds(2);
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr(
                               "lto_gear: granted 1 reward(s) for offerId=gear_ad sku=ad_impression")));
    EXPECT_EQ(Gear().GetPurchaseCount("gear_ad"), 1);
    EXPECT_TRUE(Screen().TryFindShown("Popup_Reward"));
    EXPECT_THAT(toasts, testing::IsEmpty());
    log.warnings.clear();
}

using LimitedTimeOfferPopupTest = OfferFixture;

TEST_F(LimitedTimeOfferPopupTest, ItClosesOnATapBesideIt) {
    LimitedTimeOfferPopup& popup = *Get<PopupLoader>().GetOrLoad<LimitedTimeOfferPopup>();
    popup.Show({});
    RunSeconds(1);
    ASSERT_TRUE(popup.IsShowing());
    // A point near the corner of the screen lies outside the popup's panel, so press and release
    // there count as a tap beside it.
    Screen().PressAt({10, 10});
    Screen().ReleasePointer();
    RunSeconds(0.5f);
    EXPECT_FALSE(popup.IsShowing());
}

// Each showing writes its own time, even one already past: nothing of the last showing stays.
TEST_F(LimitedTimeOfferPopupTest, EachShowingWritesItsOwnTime) {
    LimitedTimeOfferPopup& popup = *Get<PopupLoader>().GetOrLoad<LimitedTimeOfferPopup>();
    const auto timerText = [&] { return popup.GetNode().Find<Label>("timerText").Text(); };
    popup.Show({.timeLeft = [] { return TimeSpan::FromSeconds(75); }});
    RunSeconds(0.5f);
    EXPECT_FALSE(timerText().empty());
    popup.Hide();
    // Gives the hiding time to finish, so that the next Show starts from a closed popup.
    RunSeconds(1);
    // The text is checked without running a frame in between, so Show has to write the time itself
    // and can't leave it to a later update.
    popup.Show({.timeLeft = [] { return TimeSpan::FromSeconds(-1.5); }});
    EXPECT_EQ(timerText(), "");
}

TEST_F(LimitedTimeOffers, AStreamWithNoOffersConfiguredSaysSoAndStaysEmpty) {
    // Both lists must be empty before the streams are made, because the warning is given when a
    // stream is created and not when its cycle opens.
    Get<LimitedTimeOfferSlotConfig>().slots.clear();
    Get<LimitedTimeOfferDefinitionConfig>().definitions.clear();
    streams = Get<LimitedTimeOfferFactory>().CreateFeatures(Get<RemoteConfig>());
    log.errors.clear();
    EXPECT_THAT(log.warnings,
                testing::Contains(testing::HasSubstr(
                    "lto_gear: no LTO slot/definition configs on RemoteConfig — feature will be empty.")));
    log.warnings.clear();
    // A cycle must still open without trouble on a stream that has nothing to sell.
    StartCycle("s1");
    EXPECT_THAT(Gear().GetCurrentCycleOffers(), testing::IsEmpty());
}

} // namespace
} // namespace vg
