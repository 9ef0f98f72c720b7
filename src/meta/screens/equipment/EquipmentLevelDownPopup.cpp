/*
 * Shows what a piece of gear would give back if it were levelled down or downgraded, and passes
 * the player's choice on to whoever opened the popup. The selected tab is the only mode state:
 * Refresh, LogPreview, Confirm and Outcome each ask IsLevelDown again instead of keeping a copy.
 * OnShow picks the tab, then Refresh takes the tile list from Outcome and decides from whether it
 * is empty which panel is seen. Nothing here changes the piece; Confirm only calls the opener's
 * callback with the guid.
 */
#include "meta/screens/equipment/EquipmentLevelDownPopup.h"

#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"
#include "config/tables/SheetDatabaseSo.h"
#include "core/text/Loc.h"
#include "core/text/NumberFormatter.h"
#include "engine/ui/Label.h"
#include "meta/kit/rewards/RewardDisplayService.h"
#include "meta/kit/rewards/RewardItemView.h"
#include "meta/kit/visuals/ItemCard.h"
#include "meta/kit/visuals/ItemFaces.h"
#include "meta/services/equipment/EquipmentService.h"
#include "platform/analytics/UIAnalytics.h"

#include <fmt/format.h>

namespace vg {
namespace {

constexpr auto EquipmentLevelDownConfirmTap = UIAnalytics::Tap::Quiet("equipment_level_down_confirm");
constexpr auto EquipmentLevelDownCloseTap = UIAnalytics::Tap::Quiet("equipment_level_down_close");
constexpr auto EquipmentDowngradeConfirmTap = UIAnalytics::Tap::Quiet("equipment_downgrade_confirm");

// Localisation keys rather than finished texts; Refresh looks them up with Loc::Get on every pass.
struct ModeTexts {
    const char* title;
    const char* confirm;
    const char* impossible;
};
constexpr ModeTexts LevelDownTexts{"EquipmentLevelDown/ItemLevelDown", "Common/LevelDown",
                                   "EquipmentLevelDown/ThisEquipmentIsAlreadyAt"};
constexpr ModeTexts DowngradeTexts{"Equipment/Downgrade/Title", "EquipmentLevelDown/Downgrade",
                                   "Equipment/Downgrade/AtBaseRarity"};

constexpr Color ImpossibleColor{1, 0, 0, 1};

void Track(UIAnalytics::Tap tap) { UIAnalytics::Track(UIAnalytics::Screen::Equipment, tap); }

} // namespace

EquipmentLevelDownPopup::EquipmentLevelDownPopup(Node& node, Deps deps)
    : PopupBase(node), _deps(deps), _tabs(Find("tabs").Add<EnumTabController<EquipmentLevelDownMode>>()) {
    _tabs.AddTab(EquipmentLevelDownMode::LevelDown, "levelDownTabButton")
        .AddTab(EquipmentLevelDownMode::Downgrade, "downgradeTabButton");
    // Outcome depends on the mode, so a tab change has to rebuild the whole popup, not only its
    // titles.
    Listen(_tabs.OnTabSelected, [this] { Refresh(); });
    OnTap("backgroundButton", [this] { OnClosePressed(); });
    OnTap("confirmButton", [this] { Confirm(); });
}

void EquipmentLevelDownPopup::OnClosePressed() {
    Track(EquipmentLevelDownCloseTap);
    Hide();
}

void EquipmentLevelDownPopup::OnShow(const EquipmentLevelDownPopupData& data) {
    // Level 1 is the floor, so there is nothing to refund there. With showLevelDownTab on, a piece
    // at level 5 opens on LevelDown, while one at level 1 opens on Downgrade.
    const bool canLevelDown = data.showLevelDownTab && data.item.Level > 1;
    // The tabs are shown only if both ways are open. With one way or none, the selection below
    // still sets the mode that the rest of the popup reads.
    _tabs.GetNode().SetActive(canLevelDown && EquipmentUtil::CanDowngradeToBase(data.item.Rarity));
    _tabs.Select(canLevelDown ? EquipmentLevelDownMode::LevelDown : EquipmentLevelDownMode::Downgrade);
    Refresh();
}

void EquipmentLevelDownPopup::Refresh() {
    const ModeTexts& texts = IsLevelDown() ? LevelDownTexts : DowngradeTexts;
    // Built once per refresh, so that the panels, the tiles and the log below all agree on whether
    // there is anything to give back.
    const std::vector<RewardItemData> outcome = Outcome();
    Find<Label>("titleText").SetText(Loc::Get(texts.title));
    Find<Label>("confirmButton").SetText(Loc::Get(texts.confirm));
    // Nothing to give back is said in red, in place of the outcome and the confirm button.
    auto& impossible = Find<Label>("disabledStateText");
    // The text is cleared when there is an outcome, so that a message from an earlier tab doesn't
    // linger.
    impossible.SetText(outcome.empty() ? Loc::Get(texts.impossible) : std::string());
    impossible.SetColor(outcome.empty() ? ImpossibleColor : Color{1, 1, 1, 1});
    Find("disabledStatePanel").SetActive(outcome.empty());
    Find("confirmButton").SetActive(!outcome.empty());
    Find("resultPanel").SetActive(!outcome.empty());

    const EquipmentItemData& item = Data().item;
    ItemCard& before = Find("currentCard").GetOrAdd<ItemCard>();
    before.Show(_deps.faces.Gear(item.ItemId, item.Rarity));
    const std::vector<RewardItemView*> tiles = ShowRewardTiles(Find("tiles"), outcome);
    // The materials that come back are counted without a space.
    if (!IsLevelDown() && tiles.size() == outcome.size() && outcome.size() > 1)
        tiles[1]->GetNode().GetInChildren<ItemCard>().SetCaption(fmt::format("x{}", outcome[1].amount));
    // A level-down outcome has exactly three entries, so matching sizes make the fixed indices 0,
    // 1 and 2 valid.
    if (IsLevelDown() && tiles.size() == outcome.size()) {
        before.ShowTopRightLevel(item.Level);
        tiles[0]->GetNode().GetInChildren<ItemCard>().ShowTopRightLevel(Loc::Get("EquipmentLevelDown/Lvl1"));
        // The coins and the scrolls that come back.
        for (std::size_t refund : {1u, 2u})
            tiles[refund]->GetNode().GetInChildren<ItemCard>().SetCaption(
                "x " + NumberFormatter::ToCompact(outcome[refund].amount));
    }
    // LogPreview relies on this check: in downgrade mode a non-empty outcome means that
    // CanDowngradeToBase gave a value.
    if (!outcome.empty()) LogPreview();
}

void EquipmentLevelDownPopup::LogPreview() const {
    const EquipmentItemData& item = Data().item;
    if (IsLevelDown()) {
        const LevelCost refund = _deps.service.CalculateLevelRefund(item);
        GameLogger::Log("UI",
                        "[EquipmentLevelDownPopup] Level Down: {0} Lvl.{1} → Lvl.1 | Refund: {2} coins, {3} scrolls",
                        item.ItemId, item.Level, refund.coins, refund.scrolls);
        return;
    }
    // Dereferenced below without a check, so this may be called in downgrade mode only when
    // Outcome isn't empty.
    const auto downgrade = EquipmentUtil::CanDowngradeToBase(item.Rarity);
    GameLogger::Log("UI", "[EquipmentLevelDownPopup] Downgrade: {0} {1} Lvl.{2} → {3} | Refund: {4}x {5} material",
                    item.ItemId, EnumName(item.Rarity), item.Level, EnumName(downgrade->targetRarity),
                    downgrade->materialCount, EnumName(downgrade->materialRarity));
}

void EquipmentLevelDownPopup::Confirm() {
    // Read once, so that the tracked tap and the chosen callback belong to the same mode.
    const bool levelDown = IsLevelDown();
    Track(levelDown ? EquipmentLevelDownConfirmTap : EquipmentDowngradeConfirmTap);
    // The callback and the guid are captured as copies, so the answer doesn't depend on the
    // popup's data still being there when it runs. An empty callback is skipped.
    Answer([confirmed = levelDown ? Data().onLevelDownConfirmed : Data().onDowngradeConfirmed,
            guid = Data().item.ItemGuid] {
        if (confirmed) confirmed(guid);
    });
}

EquipmentType EquipmentLevelDownPopup::SlotOf(const EquipmentItemData& item) const {
    return EquipmentUtil::GetSlot(_deps.tables.database.equipments, item.ItemId);
}

RewardItemData EquipmentLevelDownPopup::PieceAt(EquipmentRarity rarity) const {
    return {.face = _deps.faces.Gear(Data().item.ItemId, rarity), .countsSingle = false};
}

std::vector<RewardItemData> EquipmentLevelDownPopup::Outcome() const {
    const EquipmentItemData& item = Data().item;
    const EquipmentType slot = SlotOf(item);
    if (IsLevelDown()) {
        const LevelCost refund = _deps.service.CalculateLevelRefund(item);
        // The order is fixed: the piece, the coins, the scrolls. Refresh puts the level on tile 0
        // and the amounts on tiles 1 and 2 by index, so a change here must be made there too.
        return {PieceAt(item.Rarity), _deps.display.ToRewardItemData(Reward::Coin(refund.coins)),
                _deps.display.ToRewardItemData(Reward::Scroll(slot, refund.scrolls))};
    }
    const auto downgrade = EquipmentUtil::CanDowngradeToBase(item.Rarity);
    // An empty list is the signal for "impossible", which makes Refresh show the red text and hide
    // the confirm button.
    if (!downgrade) return {};
    // The piece comes first and the materials second; Refresh captions the materials by index 1.
    return {PieceAt(downgrade->targetRarity),
            {_deps.faces.Material(slot, downgrade->materialRarity), downgrade->materialCount}};
}

} // namespace vg
