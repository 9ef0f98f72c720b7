#include "base/signals/Router.h"
#include "base/tasks/Scheduler.h"
#include "config/tables/AvatarUnlockConfig.h"
#include "config/tables/EquipmentRows.h"
#include "config/tables/PlayerXp.h"
#include "core/messages/OverlayMessages.h"
#include "core/text/Loc.h"
#include "core/text/LocalizationService.h"
#include "core/time/ITimestampProvider.h"
#include "data/battle/EnergyRepo.h"
#include "data/loadout/EquipmentDataRepo.h"
#include "data/loadout/HeroDataRepo.h"
#include "data/player/ChoiceChestDataRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "data/quests/QuestsDataRepo.h"
#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/ScreenSpace.h"
#include "engine/ui/TextInput.h"
#include "meta/kit/items/ItemDescriber.h"
#include "meta/kit/items/ItemInfoService.h"
#include "meta/model/rewards/TooltipMessages.h"
#include "meta/screens/energy/InsufficientCurrencyHandler.h"
#include "meta/screens/profile/LocalPlayerProfileHandler.h"
#include "meta/screens/profile/PlayerBagHandler.h"
#include "meta/screens/profile/PlayerInfoPopup.h"
#include "meta/screens/profile/PlayerLevelUpPopup.h"
#include "meta/screens/profile/PlayerLevelUpService.h"
#include "meta/screens/profile/PlayerNameChangeHandler.h"
#include "meta/services/profile/AvatarUnlockService.h"
#include "meta/services/profile/PlayerBagService.h"
#include "meta/services/profile/ProfileService.h"
#include "meta/services/rewards/RewardGrantService.h"
#include "tests/meta/support/MetaFixture.h"
#include "tests/meta/support/RewardFields.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace vg {
namespace {

/// Answers a frame later.
struct NameServer final : IUsernameChangeService {
    struct Deps {
        Scheduler& scheduler;
    } deps;
    explicit NameServer(Deps given) : deps(given) {}

    std::string Username() const override { return "qwertyuiop"; }
    Task<ChangeNameResult> RequestChangeAsync(std::string name) override {
        co_await deps.scheduler.NextFrame();
        if (name == "Crash") throw Error("the line is down");
        co_return name == "Taken" ? ChangeNameResult::DuplicateName : ChangeNameResult::Success;
    }
};

struct TrustedClock final : ITimestampProvider {
    struct Deps {
        IDeviceClock& device;
    } deps;
    explicit TrustedClock(Deps given) : deps(given) {}

    DateTime GetUtcNow() override { return deps.device.UtcNow(); }
    std::optional<DateTime> TryGetUtcNow() override { return GetUtcNow(); }
};

class ProfileTest : public MetaFixture {
protected:
    /// `more` adds to the scope before it starts.
    explicit ProfileTest(const std::function<void(Scope&)>& more = {}) {
        if (more) more(scope);
        scope.Add<NameServer>().As<IUsernameChangeService>();
        scope.Add<TrustedClock>().As<ITimestampProvider>();
        // The menu's scene answers a shortfall with its popup.
        scope.Add<InsufficientCurrencyHandler>().Eager();
        Tables().avatarUnlocks = {{"avatar_02", AvatarUnlockType::Kill, {"enemy_a", "enemy_b"}, 500},
                                  {"avatar_03", AvatarUnlockType::HeroUnlock, {"hero_amber", "hero_bolt"}}};
        Tables().playerXp = {{.cumulative = 10, .energyReward = 1, .gemReward = 10},
                             {.cumulative = 20, .energyReward = 2, .gemReward = 20},
                             {.cumulative = 30, .energyReward = 4, .gemReward = 40}};
        Boot();
    }

    template <class T> void OpenWith() {
        Factory<T>(scope).Execute();
        Settle();
    }
    void Tap(std::string_view button) {
        TapOn(button);
        Settle();
    }
    void SubmitName(std::string_view name) {
        Shown("nameInput").Get<TextInput>().SetText(name);
        Tap("Popup_PlayerNameChange/changeNameButton");
    }
    std::int64_t Gems() { return Get<InventoryDataRepo>().GetData().gems; }
};

TEST_F(ProfileTest, ARefusedNameIsExplainedAndLeavesThePopupUsable) {
    const auto& toasts = Record<ShowGlobalInfoCommand>();
    OpenWith<PlayerNameChangeHandler>();
    // The name that the game gave is in the field, although it couldn't be typed.
    EXPECT_EQ(Shown("nameInput").Get<TextInput>().Text(), "Player qwertyuiop");
    const std::pair<const char*, std::string> refusals[]{
        {" ab ", Loc::Format("PlayerNameChange/NameTooShort", 3)},
        {"abcdefghijklmnop", Loc::Format("PlayerNameChange/NameTooLong", 15)},
        {"Player qwertyuiop", Loc::Format("PlayerNameChange/NameTooLong", 15)},
        {"Zoë", Loc::Get("PlayerNameChange/NameCanOnlyContainEnglish")},
        {"Taken", Loc::Get("PlayerNameChange/NameTaken")},
        {"Crash", Loc::Get("PlayerNameChange/SomethingWentWrongPleaseTry")},
    };
    for (const auto& [name, toast] : refusals) {
        SubmitName(name);
        ASSERT_FALSE(toasts.empty());
        EXPECT_EQ(toasts.back().text, toast);
    }
    log.errors.clear();
    EXPECT_FALSE(TryFindShown("inputBlocker"));
    EXPECT_EQ(Get<ProfileService>().GetDisplayName(), "Player qwertyuiop");
}

TEST_F(ProfileTest, AMadeUpNameIsKeptAsItCameBehindEachLanguagesWordForAPlayer) {
    const std::pair<std::string_view, std::string_view> shown[]{
        {"de", "Spieler qwertyuiop"}, {"ja", "プレイヤー qwertyuiop"}, {"en", "Player qwertyuiop"}};
    for (const auto& [code, name] : shown) {
        Loc::SetLocale(code);
        RunFrames();
        EXPECT_EQ(Get<ProfileService>().GetDisplayName(), name);
        EXPECT_EQ(Get<ProfileService>().GetStoredName(), "qwertyuiop") << code;
    }
}

TEST_F(ProfileTest, TheFirstNameIsFreeAndTheNextWaitsAndCostsGems) {
    OpenWith<LocalPlayerProfileHandler>();
    Tap("changeNameButton");
    SubmitName(" Ada ");
    EXPECT_EQ(TextOf("playerNameText"), "Ada");

    Get<InventoryDataRepo>().AddGems(199);
    Tap("changeNameButton");
    EXPECT_EQ(Shown("nameInput").Get<TextInput>().Text(), "Ada") << "a name of one's own is there to be edited";
    SubmitName("Grace");
    EXPECT_EQ(Get<ProfileService>().GetDisplayName(), "Ada");

    // The popup waits on real time: the game's clock moving on leaves the open popup's wait as it was.
    host.Clock().Advance(8 * 3600 - 30);
    Settle();
    EXPECT_EQ(TextOf("Popup_PlayerNameChange/changeNameButton"), "Available in 7h 59m");
    Tap("Popup_PlayerNameChange/closeButton");
    Tap("changeNameButton");
    EXPECT_NE(TextOf("Popup_PlayerNameChange/changeNameButton"), "x100") << "half a minute is left";
    // Time scaled down, as in a slowed moment, still runs the wait out in real time.
    Get<Scheduler>().SetTimeScale(0.25f);
    RunSeconds(30);
    Get<Scheduler>().SetTimeScale(1);
    EXPECT_EQ(TextOf("Popup_PlayerNameChange/changeNameButton"), "x100");
    SubmitName("Grace");
    EXPECT_EQ(TextOf("playerNameText"), "Grace");
    EXPECT_EQ(Gems(), 99);

    host.Clock().Advance(8 * 3600);
    Tap("changeNameButton");
    SubmitName("Edsger");
    Tap("goToShopButton");
    EXPECT_FALSE(Popups().HasAnyActivePopup());
    EXPECT_EQ(Get<ProfileService>().GetDisplayName(), "Grace");
}

TEST_F(ProfileTest, AnAvatarCanBeWornOnceItsKillsAreMade) {
    const auto& avatars = Get<AvatarUnlockService>();
    const auto tapSecondAvatar = [&] {
        TapAt(ScreenRect(*Shown("avatarGrid").Children()[1]).Center());
        Settle();
    };
    EXPECT_FALSE(avatars.HasNotification("avatar_01"));
    Get<QuestsDataRepo>().AddKills("enemy_a", 120);
    Get<QuestsDataRepo>().AddKills("enemy_b", 200);

    OpenWith<LocalPlayerProfileHandler>();
    tapSecondAvatar();
    EXPECT_EQ(Shown("selectAvatarButton").Get<Image>().GetSprite()->name, "ui/button_gray");
    EXPECT_EQ(TextOf("progressBar"), "320/500");
    Tap("selectAvatarButton");
    EXPECT_EQ(Get<ProfileService>().GetAvatarKey(), "avatar_01");

    Get<QuestsDataRepo>().AddKills("enemy_b", 200);
    RunFrames(2);
    EXPECT_EQ(Analytics().Named("player_profile").back().TextOf("type"), "unlock");
    EXPECT_TRUE(avatars.HasNotification("avatar_02"));
    tapSecondAvatar();
    EXPECT_FALSE(avatars.HasNotification("avatar_02"));
    Tap("selectAvatarButton");
    EXPECT_EQ(Get<ProfileService>().GetAvatarKey(), "avatar_02");
    EXPECT_FALSE(Popups().HasAnyActivePopup());
}

TEST_F(ProfileTest, TheAvatarWornIsOfferedLikeAnyOtherAndPuttingItOnAgainStoresItAndCloses) {
    int changes = 0;
    const Subscription counting = Get<ProfileService>().OnProfileChanged.Subscribe([&changes] { ++changes; });
    OpenWith<LocalPlayerProfileHandler>();
    EXPECT_EQ(Analytics().Named("player_profile").back().TextOf("type"), "open");
    EXPECT_EQ(Shown("selectAvatarButton").Get<Image>().GetSprite()->name, "ui/button_yellow");
    EXPECT_EQ(TextOf("selectAvatarButton"), Loc::Get("LocalPlayerProfile/Use"));
    Tap("selectAvatarButton");
    EXPECT_EQ(Get<ProfileService>().GetAvatarKey(), "avatar_01");
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(Popups().HasAnyActivePopup());
}

// The id goes to the clipboard with a toast that says so, and the popup stays.
TEST_F(ProfileTest, TheCopyButtonPutsThePlayersIdOnTheClipboard) {
    const std::string& id = Get<ProfileService>().GetPlayerId();
    ASSERT_FALSE(id.empty());
    const auto& toasts = Record<ShowGlobalInfoCommand>();
    OpenWith<LocalPlayerProfileHandler>();
    EXPECT_EQ(TextOf("playerIdText"), id);
    Tap("copyPlayerIdButton");
    EXPECT_EQ(host.Clipboard(), id);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].text, Loc::Get("LocalPlayerProfile/PlayerIDCopiedToClipboard"));
    EXPECT_TRUE(Popups().HasAnyActivePopup());
}

TEST_F(ProfileTest, AHeroAvatarNeedsItsFirstHeroAndIsReportedWithTheNextQuestChange) {
    auto& avatars = Get<AvatarUnlockService>();
    const auto unlocks = [&] { return std::ssize(Analytics().Named("player_profile")); };
    int notices = 0;
    const Subscription counting = avatars.OnNotificationsChanged.Subscribe([&] { ++notices; });
    EXPECT_EQ(avatars.GetProgress("avatar_03").description, Loc::Format("Avatar/UnlockHeroToUse", "Amber or Bolt"));

    Get<HeroDataRepo>().UnlockHero("hero_bolt", 0, 1);
    EXPECT_TRUE(avatars.IsLocked("avatar_03")) << "only the first hero listed opens it";
    Get<HeroDataRepo>().UnlockHero("hero_amber", 0, 1);
    RunFrames(2);
    EXPECT_FALSE(avatars.IsLocked("avatar_03"));
    EXPECT_EQ(unlocks(), 0) << "buying the hero reports nothing yet";

    Get<QuestsDataRepo>().AddKills("enemy_a", 1);
    RunFrames(2);
    ASSERT_EQ(unlocks(), 1);
    EXPECT_EQ(Analytics().Named("player_profile").back().TextOf("avatar_id"), "avatar_03");
    Get<QuestsDataRepo>().AddKills("enemy_a", 1);
    RunFrames(2);
    EXPECT_EQ(unlocks(), 1);

    avatars.MarkSeen("avatar_03");
    avatars.MarkSeen("avatar_03");
    EXPECT_EQ(notices, 1);
    EXPECT_FALSE(avatars.HasNotification("avatar_03"));
}

TEST_F(ProfileTest, AllNewLevelsArePaidByOneClaim) {
    const auto show = [&] { return scope.Tasks().Spawn(Get<PlayerLevelUpService>().TryShowLevelUpPopup()); };
    EXPECT_FALSE(show().IsPending());
    // The first level, where the first battle leaves every player, is announced and paid like any other.
    Get<InventoryDataRepo>().AddExp(15);
    const Future<> first = show();
    Settle();
    // The claim waits for the rewards to appear.
    ExpectTapRefused("claimButton");
    Settle();
    RunSeconds(1);
    Tap("claimButton");
    EXPECT_FALSE(first.IsPending());
    EXPECT_EQ(Gems(), 10);

    // Two levels at once.
    Get<InventoryDataRepo>().AddExp(15);
    const Future<> showing = show();
    Settle();
    ExpectTapRefused("claimButton");
    Settle();
    PressBack();
    EXPECT_FALSE(show().IsPending());
    EXPECT_EQ(Gems(), 10) << "the rewards are still appearing";

    RunSeconds(1);
    Tap("claimButton");
    EXPECT_FALSE(showing.IsPending());
    EXPECT_EQ(Gems(), 70);
    EXPECT_EQ(Get<EnergyRepo>().GetData().currentEnergy, 57);
    EXPECT_FALSE(show().IsPending());
}

// Whoever waits for the level-up goes on at the claim, while the popup is still on its way out.
TEST_F(ProfileTest, TheLevelUpIsDoneAtTheClaimBeforeThePopupHasGone) {
    Get<InventoryDataRepo>().AddExp(15);
    const Future<> done = scope.Tasks().Spawn(Get<PlayerLevelUpService>().TryShowLevelUpPopup());
    Settle();
    RunSeconds(3);
    const Node& popup = Shown("Popup_PlayerLevelUp");
    TapOn("claimButton");
    EXPECT_FALSE(done.IsPending());
    EXPECT_EQ(Gems(), 10);
    EXPECT_TRUE(popup.IsActiveSelf()) << "the popup is still fading out";
}

TEST_F(ProfileTest, TheLevelUpPopupWaitsOnGameTimeSaveBeforeTheGemsWhichComeOnRealTime) {
    Scheduler& time = Get<Scheduler>();
    time.SetTimeScale(0);
    ASSERT_TRUE(Popups().Show<PlayerLevelUpPopup>(PlayerLevelUpPopup::Key, {.newLevel = 3, .energyReward = 2}));
    RunSeconds(3);
    EXPECT_EQ(Shown("reachedText").Alpha(), 0) << "the first wait is on game time";
    // Game time that runs a hundred times as fast leaves the real-time wait before the gems alone to be seen.
    time.SetTimeScale(100);
    RunSeconds(0.1f);
    EXPECT_EQ(Shown("reachedText").Alpha(), 1);
    EXPECT_EQ(Shown("gemReward").Alpha(), 0);
    EXPECT_FALSE(Shown("claimButton").Get<PanelGroup>().IsInteractable());
    RunSeconds(0.3f);
    EXPECT_EQ(Shown("energyReward").Alpha(), 1);
    EXPECT_TRUE(Shown("claimButton").Get<PanelGroup>().IsInteractable());
    time.SetTimeScale(1);
}

TEST_F(ProfileTest, TheBagListsWhatIsHeldInEitherOrderAndOpensChests) {
    const auto& bag = Get<PlayerBagService>();
    const Reward chest = Reward::ChoiceChest(EquipmentRarity::Epic, 1);
    const Reward scrolls = Reward::Scroll(EquipmentType::Boots, 7);
    Get<RewardGrantService>().Grant({Reward::Coin(5)}, "test");
    EXPECT_FALSE(bag.HasBagItems());
    Get<RewardGrantService>().Grant({chest}, "test");
    host.Clock().Advance(60);
    Get<RewardGrantService>().Grant({scrolls}, "test");
    EXPECT_EQ(bag.GetSortedRewards(), (std::vector{chest, scrolls}));

    OpenWith<PlayerBagHandler>();
    Tap("sortButton");
    EXPECT_EQ(bag.GetSortedRewards(), (std::vector{scrolls, chest}));
    // The chest, which opens, stands out larger than the scrolls; a cell put away goes back to its size.
    const auto iconScales = [this] {
        std::vector<float> scales;
        for (const Node* cell : Shown("cells").Children()) scales.push_back(cell->Find("cardIcon").Scale().x);
        return scales;
    };
    EXPECT_EQ(iconScales(), (std::vector{1.f, 1.2f}));

    Tap("bagCell");
    EXPECT_TRUE(TryFindShown("Popup_ChoiceChest"));
    ASSERT_TRUE(Get<ChoiceChestDataRepo>().Remove(chest.kind, chest.rarity));
    PressBack();
    EXPECT_EQ(TextOf("bagCell/cardCaption"), "x 7");
    EXPECT_FALSE(TryFindShown("bagCell/redDot"));
    EXPECT_EQ(iconScales(), (std::vector{1.f, 1.f}));
}

class ProfileWithItemInfoTest : public ProfileTest {
protected:
    ProfileWithItemInfoTest()
        : ProfileTest([](Scope& scope) {
              scope.Add<ItemDescriber>();
              scope.Add<ItemInfoService>().Eager();
          }) {}
};

TEST_F(ProfileWithItemInfoTest, AnotherPlayersGearExplainsItselfAtTheirLevelNotOurs) {
    PlayerLoadout rival;
    rival.equipment = {{"eqp_pistol", EquipmentRarity::Epic, 42}};
    Factory<PlayerInfoHandler>(scope).Execute(rival, false);
    Settle();
    Tap("Popup_PlayerInfo/slotWeapon/card");
    ASSERT_TRUE(TryFindShown("Popup_SGradeItemDetail"));
    EXPECT_THAT(TextOf("Popup_SGradeItemDetail/levelBar"), testing::HasSubstr(" 42 /"));
}

// A reward's piece comes at level 1, but is explained at the level of the player's own slot, as it would be worn.
TEST_F(ProfileWithItemInfoTest, ARewardsGearExplainsItselfAtOurLevelOfItsSlot) {
    Get<EquipmentDataRepo>().AddItem("eqp_pistol", EquipmentRarity::Rare, 9);
    Get<Router>().Publish(
        ShowRewardInfoTooltipCommand{Reward::Equipment("eqp_pistol", EquipmentRarity::Epic, 1, 1), {}});
    Settle();
    ASSERT_TRUE(TryFindShown("Popup_SGradeItemDetail"));
    EXPECT_THAT(TextOf("Popup_SGradeItemDetail/levelBar"), testing::HasSubstr(" 9 /"));
}

// Showing a piece completes once its popup has closed; a piece that the tables don't know completes at once.
TEST_F(ProfileWithItemInfoTest, ShowingAPieceCompletesOnceItsPopupHasClosed) {
    EXPECT_TRUE(Get<ItemInfoService>().ShowGear("eqp_unknown", EquipmentRarity::Epic).IsCompleted());
    const Future<> shown = Get<ItemInfoService>().ShowGear("eqp_pistol", EquipmentRarity::Epic, 3);
    Settle();
    ASSERT_TRUE(TryFindShown("Popup_SGradeItemDetail"));
    EXPECT_TRUE(shown.IsPending());
    PressBack();
    Settle();
    EXPECT_FALSE(TryFindShown("Popup_SGradeItemDetail"));
    EXPECT_TRUE(shown.IsCompleted());
}

// Another player's level of a piece reads in the card's corner, clear of the plus level that shares it.
TEST_F(ProfileTest, AnotherPlayersGearShowsItsLevelInTheCornerBesideItsPlusLevel) {
    PlayerLoadout rival;
    rival.equipment = {{"eqp_pistol", EquipmentRarity::EpicPlus2, 42},
                       {"eqp_chain_necklace", EquipmentRarity::Rare, 7}};
    Factory<PlayerInfoHandler>(scope).Execute(rival, false);
    Settle();
    for (const auto& [slot, level, plus] :
         {std::tuple{"slotWeapon", "Level 42", true}, {"slotAmulet", "Level 7", false}}) {
        const std::string card = fmt::format("Popup_PlayerInfo/{}/card", slot);
        EXPECT_EQ(TextOf(card + "/topRightLevelText"), level);
        EXPECT_EQ(TextOf(card + "/cardCaption"), "");
        const Rect corner = Shown(card + "/topRightLevelText").WorldRect();
        EXPECT_GT(corner.Center().y, Shown(card).WorldRect().Center().y) << slot;
        if (!plus) continue;
        EXPECT_FALSE(corner.Overlaps(Shown(card + "/cardPlus").WorldRect())) << slot;
    }
}

TEST_F(ProfileTest, TheHeroHoldsTheLoadoutsWeaponOrStandsUnarmedWhereItHasNoIdleOfItsOwn) {
    // A gun that the menu's hero has no clips for.
    Tables().equipments.push_back({.slot = EquipmentType::Weapon, .name = "Goo Gun", .id = "eqp_goo_gun"});
    AddAsset("art/gear/eqp_goo_gun.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 8"/>)");
    const auto clipFor = [this](std::string weapon) {
        PlayerLoadout loadout;
        if (!weapon.empty()) loadout.equipment = {{std::move(weapon), EquipmentRarity::Epic, 3}};
        Factory<PlayerInfoHandler>(scope).Execute(loadout, false);
        Settle();
        const std::string clip(Shown("Popup_PlayerInfo/heroPreview").Find<Animator>("heroStand").CurrentClip());
        Tap("Popup_PlayerInfo/closeButton");
        Settle();
        return clip;
    };
    // Each after the shotgun, so that a pose left over from it would show.
    for (const auto& [weapon, clip] : {std::pair{"eqp_goo_gun", "PlayerX_idle_Unequip"},
                                       {"", "PlayerX_idle_Unequip"},
                                       {"eqp_shotgun", "PlayerX_idle_Pumpgun"}}) {
        EXPECT_EQ(clipFor("eqp_shotgun"), "PlayerX_idle_Pumpgun");
        EXPECT_EQ(clipFor(weapon), clip) << weapon;
    }
}

TEST_F(ProfileTest, ALoadoutsRunesSitInTheRuneScreensSlotsAndAnotherLoadoutClearsThem) {
    using enum RuneRarity;
    PlayerLoadout rival;
    rival.runes = {{"rune_toxin", Epic, 1},
                   {"rune_thunder", Rare, 0},
                   {"rune_orbit", LegendaryPlus2, 2},
                   // Core has four slots, and an unknown rune has no category.
                   {"rune_aura", Rare, 4},
                   {"rune_unknown", Rare, 0}};
    Factory<PlayerInfoHandler>(scope).Execute(rival, false);
    Settle();
    const auto worn = [this] {
        std::vector<std::string> places;
        for (const std::string group : {"Core", "Phase", "Iron", "Primal"})
            for (int index = 0; index < 4; ++index) {
                const Node* slot = TryFindShown(fmt::format("Popup_PlayerInfo/slots{}/slot{}", group, index));
                if (!slot) continue;
                EXPECT_NE(slot->Find("card").IsActiveSelf(), slot->Find("emptyBg").IsActiveSelf());
                if (slot->Find("card").IsActiveSelf()) places.push_back(fmt::format("{}{}", group, index));
            }
        return places;
    };
    EXPECT_EQ(worn(), (std::vector<std::string>{"Core1", "Phase0", "Primal2"}));
    // A plus rarity shows no plus step, and a primal rune no tier mark.
    EXPECT_FALSE(TryFindShown("Popup_PlayerInfo/slotsPrimal/slot2/card/cardPlus"));
    EXPECT_FALSE(TryFindShown("Popup_PlayerInfo/slotsPrimal/slot2/card/cardTier"));
    EXPECT_FALSE(TryFindShown("Popup_PlayerInfo/lineupSection"));

    Tap("Popup_PlayerInfo/closeButton");
    PlayerLoadout other;
    other.runes = {{"rune_ankh", Good, 1}};
    Factory<PlayerInfoHandler>(scope).Execute(other, true);
    Settle();
    EXPECT_EQ(worn(), (std::vector<std::string>{"Iron1"}));
}

} // namespace
} // namespace vg
