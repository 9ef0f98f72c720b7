/*
 * Turns the hero service's state into plain models and draws one model on each card.
 * BuildHeroCells takes the snapshot, UpdateView shows it, and a tap goes out as a hero id with an
 * action; nothing here changes a hero. Between updates a cell remembers its hero's id, and it
 * reads from the panel node whether its action panel was already open.
 */
#include "meta/screens/heroes/HeroCell.h"

#include "config/tables/HeroRows.h"
#include "config/visuals/HeroVisualConfig.h"
#include "core/enums/ButtonColorPreset.h"
#include "core/text/Loc.h"
#include "engine/scene/PrefabElement.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/screens/heroes/HeroItemView.h"
#include "meta/services/heroes/HeroService.h"
#include "ui/widgets/Skins.h"

#include <fmt/format.h>

#include <algorithm>

namespace vg {
namespace {

constexpr float PanelBounceSeconds = 0.25f;
/// The part of the shard bar that lies under its icon.
constexpr float CoveredBarShare = 0.2f;

// Pairs each button of the cell with the action it emits; the constructor wires them all from this
// table, so a name here must match a node in the cell.
constexpr std::pair<std::string_view, HeroCellAction> CellButtons[] = {{"cardButton", HeroCellAction::Focus},
                                                                       {"useButton", HeroCellAction::Use},
                                                                       {"upgradeButton", HeroCellAction::LevelUp},
                                                                       {"unlockButton", HeroCellAction::Unlock}};

} // namespace

// The opening animation is asked for on the focused hero's cell alone. An id that matches no hero
// leaves all cells without focus.
std::vector<HeroCellModel> BuildHeroCells(const HeroService& heroes, std::string_view focusedId, bool animateOpen) {
    std::vector<HeroCellModel> cells;
    for (const Hero& hero : heroes.GetRoster()) {
        const std::string& id = hero.id;
        cells.push_back({.id = id,
                         .unlocked = heroes.IsUnlocked(id),
                         .selected = heroes.IsSelected(id),
                         .focused = id == focusedId,
                         .animateOpen = animateOpen && id == focusedId,
                         .tier = heroes.GetTier(id),
                         .level = heroes.GetHeroLevel(id),
                         .shardCount = heroes.GetShardAmount(id),
                         .shardRequired = heroes.GetShardProgressTarget(id),
                         .canUnlock = heroes.CanUnlock(id),
                         .canImprove = heroes.CanLevelUp(id) || heroes.CanUpgradeStar(id)});
    }
    // The partition is stable, so both groups keep the roster's order: with B and D owned, A B C D
    // becomes B D A C.
    std::ranges::stable_partition(cells, &HeroCellModel::unlocked);
    return cells;
}

HeroCell::HeroCell(Node& node, Deps deps) : Behaviour(node), _deps(deps) {
    // The id is read at the tap, so the listeners stay right when the cell is given another hero.
    // A copy is emitted, because a listener may redraw this cell and so overwrite `_heroId` during
    // the call.
    for (const auto& [button, action] : CellButtons)
        Listen(Find<Button>(button).OnClick, [this, action] { OnActionClicked.Emit(std::string(_heroId), action); });
}

void HeroCell::UpdateView(const HeroCellModel& model) {
    _heroId = model.id;
    GetNode().SetName(model.id);
    Find("heroItem")
        .GetOrAdd<HeroItemView>()
        .Show(model.id, model.tier, model.unlocked ? std::optional(model.level) : std::nullopt);
    Find("lockedOverlay").SetActive(!model.unlocked);
    Find("lockIcon").SetActive(!model.unlocked);
    Find("selectedIndicator").SetActive(model.selected);
    Find("focusFrame").SetActive(model.focused);
    // The focused card cannot be tapped again; its action buttons take over.
    Find<Button>("cardButton").SetInteractable(!model.focused);

    // The focused cell drops this badge, as its open panel has badges of its own.
    Find("notificationBadge").SetActive(!model.focused && (model.canUnlock || model.canImprove));
    Find("unlockNotice").SetActive(model.canUnlock);
    Find("upNotice").SetActive(!model.canUnlock);
    UpdateShards(model);
    UpdateActionPanel(model);
}

// The bar starts at the covered share, so that progress shows from the first shard on: 5 of 10
// gives 0.5 and a bar value of 0.6, and 0 of 10 gives 0.2. With 15 of 10 the bar stops at 1 while
// the text still reads 15/10.
void HeroCell::UpdateShards(const HeroCellModel& model) {
    // Tested first, as a target of 0 would otherwise be a divisor below.
    const bool maxed = model.shardRequired < 1;
    const float progress = maxed ? 1 : Clamp01(static_cast<float>(model.shardCount) / model.shardRequired);
    Find<Image>("shardIcon").SetSprite(_deps.visuals.GetShardIcon(model.id));
    Node& bar = Find("shardBar");
    bar.Get<FillBar>().SetValue(Lerp(CoveredBarShare, 1.f, progress));
    // The two colours are read from the bar's own markup. Which one is used depends on
    // `canUnlock`, not on how full the bar is.
    const PrefabElement& look = *bar.Source();
    bar.Find<Image>("fill").SetColor(ThemeColor(look.Text(model.canUnlock ? "data-full-color" : "data-color")));
    Find<Label>("shardBar")
        .SetText(maxed ? Loc::Get("Common/MAX") : fmt::format("{}/{}", model.shardCount, model.shardRequired));
}

void HeroCell::UpdateActionPanel(const HeroCellModel& model) {
    // Must be read before the panel is switched on below, or an opening could not be told from a
    // redraw. Redraws of an open panel leave its scale and any running bounce alone.
    const bool opens = model.focused && !_actionPanel.IsActiveSelf();
    _actionPanel.SetActive(model.focused);
    if (!model.focused) return;
    if (opens) {
        Tweens::Stop(_actionPanel);
        // Set to 1 without the animation too, since a bounce stopped halfway would leave the panel
        // at a partial size.
        _actionPanel.SetScale(model.animateOpen ? 0.f : 1.f);
        if (model.animateOpen) Tweens::Scale(_actionPanel, 1.f, PanelBounceSeconds).Eased(Ease::OutBack);
    }

    Find("useButton").SetActive(model.unlocked && !model.selected);
    Find("upgradeButton").SetActive(model.unlocked);
    Find("upBadge").SetActive(model.canImprove);
    Node& unlock = Find("unlockButton");
    unlock.SetActive(!model.unlocked);
    // A gray button still emits its action; only the colour tells that the shards fall short.
    SetButtonSkin(unlock, model.canUnlock ? ButtonColorPreset::Yellow : ButtonColorPreset::Gray);
    Find("unlockBadge").SetActive(model.canUnlock);
}

} // namespace vg
