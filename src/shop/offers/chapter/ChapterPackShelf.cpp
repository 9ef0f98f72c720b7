/*
 * Shows the chapter packs as cards in a pager and sells them. Changes to the player or the
 * inventory lead to RefreshDataState, which builds the cards if needed, redraws them and hides the
 * whole shelf when none is available. A page is a place among the available cards only, whereas a
 * card's packIndex points into the configured list, so the two must not be mixed. Page turns go
 * through SnapToPage, which either jumps or sets a target for OnUpdate to glide to.
 */
#include "shop/offers/chapter/ChapterPackShelf.h"

#include "base/container/Handler.h"
#include "base/log/GameLogger.h"
#include "base/math/Random.h"
#include "base/signals/Router.h"
#include "core/boot/BootListeners.h"
#include "core/messages/OverlayMessages.h"
#include "core/messages/ShopMessages.h"
#include "core/text/Loc.h"
#include "core/text/NumberFormatter.h"
#include "data/player/InventoryDataRepo.h"
#include "data/player/PlayerDataRepo.h"
#include "engine/scene/PrefabElement.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/ScrollView.h"
#include "meta/kit/rewards/RewardDisplayService.h"
#include "meta/kit/rewards/RewardHandlers.h"
#include "meta/kit/rewards/RewardItemView.h"
#include "meta/services/rewards/RewardFactory.h"
#include "platform/analytics/UIAnalytics.h"
#include "shop/offers/chapter/ChapterPackConfig.h"
#include "shop/offers/chapter/ChapterPackService.h"
#include "shop/store/IapService.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace vg {
namespace {

constexpr std::string_view Tag = "SHOP";
constexpr int ShownRewards = 4;
constexpr int Backgrounds = 6;

} // namespace

ChapterPackShelf::ChapterPackShelf(Node& node, Deps deps)
    : Behaviour(node), _deps(std::move(deps)), _pager(Find<ScrollView>("pager")) {
    _pager.SetDirectionBias(DirectionBias);
    _pager.SetDragThresholdPixels(DragThresholdPixels);
    Listen(_pager.OnDragStarted, [this] {
        // Drops a glide still under way, which OnUpdate would otherwise keep pulling against the
        // drag.
        _snapTarget.reset();
        _dragStartOffset = _pager.Offset();
    });
    Listen(_pager.OnDragEnded, [this] { SnapToNearestPage(); });
    // Also while the shelf is hidden, since a change may bring a pack out.
    Keep(_deps.router.Subscribe<GameReadyCommand>([this] { RefreshDataState(); }));
    Listen(_deps.inventory.OnDataChanged, [this] { RefreshDataState(); });
    Listen(_deps.player.OnDataChanged, [this] { RefreshDataState(); });
    RefreshDataState();
}

// The prices come a little after the shop opens.
void ChapterPackShelf::UpdateStoreState() {
    // The flag is touched only once the products are in, so repeated calls redraw the cards for
    // their prices a single time.
    if (_deps.store.ProductsFetched() && !std::exchange(_wasIapInitialized, true)) RefreshDataState();
}

void ChapterPackShelf::EnsureCardsBuilt() {
    const auto packs = _deps.packs.GetPacks();
    // Cards hold an index rather than a pack, so only a change in the number of packs calls for
    // new ones; DrawCard picks up the rest.
    if (_cards.size() == packs.size()) return;
    for (const Card& card : _cards) card.node->Destroy();
    _cards.clear();
    Node& content = _pager.Content();
    // Built from the last pack to the first: of six packs, the one at index 5 becomes the first
    // card.
    for (int index = static_cast<int>(packs.size()) - 1; index >= 0; --index) {
        Node& node = content.Instantiate("shop/chapter_pack_card");
        node.SetName(fmt::format("chapterPack{}", index + 1));
        Listen(node.Find<Button>("buyButton").OnClick, [this, index] { return Buy(index); });
        _cards.push_back({&node, index});
    }
}

void ChapterPackShelf::RefreshDataState() {
    _hasAvailablePacks = false;
    if (_deps.packs.IsFeatureEnabled()) {
        EnsureCardsBuilt();
        for (std::size_t position = 0; position < _cards.size(); ++position) {
            DrawCard(_cards[position], static_cast<int>(position) + 1);
            _hasAvailablePacks |= _cards[position].isAvailable;
        }
    }
    GetNode().SetActive(_hasAvailablePacks);
}

void ChapterPackShelf::DrawCard(Card& card, int number) {
    // RefreshDataState has just matched the cards to the packs, which keeps this index in range.
    // Call EnsureCardsBuilt first from anywhere else.
    const PackTierConfig& pack = _deps.packs.GetPacks()[card.packIndex];
    card.isAvailable = _deps.packs.IsPackUnlocked(pack.sku) && !_deps.packs.IsPackPurchased(pack.sku) &&
                       _deps.packs.IsIndexInSegmentFilterRange(card.packIndex);
    Node& node = *card.node;
    node.SetActive(card.isAvailable);
    if (!card.isAvailable) return;
    node.Find<Label>("titleText").SetText(Loc::Format("Shop/VeilgatePack_2", NumberFormatter::ToRoman(number)));
    node.Find<Label>("valueText").SetText(Loc::Format("Common/Value", pack.visibleValue));
    node.Find<Label>("buyButton/label").SetText(_deps.store.GetProductPrice(pack.sku));
    const auto& backgrounds = node.Find("backgrounds").Children();
    // Shows one background and hides the others, starting over after the last: the pack at index 7
    // takes 7 % 6 = 1.
    for (std::size_t index = 0; index < backgrounds.size(); ++index)
        backgrounds[index]->SetActive(index == static_cast<std::size_t>(card.packIndex % Backgrounds));
    std::vector<Reward> rewards = _deps.rewards.Create(pack.rewards);
    // Shortens the tiles only; the purchase still grants the pack's full list.
    if (rewards.size() > ShownRewards) rewards.resize(ShownRewards);
    ShowRewardTiles(node.Find("rewards"), _deps.display.ToRewardItemDataList(rewards));
}

Task<> ChapterPackShelf::Buy(int packIndex) {
    const auto packs = _deps.packs.GetPacks();
    if (packIndex < 0 || packIndex >= std::ssize(packs)) co_return;
    // A copy, so that the name outlives the wait for the store whatever happens to the section
    // meanwhile.
    const std::string sku = packs[packIndex].sku;
    if (sku.empty()) {
        GameLogger::LogError(Tag, "[ChapterPackHandler] Invalid pack SKU for card {0}", packIndex);
        co_return;
    }
    // Tested again at the tap, since the card shows how things stood when it was last drawn.
    if (!_deps.packs.IsPackUnlocked(sku)) {
        _deps.router.Publish(
            ShowInsufficientCurrencyCommand{CollectableIconType::Gem, 0, Loc::Get("Shop/ThisPackIsNotYet")});
        co_return;
    }
    if (_deps.packs.IsPackPurchased(sku)) {
        _deps.router.Publish(ShowGlobalInfoCommand{Loc::Get("Shop/YouAlreadyOwnThisPack")});
        co_return;
    }
    UIAnalytics::Track(UIAnalytics::Screen::Shop, UIAnalytics::Tap::Sent(fmt::format("ChapterPack{}", packIndex + 1)));
    GameLogger::Log(Tag, "[ChapterPackHandler] Initiating purchase for pack: {0}", sku);
    const PurchaseResult result = co_await _deps.store.Purchase(sku);
    if (!result) co_return;
    GameLogger::Log(Tag, "[ChapterPackHandler] Purchase successful: {0}", sku);
    // Comes before the rewards are handed on, so that the bought card has already left the shelf.
    RefreshDataState();
    if (!result.rewards.empty()) _deps.rewardHandler.Execute(result.rewards);
}

std::vector<ChapterPackShelf::Card*> ChapterPackShelf::Pages() {
    std::vector<Card*> pages;
    for (Card& card : _cards)
        if (card.isAvailable) pages.push_back(&card);
    return pages;
}

void ChapterPackShelf::SnapToSegmentedPack() {
    if (!_hasAvailablePacks) return;
    const auto [first, last] = _deps.packs.GetOpeningRange();
    // Holds pages, picked by their pack index. With packs 4, 2 and 1 on show and a range of 1 to
    // 2, the candidates are pages 1 and 2. When nothing falls in the range, the shelf opens on its
    // first page.
    std::vector<int> candidates;
    const std::vector<Card*> pages = Pages();
    for (int page = 0; page < std::ssize(pages); ++page)
        if (first <= pages[page]->packIndex && pages[page]->packIndex <= last) candidates.push_back(page);
    SnapToPage(candidates.empty() ? 0 : candidates[_deps.random.Range(0, static_cast<int>(candidates.size()))], true);
}

void ChapterPackShelf::SnapToPage(int page, bool instant) {
    const std::vector<Card*> pages = Pages();
    if (pages.empty()) return;
    // Cards may just have been shown or hidden, so the layout has to be brought up to date before
    // an offset is measured from it.
    RebuildLayout(GetNode());
    // The page is clamped here, so callers may pass one beyond either end.
    const float offset = _pager.OffsetShowing(*pages[std::clamp(page, 0, static_cast<int>(pages.size()) - 1)]->node);
    _snapTarget.reset();
    if (instant)
        _pager.SetOffset(offset);
    else if (_pager.Extent() > 0)
        _snapTarget = std::clamp(offset, 0.f, _pager.Extent());
}

void ChapterPackShelf::OnUpdate() {
    if (!_snapTarget) return;
    const float left = *_snapTarget - _pager.Offset();
    // Each frame covers a share of what is left, so the glide slows down: with 200 to go and a
    // share of 0.1 it moves 20, then 18. The cap of 1 keeps a long frame from overshooting.
    const float step = left * std::clamp(UnscaledDeltaTime() * SnapSpeed, 0.f, 1.f);
    // Near enough, it lands exactly on the target and clears it; the shrinking steps alone would
    // hardly ever get there.
    if (std::abs(left - step) < SnapThreshold * _pager.Extent()) {
        _pager.SetOffset(*std::exchange(_snapTarget, std::nullopt));
        return;
    }
    _pager.SetOffset(_pager.Offset() + step);
}

// A drag that carries a card more than a share of its width turns the page that way.
void ChapterPackShelf::SnapToNearestPage() {
    // The distance from one card's start to the next, which turns an offset into a page with a
    // fraction.
    const float step = ItemWidth + Find("pager/content").Source()->Float("gap", 0);
    const float fraction = _pager.Offset() / step;
    const float moved = _dragStartOffset < 0 ? 0 : _pager.Offset() - _dragStartOffset;
    // Were SnapBias 0.2, a drag from page 1 on to 1.25 would give floor(2.05) = 2, but one to 1.15
    // floor(1.95) = 1. Going back from page 2 to 1.75 gives floor(1.95) = 1. With a negative start
    // offset there is no direction to go by, and the nearest page wins.
    const int page = _dragStartOffset < 0 ? static_cast<int>(std::nearbyint(fraction))
                     : moved > 0          ? static_cast<int>(std::floor(fraction + (1 - SnapBias)))
                                          : static_cast<int>(std::floor(fraction + SnapBias));
    SnapToPage(page, false);
}

} // namespace vg
