/*
 * Pops up a bubble for one evolution step, fills it with that step's words and price, and emits
 * the step when its button is tapped. Show stores the step, and both Describe and the button work
 * from the stored one. Describe therefore has to follow Show: called earlier, it would choose
 * between the major and the minor half of the row by the previous step's kind.
 */
#include "meta/screens/heroes/EvolutionTooltipView.h"

#include "base/signals/Router.h"
#include "core/text/NumberFormatter.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "meta/model/items/EvolutionTrack.h"
#include "meta/model/rewards/TooltipMessages.h"
#include "ui/widgets/Skins.h"

#include <fmt/format.h>

namespace vg {
namespace {

constexpr float GrowSeconds = 0.15f;

// Filled by position in OfferOf, so the order of the fields and of the values there must change
// together. The texts are views and must not outlive the strings they come from.
struct StepOffer {
    std::string_view title;
    std::string_view stat;
    std::string_view description;
    int cost;
    bool affordable;
    bool bought;
    bool available;
};

// Reduces the two halves of a row to one shape, so that Describe needs no cases of its own. A
// major step without a cost is priced 0.
StepOffer OfferOf(const EvolutionCellData& cell, bool isMajor) {
    if (isMajor)
        // A major upgrade's stat line is kept as its description, and its description as its stat.
        return {cell.majorTitle,
                cell.majorDescription,
                cell.majorStat,
                cell.majorCost.value_or(0),
                cell.canAffordMajorUpgrade,
                cell.majorUpgradeState == EvolutionMajorUpgradeState::Unlocked,
                cell.majorUpgradeState == EvolutionMajorUpgradeState::Available};
    return {cell.title,
            cell.stat,
            cell.description,
            cell.cost,
            cell.canAffordEvolution,
            cell.evolutionState == EvolutionState::Unlocked,
            cell.evolutionState == EvolutionState::Available};
}

} // namespace

EvolutionTooltipView::EvolutionTooltipView(Node& node, Router& router) : Behaviour(node) {
    Keep(router.Subscribe<HideTooltipCommand>([this] { Hide(); }));
    // The step is read at the tap, so this one listener serves whichever step the bubble was last
    // shown for.
    Listen(Find<Button>("upgradeButton").OnClick, [this] { OnBuyClicked.Emit(_step); });
}

void EvolutionTooltipView::Show(EvolutionStep step) {
    _step = step;
    Node& bubble = GetNode();
    bubble.SetActive(true);
    // A growth still running from an earlier Show would go on writing the scale after it is set to
    // 0 below.
    Tweens::Stop(bubble);
    bubble.SetScale(0);
    Tweens::Scale(bubble, 1.f, GrowSeconds).Eased(Ease::OutBack);
}

void EvolutionTooltipView::Describe(const EvolutionCellData& cell) {
    const StepOffer offer = OfferOf(cell, _step.isMajor);
    Find<Label>("titleText").SetText(offer.title);
    Find<Label>("statText").SetText(offer.stat);
    Find<Label>("descriptionText").SetText(offer.description);
    Find<Label>("costText")
        .SetText(fmt::format("<color={}>x{}</color>", offer.affordable ? "white" : "red",
                             NumberFormatter::ToCompact(offer.cost)));
    // A step that is neither bought nor available keeps this container but not the buy button.
    Find("unlockContainer").SetActive(!offer.bought);
    Node& buy = Find("upgradeButton");
    buy.SetActive(offer.available);
    // Gray while the coins fall short; a tap still says so.
    SetButtonSkin(buy, offer.affordable ? ButtonColorPreset::Yellow : ButtonColorPreset::Gray);
}

} // namespace vg
