#include "liveops/events/EventBoardView.h"

#include "base/math/Math.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/PrefabElement.h"
#include "engine/scene/Stage.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CameraView.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/WorldText.h"

#include <algorithm>
#include <cmath>

namespace vg {

// The studio stands in the scene that lasts for the whole run, as the popup does.
EventBoardView::EventBoardView(Node& node, Deps deps, std::string studioPrefab, std::string_view cameraView)
    : Behaviour(node),
      _studio(deps.stage.PersistentScene().Root().Instantiate(studioPrefab, false)),
      _cellsRoot(_studio.Find("cells")),
      _token(_studio.Find("token")),
      _view(Find<CameraView>(cameraView)) {
    _view.SetCamera(&_studio.Find<Camera>("camera"));
    if (const PrefabElement* grid = _cellsRoot.Source()) {
        _columns = std::max(grid->Int("data-columns", 1), 1);
        _rows = std::max(grid->Int("data-rows", 1), 1);
        _pitch = 1 + grid->Float("data-spacing", 0);
    }
}

void EventBoardView::OnDestroy() { _studio.Destroy(); }

void EventBoardView::SetFilming(bool on) { _studio.SetActive(on); }

Vec2 EventBoardView::CellPoint(CellPosition position) const {
    return {(static_cast<float>(position.x) - static_cast<float>(_columns - 1) / 2) * _pitch,
            (static_cast<float>(position.y) - static_cast<float>(_rows - 1) / 2) * _pitch};
}

void EventBoardView::Build(const std::vector<EventBoardCell>& cells) {
    Clear();
    for (const EventBoardCell& cell : cells) {
        Node& node = _cellsRoot.Instantiate("liveops/board_cell");
        node.SetLocalPosition(CellPoint(cell.position));
        Draw(node, cell);
        _cells.emplace_back(cell.position, Handle<Node>(node));
    }
}

void EventBoardView::Refresh(const std::vector<EventBoardCell>& cells) {
    for (const EventBoardCell& cell : cells)
        if (Node* node = FindCell(cell.position)) Draw(*node, cell);
}

void EventBoardView::Clear() {
    for (auto& [position, node] : _cells)
        if (node) node->Destroy();
    _cells.clear();
}

Node* EventBoardView::FindCell(CellPosition position) const {
    const auto found = std::ranges::find(_cells, position, &std::pair<CellPosition, Handle<Node>>::first);
    return found == _cells.end() ? nullptr : found->second.Get();
}

void EventBoardView::Draw(Node& node, const EventBoardCell& cell) const {
    node.Find<SpriteRenderer>("tile").SetSprite(cell.tile);
    Node& icon = node.Find("icon");
    icon.SetActive(!cell.icon.empty());
    if (!cell.icon.empty()) icon.Get<SpriteRenderer>().SetSprite(cell.icon);
    node.Find<WorldText>("amount").SetText(cell.amount);
    node.Find("collected").SetActive(cell.collected);
}

std::optional<CellPosition> EventBoardView::CellAtScreen(Vec2 screen) const {
    const std::optional<Vec2> world = _view.ScreenToWorld(screen);
    if (!world) return std::nullopt;
    const std::optional<Vec2> local = _cellsRoot.ToLocal(*world);
    if (!local) return std::nullopt;
    // Each cell is a unit square about its point; the first laid out wins where two overlap.
    for (const auto& [position, node] : _cells) {
        const Vec2 offset = *local - CellPoint(position);
        if (offset.x >= -0.5f && offset.x < 0.5f && offset.y >= -0.5f && offset.y < 0.5f) return position;
    }
    return std::nullopt;
}

std::optional<Vec2> EventBoardView::StudioToScreen(Vec2 studio) const {
    return _view.WorldToScreen(_cellsRoot.ToWorld(studio));
}

void EventBoardView::PlayEffect(std::string_view effect, CellPosition position) {
    Node* effects = _cellsRoot.TryFind("effects");
    Node* node = effects ? effects->TryFind(effect) : nullptr;
    if (!node) return;
    node->SetLocalPosition(CellPoint(position));
    for (Node* part : node->Children())
        if (auto* emitter = part->TryGet<ParticleEmitter>()) emitter->Play();
}

void EventBoardView::PlaceToken(CellPosition position) { _token.SetLocalPosition(CellPoint(position)); }

Task<> EventBoardView::StepToken(CellPosition position, float seconds) {
    if (auto* clips = _token.TryGetInChildren<Animator>()) clips->Play("WalkTile");
    co_await Tweens::MoveLocal(_token, CellPoint(position), seconds).Eased(Ease::InOutSine);
}

Task<> EventBoardView::FlipCell(EventBoardCell cell, float delay, float seconds) {
    Node* node = FindCell(cell.position);
    if (!node) co_return;
    const Handle<Node> held(node);
    // The width follows the cosine of a half turn; the new face shows from the quarter on.
    bool turned = false;
    co_await Tweens::Value(*node, 0.f, 1.f, seconds,
                           [this, held, cell, turned](float t) mutable {
                               if (!held) return;
                               held->SetScale(Vec2{std::abs(std::cos(t * Pi)), 1.f});
                               if (!turned && t >= 0.5f) {
                                   turned = true;
                                   Draw(*held, cell);
                               }
                           })
        .Delayed(delay)
        .Eased(Ease::Linear);
    if (held) held->SetScale(1.f);
}

} // namespace vg
