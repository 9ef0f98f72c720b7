/*
 * Keeps the header in step with the player's data by two routes. Change events only set a flag,
 * and the next late update then refreshes name, avatar, power and level once, however many events
 * came. Energy, refill timer and balances are polled in each late update against the values last
 * shown, which spares their labels most repeated writes. Separately, SetRaised lifts the whole
 * header to another sort order and back, with or without a fade.
 */
#include "menu/frame/HeaderController.h"

#include "base/signals/Router.h"
#include "config/tables/PlayerXp.h"
#include "config/tables/SheetDatabase.h"
#include "config/tables/SheetDatabaseExtensions.h"
#include "core/messages/ShopMessages.h"
#include "core/text/NumberFormatter.h"
#include "data/battle/EnergyRepo.h"
#include "data/loadout/HeroDataRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "data/player/PlayerDataRepo.h"
#include "engine/scene/PrefabElement.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Label.h"
#include "meta/model/loadout/IPlayerStatService.h"
#include "meta/screens/energy/EnergyHandler.h"
#include "meta/screens/profile/AvatarUI.h"
#include "meta/screens/profile/LocalPlayerProfileHandler.h"
#include "meta/services/energy/EnergyService.h"
#include "meta/services/profile/AvatarUnlockService.h"
#include "meta/services/profile/ProfileService.h"
#include "platform/analytics/UIAnalytics.h"
#include "ui/lobby/HeaderOverlay.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace vg {
namespace {

constexpr auto GemsHeaderTap = UIAnalytics::Tap::Sent("gems_header");
constexpr auto CoinsHeaderTap = UIAnalytics::Tap::Sent("coins_header");
constexpr auto EnergyHeaderTap = UIAnalytics::Tap::Sent("energy_header");

constexpr float OpenEaseDuration = 0.3f;

/// Writes numbers into a label without making a string of them.
template <class... Args> void SetNumbers(Label& label, fmt::format_string<Args...> format, Args&&... args) {
    std::array<char, 48> buffer;
    // The size returned is the length of the whole text, not of what fitted: 60 characters give 60
    // while only 48 are in the buffer. The minimum below keeps the view inside it, so longer text
    // is cut off.
    const auto written = fmt::format_to_n(buffer.data(), buffer.size(), format, std::forward<Args>(args)...);
    label.SetText(std::string_view(buffer.data(), std::min(written.size, buffer.size())));
}

/// A compact balance, written only when it has changed.
void ShowBalance(Label& label, std::int64_t balance, std::int64_t& shown) {
    // `shown` is the caller's own field, updated here. Numbers are compared and not texts, which
    // saves the formatting as well.
    if (balance == shown) return;
    shown = balance;
    label.SetText(NumberFormatter::ToCompact(balance));
}

/// How far `exp` is on the way from `level` to the next. Full after the last one.
float LevelProgress(const std::vector<PlayerXp>& rows, int level, std::int64_t exp) {
    // Comes before the next test, which would otherwise report a full bar for level 0 of an empty
    // table.
    if (rows.empty()) return 0;
    if (level >= std::ssize(rows)) return 1;
    const int lower = level > 0 ? rows[level - 1].cumulative : 0;
    // With cumulative values 100, 250 and 500, level 1 and 175 exp, the bounds are 100 and 250,
    // which gives 75 / 150 = 0.5. Level 0 starts from 0, and level 3 has already returned 1.
    return InverseLerp(static_cast<float>(lower), static_cast<float>(rows[level].cumulative), static_cast<float>(exp));
}

} // namespace

HeaderController::HeaderController(Node& node, Deps deps)
    : Behaviour(node),
      _deps(deps),
      _avatar(Find("playerAvatar").Add<AvatarUI>()),
      _coinText(Find<Label>("coinButton/amountText")),
      _gemText(Find<Label>("gemButton/amountText")),
      _energyText(Find<Label>("energyButton/amountText")),
      _energyRefreshTimerText(Find<Label>("energyRefreshTimerText")) {
    // Whatever UpdatePlayerInfo shows needs its source among the events below, or it stays out of
    // date until another of them fires.
    const auto markStale = [this] { _isPlayerInfoStale = true; };
    Listen(_deps.player.OnDataChanged, markStale);
    Listen(_deps.inventory.OnDataChanged, markStale);
    Listen(_deps.heroes.OnDataChanged, markStale);
    Listen(_deps.profile.OnProfileChanged, markStale);
    Listen(_deps.avatars.OnNotificationsChanged, markStale);
    Listen(_deps.overlay.OnRaisedChanged, this, &HeaderController::SetRaised);

    Listen(Find<Button>("profileButton").OnClick, this, &HeaderController::OnProfileButtonClicked);
    Listen(Find<Button>("energyButton").OnClick, this, &HeaderController::OnEnergyButtonClicked);
    Listen(Find<Button>("gemButton").OnClick, this, &HeaderController::OnGemsButtonClicked);
    Listen(Find<Button>("coinButton").OnClick, this, &HeaderController::OnCoinsButtonClicked);
}

void HeaderController::OnLateUpdate() {
    // Cleared before the work, so a change reported during the refresh is kept for the next frame.
    if (std::exchange(_isPlayerInfoStale, false)) UpdatePlayerInfo();
    UpdateEnergy();
    UpdateRefillTimer();
    ShowBalance(_coinText, _deps.inventory.GetDisplayCoins(), _lastDisplayedCoins);
    ShowBalance(_gemText, _deps.inventory.GetDisplayGems(), _lastDisplayedGems);
}

void HeaderController::UpdatePlayerInfo() {
    Find<Label>("playerNameText").SetText(_deps.profile.GetDisplayName());
    _avatar.SetAvatar(_deps.profile.GetAvatarKey());
    Find("profileButton/redDot").SetActive(_deps.avatars.HasAnyNotification());
    Find<Label>("combatPowerText").SetText(NumberFormatter::ToCompact(_deps.stats.GetCombatPower()));
    UpdateLevelProgress();
}

void HeaderController::UpdateLevelProgress() {
    const std::int64_t exp = _deps.inventory.GetData().exp;
    const int level = GetLevelFromXp(_deps.tables, exp);
    // This node carries both the label and the fill bar. A level below zero is written as 0.
    SetNumbers(Find<Label>("levelProgressBar"), "{}", std::max(level, 0));
    Find<FillBar>("levelProgressBar").SetValue(LevelProgress(_deps.tables.playerXp, level, exp));
}

void HeaderController::UpdateEnergy() {
    const int shown = _deps.energyRecord.GetDisplayEnergy();
    const int max = _deps.energy.GetMaxEnergy();
    // Both numbers count: going from 20/20 to 20/25 changes only the maximum, and the text must
    // still follow.
    if (shown == _lastDisplayedEnergy && max == _lastDisplayedMaxEnergy) return;
    _lastDisplayedEnergy = shown;
    _lastDisplayedMaxEnergy = max;
    SetNumbers(_energyText, "{}/{}", shown, max);
}

void HeaderController::UpdateRefillTimer() {
    // Out of sight while full; empty while the next point is due and not yet counted.
    Node& timer = _energyRefreshTimerText.GetNode();
    // Goes by the current energy, while the text above shows the display value, so the two need
    // not change in the same frame.
    timer.SetActive(_deps.energy.GetCurrentEnergy() < _deps.energy.GetMaxEnergy());
    if (!timer.IsActiveSelf()) return;
    const std::int64_t seconds = _deps.energy.SecondsUntilRefill().value_or(0);
    if (seconds <= 0) {
        _energyRefreshTimerText.SetText("");
        // No real time equals -1, so the next countdown is written even if it starts at the time
        // shown before the blank.
        _lastTimerMinutes = _lastTimerSeconds = -1;
        return;
    }
    // 125 seconds become 2 and 5, shown as 02:05. Minutes are not carried into hours: 3700 seconds
    // show as 61:40.
    const auto minutes = static_cast<int>(seconds / 60);
    const auto rest = static_cast<int>(seconds % 60);
    if (minutes == _lastTimerMinutes && rest == _lastTimerSeconds) return;
    _lastTimerMinutes = minutes;
    _lastTimerSeconds = rest;
    SetNumbers(_energyRefreshTimerText, "{:02}:{:02}", minutes, rest);
}

void HeaderController::OnEnergyButtonClicked() {
    UIAnalytics::Track(UIAnalytics::Screen::Battle, EnergyHeaderTap);
    _deps.energyPopup.Execute();
}

void HeaderController::OnProfileButtonClicked() { _deps.profilePopup.Execute(); }

void HeaderController::OnGemsButtonClicked() { GoToShop(ShopSection::GemIAP, GemsHeaderTap); }

void HeaderController::OnCoinsButtonClicked() { GoToShop(ShopSection::Coins, CoinsHeaderTap); }

void HeaderController::GoToShop(ShopSection section, UIAnalytics::Tap tapName) {
    UIAnalytics::Track(UIAnalytics::Screen::Battle, tapName);
    // The footer subscribes to the same command and opens the shop tab, or shows the unlock
    // message while the shop is locked, so no tab is chosen here.
    _deps.router.Publish(ScrollToShopSectionCommand{section});
}

void HeaderController::SetRaised(bool raised, bool ease) {
    Node& header = GetNode();
    // A fade-out left running could finish later and release the lift of a header that has just
    // been raised again.
    _overlayFade.Stop();
    // A header raised again during its fade-out still holds its lift and is not lifted a second
    // time.
    if (raised && !_lift) _lift = LiftToSortOrder(header, header.Source()->Int("data-raised-sort-order"));
    if (!ease) {
        header.SetAlpha(1);
        // Lowering at once gives the lift back here; with a fade, that waits until the fade is
        // complete.
        if (!raised) _lift.Release();
        return;
    }
    if (raised) {
        // Only a fully visible header starts from nothing. One caught at 0.4 on its way out fades
        // in from 0.4, without a jump.
        if (header.Alpha() >= 1) header.SetAlpha(0);
        _overlayFade = Tweens::Fade(header, 1, OpenEaseDuration);
        return;
    }
    // Back in its own place only once it has faded out, and then fully seen again.
    _overlayFade = Tweens::Fade(header, 0, OpenEaseDuration).OnComplete([this] {
        GetNode().SetAlpha(1);
        _lift.Release();
    });
}

} // namespace vg
