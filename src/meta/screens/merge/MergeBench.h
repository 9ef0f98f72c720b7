#pragma once

#include "base/signals/Signal.h"
#include "engine/scene/Behaviour.h"
#include "meta/screens/merge/MergePolicy.h"

#include <array>

namespace vg {

/// The upper part of the merge popup: a socket for the base piece and for each further ingredient, what is still
/// needed, and what will come of it. It only shows; `MergePopup` decides.
class MergeBench final : public Behaviour {
public:
    explicit MergeBench(Node& node);

    /// Draws a further socket's preview on merge cells of its own; false to show the plan's card there.
    using DrawPreview = std::function<bool(Node& area)>;
    /// Opens the sockets that the plan needs.
    void Start(const MergePlan& plan, const DrawPreview& drawPreview = {});
    /// Makes the copy that flies, under the socket it goes to; none to draw the ingredient on the socket's own cell.
    using MakeCopy = std::function<MergeItemViewBase*(Node& socket)>;
    /// Flies the ingredient from `origin`, a world position, into the first free socket. Answers which of the further
    /// sockets took it, counted from 0; none for the base piece's or when all are full.
    std::optional<int> Place(const MergeIngredient& ingredient, Vec2 origin, float copyScale = 1,
                             const MakeCopy& makeCopy = {});
    /// Takes out the piece, or the last unit of the material; the copy in `socket` where one was tapped. Answers which
    /// further socket it left.
    std::optional<int> Remove(const MergeIngredient& ingredient, std::optional<std::size_t> socket = {});
    /// Further ingredients on the bench.
    int FurtherCount() const;
    /// Where a further ingredient lands, counted from 0.
    const Node& BaseSocket() const { return _sockets.front().node; }
    const Node& FurtherSocket(int further) const { return _sockets.at(static_cast<std::size_t>(further) + 1).node; }
    /// Ends the merge at hand: what it needs slides away, unless `snap` puts it away at once.
    void Clear(bool snap = false);

    /// With the socket of the copy that was tapped, the base piece's being 0.
    Signal<MergeIngredient, std::size_t> OnIngredientTapped;
    Signal<> OnResultTapped;
    /// A further ingredient's copy has come to rest on its socket, counted from 0.
    Signal<int> OnFurtherLanded;

private:
    struct Socket {
        Node& node;
        Node& cell = node.Find("cell");
        std::optional<MergeIngredient> content = {};
        /// The copy of the tapped cell, where one was made in place of `cell`.
        Node* copy = nullptr;
        Subscription copyTaps = {};

        void Empty();
    };

    void SetWorking(bool working);
    Task<> PutPanelAway();

    /// The base piece's first.
    std::array<Socket, 3> _sockets;
    Node& _result = Find("resultPreview");
    Node& _panel = Find("requirementsPanel");
    Task<> _panelAway;
    bool _previewsGiveWay = false;
};

} // namespace vg
