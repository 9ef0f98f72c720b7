/*
 * Supplies the rune side of merging: the runes to offer, the plan and its preview, the merges
 * themselves, and what is told of them afterwards. The merge service holds the base rune and the
 * selection, while the repo holds the owned runes. Merge and MergeAll change the save first and
 * then publish a command with the outcome. The Report methods build their faces and stats from
 * that outcome and the tables, not from the owned runes, which have changed by then.
 */
#include "meta/screens/runes/RuneMergePolicy.h"

#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"
#include "base/signals/Router.h"
#include "config/tables/RuneRows.h"
#include "config/tables/SheetDatabaseSo.h"
#include "config/visuals/MergeAnimationColors.h"
#include "data/loadout/RuneDataRepo.h"
#include "meta/kit/items/ItemDescriber.h"
#include "meta/kit/visuals/ItemFaces.h"
#include "meta/kit/visuals/RuneVisualConfig.h"
#include "meta/model/items/MergeAnimationCommands.h"
#include "meta/model/items/RarityLadder.h"
#include "meta/model/items/RuneUtil.h"
#include "meta/screens/runes/RuneItemDetailPopup.h"
#include "meta/screens/runes/RuneMergeItemView.h"
#include "meta/screens/runes/RuneSwapHandler.h"
#include "meta/services/runes/RuneMergeService.h"
#include "meta/services/runes/RuneSorter.h"
#include "ui/popups/PopupLoader.h"

namespace vg {
namespace {
/// Cells in a row of the merge grid.
constexpr std::size_t RunesPerRow = 5;
} // namespace

// The base class is given the same merge service that this class reads, so both work on one base
// rune and one selection.
RuneMergePolicy::RuneMergePolicy(Deps deps) : PieceMergePolicy(deps.merges), _deps(deps) {}

MergePolicy::Traits RuneMergePolicy::GetTraits() const {
    return {.colors = &_deps.colors,
            .nothingToMergeKey = "Rune/YouNeedMatchingRunesTo",
            .log = {.tag = "RUNE_MERGE",
                    .started = "[RuneSelectionHandler] Started merge: {0} ({1}) | Need: {2} | Result: {3}",
                    .selected = "[RuneSelectionHandler] Selected rune: {0} | Total: {1}/{2}",
                    .deselected = "[RuneSelectionHandler] Deselected rune: {0} | Remaining: {1}/{2}",
                    .flight = "[RuneFly] source={0} target={1} cloneParent={2} sourceCanvas={3} targetCanvas={4} "
                              "cloneCanvas={5}",
                    .assigned = "[RuneSelectionHandler] Assigned clone to slot {0}",
                    .removed = "[RuneSelectionHandler] Removed clone for rune GUID: {0}",
                    .freed = "[RuneSelectionHandler] Freed slot {0}",
                    .copyTapped = "[RuneSelectionHandler] Clicked selected rune clone (GUID: {0}) - deselecting"},
            .copyScale = 1.1f};
}

Subscription RuneMergePolicy::SubscribeToChanges(std::function<void()> listener) {
    // The listener isn't given the changed data, so it has to read again whatever it shows.
    return _deps.repo.OnDataChanged.Subscribe([listener](const RuneData&) { listener(); });
}

// The equipment type is ignored, so each filter gives the same list. Flattening the rows keeps the
// ingredients in the grid's order.
std::vector<MergeIngredient> RuneMergePolicy::ListIngredients(std::optional<EquipmentType>) const {
    std::vector<MergeIngredient> list;
    for (const RuneMergeRow& row : BuildRows())
        for (const RuneCellModel& cell : row) list.push_back(IngredientOf(cell.Data));
    return list;
}

// Orders the owned runes in three groups: those that can merge now, those that fit the merge at
// hand but can't merge yet, and the rest. No owned runes give no rows.
std::vector<RuneMergeRow> RuneMergePolicy::BuildRows() const {
    const RuneMergeService& merges = _deps.merges;
    // Made once before the loop and then asked about each rune.
    const auto mergeable = merges.CheckMergeable();
    std::vector<RuneCellModel> mergeableNow;
    std::vector<RuneCellModel> notYet;
    std::vector<RuneCellModel> others;
    for (const RuneItemData& rune : Owned()) {
        // Outside merge mode each rune is a candidate, so the last group stays empty. Within it,
        // the base and the chosen runes count even if they are no longer selectable, which keeps
        // them among the candidates.
        const bool candidate = !merges.IsInMergeMode() || merges.IsBaseItem(rune.RuneGuid) ||
                               merges.IsItemSelected(rune.RuneGuid) || merges.IsItemSelectable(rune);
        (!candidate ? others : mergeable(rune) ? mergeableNow : notYet).push_back(CellOf(rune));
    }
    std::vector<RuneCellModel> ordered;
    for (std::vector<RuneCellModel>* group : {&mergeableNow, &notYet, &others}) {
        // Each group is sorted by itself, so a fine rune that doesn't fit the merge never rises
        // above a plain one that does.
        SortCellsByQuality(*group);
        ordered.insert(ordered.end(), std::make_move_iterator(group->begin()), std::make_move_iterator(group->end()));
    }
    std::vector<RuneMergeRow> rows;
    for (std::size_t first = 0; first < ordered.size(); first += RunesPerRow) {
        const auto from = ordered.begin() + static_cast<std::ptrdiff_t>(first);
        // The last row takes what is left: 12 runes make rows of 5, 5 and 2, since at 10 the
        // smaller of 5 and 12 - 10 is 2.
        rows.emplace_back(from, from + static_cast<std::ptrdiff_t>(std::min(RunesPerRow, ordered.size() - first)));
    }
    return rows;
}

MergeIngredient RuneMergePolicy::IngredientOf(const RuneItemData& rune) const {
    // The base rune counts as chosen too, though the service keeps it apart from the selection.
    const bool chosen = _deps.merges.IsBaseItem(rune.RuneGuid) || _deps.merges.IsItemSelected(rune.RuneGuid);
    return {.guid = rune.RuneGuid,
            .name = rune.RuneId,
            .face = FaceOf(rune),
            .marks = {.equipped = rune.IsEquipped, .chosen = chosen}};
}

// The copy is drawn as the tapped cell was, and then stripped to the rune alone.
MergeItemViewBase* RuneMergePolicy::MakeCopy(const Node& cell, const MergeIngredient&, Node& parent) const {
    const auto* rune = cell.TryGet<RuneMergeItemView>();
    // A cell without a rune view, or one not drawn yet, has nothing to copy, and the caller gets
    // null.
    if (!rune || !rune->ItemData()) return nullptr;
    auto& copy = cell.Clone(parent).Add<RuneMergeItemView>(_deps.faces);
    // The flags are all false so that the copy shows no lock, selection, base mark or dot,
    // whatever the tapped cell shows. SetAsClone has to follow, as this call would clear what it
    // sets.
    copy.UpdateView({*rune->ItemData(), rune->Category()}, _deps.visuals, false, false, false, false);
    copy.SetAsClone(rune->ItemData()->RuneGuid);
    return &copy;
}

RuneCellModel RuneMergePolicy::CellOf(RuneItemData rune) const {
    const RuneConfig* config = RuneUtil::FindRuneConfig(_deps.tables.database.runes, rune.RuneId);
    // The config is looked up before the rune is moved, since the move may take the id with it. A
    // rune that the tables don't describe gets the category None and still has a cell.
    return {std::move(rune), config ? config->category : RuneCategory::None};
}

void RuneMergePolicy::SortCellsByQuality(std::vector<RuneCellModel>& cells) const {
    // Fewer than two cells are in order already. The sorter takes bare runes, so the data is moved
    // out of the cells, sorted, and wrapped again by CellOf, which looks up each category anew.
    if (cells.size() < 2) return;
    std::vector<RuneItemData> runes;
    runes.reserve(cells.size());
    for (RuneCellModel& cell : cells) runes.push_back(std::move(cell.Data));
    RuneSorter::Sort(runes, RuneSortMode::ByQuality, _deps.tables.database.runes);
    cells.clear();
    for (RuneItemData& rune : runes) cells.push_back(CellOf(std::move(rune)));
}

// The requirement is the rune popup's own to tell. The result and the runes still wanted show no square behind them,
// whether or not the tables describe the rune.
std::optional<MergePlan> RuneMergePolicy::GetPlan() const {
    const std::optional<MergeUpgrade> upgrade = UpgradeOfBase();
    // Without an upgrade of the base rune there is no plan, and Merge then refuses to run.
    if (!upgrade) return std::nullopt;
    return MergePlan{*upgrade, _deps.merges.GetMaxSelections(), upgrade->before.face, {}, true, true};
}

// The rune that the merge will make, in the runes' own detail popup, to look at only.
void RuneMergePolicy::ShowResultInfo() const {
    const auto& base = _deps.merges.GetBaseItem();
    const RuneConfig* config = base ? RuneUtil::FindRuneConfig(_deps.tables.database.runes, base->RuneId) : nullptr;
    // Covers both having no base rune and having one that the tables don't describe; nothing is
    // shown for either.
    if (!config) return;
    const RuneRarity rarity = GetNextRarity(base->Rarity);
    // Counted at the next rarity, not the base's own, because the popup writes these two numbers
    // over its damage and health lines.
    const RuneSwapHandler::Stats stats =
        RuneSwapHandler::ComputeStats(_deps.tables.database.runeStats, *config, rarity);
    // This rune isn't in the save and is given no guid, so it is shown as a preview, without the
    // button that would act on it.
    _deps.popups.Show<RuneItemDetailPopup>({.RuneData = {.RuneId = base->RuneId, .Rarity = rarity},
                                            .Config = *config,
                                            .HasSameIdEquipped = false,
                                            .Damage = stats.damage,
                                            .Health = stats.health,
                                            .PreviewOnly = true});
}

bool RuneMergePolicy::Merge() {
    if (!GetPlan()) return false;
    IRuneMergeService& merges = _deps.merges;
    std::vector<MergedRuneInfo> consumed;
    MergedRuneInfo result;
    // The service fills both the consumed runes and the result. When it answers false, nothing is
    // equipped or published.
    if (!merges.ExecuteMerge(_deps.repo, consumed, result)) return false;
    // Has to come before the publishing below, which moves the result away.
    if (result.ShouldAutoEquip) AutoEquipMergedRune(result);
    // Three consumed runes play the triple animation; any other count plays the double one.
    if (consumed.size() == 3)
        _deps.router.Publish(PlayTripleRuneMergeAnimationCommand{std::move(consumed), std::move(result)});
    else
        _deps.router.Publish(PlayDoubleRuneMergeAnimationCommand{std::move(consumed), std::move(result)});
    return true;
}

// Runes of one id and rarity are alike: the first loose one in the save goes on, which is the new rune only when there
// was none before it.
void RuneMergePolicy::AutoEquipMergedRune(const MergedRuneInfo& result) {
    for (const RuneItemData& rune : Owned()) {
        if (rune.IsEquipped || rune.RuneId != result.RuneId || rune.Rarity != result.Rarity) continue;
        // Copied because the rune is a reference into the save's list, which the next call
        // changes. For the same reason the loop ends right after the change instead of walking on.
        const std::string guid = rune.RuneGuid;
        _deps.repo.SetRuneSlotIndex(guid, result.EquippedSlotIndex);
        GameLogger::Log("RUNE_MERGE", "[RuneMerge] Auto-equipped merged rune: {0} ({1}) into slot {2}", result.RuneId,
                        EnumName(result.Rarity), result.EquippedSlotIndex);
        return;
    }
}

// Merges whatever the service can merge in one go, and answers false without an animation when
// nothing merged. The list taken first must be a copy, as Owned gives a reference to the live one,
// which the merges change.
bool RuneMergePolicy::MergeAll() {
    // The loadout as it stood, so that what merge-all eats from it can be put back.
    const std::vector<RuneItemData> before = Owned();
    IRuneMergeService& merges = _deps.merges;
    RuneMergeAllResult result = merges.MergeAll();
    // Runs before the count is tested and before the merged runes are moved out, since it works
    // with the whole result.
    _deps.merges.RestoreWorn(before, result);
    if (result.TotalMerges <= 0) return false;
    _deps.router.Publish(PlayRuneMergeAllAnimationCommand{.MergedRunes = std::move(result.MergedRunes),
                                                          .HighestRarity = result.HighestRarity});
    return true;
}

// Lists only what was made and the highest rarity reached; unlike the report of a merge by hand,
// it names no consumed runes and no upgrade.
MergeReport RuneMergePolicy::Report(const PlayRuneMergeAllAnimationCommand& command) const {
    MergeReport report{.decorations = Decorations(), .highestRarity = ToLadderStep(command.HighestRarity)};
    for (const MergedRuneInfo& rune : command.MergedRunes)
        report.products.push_back(_deps.faces.Rune(rune.RuneId, rune.Rarity));
    return report;
}

// Tells of one merge by hand. The product and the consumed runes are filled in first, so the early
// returns below still give a usable report, only without the upgrade.
MergeReport RuneMergePolicy::Report(const std::vector<MergedRuneInfo>& consumed, const MergedRuneInfo& result) const {
    MergeReport report{.products = {_deps.faces.Rune(result.RuneId, result.Rarity)},
                       .highestRarity = ToLadderStep(result.Rarity),
                       .byHand = true,
                       .panelNeedsUpgrade = true};
    for (const MergedRuneInfo& rune : consumed) report.consumed.push_back(_deps.faces.Rune(rune.RuneId, rune.Rarity));
    if (consumed.empty()) return report;
    // The base rune as it was, and as the result's rarity makes it.
    const MergedRuneInfo& base = consumed.front();
    // The first consumed rune is taken as the base, and is described at its old rarity, at the
    // result's, and at Mythic as the measure of which stats it has at all.
    auto before = _deps.describer.Rune(base.RuneId, base.Rarity);
    auto after = _deps.describer.Rune(base.RuneId, result.Rarity);
    const auto mythic = _deps.describer.Rune(base.RuneId, RuneRarity::Mythic);
    const RuneConfig* config = RuneUtil::FindRuneConfig(_deps.tables.database.runes, base.RuneId);
    if (!before || !after || !mythic || !config) return report;
    // A stat has its line only where the rune's category gives it something at the top rarity.
    for (std::size_t stat = mythic->stats.size(); stat-- > 0;)
        if (mythic->stats[stat].value <= 0 && stat < before->stats.size() && stat < after->stats.size()) {
            // Both lists lose the same index, so their lines still pair up. Going from the last
            // stat to the first keeps the indices still to come valid: with Mythic values of 120
            // and 0, index 1 goes from both, and index 0 stays where it was.
            before->stats.erase(before->stats.begin() + static_cast<std::ptrdiff_t>(stat));
            after->stats.erase(after->stats.begin() + static_cast<std::ptrdiff_t>(stat));
        }
    std::string skill = RuneUtil::GetBonusText(*config, result.Rarity);
    // The placeholder text isn't a skill, so it is passed on as an empty one.
    if (skill == "N/A") skill.clear();
    report.upgrade = MergeUpgrade{std::move(*before), std::move(*after), std::move(skill)};
    return report;
}

// A reference to the live list: a caller that changes the save must copy it first or stop walking
// it.
const std::vector<RuneItemData>& RuneMergePolicy::Owned() const { return _deps.repo.GetData().items; }

ItemFace RuneMergePolicy::FaceOf(const RuneItemData& rune) const { return _deps.faces.Rune(rune.RuneId, rune.Rarity); }

// A rune that the tables no longer describe still merges by hand, drawn with the runes' stand-in picture.
std::optional<ItemDetails> RuneMergePolicy::Describe(const RuneItemData& rune, RuneRarity rarity) const {
    // The tables' description is used where there is one. The fallback fills in the id, rarity,
    // face and header but no stat lines, so code that reads stats must allow for none.
    if (std::optional<ItemDetails> details = _deps.describer.Rune(rune.RuneId, rarity)) return details;
    return ItemDetails{.id = rune.RuneId,
                       .rarity = ToLadderStep(rarity),
                       .face = _deps.faces.Rune(rune.RuneId, rarity),
                       .header = std::string(_deps.visuals.GetItemDetailHeaderBackground(ToBaseRarity(rarity)))};
}

std::vector<std::vector<ItemFace>> RuneMergePolicy::Decorations() const {
    // The filter lets through each rune in the table, whether or not the player owns it.
    return PlainFaces(
        _deps.tables.database.runes, [](const RuneConfig&) { return true; },
        [this](const RuneConfig& config, RuneRarity rarity) { return _deps.faces.Rune(config.id, rarity); });
}

} // namespace vg
