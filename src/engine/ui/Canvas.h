#pragma once

#include "base/Guard.h"
#include "engine/scene/Behaviour.h"

#include <optional>

namespace vg {

class UiSystem;

/// The root of a piece of UI. An outermost canvas covers the screen, so the world coordinates of everything on it are
/// screen coordinates.
///
/// A canvas inside another is a switch: while it is disabled its nodes are neither drawn nor tapped, but stay active
/// and keep running. With a sort order it is also lifted out of its place in the drawing order and out of any clipping.
class Canvas final : public Behaviour {
public:
    struct Deps {
        UiSystem& ui;
    };
    Canvas(Node& node, Deps deps, std::optional<int> sortOrder = std::nullopt);
    ~Canvas() override;

    /// Higher orders are in front. An outermost canvas without one counts as 0.
    std::optional<int> SortOrder() const { return _sortOrder; }
    void SetSortOrder(std::optional<int> order) { _sortOrder = order; }

    bool IsOutermost() const;
    /// Drawn by itself, and not as part of the canvas above.
    bool IsLayer() const { return _sortOrder || IsOutermost(); }

private:
    friend UiSystem;

    void OnEnable() override { CoverScreen(); }
    void CoverScreen();

    Deps _deps;
    std::optional<int> _sortOrder;
};

/// Draws and hit-tests `node` at a sort order of its own for as long as the guard lives.
Guard LiftToSortOrder(Node& node, int order);
/// The sort order of the layer that draws `node`: 0 off any canvas.
int LayerSortOrder(const Node& node);

} // namespace vg
