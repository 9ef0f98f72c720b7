#pragma once

#include "engine/scene/Behaviour.h"

#include <fmt/format.h>

#include <array>

namespace vg {

struct Sprite;
class SpriteSlider;
class WorldText;

/// The bar under a hero's feet, on the prefab "battle/hero_health". Both setters may be called every frame.
class PlayerHealthView final : public Behaviour {
public:
    explicit PlayerHealthView(Node& node);

    void SetProgress(float progress);
    void SetHealth(int health);
    /// From now on the bar shows the picture of one quarter, the lowest being 0, whatever the health; false, and
    /// nothing changes, when the bar has no picture for it.
    bool KeepFillOf(std::size_t quarter);

private:
    SpriteSlider& _slider;
    WorldText& _healthText;
    /// One picture for each quarter of the bar, from the lowest.
    std::array<const Sprite*, 4> _fillSprites{};
    /// A health of 0 at first leaves the label as the prefab has it.
    int _previousHealth = 0;
    /// The health's text is built here, so that writing it allocates nothing.
    fmt::memory_buffer _healthTextBuilder;
};

/// The hint over the hero's head in the first run, on the prefab "battle/hero_tooltip".
class PlayerTutorialTooltipView final : public Behaviour {
public:
    explicit PlayerTutorialTooltipView(Node& node) : Behaviour(node) { Hide(); }

    void Show() { _container.SetActive(true); }
    void Hide() { _container.SetActive(false); }

private:
    Node& _container = Find("tooltipContainer");
};

} // namespace vg
