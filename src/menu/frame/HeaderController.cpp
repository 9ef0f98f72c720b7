#include "menu/frame/HeaderController.h"

#include "base/signals/Router.h"
#include "config/tables/PlayerXp.h"
#include "config/tables/SheetDatabase.h"
#include "config/tables/SheetDatabaseExtensions.h"
#include "core/messages/ShopMessages.h"
#include "core/text/Loc.h"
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

namespace vg {
namespace {

constexpr auto GemsHeaderTap = UIAnalytics::Tap::Sent("gems_header");
constexpr auto CoinsHeaderTap = UIAnalytics::Tap::Sent("coins_header");
constexpr auto EnergyHeaderTap = UIAnalytics::Tap::Sent("energy_header");

constexpr float OpenEaseDuration = 0.3f;

/// How far `exp` is on the way from `level` to the next. Full after the last one.
float LevelProgress(const std::vector<PlayerXp>& rows, int level, std::int64_t exp) {
    if (rows.empty()) return 0;
    if (level >= std::ssize(rows)) return 1;
    const int lower = level > 0 ? rows[level - 1].cumulative : 0;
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
    const auto markStale = [this] { _isPlayerInfoStale = true; };
    Listen(_deps.player.OnDataChanged, markStale);
    Listen(_deps.inventory.OnDataChanged, markStale);
    Listen(_deps.heroes.OnDataChanged, markStale);
    Listen(_deps.profile.OnProfileChanged, markStale);
    Listen(_deps.avatars.OnNotificationsChanged, markStale);
    Listen(_deps.overlay.OnRaisedChanged, this, &HeaderController::SetRaised);

    Listen(Find<Button>("profileButton").OnClick, [this] { _deps.profilePopup.Execute(); });
    Listen(Find<Button>("energyButton").OnClick, this, &HeaderController::OnEnergyButtonClicked);
    Listen(Find<Button>("gemButton").OnClick, [this] { GoToShop(ShopSection::GemIAP, GemsHeaderTap); });
    Listen(Find<Button>("coinButton").OnClick, [this] { GoToShop(ShopSection::Coins, CoinsHeaderTap); });
}

void HeaderController::OnLateUpdate() {
    if (std::exchange(_isPlayerInfoStale, false)) UpdatePlayerInfo();
    UpdateEnergy();
    _coinText.SetText(NumberFormatter::ToCompact(_deps.inventory.GetDisplayCoins()));
    _gemText.SetText(NumberFormatter::ToCompact(_deps.inventory.GetDisplayGems()));
}

void HeaderController::UpdatePlayerInfo() {
    Find<Label>("playerNameText").SetText(_deps.profile.GetDisplayName());
    _avatar.Show(_deps.profile.GetAvatarKey());
    Find("profileButton/redDot").SetActive(_deps.avatars.HasAnyNotification());
    Find<Label>("combatPowerText").SetText(NumberFormatter::ToCompact(_deps.stats.GetCombatPower()));
    UpdateLevelProgress();
}

void HeaderController::UpdateLevelProgress() {
    const std::int64_t exp = _deps.inventory.GetData().exp;
    const int level = GetLevelFromXp(_deps.tables, exp);
    Find<Label>("levelProgressBar").SetText(Loc::Format("Menu/Level", level));
    Find<FillBar>("levelProgressBar").SetValue(LevelProgress(_deps.tables.playerXp, level, exp));
}

void HeaderController::UpdateEnergy() {
    _energyText.SetText(fmt::format("{}/{}", _deps.energyRecord.GetDisplayEnergy(), _deps.energy.GetMaxEnergy()));
    // Out of sight while full; empty while the next point is due and not yet counted.
    _energyRefreshTimerText.GetNode().SetActive(_deps.energy.GetCurrentEnergy() < _deps.energy.GetMaxEnergy());
    const std::int64_t seconds = _deps.energy.SecondsUntilRefill().value_or(0);
    _energyRefreshTimerText.SetText(seconds > 0 ? fmt::format("{:02}:{:02}", seconds / 60, seconds % 60) : "");
}

void HeaderController::OnEnergyButtonClicked() {
    UIAnalytics::Track(UIAnalytics::Screen::Battle, EnergyHeaderTap);
    _deps.energyPopup.Execute();
}

void HeaderController::GoToShop(ShopSection section, UIAnalytics::Tap tapName) {
    UIAnalytics::Track(UIAnalytics::Screen::Battle, tapName);
    _deps.router.Publish(ScrollToShopSectionCommand{section});
}

void HeaderController::SetRaised(bool raised, bool ease) {
    // Holders let go once their popup has faded, so only the way up needs easing.
    Node& header = GetNode();
    _overlayFade.Complete();
    _lift.Release();
    if (!raised) return;
    _lift = LiftToSortOrder(header, header.Source()->Int("data-raised-sort-order"));
    if (!ease) return;
    header.SetAlpha(0);
    _overlayFade = Tweens::Fade(header, 1, OpenEaseDuration);
}

} // namespace vg
