/*
 * Tests the driver that plays the game from text commands such as tap, wait and restart, and that
 * fails a run when it sees something wrong on the screen or in the log. A test writes a small
 * prefab into a temporary folder laid over the shipped assets, shows it and runs commands on it.
 * Execute runs one command and Play a whole script; both report a failure by throwing, which
 * FailureOf turns into text to compare. Each test has its own driver, folder and output.
 */
#include "tools/driver/Driver.h"

#include "base/container/Scope.h"
#include "base/text/GuidSource.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "tests/base/support/TempFolder.h"

#include <gmock/gmock.h>

#include <fstream>
#include <iterator>
#include <sstream>

namespace vg {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Two controls share the name ok, one under each side. The others can't be tapped for one reason
// each: not interactable, not active, or far off the screen. The bold marks in the label are
// escaped for XML, and the driver reads the text without them.
constexpr std::string_view Desk = R"(<node anchor="fill">
    <node name="left" x="-400"><tap name="ok" size="200 200"><label text="Yes &lt;b&gt;please&lt;/b&gt;"/></tap></node>
    <node name="right" x="400"><tap name="ok" size="200 200"/></node>
    <tap name="asleep" y="-600" size="200 200" interactable="false"/>
    <tap name="hidden" size="200 200" active="false"/>
    <tap name="away" x="5000" size="200 200"/>
</node>)";

class Driving : public testing::Test {
protected:
    // The overlay is added before any command, so prefabs written later are found by name like
    // shipped ones.
    Driving() { driver.GetHost().assets.AddOverlay(assets.Path()); }

    void Show(const std::string& name, std::string_view prefab) {
        // The file has to exist before the command runs, since show looks the prefab up by this
        // name.
        assets.Write("prefabs/" + name + ".xml", prefab);
        driver.Execute("show " + name);
    }

    // Gives the message of the exception, or the fixed text "no failure", which tables of cases
    // can expect like any other message.
    std::string FailureOf(const auto& step) {
        try {
            step();
        } catch (const std::exception& error) {
            return error.what();
        }
        return "no failure";
    }

    // The driver is declared last because it is built on the output stream. Members are destroyed
    // in reverse order, so it goes before the stream and the folder.
    TempFolder assets;
    std::ostringstream output;
    Driver driver{{}, output};
};

TEST_F(Driving, TapsReachTheNamedControlThroughTheHitTest) {
    Show("desk", Desk);
    std::vector<std::string> clicks;
    Subscriptions subscriptions;
    // The side is captured by value, since the loop variable is gone when the clicks come, while
    // the list of clicks is shared by reference.
    for (const std::string side : {"left", "right"}) {
        Button& button = driver.Reader().Find(side + "/ok").Get<Button>();
        subscriptions.push_back(button.OnClick.Subscribe([&clicks, side] { clicks.push_back(side); }));
    }
    // The index in ok[2] counts from 1, so it is the right one. "tap left" names a plain node and
    // presses whatever lies there. The drag leaves its control before letting go and adds no
    // click; press and release together add the fourth.
    for (const char* line : {"tap left/ok", "tap ok[2]", "  # a comment", "tap left", "drag ok[2] 0 400",
                             "press right/ok", "release", "expect left Yes please", "wait-gone hidden", "list"})
        driver.Execute(line);
    EXPECT_THAT(clicks, ElementsAre("left", "right", "left", "right"));
    // Only list writes here. It leaves out the control that is asleep, the hidden one and the one
    // off the screen.
    EXPECT_EQ(output.str(), "tap   left/ok\ntext  left/ok \"Yes please\"\ntap   right/ok\n");
}

TEST_F(Driving, AFailedStepSaysWhereAndWhy) {
    Show("desk", Desk);
    const std::pair<std::string, std::string> cases[]{
        {"tap ok", "ambiguous"},
        {"tap ok[3]", "not in sight"},
        {"tap hidden", "not in sight"},
        {"tap away", "not in sight"},
        {"tap asleep", "not interactable"},
        {"expect left No", "it says \"Yes please\""},
        {"wait-for hidden 1", "never"},
        {"wait soon", "not a number"},
        {"drag left 1", "drag NAME DX DY"},
        {"dance", "no such command"},
        {"type \"open", "quote"},
    };
    for (const auto& [line, reason] : cases) {
        std::istringstream script("wait 0\n" + line);
        EXPECT_THAT(FailureOf([&] { driver.Play(script, "test"); }),
                    AllOf(HasSubstr("test:2: " + line), HasSubstr(reason)));
    }
}

TEST_F(Driving, BadTextsAndLoggedErrorsFailTheRun) {
    // Show stands inside FailureOf, as the command itself checks the screen that it has just
    // brought up.
    EXPECT_THAT(FailureOf([&] { Show("a", R"(<label size="60 40" text="Far too much to say"/>)"); }),
                HasSubstr("overflows"));
    EXPECT_THAT(FailureOf([&] { Show("b", R"(<label text="@Nowhere/Title"/>)"); }), HasSubstr("text key"));
    EXPECT_THAT(FailureOf([&] { Show("c", R"(<image sprite="no/such"/>)"); }), HasSubstr("no/such.svg"));
    // The shipped fonts hold only the characters that the game's texts use.
    EXPECT_THAT(FailureOf([&] { Show("d", R"(<label size="400 100" text="Ꙩ"/>)"); }),
                HasSubstr("U+A668, which no font draws"));
    // Texts with a slash that are no keys: the check must not take each slash for an untranslated
    // text.
    for (const char* honest : {"45/50", "ATK/HP", "Lv3/10", "20 Coins/hour", "N/A"})
        EXPECT_FALSE(ShowsTextKey(honest)) << honest;
}

TEST_F(Driving, AnExpectedErrorIsNoFaultButMustCome) {
    // The expectation is stated before the error is logged, and it has to match only a part of the
    // message.
    driver.Execute("expect-error the disk is full");
    GameLogger::LogError("TEST", "Saving failed: the disk is full");
    // Logging doesn't throw. The error is judged when a command runs, so this passes only because
    // the error was expected, and the same command fails after the second error.
    driver.Execute("wait 0");
    GameLogger::LogError("TEST", "Something else went wrong");
    EXPECT_THAT(FailureOf([&] { driver.Execute("wait 0"); }), HasSubstr("Something else went wrong"));

    std::istringstream script("expect-error never said\nwait 0");
    EXPECT_THAT(FailureOf([&] { driver.Play(script, "test"); }), HasSubstr("expected: never said"));
}

TEST_F(Driving, AControlUnderSomethingSolidFailsTheRun) {
    // The bar covers a quarter of the button, by itself or with a tab of its own there.
    for (const std::string bar : {R"(<image name="bar" y="-100" size="400 100" solid="true"/>)",
                                  R"(<node name="bar" y="-100" size="400 100" solid="true"><image anchor="fill"/>
                                     <tap anchor="fill"/></node>)"}) {
        // The button reaches from -100 to 100 and the bar from -150 to -50, so they share 50 of
        // the button's 200, across its full width.
        const std::string prefab = R"(<node anchor="fill"><tap name="button" size="200 200"/>)" + bar + "</node>";
        EXPECT_THAT(FailureOf([&] {
                        Show("cover", prefab);
                        driver.Execute("wait 1");
                    }),
                    HasSubstr("board/button' is partly under 'App/prefabPreview/board/bar'"));
    }
    // A bar that lies over it for a moment, as a panel crosses it on its way in or out, is let be.
    Show("crossing", R"(<node anchor="fill"><tap name="button" size="200 200"/>
        <image name="bar" y="-100" size="400 100" solid="true"/></node>)");
    // The geometry is that of the first failing case. Here the bar is gone before the second of
    // waiting, so only a cover that lasts counts as a fault.
    driver.Reader().Find("bar").SetActive(false);
    driver.Execute("wait 1");

    // A button may lie on a bigger one, wholly under a panel that is shown over it, or behind a popup's shade, where a
    // tap finds the shade.
    Show("panel", R"(<node anchor="fill"><tap name="button" size="200 200"/>
        <image name="panel" size="400 400" solid="true"/></node>)");
    // The small button takes part of the big one's area. That is no fault, since it lies on a
    // button and not on an unrelated edge.
    Show("stage", R"(<node anchor="fill"><tap name="stage" size="600 600"><label text="Go"/></tap>
        <tap name="button" size="200 200"/></node>)");
    // The dialog covers only the middle half of the button's height, which would be a partial
    // cover if the shade did not lie between them.
    Show("shaded", R"(<node anchor="fill"><tap name="button" size="200 200"/>
        <image name="shade" anchor="fill" solid="true"/><tap name="dialog" size="300 100"/></node>)");
    // Uses the prefab shown last. A tap by name is refused if something else would receive it,
    // instead of pressing the shade unnoticed.
    EXPECT_THAT(FailureOf([&] { driver.Execute("tap button"); }), HasSubstr("'button' is covered by"));
}

TEST_F(Driving, AShadeShortOfTheWindowFailsTheRunButTurningLightIsLetBe) {
    // Both reach past the screen's sides and fall short of its bottom; only the square one is a shade.
    const std::pair<std::string, std::string> cases[]{
        {R"(<image name="shade" size="3000 3000" y="240"/>)", "'App/prefabPreview/board/shade' covers the canvas"},
        {R"(<image name="rays" size="2196 2196" y="240" rotation="30"/>)", "no failure"},
    };
    for (const auto& [image, failure] : cases) {
        // Show stands outside FailureOf, so the fault has to come from the wait. Both images end
        // 1260 below the centre: 3000 / 2 - 240 for the square, and for the one turned by 30
        // degrees 1098 * (0.866 + 0.5) - 240.
        Show(failure == "no failure" ? "rays" : "shade", R"(<node anchor="fill">)" + image + "</node>");
        EXPECT_THAT(FailureOf([&] { driver.Execute("wait 1"); }), HasSubstr(failure)) << image;
    }
}

TEST_F(Driving, APopupThatDrawsPastTheSafeAreaFailsTheRunAndATallDialogIsFittedInto) {
    // Read before the loop writes its own copy into the overlay, so each case starts from the
    // shipped popup and not from the case before.
    std::ifstream real(*driver.GetHost().assets.PathOf("prefabs/popups/Popup_Confirmation.xml"));
    const std::string shipped{std::istreambuf_iterator<char>(real), {}};
    // Works on a copy and inserts before the last closing tag. insert returns a reference to the
    // local string, but the lambda's deduced return type is a plain string, so the caller gets its
    // own.
    const auto withAdded = [&shipped](std::string_view part) {
        std::string prefab = shipped;
        return prefab.insert(prefab.rfind("</dialog>"), part);
    };
    // The reported box is 214 wide and 64 high, smaller than the label's 600 by 100: the drawn
    // text is measured, not the frame around it.
    const std::pair<std::string, std::string> cases[]{
        // A text that the shade's overlay puts above the top of the screen.
        {R"(<label slot="overlay" text="Far away" size="600 100" y="1400"/>)",
         "'App/Popups/Popup_Confirmation' of Popup_Confirmation reaches past the safe area (613 2648 to 827 2712"},
        // A panel twice the screen's height, which the frame shrinks into the room.
        {R"(<well min-height="4000"/>)", "no failure"},
    };
    for (const auto& [part, failure] : cases) {
        assets.Write("prefabs/popups/Popup_Confirmation.xml", withAdded(part));
        // A new driver for each case loads the popup as just written, and a fault in one case
        // can't carry over to the next.
        Driver fresh({}, output);
        fresh.GetHost().assets.AddOverlay(assets.Path());
        std::istringstream script("saves mid\nwait-for playButton\npopup confirm\nwait 2");
        EXPECT_THAT(FailureOf([&] { fresh.Play(script, "test"); }), HasSubstr(failure)) << part;
    }
}

TEST_F(Driving, TheSweepOpensThePopupsOfTheLobbyDayAfterDayAndNamesWhatIsWrong) {
    // A text too long for its place, planted in the popup behind the energy button.
    std::ifstream real(*driver.GetHost().assets.PathOf("prefabs/popups/Popup_Energy.xml"));
    std::string prefab{std::istreambuf_iterator<char>(real), {}};
    prefab.insert(prefab.rfind("</dialog>"), R"(<label size="60 40" text="Far too much to say"/>)");
    assets.Write("prefabs/popups/Popup_Energy.xml", prefab);

    // The 2 is the number of days to sweep. The fault on the first day must not end the sweep, or
    // the second day would never be reached.
    std::istringstream script("saves mid\nsweep 2");
    // The fault is met on both days but reported once, with the first day and the control that led
    // to it, and the count of 2 at the end.
    EXPECT_THAT(FailureOf([&] { driver.Play(script, "test"); }),
                AllOf(HasSubstr("the sweep in 'en' at 720x1280 found these faults:"),
                      HasSubstr("2026-01-05, after a tap on energyButton: \"Far too much to say\" overflows "
                                "'App/Popups/Popup_Energy/"),
                      HasSubstr("(seen 2 times)")));
    EXPECT_THAT(output.str(), HasSubstr("2026-01-06: "));
}

TEST_F(Driving, ASeedRepeatsButARestartDealsNewIds) {
    // Fetches the source from the root at each call and keeps no reference, because a restart
    // builds the game's services anew.
    const auto nextId = [](Driver& run) { return run.Root().Get<GuidSource>().NewGuid(); };
    const std::string first = nextId(driver);
    driver.Execute("restart");
    EXPECT_NE(nextId(driver), first);

    // Built with the same settings as the fixture's driver, so its first id is the same. Only the
    // restart made the ids differ.
    Driver again({}, output);
    EXPECT_EQ(nextId(again), first);
}

TEST_F(Driving, ARestartLetsTimePassAndRebootsTheDeviceBeforeTheDateIsSet) {
    // The clock belongs to the host and outlives the restart, so this reference stays good and
    // shows the values after it. The two values below are copies from before.
    const ManualClock& clock = driver.GetHost().Clock();
    const double before = clock.MonotonicSeconds();
    const std::string boot = clock.BootId();
    // 1d12h is 36 hours, which the monotonic clock must gain. The date is nevertheless the given
    // one and not 36 hours later, so it is set last. The margins of 5 seconds leave room for the
    // time that the restart itself takes.
    driver.Execute("restart 2026-02-11T10:00 --elapsed 1d12h --new-boot");
    EXPECT_NEAR(clock.MonotonicSeconds() - before, 36 * 3600, 5);
    EXPECT_NE(clock.BootId(), boot);
    EXPECT_LT(clock.BootSeconds(), 5);
    EXPECT_NEAR((clock.UtcNow() - DateTime(2026, 2, 11, 10)).TotalSeconds(), 0, 5);

    // An unknown unit, a unit without a number, a missing value and a word that is no date: each
    // has to fail instead of restarting with a guessed time.
    for (const char* wrong : {"restart --elapsed 3x", "restart --elapsed h", "restart --elapsed", "restart soon"})
        EXPECT_THAT(FailureOf([&] { driver.Execute(wrong); }), testing::Not(HasSubstr("no failure"))) << wrong;
}

} // namespace
} // namespace vg
