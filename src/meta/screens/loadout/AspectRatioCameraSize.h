#pragma once

#include "engine/scene/Behaviour.h"

namespace vg {

class Screen;

/// Frames the hero stage as a camera of `referenceSize` would, whose view narrows with a screen narrower than the
/// reference shape: the smaller the size, the larger the node's contents are drawn. Only a change of the screen's
/// width sets it again.
class AspectRatioCameraSize final : public Behaviour {
public:
    struct Deps {
        const Screen& screen;
    };
    AspectRatioCameraSize(Node& node, Deps deps);

    float referenceSize = 15;
    int referenceWidth = 1440;
    int referenceHeight = 2560;

    /// The orthographic size, as of the last update.
    float Size() const { return _size; }
    /// The size for a screen of these pixels.
    float SizeFor(int width, int height) const;

private:
    void OnStart() override { Refresh(); }
    void OnUpdate() override;
    void Refresh();

    Deps _deps;
    Vec2 _baseScale;
    int _lastWidth = 0;
    float _size = referenceSize;
};

} // namespace vg
