#pragma once

#include "base/signals/Signal.h"
#include "core/boot/BootListeners.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace vg {

class HeroDataRepo;
class ProfileAnalytics;
class ProfileDataRepo;
class QuestsDataRepo;
class SheetDatabaseSo;
struct AvatarDatabaseSo;
struct AvatarUnlockConfig;

/// How far the player is from wearing one avatar, and whether a newly unlocked one waits to be seen.
struct AvatarUnlockProgress {
    std::string avatarKey;
    // Kills; both are 0 for any other rule.
    int current = 0;
    int target = 0;
    bool locked = false;
    /// Unlocked, and not yet looked at.
    bool hasNotification = false;
    /// While it is locked, how to unlock it.
    std::string description{};
};

/// Tells which avatars the player has earned. That follows from kills and heroes; only the looks taken are saved.
class AvatarUnlockService final : public IBootstrapConfigurationCompleted {
public:
    struct Deps {
        AvatarDatabaseSo& avatars;
        SheetDatabaseSo& tables;
        QuestsDataRepo& quests;
        HeroDataRepo& heroes;
        ProfileDataRepo& profile;
        ProfileAnalytics& analytics;
    };
    explicit AvatarUnlockService(Deps deps) : _deps(deps) {}

    AvatarUnlockProgress GetProgress(std::string_view avatarKey) const;
    /// Of every avatar, in the order in which they are shown.
    std::vector<AvatarUnlockProgress> GetProgress() const;
    /// An avatar without a rule is free.
    bool IsLocked(std::string_view avatarKey) const;
    bool HasNotification(std::string_view avatarKey) const;
    bool HasAnyNotification() const;
    /// Only counts once it is unlocked.
    void MarkSeen(std::string_view avatarKey);

    void OnConfigCompleted(const SheetDatabase& tables, const RemoteConfig& remoteConfig) override;

    Signal<> OnNotificationsChanged;

private:
    const AvatarUnlockConfig* FindRule(std::string_view avatarKey) const;
    std::string GetDescription(const AvatarUnlockConfig& rule, bool locked) const;
    std::string ListNames(const AvatarUnlockConfig& rule) const;
    std::set<std::string> GetUnlockedAvatars() const;
    void ReportNewUnlocks();

    Deps _deps;
    std::set<std::string> _knownUnlocked;
    Subscriptions _changes;
};

} // namespace vg
