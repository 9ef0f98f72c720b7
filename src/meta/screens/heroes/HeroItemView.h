#pragma once

#include "engine/scene/Behaviour.h"

#include <optional>

namespace vg {

enum class HeroTier;
struct HeroVisualConfig;

/// A hero's portrait on the backdrop of its tier, on the kit's `<hero-card>`.
class HeroItemView final : public Behaviour {
public:
    struct Deps {
        const HeroVisualConfig& visuals;
    };
    HeroItemView(Node& node, Deps deps) : Behaviour(node), _deps(deps) {}

    void Show(std::string_view heroId, HeroTier tier, std::optional<int> level = std::nullopt);

private:
    Deps _deps;
};

/// Fills the first stars of the kit's `<hero-stars>`, and shows the others empty.
void ShowHeroStars(Node& holder, int stars);
/// Shows only that many of them, as what a perk needs.
void ShowRequiredStars(Node& holder, int stars);

} // namespace vg
