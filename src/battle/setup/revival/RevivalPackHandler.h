#pragma once

#include "base/container/Handler.h"
#include "battle/context/IBattlePopups.h"

namespace vg {

class IGameplayAnalytics;
class ITimestampProvider;
class PlayerDataRepo;
class RevivalService;
class Router;

/// One death's offer of the revival pack, made when the day's advert revivals are spent and the pack is on sale.
class RevivalPackHandler final : public Handler {
public:
    struct Deps {
        RevivalService& revival;
        IRevivalPackProvider& pack;
        IBattlePopups& popups;
        IGameplayAnalytics& analytics;
        ITimestampProvider& clock;
        PlayerDataRepo& player;
        TaskScope& tasks;
        Router& router;
    };
    explicit RevivalPackHandler(Deps deps) : _deps(deps) {}

    /// Whether this death is the pack's: it is on sale to this player, and no advert revival is left today.
    [[nodiscard]] bool Handles() const;
    /// The player's choice, once the popup has closed. The pack offers neither gems nor an advert.
    Task<RevivalMethod> Handle();

private:
    Deps _deps;
};

/// Makes a new RevivalPackHandler for each death, in the battle's scope.
using RevivalPackHandlerFactory = Factory<RevivalPackHandler>;

} // namespace vg
