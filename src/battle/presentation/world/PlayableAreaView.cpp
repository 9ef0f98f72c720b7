/*
 * Builds an arena in two layers: wall colliders along the given bounds, and a ring of posts set
 * outside them by the padding. Either update method replaces the walls and hands the posts and an
 * outline to ShowRing, which applies the current preview mode, so that either the fence or the
 * pulsing outline shows. Fading works on the node as a whole and leaves the shape alone.
 */
#include "battle/presentation/world/PlayableAreaView.h"

#include "battle/presentation/world/ProceduralTiledMeshRenderer.h"
#include "battle/presentation/world/WallBoxes.h"
#include "combat/components/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/PrefabElement.h"
#include "engine/tween/Tweens.h"

#include <utility>

namespace vg {
namespace {

constexpr float ArenaWallThickness = 0.5f;
constexpr int CircleSegments = 64;
constexpr float ArenaOutlineMargin = 0.5f;

Collider& AddWall(Node& parent) {
    auto& wall = parent.CreateChild("wall").Add<Collider>();
    wall.SetLayer(Layers::Wall);
    return wall;
}

} // namespace

void BuildWalls(Node& parent, const Rect& inside, float thickness) {
    // The boxes lie outside the rectangle, so the inner faces of the walls run along its edges.
    // Children that the parent already has are left in place.
    for (const Rect& box : WallBoxes(inside, thickness)) {
        Collider& wall = AddWall(parent);
        wall.SetBox(box.Size());
        wall.SetOffset(box.Center());
    }
}

void BossBoundaryView::Show(const Rect& bounds) {
    const PrefabElement& look = *_innerSprite.Source();
    const float duration = look.Float("data-duration");
    GetNode().SetActive(true);
    GetNode().SetPosition(bounds.Center());
    _outerSprite.SetSize(bounds.Size());

    // The two tweens below run forever. A second Show has to end the earlier pair and put size and
    // alpha back to their starting values, or old and new would pull at the same sprite.
    Tweens::Stop(_innerSprite);
    _innerSprite.SetSize(bounds.Size());
    _innerSprite.SetAlpha(1);
    Tweens::Size(_innerSprite, bounds.Size() - look.Float("data-size-offset"), duration)
        .Eased(Ease::InOutSine)
        .Forever(LoopMode::Yoyo);
    Tweens::Fade(_innerSprite, look.Float("data-min-alpha"), duration).Eased(Ease::InOutSine).Forever(LoopMode::Yoyo);
}

void BossBoundaryView::Hide() {
    Tweens::Stop(_innerSprite);
    GetNode().SetActive(false);
}

PlayableAreaView::PlayableAreaView(Node& node, Deps deps, std::string_view outlineName)
    : Behaviour(node),
      _fence(Find("fence").Add<ProceduralTiledMeshRenderer>(deps.sprites.Get(node.Source()->Text("data-post")))),
      _boundary(Find(outlineName).Add<BossBoundaryView>()),
      _fadeDuration(node.Source()->Float("data-fade-duration")),
      _padding(node.Source()->Float("data-padding")),
      _tileSpacing(node.Source()->Float("data-spacing")) {}

void PlayableAreaView::UpdateBounds(const Rect& bounds) {
    // The walls of the previous bounds have to go first, or both sets would block.
    _walls.DestroyChildren();
    BuildWalls(_walls, bounds, ArenaWallThickness);
    const Rect ring = bounds.Expanded(_padding);
    // The preview's outline lies half a unit beyond the ring that the fence will stand on.
    ShowRing(CalculateRectanglePositions(ring, _tileSpacing), ring.Expanded(ArenaOutlineMargin));
}

void PlayableAreaView::UpdateCircle(Vec2 center, float radius) {
    _walls.DestroyChildren();
    // The wall is a 64-sided polygon with its corners on the circle, so the middle of each side
    // lies slightly inside the radius.
    AddWall(_walls).SetEdgeLoop(CalculateCirclePositions(center, radius, CircleSegments));
    const float ring = radius + _padding;
    // With a radius of 5 and a padding of 1 the posts stand at 6, and the outline is a square with
    // sides of 14, one more padding beyond them.
    ShowRing(CalculateCirclePositions(center, ring, CircleSegments),
             Rect::FromCenter(center, Vec2{(radius + 2 * _padding) * 2}));
}

void PlayableAreaView::ShowRing(std::vector<Vec2> posts, const Rect& outline) {
    _fence.GenerateTiledMesh(std::move(posts));
    _outline = outline;
    // Applying the mode again moves an outline that is already showing to the new bounds.
    SetPreviewMode(_isPreviewMode);
}

void PlayableAreaView::SetPreviewMode(bool isPreview) {
    _isPreviewMode = isPreview;
    _fence.SetEnabled(!isPreview);
    if (isPreview)
        _boundary.Show(_outline);
    else
        _boundary.Hide();
}

void PlayableAreaView::FadeIn() {
    if (std::exchange(_isShown, true)) return;
    _fade.Stop();
    // A node that is still fading out is active, so it keeps its alpha and brightens from there
    // without a jump.
    if (!GetNode().IsActiveSelf()) GetNode().SetAlpha(0);
    GetNode().SetActive(true);
    _fade = Tweens::Fade(GetNode(), 1, _fadeDuration);
}

void PlayableAreaView::FadeOut() {
    if (!std::exchange(_isShown, false)) return;
    _fade.Stop();
    _fade = Tweens::Fade(GetNode(), 0, _fadeDuration).Eased(Ease::InQuad).OnComplete([this] {
        GetNode().SetActive(false);
    });
}

} // namespace vg
