#include "engine/physics/CrowdPairing.h"

#include <box2d/box2d.h>
#include <dlfcn.h>

#include <cstddef>
#include <vector>

namespace vg {
namespace {

/// The library keeps to itself what its broad phase has to pair up, and how its tree is laid out. The language lets
/// an explicit instantiation name a private field, and this hands out what it named.
template <class Field, typename Field::Type Member> struct Reach {
    friend typename Field::Type Get(Field) { return Member; }
};
struct MoveBuffer {
    using Type = int32* b2BroadPhase::*;
    friend Type Get(MoveBuffer);
};
struct MoveCount {
    using Type = int32 b2BroadPhase::*;
    friend Type Get(MoveCount);
};
struct Tree {
    using Type = b2DynamicTree b2BroadPhase::*;
    friend Type Get(Tree);
};
struct Root {
    using Type = int32 b2DynamicTree::*;
    friend Type Get(Root);
};
struct Nodes {
    using Type = b2TreeNode* b2DynamicTree::*;
    friend Type Get(Nodes);
};
struct NodeCapacity {
    using Type = int32 b2DynamicTree::*;
    friend Type Get(NodeCapacity);
};
template struct Reach<MoveBuffer, &b2BroadPhase::m_moveBuffer>;
template struct Reach<MoveCount, &b2BroadPhase::m_moveCount>;
template struct Reach<Tree, &b2BroadPhase::m_tree>;
template struct Reach<Root, &b2DynamicTree::m_root>;
template struct Reach<Nodes, &b2DynamicTree::m_nodes>;
template struct Reach<NodeCapacity, &b2DynamicTree::m_nodeCapacity>;

} // namespace

/// Lets the same shapes touch as the library's own filter, and keeps what the pairing needs for the world's step.
struct CrowdPairing::Filter final : b2ContactFilter {
    /// The pairs of the moved shapes, in the order that the library's search finds them but for those of two of the
    /// crowd, as the library's search leaves them for the contacts to be made.
    void FindPairs(b2ContactManager& contacts);

    /// Counts the steps, and tells the crowd's shapes in this one: those whose entry in `crowdShapes` is `step`.
    std::uint32_t step = 1;
    std::vector<std::uint32_t> crowdShapes;
    /// Counts the searches, and tells the parts of the tree that hold a shape of something else in this one: those
    /// whose entry in `holdsOthers` is `search`.
    std::uint32_t search = 1;
    std::vector<std::uint32_t> holdsOthers;
    std::vector<int32> stack;
    struct Pair {
        int32 a;
        int32 b;
    };
    std::vector<Pair> pairs;
};

CrowdPairing::CrowdPairing(b2World& world) : _world(world), _filter(std::make_unique<Filter>()) {
    _world.SetContactFilter(_filter.get());
}

CrowdPairing::~CrowdPairing() { _world.SetContactFilter(nullptr); }

void CrowdPairing::BeginStep() { ++_filter->step; }

void CrowdPairing::AddCrowdShape(std::int32_t proxyId) {
    if (proxyId < 0) return;
    const auto index = static_cast<std::size_t>(proxyId);
    if (index >= _filter->crowdShapes.size()) _filter->crowdShapes.resize(2 * index + 64, 0);
    _filter->crowdShapes[index] = _filter->step;
}

// The search goes as the library's does: for each moved shape in turn, through the tree from its root, the second
// child first, to each leaf whose box meets the moved shape's, and pairs it with each but itself and the moved ones
// that come after it, which find it themselves. A moved shape of the crowd passes by each part of the tree that holds
// only the crowd's shapes, which the filter would turn down all the same, and turns down nothing else.
void CrowdPairing::Filter::FindPairs(b2ContactManager& contacts) {
    b2BroadPhase& broadPhase = contacts.m_broadPhase;
    b2DynamicTree& tree = broadPhase.*Get(Tree{});
    b2TreeNode* const nodes = tree.*Get(Nodes{});
    const auto capacity = static_cast<std::size_t>(tree.*Get(NodeCapacity{}));
    const int32 root = tree.*Get(Root{});
    const int32* const moved = broadPhase.*Get(MoveBuffer{});
    int32& movedCount = broadPhase.*Get(MoveCount{});

    if (crowdShapes.size() < capacity) crowdShapes.resize(capacity, 0);
    if (holdsOthers.size() < capacity) holdsOthers.resize(capacity, 0);
    ++search;
    // A leaf is of height 0, a free node of -1.
    for (std::size_t node = 0; node < capacity; ++node) {
        if (nodes[node].height != 0 || crowdShapes[node] == step) continue;
        for (int32 up = static_cast<int32>(node);
             up != b2_nullNode && holdsOthers[static_cast<std::size_t>(up)] != search; up = nodes[up].parent)
            holdsOthers[static_cast<std::size_t>(up)] = search;
    }

    pairs.clear();
    for (int32 index = 0; index < movedCount; ++index) {
        const int32 query = moved[index];
        if (query == b2BroadPhase::e_nullProxy) continue;
        const b2AABB box = nodes[query].aabb;
        const bool isCrowd = crowdShapes[static_cast<std::size_t>(query)] == step;
        stack.clear();
        stack.push_back(root);
        while (!stack.empty()) {
            const int32 id = stack.back();
            stack.pop_back();
            if (id == b2_nullNode) continue;
            const b2TreeNode& node = nodes[id];
            if (!b2TestOverlap(node.aabb, box)) continue;
            if (isCrowd && holdsOthers[static_cast<std::size_t>(id)] != search) continue;
            if (node.IsLeaf()) {
                if (id == query || (node.moved && id > query)) continue;
                pairs.push_back({std::min(id, query), std::max(id, query)});
            } else {
                stack.push_back(node.child1);
                stack.push_back(node.child2);
            }
        }
    }
    for (const Pair& pair : pairs) contacts.AddPair(nodes[pair.a].userData, nodes[pair.b].userData);
    for (int32 index = 0; index < movedCount; ++index)
        if (moved[index] != b2BroadPhase::e_nullProxy) nodes[moved[index]].moved = false;
    movedCount = 0;
}

} // namespace vg

// The library's own search, replaced for the whole program: a world with a crowd's pairing does without the pairs among
// its crowd, and every other world goes to the library's. A program that brings its own keeps it.
__attribute__((weak)) void b2ContactManager::FindNewContacts() {
    if (auto* pairing = dynamic_cast<vg::CrowdPairing::Filter*>(m_contactFilter)) return pairing->FindPairs(*this);
    using Library = void (*)(b2ContactManager*);
    static const auto library = reinterpret_cast<Library>(dlsym(RTLD_NEXT, "_ZN16b2ContactManager15FindNewContactsEv"));
    if (library) return library(this);
    m_broadPhase.UpdatePairs(this); // What the library's does, for a program that links it in whole.
}
