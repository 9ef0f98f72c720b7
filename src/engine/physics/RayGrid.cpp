#include "engine/physics/RayGrid.h"

#include "engine/physics/Box2dBridge.h"
#include "engine/physics/NearestHits.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace vg {
namespace {

/// About two of the crowd side by side, so that a bullet's stretch of a frame looks into a few cells at most.
constexpr float CellSize = 1.5f;
/// Enough for an arena many times the largest; a wider spread of colliders gets larger cells.
constexpr long MostCells = 1 << 16;
/// Hits are tested against the boxes with this much to spare, so that rounding never loses one.
constexpr float Slack = 1e-3f;
/// The pieces that one ray looks at closely, at most. A ray that comes near more, a long one across a crowd, is left
/// to the world.
constexpr std::size_t MostNear = 64;

/// Grows ahead of the crowd, so that one that keeps growing by a little asks for memory only now and then.
template <class T> void MakeRoom(std::vector<T>& items, std::size_t count) {
    if (items.capacity() < count) items.reserve(count * 2);
}

Vec2 Lower(Vec2 a, Vec2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
Vec2 Upper(Vec2 a, Vec2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }

} // namespace

// The cells are as many as the crowd's spread needs, up to a bound: room for the bound, which a page takes only as far
// as it is used, spares a growing crowd a new grid in the middle of a fight.
RayGrid::RayGrid() { _cellStarts.reserve(MostCells + 1); }

// The world's tree is walked once, in the order in which its queries walk it, so that each piece knows its turn.
void RayGrid::Build(Physics& physics, LayerMask layers) {
    _physics = &physics;
    _layers = layers;
    _gathered.clear();
    _wide.clear();
    physics.CatchUp();

    struct Gatherer {
        RayGrid& grid;
        const b2BroadPhase& tree;
        std::uint32_t rank = 0;

        bool QueryCallback(int proxyId) {
            const auto& proxy = *static_cast<const b2FixtureProxy*>(tree.GetUserData(proxyId));
            const LayerMask layer = proxy.fixture->GetFilterData().categoryBits;
            const Piece piece{FromBox2d(proxy.aabb.lowerBound),
                              FromBox2d(proxy.aabb.upperBound),
                              proxy.fixture,
                              rank++,
                              layer,
                              static_cast<std::uint16_t>(proxy.childIndex)};
            const Vec2 size = piece.upper - piece.lower;
            if (layer & grid._layers)
                (std::max(size.x, size.y) > 2 * CellSize ? grid._wide : grid._gathered).push_back(piece);
            return true;
        }
    } gatherer{*this, physics.LibraryWorld().GetContactManager().m_broadPhase};
    MakeRoom(_gathered, static_cast<std::size_t>(gatherer.tree.GetProxyCount()));
    constexpr float Everywhere = 1e30f;
    gatherer.tree.Query(&gatherer, b2AABB{{-Everywhere, -Everywhere}, {Everywhere, Everywhere}});

    Vec2 lowest{0, 0};
    Vec2 highest{0, 0};
    _reach = 0;
    for (const Piece& piece : _gathered) {
        const Vec2 center = (piece.lower + piece.upper) * 0.5f;
        lowest = &piece == _gathered.data() ? center : Lower(lowest, center);
        highest = &piece == _gathered.data() ? center : Upper(highest, center);
        _reach = std::max({_reach, center.x - piece.lower.x, center.y - piece.lower.y});
    }
    _corner = lowest;
    _cellSize = CellSize;
    const auto cellsAcross = [this](float extent) { return static_cast<long>(extent / _cellSize) + 1; };
    while (cellsAcross(highest.x - lowest.x) * cellsAcross(highest.y - lowest.y) > MostCells) _cellSize *= 2;
    _columns = static_cast<int>(cellsAcross(highest.x - lowest.x));
    _rows = static_cast<int>(cellsAcross(highest.y - lowest.y));

    // Sorted by cell in two passes: a count of each cell's pieces, and then each piece straight to its place.
    const std::size_t cells = static_cast<std::size_t>(_columns) * static_cast<std::size_t>(_rows);
    MakeRoom(_cellStarts, cells + 1);
    _cellStarts.assign(cells + 1, 0);
    MakeRoom(_cellOf, _gathered.size());
    _cellOf.resize(_gathered.size());
    for (std::size_t index = 0; index < _gathered.size(); ++index) {
        const Vec2 center = (_gathered[index].lower + _gathered[index].upper) * 0.5f;
        _cellOf[index] = static_cast<std::uint32_t>(Row(center.y) * _columns + Column(center.x));
        ++_cellStarts[_cellOf[index] + 1];
    }
    for (std::size_t cell = 1; cell < _cellStarts.size(); ++cell) _cellStarts[cell] += _cellStarts[cell - 1];
    MakeRoom(_pieces, _gathered.size());
    _pieces.resize(_gathered.size());
    for (std::size_t index = 0; index < _gathered.size(); ++index)
        _pieces[_cellStarts[_cellOf[index]]++] = _gathered[index];
    // Each start has moved on to the next cell's.
    std::shift_right(_cellStarts.begin(), _cellStarts.end(), 1);
    _cellStarts.front() = 0;
}

int RayGrid::Column(float x) const {
    return static_cast<int>(std::clamp(std::floor((x - _corner.x) / _cellSize), 0.f, static_cast<float>(_columns - 1)));
}

int RayGrid::Row(float y) const {
    return static_cast<int>(std::clamp(std::floor((y - _corner.y) / _cellSize), 0.f, static_cast<float>(_rows - 1)));
}

// The world's ray first asks its tree for what contains the start, and then for what the ray crosses, and keeps the
// hits at the same distance in the order in which they came. So do the pieces near the ray here, in their turns.
std::span<RayHit> RayGrid::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers,
                                   std::span<RayHit> buffer) const {
    const Vec2 heading = Normalized(direction);
    const Vec2 end = origin + heading * distance;
    const bool isOdd = !std::isfinite(origin.x + origin.y + end.x + end.y) || (layers & ~_layers);
    if (isOdd) return _physics->Raycast(origin, direction, distance, layers, buffer);

    const Vec2 lower = Lower(origin, end) - Slack;
    const Vec2 upper = Upper(origin, end) + Slack;
    std::array<const Piece*, MostNear> near;
    std::size_t nearCount = 0;
    bool isCrowded = false;
    const auto consider = [&](const Piece& piece) {
        if (!(piece.layer & layers) || piece.upper.x < lower.x || piece.upper.y < lower.y || piece.lower.x > upper.x ||
            piece.lower.y > upper.y)
            return;
        if (nearCount < near.size())
            near[nearCount++] = &piece;
        else
            isCrowded = true;
    };
    for (const Piece& piece : _wide) consider(piece);
    if (!_pieces.empty()) {
        const int firstColumn = Column(lower.x - _reach);
        const int lastColumn = Column(upper.x + _reach);
        for (int row = Row(lower.y - _reach), lastRow = Row(upper.y + _reach); row <= lastRow; ++row) {
            const std::size_t first = _cellStarts[static_cast<std::size_t>(row * _columns + firstColumn)];
            const std::size_t last = _cellStarts[static_cast<std::size_t>(row * _columns + lastColumn + 1)];
            for (std::size_t index = first; index < last; ++index) consider(_pieces[index]);
        }
    }
    if (isCrowded) return _physics->Raycast(origin, direction, distance, layers, buffer);

    const auto nearOnes = std::span(near).first(nearCount);
    std::ranges::sort(nearOnes, {}, &Piece::rank);
    NearestHits hits(buffer);
    const b2RayCastInput input{ToBox2d(origin), ToBox2d(end), 1};
    for (const Piece* piece : nearOnes)
        if (piece->fixture->TestPoint(input.p1)) hits.Add({ColliderOf(*piece->fixture), origin, -heading, 0});
    if (b2DistanceSquared(input.p1, input.p2) <= 0) return hits.Found();
    for (const Piece* piece : nearOnes) {
        b2RayCastOutput output;
        if (!piece->fixture->RayCast(&output, input, piece->child)) continue;
        const b2Vec2 point = (1.0f - output.fraction) * input.p1 + output.fraction * input.p2;
        hits.Add({ColliderOf(*piece->fixture), FromBox2d(point), FromBox2d(output.normal), output.fraction * distance});
    }
    return hits.Found();
}

} // namespace vg
