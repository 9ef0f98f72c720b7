#pragma once

#include "combat/components/Hero.h"
#include "engine/ecs/Filter.h"
#include "engine/scene/Behaviour.h"

#include <vector>

namespace vg {

class BaseWaveGameMode;
class FillBar;
class Label;
struct SheetDatabase;

/// The way to the hero's next level in the run.
class XPBarView final : public Behaviour {
public:
    struct Deps {
        const SheetDatabase& tables;
    };
    XPBarView(Node& node, Deps deps);

    /// The bar never goes back.
    void UpdateXp(float totalXp);

private:
    FillBar& _xpSlider;
    Label& _levelText;
    /// The experience at which each level begins, from 0.
    std::vector<float> _levels{0};
    float _currentXp = -1;
    std::size_t _shownLevel = 0;
};

/// A boss's name and what is left of its health.
class BossHealthBarView final : public Behaviour {
public:
    explicit BossHealthBarView(Node& node);

    void SetName(std::string_view name);
    void SetFill(float normalized);

private:
    FillBar& _healthSlider;
    Label& _bossNameText;
};

/// Fills the bar at the top of the screen: the boss's health while one lives, and the hero's experience otherwise.
class BarSwapController final : public Behaviour {
public:
    struct Deps {
        World& world;
        const BaseWaveGameMode& mode;
    };
    BarSwapController(Node& node, Deps deps);

private:
    void OnLateUpdate() override;

    Filter<BarDisplayComponent> _display;
    Filter<XPLevelsComponent> _experience;
    XPBarView& _xpBarView;
    BossHealthBarView& _bossHealthBarView;
    bool _hasXp;
    /// What the boss's bar was last filled to; none at first, so that the first boss frame always fills it.
    float _shownFill = -1;
};

} // namespace vg
