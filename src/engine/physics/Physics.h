#pragma once

#include "base/math/Vec2.h"
#include "engine/physics/LayerMask.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class b2Body;
class b2Shape;
class b2World;
struct b2BodyDef;

namespace vg {

class Collider;
class Node;
class PrefabLibrary;
class RigidBody;
class Workers;

/// Where a ray meets a collider, and which way the collider's surface faces there.
struct RayHit {
    Collider* collider = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
};

/// Moves the rigid bodies and answers what is where. It brings the prefab tags `<body>` and `<collider>`.
///
/// A query fills the caller's buffer and returns the part that it used; what doesn't fit is left out. Queries only
/// read once `CatchUp` has run, so that several threads may ask at once, as long as nothing moves meanwhile.
class Physics final {
public:
    struct Deps {
        PrefabLibrary& prefabs;
        Workers& workers;
    };
    explicit Physics(Deps deps);
    ~Physics();

    /// Names a layer for prefabs. Two colliders touch when each one's layer lists the other's.
    void DefineLayer(std::string name, LayerMask layer, LayerMask touches);
    /// The layers named, with blanks between them. Throws for an unknown name.
    [[nodiscard]] LayerMask ParseLayers(std::string_view names) const;

    /// Takes a step at once.
    void Step(float deltaTime);
    /// Takes a step on a thread of its own, when there is one to spare, so that it runs while the frame is drawn.
    /// Whatever touches a body or asks a query meanwhile waits for it first.
    void StartStep(float deltaTime);
    /// Waits for a step that `StartStep` began, hands its bodies their new places and reports its contacts.
    void FinishStep() {
        if (_stepping) EndStep();
    }
    /// Once a frame, after its steps: puts the nodes where their bodies were this far through the last step.
    void Interpolate(float stepFraction);
    /// Lets queries see the nodes that were moved by hand since the frame began.
    void SyncTransforms();
    /// Lets queries see the bodies moved since the last query: each query does this first.
    void CatchUp() { SyncChanged(); }

    /// Nearest first. A ray that starts inside a collider hits it at distance 0. For many rays at once, a `RayGrid`
    /// finds the same.
    std::span<RayHit> Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers, std::span<RayHit> buffer);
    std::span<Collider*> OverlapCircle(Vec2 center, float radius, LayerMask layers, std::span<Collider*> buffer);
    std::span<Collider*> OverlapBox(Vec2 center, Vec2 size, float degrees, LayerMask layers,
                                    std::span<Collider*> buffer);
    /// The capsule is rounded at the ends of its longer side.
    std::span<Collider*> OverlapCapsule(Vec2 center, Vec2 size, float degrees, LayerMask layers,
                                        std::span<Collider*> buffer);

    /// The library's own world, once no step is under way: for a bench to copy it, and a `RayGrid` to lay it out.
    const b2World& LibraryWorld();

private:
    friend Collider;
    friend RigidBody;
    struct State;
    struct NamedLayer {
        std::string name;
        LayerMask layer;
        LayerMask touches;
    };

    class Stepper;

    /// The different parents that a part of the bodies keeps track of. Those of any more are looked at afterwards.
    static constexpr std::size_t MostParentsInPart = 16;

    void BeginStep(float deltaTime);
    void EndStep();
    [[nodiscard]] LayerMask LayersTouching(LayerMask layer) const;
    b2Body* CreateBody(const b2BodyDef& body);
    void Enlist(RigidBody& body);
    void Delist(RigidBody& body);
    void SyncChanged();
    /// Whether there are threads to spare, and bodies enough to pay for handing them out.
    [[nodiscard]] bool WorksInParts() const;
    /// Puts the nodes shown in parts back where they were.
    void TakeBackShowings();
    /// Follows every body's node, and then shows every body, one after the other.
    void ShowOneByOne(float stepFraction);
    /// The bodies, their nodes and the library's bodies lie all over memory: a pass over them fetches those that it
    /// will come to while it sees to one, which hides most of the waiting. A body is fetched first, and what the pass
    /// reads through it once the body is there.
    enum Reads : unsigned { ReadsNode = 1, ReadsLibraryBody = 2 };
    void FetchAhead(std::size_t index, unsigned reads) const;
    static constexpr std::size_t FetchDistance = 4;
    /// Whether a body on the node takes part in the steps.
    static bool BearsBody(const Node& node);
    /// Whether the node or one above it bears a body, whose showing would move it.
    static bool IsBelowBody(const Node* node);
    std::span<Collider*> Overlap(const b2Shape& shape, LayerMask layers, std::span<Collider*> buffer);

    Workers& _workers;
    std::unique_ptr<State> _state;
    /// Made at the first step started, if the machine has a thread to spare.
    std::unique_ptr<Stepper> _stepper;
    /// A step has begun whose end has not been seen to.
    bool _stepping = false;
    std::vector<NamedLayer> _layers;
    std::vector<RigidBody*> _bodies;
    std::vector<RigidBody*> _changed;
    /// What each body has done one after the other as a step begins.
    struct InOrder {
        bool follows;
        bool aims;
    };
    std::vector<InOrder> _inOrder;
    /// Where a body's node lies, as far as showing bodies side by side goes.
    enum class Placing : std::uint8_t {
        Apart,     ///< Nothing above it bears a body.
        BelowBody, ///< Another body's showing moves it.
        Unknown,   ///< Its part saw too many parents to tell.
    };
    /// What was seen of each body as the bodies were shown.
    struct Look {
        const Node* parent;
        Placing placing;
        bool hasLooked;
        bool mayHaveMoved;
        bool isShown;
        Vec2 nodePosition; ///< Before the showing in parts, so that it can be taken back,
        Vec2 seenOrigin;   ///< as can the body's record of where its node was.
    };
    std::vector<Look> _looks;
    /// The different parents that one part of the bodies saw, and where each lies.
    struct PartParents {
        std::array<const Node*, MostParentsInPart> nodes;
        std::array<Placing, MostParentsInPart> placings;
        std::size_t count;
        Placing PlacingOf(const Node* parent);
    };
    std::vector<PartParents> _partParents;

    /// Looks at a body and shows it there and then, if that can be done side by side with the others.
    void LookAndShow(std::size_t index, PartParents& parents, float stepFraction);
};

} // namespace vg
