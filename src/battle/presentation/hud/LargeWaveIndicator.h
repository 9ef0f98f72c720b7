#pragma once

#include "engine/scene/Behaviour.h"

#include <array>

namespace vg {

class ActiveWaves;
struct WaveIndicatorAnimationConfig;

/// The number of one wave, in the look of an ordinary wave or of a boss's.
class WaveIndicatorItem final : public Behaviour {
public:
    using Behaviour::Behaviour;

    /// With a total, it reads "10 / 12".
    void UpdateView(int waveNumber, bool isBoss, int totalWaves = 0);
};

/// The strip of waves that slides along as a new one begins: those just past, the new one enlarged, the next, and
/// the boss to come.
class LargeWaveIndicator final : public Behaviour {
public:
    struct Deps {
        const ActiveWaves& waves;
        const WaveIndicatorAnimationConfig& animationConfig;
    };
    LargeWaveIndicator(Node& node, Deps deps);

    /// Lays the strip out as it was during the wave before, unseen.
    void SetupWaveData(int wave, bool isBoss);
    Future<> PlayFadeInAnimation();
    Future<> PlayItemsAnimation();
    Future<> PlayFadeOutAnimation();

private:
    static constexpr int TotalWaveItems = 6;
    static constexpr int LeftmostFadePosition = 0;
    static constexpr int CurrentWavePosition = 3;
    static constexpr int RightmostFadePosition = 4;
    static constexpr int BossPreviewPosition = 5;

    int CalculateWaveNumberForPosition(int current, int position) const;
    Node& Item(int position) const { return *_items[static_cast<std::size_t>(position)]; }
    Vec2 Slot(int position) const { return _itemPositions[static_cast<std::size_t>(position)]; }

    const ActiveWaves& _waves;
    const WaveIndicatorAnimationConfig& _config;
    Node& _mask = Find("mask");
    Node& _arrows = Find("arrows");
    /// The mask's width at scale 1.
    float _maskUnit = _mask.Size().x;
    std::array<Node*, TotalWaveItems> _items{};
    std::array<Vec2, TotalWaveItems> _itemPositions{};
    int _totalWaves = 0;
};

} // namespace vg
