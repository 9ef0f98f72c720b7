#pragma once

#include "base/Guard.h"

#include <boost/describe/enum.hpp>

namespace vg {

/// Why the battle stands still; it runs again once no reason is left.
enum class PauseReason {
    PlayerDeath,
    UserPause,
    LevelUp,
    Introduction,
    GameResult,
    LuckyTrain,
    CoinWheel,
    Bargain,
    BossInterstitial
};
BOOST_DESCRIBE_ENUM(PauseReason, PlayerDeath, UserPause, LevelUp, Introduction, GameResult, LuckyTrain, CoinWheel,
                    Bargain, BossInterstitial)

/// A battle stands still for as long as any reason to pause is held. Holding a reason twice is holding it once.
class IPauseController {
public:
    virtual ~IPauseController() = default;

    [[nodiscard]] virtual bool IsPaused() const = 0;
    virtual void AddPause(PauseReason reason) = 0;
    virtual void RemovePause(PauseReason reason) = 0;
    [[nodiscard]] virtual bool HasPauseReason(PauseReason reason) const = 0;
    virtual void ClearAllPauses() = 0;

    /// Pauses until the guard goes, however the flow that holds it ends.
    Guard Hold(PauseReason reason) {
        AddPause(reason);
        return Guard([this, reason] { RemovePause(reason); });
    }
};

} // namespace vg
