/*
 * Builds a level's ground, its edge and the darkness around it, and scrolls the tiled floors with
 * the camera. Initialize widens the level's bounds to the edge, where the blocks stand and the
 * darkness begins, and widens that again to the area which a box's picture covers. ShowGround also
 * returns the name of the ground's image, from which LineEdge derives the matching blocks. From
 * then on the scroller follows the camera in its late update, and Draw uses the position and
 * offset found there.
 */
#include "battle/presentation/world/BackgroundManager.h"

#include "base/log/GameLogger.h"
#include "battle/presentation/world/ProceduralTiledMeshRenderer.h"
#include "battle/presentation/world/WallBoxes.h"
#include "config/visuals/BackgroundTextureConfigSo.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/PrefabElement.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"

namespace vg {

// A node that doesn't come from a prefab gets a speed of 1, no start offset and scrolling on both
// axes.
BackgroundScroller::BackgroundScroller(Node& node, const Camera& camera)
    : Drawable(node),
      _camera(camera),
      _scrollSpeed(node.Source() ? node.Source()->Float("data-scroll-speed", 1) : 1),
      _startOffset(node.Source() ? node.Source()->Vector("data-start-offset") : Vec2{}),
      _fixHorizontalOffset(node.Source() && node.Source()->Bool("data-fix-horizontal-offset")),
      _textureOffset(_startOffset) {}

// Travel is measured from here, so the floor begins at its start offset wherever the camera
// happens to be.
void BackgroundScroller::OnStart() { _initialCameraPosition = _camera.ViewRect().Center(); }

void BackgroundScroller::OnLateUpdate() {
    const Vec2 camera = _camera.ViewRect().Center();
    GetNode().SetWorldPosition(_fixHorizontalOffset ? Vec2{0, camera.y} : camera);
    // The quad moves with the camera and the offset slides the tiles back. When the camera goes 3
    // units right at speed 1, the offset grows by 3 and the tiles hold still in the world. At
    // speed 0.5 it grows by 1.5, and the tiles drift along at half the camera's pace.
    _textureOffset = _startOffset + _scrollSpeed * (camera - _initialCameraPosition);
    // With the quad held at x 0, an offset that still followed the camera would slide the tiles
    // sideways.
    if (_fixHorizontalOffset) _textureOffset.x = _startOffset.x;
}

void BackgroundScroller::Draw(DrawList& list, Color tint) {
    // The tile stays null until ShowGround finds a texture for this quad, and nothing is drawn
    // until then.
    if (!_tile) return;
    // The quad reaches the window's edges, over the bars of a phone turned on its side too. A texture offset slides
    // the texture under the quad, so the tiles start that far behind its origin.
    const Rect view = _camera.WindowViewRect();
    // The view is in world units and the quad is relative to the node, so the node's position is
    // taken off. The tile start is then measured from the quad's corner: with an offset of 3 and a
    // corner at -10 it is -3 + 10 = 7.
    const Vec2 origin = GetNode().WorldPosition();
    const Rect quad{view.min - origin, view.max - origin};
    list.DrawTiled(_tile, quad, {.color = tint}, 1 / PixelsPerUnit, -_textureOffset - quad.min);
}

// The scrollers are made from `_deps` and the background nodes, so the class must keep declaring
// those members before the scroller pointers.
BackgroundManager::BackgroundManager(Node& node, Deps deps)
    : Behaviour(node),
      _deps(deps),
      _openLevelQuad(AddScroller(_openLevelBackground)),
      _verticalLevelQuad(AddScroller(_verticalLevelBackground)),
      _boxLevelSprite(_boxLevelBackground.TryFind("sprite") ? &_boxLevelBackground.Find("sprite").Get<SpriteRenderer>()
                                                            : nullptr) {}

// Null when the background has no "quad". That is reported only once ShowGround has a texture to
// put on it.
BackgroundScroller* BackgroundManager::AddScroller(Node& background) {
    Node* quad = background.TryFind("quad");
    return quad ? &quad->Add<BackgroundScroller>(_deps.camera) : nullptr;
}

void BackgroundManager::Initialize(std::string_view backgroundImageId, LevelType levelType, const Rect& bounds) {
    const Rect edge = bounds.Expanded(Find("edge").Source()->Float("data-margin"));
    const Rect area = edge.Expanded(Find("beyond").Source()->Float("data-depth"));
    const std::string_view ground = ShowGround(backgroundImageId, levelType, area);
    _openLevelBackground.SetActive(levelType == LevelType::Open);
    _verticalLevelBackground.SetActive(levelType == LevelType::Vertical);
    _boxLevelBackground.SetActive(levelType == LevelType::Box);

    LineEdge(edge, ground);
    DarkenBeyond(edge);
}

/// A box shows its picture over the level and the darkness around it; the others give their quad its texture.
std::string_view BackgroundManager::ShowGround(std::string_view backgroundImageId, LevelType levelType,
                                               const Rect& area) {
    const BackgroundTextureConfigSo& config = _deps.textureConfig;
    if (levelType == LevelType::Box) {
        const std::string_view name = config.GetSpriteById(backgroundImageId);
        const Sprite* sprite = _deps.sprites.Get(name);
        // Without a sprite the picture keeps what the prefab gave it. The name is returned all the
        // same, so the edge still asks for its blocks.
        if (sprite && _boxLevelSprite) {
            _boxLevelSprite->GetNode().SetPosition(area.Center());
            _boxLevelSprite->GetNode().SetSize(area.Size());
            _boxLevelSprite->SetSprite(sprite);
        }
        return name;
    }

    const std::string_view name = config.GetTextureById(backgroundImageId, levelType);
    const Sprite* texture = _deps.sprites.Get(name);
    if (!texture) return name;
    BackgroundScroller* quad = levelType == LevelType::Open       ? _openLevelQuad
                               : levelType == LevelType::Vertical ? _verticalLevelQuad
                                                                  : nullptr;
    if (quad)
        quad->SetTexture(texture);
    else
        GameLogger::LogError("BACKGROUND", "[BackgroundManager] {0} level MeshRenderer is not assigned",
                             levelType == LevelType::Open       ? "Open"
                             : levelType == LevelType::Vertical ? "Vertical"
                                                                : "");
    return name;
}

void BackgroundManager::LineEdge(const Rect& edge, std::string_view ground) {
    Node& node = Find("edge");
    // The blocks' sprite is named after the ground: a ground called "grass" looks for
    // "grass_wall".
    auto& blocks = node.Add<ProceduralTiledMeshRenderer>(_deps.sprites.Find(std::string(ground) + "_wall"));
    // Stretching the step a little lets the shorter sides end on their corners.
    const float spacing = edge.Width() / std::max(std::round(edge.Width() / node.Source()->Float("data-spacing")), 1.f);
    // The step is fitted to the width: 10 units at a `data-spacing` of 3 give round(3.33) = 3
    // steps of 3.33, and a very narrow edge still gets one step. The factor makes three steps come
    // to 9.999, so that rounding errors can't carry the last one past the side's end.
    std::vector<Vec2> centers = CalculateRectanglePositions(edge, spacing * 0.9999f);
    // Two blocks join the calculated ones: one on the max corner, and one a single step along y
    // from the corner at PointAt({0, 0}).
    centers.insert(centers.end(), {edge.max, edge.PointAt({0, 0}) + Vec2{0, spacing}});
    blocks.GenerateTiledMesh(std::move(centers));
}

void BackgroundManager::DarkenBeyond(const Rect& edge) {
    Node& beyond = Find("beyond");
    const auto boxes = WallBoxes(edge, beyond.Source()->Float("data-depth"));
    for (std::size_t side = 0; side < boxes.size(); ++side) {
        // Shades and boxes are paired by index, so "beyond" needs a child in the prefab for each
        // box that WallBoxes returns.
        Node& shade = *beyond.Children()[side];
        shade.SetPosition(boxes[side].Center());
        shade.SetSize(boxes[side].Size());
    }
}

} // namespace vg
