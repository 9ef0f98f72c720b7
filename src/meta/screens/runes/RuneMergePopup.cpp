#include "meta/screens/runes/RuneMergePopup.h"

#include "config/tables/RuneRows.h"
#include "config/tables/SheetDatabaseSo.h"
#include "meta/model/items/RuneUtil.h"
#include "meta/screens/merge/MergeBench.h"
#include "meta/screens/runes/RequiredRuneController.h"
#include "meta/screens/runes/RuneMergeGridAdapter.h"
#include "meta/screens/runes/RuneMergeItemView.h"
#include "meta/screens/runes/RuneMergePolicy.h"
#include "meta/services/runes/IRuneMergeService.h"

namespace vg {
namespace {

/// The merge screen's grid, on the rune grid's adapter: the rows that the policy builds, each rune drawn as the popup
/// sees it.
class RuneMergeGrid final : public MergeGrid {
public:
    RuneMergeGrid(const RuneMergePolicy& policy, ChunkedGrid& grid, const ItemFaces& faces,
                  const RuneVisualConfig& visuals, const IRuneMergeStateProvider& stateProvider, OnTap onTap)
        : _policy(policy), _stateProvider(stateProvider), _adapter(grid, faces, visuals), _onTap(std::move(onTap)) {
        _taps = _adapter.OnRuneSelected.Subscribe([this](RuneMergeItemView* cell, const RuneItemData& rune) {
            _onTap(_policy.IngredientOf(rune), cell->GetNode());
        });
    }

    // Runes know no slots.
    void Refresh(std::optional<EquipmentType>) override {
        std::vector<RuneMergeRow> rows = _policy.BuildRows();
        _adapter.SetStateProvider(&_stateProvider);
        _adapter.UpdateItems(std::move(rows));
    }

private:
    const RuneMergePolicy& _policy;
    const IRuneMergeStateProvider& _stateProvider;
    RuneMergeGridAdapter _adapter;
    OnTap _onTap;
    Subscription _taps;
};

} // namespace

RuneMergePopup::RuneMergePopup(Node& node, Deps deps)
    : MergePopup(node, {deps.visuals, deps.sprites, deps.popups}),
      _runeDeps(deps),
      _requiredRuneController(Find("requirementText").Add<RequiredRuneController>()) {
    // A copy coming to rest changes what the grid shows as much as the pick that sent it.
    Listen(Bench().OnFurtherLanded, [this](int) { Refresh(); });
}

bool RuneMergePopup::IsInMergeMode() const { return _mergeService && _mergeService->IsInMergeMode(); }

bool RuneMergePopup::IsBaseItem(std::string_view runeGuid) const {
    return _mergeService && _mergeService->IsBaseRune(runeGuid);
}

bool RuneMergePopup::IsSelected(std::string_view runeGuid) const {
    return _mergeService && _mergeService->IsRuneSelected(runeGuid);
}

bool RuneMergePopup::IsSelectable(const RuneItemData& rune) const {
    return _mergeService && _mergeService->IsRuneSelectable(rune);
}

bool RuneMergePopup::CanBeMerged(const RuneItemData& rune) const {
    return _mergeService && _mergeService->CanRuneBeMerged(rune);
}

void RuneMergePopup::OnShow(const MergePopupData& data) {
    _mergeService = &_runeDeps.merges;
    _requiredRuneController.Hide();
    MergePopup::OnShow(data);
}

void RuneMergePopup::OnHide() {
    MergePopup::OnHide();
    _mergeService = nullptr;
}

std::unique_ptr<MergeGrid> RuneMergePopup::MakeGrid(ChunkedGrid& grid, MergeGrid::OnTap onTap) {
    return std::make_unique<RuneMergeGrid>(_runeDeps.policy, grid, _runeDeps.faces, _runeDeps.runeVisuals, *this,
                                           std::move(onTap));
}

// A rune that the tables don't describe has no name to ask for: the bench shows no requirement for it.
void RuneMergePopup::OnMergeStarted(const MergePlan& plan) {
    const std::optional<RuneItemData> base = _runeDeps.merges.GetBaseRune();
    const RuneConfig* config = base ? RuneUtil::FindRuneConfig(_runeDeps.tables.database.runes, base->RuneId) : nullptr;
    if (!config) return;
    _requiredRuneController.ShowRequirement(plan.furtherCount, base->Rarity, RuneUtil::GetName(*config),
                                            _runeDeps.runeVisuals);
    Find("requirementsPanel").SetActive(true);
}

} // namespace vg
