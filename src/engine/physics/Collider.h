#pragma once

#include "base/math/Vec2.h"
#include "engine/ecs/Entity.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Behaviour.h"

#include <vector>

class b2Body;
class b2Fixture;

namespace vg {

class EntityLink;
class Physics;
class RigidBody;

/// A shape that queries find and bodies bump into. It follows its node's pose and scale, and belongs to the node's
/// RigidBody, which is a static one unless the node is given another. A disabled collider is in no query.
///
///     <collider shape="capsule" size="0.8 1.1" offset="0 0.1" layer="Enemy"/>
class Collider final : public Behaviour {
public:
    explicit Collider(Node& node);
    ~Collider() override;

    [[nodiscard]] RigidBody& Body() const { return _body; }

    // The shape, in the node's own units.
    void SetCircle(float radius) { Reshape(Shape::Circle, Vec2{radius * 2}); }
    void SetBox(Vec2 size) { Reshape(Shape::Box, size); }
    /// Rounded at the ends of its longer side.
    void SetCapsule(Vec2 size) { Reshape(Shape::Capsule, size); }
    /// A closed wall that keeps bodies inside it.
    void SetEdgeLoop(std::vector<Vec2> points);
    void SetOffset(Vec2 offset);
    /// For a circle, its diameter both ways.
    [[nodiscard]] Vec2 Size() const { return _size; }
    [[nodiscard]] Vec2 Offset() const { return _offset; }

    void SetLayer(LayerMask layer);
    [[nodiscard]] LayerMask Layer() const { return _layer; }
    /// Layers that this collider passes through, though its own layer would touch them.
    void SetExcludedLayers(LayerMask layers);
    [[nodiscard]] LayerMask ExcludedLayers() const { return _excluded; }
    /// A trigger is found by queries and reports contacts, but pushes nothing.
    void SetTrigger(bool isTrigger);
    /// 0 stops dead against a wall, 1 keeps all its speed.
    void SetBounciness(float bounciness);

    /// The entity of the node's providers, or the null entity. Queries ask it of every collider they find, so it is
    /// not searched for on the node each time.
    [[nodiscard]] Entity GetEntity() const;

    /// The point of the shape nearest to `point`: that point itself if it is inside, or if the collider is off.
    [[nodiscard]] Vec2 ClosestPoint(Vec2 point) const;

private:
    friend RigidBody;
    enum class Shape { Circle, Box, Capsule, EdgeLoop };

    void OnEnable() override { Invalidate(); }
    void OnDisable() override { DropFixture(); }

    void Reshape(Shape shape, Vec2 size);
    void Invalidate();
    void ApplyFilter();
    void BuildFixture(b2Body& body, Vec2 scale);
    void DropFixture();

    Physics& _physics;
    RigidBody& _body;
    Handle<RigidBody> _bodyHandle;
    b2Fixture* _fixture = nullptr;
    /// Found when the shape is built, by which time the node has all the providers that it starts with.
    const EntityLink* _entityLink = nullptr;
    Shape _shape = Shape::Circle;
    Vec2 _size{1, 1};
    Vec2 _offset;
    std::vector<Vec2> _loop;
    LayerMask _layer = 0;
    LayerMask _excluded = 0;
    bool _isTrigger = false;
    float _bounciness = 0;
};

} // namespace vg
