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
#include "meta/kit/items/ItemDescriber.h"
#include "meta/kit/items/ItemInfoService.h"
#include "meta/kit/visuals/ItemFaces.h"
#include "meta/model/items/EquipmentUtil.h"
#include "meta/model/items/MergeAnimationCommands.h"
#include "meta/model/items/RarityLadder.h"
#include "meta/services/equipment/EquipmentMergeService.h"
#include "meta/services/equipment/EquipmentSorter.h"
#include "platform/analytics/UIAnalytics.h"

namespace vg {

namespace {
constexpr auto EquipmentMergeAllTap = UIAnalytics::Tap::Quiet("equipment_merge_all");
constexpr auto EquipmentMergeClaimTap = UIAnalytics::Tap::Quiet("equipment_merge_claim");

/// The colour a base rarity is named in: the configured one, or the built-in one where that is left white.
std::string RequirementColour(const MergeAnimationRarityColorConfig& colors, EquipmentBaseRarity rarity) {
    Color colour = colors.GetColor(rarity);
    const Color off = colour - Colors::White;
    if (off.r * off.r + off.g * off.g + off.b * off.b + off.a * off.a < 1e-10f) {
        switch (rarity) {
        case EquipmentBaseRarity::Normal: colour = {0.8f, 0.8f, 0.8f, 1}; break;
        case EquipmentBaseRarity::Good: colour = {0.2f, 0.8f, 0.2f, 1}; break;
        case EquipmentBaseRarity::Rare: colour = {0.3f, 0.5f, 1.0f, 1}; break;
        case EquipmentBaseRarity::Epic: colour = {0.7f, 0.3f, 1.0f, 1}; break;
        case EquipmentBaseRarity::Legendary: colour = {1.0f, 0.6f, 0.0f, 1}; break;
        case EquipmentBaseRarity::Mythic: colour = {1.0f, 0.2f, 0.2f, 1}; break;
        default: break;
        }
    }
    const auto byte = [](float channel) { return fmt::format("{:02X}", RoundToInt(Clamp01(channel) * 255)); };
    return byte(colour.r) + byte(colour.g) + byte(colour.b) + byte(colour.a);
}

/// " +1" to " +4" for the steps above a base rarity; nothing for the base rarities themselves.
/// The inline sprite that names a slot in the text of a plus merge.
std::string_view GetMiniIconSpriteNameForSlot(EquipmentType slot) {
    switch (slot) {
    case EquipmentType::BodyArmour: return "equipment_mini_armor";
    case EquipmentType::Amulet: return "equipment_mini_amulet";
    case EquipmentType::Belt: return "equipment_mini_belt";
    case EquipmentType::Gloves: return "equipment_mini_gloves";
    case EquipmentType::Boots: return "equipment_mini_boots";
    default: return "equipment_mini_weapon";
    }
}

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
    // What stands in for a further piece, read while the merge still has its base.
    const std::optional<MergePlan> plan = GetPlan();
    const MergeRequirement requirement = _deps.merges.GetRequirement();
    const std::optional<Outcome> outcome = MergeAndEquip();
    if (!outcome) return false;

    std::vector<MergedItemInfo> consumed;
    for (const EquipmentItemData& item : outcome->consumed) consumed.push_back(InfoOf(item));
    // What is missing from the list was material.
    const MergedItemInfo material{
        .Rarity = ToPlainRarity(requirement.materialRarity),
        .Type = EquipmentUtil::GetSlot(_deps.tables.database.equipments, outcome->product.ItemId)};
    consumed.resize(std::max(consumed.size(), static_cast<std::size_t>(1 + plan->furtherCount)), material);
    MergedItemInfo result = InfoOf(outcome->product, outcome->worn.has_value());

    const std::size_t count = consumed.size();
    if (count == 3) {
        GameLogger::Log("MERGE", "[Merge] Firing double merge animation with {0} consumed items", count);
        _deps.router.Publish(PlayDoubleMergeAnimationCommand{std::move(consumed), std::move(result)});
    } else {
        GameLogger::Log("MERGE", "[Merge] Firing single merge animation with {0} consumed items", count);
        _deps.router.Publish(PlaySingleMergeAnimationCommand{std::move(consumed), std::move(result)});
    }
    return true;
}

bool EquipmentMergePolicy::MergeAll() {
    const MergeAllResult result = MergeAllAndRestore();
    if (result.totalMerges <= 0) return false;
    PlayMergeAllAnimationCommand command{.HighestRarity = result.highestRarity};
    for (const EquipmentItemData& item : result.products) command.MergedItems.push_back(InfoOf(item));
    _deps.router.Publish(command);
    return true;
}

MergeReport EquipmentMergePolicy::Report(const PlayMergeAllAnimationCommand& command) const {
    MergeReport report{.decorations = Decorations(), .highestRarity = command.HighestRarity};
    for (const MergedItemInfo& item : command.MergedItems) report.products.push_back(FaceOf(item));
    return report;
}

MergeReport EquipmentMergePolicy::Report(const std::vector<MergedItemInfo>& consumed,
                                         const MergedItemInfo& result) const {
    MergeReport report{.products = {FaceOf(result)}, .highestRarity = result.Rarity, .byHand = true};
    for (const MergedItemInfo& item : consumed) report.consumed.push_back(FaceOf(item));
    if (consumed.empty()) return report;
    // The base piece as it was, and as the result's rarity makes it.
    const MergedItemInfo& base = consumed.front();
    const auto before = _deps.describer.Gear(base.ItemId, base.Rarity);
    const auto after = _deps.describer.Gear(base.ItemId, result.Rarity);
    if (before && after) report.upgrade = MergeUpgrade{*before, *after};
    return report;
}

MergedItemInfo EquipmentMergePolicy::InfoOf(const EquipmentItemData& item, bool autoEquip) const {
    return {.ItemId = item.ItemId,
            .Rarity = item.Rarity,
            .Type = EquipmentUtil::GetSlot(_deps.tables.database.equipments, item.ItemId),
            .Level = item.Level,
            .ShouldAutoEquip = autoEquip};
}

ItemFace EquipmentMergePolicy::FaceOf(const MergedItemInfo& item) const {
    return item.ItemId.empty() ? _deps.faces.Material(item.Type, ToBaseRarity(item.Rarity))
                               : _deps.faces.Gear(item.ItemId, item.Rarity);
}

MergePolicy::Traits EquipmentMergePolicy::GetTraits() const {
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
                    .animationMonitor = "[MergeAnim] Monitor updated: {0} | max level {1} -> {2} | {3} {4} -> {5}",
                    .gridFilled = "[Adapter] UpdateItems: Total rows={0}, Total cells={1}, Items={2}, Materials={3}",
                    .rowDrawn = "[Adapter] UpdateViewsHolder: Row with {0} cells"},
            .copyScale = 1.03f};
}

Subscription EquipmentMergePolicy::SubscribeToChanges(std::function<void()> listener) {
    return _deps.repo.OnDataChanged.Subscribe([listener](const EquipmentData&) { listener(); });
}

std::vector<MergeIngredient> EquipmentMergePolicy::ListIngredients(std::optional<EquipmentType> slotFilter) const {
    const EquipmentUtil::Configs& configs = _deps.tables.database.equipments;
    std::vector<EquipmentItemData> pieces = Owned();
    std::erase_if(pieces, [&](const EquipmentItemData& item) {
        const EquipmentConfig* config = EquipmentUtil::FindEquipmentConfig(configs, item.ItemId);
        return !config || !_deps.merges.ShouldShowSlot(config->slot) || (slotFilter && config->slot != *slotFilter);
    });
    EquipmentSorter::Sort(pieces, EquipmentSortMode::ByQuality, configs);

    const bool takesMaterials = _deps.merges.GetRequirement().canUseMaterial;
    std::vector<MergeIngredient> list;
    AppendPieces(list, pieces, Rank::Mergeable);
    AppendMaterials(list, true);
    AppendPieces(list, pieces, Rank::Candidate);
    if (takesMaterials) AppendMaterials(list, false);
    AppendPieces(list, pieces, Rank::Other);
    if (!takesMaterials) AppendMaterials(list, false);
    LogCells(list);
    return list;
}

void EquipmentMergePolicy::LogCells(const std::vector<MergeIngredient>& list) const {
    const auto count = [&list](bool isPiece, bool locked) {
        return std::ranges::count_if(list, [&](const MergeIngredient& cell) {
            return cell.guid.empty() != isPiece && cell.marks.locked == locked;
        });
    };
    if (!_deps.merges.IsInMergeMode()) {
        GameLogger::Log("MERGE", "[Merge] Added {0} equipment cells", count(true, false) + count(true, true));
        GameLogger::Log("MERGE", "[Merge] Added {0} material cells", count(false, false) + count(false, true));
        return;
    }
    GameLogger::Log("MERGE", "[Merge] Separated {0} selectable, {1} non-selectable material cells", count(false, false),
                    count(false, true));
    GameLogger::Log("MERGE", "[Merge] Separated {0} selectable, {1} non-selectable equipment cells", count(true, false),
                    count(true, true));
}

void EquipmentMergePolicy::AppendMaterials(std::vector<MergeIngredient>& list, bool selectable) const {
    std::vector<MaterialData> stacks = _deps.repo.GetData().materials;
    EquipmentSorter::SortMaterials(stacks, _deps.sortSettings.CurrentMode());
    for (const auto& [slot, rarity, count] : stacks) {
        if (!_deps.merges.ShouldShowSlot(slot) || _deps.merges.IsMaterialSelectable(slot, rarity) != selectable)
            continue;
        const MergeIngredient unit{.name = "material",
                                   .face = _deps.faces.Material(slot, rarity),
                                   .marks = {.locked = !selectable},
                                   .slot = slot,
                                   .rarity = rarity};
        list.insert(list.end(), std::max(0, count - _deps.merges.GetMaterialSelectionCount(slot, rarity)), unit);
    }
}

bool EquipmentMergePolicy::TryPick(const MergeIngredient& ingredient) {
    return ingredient.guid.empty() ? _deps.merges.TrySelectMaterial(ingredient.slot, ingredient.rarity)
                                   : PieceMergePolicy::TryPick(ingredient);
}

void EquipmentMergePolicy::Drop(const MergeIngredient& ingredient) {
    ingredient.guid.empty() ? _deps.merges.DeselectMaterial(ingredient.slot, ingredient.rarity)
                            : PieceMergePolicy::Drop(ingredient);
}

std::optional<MergePlan> EquipmentMergePolicy::GetPlan() const {
    const std::optional<MergeUpgrade> upgrade = UpgradeOfBase();
    if (!upgrade) return std::nullopt;

    const ItemDetails& base = upgrade->before;
    const MergeRequirement requirement = _deps.merges.GetRequirement();
    const int count = requirement.requiredCount - 1;
    const EquipmentBaseRarity rarity = ToBaseRarity(base.rarity);
    const std::string color = RequirementColour(_deps.colors, rarity);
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
    if (const auto& base = _deps.merges.GetBaseItem()) _deps.info.ShowGear(base->ItemId, GetNextRarity(base->Rarity));
}

bool EquipmentMergePolicy::NeedsConfirmation() const { return _deps.merges.HasSTierFodderSelected(); }

const std::vector<EquipmentItemData>& EquipmentMergePolicy::Owned() const { return _deps.repo.GetData().items; }

ItemFace EquipmentMergePolicy::FaceOf(const EquipmentItemData& item) const {
    return _deps.faces.Gear(item.ItemId, item.Rarity);
}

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
