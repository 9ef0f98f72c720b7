#pragma once

#include "base/math/Rect.h"
#include "engine/world/DrawnTree.h"
#include "engine/world/SortingLayers.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace vg {

class DrawList;
class Drawable;
class Node;

/// Gathers what a camera sees, and draws it back to front. What each tree draws is kept between frames, and only its
/// parts that changed are walked again; once it has grown to the crowd it allocates nothing.
class DrawQueue final {
public:
    explicit DrawQueue(SortingLayer defaultLayer) : _defaultLayer(defaultLayer) {}
    ~DrawQueue();

    /// What to do when the root itself has a `CameraBlind`.
    enum class BlindRoot { Skip, Enter };

    /// Adds all that is drawn on and below `root` and may show in `view`, a rectangle of the world.
    void Collect(const Node& root, const Rect& view, BlindRoot blind);
    /// Draws what was collected, and forgets it.
    void Flush(DrawList& list);

private:
    static constexpr int NoMask = -1;

    /// The fields are in the order of their say. The last one is also where its item lies in `_items`, so that the sort
    /// moves the keys alone.
    struct SortKey {
        int depth = 0;
        int order = 0;
        float nearness = 0;
        int group = 0;
        int orderInGroup = 0;
        int sequence = 0;

        auto operator<=>(const SortKey&) const = default;
    };

    /// What a node hands down to its children.
    struct Inheritance {
        SortKey key;
        float alpha = 1;
        int mask = NoMask;
    };

    /// What a node changed for its subtree, up to the step `end`.
    struct Scope {
        std::size_t end;
        Inheritance outside;
    };

    struct Item {
        Drawable* drawable;
        /// The drawable's, kept here so that drawing reaches its pose without a look at the drawable first.
        const Node* node;
        float alpha;
        int mask;
        const DrawnTree::Step* step;
        /// Where the drawable came when this pass was last drawn, or `DrawnTree::NotDrawn`.
        std::uint32_t drawnAt;
        /// Whether all that it draws lies wholly in view, outside any mask, and needs no culling shape by shape.
        bool inSight;
    };

    /// A tree kept between frames, and how many items the last pass that began with it drew.
    struct KeptTree {
        std::unique_ptr<DrawnTree> tree;
        std::uint32_t drawn = 0;
    };

    /// The outermost piece of the tree under way: a node with a layer of its own, and all below it.
    struct Piece {
        enum class Look : std::uint8_t { Measure, Inside, Across };
        /// The step past its last, or 0 while there is none.
        std::size_t end = 0;
        Look look = Look::Measure;
        /// While it is measured: whether all that it draws tells its bounds, and where in the world that lies.
        bool bounded = true;
        bool drew = false;
        Rect drawn;
        const DrawnTree::Step* step = nullptr;
    };

    KeptTree& TreeOf(const Node& root, BlindRoot blind);
    /// Whether the piece that begins at `index` lies wholly out of view, as far as what it reached last time tells.
    bool SkipsPiece(std::span<const DrawnTree::Step> steps, std::size_t index, const DrawnTree& tree);
    void EndPiece(std::uint32_t pass);
    void Gather(const DrawnTree::Step& step, const Inheritance& inherited);
    /// Whether a drawable may show in the view, and whether all that it draws lies wholly within it.
    enum class Sight : std::uint8_t { Hidden, Partly, Wholly };
    Sight SightOf(const Drawable& drawable, const Node& node);
    bool Within(const Rect& box) const;
    void EnterGroup(const DrawnTree::Step& step, SortKey& key);
    void EnterMask(const Node& node, int& mask);
    void Sort();
    void Draw(DrawList& list);

    SortingLayer _defaultLayer;
    /// A little wider than the camera's view, which no drawable is culled against in error, and a little narrower, in
    /// which what lies is surely seen.
    Rect _view;
    Rect _within;
    /// What is drawn at the next `Flush`, with the clips that it refers to, and the items' keys in the same order.
    std::vector<Item> _items;
    std::vector<SortKey> _keys;
    std::vector<Rect> _masks;
    int _groupCount = 0;
    /// What each tree that is drawn draws, kept between frames.
    std::vector<KeptTree> _trees;
    std::vector<Scope> _scopes;
    Piece _piece;

    /// A pass is known by the tree that it collects first. Its items are sorted starting from the order that it drew
    /// them in the last time, which their steps keep.
    const DrawnTree* _passTree = nullptr;
    std::uint32_t _lastDrawn = 0;
    /// The sort's room.
    std::vector<std::uint32_t> _starts;
    std::vector<SortKey> _sorted;
};

} // namespace vg
