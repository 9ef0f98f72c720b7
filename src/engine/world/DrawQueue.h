#pragma once

#include "base/math/Rect.h"
#include "engine/world/SortingLayers.h"

#include <cstdint>
#include <vector>

namespace vg {

class DrawList;
class Drawable;
class Node;
class SortingGroup;

/// Gathers what a camera sees, and draws it back to front. Once it has grown to the crowd it allocates nothing.
class DrawQueue final {
public:
    explicit DrawQueue(SortingLayer defaultLayer) : _defaultLayer(defaultLayer) {}

    /// What to do when the root itself has a `CameraBlind`.
    enum class BlindRoot { Skip, Enter };

    /// Adds all that is drawn on and below `root` and may show in `view`, a rectangle of the world.
    void Collect(const Node& root, const Rect& view, BlindRoot blind);
    /// Draws what was collected, and forgets it.
    void Flush(DrawList& list);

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

    struct Item {
        SortKey key;
        Drawable* drawable;
        float alpha;
        int mask;
    };

    void Visit(const Node& node, Inheritance inherited, BlindRoot blind);
    void EnterGroup(const SortingGroup& group, SortKey& key);
    void EnterMask(const Node& node, int& mask);
    bool IsInView(const Drawable& drawable) const;

    SortingLayer _defaultLayer;
    std::vector<Item> _items;
    std::vector<Rect> _masks;
    int _groupCount = 0;
    Rect _view;
};

} // namespace vg
