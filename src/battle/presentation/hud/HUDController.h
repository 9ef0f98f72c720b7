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

/// The run's coins. The panel shows a new highest count, and pops each time the count grows.
class CoinPanelView final : public Behaviour {
public:
    struct Deps {
        World& world;
    };
    CoinPanelView(Node& node, Deps deps);

private:
    void OnUpdate() override;

    Filter<GameDataComponent> _gameData;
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
    void OnDestroy() override { StopTimerPulse(); }
    void UpdateTextDirect(Label& text, int value) { _numberText.Write(text, value); }
    void UpdateCoinDisplay(int currentCoins);
    void UpdateKillCountDisplay(int totalKills);
    void UpdateTimer();
    void UpdateTimerPulse(int secondsLeft);
    void StartTimerPulse();
    void StopTimerPulse();

    World& _world;
    Filter<GameDataComponent> _gameData;
    Filter<EnhancedWaveProgressComponent> _waveProgress;
    Filter<GameplayStateComponent> _gameState;
    Filter<> _timedMode;
    Label& _coinText;
    Label& _killCountText;
    Label& _durationText;
    Node& _durationTimerRoot = Find("durationTimer");
    Color _originalTimerColor;
    Tween _scalePulseTween;
    Tween _colorPulseTween;
    NumberText _numberText;
    int _lastCoinCount = -1;
    int _lastKillCount = -1;
    int _lastDisplayedSeconds = -1;
};

} // namespace vg
