#pragma once

#include "config/visuals/SpriteName.h"
#include "core/enums/HeroEnums.h"

#include <boost/describe/class.hpp>

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vg {

/// The pictures of one hero: portrait, backdrop, shard and the icons of its perks.
struct HeroVisual {
    std::string id;
    SpriteName portrait;
    SpriteName background;
    SpriteName shardIcon;
    std::vector<SpriteName> skillIcons; ///< One for each titled star perk; the first is the hero's ability.
};
BOOST_DESCRIBE_STRUCT(HeroVisual, (), (id, portrait, background, shardIcon, skillIcons))

/// The pictures of the hero screens. An unknown hero has none.
struct HeroVisualConfig {
    std::vector<HeroVisual> heroes;
    SpriteName rareBackground;
    SpriteName epicBackground;
    SpriteName legendaryBackground;
    SpriteName sTierLogo;
    SpriteName spTierLogo;
    SpriteName scrollIcon;

    [[nodiscard]] static HeroRarity GetRarity(HeroTier tier);

    [[nodiscard]] std::string_view GetPortrait(std::string_view heroId) const;
    [[nodiscard]] std::string_view GetBackground(std::string_view heroId) const;
    [[nodiscard]] std::string_view GetShardIcon(std::string_view heroId) const;
    [[nodiscard]] std::span<const SpriteName> GetSkillIcons(std::string_view heroId) const;
    [[nodiscard]] std::string_view GetSkillIcon(std::string_view heroId) const;
    [[nodiscard]] std::string_view GetRarityBackground(HeroRarity rarity) const;
    /// Normal heroes have none.
    [[nodiscard]] std::string_view GetTierLogo(HeroTier tier) const;
};
BOOST_DESCRIBE_STRUCT(HeroVisualConfig, (),
                      (heroes, rareBackground, epicBackground, legendaryBackground, sTierLogo, spTierLogo, scrollIcon))

} // namespace vg
