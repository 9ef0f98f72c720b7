#pragma once

#include "base/math/Rect.h"
#include "engine/world/SortingLayers.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace vg {

class DrawList;
class Drawable;
class Node;
class SortingGroup;
class Workers;

/// Gathers what a camera sees, and draws it back to front. Once it has grown to the crowd it allocates nothing.
class DrawQueue final {
public:
    /// With `workers` of more than one thread, crowds are gathered and drawn on several; what is drawn is the same.
    explicit DrawQueue(SortingLayer defaultLayer, Workers* workers = nullptr)
        : _defaultLayer(defaultLayer), _workers(workers) {}
    ~DrawQueue();

    /// What to do when the root itself has a `CameraBlind`.
    enum class BlindRoot { Skip, Enter };

    /// Adds all that is drawn on and below `root` and may show in `view`, a rectangle of the world.
    void Collect(const Node& root, const Rect& view, BlindRoot blind);
    /// Draws what was collected, and forgets it.
    void Flush(DrawList& list);

    /// A crowd is a node with at least this many awake children, the first of which is no crowd itself. Its members
    /// are gathered in parts of `PartMembers`.
    static constexpr std::size_t CrowdMembers = 64;
    static constexpr std::size_t PartMembers = 64;
    /// With this many items or more, runs of those that draw alongside others are drawn in parts of `PartItems`.
    static constexpr std::size_t ItemsInParts = 256;
    static constexpr std::size_t PartItems = 192;
    /// Larger drawables are drawn in parts of this many pieces.
    static constexpr std::size_t PartPieces = 64;

private:
    static constexpr int NoMask = -1;
    /// Groups and masks that a part makes are numbered from here until the parts are joined, so that they can be
    /// told from those that it inherits.
    static constexpr int PartBase = 1 << 30;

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

    struct Item {
        SortKey key;
        Drawable* drawable;
        float alpha;
        int mask;
        bool alongside;
        std::uint32_t pieces;
    };

    /// What one walk gathers: the walk from the root, or a part of a crowd.
    struct Gathering {
        std::vector<Item> items;
        std::vector<Rect> masks;
        int groupCount = 0;
        /// What its own groups and masks are numbered from.
        int base = 0;
    };

    /// Members that the walk from the root left for later, and where it was when it did.
    struct Crowd {
        std::span<Node* const> members;
        Inheritance inherited;
        std::size_t itemsBefore = 0;
        int groupsBefore = 0;
        std::size_t firstPart = 0;
        std::size_t partCount = 0;
    };

    struct PartRange {
        std::size_t crowd = 0;
        std::size_t begin = 0;
        std::size_t end = 0;
    };

    /// Items, or pieces of the item at `begin`.
    struct Run {
        std::size_t begin = 0;
        std::size_t end = 0;
        std::size_t firstPiece = 0;
        std::size_t endPiece = 0;
    };

    static Item Gathered(Drawable& drawable);
    void Visit(Gathering& into, const Node& node, Inheritance inherited, BlindRoot blind);
    bool Shares() const;
    bool IsCrowd(std::span<Node* const> children) const;
    void Defer(const Node& node, std::span<Node* const> members, const Inheritance& inherited);
    void GatherCrowds();
    /// Puts what the walk and the parts gathered in the order of one walk from the root, numbered as it would be.
    void Join();
    void Append(const Item& item, int group, int mask);
    void EnterGroup(Gathering& into, const SortingGroup& group, SortKey& key);
    void EnterMask(Gathering& into, const Node& node, int& mask);
    bool IsInView(const Drawable& drawable) const;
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
    /// What one `Collect` gathers before it is joined. All are kept between frames, so that their room is.
    Gathering _walk;
    std::vector<Crowd> _crowds;
    std::vector<PartRange> _ranges;
    std::vector<Gathering> _parts;
    std::vector<int> _walkGroups;
    /// For drawing in parts.
    std::vector<Run> _runs;
    std::vector<std::unique_ptr<DrawList>> _lists;
};

} // namespace vg
