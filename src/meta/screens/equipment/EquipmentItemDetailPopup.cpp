/*
 * Shows one piece of gear, found by its guid, and lets the player level it up, equip it or take
 * its levels back. The popup keeps no copy of the item: each action and each redraw looks it up
 * again, so the item may change or vanish while the popup is open. Changes go through the
 * equipment service, and `Refresh` redraws when the equipment or inventory data reports a change.
 * Taking levels back is left to a second popup, whose answer is handed to this popup's opener.
 */
#include "meta/screens/equipment/EquipmentItemDetailPopup.h"

#include "config/tables/EquipmentRows.h"
#include "config/tables/SheetDatabaseSo.h"
#include "core/messages/AudioMessages.h"
#include "core/messages/OverlayMessages.h"
#include "core/text/Loc.h"
#include "core/text/NumberFormatter.h"
#include "data/loadout/EquipmentDataRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/kit/items/ItemDescriber.h"
#include "meta/kit/items/ItemDetailBody.h"
#include "meta/kit/visuals/EquipmentVisualConfig.h"
#include "meta/screens/equipment/EquipmentLevelDownPopup.h"
#include "meta/screens/loadout/EquipmentTabMessages.h"
#include "meta/services/equipment/EquipmentService.h"
#include "platform/analytics/UIAnalytics.h"
#include "ui/popups/CloseForShop.h"
#include "ui/popups/PopupLoader.h"
#include "ui/widgets/Skins.h"

#include <fmt/format.h>

namespace vg {
namespace {

constexpr auto EquipmentUpgradeTap = UIAnalytics::Tap::Quiet("equipment_upgrade");
constexpr auto EquipmentMaxUpgradeTap = UIAnalytics::Tap::Quiet("equipment_max_upgrade");
constexpr auto EquipmentEquipTap = UIAnalytics::Tap::Quiet("equipment_equip");
constexpr auto EquipmentUnequipTap = UIAnalytics::Tap::Quiet("equipment_unequip");
constexpr auto EquipmentRecycleTap = UIAnalytics::Tap::Quiet("equipment_recycle");
constexpr auto EquipmentDetailCloseTap = UIAnalytics::Tap::Quiet("equipment_detail_close");

void Track(UIAnalytics::Tap tap) { UIAnalytics::Track(UIAnalytics::Screen::Equipment, tap); }

// Red means that the player holds too little: 50 held against a cost of 80 is red, while 80
// against 80 is white, since an exact match is enough.
std::string CostText(std::int64_t held, int cost) {
    return fmt::format("<color={}>{}</color> / {}", held < cost ? "red" : "white", NumberFormatter::ToCompact(held),
                       NumberFormatter::ToCompact(cost));
}

} // namespace

EquipmentItemDetailPopup::EquipmentItemDetailPopup(Node& node, Deps deps)
    : PopupBase(node), _deps(deps), _body(node.Add<ItemDetailBody>()) {
    OnTap("backgroundButton", [this] { OnClosePressed(); });
    OnTap("levelUpButton", [this] { LevelUp(false); });
    OnTap("maxLevelUpButton", [this] { LevelUp(true); });
    OnTap("equipButton", [this] { ToggleEquipped(); });
    OnTap("recycleButton", [this] { OfferLevelDown(); });
    // Both sources are needed: the item and the scrolls come from the equipment data, the coins
    // from the inventory.
    Listen(_deps.repo.OnDataChanged, [this] { Refresh(); });
    Listen(_deps.inventory.OnDataChanged, [this] { Refresh(); });
    Keep(CloseForShop(_deps.router, *this));
}

void EquipmentItemDetailPopup::OnClosePressed() {
    Track(EquipmentDetailCloseTap);
    Hide();
}

// Redraws everything from the current data. The data signals also arrive while the popup is
// hidden, and those are ignored. An item that is gone, or that the describer doesn't know, closes
// the popup.
void EquipmentItemDetailPopup::Refresh() {
    if (!IsShowing()) return;
    const auto item = _deps.repo.TryGetItemByGuid(Data().itemGuid);
    const auto details = item ? _deps.describer.Gear(item->ItemId, item->Rarity) : std::nullopt;
    if (!details) return Hide();
    _body.Show(*details);

    const bool fromSlot = Data().showLevelButtons;
    // Levels are offered only when the opener asked for them and there is room left. At level 9 of
    // 10 the costs and both buttons show; at 10 of 10 the text about the maximum takes their
    // place; without the opener's flag neither appears.
    const bool offersLevels = fromSlot && details->level->current < details->level->max;
    for (const char* part : {"costs", "levelUpButton", "maxLevelUpButton"}) Find(part).SetActive(offersLevels);
    Find("maxLevelReachedText").SetActive(fromSlot && !offersLevels);
    // There must be something to take back. A plus level is enough from anywhere, but ordinary
    // levels count only with the opener's flag: an item at level 5 without a plus gets the button
    // with the flag and not without it.
    Find("recycleButton").SetActive(details->face.plusLevel > 0 || (fromSlot && item->Level > 1));
    // The pointer is used unchecked, so each item that the describer knows must also have a row in
    // the equipment table.
    ShowCosts(*EquipmentUtil::FindEquipmentConfig(_deps.tables.database.equipments, item->ItemId),
              details->level->current);

    using enum ButtonColorPreset;
    // Only the colors follow from this. The tap handlers don't check it, so a tap on a gray button
    // still makes an attempt, whose failure tells the player what is lacking.
    const bool canPay = _deps.service.CanItemLevelUp(*item);
    SetButtonSkin(Find("levelUpButton"), canPay ? Yellow : Gray);
    SetButtonSkin(Find("maxLevelUpButton"), canPay ? Green : Gray);
    SetButtonSkin(Find("equipButton"), item->IsEquipped ? Blue : Yellow);
    Find<Label>("equipButton").SetText(Loc::Get(item->IsEquipped ? "Common/Unequip" : "Common/Equip"));
}

// The cost is looked up by the item's current level, in the table for its type, while the scrolls
// depend on its slot. A level without a row shows a cost of 0, which is never red unless the
// amount held is negative.
void EquipmentItemDetailPopup::ShowCosts(const EquipmentConfig& config, int level) {
    using namespace EquipmentUtil;
    const EquipmentStats* row = GetStatsForLevel(level, GetStatsArrayForType(config.type, _deps.tables.database));
    Find<Label>("coinText").SetText(CostText(_deps.inventory.GetData().coins, row ? row->coinCost : 0));
    Find<Label>("scrollText").SetText(CostText(_deps.repo.GetScrollCount(config.slot), row ? row->scrollCost : 0));
    Find<Image>("scrollIcon").SetSprite(_deps.visuals.GetScrollIcon(config.slot));
}

// The first attempt is made either way, and the longer tap repeats it until the service refuses.
// If three levels can be paid for, the fourth call fails and ends the loop. Only the first result
// decides what the player sees, so that tap celebrates once and the final refusal goes
// unexplained.
void EquipmentItemDetailPopup::LevelUp(bool asFarAsPossible) {
    Track(asFarAsPossible ? EquipmentMaxUpgradeTap : EquipmentUpgradeTap);
    const LevelUpResult first = _deps.service.TryLevelUp(Data().itemGuid);
    for (LevelUpResult last = first; asFarAsPossible && last == LevelUpResult::Success;)
        last = _deps.service.TryLevelUp(Data().itemGuid);
    // Comes after the last attempt, so one tap flushes once however many levels it gained.
    _deps.service.FlushLevelUpAnalytics();
    first == LevelUpResult::Success ? Celebrate() : Explain(first);
}

void EquipmentItemDetailPopup::Celebrate() {
    Find<Animator>("detailHeader").Play("levelUp");
    Find<ParticleEmitter>("levelUpBurst").Play();
    _deps.router.Publish(PlayUiSfxEvent{UiSfxId::RewardEarn});
}

// Only missing coins and missing scrolls are explained; any other failure passes in silence.
void EquipmentItemDetailPopup::Explain(LevelUpResult failure) const {
    if (failure == LevelUpResult::InsufficientCoins)
        _deps.router.Publish(ShowInsufficientCurrencyCommand{
            .currencyType = CollectableIconType::Coin, .context = Loc::Get("EquipmentItemDetail/EquipmentUpgrade")});
    else if (failure == LevelUpResult::InsufficientScrolls)
        _deps.router.Publish(ShowGlobalInfoCommand{Loc::Get("EquipmentItemDetail/NotEnoughScrolls")});
}

// The popup closes first, whatever comes of the change, so the guid is read from `Data()` after
// `Hide` and has to remain there. The tap is tracked even if the service then refuses, but an
// event is published only on success.
void EquipmentItemDetailPopup::ToggleEquipped() {
    Hide();
    const auto item = _deps.repo.TryGetItemByGuid(Data().itemGuid);
    if (!item) return;

    const EquipmentType slot = EquipmentUtil::GetSlot(_deps.tables.database.equipments, item->ItemId);
    Track(item->IsEquipped ? EquipmentUnequipTap : EquipmentEquipTap);
    if (item->IsEquipped) {
        if (_deps.service.TryUnequip(item->ItemGuid) == UnequipResult::Success)
            _deps.router.Publish(EquipmentUnequippedEvent{slot});
    } else if (const auto equipped = _deps.service.TryEquip(item->ItemGuid); equipped.result == EquipResult::Success) {
        // The second value tells whether another item had to leave the slot: an empty replaced
        // guid means that the slot was free.
        _deps.router.Publish(EquipmentEquippedEvent{slot, !equipped.replacedItemGuid.empty()});
    }
}

void EquipmentItemDetailPopup::OfferLevelDown() {
    Track(EquipmentRecycleTap);
    const auto item = _deps.repo.TryGetItemByGuid(Data().itemGuid);
    if (!item) return;
    // This popup passes the answer on to its own opener, and goes.
    using Answer = std::function<void(const std::string&)> EquipmentItemDetailPopupData::*;
    // Builds one callback for either answer, with a member pointer choosing which of the opener's
    // callbacks to use. That callback is looked up when the answer arrives, not when the second
    // popup opens.
    const auto passOn = [this](Answer answer) {
        return Bind([this, answer](const std::string& guid) {
            // A copy, so the function being called stays alive even if the opener replaces this
            // popup's data during the call. The opener may leave it empty, and then the popup only
            // hides.
            const auto confirmed = Data().*answer;
            if (confirmed) confirmed(guid);
            Hide();
        });
    };
    _deps.popups.Show<EquipmentLevelDownPopup>({*item, Data().showLevelButtons,
                                                passOn(&EquipmentItemDetailPopupData::onLevelDownConfirmed),
                                                passOn(&EquipmentItemDetailPopupData::onDowngradeConfirmed)});
}

} // namespace vg
