/*
 * Puts an offer on three cards, with their reels, reroll buttons and auto-play countdown. Taps and
 * the countdown both go through `Answer`, which calls back only while the owner lives. Texts and
 * icons for the whole table are read in the constructor, so that `ShowItems` has little left to
 * load. `ShowItems` also chooses the card that auto-play would take, and the countdown looks that
 * index up only when it needs it. It may run several times in one showing, once per deal.
 */
#include "battle/levelups/choice/ItemSelectionPopup.h"

#include "base/math/Random.h"
#include "base/signals/Router.h"
#include "battle/levelups/choice/AutoPlayCountdown.h"
#include "combat/items/ItemGrants.h"
#include "config/tables/SheetDatabase.h"
#include "config/tuning/AutoPlayConfigSo.h"
#include "config/visuals/ItemVisuals.h"
#include "core/messages/AudioMessages.h"
#include "core/text/Loc.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

#include <algorithm>
#include <functional>

namespace vg {

namespace {

// The position in this list is the index passed to `onCardPressed`, so it must follow the order of
// the offer.
constexpr std::string_view CardNodes[] = {"card0", "card1", "card2"};

constexpr std::string_view AnimPopFine = "Popup_item_PopSlot_Fine";
constexpr std::string_view AnimPopRare = "Popup_item_PopSlot_Rare";
constexpr std::string_view AnimPopEpic = "Popup_item_PopSlot_Epic";
constexpr std::string_view AnimPopLegend = "Popup_item_PopSlot_Legend";
constexpr std::string_view AnimPopEndState = "Popup_item_PopSlot_EndState";

} // namespace

void ItemSkillView::UpdateView(const Item& item, const ItemCardText& text, std::span<const Item> allItems,
                               std::span<const std::string_view> iconsOnShow, CosmeticRandom& random) {
    ShowCard(text);

    // A decoy that is on another card, or was on one a moment ago, reads as an old card left behind: those roll by
    // only when the table has too few others.
    const std::string_view ownIcon = _icons.GetIconById(item.id);
    // Both lists are members and `clear` keeps their capacity, so later deals can fill them
    // without allocating.
    _decoyIcons.clear();
    _laterIcons.clear();
    for (const Item& other : allItems) {
        const std::string_view icon = _icons.GetIconById(other.id);
        // Leaves out the item itself and items without an icon, which would roll by as blanks.
        if (other.id == item.id || icon.empty()) continue;
        // Compares icons, not ids: a different item drawn with the same picture also counts as on
        // show.
        const bool onShow = icon == ownIcon || std::ranges::find(iconsOnShow, icon) != iconsOnShow.end();
        (onShow ? _laterIcons : _decoyIcons).push_back(icon);
    }
    random.Shuffle(_decoyIcons);
    random.Shuffle(_laterIcons);
    const auto decoys = Find("decoys").Children();
    for (std::size_t slot = 0; slot < decoys.size(); ++slot) {
        // The index into `_laterIcons`, held at 0 while decoys last so that the unsigned
        // subtraction can't wrap. With 6 slots, 4 decoys and 1 later icon, slots 0 to 3 take the
        // decoys, slot 4 the later icon and slot 5 the card's own.
        const std::size_t later = slot - std::min(slot, _decoyIcons.size());
        decoys[slot]->Get<Image>().SetSprite(slot < _decoyIcons.size()    ? _decoyIcons[slot]
                                             : later < _laterIcons.size() ? _laterIcons[later]
                                                                          : ownIcon);
    }
}

ItemSelectionPopup::ItemSelectionPopup(Node& node, Deps deps)
    : PopupBase(node),
      _deps(deps),
      _countdown(Find("autoSelectTimerPanel").Add<AutoPlayCountdown>()),
      _popAnimator(Find("cards").Get<Animator>()) {
    for (std::size_t index = 0; index < _cards.size(); ++index) {
        _cards[index] = &Find(CardNodes[index]).Add<ItemSkillView>();
        OnTap(CardNodes[index], [this, index] { Answer(Data().onCardPressed, static_cast<int>(index)); });
    }
    OnTap("rerollButton", [this] { Answer(Data().onRerollPressed); });
    OnTap("adRerollButton", [this] { Answer(Data().onAdRerollPressed); });
    OnTap("viewItemsButton", [this] { Answer(Data().onViewItemsPressed); });
    OnTap("skipAnimationButton", [this] { _popAnimator.Play(AnimPopEndState); });

    // A reel may roll by the icon of any item: read them all now rather than in the frame of a level-up.
    const ItemIconDatabaseSo& icons = Service<ItemIconDatabaseSo>();
    SpriteLibrary& sprites = Service<SpriteLibrary>();
    for (const Item& item : _deps.tables.items) sprites.Get(icons.GetIconById(item.id));
    _texts.reserve(_deps.tables.items.size());
    // Kept in table order, because `TextOf` finds a text by the item's position in the table.
    for (const Item& item : _deps.tables.items) _texts.push_back(ItemCardText::Of(item));
    for (ItemSkillView* card : _cards) card->MakeRoomFor(_texts);
    // Room for two full offers, 6 icons, which is the most that `ShowItems` keeps.
    _iconsOnShow.reserve(2 * _cards.size());
}

// An item inside the table is recognised by its address, and its offset is the index into
// `_texts`. Any other item is written to the single `_otherText`, so that reference holds its text
// only until the next such call.
const ItemCardText& ItemSelectionPopup::TextOf(const Item& item) {
    const std::span<const Item> table = _deps.tables.items;
    // The built-in `<` gives no specified order for pointers into different arrays; `std::less`
    // orders them all.
    const std::less<const Item*> before;
    if (!table.empty() && !before(&item, &table.front()) && !before(&table.back(), &item))
        return _texts[static_cast<std::size_t>(&item - table.data())];
    return _otherText = ItemCardText::Of(item);
}

void ItemSelectionPopup::OnShow(const ItemSelectionPopupData& data) {
    _deps.router.Publish(SetMusicVolumeEvent{AudioConstants::MusicDucked});
    // Clears away any earlier countdown and hides its panel, which then stays hidden unless
    // auto-play is on.
    _countdown.Cancel();
    ShowSubtitle(data.timerActive);
    if (data.timerActive) BeginCountdown();
}

void ItemSelectionPopup::ShowSubtitle(bool timerActive) {
    Find<Label>("subtitleText").SetText(Loc::Get(timerActive ? "Bargain/AutoSelectIn" : "Gameplay/ChooseANewItem"));
}

void ItemSelectionPopup::StartAutoPlay() {
    // `IsShowing` is tested first, so `Data` is touched only during a showing. The exchange
    // records auto-play as on and makes a second call do nothing.
    if (!IsShowing() || std::exchange(Data().timerActive, true)) return;
    ShowSubtitle(true);
    BeginCountdown();
}

void ItemSelectionPopup::BeginCountdown() {
    // Target and press read `_autoSelectIndex` when called, so after a reroll they mean the new
    // best card. `setBackAfterTouch` stays false: a touch during the shown press calls it off, and
    // the clock waits until a reroll or a released hold sets it back.
    _countdown.Begin({.name = "[CardSelectionAction] Auto-select",
                      .delay = _deps.autoPlay.autoSelectDelaySeconds,
                      .interactedDelay = _deps.autoPlay.autoSelectInteractedDelaySeconds,
                      .target = [this]() -> Node& { return _cards[_autoSelectIndex]->GetNode(); },
                      .press = [this] { Answer(Data().onCardPressed, static_cast<int>(_autoSelectIndex)); }});
}

void ItemSelectionPopup::OnBeforeHide() {
    _countdown.Cancel();
    _deps.router.Publish(RestoreMusicVolumeEvent{});
}

void ItemSelectionPopup::ShowItems(std::span<const Item* const> items) {
    // More items than cards are cut off, and an empty offer returns before `front` and the minimum
    // below, which need at least one item.
    items = items.first(std::min(items.size(), _cards.size()));
    if (items.empty()) return;
    // The icons of the offer that the cards showed until now, then those of this one.
    _iconsOnShow.erase(_iconsOnShow.begin(), _iconsOnShow.end() - static_cast<std::ptrdiff_t>(_lastOfferSize));
    // All icons of the offer are listed before the first card is updated, so each reel knows its
    // neighbours. After two deals of 3 the list holds 6; a third deal drops the oldest 3 first.
    for (const Item* item : items) _iconsOnShow.push_back(Service<ItemIconDatabaseSo>().GetIconById(item->id));
    _lastOfferSize = items.size();
    // A card that this offer doesn't fill would show an item of an earlier one, which can't be taken.
    for (std::size_t index = 0; index < _cards.size(); ++index) {
        _cards[index]->GetNode().SetActive(index < items.size());
        if (index < items.size())
            _cards[index]->UpdateView(*items[index], TextOf(*items[index]), _deps.tables.items, _iconsOnShow,
                                      _deps.random);
    }
    // The lowest priority value wins, and the leftmost card on a tie: 5, 2, 2 gives index 1.
    _autoSelectIndex = static_cast<std::size_t>(
        std::ranges::min_element(items, {}, [](const Item* item) { return item->autoSelectionPriority; }) -
        items.begin());

    // The first item's quality sets the particles and the animation for the whole offer.
    const ItemRarity rarity = GetRarityFromQuality(items.front()->quality);
    Find<ParticleEmitter>("itemParticle").Settings().colorOverLife = _deps.gradients.GetGradient(rarity);
    _popAnimator.Play(ByItemRarity(rarity, AnimPopFine, AnimPopRare, AnimPopEpic, AnimPopLegend));
}

void ItemSelectionPopup::ShowRerolls(const RerollOffer& offer) {
    Find("rerollButton").SetActive(offer.rerollCount > 0);
    // Written even when the button is hidden, so the label is already current whenever it shows.
    Find<Label>("rerollButton").SetText(Loc::Format("ItemSelection/Reroll_2", offer.rerollCount));
    Find("adRerollButton").SetActive(offer.showAdReroll);
    Find<Button>("adRerollButton").SetInteractable(offer.adRerollInteractable);
}

} // namespace vg
