#pragma once

#include "base/container/Handler.h"
#include "battle/context/IBattlePopups.h"

namespace vg {

class IGameplayAnalytics;
class ITimestampProvider;
class RevivalService;
class Router;

/// One death's advert revival offered beside the pack that ends adverts, while that pack can still be bought.
class RevivalAdFreePopupHandler final : public Handler {
public:
    struct Deps {
        RevivalService& revival;
        IAdFreeOffer& adFree;
        IBattlePopups& popups;
        IGameplayAnalytics& analytics;
        ITimestampProvider& clock;
        TaskScope& tasks;
        Router& router;
    };
    explicit RevivalAdFreePopupHandler(Deps deps) : _deps(deps) {}

    /// Whether this death is this popup's: an advert revival is left today, and the pack is still for sale.
    [[nodiscard]] bool Handles() const;
    /// The player's choice, once the popup has closed. Buying the pack does not by itself revive.
    Task<RevivalMethod> Handle();

private:
    Deps _deps;
};

/// Makes a new RevivalAdFreePopupHandler for each death, in the battle's scope.
using RevivalAdFreePopupHandlerFactory = Factory<RevivalAdFreePopupHandler>;

} // namespace vg
