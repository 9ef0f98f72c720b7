/*
 * Runs the merge popup by keeping three things in step: the policy, which holds the merge, the
 * bench, which shows it, and the grid of cells to choose from. A tap on a cell picks or drops an
 * ingredient, and a tap on a bench copy drops it; the policy is told first, then the bench, and
 * Refresh brings the rest into line. The policy's change notices and the slot filter lead to
 * Refresh too. The popup has no merge state of its own, so whether one is under way is read from
 * the policy's plan.
 */
#include "meta/screens/merge/MergePopup.h"

#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"
#include "core/text/Loc.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Canvas.h"
#include "meta/kit/items/ChunkedGrid.h"
#include "meta/kit/items/ItemDescriber.h"
#include "meta/kit/visuals/EquipmentVisualConfig.h"
#include "meta/screens/merge/MergeBench.h"
#include "meta/screens/merge/MergeGrid.h"
#include "meta/screens/merge/MergeMonitor.h"
#include "meta/screens/merge/MergeSlotFilter.h"
#include "ui/popups/ConfirmationPopup.h"
#include "ui/popups/PopupKeys.h"
#include "ui/popups/PopupLoader.h"

#include <stdexcept>

namespace vg {
namespace {

template <class... Args> void Log(std::string_view tag, std::string_view line, const Args&... args) {
    // The words are chosen at run time, so their placeholders must fit the arguments in number and
    // order at each call.
    if (!line.empty()) GameLogger::Log(tag, fmt::runtime(line), args...);
}

/// The question before an S-tier piece is eaten is titled in these words in every language.
constexpr std::string_view ConfirmationTitle = "Warning";

std::string PositionText(Vec2 position) { return fmt::format("({:.2f}, {:.2f})", position.x, position.y); }

/// The name of the canvas that draws the node, or "null".
std::string CanvasName(const Node& node) {
    // The walk starts at the node itself, so a node with its own canvas gives its own name.
    for (const Node* each = &node; each; each = each->Parent())
        if (each->TryGet<Canvas>()) return each->Name();
    return "null";
}

} // namespace

MergePopup::MergePopup(Node& node, Deps deps)
    : PopupBase(node),
      _deps(deps),
      _grid(Find("ingredients").Add<ChunkedGrid>()),
      _bench(Find("bench").Add<MergeBench>()) {
    // A layout without the dropdown leaves the filter null, hence the check before each use of it.
    if (Node* dropdown = node.TryFind("slotFilter")) SetUpFilter(*dropdown);
    OnTap("mergeButton", [this] { OnMergeButtonPressed(); });
    Listen(_bench.OnIngredientTapped,
           [this](const MergeIngredient& ingredient, std::size_t socket) { Drop(ingredient, socket); });
    Listen(_bench.OnResultTapped, [this] { Policy().ShowResultInfo(); });
}

// During a merge, closing only abandons the merge and leaves the popup open; the next press hides
// it.
void MergePopup::OnClosePressed() { IsInMergeMode() ? ResetAllState() : Hide(); }

void MergePopup::OnShow(const MergePopupData&) {
    // The grid is made once, for the kind of merge that the popup is opened for.
    if (!_cells)
        _cells = MakeGrid(_grid, [this](const MergeIngredient& ingredient, const Node& cell) {
            // A drop from the grid names no bench socket, which is how Drop tells it from a tap on
            // a copy.
            ingredient.marks.chosen ? Drop(ingredient) : Pick(ingredient, cell);
        });
    if (!_cells) throw std::logic_error("The merge popup has no grid for this kind of merge");
    // The grid must exist by now, since both the listener and ResetAllState end in a Refresh that
    // uses it.
    _changes = Policy().SubscribeToChanges([this] { Refresh(); });
    ResetAllState();
}

std::unique_ptr<MergeGrid> MergePopup::MakeGrid(ChunkedGrid& grid, MergeGrid::OnTap onTap) {
    return Policy().MakeGrid(grid, std::move(onTap));
}

void MergePopup::OnHide() {
    // Unsubscribed before the policy is cleared, so that a change notice from clearing can't
    // refresh a popup being hidden.
    _changes.Reset();
    Policy().Clear();
    if (_filter) _filter->Reset();
}

void MergePopup::SetUpFilter(Node& dropdown) {
    // The first option holds no type and so stands for all slots.
    std::vector<DropdownOption<std::optional<EquipmentType>>> options{{std::nullopt, Loc::Get("EquipmentMerge/All")}};
    for (const EquipmentSlotIcon& slot : _deps.visuals.miniItemIcons)
        options.push_back({slot.type, ToDisplayName(slot.type), _deps.sprites.Get(slot.icon)});
    _filter = &dropdown.Add<MergeSlotFilter>();
    _filter->SetOptions(std::move(options));
    Listen(_filter->OnSelected, [this] { Refresh(); });
}

void MergePopup::ResetAllState() {
    Policy().Clear();
    // Snapped away before Refresh, whose own Clear would let the panel slide instead.
    _bench.Clear(true);
    if (_filter) _filter->Reset();
    Refresh();
}

void MergePopup::Refresh() {
    const bool merging = IsInMergeMode();
    // This also covers a merge that ended elsewhere: once the policy has no plan, the next refresh
    // empties the bench.
    if (!merging) _bench.Clear();
    if (_filter) _filter->SetVisible(!merging);

    Find("mergeButton").SetActive(Policy().CanMerge());

    // The filter's choice still applies while the dropdown is hidden during a merge.
    _cells->Refresh(_filter ? _filter->Current() : std::nullopt);
}

void MergePopup::Pick(const MergeIngredient& ingredient, const Node& source) {
    const Vec2 origin = source.WorldPosition();
    // A piece that merges into nothing (the highest rarity) can't be a base: the tap does nothing.
    const bool isBase = !IsInMergeMode();
    if (!Policy().TryPick(ingredient)) return;
    // Relies on a successful TryPick leaving a base piece, without which there is no plan to read.
    const MergePlan plan = *Policy().GetPlan();
    const MergePolicy::LogWords words = Policy().GetTraits().log;
    if (isBase) {
        // The sockets have to be open before Place below can fly anything into them.
        _bench.Start(plan, [this](Node& area) { return Policy().DrawRequiredPreview(area); });
        // The base piece counts as well: a plan with two further ingredients is logged as needing
        // three.
        Log(words.tag, words.started, ingredient.name, EnumName(plan.upgrade.before.rarity), plan.furtherCount + 1,
            EnumName(plan.upgrade.after.rarity));
        Log(words.tag, words.sockets, plan.furtherCount == 1 ? "single" : "double", plan.furtherCount);
        MergeMonitor::Log(plan.upgrade, words.tag, words.monitor, false);
        Policy().LogRequirement(plan);
        Log(words.tag, words.previews, plan.furtherCount);
        OnMergeStarted(plan);
    }
    const std::optional<int> socket =
        _bench.Place(ingredient, origin, Policy().GetTraits().copyScale, [this, &source, &ingredient](Node& parent) {
            return Policy().MakeCopy(source, ingredient, parent);
        });
    // An empty guid marks a material, which is logged by rarity and slot instead of by name.
    if (!isBase && ingredient.guid.empty())
        Log(words.tag, words.selectedMaterial, EnumName(ingredient.rarity), EnumName(ingredient.slot),
            _bench.FurtherCount(), plan.furtherCount);
    else if (!isBase)
        Log(words.tag, words.selected, ingredient.name, _bench.FurtherCount(), plan.furtherCount);
    // The base's copy flies too, to its own socket; a pick with no free socket has no copy to fly.
    const Node* target = socket ? &_bench.FurtherSocket(*socket) : isBase ? &_bench.BaseSocket() : nullptr;
    if (target && !words.flight.empty()) {
        // The copy flies as the socket's child.
        Log(words.tag, words.flight, PositionText(origin), PositionText(target->WorldPosition()),
            PositionText(target->WorldPosition()), CanvasName(source), CanvasName(*target), CanvasName(*target));
    }
    if (socket) Log(words.tag, words.assigned, *socket);
    // Comes last, as refilling the grid may redraw the very cell that the copy was made from.
    Refresh();
}

void MergePopup::Drop(const MergeIngredient& ingredient, std::optional<std::size_t> benchSocket) {
    const bool onBench = benchSocket.has_value();
    const MergePolicy::LogWords words = Policy().GetTraits().log;
    // Taken before the drop, since dropping the base piece ends the merge and its plan with it.
    const std::optional<MergePlan> plan = Policy().GetPlan();
    Policy().Drop(ingredient);
    // Removed before the logging below, so FurtherCount is what is left: dropping one of two logs
    // 1 of 2.
    const std::optional<int> socket = _bench.Remove(ingredient, benchSocket);
    if (plan && onBench && ingredient.guid.empty())
        Log(words.tag, words.materialCopyTapped, EnumName(ingredient.rarity), EnumName(ingredient.slot));
    // True only for a piece whose removal leaves the merge running; dropping the base or a
    // material makes it false.
    const bool goesOn = plan && Policy().GetPlan() && !ingredient.guid.empty();
    if (goesOn) {
        if (onBench)
            Log(words.tag, words.copyTapped, ingredient.guid);
        else
            Log(words.tag, words.deselected, ingredient.name, _bench.FurtherCount(), plan->furtherCount);
    }
    // The copy's slot is freed as it goes, and then its removal is told.
    if (socket) Log(words.tag, words.freed, *socket);
    // A piece dropped from the grid thus logs deselected, freed, removed; one tapped on the bench
    // logs copyTapped, then freed.
    if (goesOn && socket && !onBench) Log(words.tag, words.removed, ingredient.guid);
    Refresh();
}

void MergePopup::OnMergeButtonPressed() {
    const auto merge = Bind([this] {
        // When nothing merged, the bench and the filter stay as they are.
        if (!Policy().Merge()) return;
        // The bench empties at once; the grid and the merge button wait for the notice of the saved change.
        _bench.Clear();
        if (_filter) _filter->SetVisible(true);
    });
    // The same action runs either at once or when the player confirms, so both ways end alike.
    if (!Policy().NeedsConfirmation()) return merge();
    _deps.popups.Show<ConfirmationPopup>(PopupKeys::ConfirmationPopup,
                                         ConfirmationPopupData::Confirm(std::string(ConfirmationTitle),
                                                                        Loc::Get("EquipmentMerge/YouReAboutToMerge"),
                                                                        merge));
}

MergePopup::~MergePopup() = default;

bool MergePopup::IsInMergeMode() const { return Policy().GetPlan().has_value(); }

} // namespace vg
