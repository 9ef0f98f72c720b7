#pragma once

#include "base/math/Affine.h"
#include "base/math/Vec2.h"
#include "engine/physics/CrowdSpacing.h"
#include "engine/physics/LayerMask.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class b2Body;
struct b2ContactEdge;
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

    /// The library's own world, once no step is under way: for a bench to copy it.
    const b2World& LibraryWorld();
    /// How many steps the library has taken so far, the processor time they took on whichever thread they ran, and
    /// how long the thread that asked for them waited for those taken on a thread of their own: for a bench.
    struct StepTally {
        std::size_t steps = 0;
        double seconds = 0;
        double waited = 0;
    };
    StepTally StepsTaken() {
        FinishStep();
        return _stepTally;
    }

private:
    friend Collider;
    friend RigidBody;
    friend class RayGrid;
    struct State;
    struct NamedLayer {
        std::string name;
        LayerMask layer;
        LayerMask touches;
    };

    class Stepper;

    /// What the steps keep of a listed body, in the order of `_bodies`, so that a pass over a crowd reads one small
    /// record a body besides the library's body or the node that it needs.
    struct Motion {
        b2Body* body = nullptr;
        Node* node = nullptr;
        Vec2 before;   ///< Where the last step set out from,
        Vec2 position; ///< and where it left the body.
        Vec2 velocity; ///< From the aiming to the step's end, the speed that the step sets out with.
        Vec2 target;   ///< Where the next step takes it, when `hasTarget`.
        bool hasTarget = false;
        bool isCrowd = false; ///< As the body is.
        Affine seen;          ///< The node's pose when last looked at: a difference is somebody else's doing.
    };

    void BeginStep(float deltaTime);
    /// Takes the library's step on the calling thread, whichever it is, and notes where it left the bodies.
    void TakeStep(float deltaTime);
    /// Asks for the library's records that a step is about to read.
    void FetchForStep();
    /// Changes the speeds of the crowd's bodies for the library's step, so that they end it apart, and tells the
    /// pairing which shapes of the tree are the crowd's in this step.
    void SpaceCrowd(float deltaTime);
    /// Takes the speeds that the spacing added off the bodies that it pushed, once the step has moved them.
    void TakeBackPushes();
    void EndStep();
    [[nodiscard]] LayerMask LayersTouching(LayerMask layer) const;
    b2Body* CreateBody(const b2BodyDef& body);
    void Enlist(RigidBody& body);
    void Delist(RigidBody& body);
    void SyncChanged();
    /// Whether following its node could have anything to do for the body. It only reads.
    static bool MayHaveMoved(const Motion& motion);
    /// Puts the node where the body is this far through the last step.
    static void Show(Motion& motion, float stepFraction);
    /// The library's bodies and the nodes lie all over memory: a pass over them asks for those that it will come to
    /// while it sees to one, which hides most of the waiting. `ReadsPose` brings the lines of the node's pose too, for
    /// a pass that compares it straight away.
    enum Reads : unsigned { ReadsNode = 1, ReadsLibraryBody = 2, ReadsOwner = 4, ReadsPose = 8 };
    void FetchAhead(std::size_t index, unsigned reads) const;
    static constexpr std::size_t FetchDistance = 8;
    std::span<Collider*> Overlap(const b2Shape& shape, LayerMask layers, std::span<Collider*> buffer);

    Workers& _workers;
    std::unique_ptr<State> _state;
    /// Made at the first step started, if the machine has a thread to spare.
    std::unique_ptr<Stepper> _stepper;
    /// A step has begun whose end has not been seen to.
    bool _stepping = false;
    StepTally _stepTally;
    std::vector<NamedLayer> _layers;
    std::vector<RigidBody*> _bodies;
    std::vector<Motion> _motions;
    std::vector<RigidBody*> _changed;
    /// The bodies that a pass sees to after the others, kept from pass to pass.
    std::vector<std::size_t> _later;
    /// For each body, the next of its contacts that `FetchForStep` asks for; as long as `_motions`.
    std::vector<const b2ContactEdge*> _contactsAhead;
    CrowdSpacing _spacing;
    /// The crowd's bodies in this step, and the index in `_motions` of each; from the spacing to the step's end, only
    /// those that it pushed, each with the speed that it added.
    std::vector<CrowdSpacing::Member> _crowd;
    std::vector<std::size_t> _crowdMotions;
};

} // namespace vg
