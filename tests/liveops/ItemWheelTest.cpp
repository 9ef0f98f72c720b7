/*
 * Drives the item wheel event through its services, its stored data and its screens, and checks
 * what each spin, chest and purchase leaves behind. Most tests put wheel records into the remote
 * config, tell the feature directly that a season is active, spin through the service or by
 * tapping, and then read the repos, the log or the shown nodes. Changes to the records after boot
 * are followed by a reload, since the feature works from what it loaded. Progress belongs to the
 * season id: entering the same id again keeps chips and spins, a new id starts them afresh. Screen
 * tests also move time forward, because spins are recorded at the tap but shown only as the wheel
 * turns.
 */
#include "base/files/KeyValueSettings.h"
#include "config/remote/RemoteConfig.h"
#include "core/messages/OverlayMessages.h"
#include "core/messages/ShopMessages.h"
#include "core/text/Loc.h"
#include "core/text/LocKeys.h"
#include "core/util/SeededRandomService.h"
#include "data/events/ItemWheelDataRepo.h"
#include "data/events/LiveopsDataRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "data/quests/QuestsDataRepo.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldText.h"
#include "liveops/InstallLiveops.h"
#include "liveops/wheel/InstallItemWheel.h"
#include "liveops/wheel/ItemWheelBadge.h"
#include "liveops/wheel/ItemWheelChipPurchaseHandler.h"
#include "liveops/wheel/ItemWheelHandler.h"
#include "liveops/wheel/ItemWheelIntroHandler.h"
#include "liveops/wheel/ItemWheelLiveopsService.h"
#include "liveops/wheel/ItemWheelMessages.h"
#include "liveops/wheel/ItemWheelMilestoneRow.h"
#include "liveops/wheel/ItemWheelMilestoneService.h"
#include "liveops/wheel/ItemWheelPopup.h"
#include "liveops/wheel/ItemWheelQuestService.h"
#include "liveops/wheel/ItemWheelRenderer.h"
#include "liveops/wheel/ItemWheelService.h"
#include "liveops/wheel/ItemWheelThemes.h"
#include "meta/model/rewards/TooltipMessages.h"
#include "meta/screens/heroes/IHeroCardSource.h"
#include "meta/services/rewards/RewardFactory.h"
#include "meta/tutorial/FeatureUnlockService.h"
#include "tests/base/support/LogCapture.h"
#include "tests/liveops/support/SideModesFixture.h"
#include "tests/meta/support/RewardFields.h"
#include "tests/platform/support/PlatformFakes.h"
#include "ui/lobby/HeaderOverlay.h"
#include "ui/popups/PopupLoader.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace vg {
namespace {

using testing::ElementsAre;

/// Eight slots that pay 10 to 80 coins, the fourth never landing, and two milestones out of order.
ItemWheelFeatureConfig Wheel(std::string attachment = "wheel_rune", std::string theme = "rune") {
    // The weights are 1, 2, 3, 0, 5, 6, 7 and 8, so they total 32. Each slot pays a different
    // amount, which lets a test tell the slot from the coins paid: slot 4 pays 50.
    ItemWheelFeatureConfig config;
    config.attachmentName = std::move(attachment);
    config.themeKey = std::move(theme);
    for (int slot = 0; slot < 8; ++slot) config.slots.push_back({"coin", 10 * (slot + 1), slot == 3 ? 0 : slot + 1});
    // Tests address chests by their place in this list, not by their threshold: chest 0 needs ten
    // spins and chest 1 needs three.
    config.milestones = {{10, {{"gem", 5}, {"coin", 7}}}, {3, {{"gem", 1}}}};
    // No ids are given here; the loaded record carries ids made of type and tier, such as Kills_2.
    config.quests = {{.type = ChallengeType::Kills, .tier = 2, .target = 20},
                     {.type = ChallengeType::Login, .tier = 1, .target = 2}};
    return config;
}

// Installing happens in this base class so that it is finished before the members of the derived
// fixture are initialised, because those look the services up in the scope.
struct WithItemWheel : SideModesFixture {
    WithItemWheel() {
        InstallItemWheel(scope);
        InstallLiveops(scope);
    }
};

class ItemWheelTest : public WithItemWheel {
protected:
    ItemWheelTest() {
        // The records must be in place before Boot. The rune record comes first and the hero
        // record second, and tests reach them by these indexes.
        Get<ItemWheelRemoteConfig>().features = {Wheel(), Wheel("wheel_hero", "hero")};
        Boot();
    }

    // Reports the change from None to Active straight to the feature, with no scheduler between,
    // even when a season is already running. The same season with another attachment therefore
    // counts as a swap of the record, and a new season id as a new season.
    void Enter(std::string season, std::string attachment = "wheel_rune") {
        LiveopsCycleState cycle;
        cycle.liveOpsType = "item_wheel";
        // Copied here before the next statement moves the string away; swapping the two would
        // leave this id without its text.
        cycle.liveopsId = season;
        cycle.seasonId = std::move(season);
        cycle.attachmentName = std::move(attachment);
        cycle.eventEndTimestamp = 4'000'000'000;
        feature.OnStateChanged(LiveOpState::None, LiveOpState::Active, cycle);
    }
    /// The app starts again: the engine comes back from `None`, and the tables load again.
    void Reload(std::string season = "s1") {
        // The data repo is not cleared, so chips and spins of the season outlive the reload. The
        // listeners then receive the remote config as it stands now, which is how edited records
        // reach the feature.
        feature.OnStateChanged(LiveOpState::Active, LiveOpState::None, {});
        for (auto* listener : scope.GetAll<IBootstrapConfigurationCompleted>())
            listener->OnConfigCompleted(Tables(), Get<RemoteConfig>());
        // The attachment is left at its default, so a reload returns to the rune record even if
        // the hero one was running.
        Enter(std::move(season));
    }
    // A refused spin comes back as an empty list, so callers that need the spin to happen must
    // check its effects.
    std::vector<int> Spin(int count, int cost) {
        auto result = wheel.TrySpinWithChip(count, cost);
        return result ? result->slotIndices : std::vector<int>{};
    }

    ItemWheelLiveopsService& feature = Get<ItemWheelLiveopsService>();
    ItemWheelService& wheel = Get<ItemWheelService>();
    ItemWheelDataRepo& data = Get<ItemWheelDataRepo>();
};

TEST_F(ItemWheelTest, SlotsAreChosenByTheirShareOfTheWeight) {
    // The total is 8. Picks 0 to 2 fall in the first slot's share of 3, and pick 3 already belongs
    // to the third slot, because the middle one adds nothing to the running sum.
    const std::vector<ItemWheelSlotConfig> slots = {{"coin", 1, 3}, {"coin", 1, 0}, {"coin", 1, 5}};
    std::vector<int> chosen;
    for (int pick = 0; pick < 8; ++pick) chosen.push_back(ItemWheelService::SelectSlot(slots, pick));
    EXPECT_THAT(chosen, ElementsAre(0, 0, 0, 2, 2, 2, 2, 2)) << "a slot of weight 0 never lands";
}

TEST_F(ItemWheelTest, ChipsSpentAndRewardsFollowTheRolledSlotsOverFourSeeds) {
    for (std::string season : {"s1", "s2", "s3", "s4"}) {
        Enter(season);
        // For the second season on, this also shows that the 171 chips left by the season before
        // (1 + 200 - 30) are not carried over.
        EXPECT_EQ(data.GetData().chips, ItemWheelDataRepo::StartingChips) << season;
        data.AddChips(200);
        const std::int64_t coins = Get<InventoryDataRepo>().GetData().coins;
        std::int64_t expected = 0;
        for (int batch = 0; batch < 6; ++batch) {
            // Batches 0, 2 and 4 are single spins and 1, 3 and 5 are tens. That makes 3 + 30 = 33
            // spins for 3 + 27 = 30 chips, as a ten costs nine.
            const bool ten = batch % 2 == 1;
            auto result = wheel.TrySpinWithChip(ten ? 10 : 1, ten ? wheel.GetChipCostX10() : wheel.GetChipCostX1());
            ASSERT_TRUE(result) << season;
            ASSERT_EQ(result->slotIndices.size(), ten ? 10U : 1U);
            // Rewards and slots are parallel lists, one entry per spin, which the comparison by
            // index below needs.
            ASSERT_EQ(result->granted.size(), result->slotIndices.size());
            for (std::size_t spin = 0; spin < result->slotIndices.size(); ++spin) {
                const int slot = result->slotIndices[spin];
                EXPECT_NE(slot, 3) << "weight 0";
                EXPECT_EQ(result->granted[spin], Reward::Coin(10 * (slot + 1)));
                expected += 10 * (slot + 1);
            }
        }
        EXPECT_EQ(data.GetData().totalSpins, 33);
        EXPECT_EQ(data.GetData().totalChipsSpent, 3 * 1 + 3 * 9);
        EXPECT_EQ(data.GetData().chips, ItemWheelDataRepo::StartingChips + 200 - 30);
        EXPECT_EQ(Get<InventoryDataRepo>().GetData().coins, coins + expected);
    }
}

// Four batches of 1, 10, 1 and 10 spins, with reloads after the 11th and 12th, must read one
// unbroken sequence. A generator begun again at a reload or for each batch would repeat its first
// numbers.
TEST_F(ItemWheelTest, ASeasonsSpinsLandTheSameAcrossARestartAndBatches) {
    Enter("s1");
    data.AddChips(100);
    std::vector<int> landed = Spin(1, 1);
    for (int slot : Spin(10, 9)) landed.push_back(slot);
    Reload();
    for (int slot : Spin(1, 1)) landed.push_back(slot);
    Reload();
    for (int slot : Spin(10, 9)) landed.push_back(slot);

    // The n-th spin of the season takes the n-th number of its seed's sequence.
    const auto& slots = feature.GetActiveFeatureConfig()->slots;
    // One generator is drawn 22 times without a break, as the reference for the batches above. The
    // draws are bounded by the total weight, the same range that slot selection expects.
    SeededRandomService sequence(data.GetData().seed);
    std::vector<int> expected;
    for (int spin = 0; spin < 22; ++spin)
        expected.push_back(ItemWheelService::SelectSlot(slots, sequence.Next(ItemWheelService::TotalWeight(slots))));
    EXPECT_EQ(landed, expected);
}

TEST_F(ItemWheelTest, RefusedSpinsChangeNothing) {
    Enter("s1");
    data.AddChips(4);
    // This is a copy, not a reference, so that it still holds the old values when compared after
    // the refusals.
    const auto before = data.GetData();
    EXPECT_FALSE(wheel.TrySpinWithChip(1, 0)) << "a cost below 1";
    EXPECT_FALSE(wheel.TrySpinWithChip(0, 1));
    // Five chips are held, the starting one and the four added, against a cost of nine.
    EXPECT_FALSE(wheel.TrySpinWithChip(10, 9)) << "too few chips";
    // Four chips would be left over after a single spin, so from here only the state of the event
    // can refuse it.
    feature.OnStateChanged(LiveOpState::Active, LiveOpState::PendingComplete, {});
    EXPECT_FALSE(wheel.TrySpinWithChip(1, 1)) << "the event is over";
    EXPECT_EQ(data.GetData().chips, before.chips);
    EXPECT_EQ(data.GetData().totalSpins, 0);
    EXPECT_EQ(data.GetData().totalChipsSpent, 0);
    // No advert spin was claimed here, yet none is on offer once the season has left Active.
    EXPECT_FALSE(wheel.HasAdSpinAvailable());
}

// With a spin cost of 0, comparing chips with the cost would light the dot even at no chips. The
// dot must instead depend on holding at least one chip.
TEST_F(ItemWheelTest, TheBadgesDotIsLitByChipsHeldWhateverASpinCosts) {
    Get<ItemWheelRemoteConfig>().features.front().spinX1ChipCost = 0;
    Reload();
    data.MarkAdSpinClaimed();
    const ILobbyBadge& badge = Get<ItemWheelBadge>();
    // All the other reasons for the dot are gone at this point: no chest is reached and the advert
    // spin is marked as claimed.
    ASSERT_TRUE(data.SpendChips(data.GetData().chips));
    EXPECT_FALSE(badge.HasNotification()) << "no chips, nothing to claim and the advert used";
    data.AddChips(1);
    EXPECT_TRUE(badge.HasNotification());
}

// The lobby asks every frame; a theme that the registry lacks is told once as the badge comes into sight.
TEST_F(ItemWheelTest, TheBadgeLooksItsIconUpAsItComesIntoSight) {
    Get<ItemWheelRemoteConfig>().features = {Wheel("wheel_rune", "nowhere")};
    Reload();
    ILobbyBadge& badge = Get<ItemWheelBadge>();
    // Made after the reload, so that it counts only what the badge itself logs. The name hides the
    // fixture's own log within this test.
    LogCapture log;
    for (int frame = 0; frame < 3; ++frame) {
        // Visibility is asked before the icon in each round, in the order that the icon lookup
        // depends on.
        ASSERT_TRUE(badge.IsVisible());
        EXPECT_EQ(badge.Icon(), Get<ItemWheelThemeRegistry>().defaultTheme.badgeIcon);
    }
    EXPECT_EQ(std::ranges::count_if(log.warnings,
                                    [](const std::string& line) { return line.find("nowhere") != std::string::npos; }),
              1);
}

TEST_F(ItemWheelTest, MilestonesPayTheirChestsOnce) {
    // Eleven chips will be held after the next addition, of which three single spins use three.
    Enter("s1");
    auto& milestones = Get<ItemWheelMilestoneService>();
    data.AddChips(10);
    Spin(1, 1);
    Spin(1, 1);
    EXPECT_EQ(milestones.GetClaimableCount(), 0);
    // A chest that is merely out of reach does not hold the event open; only one that is reached
    // and unclaimed does.
    EXPECT_TRUE(feature.ShouldComplete());
    Spin(1, 1);
    EXPECT_EQ(milestones.GetState(1), ItemWheelMilestoneState::Claimable) << "exactly the required spins";
    EXPECT_FALSE(feature.ShouldComplete()) << "a reached chest holds the event open";
    // Read before the first claim, so the later total covers both chests: 1 gem from the
    // three-spin chest and 5 from the ten-spin one.
    const std::int64_t gems = Get<InventoryDataRepo>().GetData().gems;
    EXPECT_THAT(*milestones.TryClaim(1), ElementsAre(Reward::Gem(1)));
    EXPECT_FALSE(milestones.TryClaim(1));
    EXPECT_FALSE(milestones.TryClaim(0)) << "not reached";

    // Eight chips are left, one short of a ten-spin. After it the total is 13 spins, past the
    // threshold of chest 0.
    data.AddChips(9);
    Spin(10, 9);
    // Chest 1 is already claimed, so only the contents of chest 0 come back, in the order of the
    // record.
    EXPECT_THAT(milestones.ClaimAllAccessible(), ElementsAre(Reward::Gem(5), Reward::Coin(7)));
    EXPECT_TRUE(milestones.ClaimAllAccessible().empty());
    EXPECT_EQ(Get<InventoryDataRepo>().GetData().gems, gems + 6);
    EXPECT_TRUE(feature.ShouldComplete());

    Enter("s2");
    EXPECT_EQ(milestones.GetState(1), ItemWheelMilestoneState::Locked) << "a new season starts the track again";
    EXPECT_EQ(milestones.GetTotalSpins(), 0);
}

TEST_F(ItemWheelTest, AClaimedTaskIsToldInTheLogButNotReported) {
    Enter("s1");
    // Reaches the target of 20 exactly, which is enough for a claim.
    Get<QuestsDataRepo>().AddValue(ChallengeType::Kills, 20);
    auto& tasks = Get<ItemWheelQuestService>();
    LogCapture log;
    ASSERT_TRUE(tasks.TryClaim(tasks.GetAllQuests().at(0)));
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("[ItemWheelQuest] Claimed Kills_2")));
    EXPECT_TRUE(Analytics().Named("quests").empty());
}

TEST_F(ItemWheelTest, SeasonsKeepTheirProgressAndDressTheHeroTheme) {
    std::vector<ReplaceRewardIconCommand> icons;
    // The list is declared before the subscription, so the subscription is destroyed first and its
    // callback cannot outlive the list it writes to.
    auto route = Get<Router>().Subscribe<ReplaceRewardIconCommand>(
        [&icons](const ReplaceRewardIconCommand& command) { icons.push_back(command); });
    feature.OnSessionReady({}, 0);

    Enter("s1");
    data.AddChips(5);
    EXPECT_FALSE(feature.IsHeroWheelOpenable());
    // The season id is the same, so this swaps the record under a running season: the chips stay
    // at six while the theme changes.
    Enter("s1", "wheel_hero");
    EXPECT_EQ(data.GetData().chips, ItemWheelDataRepo::StartingChips + 5) << "a swap keeps the progress";
    EXPECT_TRUE(feature.IsHeroWheelOpenable());
    ASSERT_FALSE(icons.empty());
    EXPECT_EQ(icons.back().rewardKey, "EventWheelChipIcon");
    EXPECT_EQ(icons.back().replacementSprite, "icons/event_wheel_chip_hero");

    feature.OnStateChanged(LiveOpState::Active, LiveOpState::PendingComplete, {});
    // An empty sprite name in the command is what withdraws the replacement for the chip icon.
    EXPECT_TRUE(icons.back().replacementSprite.empty()) << "the end of the event takes the theme back";
    EXPECT_EQ(feature.GetTimeStatus().State, EventTimeState::Completed);

    const auto& quests = feature.GetActiveFeatureConfig()->quests;
    EXPECT_EQ(quests.front().id, "Kills_2") << "a wheel task's id is its type and tier";
}

TEST_F(ItemWheelTest, ItsLogTellsEachLoadItsDroppedTasksANewSeasonAndASwap) {
    // The hero record now has three tasks, one of a type that no enumerator names. Only that task
    // is dropped, and the record still counts among the two loaded.
    Get<ItemWheelRemoteConfig>().features[1].quests.push_back({.type = static_cast<ChallengeType>(9999)});
    // Capturing starts before the reload, because the lines about loading are written during it.
    LogCapture log;
    Reload("s7");
    // Only the attachment differs from the season just entered, so a swap is logged and not a
    // second new season.
    Enter("s7", "wheel_hero");
    const auto told = [&](const char* line) { return testing::Contains(testing::HasSubstr(line)); };
    EXPECT_THAT(log.lines, told("[ItemWheel] Skipped 1 quest(s) with unknown ChallengeType"));
    EXPECT_THAT(log.lines, told("[ItemWheel] Loaded 2 feature config(s)"));
    EXPECT_THAT(log.lines, told("[ItemWheel] New season activated: s7 (attachment: wheel_rune)"));
    EXPECT_THAT(log.lines, told("[ItemWheel] Config swapped for season: s7 (new attachment: wheel_hero)"));
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(ItemWheelTest, TheHeroScreenLeadsToTheWheelOnlyWhileItsHeroThemeRuns) {
    // The card sources come as a list of interfaces, so the right one is picked by the place it
    // describes.
    IHeroCardSource* source = nullptr;
    for (IHeroCardSource* each : scope.GetAll<IHeroCardSource>())
        if (each->Describe().place == HeroCardPlace::HeroWheel) source = each;
    ASSERT_NE(source, nullptr);

    Enter("s1");
    EXPECT_FALSE(source->IsActive());
    // A missing refusal turns into an empty command, so the test fails on the text instead of
    // reading an empty optional.
    EXPECT_EQ(source->Refusal().value_or(ShowGlobalInfoCommand{}).text, Loc::Get("GetHeroCards/HeroWheelIsNotActive"))
        << "a season of another theme runs the wheel, but not for hero cards";
    Enter("s1", "wheel_hero");
    EXPECT_TRUE(source->IsActive());
    // The hero theme is running now, so the only ground for refusal left is the time that cannot
    // be trusted.
    Clock().trusted = false;
    EXPECT_EQ(source->Refusal().value_or(ShowGlobalInfoCommand{}).text,
              Loc::Get(LocKeys::PleaseCheckYourInternetConnection));
    Clock().trusted = true;
    EXPECT_FALSE(source->Refusal());
    source->Open();
    Settle();
    EXPECT_TRUE(TryFindShown("Popup_ItemWheel"));
}

// A season whose record is not in force is still greeted, once, in the words of the first theme; closing the intro
// opens no wheel.
TEST_F(ItemWheelTest, ASeasonWithoutItsRecordIsGreetedOnceInTheFirstThemesWords) {
    // No loaded record has this attachment, so the season runs with a null config, and code that
    // reads it must allow for that.
    Enter("s9", "wheel_gone");
    ASSERT_EQ(feature.GetActiveFeatureConfig(), nullptr);
    const auto intro = Factory<ItemWheelIntroHandler>(scope).Execute();
    RunSeconds(1);
    // The flag carries the season id in its key and is already set while the intro is still open,
    // before any button is tapped.
    EXPECT_TRUE(Get<KeyValueSettings>().GetBool("ItemWheelIntroShown_s9"));
    ASSERT_TRUE(TryFindShown("Popup_ItemWheelIntro"));
    EXPECT_EQ(TextOf("Popup_ItemWheelIntro/eventNameText"), Loc::Get("ItemWheel/rune/IntroTitle"));
    TapOn("Popup_ItemWheelIntro/closeButton");
    Settle();
    // Closing the popup is what ends the pending intro flow.
    EXPECT_FALSE(intro.IsPending());
    EXPECT_FALSE(TryFindShown("Popup_ItemWheel"));
}

TEST_F(ItemWheelTest, TheWheelsRewardsArePaidOnlyWhileASeasonRuns) {
    const FeatureUnlockService& features = Get<FeatureUnlockService>();
    // Checked before any season is entered: installing and booting the wheel is not enough to
    // unlock the name.
    EXPECT_FALSE(features.IsFeatureUnlocked("RuneWheel"));
    Enter("s1");
    EXPECT_TRUE(features.IsFeatureUnlocked("RuneWheel"));
    EXPECT_FALSE(features.IsFeatureUnlocked("runeWheel")) << "a name matches only as the settings spell it";
    feature.OnStateChanged(LiveOpState::Active, LiveOpState::None, {});
    EXPECT_FALSE(features.IsFeatureUnlocked("RuneWheel"));
}

TEST_F(ItemWheelTest, ARecordWithoutEightSlotsStaysLocked) {
    ItemWheelFeatureConfig short_ = Wheel("wheel_short");
    // Seven slots remain, one fewer than the wheel has places for.
    short_.slots.pop_back();
    Get<ItemWheelRemoteConfig>().features = {Wheel(), short_};
    Reload();
    // Exactly one error must be logged for the short record and none for the whole one. The
    // exchange also empties the fixture's list.
    EXPECT_EQ(std::exchange(log.errors, {}).size(), 1U);
    EventContext window;
    // Only the attachment name is filled in, so the lock is decided by looking up the record that
    // belongs to it.
    window.attachmentName = "wheel_short";
    EXPECT_TRUE(feature.IsLocked(window));
}

TEST_F(ItemWheelTest, NotificationsSpeakInTheSeasonsTheme) {
    auto& notifications = Get<FakeNotifications>();
    // The theme key is not in the registry, so this record shows which words come from the record
    // itself and which are the general ones.
    ItemWheelFeatureConfig worded = Wheel("wheel_worded", "mystery");
    worded.notificationEndingTitle = "Ending, in the record's words";
    Get<ItemWheelRemoteConfig>().features = {Wheel(), Wheel("wheel_hero", "hero"), worded, Wheel("wheel_blank", "")};
    Reload();
    constexpr std::int64_t Hour = 3600;
    const EventContext window{
        .state = EventState::Active, .cycleStart = 0, .eventEnd = 72 * Hour, .nextCycleStart = 96 * Hour};
    // Each call swaps the attachment within one season and emits the event by hand. The results
    // stay at three entries from call to call, so new notices replace earlier ones under the same
    // ids instead of piling up.
    const auto titles = [&](std::string attachment) {
        Enter("s1", std::move(attachment));
        feature.OnSessionReadyEvent.Emit(window, 0);
        std::vector<std::string> shown;
        for (const auto& [id, notice] : notifications.scheduled)
            shown.push_back(fmt::format("{} {}", id, notice.title));
        return shown;
    };
    // The hero theme changes only the title of 4006; the other two read the same as for a wheel
    // without a theme.
    EXPECT_THAT(titles("wheel_hero"),
                ElementsAre("4006 The Hero Wheel is spinning!", "4007 The Prize Wheel is ending soon",
                            "4008 Last chance on the Prize Wheel!"));
    // The record words only the ending notice, so 4007 takes its text and the other two fall back
    // separately.
    EXPECT_THAT(titles("wheel_worded"),
                ElementsAre("4006 The Prize Wheel is spinning!", "4007 Ending, in the record's words",
                            "4008 Last chance on the Prize Wheel!"));
    // An empty theme key names no theme: not the rune wheel's words.
    EXPECT_THAT(titles("wheel_blank"),
                ElementsAre("4006 The Prize Wheel is spinning!", "4007 The Prize Wheel is ending soon",
                            "4008 Last chance on the Prize Wheel!"));
}

// The target is the rest angle minus six turns, except that slot 0 takes five. Slot 3 rests at 135
// degrees, and 135 - 2160 = -2025, which wraps back to 135.
TEST(ItemWheelGeometry, ASpinTurnsFiveTimesBackwardsAndRestsOnItsSlot) {
    for (int slot = 0; slot < ItemWheelRenderer::SlotCount; ++slot) {
        const float target = ItemWheelRenderer::TargetAngle(slot);
        EXPECT_LE(target, -1800) << slot;
        // The bound is strict, so no slot turns six whole times.
        EXPECT_GT(target, -2160) << slot;
        EXPECT_FLOAT_EQ(Repeat(target, 360), ItemWheelRenderer::RestAngle(slot)) << slot;
    }
    EXPECT_FLOAT_EQ(ItemWheelRenderer::TargetAngle(0), -1800) << "exactly five turns";
    EXPECT_FLOAT_EQ(ItemWheelRenderer::TargetAngle(3), -2025);
}

// At a threshold the bar stands at that chest's position, 0.3 for 10 spins, but at the last one it
// fills to 1 and not 0.8. At 15 spins it is midway between 0.3 and 0.8. At 5 it is 0.125, less
// than half of 0.3, so the first stretch is not a straight line to the chest's centre.
TEST(ItemWheelMilestoneRowTest, TheBarEndsAtAReachedChestAndRunsBetweenTheOthers) {
    const int thresholds[] = {10, 20};
    const float positions[] = {0.3f, 0.8f};
    const std::pair<int, float> cases[] = {{0, 0}, {5, 0.125f}, {10, 0.3f}, {15, 0.55f}, {20, 1}, {99, 1}};
    for (auto [spins, fill] : cases)
        EXPECT_NEAR(ItemWheelMilestoneRow::Progress(thresholds, positions, spins), fill, 1e-5f) << spins;
    // Two thresholds with a single position cannot be matched up, and the result is an empty bar
    // instead of a read past the end.
    EXPECT_EQ(ItemWheelMilestoneRow::Progress(thresholds, std::span(positions).first(1), 15), 0) << "mismatched";
}

/// The wheel open in the menu, with its popups.
class ItemWheelScreenTest : public ItemWheelTest {
protected:
    // Leaves each screen test with a running rune season, one chip and 99 gems.
    ItemWheelScreenTest() {
        feature.OnSessionReady({}, 0);
        Enter("s1");
        // Adds the difference to the current balance, so the total is 99 whatever the player
        // starts with.
        Get<InventoryDataRepo>().AddGems(99 - Get<InventoryDataRepo>().GetData().gems);
    }
    void Open() {
        // Goes through the handler, not a tapped badge. The extra second lets the popup finish
        // opening before a test taps on it.
        Factory<ItemWheelHandler>(scope).Execute();
        Settle();
        RunSeconds(1);
    }
    // The index follows the order of the record, so chest 1 is the one for three spins.
    bool ChestGlows(int index) { return TryFindShown(fmt::format("chest{}/stepGlow", index)) != nullptr; }
};

TEST_F(ItemWheelScreenTest, ASlotOfAPieceOrARuneThatTheTablesDontKnowShowsNoReward) {
    auto& slots = Get<ItemWheelRemoteConfig>().features[0].slots;
    slots[2].rewardType = "eqp_retired_epic";
    slots[5].rewardType = "rune_retired_rare";
    // A known piece beside the two unknown ones shows that it is the missing table entry, not the
    // kind of reward, that hides the icon.
    slots[6].rewardType = "eqp_pistol_epic";
    Reload();
    Open();
    std::vector<bool> shown;
    for (const auto& scene : Get<Stage>().Scenes())
        scene->Root().ForEachInTree([&](Node& node) {
            // Nodes are visited in slot order, so the position in the list is the slot number:
            // slots 2 and 5 are the hidden ones. Nodes of the same name without an icon are passed
            // over.
            if (node.Name() == "slot" && node.TryFind("icon")) shown.push_back(node.Find("icon").IsActiveSelf());
        });
    EXPECT_THAT(shown, ElementsAre(true, true, false, true, true, false, true, true));
}

// A draw lies in its case and a rune in its frame, under the icon.
TEST_F(ItemWheelScreenTest, ADrawLiesInItsCaseAndARuneInItsFrameUnderTheIcon) {
    auto& slots = Get<ItemWheelRemoteConfig>().features[0].slots;
    // Covers the kinds one by one: a random draw, a rune, a random draw of the higher grade, and
    // gems, which have nothing under them.
    slots[0].rewardType = "randomEpicBoots";
    slots[1].rewardType = "rune_scholar_epicplus1";
    slots[2].rewardType = "randomEpicSgradeEquipment";
    slots[3].rewardType = "gem";
    Reload();
    Open();
    std::vector<std::pair<bool, std::string>> shown;
    for (const auto& scene : Get<Stage>().Scenes())
        scene->Root().ForEachInTree([&](Node& node) {
            if (node.Name() != "slot" || !node.TryFind("case")) return;
            const Node& under = node.Find("case");
            const Sprite* sprite = under.Get<SpriteRenderer>().GetSprite();
            // A hidden node and a missing sprite both give an empty name, so a slot with nothing
            // underneath reads the same either way.
            shown.emplace_back(node.Find("icon").IsActiveSelf(),
                               under.IsActiveSelf() && sprite ? std::string(sprite->name) : std::string());
        });
    // The size is asserted first, because the checks below index into the list.
    ASSERT_EQ(shown.size(), 8u);
    EXPECT_EQ(shown[0], std::pair(true, std::string("icons/case")));
    EXPECT_EQ(shown[1], std::pair(true, std::string("runes/frame_iron_purple")));
    EXPECT_EQ(shown[2], std::pair(true, std::string("icons/case_s_grade")));
    EXPECT_EQ(shown[3], std::pair(true, std::string()));
}

// Each slot reads "x" and the compact amount, one included; a piece of gear reads one whatever its count.
TEST_F(ItemWheelScreenTest, TheTitleIsTheThemesOrElseTheSeasonsOwn) {
    auto& config = Get<ItemWheelRemoteConfig>().features[0];
    struct Case {
        std::string theme, seasonTitle, shown;
    };
    // The theme's title wins when the theme is known. Otherwise the season's own title is used,
    // and with neither the text is empty.
    const Case cases[] = {{"rune", "", "Rune Wheel"},
                          {"unthemed", "Sunken Spin", "Sunken Spin"},
                          {"unthemed", "", ""},
                          {"", "Sunken Spin", "Sunken Spin"}};
    for (const auto& [theme, seasonTitle, shown] : cases) {
        config.themeKey = theme;
        config.introTitle = seasonTitle;
        Reload();
        Open();
        EXPECT_EQ(TextOf("Popup_ItemWheel/titleText"), shown) << theme << " " << seasonTitle;
        // The popup is closed in each round, so that the next one opens afresh with the reloaded
        // record.
        TapOn("Popup_ItemWheel/closeButton");
        Settle();
        RunSeconds(1);
    }
}

TEST_F(ItemWheelScreenTest, ASlotReadsXAndItsCompactAmountAndAPieceReadsOne) {
    auto& slots = Get<ItemWheelRemoteConfig>().features[0].slots;
    slots[0].rewardType = "eqp_pistol_epic";
    // The count of 3 must not show: the slot of the pistol reads x1, while the coin slot of 25000
    // keeps its amount in short form.
    slots[0].amount = 3;
    slots[1].amount = 1;
    slots[2].amount = 25000;
    Reload();
    Open();
    std::vector<std::string> amounts;
    for (const auto& scene : Get<Stage>().Scenes())
        scene->Root().ForEachInTree([&](Node& node) {
            // A hidden amount is kept as an empty string, so the list still has one entry per
            // slot.
            if (node.Name() == "slot" && node.TryFind("amount"))
                amounts.push_back(node.Find("amount").IsActiveSelf() ? node.Find<WorldText>("amount").Text() : "");
        });
    ASSERT_EQ(amounts.size(), 8u);
    EXPECT_EQ(amounts[0], "x1");
    EXPECT_EQ(amounts[1], "x1");
    EXPECT_EQ(amounts[2], "x25K");
}

TEST_F(ItemWheelScreenTest, ATenSpinShowsItsMilestoneOnlyOnceTheSpinThatReachesItHasTurned) {
    // Ten chips are held with the starting one, and the button reads chips held over cost.
    data.AddChips(9);
    Open();
    EXPECT_EQ(TextOf("spinX10Button/priceText"), "10/9");
    TapOn("spinX10Button");
    EXPECT_EQ(data.GetData().totalSpins, 10) << "paid and recorded before the wheel turns";
    // Nine of the ten chips are gone at the tap, while the screen still counts from zero.
    EXPECT_EQ(data.GetData().chips, 1);
    EXPECT_EQ(TextOf("totalSpinsText"), "0");

    // Four seconds a spin and a second and a half between: the chest of three spins lights with the third.
    RunSeconds(4.2f + 5.5f);
    // At 9.7 seconds two spins have ended, at 4 and at 9.5 seconds.
    EXPECT_EQ(TextOf("totalSpinsText"), "2");
    EXPECT_FALSE(ChestGlows(1));
    // This brings the time to 15.2 seconds, just after the third spin ended at 15.
    RunSeconds(5.5f);
    EXPECT_EQ(TextOf("totalSpinsText"), "3");
    EXPECT_TRUE(ChestGlows(1));

    // A tap while the wheel turns shows the last slot at once, and the rewards of the batch.
    RunSeconds(1.5f);
    // At 16.7 seconds the fourth spin, begun at 16.5, is still turning. The tap skips the
    // remaining ones and changes only the display, as all ten were recorded at the start.
    TapOn("tapToContinueButton");
    Settle();
    EXPECT_EQ(TextOf("totalSpinsText"), "10");
    EXPECT_TRUE(TryFindShown("Popup_Reward"));
    EXPECT_EQ(Shown("Popup_ItemWheel/stage").Get<ItemWheelRenderer>().State(), WheelVisualState::RewardFinal);
}

TEST_F(ItemWheelScreenTest, TheHeaderStaysInFrontOfTheWheelWhoeverOpensIt) {
    // Each entry is one change, so the exact list also catches a header raised twice or never let
    // go.
    std::vector<bool> raised;
    const Subscription listening =
        Get<HeaderOverlay>().OnRaisedChanged.Subscribe([&raised](bool up, bool) { raised.push_back(up); });
    Open();
    EXPECT_THAT(raised, ElementsAre(true)) << "opened as the season's intro opens it, with no badge tapped";
    TapOn("Popup_ItemWheel/closeButton");
    Settle();
    EXPECT_THAT(raised, ElementsAre(true, false));

    // The popup raises it as it shows and lets it go as it hides, whatever runs it.
    auto* popup = Get<PopupLoader>().GetOrLoad<ItemWheelPopup>();
    // Shown directly with empty data and without the handler, which proves that raising the header
    // belongs to the popup itself.
    ASSERT_TRUE(popup && popup->Show({}));
    Settle();
    EXPECT_THAT(raised, ElementsAre(true, false, true));
    popup->Hide();
    Settle();
    EXPECT_THAT(raised, ElementsAre(true, false, true, false));
}

TEST_F(ItemWheelScreenTest, ALockedChestsBubbleGivesWayToAnothersAndClosesOnTheRow) {
    Open();
    // No spins have been made, so both chests are locked and a tap opens a bubble instead of
    // claiming.
    TapOn("chest0/stepButton");
    EXPECT_TRUE(TryFindShown("chest0/tooltipView"));
    TapOn("chest1/stepButton");
    EXPECT_FALSE(TryFindShown("chest0/tooltipView"));
    EXPECT_TRUE(TryFindShown("chest1/tooltipView"));
    TapOn("chest1/stepButton");
    EXPECT_FALSE(TryFindShown("chest1/tooltipView")) << "a second tap on the same chest closes it";

    // Opens a bubble again, since the backdrop is only there to tap while one is open.
    TapOn("chest0/stepButton");
    TapOn("tooltipBackdrop");
    EXPECT_FALSE(TryFindShown("chest0/tooltipView")) << "a tap on the row beside the chests closes it";
    EXPECT_FALSE(TryFindShown("tooltipBackdrop"));
    // The one starting chip pays for this spin.
    TapOn("spinX1Button");
    EXPECT_EQ(data.GetData().totalSpins, 1) << "the spin buttons stay in reach";
}

TEST_F(ItemWheelScreenTest, ARedrawOfTheChestsClosesAnOpenBubble) {
    Open();
    TapOn("chest0/stepButton");
    ASSERT_TRUE(TryFindShown("chest0/tooltipView"));
    ItemWheelMilestoneRowData row;
    // The row gets the same thresholds as before, so the bubble closes because of the redraw and
    // not because of a change in the chests.
    for (const auto& step : Get<ItemWheelMilestoneService>().GetSteps()) row.steps.push_back({step.spinsRequired});
    Shown("Popup_ItemWheel").Get<ItemWheelPopup>().ShowMilestones(row);
    EXPECT_FALSE(TryFindShown("chest0/tooltipView"));
}

TEST_F(ItemWheelScreenTest, ARedrawOfAClaimableChestStartsItsGlowAndShakeAgain) {
    Open();
    ItemWheelMilestoneRowData row;
    for (const auto& step : Get<ItemWheelMilestoneService>().GetSteps()) row.steps.push_back({step.spinsRequired});
    // Only the row's data says Claimable; the milestone service still has no spins. This tests the
    // drawing alone.
    row.steps[0].state = EventMilestoneState::Claimable;
    ItemWheelPopup& popup = Shown("Popup_ItemWheel").Get<ItemWheelPopup>();
    popup.ShowMilestones(row);
    RunSeconds(0.5f);
    Node& glow = Shown("chest0/stepGlow");
    // Confirms that the animation has moved away from its start, as otherwise the reset below
    // would prove nothing.
    ASSERT_GT(glow.Scale().x, 0.95f);
    // The node found above is read again after this redraw, so redrawing must keep the chest's
    // nodes and not build new ones.
    popup.ShowMilestones(row);
    EXPECT_FLOAT_EQ(glow.Scale().x, 0.9f);
    EXPECT_FLOAT_EQ(glow.Alpha(), 0.3f);
    EXPECT_TRUE(TryFindShown("chest0/stepOutline"));
}

TEST_F(ItemWheelScreenTest, TooFewChipsOfferTheMissingOnesAndSpinNothing) {
    Open();
    TapOn("spinX10Button");
    Settle();
    ASSERT_TRUE(TryFindShown("Popup_EventPurchase"));
    EXPECT_EQ(TextOf("Popup_EventPurchase/quantityText"), "8") << "nine needed, one held";
    EXPECT_EQ(data.GetData().totalSpins, 0);

    // 8 chips at 300 gems each, with 99 gems: the shop's offer of gems, and nothing bought.
    const auto& shortfalls = Record<ShowInsufficientCurrencyCommand>();
    // Recording began before this tap, so the command is caught when it is published.
    TapOn("Popup_EventPurchase/purchaseButton");
    Settle();
    ASSERT_EQ(shortfalls.size(), 1U);
    // The command carries the full price of 8 x 300 gems, not the 2301 still missing.
    EXPECT_EQ(shortfalls.front().required, 2400);
    EXPECT_EQ(Get<InventoryDataRepo>().GetData().gems, 99);
    EXPECT_EQ(data.GetData().chips, 1);
}

// The gems are 99 + 1000 = 1099, and three chips at 100 leave 799. A refused purchase returns 0
// and touches neither balance.
TEST_F(ItemWheelScreenTest, ChipsAreSoldOnlyAtPricesThatAddUp) {
    auto purchase = Factory<ItemWheelChipPurchaseHandler>(scope).Create();
    Get<InventoryDataRepo>().AddGems(1'000);
    EXPECT_EQ(purchase->TryExecutePurchase(3, 100), 3);
    EXPECT_EQ(Get<InventoryDataRepo>().GetData().gems, 799);
    EXPECT_EQ(data.GetData().chips, 4);
    // Either negative factor gives a total of -500, which would pay gems out if it were spent.
    // Fifty times the largest int does not fit in 32 bits and would wrap to -50.
    for (auto [quantity, cost] : {std::pair{-5, 100}, {5, -100}, {0, 100}, {50, std::numeric_limits<int>::max()}})
        EXPECT_EQ(purchase->TryExecutePurchase(quantity, cost), 0) << quantity << " at " << cost;
    EXPECT_EQ(Get<InventoryDataRepo>().GetData().gems, 799) << "a negative or wrapped total never pays";
    EXPECT_EQ(data.GetData().chips, 4);
}

TEST_F(ItemWheelScreenTest, TheEventsEndClosesTheWheelMidSpinWithoutAWord) {
    data.AddChips(1);
    Open();
    TapOn("spinX1Button");
    // One second into a turn of four, so the season ends while the wheel is moving.
    RunSeconds(1);
    const auto& notes = Record<ShowGlobalInfoCommand>();
    feature.OnStateChanged(LiveOpState::Active, LiveOpState::PendingComplete, {});
    Settle();
    EXPECT_FALSE(TryFindShown("Popup_ItemWheel"));
    EXPECT_TRUE(notes.empty());
    EXPECT_EQ(data.GetData().totalSpins, 1) << "the spin was paid before it turned";
    // Long enough for the turn to have finished if anything were still playing.
    RunSeconds(5);
    EXPECT_FALSE(TryFindShown("Popup_Reward")) << "nothing plays on after the close";
}

TEST_F(ItemWheelScreenTest, TheEventsEndIsAnnouncedOnceAndClosesTheTaskListTheInfoAndTheWheel) {
    Open();
    // Counts from here, so it includes the command that the test publishes itself.
    const auto& ended = Record<ItemWheelEventEndedCommand>();
    TapOn("questsButton");
    Settle();
    ASSERT_TRUE(TryFindShown("Popup_ItemWheelQuest"));
    // Publishing the command without ending the season separates its effect: the task list listens
    // to it, while the wheel stays open.
    Get<Router>().Publish(ItemWheelEventEndedCommand{});
    Settle();
    EXPECT_FALSE(TryFindShown("Popup_ItemWheelQuest")) << "the task list closes on the command alone";
    EXPECT_TRUE(TryFindShown("Popup_ItemWheel"));

    TapOn("infoButton");
    Settle();
    ASSERT_TRUE(TryFindShown("Popup_EventInfo"));
    feature.OnStateChanged(LiveOpState::Active, LiveOpState::PendingComplete, {});
    Settle();
    // One command came from the test and one from the wheel at the real end of the season.
    EXPECT_EQ(ended.size(), 2U) << "the wheel announces the end once";
    EXPECT_FALSE(TryFindShown("Popup_EventInfo"));
    EXPECT_FALSE(TryFindShown("Popup_ItemWheel"));
}

} // namespace
} // namespace vg
