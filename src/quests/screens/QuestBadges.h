#pragma once

#include "base/container/Handler.h"
#include "ui/lobby/ILobbyBadge.h"

namespace vg {

class FtueTriggerService;
class ITimestampProvider;
class LobbyFeatureVisibility;
class MissionHandler;
class MissionNotificationService;
class PlayerDataRepo;
class SeasonPassHandler;
class SeasonPassService;
class SevenDayChallengeDataRepo;
class SevenDayChallengeHandler;
class SevenDayChallengeService;
class SheetDatabaseSo;

/// The lobby's way to the missions, once quests are unlocked.
class MissionBadge final : public ILobbyBadge {
public:
    struct Deps {
        MissionNotificationService& missions;
        Factory<MissionHandler> popup;
    };
    explicit MissionBadge(Deps deps) : _deps(deps) {}

    LobbyBadgeInfo Info() const override;
    bool IsVisible() override;
    bool HasNotification() const override;
    std::string_view Icon() const override { return "icons/missions"; }
    std::string_view Caption() const override;
    bool HasTrustedTime(ITimestampProvider& clock) const override;
    Task<> Open() override;

private:
    Deps _deps;
    mutable bool _lastHasNotification = false;
};

/// The season pass while a season runs or waits to be paid out: the season, its level and experience, or a call to
/// claim. Its own prefab shows them, filled by a `SeasonPassBadgeView`.
class SeasonPassBadge final : public ILobbyBadge {
public:
    struct Deps {
        SeasonPassService& seasonPass;
        Factory<SeasonPassHandler> popup;
    };
    explicit SeasonPassBadge(Deps deps) : _deps(deps) {}

    LobbyBadgeInfo Info() const override;
    bool IsVisible() override;
    bool HasNotification() const override;
    std::string_view Icon() const override { return "icons/season_pass"; }
    std::string_view Caption() const override { return {}; }
    Task<> Open() override;
    void Attach(Node& node) override;

private:
    Deps _deps;
};

/// The seven-day challenge from its start until its week is over, with the time it has left.
class SevenDayChallengeBadge final : public ILobbyBadge {
public:
    struct Deps {
        SevenDayChallengeService& challenge;
        SevenDayChallengeDataRepo& repo;
        PlayerDataRepo& player;
        FtueTriggerService& unlocks;
        const LobbyFeatureVisibility& features;
        ITimestampProvider& clock;
        SheetDatabaseSo& tables;
        Factory<SevenDayChallengeHandler> popup;
    };
    explicit SevenDayChallengeBadge(Deps deps) : _deps(deps) {}

    LobbyBadgeInfo Info() const override;
    bool IsVisible() override;
    bool HasNotification() const override;
    std::string_view Icon() const override { return "icons/seven_day"; }
    std::string_view Caption() const override;
    Task<> Open() override;

private:
    Deps _deps;
    mutable bool _lastHasNotification = false;
    mutable BadgeCountdown _countdown;
};

} // namespace vg
