#pragma once

#include "engine/scene/Behaviour.h"

namespace vg {

class Camera;

/// Keeps a panel of the world as wide on the screen as it was drawn, whatever the zoom when it opens.
class WorldSpacePopupScaler final : public Behaviour {
public:
    WorldSpacePopupScaler(Node& node, const Camera& camera, float referenceOrthoSize = 15)
        : Behaviour(node), _camera(camera), _referenceOrthoSize(referenceOrthoSize) {}

private:
    void OnEnable() override;

    const Camera& _camera;
    float _referenceOrthoSize;
};

/// Shrinks a panel of the world to fit a screen that is narrower than the canvas.
class WorldSpaceScreenFitterRuntime final : public Behaviour {
public:
    WorldSpaceScreenFitterRuntime(Node& node, const Camera& camera) : Behaviour(node), _camera(camera) {}

    void Fit();

private:
    void OnStart() override { Fit(); }

    const Camera& _camera;
};

/// Spins its node on real time. Synchronized rotators of one speed all show the same angle.
class ObjectRotator final : public Behaviour {
public:
    ObjectRotator(Node& node, float degreesPerSecond, bool synchronized = false)
        : Behaviour(node), _degreesPerSecond(degreesPerSecond), _synchronized(synchronized) {}

private:
    void OnUpdate() override;

    float _degreesPerSecond;
    bool _synchronized;
};

} // namespace vg
