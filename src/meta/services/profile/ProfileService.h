#pragma once

#include "backend/session/IUsernameChangeService.h"
#include "base/signals/Signal.h"
#include "core/boot/BootListeners.h"

#include <optional>
#include <string>

namespace vg {

class IAuthenticationService;
class ITimestampProvider;
class InventoryDataRepo;
class KeyValueSettings;
class ProfileDataRepo;
class Router;
class TaskScope;
struct ProfileConfig;

/// The player's name, avatar and id. The name is the game server's; the device remembers the last one it heard.
class ProfileService final : public IBootstrapLoginListener {
public:
    struct Deps {
        ProfileDataRepo& profile;
        InventoryDataRepo& inventory;
        RemoteConfig& remoteConfig;
        KeyValueSettings& settings;
        IUsernameChangeService& server;
        IAuthenticationService& authentication;
        ITimestampProvider& clock;
        Router& router;
        TaskScope& tasks;
    };
    explicit ProfileService(Deps deps) : _deps(deps) {}

    const ProfileConfig& Config() const;
    /// The name as the server keeps it, the same in every language: the one it made up, or the one chosen since.
    /// Empty before the first login.
    std::string GetStoredName() const;
    /// A name that the server made up is shown behind the language's word for a player, as "Player Hero123".
    std::string GetDisplayName() const;
    /// The word for a player that comes before a name the game gave.
    static std::string DefaultNamePrefix();
    const std::string& GetPlayerId() const;
    const std::string& GetAvatarKey() const;
    void SetAvatarKey(std::string key);

    bool IsNextChangeFree() const;
    /// In gems.
    int NextChangePrice() const;
    /// It is the popup that holds the player to this.
    int GetNameChangeCooldownRemainingSeconds() const;
    /// Nothing is spent or stored unless the server accepts; if it does, it is, even when the caller is gone.
    Future<ChangeNameResult> ChangeNameAsync(std::string_view newName);

    void OnBootstrapLoginCompleted(const std::string& userId) override;

    /// Of the name or the avatar.
    Signal<> OnProfileChanged;

private:
    Task<ChangeNameResult> ChangeName(std::string name);
    std::optional<ChangeNameResult> FindObjection(std::string_view name) const;

    Deps _deps;
};

} // namespace vg
