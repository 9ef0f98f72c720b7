/*
 * Draws one row of the evolution track and reports taps on its minor or major step through the
 * router. Initialize can be called again and again on the same row, so what one step switches on
 * or off is set anew for the next. PlayUpgradeAnimation changes a step to its bought look by
 * itself, without new cell data.
 */
#include "meta/screens/heroes/EvolutionCellView.h"

#include "base/signals/Router.h"
#include "core/text/Loc.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PanelGroup.h"
#include "meta/model/items/EvolutionTrack.h"
#include "meta/screens/heroes/EvolutionViewSO.h"
#include "ui/widgets/HighlightTarget.h"
#include "ui/widgets/Shine.h"

namespace vg {
namespace {

// A locked step passes false for both `bought` and `available`: its face is grey and it has no
// dot. An available one stays grey too, and the dot appears once it can be paid for.
void ShowState(Node& step, bool bought, bool available, bool affordable) {
    step.Find("face").GetOrAdd<PanelGroup>().SetGreyed(!bought);
    step.Find("redDot").SetActive(available && affordable);
}

/// No picture for a type that the look has none for.
std::string_view TypeSprite(const std::vector<SpriteName>& sprites, std::size_t type) {
    return type < sprites.size() ? std::string_view(sprites[type]) : std::string_view();
}

} // namespace

EvolutionCellView::EvolutionCellView(Node& node, Deps deps) : Behaviour(node), _deps(deps) {
    // Each button is wired once, here. The handler reads _itemIndex at the moment of the tap, so a
    // row bound to another step reports its current place.
    for (const bool isMajor : {false, true})
        Listen(StepButton(isMajor).Get<Button>().OnClick,
               [this, isMajor] { _deps.router.Publish(EvolutionViewSelectedEvent{&GetNode(), _itemIndex, isMajor}); });
}

void EvolutionCellView::Initialize(const EvolutionCellData& cell, int position, int itemIndex) {
    _itemIndex = itemIndex;
    GetNode().SetName("step" + std::to_string(position + 1));
    Find("levelContainer").SetActive(cell.level.has_value());
    if (cell.level) Find<Label>("levelText").SetText(std::to_string(*cell.level));
    ShowMinor(cell);
    ShowMajor(cell);
    // The other rows are given None explicitly, since a row reused from the first step would
    // otherwise keep its highlight target.
    _minor.GetOrAdd<HighlightTarget>().SetTargetId(position == 0 ? HighlightTargetId::EvoFirstItem
                                                                 : HighlightTargetId::None);
}

void EvolutionCellView::ShowMinor(const EvolutionCellData& cell) {
    // The type's number indexes two separate picture lists, and TypeSprite checks it against the
    // length of each.
    const auto type = static_cast<std::size_t>(cell.evolutionType);
    _minor.Find<Image>("face").SetSprite(TypeSprite(_deps.look.backgrounds, type));
    _minor.Find<Image>("icon").SetSprite(TypeSprite(_deps.look.sprites, type));
    ShowState(_minor, cell.evolutionState == EvolutionState::Unlocked, cell.evolutionState == EvolutionState::Available,
              cell.canAffordEvolution);
}

void EvolutionCellView::ShowMajor(const EvolutionCellData& cell) {
    using enum EvolutionMajorUpgradeState;
    Find("majorUpgrade").SetActive(cell.majorUpgradeState != None);
    if (cell.majorUpgradeState == None) return;
    if (const std::string_view icon = _deps.look.GetMajorIconSprite(cell.majorUniqueId); !icon.empty())
        _major.Find<Image>("icon").SetSprite(icon);
    ShowState(_major, cell.majorUpgradeState == Unlocked, cell.majorUpgradeState == Available,
              cell.canAffordMajorUpgrade);
}

Task<> EvolutionCellView::PlayUpgradeAnimation(bool isMajor) {
    const EvolutionViewSO& look = _deps.look;
    Node& step = StepButton(isMajor);
    Node& face = step.Find("face");
    // The face shrinks, overshoots and settles at scale 1. The shrink duration serves the first
    // and last parts, so 0.1 s down and 0.2 s up take 0.4 s in all.
    co_await Tweens::Scale(face, look.downScalefactor, look.downScaleDuration)
        .Eased(Ease::OutQuad)
        .Then(Tweens::Scale(face, look.upScalefactor, look.upScaleDuration).Eased(look.popEase))
        .Then(Tweens::Scale(face, 1.f, look.downScaleDuration).Eased(look.finishEase));

    // The colours change after the pop, and the dot goes out because a bought step is no longer
    // for sale.
    ShowState(step, true, false, false);
    // Neither sweep is awaited, so the caller resumes while they run; the icon's starts later by
    // shineDelay.
    SweepShine(face.Get<Image>(), look.shineStart, look.shineEnd, look.shineDuration);
    SweepShine(face.Find<Image>("icon"), look.shineStart, look.shineEnd, look.shineDuration).Delayed(look.shineDelay);
}

} // namespace vg
