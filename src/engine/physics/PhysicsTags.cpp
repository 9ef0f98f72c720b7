/*
 * Registers the functions that turn body and collider elements of a prefab into configured
 * components on a node. Attributes left out fall back to the defaults given here, except a
 * collider's layer, which is required. Layer names become masks through the physics, and bad input
 * is reported through the element it stands in.
 */
#include "engine/physics/PhysicsTags.h"

#include "base/Error.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/PrefabElement.h"
#include "engine/scene/PrefabLibrary.h"

namespace vg {
namespace {

void BuildBody(Node& node, const PrefabElement& element) {
    RigidBody& body = node.GetOrAdd<RigidBody>();
    // Without the attribute the body is dynamic, although a RigidBody added in code starts out
    // static.
    body.SetType(element.Choice(
        "type", BodyType::Dynamic,
        {{"static", BodyType::Static}, {"kinematic", BodyType::Kinematic}, {"dynamic", BodyType::Dynamic}}));
    body.SetMass(element.Float("mass", 1));
    body.SetDamping(element.Float("damping"));
    body.SetCrowd(element.Bool("crowd"));
}

void ReadShape(Collider& collider, const PrefabElement& element) {
    const std::string_view shape = element.Text("shape", "circle");
    if (shape == "circle")
        collider.SetCircle(element.Float("radius", 0.5f));
    else if (shape == "box")
        collider.SetBox(element.Vector("size", {1, 1}));
    else if (shape == "capsule")
        collider.SetCapsule(element.Vector("size", {1, 1}));
    else
        element.Fail("a collider's shape is circle, box or capsule");
}

// An error in the names is raised again through the element, with its text unchanged.
LayerMask ReadLayers(const Physics& physics, const PrefabElement& element, std::string_view names) {
    try {
        return physics.ParseLayers(names);
    } catch (const Error& error) {
        element.Fail(error.what());
    }
}

} // namespace

// The collider's function keeps a reference to the physics, which must therefore outlive the
// registration.
void RegisterPhysicsTags(PrefabLibrary& prefabs, const Physics& physics) {
    prefabs.RegisterAttachment("body", BuildBody);
    prefabs.RegisterAttachment("collider", [&physics](Node& node, const PrefabElement& element) {
        // Each element adds a collider of its own, whereas a body element reuses the body that the
        // node already has.
        Collider& collider = node.Add<Collider>();
        ReadShape(collider, element);
        collider.SetOffset(element.Vector("offset"));
        collider.SetLayer(ReadLayers(physics, element, element.RequiredText("layer")));
        collider.SetExcludedLayers(ReadLayers(physics, element, element.Text("exclude")));
        collider.SetTrigger(element.Bool("trigger"));
        collider.SetBounciness(element.Float("bounce"));
    });
}

} // namespace vg
