#pragma once

#include "base/container/Handler.h"
#include "ui/lobby/ILobbyBadge.h"

namespace vg {

class ArenaLeagueService;
class PvpArenaAnalyticsService;
class PvpArenaPopupHandler;
class PvpArenaService;
class Router;

/// The lobby's way into the arena while the feature is on: the tickets held, or the time to the week's end, with a dot
/// while a ticket waits. A tap explains why it can't open, or opens the arena.
class PvpArenaBadge final : public ILobbyBadge {
public:
    struct Deps {
        PvpArenaService& arena;
        ArenaLeagueService& league;
        PvpArenaAnalyticsService& analytics;
        Factory<PvpArenaPopupHandler> popup;
        Router& router;
    };
    explicit PvpArenaBadge(Deps deps) : _deps(deps) {}

    LobbyBadgeInfo Info() const override {
        return {.name = "pvpArenaBadge",
                .side = BadgeSide::Left,
                .tapName = UIAnalytics::Tap::Sent("pvp_arena_badge_open")};
    }
    bool IsVisible() override;
    bool HasNotification() const override;
    std::string_view Icon() const override { return "icons/pvp_arena"; }
    std::string_view Caption() const override;
    Task<> Open() override;

private:
    Deps _deps;
    mutable BadgeCountdown _countdown;
};

} // namespace vg
