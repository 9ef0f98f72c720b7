/*
 * Runs the pause menu: it fills the grid of picks, ducks the music while open, and passes the
 * player's choice to the callbacks in its data. Continue and Quit share a guard, so that once
 * quitting has begun neither does anything more. The sound switch writes the settings first and
 * announces them afterwards; the icons are then drawn from the settings.
 */
#include "battle/presentation/popups/PausePopup.h"

#include "base/files/KeyValueSettings.h"
#include "base/signals/Router.h"
#include "battle/levelups/acquired/AcquiredItemsGrid.h"
#include "core/messages/AudioMessages.h"
#include "core/messages/SettingsMessages.h"
#include "platform/analytics/UIAnalytics.h"

namespace vg {
namespace {

constexpr auto PauseResume = UIAnalytics::Tap::Quiet("resume");
constexpr auto PauseQuitTap = UIAnalytics::Tap::Quiet("pause_quit");
constexpr auto PauseSoundOnTap = UIAnalytics::Tap::Sent("pause_sound_on");
constexpr auto PauseSoundOffTap = UIAnalytics::Tap::Sent("pause_sound_off");
constexpr auto PauseItemTap = UIAnalytics::Tap::Sent("pause_item");

void Track(UIAnalytics::Tap tap) { UIAnalytics::Track(UIAnalytics::Screen::InGame, tap); }

} // namespace

PausePopup::PausePopup(Node& node, Deps deps) : PopupBase(node), _deps(deps), _grid(node.Add<AcquiredItemsGrid>()) {
    OnTap("continueButton", [this] { Continue(); });
    OnTap("quitButton", [this] { Quit(); });
    OnTap("soundButton", [this] { ToggleSound(); });
    Listen(_grid.OnItemClicked, [] { Track(PauseItemTap); });
}

void PausePopup::OnShow(const PausePopupData& data) {
    _hasQuit = false;
    _grid.Fill(data.entries);
    // Without this button the tutorial can still be resumed, as the back press leads to Continue.
    Find("quitButton").SetActive(!data.isTutorial);
    ApplySoundState();
}

// The callbacks go, so that a later showing starts clean.
void PausePopup::OnHide() {
    Data().onContinuePressed = nullptr;
    Data().onQuitPressed = nullptr;
    _grid.Clear();
    _deps.router.Publish(RestoreMusicVolumeEvent{});
}

void PausePopup::Continue() {
    // After a quit the popup is still up, so a late tap or back press has to be ignored here.
    if (!IsShowing() || _hasQuit) return;
    Answer([this] {
        Track(PauseResume);
        if (Data().onContinuePressed) Data().onContinuePressed();
    });
}

// The run ends at once; the popup goes with it rather than fading out first.
void PausePopup::Quit() {
    if (!IsShowing() || _hasQuit) return;
    // Set before the callback, so that a second tap can't end the run twice.
    _hasQuit = true;
    Track(PauseQuitTap);
    if (Data().onQuitPressed) Data().onQuitPressed();
}

bool PausePopup::IsSoundEnabled() const {
    // Either channel counts as sound being on, and a setting never saved counts as on.
    return _deps.settings.GetBool(SettingsKeys::Sound, true) || _deps.settings.GetBool(SettingsKeys::Music, true);
}

void PausePopup::ToggleSound() {
    // With music on and effects off the switch reads as on, so the first tap turns both off and
    // the next turns both on. The mixed state doesn't come back.
    const bool isOn = !IsSoundEnabled();
    Track(isOn ? PauseSoundOnTap : PauseSoundOffTap);
    _deps.settings.SetBool(SettingsKeys::Music, isOn);
    _deps.settings.SetBool(SettingsKeys::Sound, isOn);
    _deps.router.Publish(SetMusicEnabledEvent{isOn});
    _deps.router.Publish(SetSfxEnabledEvent{isOn});
    // Has to follow the writes, since it reads the settings back. Music just switched on is ducked
    // again, because the menu is still open.
    ApplySoundState();
}

void PausePopup::ApplySoundState() {
    if (_deps.settings.GetBool(SettingsKeys::Music, true))
        _deps.router.Publish(SetMusicVolumeEvent{AudioConstants::MusicDucked});
    Find("soundOnIcon").SetActive(IsSoundEnabled());
    Find("soundOffIcon").SetActive(!IsSoundEnabled());
}

} // namespace vg
