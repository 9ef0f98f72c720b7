#include "engine/scene/Node.h"

#include "base/Error.h"
#include "base/containers/SmallVector.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/PrefabLibrary.h"
#include "engine/scene/Stage.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <mutex>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VEILGATE_NODES_FROM_THE_HEAP
#endif
#endif

namespace vg {
namespace {

/// The allocator pads a block aligned to a cache line by about a fifth of a node, and a game holds tens of thousands of
/// nodes. So nodes are cut from large blocks instead, and the room of a freed one waits for the next. A battle's views
/// fill blocks by the hundred, which the lobby after it doesn't need: once a scene has gone, the blocks that hold no
/// node any more go back to the heap. Under the address sanitizer every node comes from the heap, so that a node used
/// after it was freed is still caught.
class NodeMemory {
public:
    static NodeMemory& Get() {
        // Never destroyed, as nodes may be freed by whatever is destroyed last.
        static NodeMemory& memory = *new NodeMemory;
        return memory;
    }

    void* Take() {
        const std::lock_guard lock(_mutex);
        if (!_free) Refill();
        return std::exchange(_free, _free->next);
    }

    void Give(void* node) noexcept {
        const std::lock_guard lock(_mutex);
        _free = new (node) Free{_free};
    }

    /// Frees the blocks whose every node is free, and returns how many bytes went.
    std::size_t GiveBackEmptyBlocks() {
        const std::lock_guard lock(_mutex);
        std::vector<std::size_t> freeCounts(_blocks.size());
        for (const Free* node = _free; node; node = node->next) ++freeCounts[BlockOf(node)];
        Free* kept = nullptr;
        Free** end = &kept;
        for (Free* node = _free; node;) {
            Free* next = node->next;
            if (freeCounts[BlockOf(node)] < NodesPerBlock) {
                *end = node;
                end = &node->next;
            }
            node = next;
        }
        *end = nullptr;
        _free = kept;
        std::size_t given = 0;
        std::size_t keptBlocks = 0;
        for (std::size_t index = 0; index < _blocks.size(); ++index) {
            if (freeCounts[index] == NodesPerBlock) {
                ::operator delete(_blocks[index], std::align_val_t{alignof(Node)});
                given += BlockBytes;
            } else {
                _blocks[keptBlocks++] = _blocks[index];
            }
        }
        _blocks.resize(keptBlocks);
        return given;
    }

private:
    struct Free {
        Free* next;
    };
    static constexpr std::size_t NodesPerBlock = 200;
    static constexpr std::size_t BlockBytes = sizeof(Node) * NodesPerBlock;

    void Refill() {
        auto* block = static_cast<std::byte*>(::operator new(BlockBytes, std::align_val_t{alignof(Node)}));
        // In order of address, so that a node's block is found by a binary search.
        _blocks.insert(std::ranges::upper_bound(_blocks, block), block);
        for (std::size_t index = NodesPerBlock; index-- > 0;) _free = new (block + index * sizeof(Node)) Free{_free};
    }

    std::size_t BlockOf(const Free* node) const {
        const auto* address = reinterpret_cast<const std::byte*>(node);
        return static_cast<std::size_t>(std::ranges::upper_bound(_blocks, address) - _blocks.begin()) - 1;
    }

    std::mutex _mutex;
    Free* _free = nullptr;
    std::vector<std::byte*> _blocks;
};

struct Match {
    Node* node = nullptr;
    int depth = INT_MAX;
};

void FindNearest(const Node& parent, std::string_view name, int depth, Match& best) {
    for (Node* child : parent.Children()) {
        if (depth >= best.depth) return;
        if (child->IsDestroyed()) continue;
        if (child->Name() == name)
            best = {child, depth};
        else
            FindNearest(*child, name, depth + 1, best);
    }
}

} // namespace

void* Node::operator new(std::size_t size, std::align_val_t alignment) {
#ifdef VEILGATE_NODES_FROM_THE_HEAP
    return ::operator new(size, alignment);
#else
    (void)size, (void)alignment;
    return NodeMemory::Get().Take();
#endif
}

void Node::operator delete(void* node, std::align_val_t alignment) noexcept {
#ifdef VEILGATE_NODES_FROM_THE_HEAP
    ::operator delete(node, alignment);
#else
    (void)alignment;
    NodeMemory::Get().Give(node);
#endif
}

std::size_t Node::GiveBackFreeRoom() {
#ifdef VEILGATE_NODES_FROM_THE_HEAP
    return 0;
#else
    return NodeMemory::Get().GiveBackEmptyBlocks();
#endif
}

Node::Node(Scene& scene, Node* parent, std::string name, bool active)
    : _activeSelf(active),
      _activeInHierarchy(active && (!parent || parent->_activeInHierarchy)),
      _drawingChangedAt(scene.GetStage().DrawingPass()),
      _extentChangedAt(_drawingChangedAt),
      _parent(parent),
      _scene(&scene),
      _name(std::move(name)) {
    RefreshAnchorPoint();
}

Node::~Node() {
    // Behaviours before children, since they may hold references to them.
    _lifetime->ended = true;
    while (!_behaviours.empty()) {
        const std::unique_ptr<Behaviour> behaviour(_behaviours.back());
        _behaviours.pop_back();
    }
    while (!_children.empty()) {
        const std::unique_ptr<Node> child(_children.back());
        _children.pop_back();
    }
}

std::string Node::Path() const {
    const std::string above = _parent ? _parent->Path() : "";
    return above.empty() || _name.empty() ? above + _name : above + "/" + _name;
}

Stage& Node::GetStage() const { return _scene->GetStage(); }
Resolver& Node::Services() const { return _scene->Services(); }

Node& Node::CreateChild(std::string name, bool active) {
    Node& child = *_children.emplace_back(new Node(*_scene, this, std::move(name), active));
    ReserveForChildren();
    KeepStateOfLastChild();
    _activeChildrenStale = true;
    child._lifetime->ended = IsDestroyed();
    // The child is stamped already, and so must be all above it.
    NoteDrawingChange();
    if (active) NotifyChildrenChanged();
    return child;
}

Node& Node::Instantiate(std::string_view prefab, bool active) {
    PrefabLibrary& prefabs = Services().Get<PrefabLibrary>();
    return prefabs.Instantiate(prefabs.Load(prefab), *this, active);
}

Node& Node::Clone(Node& parent) const {
    if (!_source) throw Error("{} was not made from a prefab, and can't be cloned", Path());
    return Services().Get<PrefabLibrary>().Instantiate(*_source, parent, true);
}

void Node::SetParent(Node& parent, KeepPose keep) {
    if (&parent == _parent || IsDestroyed()) return;
    if (!_parent || parent.IsInside(*this)) throw Error("{} can't be moved under {}", Path(), parent.Path());
    if (parent.IsDestroyed()) return Destroy();

    const Affine world = LocalToWorld();
    Node& oldParent = *std::exchange(_parent, &parent);
    RefreshAnchorPoint();
    oldParent.DropChild(*this);
    parent._children.push_back(this);
    parent.ReserveForChildren();
    parent.KeepStateOfLastChild();
    parent._activeChildrenStale = true;
    if (_scene != parent._scene) ForEachInTree([&parent](Node& node) { node._scene = parent._scene; });
    MarkMoved();

    const auto toParent = keep == KeepPose::World ? parent.LocalToWorld().Inverse() : std::nullopt;
    if (toParent) {
        const Affine local = *toParent * world;
        const float mirror = Sign(_scale.x);
        SetSize(_size);
        SetLocalPosition(local.origin);
        SetRotation(AngleOf(local.xAxis * mirror));
        SetScale({Length(local.xAxis) * mirror, Length(local.yAxis) * mirror * Sign(Cross(local.xAxis, local.yAxis))});
    }
    RefreshSize();
    RefreshActivity();
    // The node may have been stamped in this pass under its old parent; its new ones must be too.
    oldParent.NoteDrawingChange();
    parent.NoteDrawingChange();
    oldParent.NoteExtentChange();
    parent.NoteExtentChange();
    oldParent.NotifyChildrenChanged();
    parent.NotifyChildrenChanged();
}

// Room for all the children to be active, and for their states, made while the tree is built rather than while it is
// drawn: the states grow with the list of children, so that they never allocate when the list doesn't.
void Node::ReserveForChildren() {
    if (_activeChildren.capacity() < _children.size())
        _activeChildren.reserve(std::max(_children.size(), 2 * _activeChildren.capacity()));
    if (_children.size() < ManyChildren) return;
    if (!_childStates) _childStates = std::make_unique<std::vector<ChildState>>();
    if (_childStates->capacity() < _children.capacity()) _childStates->reserve(_children.capacity());
}

void Node::KeepStateOfLastChild() {
    // States that are out of date are read again in full.
    if (!_childStates || _childStates->size() + 1 != _children.size()) return;
    Node& child = *_children.back();
    child._siblingIndex = static_cast<std::uint32_t>(_childStates->size());
    _childStates->push_back({child._drawingChangedAt, child._activeSelf});
}

void Node::DropChild(Node& child) {
    std::erase(_children, &child);
    _activeChildrenStale = true;
    if (_childStates) _childStates->clear();
}

const std::vector<Node::ChildState>* Node::KeptChildStates() const {
    if (!_childStates) return nullptr;
    if (_childStates->size() != _children.size()) {
        _childStates->clear();
        for (Node* child : _children) {
            child->_siblingIndex = static_cast<std::uint32_t>(_childStates->size());
            _childStates->push_back({child->_drawingChangedAt, child->_activeSelf});
        }
    }
    return _childStates.get();
}

Node::ChildState* Node::StateInParent() const {
    const auto* states = _parent ? _parent->_childStates.get() : nullptr;
    if (!states || states->size() != _parent->_children.size()) return nullptr;
    return &(*_parent->_childStates)[_siblingIndex];
}

std::span<Node* const> Node::ActiveChildren() const {
    if (std::exchange(_activeChildrenStale, false)) {
        _activeChildren.clear();
        if (const std::vector<ChildState>* states = KeptChildStates()) {
            for (std::size_t index = 0; index < states->size(); ++index)
                if ((*states)[index].activeSelf) _activeChildren.push_back(_children[index]);
        } else {
            for (Node* child : _children)
                if (child->_activeSelf) _activeChildren.push_back(child);
        }
    }
    return _activeChildren;
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

int Node::SiblingIndex() const {
    return _parent ? static_cast<int>(std::ranges::find(_parent->_children, this) - _parent->_children.begin()) : 0;
}

void Node::SetSiblingIndex(int index) {
    if (!_parent) return;
    std::vector<Node*>& siblings = _parent->_children;
    _parent->DropChild(*this);
    siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
    _parent->NoteDrawingChange();
    _parent->NotifyChildrenChanged();
}

void Node::SetAsLastSibling() { SetSiblingIndex(INT_MAX); }

Node* Node::TryFind(std::string_view path) const {
    const std::size_t slash = path.find('/');
    Match match;
    FindNearest(*this, path.substr(0, slash), 0, match);
    return match.node && slash != path.npos ? match.node->TryFind(path.substr(slash + 1)) : match.node;
}

Node& Node::Find(std::string_view path) const {
    if (Node* found = TryFind(path)) return *found;
    ThrowMissing(fmt::format("node named '{}'", path));
}

void Node::ThrowMissing(std::string_view what) const {
    throw Error("{}: '{}' has no {}", _source ? _source->Place() : "scene", Path(), what);
}

void Node::Destroy() {
    if (IsDestroyed()) return;
    SetActive(false);
    if (IsDestroyed()) return;
    ForEachInTree([](Node& node) {
        node._lifetime->ended = true;
        for (Behaviour* behaviour : node._behaviours) behaviour->End();
    });
    GetStage().FreeLater(*this);
}

void Node::DestroyChildren() {
    for (Node* child : std::vector(_children)) child->Destroy();
}

void Node::SetActive(bool active) {
    if (active == _activeSelf || IsDestroyed()) return;
    if (active && PrefabLibrary::IsBuildDeferred(*this)) Services().Get<PrefabLibrary>().BuildDeferred(*this);
    _activeSelf = active;
    if (_parent) _parent->_activeChildrenStale = true;
    if (ChildState* state = StateInParent()) state->activeSelf = active;
    NoteDrawingChange();
    RefreshActivity();
    if (_parent) _parent->NotifyChildrenChanged();
}

void Node::RefreshActivity() {
    // All flags first, so that every callback sees the finished state and may change the tree.
    SmallVector<Behaviour*, 32> affected;
    const auto refresh = [&affected](const auto& self, Node& node) -> void {
        const bool active = node._activeSelf && (!node._parent || node._parent->_activeInHierarchy);
        if (std::exchange(node._activeInHierarchy, active) == active) return;
        // Nothing told a sleeping node of its moves.
        if (active) node._moved = true;
        for (Behaviour* behaviour : node._behaviours) affected.push_back(behaviour);
        // A child that is inactive itself stays so, whatever its parent does.
        for (Node* child : node.ActiveChildren()) self(self, *child);
    };
    refresh(refresh, *this);
    for (const Behaviour* behaviour : affected) behaviour->Prefetch();
    for (Behaviour* behaviour : affected) behaviour->RefreshRunning();
}

void Node::Attach(Behaviour* behaviour) {
    _behaviours.push_back(behaviour);
    if (behaviour->GetDrawRole() != DrawRole::None) {
        const auto bit = std::min<std::size_t>(_behaviours.size(), DrawingMaskBits) - 1;
        _drawingMask |= std::uint64_t{1} << bit;
    }
    if (IsDestroyed()) behaviour->End();
    behaviour->_attached = true;
    behaviour->RefreshRunning();
}

void Node::RefreshDrawingMask() {
    _drawingMask = 0;
    for (std::size_t index = 0; index < _behaviours.size(); ++index) {
        if (_behaviours[index]->GetDrawRole() == DrawRole::None) continue;
        _drawingMask |= std::uint64_t{1} << std::min<std::size_t>(index, DrawingMaskBits - 1);
    }
}

void Node::NoteDrawingChange() {
    // Whatever was stamped in this pass has all above it stamped too, so the climb ends at the first such node. A node
    // gains new ancestors only as a child, and then its parent is stamped.
    const std::uint64_t pass = GetStage().DrawingPass();
    for (Node* node = this; node && node->_drawingChangedAt != pass; node = node->_parent) {
        node->_drawingChangedAt = pass;
        if (ChildState* state = node->StateInParent()) state->drawingChangedAt = pass;
    }
}

void Node::NoteExtentChange() { StampExtent(this); }

void Node::NoteMoveInParent() {
    if (_parent) StampExtent(_parent);
}

// As with drawing changes, whatever was stamped in this pass has all above it stamped too. Views that follow their
// entities alone may move their parts and change their pictures side by side, and all climb to the same ancestors:
// the stamps are written as atomics, and the climbs are over before anyone reads them.
void Node::StampExtent(Node* from) const {
    const std::uint64_t pass = from->_scene->GetStage().DrawingPass();
    for (Node* node = from; node; node = node->_parent) {
        std::atomic_ref<std::uint64_t> stamp(node->_extentChangedAt);
        if (stamp.load(std::memory_order_relaxed) == pass) return;
        stamp.store(pass, std::memory_order_relaxed);
    }
}

void Node::NotifyChildrenChanged() {
    for (std::size_t i = 0; i < _behaviours.size(); ++i) _behaviours[i]->Call(&Behaviour::OnChildrenChanged);
}

// A node's own pose changes the shape of what its parent draws, and not of what it draws itself in its own units.
void Node::SetPosition(Vec2 position) {
    if (std::exchange(_position, position) == position) return;
    MarkMoved();
    NoteMoveInParent();
}

void Node::SetRotation(float degrees) {
    if (std::exchange(_rotation, degrees) == degrees) return;
    MarkMoved();
    NoteMoveInParent();
}

void Node::SetScale(Vec2 scale) {
    if (std::exchange(_scale, scale) == scale) return;
    MarkMoved();
    NoteMoveInParent();
}

void Node::SetWorldPosition(Vec2 position) {
    if (const auto local = _parent ? _parent->ToLocal(position) : position) SetLocalPosition(*local);
}

void Node::SetWorldRotation(float degrees) {
    const auto toParent = _parent ? _parent->LocalToWorld().Inverse() : Affine{};
    if (toParent) SetRotation(AngleOf(toParent->Vector(FromAngle(degrees))));
}

std::optional<Vec2> Node::ToLocal(Vec2 world) const {
    const auto inverse = LocalToWorld().Inverse();
    return inverse ? std::optional(inverse->Point(world)) : std::nullopt;
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    if (min == _anchorMin && max == _anchorMax) return;
    _anchorMin = min;
    _anchorMax = max;
    RefreshAnchorPoint();
    MarkMoved();
    NoteExtentChange();
    RefreshSize();
}

// The pivot places the node's rectangle too, which its drawables may fill, and the children's anchors in it.
void Node::SetPivot(Vec2 pivot) {
    if (std::exchange(_pivot, pivot) == pivot) return;
    RefreshAnchorPoint();
    for (Node* child : _children) child->RefreshAnchorPoint();
    MarkMoved();
    NoteExtentChange();
}

void Node::SetSizeDelta(Vec2 delta) {
    _sizeDelta = delta;
    RefreshSize();
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
    SetPosition(min + (max - min) * _pivot);
    SetSizeDelta(max - min);
}

void Node::RefreshAnchorPoint() {
    _anchorPoint = ParentRect().PointAt(_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

void Node::RefreshSize() {
    const Vec2 size = AnchorSpan() + _sizeDelta;
    if (std::exchange(_size, size) == size) return;
    NoteExtentChange();
    for (std::size_t i = 0; i < _children.size(); ++i) {
        _children[i]->RefreshAnchorPoint();
        _children[i]->MarkMoved();
        _children[i]->RefreshSize();
    }
    for (std::size_t i = 0; i < _behaviours.size(); ++i) _behaviours[i]->Call(&Behaviour::OnSizeChanged);
}

void Node::MarkMoved() {
    // Below a moved node every awake one is marked already, and a sleeping one doesn't keep its transform.
    if (std::exchange(_moved, true) || !_activeInHierarchy) return;
    // The children of a crowd's nodes lie all over memory: all are fetched together before the first is marked.
    const std::span<Node* const> children = ActiveChildren();
    for (const Node* child : children) __builtin_prefetch(child);
    for (Node* child : children) child->MarkMoved();
}

const Affine& Node::RefreshLocalToWorld() const {
    const Affine local = Affine::FromPose(LocalPosition(), _rotation, _scale);
    _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
    _moved = false;
    return _localToWorld;
}

} // namespace vg
