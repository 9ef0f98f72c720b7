/*
 * Fills the gear section's inventory grid and answers taps on it. Each change of data or sort mode
 * rebuilds everything: BuildRows sorts the saved pieces and fills _rows with pieces, scrolls and
 * materials, and UpdateGrid turns those rows into groups whose cells are bound by the Bind
 * methods. Tapping a piece publishes an event that comes back through the router to open its
 * details, and a confirmed level-down or downgrade is carried out here through the service.
 * Tapping a scroll or material opens one shared tooltip, which is kept on its cell every frame
 * until a HideTooltipCommand, a lost cell or a disabled section closes it.
 */
#include "meta/screens/equipment/EquipmentScreenController.h"

#include "base/log/GameLogger.h"
#include "base/math/Math.h"
#include "base/records/EnumNames.h"
#include "base/signals/Router.h"
#include "config/tables/EquipmentRows.h"
#include "config/tables/SheetDatabaseSo.h"
#include "core/messages/MenuMessages.h"
#include "core/text/Loc.h"
#include "data/loadout/EquipmentDataRepo.h"
#include "engine/scene/PrefabElement.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScreenSpace.h"
#include "meta/kit/items/ItemCell.h"
#include "meta/kit/items/ItemDescriber.h"
#include "meta/kit/rewards/RewardDisplayService.h"
#include "meta/kit/rewards/RewardPopup.h"
#include "meta/kit/visuals/EquipmentVisualConfig.h"
#include "meta/kit/visuals/ItemCard.h"
#include "meta/kit/visuals/ItemFaces.h"
#include "meta/model/items/RarityLadder.h"
#include "meta/model/rewards/TooltipMessages.h"
#include "meta/screens/equipment/EquipmentItemDetailPopup.h"
#include "meta/screens/equipment/EquipmentMergeHandler.h"
#include "meta/screens/equipment/EquipmentSlotsController.h"
#include "meta/screens/loadout/EquipmentTabMessages.h"
#include "meta/screens/loadout/NoticeBadge.h"
#include "meta/screens/loadout/PlayerStatsView.h"
#include "meta/screens/merge/EquipmentMergePolicy.h"
#include "meta/screens/merge/MergeAllController.h"
#include "meta/services/equipment/EquipmentService.h"
#include "meta/services/equipment/EquipmentSorter.h"
#include "meta/tutorial/IFTUEService.h"
#include "platform/analytics/UIAnalytics.h"
#include "ui/popups/PopupKeys.h"
#include "ui/popups/PopupLoader.h"
#include "ui/widgets/HighlightTarget.h"

#include <fmt/format.h>

#include <algorithm>

namespace vg {
namespace {

constexpr auto EquipmentInventoryItemTap = UIAnalytics::Tap::Quiet("equipment_inventory_item");
constexpr auto EquipmentFilterBySlotTap = UIAnalytics::Tap::Sent("equipment_filter_by_slot");
constexpr auto EquipmentFilterByQualityTap = UIAnalytics::Tap::Sent("equipment_filter_by_quality");
constexpr auto EquipmentScrollTap = UIAnalytics::Tap::Quiet("equipment_scroll");
constexpr auto EquipmentMaterialTap = UIAnalytics::Tap::Quiet("equipment_material");
constexpr float StackTooltipGrowSeconds = 0.15f;

// Localisation keys, which BindScroll and BindMaterial resolve. There is no material name among
// them, as MaterialTitle builds that from the rarity and the slot.
struct SlotTexts {
    const char* scrollName;
    const char* scrollUse;
    const char* materialUse;
};

/// A material of the top three rarities names itself in that rarity's colour; the others stay plain.
std::string MaterialTitle(EquipmentType slot, EquipmentBaseRarity rarity) {
    std::string title = Loc::Format("Equipment/Material", ToDisplayName(rarity), ToDisplayName(slot));
    const char* colour = rarity == EquipmentBaseRarity::Epic        ? "#993DBB"
                         : rarity == EquipmentBaseRarity::Legendary ? "#D4A93D"
                         : rarity == EquipmentBaseRarity::Mythic    ? "#D43939"
                                                                    : nullptr;
    // The colour is written into the text as markup, so an Epic title becomes
    // "<color=#993DBB>…</color>", and the label that shows it has to understand such tags.
    return colour ? fmt::format("<color={}>{}</color>", colour, title) : title;
}

const SlotTexts& TextsOf(EquipmentType slot) {
    // Indexed by the numeric value of EquipmentType, so the entries must stay in the order of that
    // enum.
    static constexpr SlotTexts BySlot[]{
        {"Equipment/WeaponScroll", "Equipment/UsedToLevelUpWeapons", "Equipment/UsedToMergeWeapons"},
        {"Equipment/BodyArmourScroll", "Equipment/UsedToLevelUpBody", "Equipment/UsedToMergeBodyArmours"},
        {"Equipment/AmuletScroll", "Equipment/UsedToLevelUpAmulets", "Equipment/UsedToMergeAmulets"},
        {"Equipment/BeltScroll", "Equipment/UsedToLevelUpBelts", "Equipment/UsedToMergeBelts"},
        {"Equipment/GlovesScroll", "Equipment/UsedToLevelUpGloves", "Equipment/UsedToMergeGloves"},
        {"Equipment/BootsScroll", "Equipment/UsedToLevelUpBoots", "Equipment/UsedToMergeBoots"}};
    // A value past the table falls back to the last entry: 7 gives min(7, 5) = 5, the boots texts.
    // A new slot therefore needs its own entry, or it will describe itself as boots.
    return BySlot[std::min(static_cast<std::size_t>(slot), std::size(BySlot) - 1)];
}

void Track(UIAnalytics::Tap tap) { UIAnalytics::Track(UIAnalytics::Screen::Equipment, tap); }

} // namespace

// Everything BindStack needs for one cell, so that scrolls and materials can share the cell and
// tooltip code. The title and use are finished texts, already localised.
struct EquipmentScreenController::Stack {
    std::string name;
    ItemFace face;
    int count = 0;
    std::string title;
    std::string use;
    UIAnalytics::Tap tap;
};

namespace {

/// Cuts the models into rows of `ItemsPerRow`, the last one holding what is left.
template <class Model>
void AppendRows(std::vector<EquipmentRowItem>& rows, EquipmentRowType type,
                std::vector<Model> EquipmentRowItem::* payload, const std::vector<Model>& models) {
    constexpr std::size_t PerRow = EquipmentScreenController::ItemsPerRow;
    // Twelve models give rows starting at 0, 5 and 10, holding 5, 5 and 2. An empty list adds no
    // row at all.
    for (std::size_t first = 0; first < models.size(); first += PerRow) {
        // The reference holds only until the next emplace_back, which may move the rows; it is
        // filled within the same pass.
        EquipmentRowItem& row = rows.emplace_back(EquipmentRowItem{.RowType = type});
        const auto from = models.begin() + static_cast<std::ptrdiff_t>(first);
        (row.*payload).assign(from, from + static_cast<std::ptrdiff_t>(std::min(PerRow, models.size() - first)));
    }
}

} // namespace

EquipmentScreenController::EquipmentScreenController(Node& node, Deps deps)
    : Behaviour(node), _deps(deps), _grid(Find("inventory").Add<ChunkedGrid>()) {
    node.Add<EquipmentSlotsController>();
    Find("playerStats").Add<PlayerStatsView>();
    Find("mergeButton/badge").Add<NoticeBadge>(&LoadoutNotices::ForGearMerge);
    node.Add<MergeAllController>(_deps.mergePolicy, _deps.router);

    Listen(Find<Button>("sortButton").OnClick, [this] { ToggleSortMode(); });
    Listen(Find<Button>("mergeButton").OnClick, [this] { _deps.merge.Execute(); });
    Listen(_deps.repo.OnDataChanged, [this] { UpdateGrid(); });
    // Taps in the bag arrive here by way of the router too, so any publisher of this event opens
    // the same details popup and decides itself whether the level buttons show.
    Keep(_deps.router.Subscribe<EquipmentItemClickedEvent>(Bind([this](const EquipmentItemClickedEvent& clicked) {
        ShowDetails(clicked.Model.Data.ItemGuid, clicked.ShowLevelButtons);
    })));
    Keep(_deps.router.Subscribe<EquipmentSectionShownEvent>(Bind([this](const EquipmentSectionShownEvent& shown) {
        if (shown.Section == EquipmentSection::Equipment) _grid.ScrollToTop();
    })));
    RecyclingList& list = Find("inventory").GetInChildren<RecyclingList>();
    Listen(list.OnDragStarted, [this] { HideTooltips(); });
    Listen(list.OnBackgroundClick, [this] { HideTooltips(); });
    Keep(_deps.router.Subscribe<DisableEquipmentScrollCommand>(Bind([this] { _grid.SetDraggable(false); })));
    Keep(_deps.router.Subscribe<EnableEquipmentScrollCommand>(Bind([this] { _grid.SetDraggable(true); })));
    // HideTooltips only publishes the command. This subscription is what closes the section's own
    // tooltip, whoever sent it.
    Keep(_deps.router.Subscribe<HideTooltipCommand>([this] { HideStackTooltip(); }));
}

void EquipmentScreenController::OnUpdate() {
    // The tab is put out of sight by its canvas, while this section stays active beneath it.
    if (!_canvas) _canvas = GetNode().TryGetInParents<Canvas>();
    // With no canvas above it, the section counts as out of sight.
    const bool canvasEnabled = _canvas && _canvas->IsEnabled();
    // Acts only in the frame where the canvas goes from enabled to disabled, so the command isn't
    // published again in every frame that the tab stays hidden.
    if (_canvasEnabled && !canvasEnabled) HideTooltips();
    _canvasEnabled = canvasEnabled;
}

void EquipmentScreenController::HideTooltips() const { _deps.router.Publish(HideTooltipCommand{}); }

void EquipmentScreenController::UpdateGrid() {
    // The button names the mode that is in force, not the one a tap would switch to.
    Find<Label>("sortButton")
        .SetText(Loc::Get(_deps.sortSettings.CurrentMode() == EquipmentSortMode::BySlot ? "Common/BySlot"
                                                                                        : "Common/ByQuality"));
    BuildRows();

    // A title heads the row after it.
    std::vector<ChunkedGrid::Group> groups;
    std::string title;
    for (const EquipmentRowItem& row : _rows) {
        switch (row.RowType) {
        // A title makes no group of its own: continue skips the end of the loop, and the text
        // waits for the next row.
        case EquipmentRowType::Title: title = row.Title; continue;
        case EquipmentRowType::ItemRow:
            groups.push_back(ChunkedGrid::GroupOf(
                row.Items, [this](Node& cell, const EquipmentItemModel& model) { BindItem(cell, model); }));
            break;
        case EquipmentRowType::ScrollRow:
            groups.push_back(ChunkedGrid::GroupOf(
                row.Scrolls, [this](Node& cell, const ScrollItemModel& model) { BindScroll(cell, model); }));
            break;
        case EquipmentRowType::MaterialRow:
            groups.push_back(ChunkedGrid::GroupOf(
                row.Materials, [this](Node& cell, const MaterialItemModel& model) { BindMaterial(cell, model); }));
            break;
        }
        // The exchange empties the title as it hands it over, so only the first row of a kind gets
        // one. Two item rows, the scrolls title and two scroll rows become four groups, of which
        // the third carries the title.
        groups.back().title = std::exchange(title, {});
    }
    _grid.Show(std::move(groups));
}

void EquipmentScreenController::ToggleSortMode() {
    // Read before the toggle, because the tap is tracked under the mode that is being left.
    const bool leavesBySlot = _deps.sortSettings.CurrentMode() == EquipmentSortMode::BySlot;
    Track(leavesBySlot ? EquipmentFilterBySlotTap : EquipmentFilterByQualityTap);
    _deps.sortSettings.Toggle();
    // The new mode has to be in place by now, as both the button's text and the sorting read it
    // from the settings.
    UpdateGrid();
}

void EquipmentScreenController::BuildRows() {
    // The rows are rebuilt from nothing, never patched, so the Add methods can simply append in
    // display order.
    _rows.clear();
    // The saved pieces themselves take the order, those that beat what is worn first.
    _deps.service.SortItems(_deps.sortSettings.CurrentMode(), true);
    // Has to follow the sorting, since it takes the pieces in the order in which they are saved.
    AddEquipmentRows();
    AddScrollRows();
    AddMaterialRows();
}

void EquipmentScreenController::AddEquipmentRows() {
    const std::vector<EquipmentItemData>& items = _deps.repo.GetData().items;
    // Gathered once before the loop, so that each piece is compared with the same worn set.
    const EquipmentUtil::WornGear worn = _deps.service.Worn();
    std::vector<EquipmentItemModel> models;
    for (const EquipmentItemData& item : items) {
        // Worn pieces stay out of the bag.
        if (item.IsEquipped) continue;
        const EquipmentConfig* config =
            EquipmentUtil::FindEquipmentConfig(_deps.tables.database.equipments, item.ItemId);
        // A saved piece whose id isn't in the tables has no known slot. It is logged and left out
        // of the grid, but it stays in the saved data.
        if (!config) {
            GameLogger::LogWarning("EQUIPMENT", "[Equipment] Config not found for id: {0}", item.ItemId);
            continue;
        }
        models.push_back({item, config->slot, worn.IsBetter(item)});
    }
    // Marks where the item rows begin, so that the search below covers just the rows appended
    // here.
    const std::size_t firstRow = _rows.size();
    AppendRows(_rows, EquipmentRowType::ItemRow, &EquipmentRowItem::Items, models);
    // The tutorial may point at the first pistol of any row.
    _tourGuids.clear();
    // At most one guid is kept per row. With pistols at positions 1, 3 and 7, the first row gives
    // the one at 1 and the second row the one at 7.
    for (std::size_t index = firstRow; index < _rows.size(); ++index) {
        const std::vector<EquipmentItemModel>& row = _rows[index].Items;
        const auto pistol =
            std::ranges::find(row, TourItemId, [](const EquipmentItemModel& model) { return model.Data.ItemId; });
        if (pistol != row.end()) _tourGuids.push_back(pistol->Data.ItemGuid);
    }
}

void EquipmentScreenController::AddScrollRows() {
    // A copy, so that sorting for display leaves the saved order alone. The pieces are different:
    // the service sorts those where they are saved.
    std::vector<ScrollData> scrolls = _deps.repo.GetData().scrolls;
    EquipmentSorter::SortScrolls(scrolls);
    std::vector<ScrollItemModel> models;
    // A kind that has been used up may still have an entry with a count of 0, and gets no cell.
    for (const auto& [slot, count] : scrolls)
        if (count > 0) models.push_back({slot, count});
    // Without this check the title would be added with no row of its own to follow, and UpdateGrid
    // would put it on whichever row came next or drop it.
    if (models.empty()) return;
    _rows.push_back({.RowType = EquipmentRowType::Title, .Title = Loc::Get("Equipment/Scrolls")});
    AppendRows(_rows, EquipmentRowType::ScrollRow, &EquipmentRowItem::Scrolls, models);
}

void EquipmentScreenController::AddMaterialRows() {
    std::vector<MaterialData> materials = _deps.repo.GetData().materials;
    // Materials follow the chosen sort mode, unlike the scrolls, whose sorting takes no mode. This
    // is a copy as well.
    EquipmentSorter::SortMaterials(materials, _deps.sortSettings.CurrentMode());
    std::vector<MaterialItemModel> models;
    for (const auto& [slot, rarity, count] : materials)
        if (count > 0) models.push_back({slot, rarity, count});
    // As with the scrolls, a title must not go in without a row behind it.
    if (models.empty()) return;
    _rows.push_back({.RowType = EquipmentRowType::Title, .Title = Loc::Get("Equipment/Materials")});
    AppendRows(_rows, EquipmentRowType::MaterialRow, &EquipmentRowItem::Materials, models);
}

void EquipmentScreenController::BindItem(Node& cell, const EquipmentItemModel& model) {
    const EquipmentItemData& item = model.Data;
    // The tap handler takes its own copy of the model, because _rows is thrown away and rebuilt on
    // every data change.
    cell.GetOrAdd<ItemCell>().Show(item.ItemId, _deps.faces.Gear(item.ItemId, item.Rarity),
                                   {.better = model.IsBetterThanEquipped}, [this, model] {
                                       Track(EquipmentInventoryItemTap);
                                       // False, because a piece opened from the bag is shown
                                       // without the level buttons.
                                       _deps.router.Publish(EquipmentItemClickedEvent{model, false});
                                   });
    // Cells become tutorial targets only until the equipment intro has been seen. AddEquipmentRows
    // must have run first, as it fills the guids compared here.
    if (std::ranges::find(_tourGuids, item.ItemGuid) != _tourGuids.end() && !_deps.ftue.HasSeenEquipmentIntro())
        cell.GetOrAdd<HighlightTarget>().SetTargetId(HighlightTargetId::EquipmentPistolItem);
}

void EquipmentScreenController::BindScroll(Node& cell, const ScrollItemModel& model) {
    // A scroll has no rarity in its model, so its card is always framed as Normal.
    const SlotTexts& texts = TextsOf(model.EquipmentType);
    BindStack(cell, {"scroll" + std::string(EnumName(model.EquipmentType)),
                     _deps.faces.Plain(_deps.visuals.GetScrollIcon(model.EquipmentType), EquipmentRarity::Normal),
                     model.Count, Loc::Get(texts.scrollName), Loc::Get(texts.scrollUse), EquipmentScrollTap});
}

void EquipmentScreenController::BindMaterial(Node& cell, const MaterialItemModel& model) {
    // The title comes from MaterialTitle as finished text, whereas the use is still a key that
    // needs looking up.
    BindStack(cell, {"material" + std::string(EnumName(model.EquipmentType)),
                     _deps.faces.Material(model.EquipmentType, model.Rarity), model.Count,
                     MaterialTitle(model.EquipmentType, model.Rarity),
                     Loc::Get(TextsOf(model.EquipmentType).materialUse), EquipmentMaterialTap});
}

void EquipmentScreenController::BindStack(Node& cell, const Stack& stack) {
    // The stack is captured by copy, since the callers pass a temporary that is gone by the time
    // of a tap. The cell is captured by reference, being the node that is tapped.
    const auto explain = [this, &cell, stack] {
        Track(stack.tap);
        // Every tooltip that is open closes first, this one's own included.
        HideTooltips();
        // Must come after HideTooltips: the other way round, the command would close the tooltip
        // that was just opened.
        OpenStackTooltip(cell, stack);
    };
    cell.GetOrAdd<ItemCell>().Show(stack.name, stack.face, {}, explain).SetCaption(fmt::format("x {}", stack.count));
}

void EquipmentScreenController::OnLateUpdate() {
    // One tooltip node serves all stacks, and nothing needs to be done while it is closed.
    if (!_stackTooltip.IsActiveSelf()) return;
    // The cell is held through a handle and checked anew each frame, because the grid may remove
    // or deactivate it while the tooltip is open.
    const Node* cell = _tooltipCell.Get();
    if (!cell || !cell->IsActiveInHierarchy()) return HideStackTooltip();
    // Placed again every frame, so that the tooltip stays with a cell that moves.
    PlaceStackTooltip(*cell);
}

void EquipmentScreenController::OpenStackTooltip(Node& cell, const Stack& stack) {
    _stackTooltip.Find<Label>("titleText").SetText(stack.title);
    Label& use = _stackTooltip.Find<Label>("descriptionText");
    use.SetText(stack.use);
    // The line is switched off when there is no text for it.
    use.GetNode().SetActive(!stack.use.empty());
    _tooltipCell = cell;
    _stackTooltip.SetActive(true);
    // Placed at once, so that it doesn't first appear over the cell of an earlier tap.
    PlaceStackTooltip(cell);
    // A growth still running from an earlier tap would go on changing the scale, so it is stopped
    // before the new one starts from 0.
    Tweens::Stop(_stackTooltip);
    _stackTooltip.SetScale(0);
    Tweens::Scale(_stackTooltip, 1.f, StackTooltipGrowSeconds).Eased(Ease::OutBack);
}

/// Over the middle of the cell, as far as the section leaves room; the arrow points at the cell all the same.
void EquipmentScreenController::PlaceStackTooltip(const Node& cell) {
    const Rect place = cell.WorldRect();
    const Rect room = GetNode().WorldRect();
    // Taken from the section and not from the tooltip, whose own scale starts at 0 as it grows;
    // the arrow's offset is divided by this value below.
    const float scale = GetNode().WorldScale().x;
    // The prefab says how far above the cell the bubble sits, and how far it keeps from the section's sides.
    const float lift = _stackTooltip.Source()->Float("data-lift");
    const float margin = _stackTooltip.Source()->Float("data-margin");
    // Half the tooltip's width and the margin, in world units. A width of 200 and a margin of 10
    // at scale 1 give 110.
    const float half = (_stackTooltip.Size().x / 2 + margin) * scale;
    // With a half of 110 in a room from 0 to 600, the middle may lie between 110 and 490. A cell
    // centred at 50 therefore gets its tooltip at 110.
    const float x = Clamp(place.Center().x, room.min.x + half, room.max.x - half);
    _stackTooltip.SetWorldPosition({x, place.max.y + lift * scale});
    Node& arrow = _stackTooltip.Find("arrow");
    // How far the arrow may move from the middle without leaving the tooltip: a width of 200 and
    // an arrow of 20 give 80. The lower bound of 0 keeps the range valid for a very narrow
    // tooltip.
    const float reach = std::max(0.f, _stackTooltip.Size().x / 2 - arrow.Size().x);
    // Undoes the shift made by the clamp, in the tooltip's own units. For a cell at 50 and a
    // tooltip at 110 the arrow goes to -60; a cell at 10 would ask for -100 and get -80.
    arrow.SetPosition({Clamp((place.Center().x - x) / scale, -reach, reach), arrow.Position().y});
}

void EquipmentScreenController::HideStackTooltip() {
    // Also called when no tooltip is open, from OnDisable or a command sent by others; it then
    // merely repeats the closed state.
    Tweens::Stop(_stackTooltip);
    _stackTooltip.SetActive(false);
    _tooltipCell = nullptr;
}

// Both callbacks lead back to this controller, which makes the change and shows the result.
void EquipmentScreenController::ShowDetails(const std::string& guid, bool showLevelButtons) {
    _deps.popups.Show<EquipmentItemDetailPopup>(
        {.itemGuid = guid,
         .showLevelButtons = showLevelButtons,
         .onLevelDownConfirmed = Bind(this, &EquipmentScreenController::OnLevelDownConfirmed),
         .onDowngradeConfirmed = Bind(this, &EquipmentScreenController::OnDowngradeConfirmed)});
}

void EquipmentScreenController::OnLevelDownConfirmed(const std::string& guid) {
    const auto item = _deps.repo.TryGetItemByGuid(guid);
    // The piece is looked up again by its guid, since it may have gone between the opening of the
    // popup and the confirmation.
    if (!item) return;
    // Read before the piece changes.
    const LevelCost cost = _deps.service.CalculateLevelRefund(*item);
    const EquipmentType slot = EquipmentUtil::GetSlot(_deps.tables.database.equipments, item->ItemId);
    // Any result but Success ends here without a popup, so a refund is never shown for a change
    // that wasn't made.
    if (_deps.service.TryLevelDown(guid) != LevelDownResult::Success) return;
    // The service has paid the refund; the popup shows it, also a tile that comes to nothing, and flies the coins and
    // scrolls to their places as it closes.
    std::vector<RewardItemData> shown{{.face = _deps.faces.Gear(item->ItemId, item->Rarity), .countsSingle = false}};
    // Coins first, then scrolls, behind the piece itself: the same order as in the preview the
    // player confirmed.
    for (const Reward& refund : {Reward::Coin(cost.coins), Reward::Scroll(slot, cost.scrolls)})
        shown.push_back(_deps.display.ToRewardItemData(refund));
    _deps.popups.Show<RewardPopup>(PopupKeys::RewardPopup,
                                   {.items = std::move(shown), .rewardCollectionService = &_deps.collection});
}

void EquipmentScreenController::OnDowngradeConfirmed(const std::string& guid) {
    const auto item = _deps.repo.TryGetItemByGuid(guid);
    // A missing piece and a rarity with no way down both end up as an empty value, so the one
    // check below covers them.
    const auto downgrade = item ? EquipmentUtil::CanDowngradeToBase(item->Rarity) : std::nullopt;
    if (!downgrade) return;
    const EquipmentType slot = EquipmentUtil::GetSlot(_deps.tables.database.equipments, item->ItemId);
    // The target rarity and the materials were worked out above from the rarity before the change;
    // asking again after it could give another answer.
    if (_deps.service.TryDowngrade(guid) != DowngradeResult::Success) return;
    // The materials are the service's to give; the popup only shows them.
    std::vector<RewardItemData> shown{
        {.face = _deps.faces.Gear(item->ItemId, downgrade->targetRarity), .countsSingle = false},
        {_deps.faces.Material(slot, downgrade->materialRarity), downgrade->materialCount}};
    // No collection service is handed over here, unlike after a level-down.
    _deps.popups.Show<RewardPopup>(PopupKeys::RewardPopup, {.items = std::move(shown)});
}

} // namespace vg
