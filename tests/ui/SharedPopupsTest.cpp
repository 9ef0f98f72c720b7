/*
 * Drives the shared popups as a player would, by tapping, pressing back and letting time run, and
 * compares what they show, store and call. The fixture starts the game scope over fake platform
 * services; a test then opens a popup with its data and works through node names. Callbacks made
 * by Note append to `calls`, so one string shows which ran, how often and in what order. The
 * highlight tests need a screen behind the popup, while the settings tests set addresses,
 * permissions or host refusals and then read the host, the stored values or the fakes.
 */
#include "base/files/Files.h"
#include "base/files/KeyValueSettings.h"
#include "base/text/PercentEncoding.h"
#include "core/messages/EventBus.h"
#include "core/messages/OverlayMessages.h"
#include "core/messages/SettingsMessages.h"
#include "core/text/LocalizationService.h"
#include "core/util/ServiceAddresses.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "tests/platform/support/PlatformFakes.h"
#include "tests/ui/support/UiFixture.h"
#include "ui/popups/ConfirmationPopup.h"
#include "ui/popups/EventInfoPopup.h"
#include "ui/popups/EventPurchasePopup.h"
#include "ui/popups/HighlightPopup.h"
#include "ui/popups/InsufficientCurrencyPopup.h"
#include "ui/popups/NewFeaturesPopup.h"
#include "ui/popups/NotificationPermissionPopup.h"
#include "ui/popups/PopupKeys.h"
#include "ui/popups/PopupLoader.h"
#include "ui/popups/RateUsPopup.h"
#include "ui/popups/SettingsPopup.h"
#include "ui/popups/TooltipPopup.h"
#include "ui/widgets/LanguageDropdown.h"

#include <gmock/gmock.h>

namespace vg {
namespace {

struct SharedPopupsTest : UiFixture {
    SharedPopupsTest() {
        AddAsset("text/de/common.csv", "key,text\n");
        InstallPlatformFakes(scope);
        scope.Start();
    }

    /// A callback that leaves a trace in `calls`.
    std::function<void()> Note(std::string what) {
        // The closure holds a copy of the text but a bare pointer to the fixture, so it must not
        // run after the test ends. Note("deny") adds "deny " with the space, which separates the
        // entries.
        return [this, what] { calls += what + " "; };
    }
    void TapAndSettle(std::string_view path) {
        TapOn(path);
        Settle();
    }
    /// A screen behind the popups.
    Node& BuildMenu() {
        // `play` stands low and the card `slots` high. The tappable button of the card is its
        // child `slot`, so a highlight of the card is answered by a tap on something inside it.
        Node& menu = Build(R"(<canvas><image sprite="ui/backdrop" anchor="fill"/>
                                <button name="play" text="Play" y="-800"/>
                                <card name="slots" y="600"><icon-button name="slot" icon="ui/plus"/></card>
                              </canvas>)");
        for (const char* name : {"play", "slot"}) {
            Button& button = menu.Find<Button>(name);
            button.Listen(button.OnClick, Note(name));
        }
        RunFrames();
        return menu;
    }
    // A step "1" on `play` leaves "<1 play 1> ": the opening mark as it begins, the button's own
    // click, then the closing mark as it completes. The target may be null.
    HighlightStep Step(Node* target, const std::string& name) {
        return {target, {}, Note("<" + name), Note(name + ">")};
    }

    void OpenSettings() { Open<SettingsPopup>(PopupKeys::SettingsPopup, {"ab-12", "1.0-7"}); }
    // -1 tells a setting that was never stored from one stored as 0.
    int Stored(std::string_view key) { return Get<KeyValueSettings>().GetInt(key, -1); }
    void ComeBack() {
        host.OnFocusChanged.Emit(true);
        Settle();
    }

    std::string calls;
};

TEST_F(SharedPopupsTest, ANewToastReplacesTheOldOneAndLetsTapsThrough) {
    BuildMenu();
    EventBus::Publish(ShowGlobalInfoCommand{"First"});
    RunSeconds(1.5f);
    EventBus::Publish(ShowGlobalInfoCommand{"Second", 3});
    RunSeconds(3);
    EXPECT_EQ(TextOf("toast"), "Second");
    TapOn("play");
    EXPECT_EQ(calls, "play ");
    RunSeconds(1.1f);
    EXPECT_FALSE(TryFindShown("toast"));
}

TEST_F(SharedPopupsTest, TheSmallPopupsCallBackForTheButtonThatClosedThem) {
    const InsufficientCurrencyPopupData gems{.currencyType = CollectableIconType::Gem, .onSubmit = Note("shop")};
    Open<InsufficientCurrencyPopup>(PopupKeys::InsufficientCurrencyPopup, gems);
    EXPECT_EQ(TextOf("titleText"), "Not enough gems");
    EXPECT_TRUE(TryFindShown("gemIcon") && !TryFindShown("coinIcon"));
    ExpectTapRefused("messageText");
    TapAndSettle("goToShopButton");
    Open<InsufficientCurrencyPopup>(PopupKeys::InsufficientCurrencyPopup, gems);
    TapAt({20, 20});

    Open<NotificationPermissionPopup>(PopupKeys::NotificationPermissionPopup, {Note("allow"), Note("deny")});
    TapAndSettle("denyButton");
    // No close button, yet the back key answers no.
    Open<NotificationPermissionPopup>(PopupKeys::NotificationPermissionPopup, {Note("allow"), Note("deny")});
    PressBack();
    Open<RateUsPopup>(PopupKeys::RateUsPopup, {Note("rate"), Note("later")});
    PressBack();

    Open<EventInfoPopup>(PopupKeys::EventInfoPopup, {"Dice", "Roll to move."});
    EXPECT_EQ(TextOf("infoText"), "Roll to move.");
    TapAndSettle("closeButton");
    Open<TooltipPopup>(PopupKeys::TooltipPopup, {{1340, 200}});
    // Near the right edge the bubble must stay inside the room while the arrow still points at x
    // 1340, so the two are placed apart.
    EXPECT_LE(Shown("bubble").WorldRect().max.x, Shown("room").WorldRect().max.x);
    EXPECT_NEAR(Shown("arrow").WorldPosition().x, 1340, 0.1f);
    TapAndSettle("closeButton");

    // The entries come from the shop button, the deny button, back on the permission and back on
    // the rating. The second currency popup, closed by a tap in the corner, adds nothing, and the
    // event info and the tooltip were given no callbacks.
    EXPECT_EQ(calls, "shop deny deny later ");
    EXPECT_FALSE(Popups().HasAnyActivePopup());
}

TEST_F(SharedPopupsTest, AnEventPurchaseStaysWithinItsBounds) {
    const auto open = [this](int min, int max, int proposed, int cost = 50) {
        const Sprite* icon = Get<SpriteLibrary>().Get("icons/chest");
        Open<EventPurchasePopup>(PopupKeys::EventPurchasePopup,
                                 {"Buy chests", "How many would you like?", icon, icon, cost, "gem_shop_icn", min, max,
                                  proposed, [this](int quantity) { Note(std::to_string(quantity))(); }, Note("left")});
    };
    // The cases are least, proposed and expected quantity, with 10 as the most: 0 is raised to 1,
    // 4 stays, 25 is cut to 10, and 2 is raised to 3.
    for (const auto [min, proposed, expected] : {std::array{1, 0, 1}, {1, 4, 4}, {1, 25, 10}, {3, 2, 3}}) {
        open(min, 10, proposed);
        EXPECT_EQ(TextOf("quantityText"), std::to_string(expected));
        PressBack();
    }

    // Each back press in the loop left a "left " behind.
    calls.clear();
    // The quantity starts at 1, stays there on the decrement, then goes to 2 and 3 and stays at 3.
    // The price, 3 times 1,000,000,000, is more than a 32-bit int can hold, so the product must be
    // worked out in a wider type.
    open(1, 3, 0, 1'000'000'000);
    for (const char* button : {"decrementButton", "incrementButton", "incrementButton", "incrementButton"})
        TapOn(button);
    EXPECT_EQ(TextOf("purchaseButton"), "<sprite name=\"gem_shop_icn\"> x3000000000");
    TapAndSettle("purchaseButton");

    // With a most of 0 under a least of 1 nothing can be bought: the tap brings a toast and no
    // callback, and the popup stays until back closes it. So `calls` ends as "3 left ".
    open(1, 0, 0);
    TapAndSettle("purchaseButton");
    EXPECT_TRUE(TryFindShown("toast"));
    PressBack();
    EXPECT_EQ(calls, "3 left ");
}

TEST_F(SharedPopupsTest, ANewFeaturesIconFliesToItsButtonBeforeTheOpenerHears) {
    Node& target = BuildMenu().Find("slot");
    auto& popup =
        Open<NewFeaturesPopup>(PopupKeys::NewFeaturesPopup, {.iconSprite = Get<SpriteLibrary>().Get("icons/chest"),
                                                             .description = "The shop is open",
                                                             .flyTarget = target,
                                                             .iconStartScale = 2,
                                                             .onClose = Note("done")});
    TapAndSettle("closeButton");
    // Escape while the icon flies must neither cut the flight short nor close the popup a second
    // time: "done " comes once, after the flight.
    TypeKey(Key::Escape);
    EXPECT_EQ(calls, "");
    // The popup stays whole while the icon flies; only its hide takes it away.
    EXPECT_EQ(Shown("trimmings").Alpha(), 1);
    RunSeconds(0.35f);
    EXPECT_EQ(calls, "done ");
    EXPECT_FALSE(popup.IsShowing());
    EXPECT_NEAR(Distance(Shown("iconImage").WorldPosition(), target.WorldPosition()), 0, 0.1f);
    EXPECT_EQ(Shown("iconImage").Scale().x, 1);
}

TEST_F(SharedPopupsTest, AHighlightLetsOnlyItsTargetBeTapped) {
    Node& menu = BuildMenu();
    // The first step has no target. It is passed over without its callbacks, so the trace starts
    // at "<1".
    Open<HighlightPopup>(
        PopupKeys::HighlightPopup,
        {{Step(nullptr, "0"), Step(&menu.Find("play"), "1"), Step(&menu.Find("slots"), "2")}, Note("end")});
    EXPECT_EQ(Shown("finger").Rotation(), 180);
    ExpectTapRefused("slot");
    TapOn("play");
    // Between the steps the cover takes every tap.
    ExpectTapRefused("slot");
    Settle();
    EXPECT_EQ(Shown("finger").Rotation(), 0);
    TapOn("slot");
    // A second tap so soon, as the popup fades, does nothing more.
    ExpectTapRefused("slot");
    Settle();
    EXPECT_EQ(calls, "<1 play 1> <2 slot 2> end ");
    // A highlight lifts its target with a Canvas and a PointerHandler of its own; both must be
    // gone at the end, leaving the menu's one canvas.
    EXPECT_EQ(menu.GetAllInChildren<Canvas>().size(), 1U);
    EXPECT_FALSE(menu.Find("slots").TryGet<PointerHandler>());
}

// The last target stays lifted while the popup fades: a tap on it then does its own job, and no more.
TEST_F(SharedPopupsTest, ATapOnTheLastTargetWhileThePopupFadesNeitherCompletesAStepNorHidesAgain) {
    Node& menu = BuildMenu();
    auto& popup = Open<HighlightPopup>(PopupKeys::HighlightPopup, {{Step(&menu.Find("slots"), "1")}, Note("end")});
    // The fade is made long enough for a second tap within it: 0.4 seconds in, the popup is still
    // there, and 1.5 more see it out.
    popup.SetHideDuration(1);
    TapOn("slot");
    RunSeconds(0.4f);
    ASSERT_TRUE(popup.GetNode().IsActiveInHierarchy());
    TapOn("slot");
    RunSeconds(1.5f);
    // The second "slot" is the button's own click; a second "1>" or "end" would mean that the
    // popup had heard it too.
    EXPECT_EQ(calls, "<1 slot 1> slot end ");
    EXPECT_FALSE(popup.IsShowing());
    EXPECT_FALSE(menu.Find("slots").TryGet<PointerHandler>());
}

TEST_F(SharedPopupsTest, AHighlightLightsTheFrameOfItsTargetButLetsOnlyTheTargetBeTapped) {
    Node& menu = Build(R"(<canvas><card name="frame" highlight-frame="true">
                            <button name="other" text="Other"/><button name="target" text="Target"/>
                          </card></canvas>)");
    for (const char* name : {"other", "target"}) {
        Button& button = menu.Find<Button>(name);
        button.Listen(button.OnClick, Note(name));
    }
    RunFrames();
    Open<HighlightPopup>(PopupKeys::HighlightPopup, {{Step(&menu.Find("target"), "1")}, Note("end")});
    // The target sits in a card marked as a highlight frame, so it is the card that gets the
    // Canvas, while the other button in it stays closed to taps.
    EXPECT_TRUE(menu.Find("frame").TryGet<Canvas>());
    ExpectTapRefused("other");
    TapAndSettle("target");
    EXPECT_EQ(calls, "<1 target 1> end ");
    EXPECT_EQ(menu.GetAllInChildren<Canvas>().size(), 1U);
    TapOn("other");
    EXPECT_EQ(calls, "<1 target 1> end other ");
}

TEST_F(SharedPopupsTest, AHighlightSurvivesLosingItsTargetAndBeingHidden) {
    Node& menu = BuildMenu();
    Node& play = menu.Find("play");
    auto& popup = Open<HighlightPopup>(
        PopupKeys::HighlightPopup, {{Step(&menu.Find("slots"), "1"), Step(&play, "2"), Step(&play, "3")}, Note("end")});
    // The target goes while its step waits. The popup moves on to the next step without completing
    // this one, so the trace has "<1" and no "1>".
    menu.Find("slots").Destroy();
    RunFrames();
    TapOn("play");
    // Hidden between the second step and the third, the popup starts no further step and does not
    // call back with "end", yet still takes the Canvas off `play`.
    popup.Hide();
    Settle();
    EXPECT_EQ(calls, "<1 <2 play 2> ");
    EXPECT_FALSE(play.TryGet<Canvas>());
}

TEST_F(SharedPopupsTest, SettingsAreStoredAndAnnouncedAtOnce) {
    const Subscription hearing = EventBus::Subscribe<SetMusicEnabledEvent>(
        [this](const SetMusicEnabledEvent& event) { Note(event.enabled ? "on" : "off")(); });
    OpenSettings();
    TapOn("musicRow/slider");
    TapOn("reducedVfxRow");
    TapOn("copyUserIdButton");
    TapOn("consentButton");
    // The popup is still open here, so the values were stored at the taps and not on closing.
    EXPECT_EQ(Get<FakeConsent>().settingsShown, 1);
    EXPECT_EQ(calls, "off ");
    EXPECT_EQ(Stored(SettingsKeys::Music), 0);
    EXPECT_EQ(Stored(SettingsKeys::ReducedVfx), 1);
    EXPECT_EQ(host.Clipboard(), "ab-12");

    PressBack();
    OpenSettings();
    EXPECT_TRUE(TryFindShown("musicRow/unselected") && TryFindShown("soundRow/selected"));
}

TEST_F(SharedPopupsTest, NotificationsFollowThePermissionOnEveryReturn) {
    auto& device = Get<FakeNotifications>();
    device.status = NotificationPermissionStatus::Denied;
    OpenSettings();
    // While the permission is denied the tap leads to the device's settings. What counts is the
    // status at the next return, so the test changes it before ComeBack.
    TapOn("notificationsRow");
    EXPECT_EQ(device.settingsOpened, 1);
    ComeBack();
    EXPECT_TRUE(TryFindShown("notificationsRow/unselected"));

    TapOn("notificationsRow");
    EXPECT_EQ(Stored(SettingsKeys::Notifications), 0);
    device.status = NotificationPermissionStatus::Granted;
    ComeBack();
    EXPECT_EQ(Stored(SettingsKeys::Notifications), 1);

    // Turned off in the game, on again as the window comes back while the permission stands.
    TapOn("notificationsRow");
    EXPECT_EQ(Stored(SettingsKeys::Notifications), 0);
    ComeBack();
    EXPECT_EQ(Stored(SettingsKeys::Notifications), 1);
    EXPECT_TRUE(TryFindShown("notificationsRow/selected"));
}

TEST_F(SharedPopupsTest, LinksOpenTheirAddressesOrElseThePagesThatShip) {
    OpenSettings();
    EXPECT_FALSE(TryFindShown("communityButton"));
    for (const char* button : {"privacyButton", "termsButton", "supportButton"}) TapOn(button);
    ASSERT_EQ(host.OpenedLinks().size(), 3u);
    // The pairs hold copies of the links, so calling OpenLink in the loop cannot change what it
    // goes over.
    for (const auto& [link, page] : {std::pair(host.OpenedLinks()[0], "/pages/en/privacy.html"),
                                     std::pair(host.OpenedLinks()[1], "/pages/en/terms.html"),
                                     std::pair(host.OpenedLinks()[2], "/pages/en/support.html")}) {
        EXPECT_TRUE(link.starts_with("file:///") && link.ends_with(page)) << link;
        EXPECT_TRUE(host.OpenLink(link)) << "the host opens the game's own pages";
    }
}

TEST_F(SharedPopupsTest, LinksWithAnAddressOpenIt) {
    Get<ServiceAddresses>().privacy = "https://example.com/privacy";
    Get<ServiceAddresses>().supportEmail = "help@example.com";
    Get<ServiceAddresses>().community = "https://example.com/community";
    OpenSettings();
    TapOn("privacyButton");
    TapOn("supportButton");
    TapOn("communityButton");
    // The mail body decodes to "User ID: ab-12", a line break, "Version: 1.0-7" and two more line
    // breaks, built from the two values given in OpenSettings.
    EXPECT_EQ(host.OpenedLinks(), (std::vector<std::string>{"https://example.com/privacy",
                                                            "mailto:help@example.com?subject=Support%20Request"
                                                            "&body=User%20ID%3A%20ab-12%0AVersion%3A%201.0-7%0A%0A",
                                                            "https://example.com/community"}));
}

TEST_F(SharedPopupsTest, WithNoProgramForMailTheSupportPageGivesTheAddress) {
    Get<ServiceAddresses>().supportEmail = "help@example.com";
    host.writesMail = false;
    OpenSettings();
    TapOn("supportButton");
    ASSERT_EQ(host.OpenedLinks().size(), 1u);
    const std::string& page = host.OpenedLinks()[0];
    EXPECT_TRUE(page.ends_with("/pages/en/support.html")) << page;
    const auto text = ReadFile(PercentDecode(page.substr(std::string_view("file://").size())));
    EXPECT_THAT(text.value_or(""), testing::HasSubstr(">help@example.com</a>"));
}

TEST_F(SharedPopupsTest, APageThatNoBrowserOpensIsNamedByItsPath) {
    host.opensPages = false;
    OpenSettings();
    TapOn("privacyButton");
    // The refused page is still recorded by the host, which gives the test the path to look for.
    // The toast must show it decoded, as a file path rather than a link.
    ASSERT_EQ(host.OpenedLinks().size(), 1u);
    RunFrames(2);
    const std::string path = PercentDecode(host.OpenedLinks()[0].substr(std::string_view("file://").size()));
    EXPECT_THAT(TextOf("toastText"), testing::HasSubstr(path));
    EXPECT_THAT(path, testing::EndsWith("/pages/en/privacy.html"));
}

TEST_F(SharedPopupsTest, TheLanguageChangesOnlyOnceConfirmed) {
    OpenSettings();
    // Opens the list, picks a language and answers the question with its first button, which
    // declines.
    for (const char* button : {"mainButton", "option", "button0"}) TapAndSettle(button);
    EXPECT_EQ(TextOf("mainButton"), "English");
    // The question leaves with no hide animation, then and every later time.
    EXPECT_EQ(Get<PopupLoader>().GetOrLoad<ConfirmationPopup>(PopupKeys::ConfirmationPopup)->HideDuration(), 0);

    // The option tapped is the last on the list, whichever languages ship.
    for (const char* button : {"mainButton", "option", "button1"}) TapAndSettle(button);
    RunSeconds(2);
    auto& languages = Get<LocalizationService>();
    EXPECT_EQ(languages.CurrentLanguageCode(), languages.AvailableLanguages().back().code);
    // Guards the line above: were English the last on the list, that would hold with no change at
    // all.
    EXPECT_NE(languages.CurrentLanguageCode(), "en");
}

TEST_F(SharedPopupsTest, ALanguageWithAFlagShowsItAndOneWithoutShowsItsNameAlone) {
    OpenSettings();
    const Sprite flag{.name = "flag"};
    const LanguageOption languages[]{{"en", "English", &flag}, {"ja", "日本語"}};
    auto& dropdown = Shown("languageDropdown").Get<LanguageDropdown>();
    dropdown.SetLanguages(languages);
    // The flagged language comes first, so that an icon left over from it would show when the one
    // without is chosen.
    dropdown.SelectSilent("en");
    EXPECT_EQ(Shown("languageDropdown/mainButton/icon").Get<Image>().GetSprite(), &flag);
    dropdown.SelectSilent("ja");
    EXPECT_FALSE(TryFindShown("languageDropdown/mainButton/icon"));
    EXPECT_EQ(TextOf("languageDropdown/mainButton/label"), "日本語");
}

TEST_F(SharedPopupsTest, TheLanguageListLeavesOutOnlyLanguagesWithoutTexts) {
    OpenSettings();
    auto& dropdown = Shown("languageDropdown").Get<LanguageDropdown>();
    EXPECT_EQ(dropdown.OptionCount(), std::ssize(LanguageDropdown::Supported));
    // No texts exist for "xx", so two of the three are offered and it cannot be selected. With the
    // hiding turned off, ApplyLanguages builds the options from the same list again and all three
    // count.
    const LanguageOption languages[]{{"en", "English"}, {"xx", "Nowhere"}, {"ja", "日本語"}};
    dropdown.SetLanguages(languages);
    EXPECT_EQ(dropdown.OptionCount(), 2);
    EXPECT_FALSE(dropdown.SelectSilent("xx"));
    dropdown.hideUnavailableLanguages = false;
    dropdown.ApplyLanguages();
    EXPECT_EQ(dropdown.OptionCount(), 3);
    EXPECT_TRUE(dropdown.SelectSilent("xx"));
}

} // namespace
} // namespace vg
