/*
 * Lays out a grid of cells in a studio filmed by its own camera, shows that picture in a
 * CameraView, and animates the cells and the token. The constructor reads the layout from the
 * prefab's attributes. Build then measures the camera, makes a node for each cell and keeps the
 * pairs of position and handle in `_cells`, where redraws and animations look their cell up.
 * CellPoint turns a grid position into a place in the studio, and CellAtScreen goes from a screen
 * point back to a cell. Cell animations do nothing for a position that has no node.
 */
#include "liveops/events/EventBoardView.h"

#include "base/math/Math.h"
#include "base/tasks/When.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Sprite.h"
#include "engine/scene/PrefabElement.h"
#include "engine/scene/Stage.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CameraView.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vg {
namespace {

/// How long the glows and the spinning icons take for one turn.
constexpr float SpinSeconds = 2;

/// The largest size of a sprite's shape that fits the box, or the box when the sprite has no shape.
Vec2 FitInto(const Sprite* sprite, Vec2 box) {
    // A side of zero would divide by zero below. With a shape, the tighter side decides: a 200 by
    // 100 sprite in a 0.5 by 0.5 box is scaled by 0.0025 and comes out 0.5 by 0.25.
    if (!sprite || sprite->size.x <= 0 || sprite->size.y <= 0) return box;
    const float scale = std::min(box.x / sprite->size.x, box.y / sprite->size.y);
    return sprite->size * scale;
}

// Looks for emitters among the effect's children, not on the effect node itself.
void PlayEmitters(const Node& effect) {
    for (Node* part : effect.Children())
        if (auto* emitter = part->TryGet<ParticleEmitter>()) emitter->Play();
}

} // namespace

// Margins are shares of the view's width or height, while spacing is in world units. With an
// orthographic size of 5 and an aspect of 1 the view is 10 wide; five columns spaced 0.5 apart
// without margins are (10 - 4 * 0.5) / 5 = 1.6 wide, and the first centre lies at -5 + 0.8 = -4.2.
EventBoardGeometry EventBoardGeometry::Of(const EventBoardLayout& layout) {
    // An orthographic size is half the height that the camera sees.
    const float height = 2 * layout.orthoSize;
    const float width = height * layout.aspect;
    const auto columns = static_cast<float>(layout.columns);
    const auto rows = static_cast<float>(layout.rows);
    EventBoardGeometry geometry;
    geometry.spacing = {layout.spacingX, layout.spacingY};
    geometry.cellSize = {
        (width - width * layout.leftMargin - width * layout.rightMargin - layout.spacingX * (columns - 1)) / columns,
        (height - height * layout.topMargin - height * layout.bottomMargin - layout.spacingY * (rows - 1)) / rows};
    const Vec2 size = geometry.cellSize;
    // `start` is the centre of cell (0, 0). Unequal margins move the grid by half their
    // difference: a left margin of 0.1 alone, on a width of 10, shifts it right by 0.5.
    geometry.start = {(width * layout.leftMargin - width * layout.rightMargin) / 2 -
                          (columns * size.x + (columns - 1) * layout.spacingX) / 2 + size.x / 2,
                      (height * layout.bottomMargin - height * layout.topMargin) / 2 -
                          (rows * size.y + (rows - 1) * layout.spacingY) / 2 + size.y / 2};
    return geometry;
}

// One step is a cell plus its gap, so with cells of 1.6 and gaps of 0.5 the centres are 2.1 apart.
// Row 0 is the bottom row.
Vec2 EventBoardGeometry::CellPoint(CellPosition position) const {
    return {start.x + static_cast<float>(position.x) * (cellSize.x + spacing.x),
            start.y + static_cast<float>(position.y) * (cellSize.y + spacing.y)};
}

// The studio stands in the scene that lasts for the whole run, as the popup does.
EventBoardView::EventBoardView(Node& node, Deps deps, std::string studioPrefab, std::string_view cameraView)
    : Behaviour(node),
      _studio(deps.stage.PersistentScene().Root().Instantiate(studioPrefab, false)),
      _cellsRoot(_studio.Find("cells")),
      _token(_studio.Find("token")),
      _view(Find<CameraView>(cameraView)) {
    _view.SetCamera(&_studio.Find<Camera>("camera"));
    // A board put away as its popup starts to fade stays in the picture until the popup is gone.
    _view.HoldLastPicture(true);
    // Without a source element the layout's defaults stand.
    if (const PrefabElement* grid = _cellsRoot.Source()) {
        // At least one column and one row, because the geometry divides by both counts.
        _layout.columns = std::max(grid->Int("data-columns", 1), 1);
        _layout.rows = std::max(grid->Int("data-rows", 1), 1);
        // "data-spacing" serves both axes, and an axis's own attribute overrides it. It is read
        // first, since its default is the `spacingX` that the next line overwrites.
        const float spacing = grid->Float("data-spacing", _layout.spacingX);
        _layout.spacingX = grid->Float("data-spacing-x", spacing);
        _layout.spacingY = grid->Float("data-spacing-y", spacing);
        _layout.topMargin = grid->Float("data-top-margin", _layout.topMargin);
        _layout.bottomMargin = grid->Float("data-bottom-margin", _layout.bottomMargin);
        _layout.leftMargin = grid->Float("data-left-margin", _layout.leftMargin);
        _layout.rightMargin = grid->Float("data-right-margin", _layout.rightMargin);
        _cellPrefab = grid->Text("data-cell", _cellPrefab);
    }
    Measure();
}

void EventBoardView::Measure() {
    const Camera& camera = _studio.Find<Camera>("camera");
    _layout.orthoSize = camera.OrthographicSize();
    _layout.aspect = camera.Aspect();
    _geometry = EventBoardGeometry::Of(_layout);
}

// The studio hangs under the persistent scene and not under this node, so it has to be destroyed
// by hand along with the view.
void EventBoardView::OnDestroy() { _studio.Destroy(); }

void EventBoardView::SetFilming(bool on) { _studio.SetActive(on); }

Vec2 EventBoardView::CellPoint(CellPosition position) const { return _geometry.CellPoint(position); }

void EventBoardView::Build(const std::vector<EventBoardCell>& cells) {
    Clear();
    // The view may have changed its shape since the board was last laid out.
    Measure();
    for (const EventBoardCell& cell : cells) {
        Node& node = _cellsRoot.Instantiate(_cellPrefab);
        const Node& icon = node.Find("icon");
        // The icon's box and height are taken from the fresh node before Draw, which changes both
        // and works from these stored values.
        _iconBox = icon.Size();
        _iconY = icon.LocalPosition().y;
        node.SetLocalPosition(CellPoint(cell.position));
        // The node is scaled to the cell's size, so sizes inside it are in cell units: an icon of
        // 0.5 is half a cell.
        node.SetScale(_geometry.cellSize);
        Draw(node, cell);
        _cells.emplace_back(cell.position, Handle<Node>(node));
    }
}

// Redraws in place: positions without a node are skipped, and cells not in the list keep their
// looks.
void EventBoardView::Refresh(const std::vector<EventBoardCell>& cells) {
    for (const EventBoardCell& cell : cells)
        if (Node* node = FindCell(cell.position)) Draw(*node, cell);
}

void EventBoardView::Clear() {
    for (auto& [position, node] : _cells)
        if (node) node->Destroy();
    _cells.clear();
}

// Null both for a position that was never laid out and for a cell whose node has since been
// destroyed.
Node* EventBoardView::FindCell(CellPosition position) const {
    const auto found = std::ranges::find(_cells, position, &std::pair<CellPosition, Handle<Node>>::first);
    return found == _cells.end() ? nullptr : found->second.Get();
}

// Sets every part on or off explicitly, because Refresh and FlipCell draw over a node that still
// wears its earlier state.
void EventBoardView::Draw(Node& node, const EventBoardCell& cell) const {
    node.Find<SpriteRenderer>("tile").SetSprite(cell.tile);

    Node& frame = node.Find("frame");
    frame.SetActive(!cell.frame.empty());
    if (!cell.frame.empty()) {
        frame.Get<SpriteRenderer>().SetSprite(cell.frame);
        frame.SetSize({cell.frameSize, cell.frameSize});
        frame.SetLocalPosition({0, _iconY + cell.iconLift});
    }

    Node& icon = node.Find("icon");
    // An earlier draw may have left the icon spinning without end. That tween is stopped before
    // the angle is reset, or it would go on turning an icon that should now stand still.
    Tweens::Stop(icon);
    icon.SetRotation(0);
    icon.SetActive(!cell.icon.empty());
    if (!cell.icon.empty()) {
        auto& sprite = icon.Get<SpriteRenderer>();
        sprite.SetSprite(cell.icon);
        // Has to follow SetSprite: without a given size, the icon is fitted by the shape of its
        // new sprite.
        icon.SetSize(cell.iconSize > 0 ? Vec2{cell.iconSize, cell.iconSize} : FitInto(sprite.GetSprite(), _iconBox));
        icon.SetLocalPosition({0, _iconY + cell.iconLift});
        if (cell.spinsIcon) Tweens::Rotate(icon, 360, SpinSeconds).Eased(Ease::Linear).Forever();
    }

    // The tier, the lock and its shade are looked up with TryFind, so a cell prefab may do without
    // them.
    if (Node* tier = node.TryFind("tier")) {
        tier->SetActive(!cell.tier.empty());
        if (!cell.tier.empty()) tier->Get<SpriteRenderer>().SetSprite(cell.tier);
    }

    node.Find<WorldText>("amount").SetText(cell.amount);
    node.Find("collected").SetActive(cell.collected);
    if (Node* lock = node.TryFind("lock")) lock->SetActive(cell.locked);
    // The shade of a locked cell takes the tile's own shape.
    if (Node* shade = node.TryFind("lockOverlay")) {
        shade->SetActive(cell.locked);
        if (cell.locked) shade->Get<SpriteRenderer>().SetSprite(cell.tile);
    }

    Node& glow = node.Find("glow");
    Tweens::Stop(glow);
    glow.SetRotation(0);
    glow.SetActive(cell.glows);
    if (cell.glows) Tweens::Rotate(glow, 360, SpinSeconds).Eased(Ease::Linear).Forever();
}

// Goes from screen to world to the cells' own space, and gives up if either step yields no point.
// It tests the laid out places and not the nodes, so a cell that swells or flips keeps its tap
// area.
std::optional<CellPosition> EventBoardView::CellAtScreen(Vec2 screen) const {
    const std::optional<Vec2> world = _view.ScreenToWorld(screen);
    if (!world) return std::nullopt;
    const std::optional<Vec2> local = _cellsRoot.ToLocal(*world);
    if (!local) return std::nullopt;
    // The first laid out wins where two cells overlap.
    const Vec2 half = _geometry.cellSize / 2.f;
    // The lower bounds are included and the upper ones are not, so where cells touch without a
    // gap, a point on the shared border belongs to one cell only.
    for (const auto& [position, node] : _cells) {
        const Vec2 offset = *local - CellPoint(position);
        if (offset.x >= -half.x && offset.x < half.x && offset.y >= -half.y && offset.y < half.y) return position;
    }
    return std::nullopt;
}

std::optional<Vec2> EventBoardView::StudioToScreen(Vec2 studio) const {
    return _view.WorldToScreen(_cellsRoot.ToWorld(studio));
}

void EventBoardView::PlayCellEffect(CellPosition position, std::string_view effect) {
    Node* cell = FindCell(position);
    if (Node* node = cell ? cell->TryFind(effect) : nullptr) PlayEmitters(*node);
}

// False, with the token left where it was, when the position has no cell.
bool EventBoardView::PlaceToken(CellPosition position) {
    if (!FindCell(position)) return false;
    _token.SetLocalPosition(CellPoint(position));
    return true;
}

// The walk clip is started but not awaited, so it plays alongside the move, and the task lasts as
// long as the move does. Unlike PlaceToken, it doesn't check that a cell lies at the position.
Task<> EventBoardView::StepToken(CellPosition position, float seconds) {
    if (auto* clips = _token.TryGetInChildren<Animator>()) clips->Play("WalkTile");
    co_await Tweens::MoveLocal(_token, CellPoint(position), seconds).Eased(Ease::InOutSine);
}

Task<> EventBoardView::Swell(CellPosition position, float scale, float outSeconds, Ease outEase, float backSeconds,
                             Ease backEase) {
    Node* node = FindCell(position);
    if (!node) co_return;
    // Clear may destroy the cell during the first tween, so the handle is checked before the way
    // back.
    const Handle<Node> held(node);
    // Cells rest at their full size, so a swell that cuts into another goes back to that and never drifts.
    const Vec2 rest = _geometry.cellSize;
    co_await Tweens::Scale(*node, rest * scale, outSeconds).Eased(outEase);
    if (!held) co_return;
    co_await Tweens::Scale(*held, rest, backSeconds).Eased(backEase);
}

// Grows by 15% and returns, in 0.04 seconds altogether; PopCell is the bigger and slower one, with
// 25% in 0.22 seconds.
Task<> EventBoardView::BounceCell(CellPosition position) {
    return Swell(position, 1.15f, 0.02f, Ease::OutQuad, 0.02f, Ease::InQuad);
}

Task<> EventBoardView::PopCell(CellPosition position) {
    return Swell(position, 1.25f, 0.1f, Ease::OutBack, 0.12f, Ease::OutBounce);
}

Task<> EventBoardView::SpinCell(CellPosition position, float seconds) {
    Node* node = FindCell(position);
    if (!node) co_return;
    // Starting from zero makes it one full turn, even if an earlier spin was cut short.
    node->SetRotation(0);
    co_await Tweens::Rotate(*node, 360, seconds).Eased(Ease::InOutCubic);
    // Found again by position, since the board may have been rebuilt during the spin. A full turn
    // looks the same as none, so the reset doesn't show.
    if (Node* spun = FindCell(position)) spun->SetRotation(0);
}

// The cell is taken by value, because the coroutine outlives the call and needs the new face
// halfway through.
Task<> EventBoardView::FlipCell(EventBoardCell cell, float delay, float seconds, CellFlipEases eases) {
    Node* node = FindCell(cell.position);
    if (!node) co_return;
    const Handle<Node> held(node);
    // The width follows the cosine of the angle turned: a quarter turn to the edge, where the new face comes, and a
    // quarter turn back from the other side.
    bool turned = false;
    const Vec2 rest = _geometry.cellSize;
    // With linear eases, t = 0.25 gives half a quarter turn and a width of cos(45°), about 0.71 of
    // the cell. At t = 0.5 the width is 0, at 0.75 it is back to 0.71, and at 1 it is full.
    co_await Tweens::Value(*node, 0.f, 1.f, seconds,
                           [this, held, cell, turned, rest, eases](float t) mutable {
                               if (!held) return;
                               const float quarters =
                                   t < 0.5f ? ApplyEase(eases.toEdge, 2 * t) : 1 - ApplyEase(eases.fromEdge, 2 * t - 1);
                               held->SetScale(Vec2{rest.x * std::abs(std::cos(quarters * Pi / 2)), rest.y});
                               // The face changes once, on the first tick at or past the middle,
                               // even if no tick lands exactly on it. Drawing on each later tick
                               // would keep restarting the icon's and the glow's spin.
                               if (!turned && t >= 0.5f) {
                                   turned = true;
                                   Draw(*held, cell);
                               }
                           })
        .Delayed(delay)
        .Eased(Ease::Linear);
    // Ends on the exact full size, whatever value the eases finished on.
    if (held) held->SetScale(rest);
}

Task<> EventBoardView::FlipWave(std::vector<EventBoardCell> cells, CellPosition origin, float stepSeconds,
                                float seconds, CellFlipEases eases) {
    std::vector<Task<>> flips;
    for (EventBoardCell& cell : cells) {
        // A cell may lie anywhere an int reaches, so its distance is counted wider.
        const auto away = [](int a, int b) { return std::abs(std::int64_t{a} - b); };
        // Steps count along the grid, across plus up or down. From origin (2, 1), the cell (4, 0)
        // is 2 + 1 = 3 steps away, so at 0.05 seconds a step its flip waits 0.15 seconds.
        const std::int64_t steps = away(cell.position.x, origin.x) + away(cell.position.y, origin.y);
        // The cell is moved away here, so its distance has to be worked out before this call.
        flips.push_back(FlipCell(std::move(cell), stepSeconds * static_cast<float>(steps), seconds, eases));
    }
    // Done when the last flip is; a position without a node ends at once, without waiting out its
    // delay.
    co_await WhenAll(std::move(flips));
}

} // namespace vg
