#pragma once

#include "engine/scene/Behaviour.h"

namespace vg {

class CosmeticRandom;
class Input;

/// One reel of a slot machine, on a tiled sprite that is one symbol high. It spins, slows down and bounces onto a
/// symbol: when it starts, and again at each press of the space bar.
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

    void ReSpin();
    float Offset() const { return _offset; }

private:
    void OnStart() override { ReSpin(); }
    void OnUpdate() override;
    Task<> Spin();
    int ChooseFinalSymbol() const;
    void MoveTo(float offset);

    Deps _deps;
    Settings _settings;
    float _offset = 0;
};

} // namespace vg
