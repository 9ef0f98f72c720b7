#pragma once

#include "battle/context/IBattleHud.h"
#include "combat/components/Hero.h"
#include "engine/ecs/Filter.h"
#include "engine/scene/Behaviour.h"

#include <fmt/format.h>

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vg {

class BaseWaveGameMode;
class FillBar;
class Image;
class Label;

/// The way to the hero's next level in the run. The level controller hands it the levels' thresholds and a target,
/// and it catches up with the target once a frame.
class XPBarView final : public Behaviour, public IXpBar {
public:
    explicit XPBarView(Node& node);

    /// Back to level 1 with an empty bar. The thresholds stay.
    void Initialize();
    void UpdateXpLevels(std::span<const int> levels) override;
    void UpdateXp(float totalXp) override { _targetXp = totalXp; }
    void AddXP(float amount) { _targetXp += amount; }
    void OnLevelUpdated();
    /// Only the bar's pictures and labels: its node stays as it is.
    void Show();
    void Hide();

private:
    void OnLateUpdate() override;
    /// Whether the level rose.
    bool RecomputeLevel();
    void UpdateBar();

    FillBar& _xpSlider;
    Label& _levelText;
    std::vector<Image*> _sprites;
    std::vector<Label*> _texts;
    float _currentXp = 0;
    float _targetXp = 0;
    /// From 0, which the bar shows as level 1.
    int _currentLevel = 0;
    /// Where each level begins: the first at 0.
    std::vector<int> _levels{0};
    /// The level's text is built here, so that writing it allocates nothing.
    fmt::memory_buffer _levelTextBuilder;
};

/// A boss's name and what is left of its health.
class BossHealthBarView final : public Behaviour {
public:
    explicit BossHealthBarView(Node& node);

    /// A full bar.
    void Initialize();
    void SetName(std::string_view name);
    void SetFill(float normalized);
    /// Only the bar's pictures and labels: its node stays as it is.
    void Show();
    void Hide();

private:
    FillBar& _healthSlider;
    Label& _bossNameText;
    std::vector<Image*> _sprites;
    std::vector<Label*> _texts;
};

/// Shows one of the bars at the top of the screen: the boss's health while one lives, and the hero's experience
/// otherwise.
class BarSwapController final : public Behaviour {
public:
    struct Deps {
        World& world;
        const BaseWaveGameMode& mode;
    };
    BarSwapController(Node& node, Deps deps);

    /// Sets both bars up for a new run and forgets what was last shown; the bars follow the hero only after it.
    void Initialize();

private:
    void OnLateUpdate() override;

    Filter<BarDisplayComponent> _display;
    XPBarView& _xpBarView;
    BossHealthBarView& _bossHealthBarView;
    bool _initialized = false;
    /// Whether the boss's bar was last shown; none at first, so that the first frame always sets both bars.
    std::optional<bool> _shownBoss;
    /// The boss's name as last written into its bar.
    std::string _shownName;
    /// What the boss's bar was last filled to; none at first, so that the first boss frame always fills it.
    float _shownFill = -1;
};

} // namespace vg
