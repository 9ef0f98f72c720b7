/*
 * Plays back a finished merge from its report. OnShow sets up colours, cards and panels, then
 * starts Play, which waits for the machine's clip and, after a merge-all, brings in the products
 * one by one. Sounds and particle bursts hang on events inside the clip. The running show is held
 * in _show, which is replaced on the next show and emptied on hide.
 */
#include "meta/screens/merge/MergeAnimationPopup.h"

#include "base/math/Random.h"
#include "base/signals/Router.h"
#include "config/visuals/MergeAnimationColors.h"
#include "core/enums/BaseRarity.h"
#include "core/messages/AudioMessages.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/PrefabElement.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "meta/kit/visuals/ItemCard.h"
#include "meta/model/items/RarityLadder.h"
#include "meta/screens/merge/MergeMonitor.h"
#include "platform/analytics/UIAnalytics.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace vg {
namespace {

/// Cards that whirl in the gate after merging all.
constexpr std::size_t DecorationCount = 9;
/// Times a card is drawn again for a piece that another card shows already.
constexpr int MaxRedraws = 10;
constexpr float StartScale = 1.5f;
constexpr float AppearDuration = 0.3f;
// Half of AppearDuration, so each card starts while the one before it is still shrinking into
// place.
constexpr float DelayBetweenItems = 0.15f;
/// As many as the product list's grid has columns.
constexpr std::size_t ProductsPerRow = 4;
constexpr float ScrollDuration = 0.35f;

} // namespace

MergeAnimationPopup::MergeAnimationPopup(Node& node, Deps deps)
    : PopupBase(node), _deps(deps), _animator(Find<Animator>("machine")) {
    OnTap("claimButton", [this] { OnClosePressed(); });
    OnTap("tapToContinueButton", [this] { OnClosePressed(); });
    Listen(_animator.OnClipEvent, this, &MergeAnimationPopup::OnClipEvent);
}

void MergeAnimationPopup::OnClosePressed() {
    if (!IsShowing()) return;
    if (const UIAnalytics::Tap tap = Data().traits.claimTap; !tap.Empty())
        UIAnalytics::Track(UIAnalytics::Screen::Equipment, tap);
    Hide();
    // The field is emptied before the callback runs, so it runs at most once, and a callback that
    // opens this popup again keeps the new _onComplete.
    if (const std::function<void()> done = std::exchange(_onComplete, {})) done();
}

void MergeAnimationPopup::OnShow(const MergeAnimationPopupData& data) {
    const MergeReport& report = data.report;
    _onComplete = data.onComplete;
    ShowColors(*data.traits.colors, report.highestRarity);
    // By hand, the gate shows the pieces that were really consumed; a merge-all shows randomly
    // drawn decorations instead.
    FillOrbit(report.byHand ? report.consumed : DrawDecorations(report.decorations));
    if (!report.products.empty()) Find("resultCard").GetOrAdd<ItemCard>().Show(report.products.front());

    // After a merge by hand the panel shows if there is an upgrade, or if the report doesn't
    // insist on one. A merge-all has the product list in its place.
    Find("monitorPanel").SetActive(report.byHand && (report.upgrade || !report.panelNeedsUpgrade));
    Find("productList").SetActive(!report.byHand);
    if (report.upgrade) {
        Node& monitor = Find("monitor");
        monitor.GetOrAdd<MergeMonitor>().Show(*report.upgrade, true);
        // The machine's monitor names the result in the colour that the machine glows in.
        monitor.Find<Label>("monitorItemNameText")
            .SetColor(data.traits.colors->GetColor(ToBaseRarity(report.highestRarity)));
        const MergePolicy::LogWords& words = data.traits.log;
        MergeMonitor::Log(*report.upgrade, words.tag, words.animationMonitor, true);
    }
    // Every product is in the list from the start, hidden and large, for the reveal to bring in one by one.
    _products.DestroyChildren();
    if (!report.byHand)
        for (const ItemFace& face : report.products) {
            Node& card = Find("cardTemplate").Clone(_products);
            card.SetName("product");
            card.Add<ItemCard>().Show(face);
            card.SetScale(StartScale);
            card.SetActive(false);
        }
    Find("claimButton").SetActive(false);
    // Just the words are hidden, not tapToContinueButton, so this leaves the button free to cut
    // the show short.
    Find("tapToContinueText").SetActive(false);
    _show = Play();
}

void MergeAnimationPopup::OnLateUpdate() {
    // Undoes the orbit's turn so the cards stay upright: with the orbit at 30 degrees each card is
    // set to -30.
    for (Node* card : _orbit.Children()) card->SetRotation(-_orbit.Rotation());
}

void MergeAnimationPopup::ShowColors(const MergeAnimationColors& colors, EquipmentRarity rarity) {
    const Gradient* gradient = colors.GetGradient(ToBaseRarity(rarity));
    GetNode().ForEachInTree([&](Node& node) {
        // The prefab chooses what takes the rarity's colour, by this attribute. A marked emitter
        // gets the gradient; one whose rarity has no gradient is tinted flat, like the other
        // marked nodes.
        if (!node.Source() || !node.Source()->Bool("data-rarity-color", false)) return;
        if (auto* particles = node.TryGet<ParticleEmitter>(); particles && gradient)
            particles->Settings().colorOverLife = *gradient;
        else
            node.SetTint(colors.GetColor(ToBaseRarity(rarity)));
    });
}

/// Pieces of low rarity, as few of them twice as the draws allow.
std::vector<ItemFace> MergeAnimationPopup::DrawDecorations(const std::vector<std::vector<ItemFace>>& decorations) {
    std::vector<ItemFace> faces;
    if (decorations.empty()) return faces;
    std::vector<std::size_t> used;
    for (std::size_t card = 0; card < DecorationCount; ++card) {
        std::size_t pick = 0;
        // One draw and up to ten more. If all eleven hit entries in use, the last is kept, so the
        // loop ends even with fewer entries than cards: with 4 entries, at least five of the nine
        // cards repeat one.
        for (int draw = 0; draw <= MaxRedraws; ++draw) {
            pick = static_cast<std::size_t>(_deps.random.Range(0, static_cast<int>(decorations.size())));
            if (std::ranges::count(used, pick) == 0) break;
        }
        used.push_back(pick);
        // Repeats are counted by entry, not by face, so an entry drawn twice may still show two
        // different faces from its list.
        faces.push_back(_deps.random.Pick(decorations[pick]));
    }
    return faces;
}

void MergeAnimationPopup::FillOrbit(const std::vector<ItemFace>& faces) {
    _orbit.DestroyChildren();
    const float radius = _orbit.Size().x / 2;
    float angle = 90;
    for (const ItemFace& face : faces) {
        Node& card = Find("cardTemplate").Clone(_orbit);
        card.SetName("ingredient");
        card.Add<ItemCard>().Show(face);
        card.SetPosition(FromAngle(angle) * radius);
        // Shares the circle out evenly from 90 degrees: three cards stand at 90, 210 and 330, nine
        // stand 40 apart. An empty list never gets to this division.
        angle += 360 / static_cast<float>(faces.size());
    }
}

// The clip sets the timing, so these names must match the events in it; other events are ignored.
void MergeAnimationPopup::OnClipEvent(const std::string& event) {
    if (event == "swallow") {
        _deps.router.Publish(PlayFeatureSfxEvent{MergeSounds::Swallow});
        Find<ParticleEmitter>("inflow").Play();
    } else if (event == "reveal") {
        _deps.router.Publish(PlayUiSfxEvent{UiSfxId::LuckyTrainItemReveal});
        Find<ParticleEmitter>("revealBurst").Play();
    }
}

Task<> MergeAnimationPopup::Play() {
    // Read once before the first wait, so the steps after it don't depend on the popup's data.
    const bool byHand = Data().report.byHand;
    co_await _animator.PlayToEnd(byHand ? "merge" : "mergeAll");
    if (!byHand) co_await RevealProducts();
    Find(byHand ? "tapToContinueText" : "claimButton").SetActive(true);
}

Task<> MergeAnimationPopup::RevealProducts() {
    ScrollView& list = Find<ScrollView>("productList");
    list.ScrollToStart();
    // A copy of the child pointers, so that no iterator into the child list is held across the
    // waits below.
    const std::vector<Node*> cards(_products.Children().begin(), _products.Children().end());
    for (std::size_t index = 0; index < cards.size(); ++index) {
        Node& card = *cards[index];
        card.SetActive(true);
        // Tween and delay both run on unscaled time, which keeps the reveal's rhythm whatever the
        // game's time scale.
        Tweens::Scale(card, 1.f, AppearDuration).Eased(Ease::OutBack).Unscaled();
        _deps.router.Publish(PlayUiSfxEvent{UiSfxId::RewardEarn});
        // A full row brings the bottom of the list in sight; the offset is held to the list as it now stands.
        if ((index + 1) % ProductsPerRow == 0)
            list.SmoothScrollTo(std::numeric_limits<float>::max(), ScrollDuration, {}, Ease::OutQuad);
        // There is no wait after the last card, so the claim button appears while that card is
        // still settling. Nine products take 8 × 0.15 = 1.2 seconds to start.
        if (index + 1 < cards.size()) co_await DelayUnscaled(DelayBetweenItems);
    }
}

} // namespace vg
