#pragma once

#include "core/enums/LevelType.h"
#include "engine/render/Drawable.h"

namespace vg {

class Camera;
class SpriteLibrary;
struct BackgroundTextureConfigSo;

/// An endless floor: it repeats its tile over whatever the camera sees.
class BackgroundScroller final : public Drawable {
public:
    BackgroundScroller(Node& node, const Camera& camera, const Sprite* tile)
        : Drawable(node), _camera(camera), _tile(tile) {}

    void Draw(DrawList& list, Color tint) override;

private:
    const Camera& _camera;
    const Sprite* _tile;
};

/// The scenery of a level, on the prefab "battle/background": its ground, a hedge of blocks along its edge, and
/// darkness beyond.
class BackgroundManager final : public Behaviour {
public:
    struct Deps {
        const BackgroundTextureConfigSo& textureConfig;
        SpriteLibrary& sprites;
        const Camera& camera;
    };
    BackgroundManager(Node& node, Deps deps) : Behaviour(node), _deps(deps) {}

    /// Once, as the battle begins.
    void Initialize(std::string_view backgroundImageId, LevelType levelType, const Rect& bounds);

private:
    void LineEdge(const Rect& edge, std::string_view ground);
    void DarkenBeyond(const Rect& edge);

    Deps _deps;
};

} // namespace vg
