#pragma once

#include "base/Lifetime.h"
#include "base/container/Resolver.h"
#include "base/containers/SmallVector.h"
#include "base/math/Affine.h"
#include "base/math/Color.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace vg {

class Behaviour;
class PrefabElement;
class Scene;
class Stage;

/// Which pose a node keeps when it moves to another parent: its own numbers, or its place in the world.
enum class KeepPose { Local, World };

/// One object of a scene, in the world or on a canvas: a pose, a rectangle, children and behaviours. Its parent owns
/// it. Keep a reference to a node that you outlive, such as your own child, and a `Handle<Node>` to any other.
// Aligned to a cache line, so that what a walk over the tree reads first is fetched at once.
class alignas(64) Node final {
public:
    Node(const Node&) = delete;
    ~Node();

    /// Nodes are cut from large blocks: see Node.cpp.
    static void* operator new(std::size_t size, std::align_val_t alignment);
    static void operator delete(void* node, std::align_val_t alignment) noexcept;
    /// Gives the heap back the blocks that hold no node, and returns their bytes: for when a scene has gone.
    static std::size_t GiveBackFreeRoom();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the scene's root down, for messages.
    std::string Path() const;
    Scene& GetScene() const { return *_scene; }
    Stage& GetStage() const;
    /// The services of the node's scene.
    Resolver& Services() const;
    /// The prefab element that the node was made from, if any. Its "data-" attributes are for behaviours to read.
    const PrefabElement* Source() const { return _source; }

    // The tree

    Node* Parent() const { return _parent; }
    /// In drawing order, back to front. Destroyed children stay, inactive, until the end of the frame.
    std::span<Node* const> Children() const { return _children; }
    /// The children that are active themselves, in the same order: a walk over a tree with many sleeping nodes, such
    /// as pools, need not look at those. Worked out again only after the children have changed.
    std::span<Node* const> ActiveChildren() const;
    /// Visits the same children in the same order, each with its `DrawingChangedAt`. A node of many children, such as
    /// a pool's, keeps both at hand for each child, so that a walk that passes most of them by need not fetch them.
    void ForEachActiveChild(const auto& visit) const {
        if (const std::vector<ChildState>* states = KeptChildStates()) {
            for (std::size_t index = 0; index < states->size(); ++index)
                if ((*states)[index].activeSelf) visit(*_children[index], (*states)[index].drawingChangedAt);
            return;
        }
        const std::span<Node* const> children = ActiveChildren();
        for (std::size_t index = 0; index < children.size(); ++index) {
            // The children of a crowd lie all over memory.
            if (index + 2 < children.size()) __builtin_prefetch(children[index + 2]);
            visit(*children[index], children[index]->_drawingChangedAt);
        }
    }
    Node& CreateChild(std::string name = {}, bool active = true);
    /// Adds a copy of a prefab as the last child. Throws an error that names file and line when it is broken.
    Node& Instantiate(std::string_view prefab, bool active = true);
    /// Builds this node's prefab element again under `parent`, active. Changes made since are not copied.
    Node& Clone(Node& parent) const;
    void SetParent(Node& parent, KeepPose keep = KeepPose::Local);
    bool IsInside(const Node& ancestor) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    /// The nearest descendant of that name, active or not. In "a/b", b is looked for below a.
    Node* TryFind(std::string_view path) const;
    /// Throws an error that names the prefab and the node.
    Node& Find(std::string_view path) const;
    /// The `T` on the named node, or else the first below it: `Find<Label>("okButton")` is the button's label.
    template <class T> T& Find(std::string_view path) const { return Find(path).GetInChildren<T>(); }

    /// Deactivates the node and ends its behaviours and all below. It is freed at the end of the frame.
    void Destroy();
    void DestroyChildren();
    bool IsDestroyed() const { return _lifetime->ended; }
    std::shared_ptr<const Lifetime> GetLifetime() const { return _lifetime; }

    /// Wakes, enables or disables the behaviours here and below, inside the call.
    void SetActive(bool active);
    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }

    // Behaviours

    /// Constructs `T(node, deps, args...)`; `deps` is left out if `T` has no `Deps`.
    template <class T, class... Args> T& Add(Args&&... args) {
        if constexpr (requires { typename T::Deps; })
            return Keep(std::make_unique<T>(*this, Services().Fill<typename T::Deps>(), std::forward<Args>(args)...));
        else
            return Keep(std::make_unique<T>(*this, std::forward<Args>(args)...));
    }
    template <class T> T& GetOrAdd() {
        T* found = TryGet<T>();
        return found ? *found : Add<T>();
    }
    template <class T> T* TryGet() const {
        for (Behaviour* behaviour : _behaviours)
            if (T* found = dynamic_cast<T*>(behaviour)) return found;
        return nullptr;
    }
    template <class T> T& Get() const { return Required(TryGet<T>()); }
    /// This node first, then depth first, active or not.
    template <class T> T* TryGetInChildren() const {
        if (T* own = TryGet<T>()) return own;
        for (const Node* child : _children)
            if (T* found = child->IsDestroyed() ? nullptr : child->TryGetInChildren<T>()) return found;
        return nullptr;
    }
    template <class T> T& GetInChildren() const { return Required(TryGetInChildren<T>()); }
    template <class T> std::vector<T*> GetAllInChildren() const {
        std::vector<T*> all;
        ForEachInTree([&all](const Node& node) {
            for (Behaviour* behaviour : node._behaviours)
                if (T* found = dynamic_cast<T*>(behaviour)) all.push_back(found);
        });
        return all;
    }
    /// This node first, then upwards.
    template <class T> T* TryGetInParents() const {
        T* own = TryGet<T>();
        return own || !_parent ? own : _parent->TryGetInParents<T>();
    }
    std::span<Behaviour* const> Behaviours() const { return _behaviours; }
    /// Which of the behaviours have a `DrawRole`, so that whoever draws looks at those alone: bit `i` stands for
    /// `Behaviours()[i]`, and the last bit for all from `DrawingMaskBits - 1` on.
    std::uint64_t DrawingMask() const { return _drawingMask; }
    static constexpr int DrawingMaskBits = 64;
    /// The drawing pass (`Stage::DrawingPass`) in which what a camera sees of this node and all below it last changed
    /// in a way that a walk over the tree would notice: activity, children and their order, an alpha that starts or
    /// stops hiding or fading, or which drawing behaviours run and how they sort. Moves, how far an alpha fades and
    /// what a drawable shows are not counted.
    std::uint64_t DrawingChangedAt() const { return _drawingChangedAt; }
    /// Stamps this node and those above it with the pass under way. A behaviour whose drawing role depends on a
    /// setting of its own, as a sorting group's layer does, calls it when that changes.
    void NoteDrawingChange();
    /// The drawing pass in which the shape of what is drawn on and below this node, in its own units, last changed:
    /// a pose below it (not its own), its own rectangle, or the bounds that a drawable here or below reports. A camera
    /// that measured a piece once can skip it while it lies out of view, and this says when to measure it again.
    std::uint64_t ExtentChangedAt() const { return _extentChangedAt; }
    /// Stamps this node and those above it. A drawable whose `DrawnBounds` change calls it.
    void NoteExtentChange();

    /// Visits this node and all below it, parents first. The visitor must not change the tree.
    void ForEachInTree(const auto& visit) const {
        if (IsDestroyed()) return;
        visit(const_cast<Node&>(*this));
        for (const Node* child : _children) child->ForEachInTree(visit);
    }

    // Pose. Rotations are degrees counter-clockwise, and are kept as given, beyond 360 too.

    /// The pivot's offset from the anchor. Under a parent without a size that is simply the local position.
    Vec2 Position() const { return _position; }
    void SetPosition(Vec2 position);
    /// The pivot's offset from the parent's pivot.
    Vec2 LocalPosition() const { return AnchorPoint() + _position; }
    void SetLocalPosition(Vec2 position) { SetPosition(position - AnchorPoint()); }
    float Rotation() const { return _rotation; }
    void SetRotation(float degrees);
    Vec2 Scale() const { return _scale; }
    void SetScale(Vec2 scale);
    void SetScale(float scale) { SetScale({scale, scale}); }

    /// Kept between reads on a node that is active in the hierarchy. A sleeping node works it out from its parent's
    /// whenever it is asked, so that moving a node need only tell the awake ones below it.
    const Affine& LocalToWorld() const { return _moved || !_activeInHierarchy ? RefreshLocalToWorld() : _localToWorld; }
    /// The pose kept from the last read, or none when it must be worked out again. Unlike `LocalToWorld`, it writes
    /// nothing, so that it may be called on a crowd's nodes side by side.
    const Affine* KeptLocalToWorld() const { return _moved || !_activeInHierarchy ? nullptr : &_localToWorld; }
    /// Ask ahead for what the calls that they name read, where a walk over a crowd's nodes, which lie all over memory,
    /// is about to call them: `LocalToWorld`, with what working it out reads where it must; the pose and the `Tint`
    /// once worked out; and the stamps of changes.
    void PrefetchPose() const {
        __builtin_prefetch(this);
        __builtin_prefetch(&_localToWorld);
    }
    void PrefetchLook() const {
        __builtin_prefetch(this);
        __builtin_prefetch(&_localToWorld);
        __builtin_prefetch(&_tint);
    }
    void PrefetchStamps() const {
        __builtin_prefetch(&_drawingChangedAt);
        __builtin_prefetch(&_extentChangedAt);
    }
    Vec2 WorldPosition() const { return LocalToWorld().origin; }
    /// Does nothing under a parent that is scaled to nothing.
    void SetWorldPosition(Vec2 position);
    float WorldRotation() const { return AngleOf(LocalToWorld().xAxis); }
    void SetWorldRotation(float degrees);
    /// Without signs.
    Vec2 WorldScale() const { return {Length(LocalToWorld().xAxis), Length(LocalToWorld().yAxis)}; }
    Vec2 ToWorld(Vec2 local) const { return LocalToWorld().Point(local); }
    /// None when the node is scaled to nothing.
    std::optional<Vec2> ToLocal(Vec2 world) const;

    // Rectangle. Anchors and pivot are fractions, (0, 0) bottom left. The size is the span between the anchors in
    // the parent's rectangle, plus the size delta.

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 delta);
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
    /// The corners' offsets from their anchors.
    Vec2 OffsetMin() const { return _position - _sizeDelta * _pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);
    Rect LocalRect() const { return Rect::FromCorner(-_size * _pivot, _size); }
    Rect WorldRect() const { return LocalToWorld().Bounds(LocalRect()); }

    // Look. Whatever draws on a node multiplies its colour by the node's tint and by its inherited alpha.

    float Alpha() const { return _alpha; }
    /// A walk over the tree notes only whether a node hides what it holds, or fades it at all; how far it fades is
    /// read as the tree is drawn. So a fade stamps a drawing change only as it starts and as it ends.
    void SetAlpha(float alpha) {
        const float old = std::exchange(_alpha, alpha);
        if ((old <= 0) != (alpha <= 0) || (old == 1) != (alpha == 1)) NoteDrawingChange();
    }
    float InheritedAlpha() const { return _parent ? _alpha * _parent->InheritedAlpha() : _alpha; }
    /// Not inherited.
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }

private:
    friend Behaviour;
    friend class PrefabLibrary;
    friend Scene;
    friend Stage;

    /// What a walk over the tree first asks of a child, kept by a parent of many children.
    struct ChildState {
        std::uint64_t drawingChangedAt;
        bool activeSelf;
    };
    /// From this many children on, a node keeps their states.
    static constexpr std::size_t ManyChildren = 32;

    Node(Scene& scene, Node* parent, std::string name, bool active);
    /// Makes room for what a node keeps of its children, after one has been added.
    void ReserveForChildren();
    /// For the child added last.
    void KeepStateOfLastChild();
    /// Cuts a child from the list, which leaves the children's states to be read again.
    void DropChild(Node& child);
    /// The children's states, read again from each child if a change to the list of children left them behind; none
    /// for a node of few children.
    const std::vector<ChildState>* KeptChildStates() const;
    /// Where the parent keeps this node's state, if it does.
    ChildState* StateInParent() const;

    template <class T> T& Keep(std::unique_ptr<T> behaviour) {
        T& kept = *behaviour;
        Attach(behaviour.release());
        return kept;
    }
    template <class T> T& Required(T* behaviour) const {
        if (!behaviour) ThrowMissing(TypeIdOf<T>()->name);
        return *behaviour;
    }
    [[noreturn]] void ThrowMissing(std::string_view what) const;
    void Attach(Behaviour* behaviour);
    void RefreshDrawingMask();

    void RefreshActivity();
    void NotifyChildrenChanged();
    void NoteMoveInParent();
    void StampExtent(Node* from) const;
    Rect ParentRect() const { return _parent ? _parent->LocalRect() : Rect{}; }
    Vec2 AnchorPoint() const { return _anchorPoint; }
    void RefreshAnchorPoint();
    Vec2 AnchorSpan() const { return ParentRect().Size() * (_anchorMax - _anchorMin); }
    void RefreshSize();
    void MarkMoved();
    const Affine& RefreshLocalToWorld() const;

    // What a walk over the tree reads first, together on one line: a few active children are kept right there, so
    // that marking a crowd's moves fetches a line a node, and so is the record that a parent of many keeps of them.
    bool _activeSelf;
    bool _activeInHierarchy;
    mutable bool _moved = true;
    mutable bool _activeChildrenStale = false;
    float _alpha = 1;
    mutable SmallVector<Node*, 3> _activeChildren;
    /// Of a node of many children: their states in the order of `_children`, each written by its child as it changes.
    /// Emptied when a child leaves or moves among them, it is read again from the children when next asked for; so
    /// it holds either every child or, out of date, none.
    mutable std::unique_ptr<std::vector<ChildState>> _childStates;
    // What drawing reads besides.
    std::uint64_t _drawingMask = 0;
    std::uint64_t _drawingChangedAt;
    std::uint64_t _extentChangedAt;
    std::vector<Behaviour*> _behaviours; // Owned.
    Color _tint;
    // All that working out the transform reads and writes, on a line of its own: a crowd's nodes move every frame.
    mutable Affine _localToWorld;
    Node* _parent;
    Vec2 _position;
    float _rotation = 0;
    Vec2 _scale{1, 1};
    /// Where the anchors place the pivot in the parent's rectangle. It changes only with the anchors, the pivots and
    /// the parent's size, which are seldom set.
    Vec2 _anchorPoint;
    /// Where the node stands among its parent's children, while the parent keeps their states.
    mutable std::uint32_t _siblingIndex = 0;

    std::vector<Node*> _children; // Owned.
    Vec2 _anchorMin{0.5f, 0.5f};
    Vec2 _anchorMax{0.5f, 0.5f};
    Vec2 _pivot{0.5f, 0.5f};
    Vec2 _sizeDelta;
    Vec2 _size;

    Scene* _scene;
    const PrefabElement* _source = nullptr;
    std::string _name;
    std::shared_ptr<Lifetime> _lifetime = std::make_shared<Lifetime>();
};

} // namespace vg
