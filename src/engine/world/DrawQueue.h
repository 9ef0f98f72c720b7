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
class Workers;

/// Gathers what a camera sees, and draws it back to front. What each tree draws is kept between frames, and only its
/// parts that changed are walked again; once it has grown to the crowd it allocates nothing.
class DrawQueue final {
public:
    /// With `workers` of more than one thread, large frames are drawn on several; what is drawn is the same.
    explicit DrawQueue(SortingLayer defaultLayer, Workers* workers = nullptr)
        : _defaultLayer(defaultLayer), _workers(workers) {}
    ~DrawQueue();

    /// What to do when the root itself has a `CameraBlind`.
    enum class BlindRoot { Skip, Enter };

    /// Adds all that is drawn on and below `root` and may show in `view`, a rectangle of the world.
    void Collect(const Node& root, const Rect& view, BlindRoot blind);
    /// Draws what was collected, and forgets it.
    void Flush(DrawList& list);

    /// With this many items or more, runs of those that draw alongside others are drawn in parts of `PartItems`.
    static constexpr std::size_t ItemsInParts = 256;
    static constexpr std::size_t PartItems = 192;
    /// Larger drawables are drawn in parts of this many pieces.
    static constexpr std::size_t PartPieces = 64;

private:
    static constexpr int NoMask = -1;

    /// The fields are in the order of their say.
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
        SortKey key;
        Drawable* drawable;
        float alpha;
        int mask;
        bool alongside;
        std::uint32_t pieces;
    };

    /// Items, or pieces of the item at `begin`.
    struct Run {
        std::size_t begin = 0;
        std::size_t end = 0;
        std::size_t firstPiece = 0;
        std::size_t endPiece = 0;
    };

    DrawnTree& TreeOf(const Node& root, BlindRoot blind);
    void Gather(const DrawnTree::Step& step, const Inheritance& inherited);
    bool Shares() const;
    void EnterGroup(const DrawnTree::Step& step, SortKey& key);
    void EnterMask(const Node& node, int& mask);
    bool IsInView(const Drawable& drawable, const Node& node) const;
    void Draw(DrawList& list, std::size_t begin, std::size_t end) const;
    void Draw(DrawList& list, const Run& run) const;
    void DrawInParts(DrawList& list);

    SortingLayer _defaultLayer;
    Workers* _workers;
    Rect _view;
    /// What is drawn at the next `Flush`, with the clips that it refers to.
    std::vector<Item> _items;
    std::vector<Rect> _masks;
    int _groupCount = 0;
    /// What each tree that is drawn draws, kept between frames.
    std::vector<std::unique_ptr<DrawnTree>> _trees;
    std::vector<Scope> _scopes;
    /// For drawing in parts.
    std::vector<Run> _runs;
    std::vector<std::unique_ptr<DrawList>> _lists;
};

} // namespace vg
