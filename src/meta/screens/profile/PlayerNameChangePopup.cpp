#include "meta/screens/profile/PlayerNameChangePopup.h"

#include "base/signals/Router.h"
#include "base/tasks/Scheduler.h"
#include "base/text/StringUtils.h"
#include "core/enums/ButtonColorPreset.h"
#include "core/messages/OverlayMessages.h"
#include "core/text/Loc.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "ui/widgets/CountdownLabel.h"
#include "ui/widgets/Skins.h"

#include <fmt/format.h>

namespace vg {

PlayerNameChangePopup::PlayerNameChangePopup(Node& node, Deps deps)
    : PopupBase(node), _deps(deps), _nameInput(Find<TextInput>("nameInput")), _cooldown(_button.Add<CountdownLabel>()) {
    _nameInput.SetFilter([this](char32_t character) { return AcceptCharacter(character); });
    OnTap("backgroundButton", [this] { OnClosePressed(); });
    OnTap("changeNameButton", [this] { Submit(); });
    Listen(_cooldown.OnFinished, [this] { ShowActionState(); });
}

void PlayerNameChangePopup::SetInputBlockerActive(bool active) {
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
    Find("freeChangeInfoPanel").SetActive(data.isFree);
    if (data.cooldownRemainingSeconds > 0)
        EnterCooldown(data.cooldownRemainingSeconds);
    else
        ShowActionState();
}

void PlayerNameChangePopup::ShowActionState() {
    const bool isFree = Data().isFree;
    _cooldown.Stop();
    SetButtonSkin(_button, isFree ? ButtonColorPreset::Yellow : ButtonColorPreset::Green);
    _button.Find("icon").SetActive(!isFree);
    _button.Find<Label>("label").SetText(isFree ? Loc::Get("Common/Confirm") : fmt::format("x{}", Data().gemPrice));
}

void PlayerNameChangePopup::EnterCooldown(int seconds) {
    SetButtonSkin(_button, ButtonColorPreset::Gray);
    _button.Find("icon").SetActive(false);
    _cooldown.CountFrom(TimeSpan::FromSeconds(seconds), {.format = Loc::Get("PlayerNameChange/AvailableIn")});
}

bool PlayerNameChangePopup::AcceptCharacter(char32_t character) {
    if (CharUtils::IsEnglishAlphanumeric(character)) return true;
    // One toast for a whole paste.
    const std::int64_t frame = GetScheduler().FrameCount();
    if (std::exchange(_lastInvalidCharMessageFrame, frame) != frame)
        _deps.router.Publish(ShowGlobalInfoCommand{Loc::Get("PlayerNameChange/NameCanOnlyContainEnglish")});
    return false;
}

void PlayerNameChangePopup::Submit() {
    if (_cooldown.IsCounting())
        _deps.router.Publish(ShowGlobalInfoCommand{Loc::Get("PlayerNameChange/NameChangeIsStillOn")});
    else
        Data().onConfirm(_nameInput.Text());
}

} // namespace vg
