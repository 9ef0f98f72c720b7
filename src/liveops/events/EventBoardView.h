#pragma once

#include "base/math/Vec2.h"
#include "base/tasks/Task.h"
#include "config/remote/BoardEventSettings.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Ease.h"

#include <optional>
#include <string>
#include <vector>

namespace vg {

class CameraView;
class Stage;

/// What one cell of an event board shows.
/// How a turning cell's angle runs: up to the edge in the first half of the turn, and from the edge back in the second.
struct CellFlipEases {
    Ease toEdge = Ease::Linear;
    Ease fromEdge = Ease::Linear;
};

struct EventBoardCell {
    CellPosition position = {};
    std::string tile = {}; ///< The sprite of the cell itself.
    std::string icon = {}; ///< What lies on it; empty for nothing.
    std::string amount = {};
    bool collected = false;
    bool locked = false;    ///< Under a lock until it is first reached; what lies on it still shows.
    std::string frame = {}; ///< Behind the icon, such as the square of a rune or the case of a draw; empty for none.
    std::string tier = {};  ///< Over the icon's corner, the mark of a hero's tier; empty for none.
    float frameSize = 0;    ///< In cell widths.
    float iconSize = 0;     ///< In cell widths; 0 fits the icon into the template's box, keeping its shape.
    float iconLift = 0;     ///< Raises the icon from where the template has it, in cell widths.
    bool glows = false;     ///< A slow spinning glow beneath, for a cell that does something when reached.
    bool spinsIcon = false;

    bool operator==(const EventBoardCell&) const = default;
};

/// How a board's grid sits in its camera's view: the view's half height and its width over height, the grid, the
/// gaps between cells in studio units, and the margins kept free, as fractions of the view's height (top, bottom) or
/// width (left, right).
struct EventBoardLayout {
    float orthoSize = 1;
    float aspect = 1;
    int columns = 1;
    int rows = 1;
    float spacingX = 0.1f;
    float spacingY = 0.1f;
    float topMargin = 0.3f;
    float bottomMargin = 0.05f;
    float leftMargin = 0.05f;
    float rightMargin = 0.05f;
};

/// The size of each cell, the gaps between them, and the centre of the cell at (0, 0), at the bottom left.
struct EventBoardGeometry {
    Vec2 cellSize{1, 1};
    Vec2 spacing{};
    Vec2 start{};

    /// The cells fill the view between its margins, the grid centred in the free area; row 0 is the bottom row.
    static EventBoardGeometry Of(const EventBoardLayout& layout);
    Vec2 CellPoint(CellPosition position) const;
};

/// A board of cells on a grid, laid out in a studio of its own and filmed into a popup. It turns taps on the picture
/// into cells, and cells into points of the screen for tooltips and flying rewards. The studio's prefab has a
/// "camera", a "cells" node whose data gives the grid's columns, rows, spacing ("data-spacing", or "data-spacing-x"
/// and "-y") and margins ("data-top-margin" and so on), and the cell's prefab when it is not the common one, and a
/// "token". A cell's prefab is one unit square; it is stretched to the size that the grid gives it.
class EventBoardView final : public Behaviour {
public:
    struct Deps {
        Stage& stage;
    };
    /// `cameraView` names the picture among the node's children.
    EventBoardView(Node& node, Deps deps, std::string studioPrefab, std::string_view cameraView);

    /// The size of every cell, as the camera's view and the grid's settings give it when the board was last built.
    Vec2 CellSize() const { return _geometry.cellSize; }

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

    /// False, leaving the token where it was, when the board has no cell there.
    [[nodiscard]] bool PlaceToken(CellPosition position);
    /// One step: the token glides to the cell while its clip plays.
    Task<> StepToken(CellPosition position, float seconds);
    /// Plays the effect that a cell carries among its children, such as "roadSparks".
    void PlayCellEffect(CellPosition position, std::string_view effect);
    /// A short swell of a cell as the token passes over it.
    Task<> BounceCell(CellPosition position);
    /// A cell swells and settles where the token stops.
    Task<> PopCell(CellPosition position);
    /// A cell turns a full circle about its centre.
    Task<> SpinCell(CellPosition position, float seconds);
    /// Turns a cell over to its new look: it narrows to an edge and widens again, as a card turning.
    Task<> FlipCell(EventBoardCell cell, float delay, float seconds, CellFlipEases eases = {});
    /// Turns the cells over in a wave that spreads from `origin` by one step of the grid every `stepSeconds`, each
    /// cell taking `seconds`; completes when the last one has turned.
    Task<> FlipWave(std::vector<EventBoardCell> cells, CellPosition origin, float stepSeconds, float seconds,
                    CellFlipEases eases = {});

private:
    void OnDestroy() override;
    /// Lays the grid out again for the camera's present view.
    void Measure();
    void Draw(Node& node, const EventBoardCell& cell) const;
    /// Swells a cell by `scale` and brings it back; one at a time, so that swells never add up.
    Task<> Swell(CellPosition position, float scale, float outSeconds, Ease outEase, float backSeconds, Ease backEase);

    Node& _studio;
    Node& _cellsRoot;
    Node& _token;
    CameraView& _view;
    std::string _cellPrefab = "liveops/board_cell";
    EventBoardLayout _layout;
    EventBoardGeometry _geometry;
    Vec2 _iconBox{1, 1};
    float _iconY = 0;
    std::vector<std::pair<CellPosition, Handle<Node>>> _cells;
};

} // namespace vg
