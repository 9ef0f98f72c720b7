#pragma once

#include "base/container/Handler.h"
#include "ui/lobby/ILobbyBadge.h"

namespace vg {

class StarterPackHandler;
class StarterPackPurchaseService;
class StarterPackService;

/// The starter pack in the lobby, with the time left on sale. It stays while a bought day waits to be claimed.
class StarterPackBadge final : public ILobbyBadge {
public:
    struct Deps {
        StarterPackService& pack;
        StarterPackPurchaseService& tiers;
        Factory<StarterPackHandler> popup;
    };
    explicit StarterPackBadge(Deps deps) : _deps(deps) {}

    LobbyBadgeInfo Info() const override;
    bool IsVisible() override;
    bool HasNotification() const override;
    std::string_view Icon() const override { return "icons/starter_pack"; }
    std::string_view Caption() const override;
    Task<> Open() override;

private:
    Deps _deps;
    mutable BadgeCountdown _countdown;
};

} // namespace vg
