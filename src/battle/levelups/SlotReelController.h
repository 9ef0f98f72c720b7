#pragma once

#include "engine/scene/Behaviour.h"

#include <cmath>

namespace vg {

class CosmeticRandom;
class Input;

/// One reel of a slot machine, on a tiled sprite that is one symbol high. It spins freely for a while, slows down and
/// bounces onto a symbol: when it starts, and again at each press of the space bar.
class SlotReelController final : public Behaviour {
public:
    struct Deps {
        CosmeticRandom& random;
        const Input& input;
    };
    /// Distances are in symbols.
    struct Settings {
        int symbolCount = 8;
        float spinSpeed = 13;
        float stopDamping = 12;
        float autoStopTime = 2.5f;
        float bounceAmount = 0.15f;
        float bounceSpeed = 8;
        /// Below 0, any.
        int forcedSymbol = -1;
    };
    SlotReelController(Node& node, Deps deps, Settings settings) : Behaviour(node), _deps(deps), _settings(settings) {}

    /// Spins again at full speed from where the reel stands, with no symbol chosen yet.
    void ReSpin();
    /// The forced symbol, or any one of the reel's.
    void ChooseFinalSymbol();
    /// Stops slowing down and bounces onto the final symbol.
    void SnapToFinalSymbol();

    float Offset() const { return _offset; }
    /// Symbols a second, as the reel is drawn: never below 0.
    float Speed() const { return std::abs(_speed); }
    bool IsStopped() const { return _isStopped; }

private:
    void OnStart() override { ReSpin(); }
    void OnUpdate() override;
    /// One frame of the bounce.
    void StepBounce();
    void Show(float offset);

    Deps _deps;
    Settings _settings;
    float _offset = 0;
    float _speed = 0;
    float _timer = 0;
    int _finalSymbol = -1;
    bool _stopping = false;
    bool _isBouncing = false;
    bool _isStopped = false;
    float _bounceTarget = 0;
    float _bounceProgress = 0;
};

} // namespace vg
