/*
 * Answers the hero screens' picture lookups. Those by hero find the row in `heroes` by id and read
 * one field through SpriteOf, which turns a missing row into an empty view; those by rarity or
 * tier choose among the config's fixed fields. Nothing is copied: the views and spans point into
 * the config, so they hold only while it lives unchanged.
 */
#include "config/visuals/HeroVisualConfig.h"

namespace vg {

// Its result can be passed to GetRarityBackground: SPTier gives Legendary, which gives
// `legendaryBackground`. A tier without a case counts as Rare.
HeroRarity HeroVisualConfig::GetRarity(HeroTier tier) {
    switch (tier) {
    case HeroTier::STier: return HeroRarity::Epic;
    case HeroTier::SPTier: return HeroRarity::Legendary;
    default: return HeroRarity::Rare;
    }
}

std::string_view HeroVisualConfig::GetPortrait(std::string_view heroId) const {
    return SpriteOf(FindRow(heroes, &HeroVisual::id, heroId), &HeroVisual::portrait);
}

std::string_view HeroVisualConfig::GetBackground(std::string_view heroId) const {
    return SpriteOf(FindRow(heroes, &HeroVisual::id, heroId), &HeroVisual::background);
}

std::string_view HeroVisualConfig::GetShardIcon(std::string_view heroId) const {
    return SpriteOf(FindRow(heroes, &HeroVisual::id, heroId), &HeroVisual::shardIcon);
}

std::span<const SpriteName> HeroVisualConfig::GetSkillIcons(std::string_view heroId) const {
    const HeroVisual* hero = FindRow(heroes, &HeroVisual::id, heroId);
    // The span covers the row's own vector without copying it, and an unknown hero gets an empty
    // one.
    return hero ? hero->skillIcons : std::span<const SpriteName>{};
}

std::string_view HeroVisualConfig::GetSkillIcon(std::string_view heroId) const {
    // An unknown hero and a hero without icons both arrive here as an empty span, so the check
    // below keeps front() off an empty range.
    const auto icons = GetSkillIcons(heroId);
    return icons.empty() ? std::string_view{} : icons.front();
}

std::string_view HeroVisualConfig::GetRarityBackground(HeroRarity rarity) const {
    switch (rarity) {
    case HeroRarity::Epic: return epicBackground;
    case HeroRarity::Legendary: return legendaryBackground;
    default: return rareBackground;
    }
}

std::string_view HeroVisualConfig::GetTierLogo(HeroTier tier) const {
    switch (tier) {
    case HeroTier::STier: return sTierLogo;
    case HeroTier::SPTier: return spTierLogo;
    default: return {};
    }
}

} // namespace vg
