#pragma once

#include "combat/components/Hero.h"
#include "combat/components/Waves.h"
#include "engine/ecs/Filter.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

#include <fmt/format.h>

namespace vg {

class Label;

/// Writes a number into a label through a builder that it keeps, so that no text is allocated for it.
class NumberText final {
public:
    void Write(Label& label, int value);

private:
    fmt::memory_buffer _builder;
};

/// The run's coins. The number pops each time it grows.
class CoinPanelView final : public Behaviour {
public:
    explicit CoinPanelView(Node& node);

    void Show(int coins);

private:
    Label& _coinText;
    NumberText _number;
    Tween _pop;
    /// The count last shown; the panel starts at 0.
    int _coinsCollected = 0;
};

/// Keeps the HUD's readings up to date: coins, kills and, in a timed run, the countdown.
class HUDController final : public Behaviour {
public:
    struct Deps {
        World& world;
    };
    HUDController(Node& node, Deps deps);

    /// The run's wave progress, when the entity that holds it lives; otherwise a zeroed record and false.
    bool TryGetProgress(EnhancedWaveProgressComponent& progress) const;

private:
    void OnLateUpdate() override;
    void UpdateTextDirect(Label& text, int value) { _numberText.Write(text, value); }
    void UpdateCoinDisplay(int currentCoins) { _coins.Show(currentCoins); }
    void UpdateKillCountDisplay(int totalKills);
    void UpdateTimer();
    void UpdateTimerPulse(int secondsLeft);
    void StartTimerPulse();
    void StopTimerPulse();
    void ShowUrgency(float urgency);

    World& _world;
    Filter<GameDataComponent> _gameData;
    Filter<EnhancedWaveProgressComponent> _waveProgress;
    Filter<GameplayStateComponent> _gameState;
    Filter<> _timedMode;
    CoinPanelView& _coins;
    Label& _killCountText;
    Label& _durationText;
    Node& _durationTimerRoot = Find("durationTimer");
    Color _originalTimerColor;
    Tween _pulse;
    NumberText _numberText;
    int _lastKillCount = -1;
    int _lastDisplayedSeconds = -1;
};

} // namespace vg
