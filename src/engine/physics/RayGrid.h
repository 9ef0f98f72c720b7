#pragma once

#include "engine/physics/Physics.h"

#include <cstdint>
#include <span>
#include <vector>

class b2BroadPhase;
class b2Fixture;

namespace vg {

/// The colliders of some layers as they stand, sorted into square cells once, for a crowd of short rays. A ray then
/// tests only the colliders of the few cells around it, instead of walking the world's tree twice: once for what it
/// starts in and once for what it crosses. It finds what `Physics::Raycast` finds, in the same order, hits at the
/// same distance included.
///
/// Laid out once a frame from the physics' own list of bodies, it holds its memory from one frame to the next.
class RayGrid final {
public:
    RayGrid();

    /// Lays out the colliders on `layers`. Until the rays are cast, nothing may move, change or go.
    void Build(Physics& physics, LayerMask layers);

    /// What `Physics::Raycast` would find, once laid out. It only reads, so that several threads may cast at once.
    /// A ray that would look at many pieces, or asks for layers not laid out, is left to the world's own query.
    std::span<RayHit> Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers,
                              std::span<RayHit> buffer) const;

private:
    /// The box around one shape of a collider, or one edge of a loop: the one that the world's tree holds. It is all
    /// that a ray reads of the many pieces that it passes by.
    struct Box {
        Vec2 lower;
        Vec2 upper;
    };
    /// The rest of a piece, read only for those whose boxes a ray comes near.
    struct Piece {
        const b2Fixture* fixture;
        std::int32_t leaf; ///< Its place in the world's tree.
        LayerMask layer;
        std::uint16_t child;
    };
    struct Gathered {
        Box box;
        Piece piece;
    };

    void Gather(const b2Fixture& fixture);
    /// Whether the world's queries come to the leaf `a` of their tree before the leaf `b`.
    [[nodiscard]] bool IsAhead(std::int32_t a, std::int32_t b) const;

    /// The cell of a point, clamped to the grid.
    [[nodiscard]] int Column(float x) const;
    [[nodiscard]] int Row(float y) const;

    Physics* _physics = nullptr;
    const b2BroadPhase* _tree = nullptr;
    /// Side by side, first those too large for a cell, which every ray tests, and then those of the grid, cell by
    /// cell, row by row.
    std::vector<Box> _boxes;
    std::vector<Piece> _pieces;
    std::size_t _wideCount = 0;
    std::vector<std::uint32_t> _cellStarts; ///< Where each cell's pieces start among all.
    std::vector<std::uint32_t> _cellOf;     ///< While building: the cell of each piece, in the order gathered.
    std::vector<Gathered> _gathered;
    std::vector<Gathered> _wide;
    Vec2 _corner;
    float _cellSize = 1;
    int _columns = 0;
    int _rows = 0;
    /// How far a piece reaches out of its cell, at most: a ray looks that much further around itself.
    float _reach = 0;
    LayerMask _layers = 0;
};

} // namespace vg
