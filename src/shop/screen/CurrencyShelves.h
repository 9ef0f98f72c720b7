#pragma once

#include "engine/scene/Behaviour.h"
#include "shop/currency/CoinsService.h"

#include <array>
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
    /// Redraws the cards whose state, coins, adverts left or affordability changed since they were drawn.
    void Refresh();

private:
    /// What a card shows, as numbers: cheap to work out every frame and to compare.
    struct CardState {
        CoinButtonState state = CoinButtonState::Gem;
        int reward = 0;
        int adClaims = 0;
        bool affordable = false;
        bool operator==(const CardState&) const = default;
    };
    void Draw(std::size_t index, const CardState& card);

    /// The first pack is free or paid by an advert at times, which takes a known time to tell; the others, and the
    /// first while the time is unknown, cost gems.
    CoinButtonState StateOf(std::size_t pack, std::optional<DateTime> now) const;
    CoinButtonState StateOf(std::size_t pack) const;
    Task<> OnCoinButtonClicked(std::size_t pack);

    Deps _deps;
    std::array<std::optional<CardState>, CoinsService::Packs.size()> _drawn;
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

    /// Draws the prices at the start, and again once the store has named them.
    void Refresh();

private:
    /// The bundle at this place of `GameProducts`.
    Task<> Buy(std::size_t index);

    Deps _deps;
    std::optional<bool> _drawnFetched;
};

} // namespace vg
