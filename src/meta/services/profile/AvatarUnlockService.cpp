/*
 * Works out from the unlock rules, the kill counts and the owned heroes which avatars are
 * unlocked, and pairs that with the saved record of those already seen. IsLocked is the one place
 * that judges a rule; progress, notifications and unlock reports all go through it.
 * OnConfigCompleted must run before new unlocks are reported, since it takes the set to compare
 * with and subscribes to the quests' changes. After that, ReportNewUnlocks compares the set anew
 * on each change and logs what was added.
 */
#include "meta/services/profile/AvatarUnlockService.h"

#include "base/text/StringUtils.h"
#include "config/tables/AvatarUnlockConfig.h"
#include "config/tables/EnemyDisplayHelper.h"
#include "config/tables/EnemyRows.h"
#include "config/tables/HeroRows.h"
#include "config/tables/SheetDatabaseSo.h"
#include "config/visuals/AvatarDatabaseSo.h"
#include "core/text/Loc.h"
#include "core/text/LocKeys.h"
#include "core/text/NumberFormatter.h"
#include "data/loadout/HeroDataRepo.h"
#include "data/player/ProfileDataRepo.h"
#include "data/quests/QuestsDataRepo.h"
#include "meta/model/items/HeroUtil.h"
#include "meta/services/profile/ProfileAnalytics.h"

#include <algorithm>

namespace vg {

AvatarUnlockProgress AvatarUnlockService::GetProgress(std::string_view avatarKey) const {
    AvatarUnlockProgress progress{.avatarKey = std::string(avatarKey),
                                  .locked = IsLocked(avatarKey),
                                  .hasNotification = HasNotification(avatarKey)};
    const AvatarUnlockConfig* rule = FindRule(avatarKey);
    if (!rule) return progress;
    progress.description = GetDescription(*rule, progress.locked);
    if (rule->type == AvatarUnlockType::Kill && rule->amount > 0) {
        progress.target = rule->amount;
        // Kills beyond the goal are cut off, so 130 kills for a rule of 100 show as 100 of 100. A
        // rule with an amount of 0 keeps both numbers at 0.
        progress.current = Clamp(_deps.quests.GetKills(rule->unlockIds), 0, rule->amount);
    }
    return progress;
}

std::vector<AvatarUnlockProgress> AvatarUnlockService::GetProgress() const {
    std::vector<AvatarUnlockProgress> all;
    for (const AvatarMapping& avatar : _deps.avatars.avatars) all.push_back(GetProgress(avatar.avatarKey));
    return all;
}

bool AvatarUnlockService::IsLocked(std::string_view avatarKey) const {
    const AvatarUnlockConfig* rule = FindRule(avatarKey);
    // No rule counts as Unlocked, so the cases that read the rule are reached only when there is
    // one.
    switch (rule ? rule->type : AvatarUnlockType::Unlocked) {
    case AvatarUnlockType::Unlocked: return false;
    case AvatarUnlockType::Kill: return _deps.quests.GetKills(rule->unlockIds) < rule->amount;
    case AvatarUnlockType::HeroUnlock:
        // A hero rule that lists no hero stays locked; the test also keeps front() off an empty
        // list.
        return rule->unlockIds.empty() || !_deps.heroes.IsUnlocked(rule->unlockIds.front());
    case AvatarUnlockType::ComingSoon: break;
    }
    return true;
}

bool AvatarUnlockService::HasNotification(std::string_view avatarKey) const {
    return !_deps.profile.IsAvatarSeen(avatarKey) && !IsLocked(avatarKey);
}

bool AvatarUnlockService::HasAnyNotification() const {
    return std::ranges::any_of(_deps.avatars.avatars,
                               [this](const AvatarMapping& avatar) { return HasNotification(avatar.avatarKey); });
}

void AvatarUnlockService::MarkSeen(std::string_view avatarKey) {
    // A locked avatar is not marked, so its notification still appears once it is unlocked. One
    // already seen is neither stored nor signalled again.
    if (!HasNotification(avatarKey)) return;
    _deps.profile.MarkAvatarSeen(avatarKey);
    OnNotificationsChanged.Emit();
}

void AvatarUnlockService::OnConfigCompleted(const SheetDatabase&, const RemoteConfig&) {
    // The avatar being worn needs no notification, as the player has plainly met it.
    MarkSeen(_deps.profile.GetData().avatarKey);
    // Taken before the subscription, so that avatars unlocked in earlier sessions are not reported
    // as new.
    _knownUnlocked = GetUnlockedAvatars();
    // Drops the earlier subscription, so that a second run of the configuration does not report
    // through two.
    _changes.clear();
    // A hero bought is reported with the next change of the quests' record, which every battle makes.
    _changes.push_back(_deps.quests.OnDataChanged.Subscribe(this, &AvatarUnlockService::ReportNewUnlocks));
}

const AvatarUnlockConfig* AvatarUnlockService::FindRule(std::string_view avatarKey) const {
    return FindRow(_deps.tables.database.avatarUnlocks, &AvatarUnlockConfig::avatarId, avatarKey);
}

std::string AvatarUnlockService::GetDescription(const AvatarUnlockConfig& rule, bool locked) const {
    // The wording follows the caller's flag: an unlocked avatar gets its own description, a locked
    // one the way to unlock it.
    if (!locked) return Loc::Get(LocKeys::AvatarDescription(rule.avatarId), rule.description);
    if (rule.type == AvatarUnlockType::Kill)
        return Loc::Format("Avatar/DefeatToUnlock", ListNames(rule), NumberFormatter::ToCompact(rule.amount));
    if (rule.type == AvatarUnlockType::HeroUnlock) return Loc::Format("Avatar/UnlockHeroToUse", ListNames(rule));
    return Loc::Get("Avatar/ComingSoon");
}

// Joins the names of the rule's heroes or enemies in the order of the table. An id with no row, or
// whose row has no name, stands for itself.
std::string AvatarUnlockService::ListNames(const AvatarUnlockConfig& rule) const {
    const SheetDatabase& tables = _deps.tables.database;
    std::vector<std::string> names;
    const auto nameOf = [&](const std::string& id) {
        if (rule.type == AvatarUnlockType::HeroUnlock) {
            const Hero* hero = HeroUtil::FindConfig(tables.heroes, id);
            return hero && !hero->name.empty() ? HeroUtil::GetName(*hero) : id;
        }
        const Enemy* enemy = FindRow(tables.enemies, &Enemy::id, id);
        return enemy && !enemy->name.empty() ? EnemyDisplayHelper::GetDisplayName(tables, id) : id;
    };
    for (const std::string& id : rule.unlockIds) {
        std::string name = nameOf(id);
        // Several ids can share one display name, which is then listed once: three ids that give
        // two different names make a list of two.
        if (std::ranges::count(names, name) == 0) names.push_back(std::move(name));
    }
    return StringUtils::JoinWithOr(names);
}

// Goes through the avatar database and not the rules, so a rule for an avatar that is not in it
// adds nothing.
std::set<std::string> AvatarUnlockService::GetUnlockedAvatars() const {
    std::set<std::string> keys;
    for (const AvatarMapping& avatar : _deps.avatars.avatars)
        if (!IsLocked(avatar.avatarKey)) keys.insert(avatar.avatarKey);
    return keys;
}

void AvatarUnlockService::ReportNewUnlocks() {
    // The header and the profile read the marks afresh whenever they are drawn, so this raises no change of its own.
    const std::set<std::string> before = std::exchange(_knownUnlocked, GetUnlockedAvatars());
    for (const std::string& key : _knownUnlocked)
        if (!before.contains(key) && FindRule(key)) _deps.analytics.LogUnlock(key);
}

} // namespace vg
