#pragma once

#include "base/Lifetime.h"

#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace vg {

class Drawable;
class Node;

/// What a tree draws, as steps in the order of a walk over it, kept from frame to frame: an update walks again only
/// the parts of the tree that changed since the last (`Node::DrawingChangedAt`), and copies the rest of its steps.
/// The steps hold nothing that a node's ancestors hand down, so a part can be copied to wherever it now stands; what
/// moves, what shows, and how far the alphas and groups above reach is for whoever reads them to work out each frame.
class DrawnTree final {
public:
    enum class StepKind : std::uint8_t { Node, Drawable, Group, Mask };
    static constexpr std::uint32_t NotDrawn = ~std::uint32_t{0};

    /// Half the sides of a rectangle about a node's pivot. Its reader writes it as it reads.
    struct Reach {
        mutable float x;
        mutable float y;

        void Set(float toX, float toY) const {
            x = toX;
            y = toY;
        }
    };

    /// A node comes before what it draws, and that before its children. Its groups and masks come before its
    /// drawables, since they apply to them all, and the node's own alpha to all of its subtree.
    struct Step {
        StepKind kind = StepKind::Node;
        /// Of a node: whether its alpha, a group or a mask changes what its subtree inherits.
        bool scoped = false;
        /// Of a group: whether it has a layer of its own, and whether that layer sorts by height.
        bool layered = false;
        bool sortsByY = false;
        /// Of a node: how many steps it and all below it take.
        std::uint32_t span = 1;
        /// Of a group: its order.
        int order = 0;
        /// Of a layered group.
        int depth = 0;
        /// Of a drawable: where it came when the pass that reads the tree was last drawn, if it was drawn then. That
        /// pass keeps it, and starts its next sort from it. Of a node: the pass whose reading measured its `reach`.
        mutable std::uint32_t drawnAt = NotDrawn;
        /// The node of the step, whatever its kind.
        const Node* node = nullptr;
        union {
            Drawable* drawable = nullptr;
            /// Of a node: how far what is drawn on and below it reaches from its pivot, in its own units, as its
            /// reader last measured it; nothing known yet or, where it can't be known, less than nothing.
            Reach reach;
        };
    };

    /// With `entersBlindRoot`, a root that is hidden from cameras is walked all the same, as a camera's own tree is.
    DrawnTree(const Node& root, bool entersBlindRoot);

    bool IsOf(const Node& root, bool entersBlindRoot) const;
    bool IsGone() const { return _root->ended; }

    /// Brings the steps up to date with the tree.
    std::span<const Step> Update(const Node& root);
    /// The drawing pass that the update before the last one ended: the steps copied by the last one stand for what
    /// has not changed since.
    std::uint64_t SincePass() const { return _since; }
    /// The one that the last update ended.
    std::uint64_t Pass() const { return _pass; }

private:
    static constexpr std::size_t NoStep = ~std::size_t{0};

    /// `old` is where the node's steps began in the last update, if it was there.
    /// Steps of nodes stamped no later than `before` may be copied.
    void Add(const Node& node, std::size_t old, std::uint64_t before, bool isRoot);
    /// Where the old steps of `child` began, if it was among the old children, whose steps run from `begin` to `end`.
    /// It is looked for from `cursor` on first, where the next child's are unless the children were reordered.
    /// `changed` says that it was stamped since.
    std::size_t FindOld(const Node& child, bool changed, std::size_t begin, std::size_t cursor, std::size_t end);
    static std::size_t SlotOf(const Node* node, std::size_t mask);
    void IndexOld();

    std::shared_ptr<const Lifetime> _root;
    bool _entersBlindRoot;
    bool _built = false;
    /// The drawing pass that the last update ended, and the one before.
    std::uint64_t _pass = 0;
    std::uint64_t _since = 0;
    std::vector<Step> _steps;
    /// Those of the update before, while the new ones are made.
    std::vector<Step> _old;
    /// Where each node's old steps begin, by its address: made only when an update first needs it.
    std::vector<std::pair<const Node*, std::uint32_t>> _index;
    bool _indexed = false;
};

} // namespace vg
