/*
 * Runs a battle with its presentation installed and checks what a player would see, by feeding
 * touches, keys, events and component values and then reading the nodes, labels, colours and log
 * lines that result. Two fixtures start the run in their constructors and differ in whether a
 * developer's build is registered, which decides whether the debug overlay exists. A test changes
 * something in the world or calls a service, lets frames or seconds pass, and only then looks,
 * because views take up new state while frames run. Waits are picked against fades and pulses, so
 * changing a duration in a view can move a check into the wrong phase.
 */
#include "base/Guard.h"
#include "base/records/EnumNames.h"
#include "battle/context/AcquisitionLog.h"
#include "battle/context/BattleInstaller.h"
#include "battle/context/IBattleHud.h"
#include "battle/context/IPauseController.h"
#include "battle/context/IPlayableAreaService.h"
#include "battle/context/RunHandlers.h"
#include "battle/presentation/effects/DamageNumberStyleConfig.h"
#include "battle/presentation/effects/DamageTextContainerViewNew.h"
#include "battle/presentation/effects/EffectsViews.h"
#include "battle/presentation/hud/BarSwapController.h"
#include "battle/presentation/hud/GameplayCanvasManager.h"
#include "battle/presentation/hud/HUDContainer.h"
#include "battle/presentation/hud/ItemsDebugView.h"
#include "battle/presentation/hud/LevelUpView.h"
#include "battle/presentation/hud/StatsDebugView.h"
#include "battle/presentation/world/BackgroundManager.h"
#include "battle/presentation/world/ProceduralTiledMeshRenderer.h"
#include "combat/components/Elements.h"
#include "combat/components/Hero.h"
#include "combat/components/HeroAbility.h"
#include "combat/components/HeroSkills.h"
#include "combat/components/Layers.h"
#include "combat/components/Movement.h"
#include "combat/components/Waves.h"
#include "config/tables/ItemRows.h"
#include "config/tables/SheetDatabase.h"
#include "config/visuals/BackgroundTextureConfigSo.h"
#include "config/visuals/QualityColors.h"
#include "core/diagnostics/DebugOptions.h"
#include "core/messages/EventBus.h"
#include "data/player/PlayerDataRepo.h"
#include "engine/ecs/Filter.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/scene/WorkSamples.h"
#include "engine/text/RichText.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "tests/base/support/LogCapture.h"
#include "tests/battle/support/BattleFixture.h"
#include "tests/engine/support/ScreenActions.h"
#include "ui/popups/PopupLoader.h"
#include "ui/widgets/Dropdown.h"

#include <gmock/gmock.h>

namespace vg {
namespace {

/// A run with its real presentation, around a hero who only stands there.
class PresentationTest : public BattleFixture, protected ScreenActions {
protected:
    // BattleFixture is the first base and so is constructed before ScreenActions, which lets the
    // engine be handed on here. The half second lets the run's opening frames pass before a test
    // touches anything.
    PresentationTest() : ScreenActions(engine) {
        StartRunAlone([](Scope& scope) {
            BattleInstaller battle(scope);
            InstallPresentation(battle);
        });
        RunSeconds(0.5f);
    }

    // Reads the direction from the world's single input component, so it shows what the battle
    // receives from stick and keys alike, not what a widget displays.
    Vec2 Steering() { return Filter<InputComponent>(GetWorld()).Single()->direction; }

    // Probes with a circle of radius 0.05, so a point that close to a wall's edge counts as inside
    // it. The hits are written to a local buffer, which is why only the yes or no leaves the
    // method.
    bool IsWallAt(Vec2 point) {
        std::array<Collider*, 4> buffer{};
        return !Get<Physics>().OverlapCircle(point, 0.05f, Layers::Wall, buffer).empty();
    }
};

// A press on open ground raises the stick where steering comes from the drag: 30 to the left gives
// the unit vector (-1, 0). Letting go clears both the direction and the stick.
TEST_F(PresentationTest, StickAndKeysSteerButAPressOnAButtonDoesNot) {
    PressAt({700, 800});
    MovePointerBy({-30, 0}, 2);
    EXPECT_EQ(Steering(), Vec2(-1, 0));
    EXPECT_TRUE(TryFindShown("stick"));
    ReleasePointer();
    EXPECT_EQ(Steering(), Vec2{});
    EXPECT_FALSE(TryFindShown("stick"));

    // The press begins on the button, so even a drag of 400 each way must not steer. The pointer
    // is still down when W is fed, which shows that a touch held by a button does not lock out the
    // keys.
    PressOn("pauseButton");
    MovePointerBy({400, -400}, 2);
    EXPECT_EQ(Steering(), Vec2{});
    Get<Input>().FeedKey(Key::W, true);
    RunFrames();
    EXPECT_EQ(Steering(), Vec2(0, 1));
}

// One touch does two jobs here: the press closes the introduction, and the same finger's drag
// already gives a direction without being lifted first.
TEST_F(PresentationTest, TheTouchThatClosesTheIntroductionAlreadySteers) {
    const Future<> closed = Get<IBattleHud>().ShowIntroduction();
    // Four seconds pass without a touch and the future is still pending, so the tip waits for the
    // player rather than running out by then.
    RunSeconds(4);
    EXPECT_TRUE(closed.IsPending());
    EXPECT_TRUE(TryFindShown("stick"));
    EXPECT_FALSE(TryFindShown("pauseButton")) << "only the tip asks for a touch";
    PressAt({700, 900});
    MovePointerBy({0, 50}, 2);
    EXPECT_FALSE(closed.IsPending());
    EXPECT_EQ(Steering(), Vec2(0, 1));
    EXPECT_TRUE(TryFindShown("pauseButton"));
}

TEST_F(PresentationTest, ABlockedHudTakesNoTaps) {
    {
        // The block lasts as long as this guard, so the closing brace is what makes the same
        // button work again below.
        const Guard block = Get<IHUDBlocker>().Block();
        ExpectTapRefused("pauseButton");
        // The popup gets the same half second as in the accepted tap further down; checked at
        // once, its absence would prove nothing.
        RunSeconds(0.5f);
        EXPECT_FALSE(TryFindShown("Popup_Pause"));
    }
    TapOn("pauseButton");
    RunSeconds(0.5f);
    EXPECT_TRUE(TryFindShown("Popup_Pause"));
}

TEST_F(PresentationTest, SkillButtonNeedsTheUnlockAndASkillThatCanBeCalled) {
    World& world = GetWorld();
    auto& skill = world.Set(Hero(), ActiveSkillComponent{true, 10, 2.1f});
    auto& ability = world.Set(Hero(), HeroAbilityComponent{});
    ability.heroId = "hero_joe";
    // Both components are in place but the feature is still locked, so the button has to stay
    // hidden.
    RunFrames(2);
    EXPECT_FALSE(TryFindShown("skillButton"));

    Get<PlayerDataRepo>().MarkHeroFeatureUnlocked();
    RunFrames();
    // The time left is shown in whole seconds, rounded up: 2.1 less the few frames that have run
    // is still above 2 and reads 3.
    EXPECT_EQ(TextOf("cooldownText"), "3");
    skill.timer = 0;
    TypeKey(Key::Space);
    EXPECT_TRUE(TryFindShown("skillButton/glow"));

    // Nothing else changes: the unlock and both components remain, and these two flags together
    // are enough to take the button away.
    ability.shadowEnabled = ability.shadowPermanent = true;
    RunFrames();
    EXPECT_FALSE(TryFindShown("skillButton"));
}

TEST_F(PresentationTest, TheBarShowsExperienceUnlessABossLives) {
    // The level controller's part, which this run lacks.
    IXpBar& feed = Get<IXpBar>();
    // Thresholds count from zero rather than from the level before. With 20 experience the first
    // threshold of 10 is passed, giving level 2, and the fill is (20 - 10) / (30 - 10) = 0.5.
    const std::array levels{10, 30};
    feed.UpdateXpLevels(levels);
    feed.UpdateXp(20);
    RunFrames();
    EXPECT_EQ(TextOf("xpBar"), "Lv 2");
    EXPECT_FLOAT_EQ(Shown("xpBar").Get<FillBar>().Value(), 0.5f);

    // Either bar only starts or stops drawing: both nodes stay on, one over the other.
    const auto drawing = [this](std::string_view bar) {
        // Counts the parts that are enabled, as the nodes themselves stay active and tell nothing.
        // Zero is tested first, so a bar without drawable parts reads none rather than all, and
        // some exposes a half finished swap. The results are C strings, so they must be compared
        // by content with EXPECT_STREQ.
        const auto parts = Shown(bar).GetAllInChildren<Drawable>();
        const auto count = std::ranges::count_if(parts, [](const Drawable* part) { return part->IsEnabled(); });
        return count == 0 ? "none" : count == std::ssize(parts) ? "all" : "some";
    };
    EXPECT_STREQ(drawing("bossBar"), "none");
    EXPECT_STREQ(drawing("xpBar"), "all");

    const Entity boss = GetWorld().Create();
    GetWorld().Set(Hero(), BarDisplayComponent{BarDisplayMode::Boss, "Ironhorn", 1, boss});
    // The bars read the record in paused frames too, so the swap to the boss takes place while the
    // battle stands still.
    Get<IPauseController>().AddPause(PauseReason::UserPause);
    RunFrames();
    EXPECT_EQ(TextOf("bossBar"), "Ironhorn");
    EXPECT_STREQ(drawing("bossBar"), "all");
    EXPECT_STREQ(drawing("xpBar"), "none");
    // The name is written only when it changes: a frame with the same name leaves the label alone.
    Label& name = Shown("bossBar").GetInChildren<Label>();
    // A marker the view does not know of: if it survives a frame, the label was not written in
    // that frame.
    name.SetText("untouched");
    RunFrames();
    EXPECT_EQ(name.Text(), "untouched");
    // Changed in place, with mode, fill and boss as before, so the differing name alone has to
    // bring about the new text.
    GetWorld().Get<BarDisplayComponent>(Hero()).bossName = "Ironhorn Reborn";
    RunFrames();
    EXPECT_EQ(name.Text(), "Ironhorn Reborn");

    GetWorld().Set(Hero(), BarDisplayComponent{BarDisplayMode::Xp, "", 0, {}});
    RunFrames();
    EXPECT_STREQ(drawing("bossBar"), "none");
    EXPECT_STREQ(drawing("xpBar"), "all");
}

// Set up again, the bars forget what they last showed: the next frame writes the mode, the name and the fill afresh.
TEST_F(PresentationTest, TheBarsSetUpAgainShowTheBossAfresh) {
    const Entity boss = GetWorld().Create();
    GetWorld().Set(Hero(), BarDisplayComponent{BarDisplayMode::Boss, "Ironhorn", 0.5f, boss});
    // Paused, so that the battle leaves the record as set here.
    Get<IPauseController>().AddPause(PauseReason::UserPause);
    RunFrames();
    Node& bossBar = Shown("bossBar");
    Label& name = bossBar.GetInChildren<Label>();
    ASSERT_EQ(name.Text(), "Ironhorn");
    // The controller sits somewhere above the boss's bar, so it is looked up through the parents.
    // The assertion stops the test before the pointer is used if there is none.
    auto* swap = bossBar.TryGetInParents<BarSwapController>();
    ASSERT_NE(swap, nullptr);

    // The label and the bar are changed behind the controller's back. The record stays the same,
    // so a controller that still remembered its last frame would see no difference and leave both
    // as they are.
    name.SetText("stale");
    bossBar.Get<BossHealthBarView>().Hide();
    swap->Initialize();
    EXPECT_FLOAT_EQ(bossBar.Get<FillBar>().Value(), 1) << "a full bar until the next frame";
    RunFrames();
    EXPECT_EQ(name.Text(), "Ironhorn");
    EXPECT_FLOAT_EQ(bossBar.Get<FillBar>().Value(), 0.5f);
    EXPECT_TRUE(name.IsEnabled()) << "the boss's bar is drawn again";
}

// The HUD's groups stand at the corners and the top of the window's safe area, and a window of another shape than the
// reference one shows them smaller: a tall phone by its width, a tablet by its height.
TEST_F(PresentationTest, TheHudStandsAtTheWindowsEdgesAndShrinksOffTheReferenceShape) {
    Screen& screen = Get<Screen>();
    const Camera& camera = Get<Camera>();
    struct Case {
        PixelSize window;
        /// What the screen's shape leaves of the HUD's size.
        float aspect;
        /// Covered by a notch at the top.
        float notch = 0;
    };
    // The reference shape is 1440 by 2560, a ratio of 0.5625, which 1080 by 1920 shares. For 1080
    // by 2400 the ratio is 0.45, and 0.45 / 0.5625 = 0.8. Wider windows divide the other way: 1536
    // by 2048 is 0.75 and gives 0.5625 / 0.75 = 0.75, and 2880 by 2560 is 1.125 and gives 0.5.
    for (const Case& each : {Case{{1080, 1920}, 1}, Case{{1440, 2560}, 1}, Case{{1080, 2400}, 0.8f},
                             Case{{1536, 2048}, 0.75f}, Case{{2880, 2560}, 0.5f}, Case{{1080, 2400}, 0.8f, 120}}) {
        screen.SetUnsafeMargins({}, {0, each.notch});
        screen.Resize(each.window);
        RunFrames(2);
        // Added to each expectation, as a failure inside the loop would not otherwise tell which
        // window it belongs to.
        const std::string at = fmt::format("{}x{} notch {}", each.window.width, each.window.height, each.notch);
        const Rect device = screen.DeviceRect();
        // The y axis points up, so a notch at the top lowers the edge that the groups hang from,
        // while the left and right edges stay as they are.
        const float top = device.max.y - each.notch;
        const auto& group = Shown("topLeftGroup").Get<HUDContainer>();
        // The group's scale grows with the camera's orthographic size, so the HUD keeps its share
        // of the view when the camera zooms. At a size of 10 and an aspect of 1 the expected value
        // is 0.4.
        EXPECT_NEAR(group.LastCalculatedScale(), 0.5f * 0.8f * each.aspect * camera.OrthographicSize() / 10, 1e-4f)
            << at;
        // On the canvas the tall phone's HUD keeps its size, as the canvas is as wide as the screen.
        const float shown = screen.Size().y / 2560 * each.aspect;
        // Margins and sizes shrink by the same factor. Where the screen is 2560 high and the
        // aspect is 0.75, the button is 136 * 0.75 = 102 wide and stands 30 from the edge.
        const Rect pause = ScreenRect(Shown("pauseButton"));
        EXPECT_NEAR(pause.min.x, device.min.x + 40 * shown, 0.5f) << at;
        EXPECT_NEAR(pause.max.y, top - 40 * shown, 0.5f) << at;
        EXPECT_NEAR(pause.Width(), 136 * shown, 0.5f) << at;
        const Rect bar = ScreenRect(Shown("xpBar"));
        EXPECT_NEAR(bar.Center().x, device.Center().x, 0.5f) << at;
        EXPECT_NEAR(bar.Width(), 1344 * shown, 0.5f) << at;
        EXPECT_NEAR(bar.max.y, top - 208 * shown, 0.5f) << at;
        const Rect kills = ScreenRect(Shown("killCounter"));
        EXPECT_NEAR(kills.max.x, device.max.x - 52 * shown, 0.5f) << at;
    }

    // On a tablet the pause button lies beyond the canvas's edge, where a finger still reaches it.
    screen.SetUnsafeMargins({}, {});
    // The last case left a notch of 120 behind, so the margins had to be cleared before this
    // window is set up.
    screen.Resize({1536, 2048});
    RunFrames(2);
    const Rect pause = ScreenRect(Shown("pauseButton"));
    // Guards the meaning of the press below: with the button inside the canvas, a hit would not
    // show that touches beyond its edge arrive.
    ASSERT_LT(pause.max.x, 0);
    PressAt(pause.Center());
    ReleasePointer();
    RunSeconds(0.5f);
    EXPECT_TRUE(TryFindShown("Popup_Pause"));
}

// The bar is handed its thresholds and a target, and jumps to the target in the next frame, never back.
TEST_F(PresentationTest, TheExperienceBarCatchesUpWithItsTarget) {
    auto& bar = Shown("xpBar").Get<XPBarView>();
    const FillBar& fill = Shown("xpBar").Get<FillBar>();
    // The first two thresholds are equal, so one step has to cross two levels without a division
    // by their zero distance showing up in the fill.
    const std::array thresholds{10, 10, 30};
    bar.UpdateXpLevels(thresholds);
    bar.Initialize();
    RunFrames();
    EXPECT_EQ(TextOf("xpBar"), "Lv 1");
    struct Step {
        float add;
        std::string level;
        float fill;
    };
    // The steps add up to totals of 5, 10, 20 and 70. A total of 10 meets both thresholds of 10
    // and starts level 3 at 0; 20 is (20 - 10) / (30 - 10) = 0.5 of the way; 70 is past 30, where
    // no further threshold exists to measure against.
    for (const Step& step :
         {Step{5, "Lv 1",
               0.5f}, // halfway to the first threshold
                      // On a threshold that the next one repeats: the level after both, at the start of its way.
          Step{5, "Lv 3", 0}, Step{10, "Lv 3", 0.5f},
          // Past the last threshold the bar stays as it was.
          Step{50, "Lv 4", 0.5f}}) {
        bar.AddXP(step.add);
        RunFrames();
        EXPECT_EQ(TextOf("xpBar"), step.level) << step.add;
        EXPECT_FLOAT_EQ(fill.Value(), step.fill) << step.add;
    }
    // UpdateXp sets the total where AddXP adds to it, so this lowers the target from 70 to 1. The
    // level shown must not follow it down.
    bar.UpdateXp(1);
    RunFrames();
    EXPECT_EQ(TextOf("xpBar"), "Lv 4");
}

TEST_F(PresentationTest, OnlyATimedRunCountsDownAndPulsesNearItsEnd) {
    EXPECT_FALSE(TryFindShown("durationTimer"));
    // The presence of this component, on an entity of its own, is what makes the run a timed one
    // and brings up the timer.
    GetWorld().Add<GameEndOnWaveDuration>(GetWorld().Create());
    GameplayStateComponent& state = *Filter<GameplayStateComponent>(GetWorld()).Single();
    for (const auto& [secondsLeft, text, pulses] :
         {std::tuple{65.f, "1:05", false}, {9.f, "0:09", true}, {30.f, "0:30", false}}) {
        // The end is moved relative to the time already played, so each case starts with the
        // wanted remainder whatever the cases before it used up. The last one goes from 9 back to
        // 30, which has to stop the pulse again.
        state.totalDuration = state.elapsedTime + secondsLeft;
        // Long enough for the pulse to have left its resting scale, yet short enough for the text
        // to hold: 64.7 seconds left still read 1:05.
        RunSeconds(0.3f);
        EXPECT_EQ(TextOf("durationText"), text);
        EXPECT_EQ(Shown("durationTimer").Scale().x > 1, pulses) << text;
    }
}

TEST_F(PresentationTest, TheTimerPulsesToPlainRed) {
    GetWorld().Add<GameEndOnWaveDuration>(GetWorld().Create());
    GameplayStateComponent& state = *Filter<GameplayStateComponent>(GetWorld()).Single();
    state.totalDuration = state.elapsedTime + 30;
    RunSeconds(0.1f);
    // Taken while plenty of time is left, as the colour that the label has to return to at the
    // end.
    const Color calm = Shown("durationText").Get<Label>().GetColor();
    // Half a second later about 9.1 seconds are left, so the colour is sampled while the timer is
    // pulsing.
    state.totalDuration = state.elapsedTime + 9.6f;
    RunSeconds(0.5f);
    const Color urgent = Shown("durationText").Get<Label>().GetColor();
    EXPECT_NEAR(urgent.r, 1, 0.05f);
    EXPECT_NEAR(urgent.g, 0, 0.05f);
    EXPECT_NEAR(urgent.b, 0, 0.05f);
    state.totalDuration = state.elapsedTime + 30;
    RunSeconds(0.1f);
    // Compared in hexadecimal form, so a tiny remainder from blending the colour back does not
    // count as a difference.
    EXPECT_EQ(Shown("durationText").Get<Label>().GetColor().ToHex(), calm.ToHex());
}

// The counter follows the run's count both ways; only a new highest count pops it.
TEST_F(PresentationTest, TheCoinCountFollowsTheRunAndPopsOnANewHigh) {
    EXPECT_EQ(TextOf("coinPanel/amountText"), "0");
    // Written directly in place of collecting coins, so the count can also fall, as the cases with
    // 2 and 0 need.
    GameDataComponent& run = *Filter<GameDataComponent>(GetWorld()).Single();
    // The pop is measured against the highest count so far, not the last one: after 5 and 2, a 4
    // is a rise but no record and stays still, while 9 beats 5.
    for (const auto& [coins, shown, pops] : {std::tuple{5, "5", true},
                                             {5, "5", false},
                                             {2, "2", false},
                                             {4, "4", false},
                                             {9, "9", true},
                                             {0, "0", false}}) {
        run.coinsCollected = coins;
        // The scale is read a tenth of a second in, while a pop is still visible. The half second
        // at the end of the loop lets it finish, so it cannot be mistaken for a pop of the next
        // case.
        RunSeconds(0.1f);
        EXPECT_EQ(TextOf("coinPanel/amountText"), shown) << coins;
        EXPECT_EQ(Shown("coinPanel/amountText").Scale().x > 1, pops) << coins;
        RunSeconds(0.5f);
    }
}

// The large strip takes the small heading's place while it plays. A wave that begins meanwhile
// gets neither a strip nor a boss warning of its own; only the number in the heading catches up.
TEST_F(PresentationTest, AWaveThatBeginsUnderTheStripGetsNoWarningButTheHeadingCatchesUp) {
    EXPECT_EQ(TextOf("smallWaveIndicator/waveNumberText"), "1");
    EXPECT_FALSE(TryFindShown("largeWaveIndicator"));

    EventBus::Publish(WaveChangedEvent{2, false});
    // At this point the strip is partway through: its first item and the left arrow are already
    // gone while the new wave's number is still up.
    RunSeconds(1.2f);
    EXPECT_FALSE(TryFindShown("item1") || TryFindShown("leftSideArrow") || TryFindShown("smallWaveIndicator"));
    EXPECT_EQ(TextOf("item3"), "2");
    EXPECT_EQ(TextOf("item5"), "10 / 20");

    // Published while the strip for wave 2 is still playing. The flag asks for the boss warning,
    // which is checked both at once and after the strip has ended, so a merely postponed warning
    // would fail too.
    EventBus::Publish(WaveChangedEvent{3, true});
    RunFrames();
    EXPECT_FALSE(TryFindShown("bossComingIndicator"));
    RunSeconds(4);
    EXPECT_EQ(TextOf("smallWaveIndicator/waveNumberText"), "3");
    EXPECT_FALSE(TryFindShown("largeWaveIndicator") || TryFindShown("bossComingIndicator"));

    // The same kind of event with no strip in the way, which shows that the warning was left out
    // above because of the strip and not because of the event.
    EventBus::Publish(WaveChangedEvent{4, true});
    RunFrames();
    EXPECT_TRUE(TryFindShown("bossComingIndicator"));
}

TEST_F(PresentationTest, ArenaWallsComeAndGoWhileTheLevelsStay) {
    auto& walls = Get<IArenaWalls>();
    const Rect box = Rect::FromCenter({20, 0}, {10, 6});
    // The box is 10 wide around x = 20, so its right edge lies at 25. The fence stands outside
    // that edge: 25.2 hits it, while 24.8 is still open floor.
    const Vec2 inBoxWall{25.2f, 0};
    walls.ShowBox(box);
    walls.SetPreviewMode(true);
    RunSeconds(0.5f);
    EXPECT_TRUE(IsWallAt(inBoxWall));
    EXPECT_FALSE(IsWallAt({24.8f, 0}));
    EXPECT_TRUE(TryFindShown("boxOutline"));
    // The fence stands half a unit out, and the preview's outline half a unit beyond it.
    EXPECT_EQ(Shown("boxOutline/outerSprite").Size(), box.Size() + Vec2{2});

    // Shown again in mid-fade, it must not vanish when that fade would have ended.
    walls.SetPreviewMode(false);
    walls.Hide();
    // Only a few frames, so that the fence is still fading when the box is shown again.
    RunFrames(3);
    walls.ShowBox(box);
    RunSeconds(0.5f);
    EXPECT_TRUE(IsWallAt(inBoxWall));

    // A circle previewed over a shown box: the box fades out with its fence, and only the circle's outline shows.
    walls.ShowCircle({}, 8);
    walls.SetPreviewMode(true);
    RunFrames();
    EXPECT_FALSE(TryFindShown("boxOutline"));
    EXPECT_TRUE(TryFindShown("circleOutline"));
    walls.SetPreviewMode(false);
    // Gives the box's fence time to fade; only then are its colliders expected to be gone and the
    // circle's, 8 units from the origin, to stand alone.
    RunSeconds(0.5f);
    EXPECT_FALSE(IsWallAt(inBoxWall));
    EXPECT_TRUE(IsWallAt({8, 0}));
    EXPECT_TRUE(std::ranges::any_of(log.lines, [](const std::string& line) {
        return line.find("Generated mesh with 64 tiles") != std::string::npos;
    })) << "the circle's fence has a post for each of its 64 segments";

    walls.Hide();
    RunSeconds(0.5f);
    EXPECT_FALSE(IsWallAt({8, 0}));
    // One unit beyond the level's upper right corner on both axes. The level's own walls are found
    // there even after the arena's have been hidden.
    EXPECT_TRUE(IsWallAt(Get<IPlayableAreaService>().GetLevelBounds().max + 1.f));
    // Widened by 1 on each side the box is 12 by 8, with a perimeter of 40. One position per unit
    // gives 40, with each corner counted once.
    EXPECT_EQ(CalculateRectanglePositions(box.Expanded(1), 1).size(), 40u);
}

TEST_F(PresentationTest, DamageNumbersReadRightAndAllExpire) {
    using Numbers = DamageTextContainerViewNew;
    EXPECT_EQ(Numbers::GetDamageText({9999}), "9999");
    // From some point above 9999 the number is given in thousands with one decimal: 12345 becomes
    // 12.345 and reads 12.3K. For a dodge or an execution the type decides the text and the amount
    // is dropped.
    EXPECT_EQ(Numbers::GetDamageText({12345}), "12.3K");
    EXPECT_EQ(Numbers::GetDamageText({5, DamageType::Dodge}), "DODGE");
    EXPECT_EQ(Numbers::GetDamageText({5, DamageType::Execute}), "\u2620");
    // The second argument is the amount that the damage is measured against. Below 100 the number
    // is smaller, from 100 to 121 it has its plain size, and at 122 it is larger, so the cases
    // stand on both sides of each step.
    for (const auto& [damage, scale] : {std::pair{99, 0.8f}, {100, 1.f}, {121, 1.f}, {122, 1.2f}})
        EXPECT_EQ(DamageNumberStyleConfig{}.DamageScale(damage, 100), scale) << damage;

    // Casting to a reference throws if the run uses another renderer, so the test fails here
    // rather than on the checks below.
    auto& numbers = dynamic_cast<Numbers&>(Get<IDamageNumberRenderer>());
    EXPECT_EQ(std::ranges::count_if(log.lines,
                                    [](const std::string& line) {
                                        return line.ends_with(
                                            "[SpriteFontAtlasConfig] Pre-warmed 20 sprites from direct references");
                                    }),
              1);
    {
        // A developer who records the game's work sees a number's spawn in its stages.
        const Guard stop([] { WorkSamples::SetRecording(false); });
        // Recording has to be on before the spawn, as its stages are sampled while it runs. The
        // guard above turns it off at the end of the block even if something in it throws.
        WorkSamples::SetRecording(true);
        numbers.SpawnDamageNumber({1234});
        std::vector<std::string_view> names;
        for (const WorkSamples::Total& total : WorkSamples::Totals()) names.push_back(total.name);
        EXPECT_THAT(names,
                    testing::IsSupersetOf({"SpriteFontDamageNumber.Initialize", "SpriteFontDamageNumber.UpdateText",
                                           "SpriteFontDamageNumber.CreateTweens", "SpriteFontOptimized.SpriteLookup",
                                           "SpriteFontOptimized.SpriteAssign", "SpriteFontOptimized.PositionSprites"}));
    }
    // The remainder walks the damage type through the values 0 to 13, so the crowd mixes styles as
    // well as amounts.
    for (int i = 0; i < 500; ++i) numbers.SpawnDamageNumber({i, static_cast<DamageType>(i % 14)});
    RunSeconds(0.2f);
    // The 500 of the loop and the one spawned while recording, which is still alive as well.
    EXPECT_EQ(numbers.LiveCount(), 501u);
    RunSeconds(1.5f);
    EXPECT_EQ(numbers.LiveCount(), 0u);
}

// Numbers of one spot each start within the spread above it, wherever earlier ones stand, and a crowd beyond the
// numbers made at the start grows them one at a time, with a warning each time.
TEST_F(PresentationTest, DamageNumbersStartAboveTheirHitAndOutgrowTheirPoolOneByOne) {
    auto& numbers = dynamic_cast<DamageTextContainerViewNew&>(Get<IDamageNumberRenderer>());
    for (int i = 0; i < 40; ++i) numbers.SpawnDamageNumber({2335, DamageType::Regular, {3, 4}});
    // No frame has run since the spawns, so these are starting positions, before any movement.
    // Taking away the hit's (3, 4) leaves the offset: up to half a unit sideways and 0.5 to 1.2
    // above.
    for (std::size_t i = 0; i < numbers.LiveCount(); ++i) {
        const Vec2 start = numbers.PositionOf(i) - Vec2{3, 4};
        EXPECT_TRUE(start.x >= -0.5f && start.x <= 0.5f && start.y >= 0.5f && start.y <= 1.2f) << i;
    }
    RunSeconds(2);
    // The numbers above must be back in the pool, or they would use up part of it and change the
    // count of warnings below.
    ASSERT_EQ(numbers.LiveCount(), 0u);

    // Hides the fixture's log of the same name, so that only warnings from here on are counted.
    LogCapture log;
    for (int i = 0; i < 402; ++i) numbers.SpawnDamageNumber({i});
    // The pool starts with 400 numbers, so the 401st and the 402nd each add one and warn. The
    // second crowd of 402 then finds enough of them, and the count of warnings stays at 2.
    EXPECT_EQ(log.warnings.size(), 2u);
    RunSeconds(2);
    for (int i = 0; i < 402; ++i) numbers.SpawnDamageNumber({i});
    EXPECT_EQ(log.warnings.size(), 2u);
}

TEST_F(PresentationTest, StatusViewsFlashAndPulseAndThenRestoreTheSprite) {
    Node& view = Build(R"(<node><sprite name="body" src="enemies/enemy_bug_0"/></node>)", Get<Scene>().Root());
    auto& effects = view.Add<EffectsView>();
    view.Add<SpecialEffectsView>();
    const auto& body = view.Find<SpriteRenderer>("body");
    World& world = GetWorld();
    // Both conditions are put on the entity together, and freezing wins the tint. The hit's flash
    // in turn takes the material, so the sprite is blue and flashing at once.
    world.Add<BurningComponent>(effects.GetEntity());
    world.Set(effects.GetEntity(), FreezingComponent{.timeRemaining = 5});
    effects.OnDamage({});
    RunFrames(2);
    EXPECT_EQ(body.GetMaterial().effect, MaterialEffect::Flash);
    EXPECT_GT(body.GetColor().b, body.GetColor().r);

    // Burning was only covered by the frost. With the frost gone and the flash over, its reddish
    // tint and outline come through.
    world.Remove<FreezingComponent>(effects.GetEntity());
    RunSeconds(0.2f);
    EXPECT_EQ(body.GetMaterial().effect, MaterialEffect::Outline);
    EXPECT_GT(body.GetColor().r, body.GetColor().b);

    // The last condition to go resets the colour to white, once, as the black set below is left
    // alone.
    world.Remove<BurningComponent>(effects.GetEntity());
    RunFrames();
    EXPECT_EQ(body.GetColor(), Colors::White);
    // With neither, the colour is left to whoever else sets it.
    view.Find<SpriteRenderer>("body").SetColor(Colors::Black);
    RunFrames(2);
    EXPECT_EQ(body.GetColor(), Colors::Black);

    // An entity destroyed while it burns is not reported as having stopped, and its sprites keep their tint.
    world.Add<BurningComponent>(effects.GetEntity());
    RunSeconds(0.2f);
    // The tint is taken after the burn has coloured the sprite, as the colour that must remain
    // once the entity is gone.
    const Color burning = body.GetColor();
    LogCapture log;
    world.Destroy(effects.GetEntity());
    RunFrames(2);
    EXPECT_EQ(body.GetColor(), burning);
    EXPECT_THAT(log.lines, testing::Not(testing::Contains(testing::HasSubstr("Stopped burning"))));
}

TEST_F(PresentationTest, LevelUpPanelReportsTheSlotOnceItHasFadedIn) {
    auto& panel = Shown("Hud").Instantiate("battle/level_up_panel").Add<LevelUpView>();
    const auto& items = Get<SheetDatabase>().items;
    // The two cards are the second and third items of the table, while slots are counted from zero
    // within the panel, so the item's index and the slot's index differ.
    panel.UpdateView({4, {items[1], items[2]}});
    // Declared before the subscription, which writes to it by reference, and so still alive when
    // the subscription is destroyed. The -1 is no slot, so a tap that goes unreported shows.
    int selected = -1;
    const Subscription listener = panel.OnSelected.Subscribe([&](int slot) { selected = slot; });
    panel.Spawn(panel.ShowAsync());
    // The half second lets the panel fade in before the tap, as a choice counts only once it is
    // fully shown.
    RunSeconds(0.5f);
    EXPECT_EQ(TextOf("Hud/titleText"), "Level 4");
    TapAt(Shown("slots").Children()[1]->WorldPosition());
    EXPECT_EQ(selected, 1);
}

// The mark of each card's kind takes its quality's colour from the designer's table, and none for a quality the
// table leaves out.
TEST_F(PresentationTest, LevelUpCardsTintTheirKindMarkWithTheColourOfTheirQuality) {
    auto& panel = Shown("Hud").Instantiate("battle/level_up_panel").Add<LevelUpView>();
    Get<QualityColors>().items = {{"Rare", {0, 0, 1, 1}}, {"Epic", {1, 0, 1, 1}}, {"Rare", {1, 1, 1, 1}}};
    // Copies of one item, so the quality is the only thing that can make the marks differ.
    Item rare = Get<SheetDatabase>().items[0], epic = rare, odd = rare;
    rare.quality = "Rare";
    epic.quality = "Epic";
    odd.quality = "Unheard";
    panel.UpdateView({2, {rare, epic, odd}});
    const auto mark = [&](std::size_t slot) {
        return Shown("slots").Children()[slot]->Find<Image>("cornerMark").GetColor();
    };
    EXPECT_EQ(mark(0), Color(0, 0, 1, 1)) << "the first entry of a quality holds";
    EXPECT_EQ(mark(1), Color(1, 0, 1, 1));
    EXPECT_EQ(mark(2), Color(0, 0, 0, 0));
}

// The popup canvas is on exactly while a popup is open, the battle is paused or the introduction shows, each alone.
TEST_F(PresentationTest, ThePopupCanvasIsOnOnlyWhileSomethingNeedsIt) {
    // Looked up in the whole tree, since a search among shown nodes would not find the canvas
    // while it is off.
    Node& canvas = Get<Scene>().Root().Find("popupCanvas");
    IPauseController& pause = Get<IPauseController>();
    // Started after the run's set-up, so the switches counted at the end are those of this test
    // alone.
    LogCapture log;
    EXPECT_FALSE(canvas.IsActiveSelf());

    const Future<> closed = Get<IBattleHud>().ShowIntroduction();
    RunFrames();
    EXPECT_TRUE(canvas.IsActiveSelf());
    EXPECT_TRUE(TryFindShown("introduction"));
    PressAt({700, 900});
    RunFrames(2);
    ReleasePointer();
    EXPECT_FALSE(closed.IsPending());
    EXPECT_FALSE(canvas.IsActiveSelf());

    {
        // The pause is held without a popup, which leaves it as the only reason for the canvas to
        // be on.
        const Guard held = pause.Hold(PauseReason::LevelUp);
        RunFrames();
        EXPECT_TRUE(canvas.IsActiveSelf()) << "paused";
    }
    RunFrames();
    EXPECT_FALSE(canvas.IsActiveSelf());

    TapOn("pauseButton");
    RunSeconds(0.5f);
    ASSERT_TRUE(TryFindShown("Popup_Pause"));
    // The pause button opened the popup and paused the battle. Dropping the pauses leaves the open
    // popup as the only reason.
    pause.ClearAllPauses();
    RunFrames();
    EXPECT_TRUE(canvas.IsActiveSelf()) << "a popup is open";
    Get<PopupLoader>().FindCached("Popup_Pause")->Hide();
    RunSeconds(1);
    EXPECT_FALSE(canvas.IsActiveSelf());

    std::vector<std::string> switches;
    for (const std::string& line : log.lines)
        if (line.find("[GameplayCanvasManager] Canvas parent") != std::string::npos) switches.push_back(line);
    // On and off once each for the introduction, the held pause and the popup makes six. An extra
    // pair would mean that the canvas flickered, for example when the pauses were cleared under
    // the open popup.
    ASSERT_EQ(switches.size(), 6U);
    EXPECT_THAT(switches[0], testing::HasSubstr("Canvas parent ENABLED"));
    EXPECT_THAT(switches[5], testing::HasSubstr("Canvas parent DISABLED"));
}

// Only the ground of the level's type shows, the fallback for an unknown id. A quad keeps to the camera and its tiles
// scroll by the camera's travel, a vertical level's only up and down; without its quad an open level says so.
TEST_F(PresentationTest, TheBackgroundShowsTheGroundOfItsTypeAndScrollsWithTheCamera) {
    const Camera& camera = Get<Camera>();
    const BackgroundTextureConfigSo& config = Get<BackgroundTextureConfigSo>();
    SpriteLibrary& sprites = Get<SpriteLibrary>();
    // Builds a fresh level of the given type and hands it back standing in the scene. The caller
    // has to destroy it, or the grounds of several cases would lie over each other.
    const auto lay = [&](LevelType type, bool withoutQuad = false) -> Node& {
        Node& level = Get<Scene>().Root().Instantiate("battle/background");
        if (withoutQuad) {
            // The quad must be gone before the manager is initialised, since that is when the
            // missing one is to be noticed.
            level.Find("openLevelBackground/quad").Destroy();
            RunFrames();
        }
        level.Add<BackgroundManager>().Initialize("no-such-ground", type, Rect{{-8, -8}, {8, 8}});
        RunFrames();
        return level;
    };
    const auto center = [&] { return camera.ViewRect().Center(); };

    for (const LevelType type : {LevelType::Open, LevelType::Vertical, LevelType::Box}) {
        SCOPED_TRACE(EnumName(type));
        Node& level = lay(type);
        EXPECT_EQ(level.Find("openLevelBackground").IsActiveSelf(), type == LevelType::Open);
        EXPECT_EQ(level.Find("verticalLevelBackground").IsActiveSelf(), type == LevelType::Vertical);
        EXPECT_EQ(level.Find("boxLevelBackground").IsActiveSelf(), type == LevelType::Box);
        // A box level's ground is a still sprite without a scroller, so the case ends here, after
        // clearing its level away.
        if (type == LevelType::Box) {
            EXPECT_EQ(level.Find("boxLevelBackground/sprite").Get<SpriteRenderer>().GetSprite(),
                      sprites.Get(config.boxFallbackSprite));
            level.Destroy();
            continue;
        }
        const BackgroundScroller& quad =
            level.Find(type == LevelType::Open ? "openLevelBackground/quad" : "verticalLevelBackground/quad")
                .Get<BackgroundScroller>();
        EXPECT_EQ(quad.GetTexture(), sprites.Get(config.GetFallbackTexture(type)));

        const Vec2 before = center();
        const Vec2 offsetBefore = quad.TextureOffset();
        Get<Camera>().GetNode().SetPosition(before + Vec2{3, 5});
        RunFrames();
        // The travel is measured rather than taken to be (3, 5), as the camera may end the frame
        // elsewhere. The two assertions make sure that it moved on both axes; otherwise the
        // vertical level's fixed x would prove nothing.
        const Vec2 moved = center() - before;
        ASSERT_GT(std::abs(moved.x), 0.5f);
        ASSERT_GT(std::abs(moved.y), 0.5f);
        if (type == LevelType::Open) {
            EXPECT_EQ(quad.GetNode().WorldPosition(), center());
            EXPECT_EQ(quad.TextureOffset() - offsetBefore, moved);
        } else {
            // The vertical quad follows the camera's height but stays at x = 0, the middle of the
            // bounds from -8 to 8, and the sideways part of the travel is left out of its offset.
            EXPECT_EQ(quad.GetNode().WorldPosition(), Vec2(0, center().y));
            EXPECT_EQ(quad.TextureOffset() - offsetBefore, Vec2(0, moved.y));
        }
        level.Destroy();
    }

    lay(LevelType::Open, true).Destroy();
    // Takes the errors out of the fixture's log and leaves that list empty. Exactly one error is
    // expected, so none of the levels before may have caused another.
    EXPECT_THAT(std::exchange(log.errors, {}), testing::ElementsAre(testing::HasSubstr(
                                                   "[BackgroundManager] Open level MeshRenderer is not assigned")));
}

TEST_F(PresentationTest, AnInstalledGameHasNoDeveloperOverlay) {
    // Searched in the whole tree and not among shown nodes, so an overlay that exists but is
    // hidden would fail this as well.
    EXPECT_EQ(Get<Scene>().Root().TryFind("debugOverlay"), nullptr);
}

/// A developer's build lays its overlay over the battle.
class DeveloperOverlayTest : public BattleFixture, protected ScreenActions {
protected:
    DeveloperOverlayTest() : ScreenActions(engine) {
        StartRunAlone([](Scope& scope) {
            BattleInstaller battle(scope);
            InstallPresentation(battle);
            // The only difference from the plain fixture's set-up, and enough to bring in the
            // overlay.
            scope.Add<DeveloperBuild>();
        });
        RunSeconds(0.5f);
    }

    // Gives the texts of the active lines from top to bottom. Lines that are switched off do not
    // count, so an emptied list reads as empty even if its nodes are kept.
    std::vector<std::string> Lines() {
        std::vector<std::string> lines;
        for (const Node* line : Shown("itemsDebugView").ActiveChildren()) lines.push_back(line->Get<Label>().Text());
        return lines;
    }
};

TEST_F(DeveloperOverlayTest, ListsTheRunsItemsUpToTwoHundredAndHidesThePickerAndTheStatistics) {
    AcquisitionLog& log = Get<AcquisitionLog>();
    // The run may have logged items of its own by now, and the list is compared as a whole.
    log.ClearAcquiredItems();
    log.AddAcquiredEntry("item_body", AcquiredEntryType::Item);
    log.AddAcquiredEntry("item_run_faster", AcquiredEntryType::Item);
    RunSeconds(0.1f);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"item_body", "item_run_faster"}));

    // With the two from before this makes 212 entries, more than the list holds. The earliest are
    // kept: 2 and then 198 of the new ones, item_0 to item_197, which fills the 200 lines.
    for (int more = 0; more < 210; ++more) log.AddAcquiredEntry(fmt::format("item_{}", more), AcquiredEntryType::Item);
    RunSeconds(0.1f);
    const std::vector<std::string> lines = Lines();
    ASSERT_EQ(lines.size(), ItemsDebugView::MaxLines);
    EXPECT_EQ(lines.front(), "item_body");
    EXPECT_EQ(lines.back(), "item_197");
    log.ClearAcquiredItems();
    RunSeconds(0.1f);
    EXPECT_TRUE(Lines().empty());

    // Hidden from the start, the picker holds every item of the tables, and the panel reports itself once shown.
    Node& picker = Get<Scene>().Root().Find("itemsDropdownView");
    EXPECT_FALSE(picker.IsActiveSelf());
    // Checked while the picker is hidden, so its options are filled in without it ever being
    // opened.
    EXPECT_EQ(picker.Find("dropdown").Get<DropdownController<std::string>>().OptionCount(),
              static_cast<int>(Get<SheetDatabase>().items.size()));
    StatsDebugView& stats = Get<Scene>().Root().Find("statsDebugView").Get<StatsDebugView>();
    EXPECT_EQ(TryFindShown("debugView"), nullptr);
    EXPECT_FALSE(stats.IsVisible());
    stats.GetDebugView().SetActive(true);
    EXPECT_TRUE(stats.IsVisible());
    // The panel lies on the popup canvas, which comes on for it.
    RunFrames();
    EXPECT_TRUE(TryFindShown("debugView"));

    LogCapture states;
    // The states are logged while the statistics are the only visible reporter. The expected lines
    // fix the order of the reporters as well as their number, so adding one to the canvas means
    // changing this list.
    Get<Scene>().Root().Find("Hud").Get<GameplayCanvasManager>().LogReporterStates();
    EXPECT_THAT(states.lines, testing::ElementsAre(testing::HasSubstr("PopupCache active: false"),
                                                   testing::HasSubstr("Reporter count: 3"),
                                                   testing::HasSubstr("  [0] pauseReporter: IsVisible=false"),
                                                   testing::HasSubstr("  [1] introduction: IsVisible=false"),
                                                   testing::HasSubstr("  [2] statsDebugView: IsVisible=true")));
}

} // namespace
} // namespace vg
