#pragma once

#include "base/container/Handler.h"
#include "ui/lobby/ILobbyBadge.h"

#include <cstdint>
#include <vector>

namespace vg {

class LimitedTimeOfferAnalytics;
class LimitedTimeOfferFactory;
class LimitedTimeOfferHandler;
class LimitedTimeOfferService;
class Scheduler;
struct LimitedTimeOfferBadgeSpriteRegistrySo;

/// The running streams in the order of the lobby's strip of offers, soonest to end first; equals keep the order in
/// which they were made. Worked out once a frame for all places of the strip, in one list that is kept.
class LimitedTimeOfferStrip final {
public:
    static constexpr int MaxVisibleBadges = 5;

    struct Deps {
        LimitedTimeOfferFactory& streams;
        LimitedTimeOfferAnalytics& analytics;
        Scheduler& scheduler;
    };
    explicit LimitedTimeOfferStrip(Deps deps);

    /// None past the last one shown.
    LimitedTimeOfferService* At(int place);

private:
    void Refresh();

    Deps _deps;
    std::vector<LimitedTimeOfferService*> _visible;
    std::int64_t _frame = -1;
};

/// One place of the lobby's strip of offers, with its stream's time left and a dot while an advert offer waits. The
/// strip comes after every other badge of its side.
class LimitedTimeOfferBadge : public ILobbyBadge {
public:
    static constexpr int MaxVisibleBadges = LimitedTimeOfferStrip::MaxVisibleBadges;

    struct Deps {
        LimitedTimeOfferStrip& strip;
        Factory<LimitedTimeOfferHandler> popup;
        const LimitedTimeOfferBadgeSpriteRegistrySo& sprites;
    };
    LimitedTimeOfferBadge(Deps deps, int place) : _deps(deps), _place(place) {}

    LobbyBadgeInfo Info() const override;
    bool IsVisible() override;
    bool HasNotification() const override;
    std::string_view Icon() const override;
    std::string_view Caption() const override;
    Task<> Open() override;

private:
    LimitedTimeOfferService* Stream() const { return _deps.strip.At(_place); }

    Deps _deps;
    int _place;
    // What the place shows of its stream, redrawn when the stream changes, and the time each whole second.
    mutable const LimitedTimeOfferService* _shownStream = nullptr;
    mutable std::string _icon;
    mutable std::string _caption;
    mutable std::int64_t _shownSeconds = -1;
};

/// The badge of one place, so that each place is a registration of its own.
template <int Place> class LimitedTimeOfferBadgeAt final : public LimitedTimeOfferBadge {
public:
    explicit LimitedTimeOfferBadgeAt(Deps deps) : LimitedTimeOfferBadge(deps, Place) {}
};

} // namespace vg
