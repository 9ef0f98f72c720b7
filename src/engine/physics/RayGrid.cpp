#include "engine/physics/RayGrid.h"

#include "engine/physics/Box2dBridge.h"
#include "engine/physics/NearestHits.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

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

// A shape's box is the first part of the library's record of it in the tree, and a leaf's box the first part of the
// tree's node: from either box, the rest of the record can be read.
static_assert(offsetof(b2FixtureProxy, aabb) == 0 && offsetof(b2TreeNode, aabb) == 0);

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

// The bodies are read in the order of the physics' list, which lies compact in memory; the library's bodies and shapes
// that it leads to are asked for a few bodies ahead. A body that is switched off has no place in the world's tree, and
// so none here.
void RayGrid::Build(Physics& physics, LayerMask layers) {
    _physics = &physics;
    _layers = layers;
    _gathered.clear();
    _wide.clear();
    physics.CatchUp();
    _tree = &physics.LibraryWorld().GetContactManager().m_broadPhase;

    const std::vector<Physics::Motion>& motions = physics._motions;
    MakeRoom(_gathered, motions.size());
    constexpr std::size_t BodyLead = 16;
    constexpr std::size_t FixtureLead = 8;
    constexpr std::size_t ShapeLead = 4;
    constexpr std::size_t CacheLine = 64;
    const auto placed = [&motions](std::size_t index) -> const b2Body* {
        const b2Body* body = index < motions.size() ? motions[index].body : nullptr;
        return body && body->IsEnabled() ? body : nullptr;
    };
    for (std::size_t index = 0; index < motions.size(); ++index) {
        // A body's flags lie at its start and its list of shapes further in: the whole of it is asked for.
        if (const b2Body* far = index + BodyLead < motions.size() ? motions[index + BodyLead].body : nullptr)
            for (std::size_t offset = 0; offset < sizeof(b2Body); offset += CacheLine)
                __builtin_prefetch(reinterpret_cast<const char*>(far) + offset);
        if (const b2Body* ahead = placed(index + FixtureLead))
            if (const b2Fixture* fixture = ahead->GetFixtureList()) __builtin_prefetch(fixture);
        // A shape and its boxes lie apart from the fixture that leads to them.
        if (const b2Body* soon = placed(index + ShapeLead))
            if (const b2Fixture* fixture = soon->GetFixtureList()) {
                __builtin_prefetch(fixture->GetShape());
                __builtin_prefetch(&fixture->GetAABB(0));
            }
        const b2Body* body = placed(index);
        if (!body) continue;
        for (const b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) Gather(*fixture);
    }

    Vec2 lowest{0, 0};
    Vec2 highest{0, 0};
    _reach = 0;
    for (const Gathered& gathered : _gathered) {
        const Box& box = gathered.box;
        const Vec2 center = (box.lower + box.upper) * 0.5f;
        lowest = &gathered == _gathered.data() ? center : Lower(lowest, center);
        highest = &gathered == _gathered.data() ? center : Upper(highest, center);
        _reach = std::max({_reach, center.x - box.lower.x, center.y - box.lower.y});
    }
    _corner = lowest;
    _cellSize = CellSize;
    const auto cellsAcross = [this](float extent) { return static_cast<long>(extent / _cellSize) + 1; };
    while (cellsAcross(highest.x - lowest.x) * cellsAcross(highest.y - lowest.y) > MostCells) _cellSize *= 2;
    _columns = static_cast<int>(cellsAcross(highest.x - lowest.x));
    _rows = static_cast<int>(cellsAcross(highest.y - lowest.y));

    // The wide pieces come first, and then the grid's, sorted by cell in two passes: a count of each cell's pieces,
    // and then each piece straight to its place.
    _wideCount = _wide.size();
    const std::size_t count = _wideCount + _gathered.size();
    MakeRoom(_boxes, count);
    MakeRoom(_pieces, count);
    _boxes.resize(count);
    _pieces.resize(count);
    for (std::size_t index = 0; index < _wideCount; ++index) {
        _boxes[index] = _wide[index].box;
        _pieces[index] = _wide[index].piece;
    }
    const std::size_t cells = static_cast<std::size_t>(_columns) * static_cast<std::size_t>(_rows);
    MakeRoom(_cellStarts, cells + 1);
    _cellStarts.assign(cells + 1, 0);
    _cellStarts.front() = static_cast<std::uint32_t>(_wideCount);
    MakeRoom(_cellOf, _gathered.size());
    _cellOf.resize(_gathered.size());
    for (std::size_t index = 0; index < _gathered.size(); ++index) {
        const Box& box = _gathered[index].box;
        const Vec2 center = (box.lower + box.upper) * 0.5f;
        _cellOf[index] = static_cast<std::uint32_t>(Row(center.y) * _columns + Column(center.x));
        ++_cellStarts[_cellOf[index] + 1];
    }
    for (std::size_t cell = 1; cell < _cellStarts.size(); ++cell) _cellStarts[cell] += _cellStarts[cell - 1];
    for (std::size_t index = 0; index < _gathered.size(); ++index) {
        const std::uint32_t place = _cellStarts[_cellOf[index]]++;
        _boxes[place] = _gathered[index].box;
        _pieces[place] = _gathered[index].piece;
    }
    // Each start has moved on to the next cell's.
    std::shift_right(_cellStarts.begin(), _cellStarts.end(), 1);
    _cellStarts.front() = static_cast<std::uint32_t>(_wideCount);
}

void RayGrid::Gather(const b2Fixture& fixture) {
    const LayerMask layer = fixture.GetFilterData().categoryBits;
    if (!(layer & _layers)) return;
    for (int child = 0; child < fixture.GetShape()->GetChildCount(); ++child) {
        const b2AABB& box = fixture.GetAABB(child);
        const Gathered gathered{
            {FromBox2d(box.lowerBound), FromBox2d(box.upperBound)},
            {&fixture, reinterpret_cast<const b2FixtureProxy&>(box).proxyId, layer, static_cast<std::uint16_t>(child)}};
        const Vec2 size = gathered.box.upper - gathered.box.lower;
        (std::max(size.x, size.y) > 2 * CellSize ? _wide : _gathered).push_back(gathered);
    }
}

// The world's queries walk the tree depth first, down each node's second child before its first. So of two leaves, the
// one that comes first lies under the second child of the node where their ways up to the root meet.
bool RayGrid::IsAhead(std::int32_t a, std::int32_t b) const {
    const b2TreeNode* const nodes = reinterpret_cast<const b2TreeNode*>(&_tree->GetFatAABB(a)) - a;
    const auto depth = [nodes](std::int32_t node) {
        int steps = 0;
        for (; nodes[node].parent != b2_nullNode; node = nodes[node].parent) ++steps;
        return steps;
    };
    int depthA = depth(a);
    int depthB = depth(b);
    for (; depthA > depthB; --depthA) a = nodes[a].parent;
    for (; depthB > depthA; --depthB) b = nodes[b].parent;
    while (nodes[a].parent != nodes[b].parent) {
        a = nodes[a].parent;
        b = nodes[b].parent;
    }
    return nodes[nodes[a].parent].child2 == a;
}

// Clamped first, the place is never below 0, where dropping the fraction is rounding down.
int RayGrid::Column(float x) const {
    return static_cast<int>(std::clamp((x - _corner.x) / _cellSize, 0.f, static_cast<float>(_columns - 1)));
}

int RayGrid::Row(float y) const {
    return static_cast<int>(std::clamp((y - _corner.y) / _cellSize, 0.f, static_cast<float>(_rows - 1)));
}

// The world's ray first asks its tree for what contains the start, and then for what the ray crosses, and keeps the
// hits at the same distance in the order in which they came. So do the pieces near the ray here.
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
    // Most boxes near a ray miss it, each on a side of its own: all four sides are compared before the one turn.
    const auto consider = [&](std::size_t index) {
        const Box& box = _boxes[index];
        if (!((box.upper.x >= lower.x) & (box.upper.y >= lower.y) & (box.lower.x <= upper.x) &
              (box.lower.y <= upper.y)))
            return;
        const Piece& piece = _pieces[index];
        if (!(piece.layer & layers)) return;
        if (nearCount < near.size())
            near[nearCount++] = &piece;
        else
            isCrowded = true;
    };
    for (std::size_t index = 0; index < _wideCount; ++index) consider(index);
    if (_boxes.size() > _wideCount) {
        const int firstColumn = Column(lower.x - _reach);
        const int lastColumn = Column(upper.x + _reach);
        for (int row = Row(lower.y - _reach), lastRow = Row(upper.y + _reach); row <= lastRow; ++row) {
            const std::size_t first = _cellStarts[static_cast<std::size_t>(row * _columns + firstColumn)];
            const std::size_t last = _cellStarts[static_cast<std::size_t>(row * _columns + lastColumn + 1)];
            for (std::size_t index = first; index < last; ++index) consider(index);
        }
    }
    if (isCrowded) return _physics->Raycast(origin, direction, distance, layers, buffer);

    // Hits at different distances come out in the order of their distances, whatever the order in which they are
    // found. Of two at the same distance, the world reports first the one that its tree comes to first. The shapes that
    // the ray starts in, often a few in a thick crowd, are put in the tree's order here. A ray that meets two shapes
    // as far off, which hardly ever happens, is left to the world.
    const auto nearOnes = std::span(near).first(nearCount);
    NearestHits hits(buffer);
    const b2RayCastInput input{ToBox2d(origin), ToBox2d(end), 1};
    std::array<const Piece*, MostNear> inside;
    std::size_t insideCount = 0;
    for (const Piece* piece : nearOnes) {
        if (!piece->fixture->TestPoint(input.p1)) continue;
        std::size_t place = insideCount++;
        for (; place > 0 && IsAhead(piece->leaf, inside[place - 1]->leaf); --place) inside[place] = inside[place - 1];
        inside[place] = piece;
    }
    for (const Piece* piece : std::span(inside).first(insideCount))
        hits.Add({ColliderOf(*piece->fixture), origin, -heading, 0});
    if (b2DistanceSquared(input.p1, input.p2) <= 0) return hits.Found();
    std::array<float, MostNear> distances;
    std::size_t crossed = 0;
    for (const Piece* piece : nearOnes) {
        b2RayCastOutput output;
        if (!piece->fixture->RayCast(&output, input, piece->child)) continue;
        const b2Vec2 point = (1.0f - output.fraction) * input.p1 + output.fraction * input.p2;
        const float at = output.fraction * distance;
        if (std::find(distances.begin(), distances.begin() + crossed, at) != distances.begin() + crossed)
            return _physics->Raycast(origin, direction, distance, layers, buffer);
        distances[crossed++] = at;
        hits.Add({ColliderOf(*piece->fixture), FromBox2d(point), FromBox2d(output.normal), at});
    }
    return hits.Found();
}

} // namespace vg
