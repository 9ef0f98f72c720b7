#include "battle/presentation/world/BackgroundManager.h"

#include "battle/presentation/world/ProceduralTiledMeshRenderer.h"
#include "battle/presentation/world/WallBoxes.h"
#include "config/visuals/BackgroundTextureConfigSo.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/PrefabElement.h"
#include "engine/world/Camera.h"

namespace vg {

void BackgroundScroller::Draw(DrawList& list, Color tint) {
    if (!_tile) return;
    // Starting on a corner of the world's own grid is what makes the floor stand still.
    const Vec2 tileSize = _tile->size / PixelsPerUnit;
    // The floor reaches the window's edges, over the bars of a phone turned on its side too.
    const Rect view = _camera.WindowViewRect();
    const Vec2 corner{std::floor(view.min.x / tileSize.x), std::floor(view.min.y / tileSize.y)};
    list.DrawTiled(_tile, {corner * tileSize, view.max}, {.color = tint}, 1 / PixelsPerUnit);
}

void BackgroundManager::Initialize(std::string_view backgroundImageId, LevelType levelType, const Rect& bounds) {
    const BackgroundTextureConfigSo& config = _deps.textureConfig;
    const std::string_view ground = levelType == LevelType::Box ? config.GetSpriteById(backgroundImageId)
                                                                : config.GetTextureById(backgroundImageId, levelType);
    Find("ground").Add<BackgroundScroller>(_deps.camera, _deps.sprites.Get(ground));

    const Rect edge = bounds.Expanded(Find("edge").Source()->Float("data-margin"));
    LineEdge(edge, ground);
    DarkenBeyond(edge);
}

void BackgroundManager::LineEdge(const Rect& edge, std::string_view ground) {
    Node& node = Find("edge");
    auto& blocks = node.Add<ProceduralTiledMeshRenderer>(_deps.sprites.Find(std::string(ground) + "_wall"));
    // Stretching the step a little lets the shorter sides end on their corners.
    const float spacing = edge.Width() / std::max(std::round(edge.Width() / node.Source()->Float("data-spacing")), 1.f);
    std::vector<Vec2> centers = CalculateRectanglePositions(edge, spacing * 0.9999f);
    centers.insert(centers.end(), {edge.max, edge.PointAt({0, 0}) + Vec2{0, spacing}});
    blocks.GenerateTiledMesh(std::move(centers));
}

void BackgroundManager::DarkenBeyond(const Rect& edge) {
    Node& beyond = Find("beyond");
    const auto boxes = WallBoxes(edge, beyond.Source()->Float("data-depth"));
    for (std::size_t side = 0; side < boxes.size(); ++side) {
        Node& shade = *beyond.Children()[side];
        shade.SetPosition(boxes[side].Center());
        shade.SetSize(boxes[side].Size());
    }
}

} // namespace vg
