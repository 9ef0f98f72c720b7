#pragma once

#include "base/math/Vec2.h"
#include "base/signals/Signal.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Behaviour.h"

#include <optional>
#include <vector>

class b2Body;
class b2Fixture;

namespace vg {

class Collider;

/// How a body moves: not at all, as it is told, or as physics pushes it.
enum class BodyType {
    Static,
    /// Moves as it is told, and pushes dynamic bodies aside.
    Kinematic,
    Dynamic,
};

/// The start of a touch, as one of the two bodies sees it.
struct Contact {
    Collider& other;
    Vec2 point;
    Vec2 normal; ///< Away from the other collider. Zero when either is a trigger.
};

/// Lets physics move a node, with no gravity and no spin. Between steps the node is shown on its way from the last
/// position to the present one, so it glides at any frame rate. Moving the node by hand teleports the body.
///
///     <body type="dynamic" mass="2" damping="10"/>
class RigidBody final : public Behaviour {
public:
    explicit RigidBody(Node& node);
    ~RigidBody() override;

    void SetType(BodyType type);
    [[nodiscard]] BodyType Type() const { return _type; }
    [[nodiscard]] float Mass() const { return _mass; }
    void SetMass(float mass);
    /// How fast a free body loses its speed, for each second.
    void SetDamping(float damping);
    /// A body that is not simulated costs nothing, touches nothing and is in no query.
    void SetSimulated(bool isSimulated);
    [[nodiscard]] bool IsSimulated() const { return _isSimulated; }
    /// A body of a crowd, one round collider, is kept apart from the others of its crowd by the physics itself, which
    /// for hundreds of bodies costs a fraction of what the library's contacts do. It touches all else as any body does.
    void SetCrowd(bool isCrowd);
    [[nodiscard]] bool IsCrowd() const { return _isCrowd; }

    [[nodiscard]] Vec2 Position() const;
    /// Teleports the body and its node.
    void SetPosition(Vec2 position);
    /// Travels there during the next step, as far as contacts let it, and then stands still.
    void MovePosition(Vec2 target);
    [[nodiscard]] Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);

    /// For passes over a crowd of bodies, a few bodies ahead: the body's own lines that `Position` and `MovePosition`
    /// read, and later, once those are in, its node's pose and what the steps keep of it.
    void PrefetchSelf() const {
        __builtin_prefetch(this);
        __builtin_prefetch(&_listIndex);
    }
    void PrefetchState() const;

    /// Emitted after the step, so a listener may change anything.
    Signal<Contact> OnContact;

private:
    friend Collider;
    friend Physics;
    static constexpr std::size_t Unlisted = ~std::size_t{0};

    void OnEnable() override;
    void OnDisable() override { Leave(); }

    void Leave();
    /// What the steps keep of the body, while it is listed.
    [[nodiscard]] Physics::Motion* Listed() const {
        return _listIndex != Unlisted ? &_physics._motions[_listIndex] : nullptr;
    }
    void RequestSync();
    /// Brings the library's body in line with the node and the colliders.
    void Sync();
    /// Brings it in line with the node alone. Colliders that lose their shapes ask for a `Sync` themselves.
    void Follow();
    void CreateBody();
    /// True when it had to drop the shapes, which were built for another scale.
    bool FollowNode();
    void BuildFixtures();
    void ApplyMass();
    void DestroyFixture(b2Fixture& fixture);

    Physics& _physics;
    std::vector<Collider*> _colliders;
    b2Body* _body = nullptr;
    std::size_t _listIndex = Unlisted;
    bool _needsSync = false;

    BodyType _type = BodyType::Static;
    float _mass = 1;
    float _damping = 0;
    bool _isSimulated = true;
    bool _isCrowd = false;

    /// Given while the body is not listed; a listed one keeps them with the physics.
    Vec2 _velocity;
    std::optional<Vec2> _moveTarget;
    Vec2 _builtScale{1, 1};
};

} // namespace vg
