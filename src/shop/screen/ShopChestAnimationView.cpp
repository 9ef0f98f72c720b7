/*
 * Plays the opening of a chest as a chain of coroutines, one prize at a time, and ends on a
 * summary when there are several. ShowResults takes a session and Begin starts its reveal, held in
 * _reveal so that a skip or a new session can replace it. Taps reach the running reveal through
 * two members: _opening names the clip a tap may cut short, and _tapQueued lets WaitForTap go on.
 * The open-more button appears at the end and calls back into whoever supplied the session.
 */
#include "shop/screen/ShopChestAnimationView.h"

#include "base/Guard.h"
#include "base/signals/Router.h"
#include "base/tasks/Scheduler.h"
#include "config/tables/EquipmentRows.h"
#include "config/tables/RuneRows.h"
#include "config/tables/SheetDatabaseSo.h"
#include "core/messages/AudioMessages.h"
#include "core/text/Loc.h"
#include "core/text/LocKeys.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/kit/rewards/RewardDisplayService.h"
#include "meta/kit/rewards/RewardItemView.h"
#include "meta/kit/visuals/RarityPalette.h"
#include "meta/model/items/EquipmentUtil.h"
#include "meta/model/items/RuneUtil.h"
#include "meta/model/rewards/RewardKinds.h"
#include "shop/screen/ShopScreenMessages.h"

namespace vg {
namespace {

/// Keeps a hasty double tap from passing over a prize.
constexpr float TapDelay = 0.3f;
constexpr float CardStartScale = 1.8f;
// With a tenth of a second before each card and this long for the last to settle, ten cards take
// 10 x 0.1 + 0.25 = 1.25 seconds.
constexpr float CardSeconds = 0.25f;
constexpr float SecondsBetweenCards = 0.1f;

struct Caption {
    std::string name;
    std::string rarity;
};

Caption CaptionOf(const Reward& prize, const SheetDatabase& tables) {
    const std::string rarity = ToDisplayName(LadderRarity(prize));
    // Runes are looked up first, and only their rarity line names a category. An id found in
    // neither table is shown as it is.
    if (const RuneConfig* rune = FindRow(tables.runes, &RuneConfig::id, prize.itemId))
        return {Loc::Get(LocKeys::RuneName(rune->id), rune->name),
                Loc::Format("Shop/Rune", rarity, ToDisplayName(rune->category))};
    const EquipmentConfig* gear = EquipmentUtil::FindEquipmentConfig(tables.equipments, prize.itemId);
    return {gear ? EquipmentUtil::GetName(*gear) : prize.itemId, rarity};
}

void PlayRevealSound(Router& router) { router.Publish(PlayUiSfxEvent{UiSfxId::RewardEarn}); }

} // namespace

ShopChestAnimationView::ShopChestAnimationView(Node& node, Deps deps)
    : PopupBase(node), _deps(deps), _animator(Find<Animator>("single")), _summaryClips(Find<Animator>("summary")) {
    Listen(_animator.OnClipEvent, [this] { PlayRevealSound(_deps.router); });
    OnTap("tapArea", [this] { OnTapped(); });
    OnTap("skipButton", [this] {
        // The old reveal is dropped first, because the right side of the next line runs before its
        // assignment; otherwise both reveals would exist at once and share the same nodes.
        _reveal = {};
        _reveal = RevealSummary();
    });
    // A copy, as the call replaces the session.
    OnTap("openMoreButton", [this] { std::function(Data().openMore)(); });
}

void ShopChestAnimationView::ShowResults(ChestSession session) {
    // An opening that gave nothing leaves the popup as it was.
    if (session.results.empty()) return;
    if (!IsShowing()) {
        Show(std::move(session));
        return;
    }
    // The popup is already up, as after open-more, so the session is replaced in place and the
    // reveal restarts as a repeat.
    Data() = std::move(session);
    Begin(true);
}

void ShopChestAnimationView::Begin(bool isRepeat) {
    _reveal = {};
    // Reset for each session, so that every one announces its first reveal once.
    _firstRevealSignaled = false;
    _actions.SetActive(false);
    _skipButton.SetActive(false);
    // A repeat with several prizes goes straight to the summary; a repeat with one still plays its
    // opening, without the closed rest before it.
    _reveal = isRepeat && Data().results.size() > 1 ? RevealSummary() : RevealOneByOne(isRepeat);
}

Task<> ShopChestAnimationView::RevealOneByOne(bool isRepeat) {
    // A local copy, because the loop is suspended many times and Data() can be given a new
    // session.
    const ChestService::Results results = Data().results;
    _summary.SetActive(false);
    _single.SetActive(true);
    Find<Image>("closedChest").SetSprite(Data().chestSprite);
    Find<Image>("openChest").SetSprite(Data().chestSprite + "_open");
    // The chest first comes to rest, closed, in the looks of its first prize; an opening again starts at once.
    if (!isRepeat) {
        SetupPrize(results.front());
        co_await _animator.PlayToEnd(ClipsOf(results.front()).ClosedIdle);
    }

    const bool isMulti = results.size() > 1;
    // Each prize but the last waits for a tap; the last one's opening leads straight to the summary.
    for (std::size_t prize = 0; prize < results.size(); ++prize) {
        _skipButton.SetActive(isMulti);
        const bool isLast = prize + 1 == results.size();
        // The last of several prizes doesn't settle into the open idle, as the summary takes the
        // stage right after. With three prizes the flag is true, true, false, and a tap is awaited
        // after the first two; a lone prize rests open under the result buttons.
        co_await RevealPrize(results[prize], !(isMulti && isLast));
        if (!isLast) co_await WaitForTap();
    }
    if (isMulti)
        co_await RevealSummary();
    else
        ShowResultActions();
}

ChestAnimationNames ShopChestAnimationView::ClipsOf(const ChestOpenResult& result) const {
    return ChestAnimationResolver::Resolve(result, Data().chestColor, _deps.sheets.database);
}

// The result is taken by value, so the coroutine keeps its own copy across its waits.
Task<> ShopChestAnimationView::RevealPrize(ChestOpenResult result, bool restsOpen) {
    const ChestAnimationNames clips = ClipsOf(result);
    SetupPrize(result);
    {
        _opening = clips.Opening;
        // While _opening is set, a tap cuts the clip short. The guard clears it when the scope
        // ends, after which taps count for WaitForTap again.
        const Guard opening(Bind([this] { _opening = {}; }));
        co_await _animator.PlayToEnd(clips.Opening);
    }
    if (restsOpen) _animator.Play(clips.OpenIdle);
    SignalFirstRevealComplete();
}

Task<> ShopChestAnimationView::RevealSummary() {
    // This can start from the last prize, from a skip or from a repeat, so it sets all three nodes
    // itself.
    _skipButton.SetActive(false);
    _single.SetActive(false);
    _summary.SetActive(true);

    const ChestService::Results results = Data().results;
    std::vector<RewardItemData> cards;
    for (const ChestOpenResult& result : results) cards.push_back(_deps.display.ToRewardItemData(result.prize));
    const auto tiles = ShowRewardTiles(_summary.Find("cards"), cards);
    // Tiles are put in their starting pose before the first delay, so none is seen at rest ahead
    // of its turn.
    for (RewardItemView* tile : tiles) tile->PrepareForAnimation(CardStartScale);

    // The summary's clip holds the stage for as long as the cards take to come in, one after another.
    const Future<> staged = _summaryClips.PlayToEnd(ChestAnimationResolver::ItemReveal10x);
    for (std::size_t card = 0; card < tiles.size(); ++card) {
        co_await DelayUnscaled(SecondsBetweenCards);
        tiles[card]->AnimateAppear(CardSeconds, Ease::OutBack);
        // The shine goes first among the tile's children and the sparkle stays last, which puts
        // them on either side of the card's own parts. Tiles and results are matched by index.
        if (results[card].roll.IsEpic()) tiles[card]->GetNode().Instantiate("shop/prize_shine").SetSiblingIndex(0);
        if (results[card].roll.isTop) tiles[card]->GetNode().Instantiate("shop/prize_sparkle");
        PlayRevealSound(_deps.router);
    }
    co_await DelayUnscaled(CardSeconds);
    co_await staged;
    // Does nothing if a single prize has already signalled; it counts when the summary came first,
    // by a repeat or an early skip.
    SignalFirstRevealComplete();
    ShowResultActions();
}

Task<> ShopChestAnimationView::WaitForTap() {
    // Taps from before the wait are forgotten here. One made during the delay is kept, so the
    // prize stays for at least 0.3 seconds and then moves on without a second tap.
    _tapQueued = false;
    Node& hint = Find("tapHint");
    const Guard hideHint(Bind([&hint] { hint.SetActive(false); }));
    co_await DelayUnscaled(TapDelay);
    hint.SetActive(true);
    co_await GetScheduler().WaitUntil([this] { return _tapQueued; });
}

void ShopChestAnimationView::OnTapped() {
    // A tap during an opening jumps to its last pose, which ends the wait for it.
    if (!_opening.empty())
        _animator.Play(_opening, 1);
    else
        _tapQueued = true;
}

void ShopChestAnimationView::SetupPrize(const ChestOpenResult& result) {
    RewardItemData card = _deps.display.ToRewardItemData(result.prize);
    // The prize card gets no click action of its own during the reveal.
    card.onClick = nullptr;
    Find("prizeCard").GetOrAdd<RewardItemView>().Setup(card);
    Find("prizeSparkle").SetActive(result.roll.isTop);

    const Caption caption = CaptionOf(result.prize, _deps.sheets.database);
    // The colour follows the roll's rarity, while the words come from CaptionOf, which asks
    // LadderRarity.
    const RarityLook& look = _deps.palette.Of(result.roll.rarity);
    Label& name = Find<Label>("itemNameText");
    name.SetText(caption.name);
    name.SetColor(ThemeColor(look.color));
    Label& rarity = Find<Label>("rarityText");
    rarity.SetText(caption.rarity);
    rarity.SetColor(ThemeColor(look.color));
    for (Image* light : Find("prizeLight").GetAllInChildren<Image>()) light->SetColor(ThemeColor(look.color));
}

void ShopChestAnimationView::SignalFirstRevealComplete() {
    // Exchange sets the flag and returns its old value, so only the first call in a session
    // publishes.
    if (!std::exchange(_firstRevealSignaled, true)) _deps.router.Publish(ChestAnimationCompleteCommand{});
}

void ShopChestAnimationView::ShowResultActions() {
    Node& openMore = Find("openMoreButton");
    // No price means there is nothing to open next, and the button goes; a price that can't be
    // paid leaves it visible but greyed.
    openMore.SetActive(Data().openMorePrice.has_value());
    if (Data().openMorePrice) ShowPrice(openMore, *Data().openMorePrice);
    openMore.Get<Button>().SetGreyed(!Data().canOpenMore);
    _actions.SetActive(true);
}

} // namespace vg
