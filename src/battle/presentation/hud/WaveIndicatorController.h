#pragma once

#include "battle/context/RunHandlers.h"
#include "engine/scene/Behaviour.h"

#include <optional>

namespace vg {

class BossComingIndicator;
struct GameplayConfig;
class LargeWaveIndicator;
class Router;
struct WaveIndicatorAnimationConfig;
class WaveIndicatorItem;

/// Says which wave the run is in. For each new wave the small heading makes way for the sliding strip; before a boss
/// the warning plays first, and the strip is timed to end as the boss's wave begins.
class WaveIndicatorController final : public Behaviour {
public:
    struct Deps {
        const WaveIndicatorAnimationConfig& animationConfig;
        const GameplayConfig& gameplay;
        Router& router;
    };
    WaveIndicatorController(Node& node, Deps deps);

    void OnWaveChanged(const WaveChangedEvent& wave);

private:
    float GetWaveTransitionTotalDuration() const;
    Task<> Announce(WaveChangedEvent wave);
    Task<> TransitionToLargeIndicator(WaveChangedEvent wave);
    Task<> TransitionToSmallIndicator();
    Future<> DelayWithOverlap() const;
    void ShowLatestWave();

    const WaveIndicatorAnimationConfig& _config;
    float _bossAlertDelay;
    WaveIndicatorItem& _smallWaveIndicator;
    LargeWaveIndicator& _largeWaveIndicator;
    BossComingIndicator& _bossComingIndicator;
    std::optional<WaveChangedEvent> _latest;
    bool _isAnimating = false;
};

} // namespace vg
