#pragma once

namespace vg {

class Physics;
class PrefabLibrary;

/// `<body type="dynamic|kinematic|static" mass damping>` and
/// `<collider shape="circle|box|capsule" radius size offset layer exclude trigger bounce>`, both for the node they
/// stand in.
void RegisterPhysicsTags(PrefabLibrary& prefabs, const Physics& physics);

} // namespace vg
