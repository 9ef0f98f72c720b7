/*
 * Draws a hero's card from the visual config, and switches the stars of a row by their position
 * among their siblings.
 */
#include "meta/screens/heroes/HeroItemView.h"

#include "config/visuals/HeroVisualConfig.h"
#include "core/text/Loc.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace vg {

void HeroItemView::Show(std::string_view heroId, HeroTier tier, std::optional<int> level) {
    const HeroVisualConfig& visuals = _deps.visuals;
    Find<Image>("rarityBackground").SetSprite(visuals.GetRarityBackground(HeroVisualConfig::GetRarity(tier)));
    Find<Image>("portrait").SetSprite(visuals.GetPortrait(heroId));

    const std::string_view logo = visuals.GetTierLogo(tier);
    // The node is hidden when the tier has no logo, so a reused card does not keep the logo of the
    // hero before.
    Find("tierLogo").SetActive(!logo.empty());
    if (!logo.empty()) Find<Image>("tierLogo").SetSprite(logo);

    Find("cardLevel").SetActive(level.has_value());
    if (level) Find<Label>("cardLevel").SetText(Loc::Format("Common/Lv", *level));
}

// Indices start at 0, so 3 stars fill the children 0, 1 and 2.
void ShowHeroStars(Node& holder, int stars) {
    for (Node* star : holder.Children()) star->Find("filled").SetActive(star->SiblingIndex() < stars);
}

void ShowRequiredStars(Node& holder, int stars) {
    // With 0 stars the whole holder goes, not just its children.
    holder.SetActive(stars > 0);
    for (Node* star : holder.Children()) star->SetActive(star->SiblingIndex() < stars);
}

} // namespace vg
