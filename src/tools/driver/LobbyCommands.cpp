/*
 * Gets a player through the lobby and its battles by tapping what is on screen. AnswerEverything
 * asks FindNextTap for the next point until the lobby is free, and the other steps call it after
 * whatever may bring up a popup. PlayUntilChapter repeats a round of buying evolutions, waiting
 * for energy and playing one battle on auto-play. A step that isn't possible yet throws an Error,
 * which Driver::Retry takes as a reason to wait.
 */
#include "tools/driver/LobbyCommands.h"

#include "base/Error.h"
#include "base/Guard.h"
#include "base/container/Scope.h"
#include "config/remote/PlayerSettings.h"
#include "core/scenes/SceneLoader.h"
#include "data/loadout/EvolutionRepo.h"
#include "data/player/PlayerDataRepo.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScreenSpace.h"
#include "menu/lobby/LobbyController.h"
#include "meta/services/energy/EnergyService.h"
#include "tools/driver/Driver.h"
#include "tools/driver/Finger.h"
#include "tools/driver/ScriptLine.h"

#include <fmt/format.h>

namespace vg {
namespace {

constexpr float LongestPause = 15;
constexpr float LongestRun = 1800;
constexpr int MostTaps = 60;

/// What dismisses each thing that comes up by itself, after a battle or in the lobby.
constexpr std::string_view Answers[] = {
    "Popup_Win_Loose/confirmButton",
    "Popup_PlayerLevelUp/claimButton",
    "Popup_NewFeatures/closeButton",
    "Popup_Reward/closeButton",
    "Popup_ChestReveal/closeButton",
    "Popup_RateUs/closeButton",
    "InsufficientCurrencyPopup/closeButton",
    "Popup_StarterPack/closeButton",
    "Popup_PiggyBank/closeButton",
    "Popup_Mission/closeButton",
    "Popup_Patrol/closeButton",
    "Popup_LimitedTimeOfferEquipment/closeButton",
    "Popup_ZadireduIntro/closeButton",
    "Popup_TreasureHuntIntro/closeButton",
    "Popup_ItemWheelIntro/closeButton",
};

/// None while it is out of sight, covered or switched off.
std::optional<Vec2> FindTapPoint(Driver& driver, std::string_view query) {
    try {
        return driver.Reader().TapPoint(driver.Reader().Find(query));
    } catch (const Error&) {
        return std::nullopt;
    }
}

bool TryTap(Driver& driver, std::string_view query) {
    const auto point = FindTapPoint(driver, query);
    if (point) Finger(driver).Tap(*point);
    // The second passes whether or not there was anything to tap.
    driver.RunSeconds(1);
    return point.has_value();
}

/// Whether the lobby still has steps to show.
bool LobbyHasStepsDue(Driver& driver) {
    // With no main menu scene there is no controller to ask, and no steps count as due.
    const Scene* menu = driver.Root().Get<SceneLoader>().Find(SceneIndex::MainMenu);
    return menu && menu->GetScope().Get<LobbyController>().HasPendingSteps();
}

/// None when the lobby is free. Throws while there is nothing to do but wait.
std::optional<Vec2> FindNextTap(Driver& driver) {
    // A highlight comes before the popups, and its bubble is tapped at the centre without asking
    // TapPoint whether it can be reached.
    if (const auto bubbles = driver.Reader().FindAll("Popup_Highlight/bubble"); !bubbles.empty())
        return ScreenRect(*bubbles.front()).Center();
    for (const std::string_view answer : Answers)
        if (const auto point = FindTapPoint(driver, answer)) return point;
    // A battle tab within reach is the sign that nothing lies over the lobby.
    if (!FindTapPoint(driver, "battleTab")) throw Error("the lobby is blocked, with nothing to tap");
    if (LobbyHasStepsDue(driver)) throw Error("the lobby has steps to show, and shows none");
    return std::nullopt;
}

void AnswerEverything(Driver& driver) {
    for (int taps = 0;;) {
        std::optional<Vec2> point;
        driver.Retry(LongestPause, [&] { point = FindNextTap(driver); });
        if (!point) return;
        // 60 taps go through; needing a 61st throws, which ends a popup that keeps coming back.
        if (++taps > MostTaps) throw Error("the lobby never lets go");
        Finger(driver).Tap(*point);
        // Gives the tapped thing time to go before the next search, which could otherwise find it
        // again.
        driver.RunSeconds(0.7f);
    }
}

void BuyEvolutions(Driver& driver) {
    const EvolutionData& bought = driver.Root().Get<EvolutionRepo>().GetData();
    TryTap(driver, "evolutionTab");
    // `bought` has to be a reference, as the loop watches it change. At level 3 a pass taps step
    // 4: a purchase makes it 4 and brings another pass, while a refusal leaves 3 and ends the
    // loop. Starting from -1 lets level 0 have its first pass.
    for (int before = -1; bought.evolutionLevels > before;) {
        before = bought.evolutionLevels;
        if (TryTap(driver, fmt::format("step{}/basicButton", before + 1))) TryTap(driver, "stepTooltip/upgradeButton");
        AnswerEverything(driver);
    }
    TryTap(driver, "battleTab");
}

void WaitForEnergy(Driver& driver) {
    const auto& energy = driver.Root().Get<EnergyService>();
    const EnergyConfig& config = energy.Config();
    if (energy.GetCurrentEnergy() >= config.energyCostPerGame) return;
    // Advances by the whole cost, whatever energy is left: a cost of 5 at 60 seconds each would
    // move the clock 300 seconds.
    driver.GetHost().Clock().Advance(config.energyCostPerGame * config.refreshIntervalSeconds);
    driver.RunSeconds(2);
}

void PlayOneRun(Driver& driver) {
    WaitForEnergy(driver);
    if (!TryTap(driver, "playButton")) throw Error("the play button is out of reach");
    // Find throws until the result popup exists, so this waits out the battle, which needs
    // auto-play on to end by itself.
    driver.Retry(LongestRun, [&] { (void)driver.Reader().Find("Popup_Win_Loose"); });
    AnswerEverything(driver);
}

} // namespace

void FollowLobby(Driver& driver, const ScriptLine&) { AnswerEverything(driver); }
void AnswerLobby(Driver& driver) { AnswerEverything(driver); }

void PlayUntilChapter(Driver& driver, const ScriptLine& line) {
    AnswerEverything(driver);
    // The battles after it are the script's own: a revival offer there waits for the script's answer.
    const Guard restoreAutoPlay([&driver, wasOn = driver.IsAutoPlaying()] { driver.SetAutoPlay(wasOn); });
    driver.SetAutoPlay(true);
    const PlayerData& player = driver.Root().Get<PlayerDataRepo>().GetData();
    // The level is tested before the runs are counted, so a player already there plays nothing,
    // and with 3 runs allowed, reaching the chapter in the third still succeeds.
    for (int runs = 0; player.level < line.Count(0); ++runs) {
        if (runs == line.Count(1)) throw Error("the player is still in chapter {}", player.level);
        BuyEvolutions(driver);
        PlayOneRun(driver);
    }
}

} // namespace vg
