#pragma once

#include "core/enums/LevelType.h"
#include "engine/render/Drawable.h"

namespace vg {

class Camera;
class SpriteLibrary;
class SpriteRenderer;
struct BackgroundTextureConfigSo;

/// An endless floor: a quad that keeps to the camera, whose tiles scroll by the camera's travel. Offsets are in world
/// units, so that a `scrollSpeed` of 1 holds the tiles still in the world. The prefab may set "data-scroll-speed",
/// "data-start-offset" and "data-fix-horizontal-offset"; with the last the quad stays at x 0 and only scrolls up and
/// down.
class BackgroundScroller final : public Drawable {
public:
    BackgroundScroller(Node& node, const Camera& camera);

    void SetTexture(const Sprite* tile) { _tile = tile; }
    const Sprite* GetTexture() const { return _tile; }
    Vec2 TextureOffset() const { return _textureOffset; }

    void Draw(DrawList& list, Color tint) override;

private:
    void OnStart() override;
    void OnLateUpdate() override;

    const Camera& _camera;
    const Sprite* _tile = nullptr;
    float _scrollSpeed;
    Vec2 _startOffset;
    bool _fixHorizontalOffset;
    Vec2 _initialCameraPosition;
    Vec2 _textureOffset;
};

/// The scenery of a level, on the prefab "battle/background": the ground of its type (an open level's and a vertical
/// one's scrolling quad, or a box's picture), a hedge of blocks along its edge, and darkness beyond.
class BackgroundManager final : public Behaviour {
public:
    struct Deps {
        const BackgroundTextureConfigSo& textureConfig;
        SpriteLibrary& sprites;
        const Camera& camera;
    };
    BackgroundManager(Node& node, Deps deps);

    /// Once, as the battle begins: only the ground of the level's type shows.
    void Initialize(std::string_view backgroundImageId, LevelType levelType, const Rect& bounds);

private:
    /// The scroller on the background's "quad", if it has one.
    BackgroundScroller* AddScroller(Node& background);
    std::string_view ShowGround(std::string_view backgroundImageId, LevelType levelType, const Rect& area);
    void LineEdge(const Rect& edge, std::string_view ground);
    void DarkenBeyond(const Rect& edge);

    Deps _deps;
    Node& _openLevelBackground = Find("openLevelBackground");
    Node& _verticalLevelBackground = Find("verticalLevelBackground");
    Node& _boxLevelBackground = Find("boxLevelBackground");
    BackgroundScroller* _openLevelQuad;
    BackgroundScroller* _verticalLevelQuad;
    SpriteRenderer* _boxLevelSprite;
};

} // namespace vg
