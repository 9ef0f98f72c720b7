/*
 * Wires up the battle tab: the chapter and menu buttons, the badge columns, and the play, settings
 * and inbox buttons. The constructor builds everything once, and OnUpdate then polls energy and
 * inbox, touching the nodes only when an answer has changed. _hadEnergy holds what the price label
 * last showed and is written only in ShowEnergyCost.
 */
#include "menu/lobby/LobbyScreen.h"

#include "backend/session/IAuthenticationService.h"
#include "base/signals/Router.h"
#include "config/remote/PlayerSettings.h"
#include "core/scenes/SceneTransitionController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "inbox/InboxHandler.h"
#include "inbox/InboxService.h"
#include "menu/lobby/ChapterController.h"
#include "menu/lobby/LobbyBadgeColumn.h"
#include "menu/lobby/MenuButtonController.h"
#include "meta/screens/energy/EnergyHandler.h"
#include "meta/services/energy/EnergyService.h"
#include "platform/analytics/UIAnalytics.h"
#include "platform/version/BuildInfoService.h"
#include "ui/lobby/ILobbyBadge.h"
#include "ui/popups/PopupKeys.h"
#include "ui/popups/PopupLoader.h"
#include "ui/popups/SettingsPopup.h"

#include <fmt/format.h>

namespace vg {
namespace {

constexpr auto PlayTap = UIAnalytics::Tap::Quiet("play");
constexpr auto SettingsTap = UIAnalytics::Tap::Sent("settings");
constexpr auto InboxTap = UIAnalytics::Tap::Sent("inbox");

} // namespace

LobbyScreen::LobbyScreen(Node& node, Deps deps)
    : Behaviour(node), _deps(std::move(deps)), _inboxDot(Find("inboxButton/redDot")) {
    Find("chapterButton").Add<ChapterController>();
    Find("menuButton").Add<MenuButtonController>();
    // Two passes over the same list, first the badges without goesLast, then those with it. If A
    // goes last, the list A, B, C is added as B, C, A, and the columns keep that order.
    for (const bool last : {false, true})
        for (ILobbyBadge* badge : _deps.badges)
            if (badge->Info().goesLast == last) AddBadge(*badge);

    // Needed here because _hadEnergy starts as true: with enough energy OnUpdate would see no
    // change and never write the price.
    ShowEnergyCost();
    Listen(Find<Button>("playButton").OnClick, this, &LobbyScreen::OnPlayButtonClicked);
    Listen(Find<Button>("settingsButton").OnClick, this, &LobbyScreen::OnSettingsButtonClicked);
    Listen(Find<Button>("inboxButton").OnClick, this, &LobbyScreen::OnInboxButtonClicked);
}

void LobbyScreen::OnUpdate() {
    // The label changes only when the energy crosses the cost. At a cost of 5, going from 6 to 5
    // leaves it alone, and going from 5 to 4 turns it red.
    if (HasEnergyForBattle() != _hadEnergy) ShowEnergyCost();
    if (_inboxDot.IsActiveSelf() != _deps.inbox.HasNotifications()) _inboxDot.SetActive(_deps.inbox.HasNotifications());
}

bool LobbyScreen::HasEnergyForBattle() const {
    return _deps.energy.GetCurrentEnergy() >= _deps.energy.Config().energyCostPerGame;
}

void LobbyScreen::ShowEnergyCost() {
    // Red while energy is short; a tap then offers the refills.
    _hadEnergy = HasEnergyForBattle();
    Find<Label>("playButton/priceText")
        .SetText(
            fmt::format("<color={}>{}</color>", _hadEnergy ? "white" : "red", _deps.energy.Config().energyCostPerGame));
}

void LobbyScreen::AddBadge(ILobbyBadge& badge) {
    // The column is created with the first badge on its side and reused by the later ones.
    Find(badge.Info().side == BadgeSide::Left ? "leftBadges" : "rightBadges").GetOrAdd<LobbyBadgeColumn>().Add(badge);
}

void LobbyScreen::OnPlayButtonClicked() {
    // The command would be dropped, and the energy lost.
    if (_deps.transitions.IsTransitioning()) return;
    UIAnalytics::Track(UIAnalytics::Screen::Battle, PlayTap);
    // The spending itself decides, not the label's colour, and the battle scene is requested only
    // after the energy has been taken.
    if (_deps.energy.TrySpendEnergy())
        _deps.router.Publish(SceneTransitionCommand{SceneIndex::Gameplay});
    else
        _deps.energyPopup.Execute();
}

void LobbyScreen::OnSettingsButtonClicked() {
    UIAnalytics::Track(UIAnalytics::Screen::Battle, SettingsTap);
    _deps.popups.Show<SettingsPopup>(PopupKeys::SettingsPopup,
                                     {_deps.authentication.UserId(), _deps.build.FormattedVersion()});
}

void LobbyScreen::OnInboxButtonClicked() {
    UIAnalytics::Track(UIAnalytics::Screen::Battle, InboxTap);
    _deps.inboxPopup.Execute();
}

} // namespace vg
