/*
 * Takes a new name, letting through only English letters and digits as they are typed, and hands
 * it to the caller's onConfirm. The button has two modes, told apart by _onCooldown:
 * ShowActionState offers the change, free or for gems, and EnterCooldown starts a countdown.
 * OnUpdate drives that countdown frame by frame until ShowCooldown switches back to the offer.
 * Submit looks at the same flag, so a tap during the wait brings a message instead of a change.
 */
#include "meta/screens/profile/PlayerNameChangePopup.h"

#include "base/signals/Router.h"
#include "base/tasks/Scheduler.h"
#include "base/text/StringUtils.h"
#include "core/enums/ButtonColorPreset.h"
#include "core/messages/OverlayMessages.h"
#include "core/text/Loc.h"
#include "core/text/TimeSpanExtensions.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "ui/widgets/Skins.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

namespace vg {

PlayerNameChangePopup::PlayerNameChangePopup(Node& node, Deps deps)
    : PopupBase(node), _deps(deps), _nameInput(Find<TextInput>("nameInput")) {
    _nameInput.SetFilter([this](char32_t character) { return AcceptCharacter(character); });
    OnTap("backgroundButton", [this] { OnClosePressed(); });
    OnTap("changeNameButton", [this] { Submit(); });
}

void PlayerNameChangePopup::SetInputBlockerActive(bool active) {
    // The blocker takes taps, not keys: without focus the field gets no more typing while an
    // answer is awaited.
    if (active) _nameInput.SetFocused(false);
    _inputBlocker.SetActive(active);
}

void PlayerNameChangePopup::OnClosePressed() {
    if (!_inputBlocker.IsActiveSelf()) Hide();
}

void PlayerNameChangePopup::OnShow(const PlayerNameChangePopupData& data) {
    _nameInput.SetCharacterLimit(data.maxLength);
    _nameInput.SetText(data.currentName);
    Find<Label>("rulesText").SetText(Loc::Format("PlayerNameChange/Rules", data.minLength, data.maxLength));
    // Zero or less means that there is no wait, and the offer shows at once.
    if (data.cooldownRemainingSeconds >= 1)
        EnterCooldown(data.cooldownRemainingSeconds);
    else
        ShowActionState(data.isFree, data.gemPrice);
}

void PlayerNameChangePopup::ShowActionState(bool isFree, int gemPrice) {
    _onCooldown = false;
    Find("freeChangeInfoPanel").SetActive(isFree);
    SetButtonSkin(_button, isFree ? ButtonColorPreset::Yellow : ButtonColorPreset::Green);
    _button.Find("icon").SetActive(!isFree);
    _button.Find<Label>("label").SetText(isFree ? Loc::Get("Common/Confirm") : fmt::format("x{}", gemPrice));
}

// The wait runs on real time, whatever the game's clock or its time scale do meanwhile.
void PlayerNameChangePopup::EnterCooldown(int seconds) {
    _onCooldown = true;
    Find("freeChangeInfoPanel").SetActive(false);
    SetButtonSkin(_button, ButtonColorPreset::Gray);
    _button.Find("icon").SetActive(false);
    _cooldownEndUnscaledTime = GetScheduler().UnscaledTime() + static_cast<float>(seconds);
    // No remaining time is ever -1, so the call below writes the label even if the popup last
    // showed the same number.
    _lastDisplayedSeconds = -1;
    ShowCooldown();
}

void PlayerNameChangePopup::ShowCooldown() {
    // A started second counts as a whole one, so that it never says 0 while there is still a wait.
    const float left = _cooldownEndUnscaledTime - GetScheduler().UnscaledTime();
    // With 59.2 left this gives 60, with 0.4 it gives 1, and a frame that lands 0.1 too late gives
    // 0 rather than a negative number.
    const int remaining = static_cast<int>(std::fmax(std::ceil(left), 0.f));
    // Stores the new number and compares the old one, so the label is written when the number
    // changes and not in each frame.
    if (std::exchange(_lastDisplayedSeconds, remaining) == remaining) return;
    if (remaining < 1) {
        // Once the wait is over the next change is paid: the popup doesn't ask the profile again.
        ShowActionState(false, Data().gemPrice);
        return;
    }
    _button.Find<Label>("label").SetText(
        FormatCooldown(TimeSpan::FromSeconds(remaining), Loc::Get("PlayerNameChange/AvailableIn")));
}

void PlayerNameChangePopup::OnUpdate() {
    if (_onCooldown) ShowCooldown();
}

bool PlayerNameChangePopup::AcceptCharacter(char32_t character) {
    if (CharUtils::IsEnglishAlphanumeric(character)) return true;
    // One toast for a whole paste.
    const std::int64_t frame = GetScheduler().FrameCount();
    // The first refused character in frame 120 finds another frame stored and publishes; later
    // ones in that frame find 120 and stay quiet. The character is refused either way.
    if (std::exchange(_lastInvalidCharMessageFrame, frame) != frame)
        _deps.router.Publish(ShowGlobalInfoCommand{Loc::Get("PlayerNameChange/NameCanOnlyContainEnglish")});
    return false;
}

// The name goes out without a length check: one that is too short comes back as a result, which
// the handler explains to the player.
void PlayerNameChangePopup::Submit() {
    if (_onCooldown)
        _deps.router.Publish(ShowGlobalInfoCommand{Loc::Get("PlayerNameChange/NameChangeIsStillOn")});
    else
        Data().onConfirm(_nameInput.Text());
}

} // namespace vg
