#pragma once

#include "battle/context/IBattlePopups.h"

#include <functional>
#include <string>

namespace vg {

class IGameplayAnalytics;
class ITimestampProvider;
class RevivalService;
class Router;
class TaskScope;

/// What the three revival popups share: the revival coin, which explains its own refusal, and the analytics of a look
/// and of a try.
struct RevivalOfferParts {
    RevivalService& revival;
    Router& router;
    IGameplayAnalytics& analytics;
    TaskScope& tasks;

    [[nodiscard]] RevivalCoinOption CoinOption(std::string refusalKey) const;
    [[nodiscard]] std::function<void()> AttemptLogger() const;
    /// Takes the gems, or explains why it can't.
    [[nodiscard]] std::function<bool()> GemPayment() const;
    /// Counts an advert that rewarded after the player had chosen otherwise against today's advert revivals.
    [[nodiscard]] std::function<void()> LateAdRevival(ITimestampProvider& clock) const;
};

} // namespace vg
