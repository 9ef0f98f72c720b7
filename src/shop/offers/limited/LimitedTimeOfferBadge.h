#pragma once

#include "base/container/Handler.h"
#include "ui/lobby/ILobbyBadge.h"

namespace vg {

class LimitedTimeOfferAnalytics;
class LimitedTimeOfferFactory;
class LimitedTimeOfferHandler;
class LimitedTimeOfferService;
struct LimitedTimeOfferBadgeSpriteRegistrySo;

/// One place of the lobby's strip of offers: the place-th of the running streams, soonest to end first, with its time
/// left and a dot while an advert offer waits.
class LimitedTimeOfferBadge : public ILobbyBadge {
public:
    static constexpr int MaxVisibleBadges = 5;

    struct Deps {
        LimitedTimeOfferFactory& streams;
        Factory<LimitedTimeOfferHandler> popup;
        const LimitedTimeOfferBadgeSpriteRegistrySo& sprites;
        LimitedTimeOfferAnalytics& analytics;
    };
    LimitedTimeOfferBadge(Deps deps, int place) : _deps(deps), _place(place) {}

    LobbyBadgeInfo Info() const override;
    bool IsVisible() override;
    bool HasNotification() const override;
    std::string Icon() const override;
    std::string Caption() const override;
    Task<> Open() override;

private:
    LimitedTimeOfferService* Stream() const;

    Deps _deps;
    int _place;
};

/// The badge of one place, so that each place is a registration of its own.
template <int Place> class LimitedTimeOfferBadgeAt final : public LimitedTimeOfferBadge {
public:
    explicit LimitedTimeOfferBadgeAt(Deps deps) : LimitedTimeOfferBadge(deps, Place) {}
};

} // namespace vg
