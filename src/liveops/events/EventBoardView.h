#pragma once

#include "base/math/Vec2.h"
#include "base/tasks/Task.h"
#include "config/remote/BoardEventSettings.h"
#include "engine/scene/Behaviour.h"

#include <optional>
#include <string>
#include <vector>

namespace vg {

class CameraView;
class Stage;

/// What one cell of an event board shows.
struct EventBoardCell {
    CellPosition position;
    std::string tile;      ///< The sprite of the cell itself.
    std::string icon = {}; ///< What lies on it; empty for nothing.
    std::string amount = {};
    bool collected = false;

    bool operator==(const EventBoardCell&) const = default;
};

/// A board of cells on a grid, laid out in a studio of its own and filmed into a popup. It turns taps on the picture
/// into cells, and cells into points of the screen for tooltips and flying rewards. The studio's prefab has a
/// "camera", a "cells" node whose data gives the grid's columns, rows and spacing, and a "token".
class EventBoardView final : public Behaviour {
public:
    struct Deps {
        Stage& stage;
    };
    /// `cameraView` names the picture among the node's children.
    EventBoardView(Node& node, Deps deps, std::string studioPrefab, std::string_view cameraView);

    /// Films only while the board is open.
    void SetFilming(bool on);
    Node& Studio() const { return _studio; }
    Node& Token() const { return _token; }

    /// Replaces every cell.
    void Build(const std::vector<EventBoardCell>& cells);
    /// Redraws the cells that exist; others are left out.
    void Refresh(const std::vector<EventBoardCell>& cells);
    void Clear();
    Node* FindCell(CellPosition position) const;

    /// Where a cell stands in the studio.
    Vec2 CellPoint(CellPosition position) const;
    /// The cell under a point of the screen, the first laid out when they overlap.
    std::optional<CellPosition> CellAtScreen(Vec2 screen) const;
    /// Where a point of the studio shows on the screen.
    std::optional<Vec2> StudioToScreen(Vec2 studio) const;

    void PlaceToken(CellPosition position);
    /// One step: the token glides to the cell while its clip plays.
    Task<> StepToken(CellPosition position, float seconds);
    /// Plays one of the studio's effects, a child of its "effects" node, over a cell.
    void PlayEffect(std::string_view effect, CellPosition position);
    /// Turns a cell over to its new look: it narrows to an edge and widens again, as a card turning.
    Task<> FlipCell(EventBoardCell cell, float delay, float seconds);

private:
    void OnDestroy() override;
    void Draw(Node& node, const EventBoardCell& cell) const;

    Node& _studio;
    Node& _cellsRoot;
    Node& _token;
    CameraView& _view;
    int _columns = 1;
    int _rows = 1;
    float _pitch = 1;
    std::vector<std::pair<CellPosition, Handle<Node>>> _cells;
};

} // namespace vg
