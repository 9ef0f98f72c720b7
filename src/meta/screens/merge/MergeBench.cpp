/*
 * Shows a merge being put together in three sockets, the base and up to two further pieces. Start
 * fills the panel from a plan, Place flies a card into the first empty socket, Remove empties one,
 * and Clear empties them all and puts the panel away. Taps and landings go out as signals; whether
 * an ingredient fits is not checked here.
 */
#include "meta/screens/merge/MergeBench.h"

#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"
#include "meta/kit/visuals/ItemCard.h"
#include "meta/screens/merge/MergeItemViews.h"
#include "meta/screens/merge/MergeMonitor.h"

#include <algorithm>

namespace vg {
namespace {
constexpr float FlyDuration = 0.5f;
} // namespace

// The order matters: index 0 is the base, and the other methods count further pieces from index 1.
MergeBench::MergeBench(Node& node)
    : Behaviour(node), _sockets{{{Find("baseItemSlot")}, {Find("furtherSlot1")}, {Find("furtherSlot2")}}} {}

void MergeBench::Start(const MergePlan& plan, const DrawPreview& drawPreview) {
    _previewsGiveWay = plan.previewsGiveWay;
    ItemFace further = plan.furtherFace;
    ItemFace result = plan.upgrade.after.face;
    if (plan.barePreviews) {
        further.background.clear();
        result.background.clear();
    }
    for (std::size_t index = 1; index < _sockets.size(); ++index) {
        Node& socket = _sockets[index].node;
        // With a furtherCount of 1, furtherSlot1 shows and furtherSlot2 is hidden. The base socket
        // is left as it is.
        socket.SetActive(static_cast<int>(index) <= plan.furtherCount);
        Node& preview = socket.Find("requiredPreview");
        // The card is the fallback, for when no drawing function is given or it reports that it
        // drew nothing.
        if (!drawPreview || !drawPreview(preview)) preview.GetOrAdd<ItemCard>().Show(further);
    }
    _result.GetOrAdd<ItemCell>().Show("resultPreview", result, {}, [this] { OnResultTapped.Emit(); });
    if (Node* monitor = GetNode().TryFind("monitor")) monitor->GetOrAdd<MergeMonitor>().Show(plan.upgrade, false);
    Find<Label>("requirementText").SetText(plan.requirement);
    // Turns the panel on, so the check for an empty requirement has to follow it.
    SetWorking(true);
    // A merge with no requirement to tell leaves the panel out.
    if (plan.requirement.empty()) _panel.SetActive(false);
}

std::optional<int> MergeBench::Place(const MergeIngredient& ingredient, Vec2 origin, float copyScale,
                                     const MakeCopy& makeCopy) {
    const auto socket = std::ranges::find_if(_sockets, [](const Socket& each) { return !each.content; });
    // A full bench gives null, and so does the base below; a number means a further piece was
    // placed.
    if (socket == _sockets.end()) return std::nullopt;

    // The socket counts as taken from here on, before the card lands, so a second Place during the
    // flight goes to the next one.
    socket->content = ingredient;
    const auto index = static_cast<std::size_t>(socket - _sockets.begin());
    const auto tapped = [this, ingredient, index] { OnIngredientTapped.Emit(ingredient, index); };
    // The copy looks as the tapped cell did.
    MergeItemViewBase* copy = makeCopy ? makeCopy(socket->node) : nullptr;
    if (copy) {
        socket->copy = &copy->GetNode();
        socket->copy->SetName("cell");
        socket->copyTaps = copy->OnClicked.Subscribe([tapped](MergeItemViewBase* view) {
            if (view->IsClone()) tapped();
        });
    } else {
        // A copy shows the piece alone: no square behind it, no plus level and no dot.
        ItemFace face = ingredient.face;
        face.background.clear();
        face.plusLevel = 0;
        CellMarks marks = ingredient.marks;
        marks.mergeable = false;
        socket->cell.GetOrAdd<ItemCell>().Show("cell", face, marks, tapped);
    }
    Node& cell = copy ? *socket->copy : socket->cell;
    cell.SetActive(true);
    cell.SetScale(copyScale);
    // The card flies as the socket's child, so it lands in the right place even while the socket is sliding in.
    cell.SetWorldPosition(origin);
    // Socket 0 gives -1 for the base, sockets 1 and 2 give 0 and 1.
    const auto further = static_cast<int>(socket - _sockets.begin()) - 1;
    // Where the plan says so, the faint picture of what the socket wants gives way once the copy has landed on it.
    Node* preview = _previewsGiveWay ? socket->node.TryFind("requiredPreview") : nullptr;
    Tweens::Move(cell, {}, FlyDuration).Eased(Ease::InOutQuad).OnComplete([this, preview, further] {
        if (preview) preview->SetActive(false);
        if (further >= 0) OnFurtherLanded.Emit(further);
    });
    return further >= 0 ? std::optional(further) : std::nullopt;
}

std::optional<int> MergeBench::Remove(const MergeIngredient& ingredient, std::optional<std::size_t> socket) {
    // Units of one material look alike, so only the socket tells which copy was tapped.
    const auto holds = [&](std::size_t index) {
        const Socket& each = _sockets[index];
        return each.content && each.content->guid == ingredient.guid && (!socket || *socket == index);
    };
    // Searches from the end, with index one past the socket looked at, so 0 means no match. If
    // sockets 1 and 2 hold the same guid and no socket is given, it stops at 3, empties socket 2
    // and returns 1.
    std::size_t index = _sockets.size();
    while (index > 0 && !holds(index - 1)) --index;
    if (index == 0) return std::nullopt;
    _sockets[--index].Empty();
    return index >= 1 ? std::optional(static_cast<int>(index) - 1) : std::nullopt;
}

int MergeBench::FurtherCount() const {
    return static_cast<int>(std::ranges::count_if(std::span(_sockets).subspan(1),
                                                  [](const Socket& each) { return each.content.has_value(); }));
}

void MergeBench::Clear(bool snap) {
    for (Socket& socket : _sockets) socket.Empty();
    // A panel that can't be seen has nothing to slide, so it is put away at once.
    const bool slides = !snap && _panel.IsActiveSelf() && GetNode().IsActiveInHierarchy();
    SetWorking(false);
    if (slides) {
        // A second Clear during the slide lets the running one finish rather than starting the
        // clip again.
        if (!_panelAway.IsPending()) _panelAway = PutPanelAway();
    } else {
        _panelAway = {};
        GetNode().Get<Animator>().Stop();
        _panel.SetActive(false);
    }
}

void MergeBench::SetWorking(bool working) {
    Find("idle").SetActive(!working);
    Find("working").SetActive(working);
    if (!working) return;
    // Drops a slide left from Clear, which would otherwise hide the panel that is now needed.
    _panelAway = {};
    _panel.SetActive(true);
    GetNode().Get<Animator>().Play("start");
}

Task<> MergeBench::PutPanelAway() {
    Animator& animator = GetNode().Get<Animator>();
    co_await animator.PlayToEnd("end");
    // If another clip has taken over by now, the panel is in use again and stays.
    if (animator.CurrentClip() == "end") _panel.SetActive(false);
}

void MergeBench::Socket::Empty() {
    content.reset();
    if (Node* preview = node.TryFind("requiredPreview")) preview->SetActive(true);
    // A flight left running would land later, hide the preview just brought back and report a
    // landing in an empty socket.
    Tweens::Stop(cell);
    cell.SetActive(false);
    copyTaps.Reset();
    if (copy) {
        // The tween moves this node, so it is stopped before the node is destroyed.
        Tweens::Stop(*copy);
        copy->Destroy();
        copy = nullptr;
    }
}

} // namespace vg
