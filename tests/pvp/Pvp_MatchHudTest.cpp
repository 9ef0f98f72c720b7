/*
 * Drives the match HUD by its buttons and reads back what its nodes, labels and images show. The
 * fixture adds the controller to the HUD prefab, then each test feeds it a result, a failed
 * submission or the line-ups of both sides. Result tests take their waiting times from the same
 * flow settings that the controller was given, so they follow a change of those durations. Tests
 * of the pause rows, team panels and learned skills call Initialize first, with a match started
 * from a record.
 */
#include "base/files/AssetFiles.h"
#include "base/records/Records.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/world/Camera.h"
#include "pvp/scene/Pvp_MatchHudController.h"
#include "pvp/setup/Pvp_MatchLoader.h"
#include "tests/pvp/support/PvpFixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <limits>
#include <tuple>

namespace vg {
namespace {

// The settings, camera and HUD node come before the controller because its construction uses all
// three.
class Pvp_MatchHudTest : public PvpFixture {
protected:
    // Fires the click signal directly, without a pointer or any test of whether the button can be
    // seen. That is what lets a test press a button of a dialog that has already closed.
    void Press(std::string_view button) { hud.Find<Button>(button).OnClick.Emit(); }
    // Reads the node's own switch only: a node that is on under a parent that is off still counts
    // as shown.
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
    // The second press stands for a double tap, and the callback must not run again.
    Press("confirmButton");
    EXPECT_EQ(confirms, 1);

    int retries = 0;
    int abandons = 0;
    // Declared before it is assigned because the lambda hands itself on as the next retry. It
    // captures these locals by reference, so they have to live as long as the dialog may call it.
    std::function<void()> failAgain;
    failAgain = [&] {
        ++retries;
        controller.ShowSubmitFailed(failAgain, [&abandons] { ++abandons; });
    };
    controller.ShowSubmitFailed(failAgain, [&abandons] { ++abandons; });
    ASSERT_TRUE(Shows("submitFailed"));
    Press("retryButton"); // A retry that fails at once shows the dialog again.
    EXPECT_EQ(retries, 1);
    // The dialog is opened again from inside its own retry callback. Closing it after that
    // callback instead of before would hide the new one, and the player would be left without an
    // answer to give.
    EXPECT_TRUE(Shows("submitFailed"));
    Press("abandonButton");
    EXPECT_EQ(abandons, 1);
    EXPECT_FALSE(Shows("submitFailed"));
    Press("retryButton"); // An answer counts once.
    EXPECT_EQ(retries, 1);
}

TEST_F(Pvp_MatchHudTest, TheResultShowsEachSidesChangeInItsColourAndCountsItIntoTheRating) {
    controller.ShowMatchResult({.victory = true,
                                .player = {.rating = 1000, .ratingWinDelta = 25, .ratingLossDelta = 30},
                                .opponent = {.rating = 980, .ratingWinDelta = 20, .ratingLossDelta = 18}},
                               [] {});
    const auto text = [this](std::string_view label) { return hud.Find<Label>(label).Text(); };
    // Once the panel is open the count hasn't begun, so the old ratings stand beside the changes.
    // The player won and shows its win change, +25; the opponent lost and shows its loss change of
    // 18 with the sign turned.
    RunSeconds(flow.resultOpenDuration);
    EXPECT_EQ(std::tuple(text("blueRating"), text("blueDelta"), text("redRating"), text("redDelta")),
              std::tuple("1000", "+25", "980", "-18"));
    EXPECT_NE(hud.Find<Label>("blueDelta").GetColor(), hud.Find<Label>("redDelta").GetColor());
    // Runs past the end of the count, with 0.1 s to spare: 1000 + 25 gives 1025 and 980 - 18 gives
    // 962. The changes are hidden by then, as they are now part of the ratings.
    RunSeconds(flow.ratingCountDelay + flow.ratingCountDuration + 0.1f);
    EXPECT_EQ(std::tuple(text("blueRating"), text("redRating")), std::tuple("1025", "962"));
    EXPECT_FALSE(Shows("blueDelta") || Shows("redDelta"));
}

// Ratings and their changes at the limits of an int, as a record read by the game gives them: the count-up stays
// within an int all the way, both ways.
TEST_F(Pvp_MatchHudTest, TheResultCountsRatingsAtTheLimitsOfAnIntOnByTheirChanges) {
    constexpr int Top = std::numeric_limits<int>::max();
    constexpr int Bottom = std::numeric_limits<int>::min();
    PvpMatchDto written = LoadRecord();
    written.playerSide->rating = Top;
    written.opponentSide->rating = Bottom;
    for (PvpSideDto* side : {&*written.playerSide, &*written.opponentSide}) {
        side->ratingWinDelta = Top;
        side->ratingLossDelta = Top;
    }
    // The record goes out to text and back through the loader, which holds ratings and changes to
    // its own limits. The expected sums below are therefore built from the loader's limits and not
    // from those of an int.
    const auto record = Pvp_MatchLoader(Tables(), Get<AssetFiles>(), "none.json", ToJsonText(written)).Load();
    ASSERT_TRUE(record);
    const auto identity = [](const PvpSideDto& side) {
        return Pvp_SideIdentity{side.username, side.avatarKey, side.rating, side.ratingWinDelta, side.ratingLossDelta};
    };
    constexpr int Rating = Pvp_MatchLoader::MaxRating;
    constexpr int Change = Pvp_MatchLoader::MaxRatingDelta;
    // A win moves both ratings away from zero, to Rating + Change and -Rating - Change, the
    // largest values to be counted to. A loss moves both back towards zero.
    for (const bool victory : {true, false}) {
        SCOPED_TRACE(victory);
        controller.ShowMatchResult(
            {victory, record->league, identity(*record->playerSide), identity(*record->opponentSide)}, [] {});
        // Stops halfway through the count, where the change must still be on show; a further whole
        // duration then carries it past the end.
        RunSeconds(flow.resultOpenDuration + flow.ratingCountDelay + flow.ratingCountDuration / 2);
        EXPECT_TRUE(Shows("result/blueDelta")) << "under way";
        RunSeconds(flow.ratingCountDuration);
        const auto text = [this](std::string_view label) { return hud.Find<Label>(label).Text(); };
        EXPECT_EQ(text("result/blueRating"), std::to_string(victory ? Rating + Change : Rating - Change));
        EXPECT_EQ(text("result/redRating"), std::to_string(victory ? -Rating - Change : -Rating + Change));
        EXPECT_FALSE(Shows("result/blueDelta"));
    }
}

TEST_F(Pvp_MatchHudTest, ThePauseAndTheLearnedSkillsPairEachSlotsHeroesWithTheItemsTheyShare) {
    // The middle id isn't in the tables and has no icon, so the items close up: item_hit_harder
    // takes place 0, item_scope place 1, and place 2 stays empty.
    const std::vector<std::string> learned = {"item_hit_harder", "no_such_item", "item_scope"};
    // Heroes are paired by their index. One hero against two gives a first row with both, a second
    // with the opponent alone and a third with nobody.
    const Pvp_MatchIntroModel model{.playerHeroes = {{"hero_joe", learned}},
                                    .opponentHeroes = {{"hero_bolt", learned}, {"hero_mia", {"item_push"}}}};
    controller.Initialize(model, Tables(), StartMatch(LoadRecord()));
    const auto row = [this](std::string_view holder, int slot) -> Node& {
        return hud.Find(fmt::format("{}/pauseRow{}", holder, slot));
    };
    // The learned skills show nobody until the match's end gives them its heroes.
    Press("learnedSkillsButton");
    for (int slot = 0; slot < 3; ++slot) EXPECT_FALSE(row("learnedSkills", slot).IsActiveSelf()) << slot;
    Press("learnedSkills/closeButton");
    // This is the call that fills the learned skills; Initialize alone has filled only the pause
    // rows. The panel was closed above and is opened again for its turn in the loop.
    controller.PrimeLearnedSkills(model.playerHeroes, model.opponentHeroes);

    for (const std::string_view holder : {"pauseOverlay", "learnedSkills"}) {
        if (holder == "learnedSkills") Press("learnedSkillsButton");
        SCOPED_TRACE(holder);
        // Both heroes of the first slot, and its items; one without an icon takes no slot.
        EXPECT_TRUE(row(holder, 0).IsActiveSelf());
        EXPECT_TRUE(row(holder, 0).Find("localHeroCard").IsActiveSelf());
        EXPECT_EQ(row(holder, 0).Find<Image>("item1/icon").GetSprite()->name, "items/item_scope");
        EXPECT_FALSE(row(holder, 0).Find("item2").IsActiveSelf());
        // Only the opponent stands in the second slot: its card alone, the player's place kept, and its items.
        EXPECT_TRUE(row(holder, 1).IsActiveSelf());
        EXPECT_FALSE(row(holder, 1).Find("localHeroCard").IsActiveSelf());
        EXPECT_TRUE(row(holder, 1).Find("localHeroSlot").IsActiveSelf());
        // Gives the layout time to place the cards before their positions are compared. The
        // player's empty slot stays active and keeps its width, so the opponent's card lines up
        // with the one in the row above.
        RunSeconds(0.1f);
        EXPECT_EQ(row(holder, 1).Find("enemyHeroCard").WorldPosition().x,
                  row(holder, 0).Find("enemyHeroCard").WorldPosition().x);
        EXPECT_TRUE(row(holder, 1).Find("enemyHeroCard").IsActiveSelf());
        EXPECT_EQ(row(holder, 1).Find<Image>("item0/icon").GetSprite()->name, "items/item_push");
        // Nobody stands in the third.
        EXPECT_FALSE(row(holder, 2).IsActiveSelf());
    }
}

TEST_F(Pvp_MatchHudTest, ATeamPanelRowShowsItsHeroOnTheCardOfItsTier) {
    controller.Initialize(
        {.playerHeroes = {{"hero_joe", {}}, {"hero_blaze", {}}}, .opponentHeroes = {{"hero_mia", {}}}}, Tables(),
        StartMatch(LoadRecord()));
    // Gives null when the card's logo is switched off, so a hero without one can be told apart
    // from a hero with the wrong one. The assertions on null below must come before the name is
    // read.
    const auto logo = [this](std::string_view row) -> const Sprite* {
        const Node& card = hud.Find(fmt::format("{}/heroCard", row));
        return card.Find("tierLogo").IsActiveSelf() ? card.Find<Image>("tierLogo").GetSprite() : nullptr;
    };
    EXPECT_EQ(hud.Find<Image>("bluePanel/row1/heroCard/portrait").GetSprite()->name, "heroes/hero_blaze/portrait");
    EXPECT_EQ(logo("bluePanel/row0"), nullptr);
    ASSERT_NE(logo("bluePanel/row1"), nullptr);
    EXPECT_EQ(logo("bluePanel/row1")->name, "icons/tier_sp");
    ASSERT_NE(logo("redPanel/row0"), nullptr);
    EXPECT_EQ(logo("redPanel/row0")->name, "icons/tier_s");
    EXPECT_FALSE(hud.Find("bluePanel/row1/heroCard/cardLevel").IsActiveSelf());
}

TEST_F(Pvp_MatchHudTest, ARowShowsTheFirstItemsThatFitItsSlotsAndNothingOfTheRest) {
    // Without the unknown id, the fourth item is item_run_faster, which lands in item3. The two
    // crit items come after it.
    const std::vector<std::string> learned = {"item_hit_harder",  "item_shoot_faster", "no_such_item",
                                              "item_live_longer", "item_run_faster",   "item_crit_chance",
                                              "item_crit_damage"};
    controller.Initialize({.playerHeroes = {{"hero_joe", learned}}, .opponentHeroes = {{"hero_bolt", learned}}},
                          Tables(), StartMatch(LoadRecord()));
    Node& row = hud.Find("pauseOverlay/pauseRow0");
    EXPECT_EQ(row.Find<Image>("item3/icon").GetSprite()->name, "items/item_run_faster");
    std::vector<std::string> texts;
    row.ForEachInTree([&](Node& node) {
        if (const auto* label = node.TryGet<Label>()) texts.push_back(label->Text());
    });
    // A plus sign in a label of this row would be a count of the items left out, such as +2.
    for (const std::string& text : texts) EXPECT_EQ(text.find('+'), std::string::npos) << text;
}

TEST_F(Pvp_MatchHudTest, TheLearnedSkillsPulseTheirPromptOnRealTimeAndCloseAtATap) {
    controller.Initialize({.playerHeroes = {{"hero_joe", {}}}, .opponentHeroes = {{"hero_bolt", {}}}}, Tables(),
                          StartMatch(LoadRecord()));
    Press("learnedSkillsButton");
    ASSERT_TRUE(Shows("learnedSkills"));
    Node& prompt = hud.Find("learnedSkills/tapToCloseText");
    EXPECT_EQ(prompt.Alpha(), 1);
    // The samples follow one pulse: lower after 1 s, read again at 1.5 s, and higher than that at
    // 2.4 s, so the fade must have turned round in between.
    RunSeconds(1);
    EXPECT_LT(prompt.Alpha(), 1);
    RunSeconds(0.5f);
    const float faded = prompt.Alpha();
    RunSeconds(0.9f);
    EXPECT_GT(prompt.Alpha(), faded); // On its way back.
    Press("learnedSkills/closeButton");
    EXPECT_FALSE(Shows("learnedSkills"));
    // Open again, it starts from full.
    Press("learnedSkillsButton");
    EXPECT_EQ(hud.Find("learnedSkills/tapToCloseText").Alpha(), 1);
}

} // namespace
} // namespace vg
