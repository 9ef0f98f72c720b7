/*
 * Keeps the player's name in the device settings and the avatar and rename record in the profile
 * data. A rename runs from ChangeNameAsync through the checks of FindObjection to the server, and
 * only its success leads to payment, storage, a remote save trigger and OnProfileChanged. A login
 * refreshes the cached name from the server. The count of renames decides both whether the next
 * one is free and how the name is shown.
 */
#include "meta/services/profile/ProfileService.h"

#include "backend/session/IAuthenticationService.h"
#include "base/files/KeyValueSettings.h"
#include "base/log/GameLogger.h"
#include "base/signals/Router.h"
#include "base/tasks/TaskScope.h"
#include "base/text/StringUtils.h"
#include "base/text/Utf8.h"
#include "config/remote/RemoteConfig.h"
#include "core/messages/SaveMessages.h"
#include "core/text/Loc.h"
#include "core/time/ITimestampProvider.h"
#include "data/player/InventoryDataRepo.h"
#include "data/player/ProfileDataRepo.h"

namespace vg {
namespace {
constexpr std::string_view Tag = "PROFILE";
constexpr std::string_view UsernameKey = "Profile_ServerUsername";
} // namespace

const ProfileConfig& ProfileService::Config() const { return _deps.remoteConfig.profileConfig; }

std::string ProfileService::GetStoredName() const { return _deps.settings.GetString(UsernameKey); }

std::string ProfileService::GetDisplayName() const {
    const std::string username = GetStoredName();
    if (username.empty()) return Loc::Get("Common/Player");
    // The name that the server gave is kept as it came, behind the word for a player until the first rename.
    return _deps.profile.GetData().nameChangeCount > 0 ? username : DefaultNamePrefix() + " " + username;
}

std::string ProfileService::DefaultNamePrefix() { return Loc::Get("Profile/Player"); }

const std::string& ProfileService::GetPlayerId() const { return _deps.authentication.UserId(); }

const std::string& ProfileService::GetAvatarKey() const { return _deps.profile.GetData().avatarKey; }

void ProfileService::SetAvatarKey(std::string key) {
    _deps.profile.SetAvatarKey(std::move(key));
    // Raised after the key is stored, so that listeners read the new avatar.
    OnProfileChanged.Emit();
}

bool ProfileService::IsNextChangeFree() const { return _deps.profile.GetData().nameChangeCount == 0; }

int ProfileService::NextChangePrice() const { return IsNextChangeFree() ? 0 : Config().nameChangeGemPrice; }

int ProfileService::GetNameChangeCooldownRemainingSeconds() const {
    const std::int64_t changedAt = _deps.profile.GetData().lastNameChangeTimestamp;
    // 0 means that the name was never changed, so there is nothing to wait for.
    if (changedAt == 0) return 0;
    const std::int64_t elapsed = _deps.clock.GetUtcNow().ToUnixSeconds() - changedAt;
    // With a cooldown of 600 seconds, 200 elapsed leave 400, and 700 elapsed give -100, which
    // becomes 0. The cast limits a large 64-bit difference to the range of an int.
    return std::max(SaturatingCast(Config().nameChangeCooldownSeconds - elapsed), 0);
}

Future<ChangeNameResult> ProfileService::ChangeNameAsync(std::string_view newName) {
    // The coroutine gets its own string, as the caller's view may be gone before the server
    // answers.
    return _deps.tasks.Spawn(ChangeName(std::string(StringUtils::Trim(newName))));
}

Task<ChangeNameResult> ProfileService::ChangeName(std::string name) {
    if (const auto objection = FindObjection(name)) co_return *objection;
    // Fixed before the wait, so the player pays the price that was just checked even if the
    // configuration changes meanwhile.
    const int price = NextChangePrice();
    const ChangeNameResult answer = co_await _deps.server.RequestChangeAsync(name);
    if (answer != ChangeNameResult::Success) co_return answer;

    if (price > 0) _deps.inventory.RemoveGems(price);
    _deps.settings.SetString(UsernameKey, name);
    // GetDisplayName reads both the stored name and the rename count, so both are updated before
    // the signal below.
    _deps.profile.RecordNameChange(_deps.clock.GetUtcNow());
    GameLogger::Log(Tag, "[ProfileService] Name changed to {0} (price: {1})", name, price);
    _deps.router.Publish(RemoteSaveTriggerEvent{RemoteSaveTrigger::UsernameChanged, "ProfileService"});
    OnProfileChanged.Emit();
    co_return ChangeNameResult::Success;
}

// The first failed check decides the answer, so a name that is too short is reported as that even
// when gems are missing too.
std::optional<ChangeNameResult> ProfileService::FindObjection(std::string_view name) const {
    using enum ChangeNameResult;
    // Counts decoded characters and not bytes, so an accented letter counts as one here and is
    // turned down by the character check.
    const auto length = std::ssize(DecodeUtf8(name));
    if (length < Config().nameMinLength) return TooShort;
    if (length > Config().nameMaxLength) return TooLong;
    if (!CharUtils::IsEnglishAlphanumeric(name)) return InvalidCharacters;
    // Compared with the name as shown. Before the first rename "Hero123" differs from "Player
    // Hero123", so the player may keep the server's name as a chosen one.
    if (name == GetDisplayName()) return SameName;
    if (_deps.inventory.GetData().gems < NextChangePrice()) return InsufficientGems;
    // The cooldown must start from a time that the player can't set.
    if (!_deps.clock.TryGetUtcNow()) return NoInternet;
    return std::nullopt;
}

void ProfileService::OnBootstrapLoginCompleted(const std::string&) {
    const std::string username = _deps.server.Username();
    // An empty answer keeps the cached name, and an unchanged one raises no signal.
    if (username.empty() || username == _deps.settings.GetString(UsernameKey)) return;
    _deps.settings.SetString(UsernameKey, username);
    GameLogger::Log(Tag, "[ProfileService] Cached server username: {0}", username);
    OnProfileChanged.Emit();
}

} // namespace vg
