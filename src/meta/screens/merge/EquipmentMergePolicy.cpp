/*
 * Fits the merge popup to gear: it lists the cells, passes picks to the merge service, describes
 * the planned result and publishes the animation commands. A tap runs from the grid through
 * IngredientOf to the tap callback, and TryPick and Drop change the selection. That selection
 * lives in the merge service, not here, so the rows and the plan are worked out anew each time
 * they are asked for. Merge and MergeAll publish what they made in a command, and the Report
 * overloads turn those contents into faces and an upgrade.
 */
#include "meta/screens/merge/EquipmentMergePolicy.h"

#include "base/log/GameLogger.h"
#include "base/math/Color.h"
#include "base/math/Math.h"
#include "base/records/EnumNames.h"
#include "base/signals/Router.h"
#include "config/tables/EquipmentRows.h"
#include "config/tables/SheetDatabaseSo.h"
#include "config/visuals/MergeAnimationColors.h"
#include "core/text/Loc.h"
#include "data/loadout/EquipmentDataRepo.h"
#include "meta/kit/items/ChunkedGrid.h"
#include "meta/kit/items/ItemDescriber.h"
#include "meta/kit/items/ItemInfoService.h"
#include "meta/kit/visuals/EquipmentVisualConfig.h"
#include "meta/kit/visuals/ItemFaces.h"
#include "meta/model/items/EquipmentUtil.h"
#include "meta/model/items/MergeAnimationCommands.h"
#include "meta/model/items/RarityLadder.h"
#include "meta/screens/merge/EquipmentMergeGrid.h"
#include "meta/screens/merge/MergeItemViews.h"
#include "meta/services/equipment/EquipmentMergeService.h"
#include "meta/services/equipment/EquipmentService.h"
#include "meta/services/equipment/EquipmentSorter.h"
#include "platform/analytics/UIAnalytics.h"

namespace vg {

namespace {
constexpr auto EquipmentMergeAllTap = UIAnalytics::Tap::Quiet("equipment_merge_all");
constexpr auto EquipmentMergeClaimTap = UIAnalytics::Tap::Quiet("equipment_merge_claim");
/// Cells in a row of the merge grid.
constexpr std::size_t ItemsPerRow = 5;

/// The colour a base rarity is named in: the configured one, or the built-in one where that is left white.
std::string RequirementColour(const EquipmentVisualConfig& visuals, EquipmentBaseRarity rarity) {
    Color colour = visuals.GetRarityTextColor(rarity);
    const Color off = colour - Colors::White;
    // The squared distance is compared, so 1e-10 stands for about 0.00001 and float rounding still
    // counts as white. Alpha counts too: white at half alpha is 0.25 off and is kept as
    // configured.
    if (off.r * off.r + off.g * off.g + off.b * off.b + off.a * off.a < 1e-10f) {
        switch (rarity) {
        case EquipmentBaseRarity::Normal: colour = {0.8f, 0.8f, 0.8f, 1}; break;
        case EquipmentBaseRarity::Good: colour = {0.2f, 0.8f, 0.2f, 1}; break;
        case EquipmentBaseRarity::Rare: colour = {0.3f, 0.5f, 1.0f, 1}; break;
        case EquipmentBaseRarity::Epic: colour = {0.7f, 0.3f, 1.0f, 1}; break;
        case EquipmentBaseRarity::Legendary: colour = {1.0f, 0.6f, 0.0f, 1}; break;
        case EquipmentBaseRarity::Mythic: colour = {1.0f, 0.2f, 0.2f, 1}; break;
        // A rarity without a built-in colour keeps the configured one, which is white here.
        default: break;
        }
    }
    // Clamping first keeps each channel at two hex digits. The built-in colour of Good becomes
    // 33CC33FF: 0.2 * 255 is 51, or 33 in hex, and 0.8 * 255 is 204, or CC.
    const auto byte = [](float channel) { return fmt::format("{:02X}", RoundToInt(Clamp01(channel) * 255)); };
    return byte(colour.r) + byte(colour.g) + byte(colour.b) + byte(colour.a);
}

/// The inline sprite that names a slot in the text of a plus merge.
std::string_view GetMiniIconSpriteNameForSlot(EquipmentType slot) {
    switch (slot) {
    case EquipmentType::BodyArmour: return "equipment_mini_armor";
    case EquipmentType::Amulet: return "equipment_mini_amulet";
    case EquipmentType::Belt: return "equipment_mini_belt";
    case EquipmentType::Gloves: return "equipment_mini_gloves";
    case EquipmentType::Boots: return "equipment_mini_boots";
    // Any slot not listed above falls back to the weapon's sprite, and so would a slot added
    // later.
    default: return "equipment_mini_weapon";
    }
}

/// " +1" to " +4" for the steps above a base rarity; nothing for the base rarities themselves.
std::string_view PlusSuffix(EquipmentRarity rarity) {
    using enum EquipmentRarity;
    switch (rarity) {
    case EpicPlus1:
    case LegendaryPlus1:
    case MythicPlus1: return " +1";
    case EpicPlus2:
    case LegendaryPlus2:
    case MythicPlus2: return " +2";
    case LegendaryPlus3:
    case MythicPlus3: return " +3";
    case MythicPlus4: return " +4";
    default: return "";
    }
}
} // namespace

EquipmentMergePolicy::EquipmentMergePolicy(Deps deps) : PieceMergePolicy(deps.merges), _deps(deps) {}

bool EquipmentMergePolicy::Merge() {
    std::vector<MergedItemInfo> consumed;
    MergedItemInfo result;
    // The plan is asked for first, so the merge isn't run without one. ExecuteMerge fills
    // `consumed` and `result`, which the steps below rely on.
    if (!GetPlan() || !_deps.merges.ExecuteMerge(_deps.repo, consumed, result)) return false;
    // Comes before the command is published, because `result` is moved into the command and is of
    // no use afterwards.
    if (result.ShouldAutoEquip) AutoEquip(result);

    const std::size_t count = consumed.size();
    // The base piece is the first of the consumed ones, so three means the base and two more. Any
    // other count plays the single animation. The count is taken before the list is moved away.
    if (count == 3) {
        GameLogger::Log("MERGE", "[Merge] Firing double merge animation with {0} consumed items", count);
        _deps.router.Publish(PlayDoubleMergeAnimationCommand{std::move(consumed), std::move(result)});
    } else {
        GameLogger::Log("MERGE", "[Merge] Firing single merge animation with {0} consumed items", count);
        _deps.router.Publish(PlaySingleMergeAnimationCommand{std::move(consumed), std::move(result)});
    }
    return true;
}

// The first piece of the result's id and rarity in the save is the one put on.
void EquipmentMergePolicy::AutoEquip(const MergedItemInfo& result) {
    // The lookup goes by id and rarity alone; the level isn't compared. When nothing matches, the
    // loadout stays as it is.
    const std::vector<EquipmentItemData>& owned = Owned();
    const auto piece = std::ranges::find_if(owned, [&](const EquipmentItemData& item) {
        return item.ItemId == result.ItemId && item.Rarity == result.Rarity;
    });
    if (piece == owned.end()) return;
    // Copied out of the save's list, so that TryEquip isn't handed a reference into data that may
    // change while it works.
    const std::string guid = piece->ItemGuid;
    std::string replaced;
    _deps.gear.TryEquip(guid, replaced);
    GameLogger::Log("MERGE", "[Merge] Auto-equipped merged item: {0} ({1})", result.ItemId, EnumName(result.Rarity));
}

bool EquipmentMergePolicy::MergeAll() {
    const MergeAllResult result = MergeAllAndRestore();
    // Without a single merge no command goes out, and the caller learns from the false that there
    // is no animation to wait for.
    if (result.totalMerges <= 0) return false;
    PlayMergeAllAnimationCommand command{.HighestRarity = result.highestRarity};
    for (const EquipmentItemData& item : result.products) command.MergedItems.push_back(InfoOf(item));
    _deps.router.Publish(command);
    return true;
}

// The report of a merge-all: the faces of its products together with the decorations. It has no
// consumed pieces and no upgrade to compare.
MergeReport EquipmentMergePolicy::Report(const PlayMergeAllAnimationCommand& command) const {
    MergeReport report{.decorations = Decorations(), .highestRarity = command.HighestRarity};
    for (const MergedItemInfo& item : command.MergedItems) report.products.push_back(FaceOf(item));
    return report;
}

// The report of a merge by hand: one product, the consumed faces in the order they were given, and
// the base's upgrade. The upgrade is left out when nothing was consumed or when the describer has
// no answer for the base at either rarity.
MergeReport EquipmentMergePolicy::Report(const std::vector<MergedItemInfo>& consumed,
                                         const MergedItemInfo& result) const {
    MergeReport report{.products = {FaceOf(result)}, .highestRarity = result.Rarity, .byHand = true};
    for (const MergedItemInfo& item : consumed) report.consumed.push_back(FaceOf(item));
    if (consumed.empty()) return report;
    // The base piece as it was, and as the result's rarity makes it.
    const MergedItemInfo& base = consumed.front();
    // Both sides are described from the base's id, so only the rarity differs between them.
    const auto before = _deps.describer.Gear(base.ItemId, base.Rarity);
    const auto after = _deps.describer.Gear(base.ItemId, result.Rarity);
    if (before && after) report.upgrade = WithShortStatLabels(MergeUpgrade{*before, *after});
    return report;
}

// The monitors name the slot's stat by its short label, before and after alike.
MergeUpgrade EquipmentMergePolicy::WithShortStatLabels(MergeUpgrade upgrade) const {
    // The slot is taken from the piece before the merge, and its label is written over each stat
    // on both sides, so a piece with several stats shows the same label on all of them.
    const std::string_view label =
        EquipmentUtil::GetStatLabel(EquipmentUtil::GetSlot(_deps.tables.database.equipments, upgrade.before.id));
    for (ItemDetails* details : {&upgrade.before, &upgrade.after})
        for (ItemDetails::Stat& stat : details->stats) stat.label = label;
    return upgrade;
}

MergedItemInfo EquipmentMergePolicy::InfoOf(const EquipmentItemData& item, bool autoEquip) const {
    return {.ItemId = item.ItemId,
            .Rarity = item.Rarity,
            .Type = EquipmentUtil::GetSlot(_deps.tables.database.equipments, item.ItemId),
            .Level = item.Level,
            .ShouldAutoEquip = autoEquip};
}

ItemFace EquipmentMergePolicy::FaceOf(const MergedItemInfo& item) const {
    // A consumed entry without an item id is a material unit. It has no face of its own and is
    // drawn by slot and base rarity.
    return item.ItemId.empty() ? _deps.faces.Material(item.Type, ToBaseRarity(item.Rarity))
                               : _deps.faces.Gear(item.ItemId, item.Rarity);
}

MergePolicy::Traits EquipmentMergePolicy::GetTraits() const {
    // `colors` points into the dependencies, so the traits may be used only while those live. The
    // numbered places in the log texts are filled in by position, so rewording a text must keep
    // each number's meaning.
    return {.colors = &_deps.colors,
            .nothingToMergeKey = "Equipment/YouNeed3OfThe",
            .mergeAllTap = EquipmentMergeAllTap,
            .claimTap = EquipmentMergeClaimTap,
            .log = {.tag = "MERGE",
                    .started = "[SelectionHandler] Started merge: {0} ({1}) | Need: {2} items | Result: {3}",
                    .selected = "[SelectionHandler] Selected item: {0} | Total: {1}/{2}",
                    .selectedMaterial = "[SelectionHandler] Selected material: {0} {1} | Total: {2}/{3}",
                    .deselected = "[SelectionHandler] Deselected item: {0} | Remaining: {1}/{2}",
                    .assigned = "[SelectionHandler] Assigned clone to slot {0}",
                    .removed = "[SelectionHandler] Removed clone for item GUID: {0}",
                    .freed = "[SelectionHandler] Freed slot {0}",
                    .copyTapped = "[SelectionHandler] Clicked selected item clone (GUID: {0}) - deselecting",
                    .materialCopyTapped = "[SelectionHandler] Deselected material clone: {0} {1}",
                    .sockets = "[Merge] Showing {0} slot container for {1} additional items",
                    .previews = "[Merge] Showing {0} required material previews",
                    .monitor = "[Merge] Monitor updated: {0} | {1} {2} -> {3}",
                    .animationMonitor = "[MergeAnim] Monitor updated: {0} | max level {1} -> {2} | {3} {4} -> {5}"},
            .copyScale = 1.03f};
}

Subscription EquipmentMergePolicy::SubscribeToChanges(std::function<void()> listener) {
    // The changed data isn't passed on; the listener learns only that something changed and has to
    // read the rest anew. It is copied into the lambda, so the caller's own function object
    // needn't be kept.
    return _deps.repo.OnDataChanged.Subscribe([listener](const EquipmentData&) { listener(); });
}

namespace {

/// The marks that a cell of that look shows, and that its copy on the bench takes with it.
CellMarks MarksOf(const EquipmentCellModel& cell, const EquipmentMergeCellLook& look) {
    // A unit has no equipped mark and no mergeable mark.
    if (cell.IsMaterial) return {.chosen = look.isSelected, .locked = look.isLocked};
    // The look tells the base from the other selected pieces, but the marks don't: both come out
    // as chosen. A greyed cell drops its mergeable mark. For example, a base piece gives chosen =
    // true, mergeable = false and locked = false.
    const bool greyed = look.isLocked || look.isSelected || look.isBaseItem;
    return {.mergeable = look.showNotification && !greyed,
            .equipped = cell.ItemModel->Data.IsEquipped,
            .chosen = look.isSelected || look.isBaseItem,
            .locked = look.isLocked};
}

/// The gear merge popup's grid, fed with the rows that the policy builds.
class EquipmentMergeGrid final : public MergeGrid {
public:
    EquipmentMergeGrid(const EquipmentMergePolicy& policy, const EquipmentMergeService& merges, ChunkedGrid& grid,
                       const ItemFaces& faces, OnTap onTap)
        : _policy(policy), _merges(merges), _adapter(grid, faces), _onTap(std::move(onTap)) {
        // The handlers capture `this`, so the grid must stay at one address once it is built;
        // MakeGrid makes it on the heap. The tapped model becomes an ingredient at the moment of
        // the tap, with marks that fit the selection before the tap has changed it.
        _itemTaps =
            _adapter.OnItemSelected.Subscribe([this](EquipmentMergeItemView* cell, const EquipmentItemModel& model) {
                _onTap(_policy.IngredientOf(EquipmentCellModel::FromItem(model)), cell->GetNode());
            });
        _materialTaps = _adapter.OnMaterialSelected.Subscribe(
            [this](MaterialMergeItemView* cell, const MaterialItemModel& material) {
                _onTap(_policy.IngredientOf(EquipmentCellModel::FromMaterial(material)), cell->GetNode());
            });
    }

    void Refresh(std::optional<EquipmentType> slotFilter) override {
        std::vector<EquipmentMergeRowItem> rows = _policy.BuildEquippedItemRows(slotFilter);
        // Must come before UpdateItems: the adapter takes its mergeable check from this service
        // while it stores the rows, and without a service it would draw them plain.
        _adapter.SetSelectionService(&_merges);
        _adapter.UpdateItems(std::move(rows));
    }

private:
    const EquipmentMergePolicy& _policy;
    const EquipmentMergeService& _merges;
    EquipmentMergeGridAdapter _adapter;
    OnTap _onTap;
    // Declared after _adapter, whose signals the two subscriptions listen to. Members are
    // destroyed in reverse order, so the subscriptions go first.
    Subscription _itemTaps;
    Subscription _materialTaps;
};

} // namespace

std::unique_ptr<MergeGrid> EquipmentMergePolicy::MakeGrid(ChunkedGrid& grid, MergeGrid::OnTap onTap) {
    // The grid keeps references to this policy, the merge service and the faces, so it must not
    // outlive any of them.
    return std::make_unique<EquipmentMergeGrid>(*this, _deps.merges, grid, _deps.faces, std::move(onTap));
}

// The answer tells whether the area could be handled, not whether it shows anything. It is false
// only when there are fewer than two children; an area that was hidden for want of a merge answers
// true as well.
bool EquipmentMergePolicy::DrawRequiredPreview(Node& area) const {
    const std::span<Node* const> views = area.Children();
    if (views.size() < 2) return false;
    // The two places are found by their order among the children, not by name: the piece's first,
    // the material's second. Swapping them in the layout would put each view on the wrong node.
    Node& pieceNode = *views[0];
    Node& materialNode = *views[1];
    const std::optional<EquipmentItemData>& base = _deps.merges.GetBaseItem();
    const MergeRequirement requirement = _deps.merges.GetRequirement();
    const auto& equipments = _deps.tables.database.equipments;
    // Hidden without a base, when the base has no merge ahead of it, or when its id isn't in the
    // config. `base` is tested first because the last test reads through it.
    const bool shows =
        base && requirement.type != MergeType::None && EquipmentUtil::FindEquipmentConfig(equipments, base->ItemId);
    area.SetActive(shows);
    if (!shows) return true;

    const EquipmentType slot = EquipmentUtil::GetSlot(equipments, base->ItemId);
    // A plus merge asks for material units, any other kind for further pieces, so just one of the
    // two places is shown.
    const bool isMaterial = requirement.type == MergeType::PlusMerge;
    pieceNode.SetActive(!isMaterial);
    materialNode.SetActive(isMaterial);
    // The views name their nodes after what they show; the preview keeps its own names.
    const std::string pieceName = pieceNode.Name();
    const std::string materialName = materialNode.Name();
    if (isMaterial) {
        // The view is added on the first draw and found again on later ones, so repeated draws
        // don't pile up views on the node.
        auto* found = materialNode.TryGet<MaterialMergeItemView>();
        auto& view = found ? *found : materialNode.Add<MaterialMergeItemView>(_deps.faces);
        view.UpdateView({.EquipmentType = slot, .Rarity = requirement.materialRarity, .Count = 1}, false, false, true);
        view.SetInteractable(false);
    } else {
        auto* found = pieceNode.TryGet<EquipmentMergeItemView>();
        auto& view = found ? *found : pieceNode.Add<EquipmentMergeItemView>(_deps.faces);
        // A piece made up for the picture: the base's id at the rarity that the merge asks for. It
        // has no guid, as it matches nothing in the save.
        const EquipmentItemData piece{.ItemId = base->ItemId, .Rarity = requirement.requiredItemRarity, .Level = 1};
        view.UpdateView({.Data = piece, .Type = slot}, false, false, false, false);
        view.SetInteractable(false);
    }
    pieceNode.SetName(pieceName);
    materialNode.SetName(materialName);
    return true;
}

MergeItemViewBase* EquipmentMergePolicy::MakeCopy(const Node& cell, const MergeIngredient& ingredient,
                                                  Node& parent) const {
    // The marks of the ingredient are those that the cell showed when it was tapped.
    const CellMarks& marks = ingredient.marks;
    // A view counts only if it holds a model. A cell that shows neither a piece nor a unit falls
    // through both tests, and the answer is null, which the caller has to expect.
    if (const auto* piece = cell.TryGet<EquipmentMergeItemView>(); piece && piece->ItemModel()) {
        auto& copy = cell.Clone(parent).Add<EquipmentMergeItemView>(_deps.faces);
        // The base flag is passed as false even for a copy of the base piece; `chosen` already
        // covers it, since MarksOf sets it for base and selected pieces alike.
        copy.UpdateView(*piece->ItemModel(), marks.locked, marks.chosen, false, marks.mergeable);
        copy.SetAsClone(piece->ItemModel()->Data.ItemGuid);
        return &copy;
    }
    if (const auto* unit = cell.TryGet<MaterialMergeItemView>(); unit && unit->MaterialModel()) {
        auto& copy = cell.Clone(parent).Add<MaterialMergeItemView>(_deps.faces);
        copy.UpdateView(*unit->MaterialModel(), marks.locked, marks.chosen, false);
        // Units have no guid, so the copy is known by its slot and rarity. Two copies of the same
        // kind of unit therefore carry the same tag.
        copy.SetAsClone(unit->MaterialModel()->EquipmentType, unit->MaterialModel()->Rarity);
        return &copy;
    }
    return nullptr;
}

std::vector<MergeIngredient> EquipmentMergePolicy::ListIngredients(std::optional<EquipmentType> slotFilter) const {
    // One check serves the whole list. The overload of IngredientOf without a check would take a
    // new one for each cell.
    const auto mergeable = _deps.merges.CheckMergeable();
    std::vector<MergeIngredient> list;
    // Flattens the same rows that the grid shows, so the list follows the grid's order from left
    // to right and top to bottom.
    for (const EquipmentMergeRowItem& row : BuildEquippedItemRows(slotFilter))
        for (const EquipmentCellModel& cell : row.Cells) list.push_back(IngredientOf(cell, mergeable));
    return list;
}

MergeIngredient EquipmentMergePolicy::IngredientOf(const EquipmentCellModel& cell) const {
    return IngredientOf(cell, _deps.merges.CheckMergeable());
}

MergeIngredient
EquipmentMergePolicy::IngredientOf(const EquipmentCellModel& cell,
                                   const MergeService<EquipmentItemData>::MergeableCheck& mergeable) const {
    // The marks come from the same LookOf that the grid draws with, so an ingredient and its cell
    // agree for the same selection.
    const CellMarks marks = MarksOf(cell, EquipmentMergeGridAdapter::LookOf(cell, &_deps.merges, &mergeable));
    if (cell.IsMaterial) {
        const MaterialItemModel& material = *cell.MaterialModel;
        // The guid is left empty on purpose: that is how TryPick and Drop tell a unit from a
        // piece. The slot and rarity take its place.
        return {.name = "material",
                .face = _deps.faces.Material(material.EquipmentType, material.Rarity),
                .marks = marks,
                .slot = material.EquipmentType,
                .rarity = material.Rarity};
    }
    const EquipmentItemData& piece = cell.ItemModel->Data;
    return {.guid = piece.ItemGuid, .name = piece.ItemId, .face = FaceOf(piece), .marks = marks};
}

// Lists the owned pieces that pass the filters, worn or not, followed by or mixed with the
// material units. The groups are sorted one by one and then joined, so a sort never carries a cell
// from one group to another.
std::vector<EquipmentMergeRowItem>
EquipmentMergePolicy::BuildEquippedItemRows(std::optional<EquipmentType> slotFilter) const {
    Cells ordered;
    const auto append = [&ordered](Cells& cells) {
        ordered.insert(ordered.end(), std::make_move_iterator(cells.begin()), std::make_move_iterator(cells.end()));
    };
    if (!_deps.merges.IsInMergeMode()) {
        // The slot filter narrows the pieces only; which materials show is up to the merge
        // service. Outside a merge the order is mergeable pieces, other pieces, materials.
        auto [mergeable, others] = SplitMergeable(CollectEquipmentCells(slotFilter));
        Cells materials = CollectMaterialCells();
        GameLogger::Log("MERGE", "[Merge] Added {0} material cells", materials.size());
        SortEquipmentCellsByQuality(mergeable);
        SortEquipmentCellsByQuality(others);
        SortMaterialCells(materials);
        append(mergeable);
        append(others);
        append(materials);
    } else {
        auto [selectableMaterials, otherMaterials] = CollectMaterialCellsSeparated();
        auto [candidates, others] = CollectEquipmentCellsSeparated(slotFilter);
        SortMaterialCells(selectableMaterials);
        SortMaterialCells(otherMaterials);
        // Only the candidates are split further. The pieces that this merge can't take stay
        // together in `others`, even those that could be merged in another one.
        auto [mergeable, rest] = SplitMergeable(std::move(candidates));
        SortEquipmentCellsByQuality(mergeable);
        SortEquipmentCellsByQuality(rest);
        SortEquipmentCellsByQuality(others);
        append(mergeable);
        // Only a plus merge takes materials.
        if (_deps.merges.GetRequirement().type == MergeType::PlusMerge) {
            // The units that fit stand ahead of the remaining candidates here, and behind them in
            // the other branch. Likewise the units that don't fit come before the unfit pieces
            // here and after them there.
            append(selectableMaterials);
            append(rest);
            append(otherMaterials);
            append(others);
        } else {
            append(rest);
            append(selectableMaterials);
            append(others);
            append(otherMaterials);
        }
    }

    std::vector<EquipmentMergeRowItem> rows;
    // Cuts the list into full rows with a short one at the end: 12 cells give rows of 5, 5 and 2,
    // the last from min(5, 12 - 10). No cells give no rows at all, and the adapter then puts in an
    // empty one.
    for (std::size_t first = 0; first < ordered.size(); first += ItemsPerRow) {
        const auto from = ordered.begin() + static_cast<std::ptrdiff_t>(first);
        rows.push_back({{from, from + static_cast<std::ptrdiff_t>(std::min(ItemsPerRow, ordered.size() - first))}});
    }
    return rows;
}

auto EquipmentMergePolicy::CollectEquipmentCells(std::optional<EquipmentType> slotFilter) const -> Cells {
    const EquipmentUtil::Configs& configs = _deps.tables.database.equipments;
    std::vector<EquipmentItemModel> models;
    for (const EquipmentItemData& piece : Owned()) {
        const EquipmentConfig* config = EquipmentUtil::FindEquipmentConfig(configs, piece.ItemId);
        // A piece whose id has no config is skipped, and this is tested first because the other
        // tests read the config's slot. An unset filter lets each slot through.
        if (!config || !_deps.merges.ShouldShowItem(config->slot) || (slotFilter && config->slot != *slotFilter))
            continue;
        models.push_back({piece, config->slot, false});
    }
    EquipmentSorter::Sort(models, _deps.sortSettings.CurrentMode(), configs, &_deps.merges);
    Cells cells;
    cells.reserve(models.size());
    for (EquipmentItemModel& model : models) cells.push_back(EquipmentCellModel::FromItem(std::move(model)));
    if (!_deps.merges.IsInMergeMode()) GameLogger::Log("MERGE", "[Merge] Added {0} equipment cells", cells.size());
    return cells;
}

auto EquipmentMergePolicy::CollectMaterialCells() const -> Cells {
    Cells cells;
    for (const auto& [slot, rarity, count] : _deps.repo.GetData().materials) {
        if (count < 1 || !_deps.merges.ShouldShowMaterial(slot)) continue;
        // Units already on the bench are taken off: 5 owned and 2 selected leave 3 cells. This is
        // why a picked unit vanishes from the grid while a picked piece stays in it and is marked.
        const int free = count - _deps.merges.GetMaterialSelectionCount(slot, rarity);
        // Each free unit gets a cell of its own with a count of 1. The lower bound of zero matters
        // because a negative number cast to size_t would ask for an enormous number of cells.
        cells.insert(cells.end(), static_cast<std::size_t>(std::max(0, free)),
                     EquipmentCellModel::FromMaterial({slot, rarity, 1}));
    }
    return cells;
}

auto EquipmentMergePolicy::CollectEquipmentCellsSeparated(std::optional<EquipmentType> slotFilter) const
    -> std::pair<Cells, Cells> {
    std::pair<Cells, Cells> lists;
    for (EquipmentCellModel& cell : CollectEquipmentCells(slotFilter)) {
        const EquipmentItemData& piece = cell.ItemModel->Data;
        // The base and the selected pieces count as candidates too, so they don't sink among the
        // unfit ones once picked. This is settled before the cell is moved, since `piece` is read
        // through the cell.
        const bool candidate = _deps.merges.IsBaseItem(piece.ItemGuid) || _deps.merges.IsItemSelected(piece.ItemGuid) ||
                               _deps.merges.IsItemSelectable(piece);
        (candidate ? lists.first : lists.second).push_back(std::move(cell));
    }
    GameLogger::Log("MERGE", "[Merge] Separated {0} selectable, {1} non-selectable equipment cells", lists.first.size(),
                    lists.second.size());
    return lists;
}

auto EquipmentMergePolicy::CollectMaterialCellsSeparated() const -> std::pair<Cells, Cells> {
    std::pair<Cells, Cells> lists;
    for (EquipmentCellModel& cell : CollectMaterialCells()) {
        const MaterialItemModel& unit = *cell.MaterialModel;
        const bool selectable = _deps.merges.IsMaterialSelectable(unit.EquipmentType, unit.Rarity);
        (selectable ? lists.first : lists.second).push_back(std::move(cell));
    }
    GameLogger::Log("MERGE", "[Merge] Separated {0} selectable, {1} non-selectable material cells", lists.first.size(),
                    lists.second.size());
    return lists;
}

// Takes piece cells only, as it reads ItemModel without looking at the kind of cell. Both lists
// keep the order in which the cells came.
auto EquipmentMergePolicy::SplitMergeable(Cells cells) const -> std::pair<Cells, Cells> {
    const auto mergeable = _deps.merges.CheckMergeable();
    std::pair<Cells, Cells> lists;
    for (EquipmentCellModel& cell : cells)
        (mergeable(cell.ItemModel->Data) ? lists.first : lists.second).push_back(std::move(cell));
    return lists;
}

// The sorter works on bare piece data, so the cells are unpacked, sorted and built again. Only
// that data and the slot survive; anything else a cell might come to carry would be lost here.
void EquipmentMergePolicy::SortEquipmentCellsByQuality(Cells& cells) const {
    if (cells.size() < 2) return;
    const EquipmentUtil::Configs& configs = _deps.tables.database.equipments;
    std::vector<EquipmentItemData> pieces;
    pieces.reserve(cells.size());
    for (const EquipmentCellModel& cell : cells) pieces.push_back(cell.ItemModel->Data);
    EquipmentSorter::Sort(pieces, EquipmentSortMode::ByQuality, configs);
    cells.clear();
    for (EquipmentItemData& piece : pieces) {
        // The slot has to be looked up before the next line moves the piece, and its id with it,
        // into the new cell.
        const EquipmentType slot = EquipmentUtil::GetSlot(configs, piece.ItemId);
        cells.push_back(EquipmentCellModel::FromItem({std::move(piece), slot, false}));
    }
}

void EquipmentMergePolicy::SortMaterialCells(Cells& cells) const {
    if (cells.size() < 2) return;
    std::vector<MaterialData> materials;
    materials.reserve(cells.size());
    for (const EquipmentCellModel& cell : cells) {
        const MaterialItemModel& unit = *cell.MaterialModel;
        materials.push_back({unit.EquipmentType, unit.Rarity, unit.Count});
    }
    // Materials follow the current sort mode, whereas the piece groups in the rows are sorted by
    // quality.
    EquipmentSorter::SortMaterials(materials, _deps.sortSettings.CurrentMode());
    cells.clear();
    for (const auto& [slot, rarity, count] : materials)
        cells.push_back(EquipmentCellModel::FromMaterial({slot, rarity, count}));
}

bool EquipmentMergePolicy::TryPick(const MergeIngredient& ingredient) {
    // An empty guid means a material unit, picked by slot and rarity. Pieces are left to the base
    // class. Drop makes the same choice, and the two must agree, or a pick couldn't be undone.
    return ingredient.guid.empty() ? _deps.merges.TrySelectMaterial(ingredient.slot, ingredient.rarity)
                                   : PieceMergePolicy::TryPick(ingredient);
}

void EquipmentMergePolicy::Drop(const MergeIngredient& ingredient) {
    ingredient.guid.empty() ? _deps.merges.DeselectMaterial(ingredient.slot, ingredient.rarity)
                            : PieceMergePolicy::Drop(ingredient);
}

std::optional<MergePlan> EquipmentMergePolicy::GetPlan() const {
    std::optional<MergeUpgrade> upgrade = UpgradeOfBase();
    // No upgrade means no plan, and Merge refuses to run without one.
    if (!upgrade) return std::nullopt;
    upgrade = WithShortStatLabels(std::move(*upgrade));

    // Refers into `upgrade`, which therefore must not be moved from or assigned again below; the
    // plans copy it instead.
    const ItemDetails& base = upgrade->before;
    const MergeRequirement requirement = _deps.merges.GetRequirement();
    // The required count includes the base, which is already picked: a merge of 3 leaves 2 to
    // find.
    const int count = requirement.requiredCount - 1;
    const EquipmentBaseRarity rarity = ToBaseRarity(base.rarity);
    const std::string color = RequirementColour(_deps.visuals, rarity);
    // The rarity's name comes from the base, while the plus suffix comes from the pieces asked
    // for: if those must be EpicPlus1, the suffix is " +1". A plus merge names the slot by its
    // sprite instead of the piece. The order of the arguments has to fit the localised texts.
    if (requirement.type != MergeType::PlusMerge)
        return MergePlan{*upgrade, count, _deps.faces.Gear(base.id, requirement.requiredItemRarity),
                         Loc::Format("EquipmentMerge/X", count, color, EnumName(rarity),
                                     PlusSuffix(requirement.requiredItemRarity), base.name)};

    const EquipmentType slot = EquipmentUtil::GetSlot(_deps.tables.database.equipments, base.id);
    return MergePlan{
        *upgrade, count, _deps.faces.Material(slot, requirement.materialRarity),
        Loc::Format("EquipmentMerge/X_2", count, color, EnumName(rarity), GetMiniIconSpriteNameForSlot(slot))};
}

void EquipmentMergePolicy::LogRequirement(const MergePlan& plan) const {
    const auto& base = _deps.merges.GetBaseItem();
    if (!base) return;
    GameLogger::Log("MERGE", "[Merge] Requirements panel shown: {0}x {1} {2}", plan.furtherCount,
                    EnumName(ToBaseRarity(base->Rarity)),
                    EnumName(EquipmentUtil::GetSlot(_deps.tables.database.equipments, base->ItemId)));
}

void EquipmentMergePolicy::ShowResultInfo() const {
    // The result is the base's own id at the next rarity; without a base nothing opens.
    if (const auto& base = _deps.merges.GetBaseItem()) _deps.info.ShowGear(base->ItemId, GetNextRarity(base->Rarity));
}

bool EquipmentMergePolicy::NeedsConfirmation() const { return _deps.merges.HasSTierFodderSelected(_deps.repo); }

// A reference into the repository, not a copy. Don't hold on to it, or to an element of it, across
// a call that may change the save.
const std::vector<EquipmentItemData>& EquipmentMergePolicy::Owned() const { return _deps.repo.GetData().items; }

ItemFace EquipmentMergePolicy::FaceOf(const EquipmentItemData& item) const {
    return _deps.faces.Gear(item.ItemId, item.Rarity);
}

// Describes the piece at the rarity asked for, not at its own, so one piece can be described both
// before and after a merge.
std::optional<ItemDetails> EquipmentMergePolicy::Describe(const EquipmentItemData& item, EquipmentRarity rarity) const {
    return _deps.describer.Gear(item.ItemId, rarity);
}

/// Any piece but those of the S tier, which are kept for the real thing.
std::vector<std::vector<ItemFace>> EquipmentMergePolicy::Decorations() const {
    return PlainFaces(
        _deps.tables.database.equipments,
        [](const EquipmentConfig& config) { return !EquipmentUtil::IsSTier(config.id); },
        [this](const EquipmentConfig& config, EquipmentRarity rarity) { return _deps.faces.Gear(config.id, rarity); });
}

} // namespace vg
