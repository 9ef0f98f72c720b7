#pragma once

#include "base/container/Handler.h"
#include "meta/screens/heroes/IHeroCardSource.h"

namespace vg {

class ArenaLeagueService;
class PvpArenaPopupHandler;
class PvpArenaService;

/// Why the arena can't be entered now: off, not yet unlocked, without its state from the server, or paused between
/// seasons. None when it can.
std::optional<ShowGlobalInfoCommand> ArenaEntryRefusal(const PvpArenaService& arena, const ArenaLeagueService& league);

/// The hero screen's way to the arena, on the trial tab.
class PvpArenaCardSource final : public IHeroCardSource {
public:
    struct Deps {
        const PvpArenaService& arena;
        const ArenaLeagueService& league;
        Factory<PvpArenaPopupHandler> popup;
    };
    explicit PvpArenaCardSource(Deps deps) : _deps(deps) {}

    HeroCardSourceInfo Describe() const override;
    bool IsActive() const override { return !Refusal(); }
    std::optional<ShowGlobalInfoCommand> Refusal() const override {
        return ArenaEntryRefusal(_deps.arena, _deps.league);
    }
    void Open() override;

private:
    Deps _deps;
};

} // namespace vg
