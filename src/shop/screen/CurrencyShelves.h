#pragma once

#include "engine/scene/Behaviour.h"
#include "shop/currency/CoinsService.h"

#include <optional>

namespace vg {

struct GameProduct;
class ITimestampProvider;
class IapService;
class NotificationPermissionService;
struct RewardIconDatabase;
class Router;

/// The shop's coin packs. Its node's children are their cards, in order.
class CoinsView final : public Behaviour {
public:
    struct Deps {
        CoinsService& coins;
        ITimestampProvider& clock;
        const RewardIconDatabase& icons;
        NotificationPermissionService& notificationPermission;
        Router& router;
    };
    CoinsView(Node& node, Deps deps);

    bool HasNotification() const { return StateOf(0) != CoinButtonState::Gem; }
    void Refresh();

private:
    /// The first pack is free or paid by an advert at times, which takes a known time to tell; the others, and the
    /// first while the time is unknown, cost gems.
    CoinButtonState StateOf(std::size_t pack, std::optional<DateTime> now) const;
    CoinButtonState StateOf(std::size_t pack) const;
    Task<> OnCoinButtonClicked(std::size_t pack);

    Deps _deps;
};

/// The shop's gem bundles. Its node's children are their cards, in order.
class GemIAPView final : public Behaviour {
public:
    struct Deps {
        IapService& store;
        RewardCollectionService& collection;
        Router& router;
    };
    GemIAPView(Node& node, Deps deps);

    void Refresh();

private:
    /// The bundle at this place of `GameProducts`.
    Task<> Buy(std::size_t index);

    Deps _deps;
};

} // namespace vg
