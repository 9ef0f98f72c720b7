/*
 * Drives the confirmation popup and a small popup of its own through simulated frames, taps and
 * back presses. The tests hold on to what ShowUntilClosed returns, since it tells whether the
 * popup is still open and its result tells whether the show was accepted. Time moves through
 * RunFrames and RunSeconds, so a check placed before or after them decides which stage of a fade
 * it sees.
 */
#include "config/visuals/ConfirmationButtonSpriteConfig.h"
#include "core/text/Loc.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "tests/ui/support/UiFixture.h"
#include "ui/popups/ConfirmationPopup.h"
#include "ui/popups/PopupKeys.h"

namespace vg {
namespace {

struct PopupTest : UiFixture {
    // The config has to be registered before scope.Start().
    PopupTest() {
        // Each colour in another colour's skin, so that a skin taken from anywhere but this config shows.
        scope.AddMade<ConfirmationButtonSpriteConfig>([](Resolver&) {
            return std::make_unique<ConfirmationButtonSpriteConfig>(
                ConfirmationButtonSpriteConfig{.greenSprite = "ui/button_blue",
                                               .redSprite = "ui/button_yellow",
                                               .yellowSprite = "ui/button_gray",
                                               .blueSprite = "ui/button_green",
                                               .graySprite = "ui/button_red"});
        });
        scope.Start();
    }

    ConfirmationPopup& Box() { return *Popups().GetOrLoad<ConfirmationPopup>(PopupKeys::ConfirmationPopup); }
    static ConfirmationPopupData Notice() { return ConfirmationPopupData::Alert("Title", "Text"); }
};

TEST_F(PopupTest, TakesOneAnswerAndOnlyOnceItIsFullyShown) {
    int confirmed = 0;
    const auto closed = Box().ShowUntilClosed(ConfirmationPopupData::Confirm("Title", "Text", [&] { ++confirmed; }));
    RunFrames(2);
    // Two frames in, the popup is still fading in and must not take a tap; half a second later the
    // same button works.
    ExpectTapRefused("button1");
    EXPECT_EQ(confirmed, 0);

    RunSeconds(0.5f);
    TapOn("button1");
    // The first tap has already been taken as the answer, so a quick second one must not confirm
    // twice. The wait stays pending until the hide has run its time.
    ExpectTapRefused("button1");
    EXPECT_TRUE(closed.IsPending());
    RunSeconds(0.5f);
    EXPECT_EQ(confirmed, 1);
    EXPECT_TRUE(closed.Result());
    EXPECT_FALSE(Popups().HasAnyActivePopup());
}

TEST_F(PopupTest, AQuestionAndANoticeShowTheirAnswersInTheSkinsOfTheSpriteConfig) {
    // A button without a sprite gives "none", so the check fails with a readable name instead of
    // reading through null.
    const auto skinOf = [this](std::string_view button) {
        const Sprite* sprite = Shown(button).Get<Image>().GetSprite();
        return sprite ? sprite->name : std::string("none");
    };
    Open<ConfirmationPopup>(PopupKeys::ConfirmationPopup, ConfirmationPopupData::Confirm("Title", "Text", {}));
    EXPECT_EQ(TextOf("button0/label"), Loc::Get("RuneSwap/Cancel"));
    // Cancel takes the red entry and Confirm the green one, which the swapped config maps to the
    // yellow and blue skins.
    EXPECT_EQ(skinOf("button0"), "ui/button_yellow");
    EXPECT_EQ(TextOf("button1/label"), Loc::Get("Common/Confirm"));
    EXPECT_EQ(skinOf("button1"), "ui/button_blue");
    EXPECT_FALSE(TryFindShown("Popup_Confirmation/closeButton"));
    Box().Hide();
    // Lets the hide finish, so that the notice opens from a closed popup.
    Settle();

    auto notice = Notice();
    // The colour comes from the button's own data: Gray looks up graySprite, which is
    // "ui/button_red" here.
    notice.buttons.front().color = ButtonColorPreset::Gray;
    Open<ConfirmationPopup>(PopupKeys::ConfirmationPopup, std::move(notice));
    EXPECT_EQ(skinOf("button0"), "ui/button_red");
    EXPECT_FALSE(TryFindShown("button1"));
    EXPECT_TRUE(TryFindShown("Popup_Confirmation/closeButton"));
}

TEST_F(PopupTest, TheBackKeyClosesFromTheFirstFrameAndLeavesAQuestionUnanswered) {
    // A notice, before its fade-in lets taps through.
    auto closed = Box().ShowUntilClosed(Notice());
    RunFrames(2);
    PressBack();
    EXPECT_TRUE(closed.IsCompleted());

    // A question, which shows no close button: it closes as by the close button, and nothing is confirmed.
    int confirmed = 0;
    int shut = 0;
    // The last callback is the one for closing without an answer; it must run once while the
    // confirm callback stays untouched.
    closed = Box().ShowUntilClosed(
        ConfirmationPopupData::Confirm("Title", "Text", [&] { ++confirmed; }, {}, [&] { ++shut; }));
    RunSeconds(0.5f);
    PressBack();
    EXPECT_TRUE(closed.IsCompleted());
    EXPECT_EQ(confirmed, 0);
    EXPECT_EQ(shut, 1);
}

TEST_F(PopupTest, ASecondShowIsRefusedButOneDuringTheHideTakesOver) {
    const auto first = Box().ShowUntilClosed(Notice());
    // No frame runs before the result is read, so the refusal is immediate, and the first show
    // goes on undisturbed.
    EXPECT_FALSE(Box().ShowUntilClosed(Notice()).Result());
    RunSeconds(0.5f);

    Box().Hide();
    const auto second = Box().ShowUntilClosed(Notice());
    EXPECT_TRUE(first.IsCompleted());
    // Long enough for the interrupted hide to have ended, had it still been running; it must
    // neither close the second show nor leave the popup half faded.
    RunSeconds(1);
    EXPECT_TRUE(second.IsPending());
    EXPECT_EQ(Box().GetNode().Alpha(), 1);

    PressBack();
    EXPECT_TRUE(second.IsCompleted());
}

// Discarding the returned wait cancels it at the end of the statement, and that hides the popup.
// In the second half the wait is kept, and switching the node off completes it without a frame
// being run.
TEST_F(PopupTest, CancellingTheOpenerHidesItAndSwitchingItOffReleasesTheOpener) {
    (void)Box().ShowUntilClosed(Notice());
    RunSeconds(1);
    EXPECT_FALSE(Popups().HasAnyActivePopup());

    const auto closed = Box().ShowUntilClosed(Notice());
    Box().GetNode().SetActive(false);
    EXPECT_TRUE(closed.IsCompleted());
}

/// Sets how long its hide takes as the hide begins, and notes where it stood meanwhile.
class QuickExitPopup final : public PopupBase<int> {
public:
    using PopupBase::PopupBase;

private:
    void OnShow(const int&) override {}
    // The duration must be read after this hook, or the hide would still take its earlier length.
    void OnBeforeHide() override { SetHideDuration(0); }
};

TEST_F(PopupTest, TheHideAsksTheHookFirstAndTakesThePopupBackToTheLayer) {
    AddAsset("prefabs/popups/Popup_QuickExit.xml", "<node/>");
    auto& popup = *Popups().GetOrLoad<QuickExitPopup>("Popup_QuickExit");
    // Remembered before the popup is moved, as its parent is a different node by the time it
    // hides.
    Node* const layer = popup.GetNode().Parent();
    ASSERT_TRUE(popup.Show(1));
    RunSeconds(0.5f);
    // Somewhere else while it shows, as a caller may put it.
    Node& elsewhere = layer->Parent()->CreateChild("elsewhere");
    popup.GetNode().SetParent(elsewhere);

    const auto hidden = popup.HideAsync();
    RunFrames(2);
    EXPECT_TRUE(hidden.IsCompleted()) << "a hide that the hook made instant";
    EXPECT_EQ(popup.GetNode().Parent(), layer);
}

TEST_F(PopupTest, APopupThatCannotBeLoadedIsLoggedAndNobodyWaitsForIt) {
    AddAsset("prefabs/popups/Popup_Bare.xml", "<node/>");
    // The first key has no prefab at all; the second has one, but its empty node lacks the
    // children a confirmation popup needs. Both must give a finished, false result and leave
    // nothing in the cache.
    for (const char* key : {"Popup_Absent", "Popup_Bare"}) {
        EXPECT_FALSE(Popups().ShowUntilClosed<ConfirmationPopup>(key, Notice()).Result());
        EXPECT_FALSE(Popups().IsCached(key));
    }
    // Takes the messages out and leaves the log empty.
    const auto errors = std::exchange(log.errors, {});
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "[POPUP] Failed to instantiate popup: Popup_Absent");
    // Details of the failure follow the line break, so just the start is compared.
    EXPECT_TRUE(errors[1].starts_with("[POPUP] Error loading popup: Popup_Bare\n")) << errors[1];
}

} // namespace
} // namespace vg
