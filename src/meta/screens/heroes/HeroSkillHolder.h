#pragma once

#include "engine/scene/Behaviour.h"
#include "meta/services/heroes/HeroService.h"

namespace vg {

struct HeroVisualConfig;
class Router;

/// The slots of a hero's four star skills. Each explains itself when tapped.
class HeroSkillHolder final : public Behaviour {
public:
    /// Which of the star perks each slot shows.
    static constexpr std::array<std::size_t, 4> RequiredStars{0, 2, 4, 5};

    struct Deps {
        const HeroVisualConfig& visuals;
        Router& router;
    };
    HeroSkillHolder(Node& node, Deps deps);

    void Refresh(std::string_view heroId, std::vector<HeroStarPerk> starPerks);

private:
    Node& Slot(std::size_t slot) const { return *GetNode().Children()[slot]; }
    void Explain(std::size_t slot) const;

    Deps _deps;
    std::vector<HeroStarPerk> _perks;
};

} // namespace vg
