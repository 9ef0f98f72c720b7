/*
 * Shows a hero's star skills in the slots under its node and publishes a tooltip for a tapped one.
 * The constructor sets what doesn't depend on the hero, the star marks and the tap listeners,
 * while Refresh fills in the rest and keeps the perks that Explain reads later. Refresh has to run
 * before a tap, since Explain indexes those perks directly.
 */
#include "meta/screens/heroes/HeroSkillHolder.h"

#include "base/signals/Router.h"
#include "config/visuals/HeroVisualConfig.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/ScreenSpace.h"
#include "meta/model/rewards/TooltipMessages.h"
#include "meta/screens/heroes/HeroItemView.h"

namespace vg {

HeroSkillHolder::HeroSkillHolder(Node& node, Deps deps) : Behaviour(node), _deps(deps) {
    for (std::size_t slot = 0; slot < RequiredStars.size(); ++slot) {
        ShowRequiredStars(Slot(slot).Find("stars"), static_cast<int>(RequiredStars[slot]));
        Listen(Slot(slot).Get<Button>().OnClick, [this, slot] { Explain(slot); });
    }
}

void HeroSkillHolder::Refresh(std::string_view heroId, std::vector<HeroStarPerk> starPerks) {
    _perks = std::move(starPerks);
    // Makes every index in RequiredStars valid: the last is 5, so the list always holds 6 perks,
    // cut or padded with default ones.
    _perks.resize(RequiredStars.back() + 1);
    const auto icons = _deps.visuals.GetSkillIcons(heroId);
    for (std::size_t slot = 0; slot < RequiredStars.size(); ++slot) {
        const Node& view = Slot(slot);
        const bool reached = _perks[RequiredStars[slot]].reached;
        // A slot beyond the icons given keeps the sprite it had.
        if (slot < icons.size()) view.Find<Image>("icon").SetSprite(icons[slot]);
        view.Find("face").GetOrAdd<PanelGroup>().SetGreyed(!reached);
        view.Find("locked").SetActive(!reached);
    }
}

void HeroSkillHolder::Explain(std::size_t slot) const {
    const HeroStarPerk& perk = _perks[RequiredStars[slot]];
    if (!perk.description.empty())
        _deps.router.Publish(ShowInfoTooltipCommand{perk.title, perk.description, ScreenRect(Slot(slot)).Center()});
}

} // namespace vg
