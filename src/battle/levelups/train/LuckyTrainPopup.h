#pragma once

#include "battle/levelups/modal/EncounterView.h"
#include "battle/levelups/train/LuckyTrainUtil.h"
#include "engine/tween/Tween.h"

namespace vg {

class CosmeticRandom;
struct ItemIconDatabaseSo;
struct LuckyTrainItemBackgroundSo;
class LuckyTrainMachine;
class Router;

/// One card of the ring.
class LuckyTrainItemController final : public Behaviour {
public:
    using Behaviour::Behaviour;

    void UpdateView(std::string_view icon, std::string_view background);
    void PlaySelectionEffect(std::string_view selectedBackground);
};

/// Acts out a draw: glows run round a ring of items and come to rest on those that were won, while the coins count up.
class LuckyTrainPopup final : public EncounterView {
public:
    struct Deps {
        const LuckTrainAnimationConfig& config;
        const LuckyTrainItemBackgroundSo& backgrounds;
        const ItemIconDatabaseSo& icons;
        CosmeticRandom& random;
        Router& router;
    };
    LuckyTrainPopup(Node& node, Deps deps, LuckyTrainDraw draw);

    // What the two buttons do. Each does nothing out of turn.
    void StartSpin();
    void SkipSpin();
    /// Auto-play's press of the start button, which sounds as a tap on it does.
    void PressStart();

    Future<> WhenStarted() const { return _started.GetFuture(); }
    /// True when the spin was skipped.
    Future<bool> WhenStopped() const { return _stopped.GetFuture(); }
    /// Scales away, and then takes its node away.
    void Hide();

private:
    void OnUpdate() override;
    bool IsSpinning() const { return !_started.IsPending() && _stopped.IsPending(); }
    void FillStrip();
    void CountCoinsUp(float seconds);
    void PlaceGlows(int head);
    void BrightenGlows(LuckyTrainReward stage);
    void Stop(bool skipped);
    void Reveal(int behindHead, bool skipped);

    Deps _deps;
    LuckyTrainDraw _draw;
    GlowTrail _trail;
    LuckyTrainMachine& _machine;
    std::span<Node* const> _slots = Find("items").Children();
    std::span<Node* const> _glows = Find("glows").Children();
    Node& _container = Find("popupContainer");
    Node& _coinParent = Find("coinParent");
    Tween _coinCount;
    TaskSource<> _started;
    TaskSource<bool> _stopped;
};

} // namespace vg
