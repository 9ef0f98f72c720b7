#include "battle/presentation/hud/BarSwapController.h"

#include "base/math/Math.h"
#include "battle/context/BaseWaveGameMode.h"
#include "config/tables/ItemRows.h"
#include "config/tables/SheetDatabase.h"
#include "core/text/Loc.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Label.h"

#include <algorithm>
#include <utility>

namespace vg {

XPBarView::XPBarView(Node& node, Deps deps)
    : Behaviour(node), _xpSlider(node.Get<FillBar>()), _levelText(Find<Label>("label")) {
    for (const auto& row : deps.tables.levelXp) _levels.push_back(static_cast<float>(row.cumulativeXp));
    UpdateXp(0);
}

void XPBarView::UpdateXp(float totalXp) {
    if (totalXp <= _currentXp) return;
    _currentXp = totalXp;

    const auto next = std::ranges::upper_bound(_levels, totalXp);
    // Past the last level the bar stays as it was.
    if (next != _levels.end()) _xpSlider.SetValue(InverseLerp(next[-1], *next, totalXp));
    const auto level = static_cast<std::size_t>(next - _levels.begin());
    if (std::exchange(_shownLevel, level) != level)
        _levelText.SetText(Loc::Get("Gameplay/LVL") + " " + std::to_string(level));
}

BossHealthBarView::BossHealthBarView(Node& node)
    : Behaviour(node), _healthSlider(node.Get<FillBar>()), _bossNameText(Find<Label>("label")) {}

void BossHealthBarView::SetName(std::string_view name) { _bossNameText.SetText(name); }
void BossHealthBarView::SetFill(float normalized) { _healthSlider.SetValue(normalized); }

BarSwapController::BarSwapController(Node& node, Deps deps)
    : Behaviour(node),
      _display(deps.world, With<PlayerTagComponent>),
      _experience(deps.world, With<PlayerTagComponent>),
      _xpBarView(Find("xpBar").Add<XPBarView>()),
      _bossHealthBarView(Find("bossBar").Add<BossHealthBarView>()),
      _hasXp(deps.mode.Settings().enableXpGeneration) {}

void BarSwapController::OnLateUpdate() {
    if (const XPLevelsComponent* experience = _experience.Single()) _xpBarView.UpdateXp(experience->xp);

    const BarDisplayComponent* display = _display.Single();
    const bool isBossShown = display && display->mode == BarDisplayMode::Boss;
    _xpBarView.GetNode().SetActive(_hasXp && !isBossShown);
    _bossHealthBarView.GetNode().SetActive(isBossShown);
    if (!isBossShown) return;
    _bossHealthBarView.SetName(display->bossName);
    if (!Approximately(display->bossHealthNormalized, _shownFill))
        _bossHealthBarView.SetFill(_shownFill = display->bossHealthNormalized);
}

} // namespace vg
