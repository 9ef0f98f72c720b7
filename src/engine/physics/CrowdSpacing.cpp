#include "engine/physics/CrowdSpacing.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vg {
namespace {

/// Passes over the pairs a step. A jam hands a push on by one neighbour a pass: with this many, a crowd pressing on a
/// target that stands still packs about as tight as under the library's own contacts.
constexpr int Iterations = 8;
/// How deep two members may stay in each other, which keeps a jam from trembling.
constexpr float Slop = 0.005f;
/// Pairs this much apart at the start are watched too, since the pushing may bring them together.
constexpr float Slack = 0.1f;

/// A cell's place along one axis, in the 16 bits that a key keeps for it. Cells beyond those share the last one, which
/// only makes their members look at more neighbours.
std::uint32_t CellCoordinate(float coordinate, float inverseCellSize) {
    constexpr float Middle = 1 << 15;
    float cell = std::floor(coordinate * inverseCellSize);
    if (!(cell >= -Middle)) cell = -Middle; // Also what is not a number.
    cell = std::min(cell, Middle - 1);
    return static_cast<std::uint32_t>(static_cast<std::int32_t>(cell) + (1 << 15));
}

constexpr std::uint32_t LastCoordinate = 0xFFFF;

std::uint32_t CellOf(std::uint64_t entry) { return static_cast<std::uint32_t>(entry >> 32); }
std::uint32_t MemberOf(std::uint64_t entry) { return static_cast<std::uint32_t>(entry); }

using Lanes4 = float __attribute__((vector_size(4 * sizeof(float))));
using Masks4 = std::int32_t __attribute__((vector_size(4 * sizeof(float))));

} // namespace

// The same steps as for one pair, taken for as many pairs side by side, which share no member: each lane comes out as
// that pair's push alone would, to the bit. A lane whose two are not in each other keeps them where they were.
void CrowdSpacing::PushApart(const Pair* pairs) {
    static_assert(Lanes == 4);
    Lanes4 ax, ay, bx, by, reach, giveA, giveB;
    for (std::size_t lane = 0; lane < Lanes; ++lane) {
        const Pair& pair = pairs[lane];
        ax[lane] = _sortedEnds[pair.a].x;
        ay[lane] = _sortedEnds[pair.a].y;
        bx[lane] = _sortedEnds[pair.b].x;
        by[lane] = _sortedEnds[pair.b].y;
        reach[lane] = pair.reach;
        giveA[lane] = pair.giveA;
        giveB[lane] = pair.giveB;
    }
    const Lanes4 apartX = bx - ax;
    const Lanes4 apartY = by - ay;
    const Lanes4 sqr = apartX * apartX + apartY * apartY;
    const Lanes4 distance = __builtin_elementwise_sqrt(sqr);
    const Lanes4 overlap = reach - distance - Slop;
    const Masks4 pushes = ~(sqr >= reach * reach) & ~(overlap <= 0);
    // Two on the very same spot part along x.
    const Masks4 isApart = distance > 1e-6f;
    const Lanes4 normalX = isApart ? apartX / distance : Lanes4{} + 1;
    const Lanes4 normalY = isApart ? apartY / distance : Lanes4{};
    const Lanes4 share = overlap / (giveA + giveB);
    const Lanes4 shareA = share * giveA;
    const Lanes4 shareB = share * giveB;
    const Lanes4 toAx = pushes ? ax - normalX * shareA : ax;
    const Lanes4 toAy = pushes ? ay - normalY * shareA : ay;
    const Lanes4 toBx = pushes ? bx + normalX * shareB : bx;
    const Lanes4 toBy = pushes ? by + normalY * shareB : by;
    for (std::size_t lane = 0; lane < Lanes; ++lane) {
        _sortedEnds[pairs[lane].a] = {toAx[lane], toAy[lane]};
        _sortedEnds[pairs[lane].b] = {toBx[lane], toBy[lane]};
    }
}

void CrowdSpacing::Push(std::span<Member> members, float deltaTime) {
    if (members.size() < 2 || deltaTime <= 0) return;
    _ends.resize(members.size());
    float largest = 0;
    for (std::size_t i = 0; i < members.size(); ++i) {
        _ends[i] = members[i].center + members[i].velocity * deltaTime;
        largest = std::max(largest, members[i].radius);
    }
    // Any two members that could touch lie in the same cell or in neighbouring ones.
    Sort(2 * largest + Slack);
    _sortedEnds.resize(members.size());
    _cells.resize(members.size());
    _bodies.resize(members.size());
    _order.resize(members.size());
    for (std::size_t at = 0; at < members.size(); ++at) {
        const std::uint32_t index = MemberOf(_sorted[at]);
        const Member& member = members[index];
        _order[at] = index;
        _cells[at] = CellOf(_sorted[at]);
        _sortedEnds[at] = _ends[index];
        _bodies[at] = {member.radius, member.inverseMass, member.layer, member.touches};
    }
    FindPairs();
    Schedule();
    _sortedEnds.push_back({}); // Where the pairs that fill out a round's last lanes meet, and never push.

    for (int iteration = 0; iteration < Iterations; ++iteration)
        for (std::size_t at = 0; at < _pairs.size(); at += Lanes) PushApart(&_pairs[at]);

    for (std::size_t at = 0; at < members.size(); ++at) {
        const std::uint32_t index = _order[at];
        if (_sortedEnds[at] == _ends[index]) continue;
        Member& member = members[index];
        member.velocity = (_sortedEnds[at] - member.center) / deltaTime;
    }
}

// A pair's push changes its two members alone, so two pairs with no member in common give the same ends in either
// order, to the bit. A pair's round is one after the latest of the earlier pairs that it shares a member with; in order
// of rounds, each pair still comes after every earlier pair that it shares a member with, and a round's pairs share
// none, so that the processor works on many at once rather than waiting on each push before the next.
void CrowdSpacing::Schedule() {
    _rounds.assign(_cells.size(), 0);
    _roundStarts.clear();
    const std::span<Pair> found(_found.data(), _foundCount);
    for (Pair& pair : found) {
        const std::uint32_t round = std::max(_rounds[pair.a], _rounds[pair.b]);
        _rounds[pair.a] = _rounds[pair.b] = round + 1;
        if (round >= _roundStarts.size()) _roundStarts.resize(round + 1, 0);
        ++_roundStarts[round];
        pair.round = round;
    }
    // Each round fills whole sets of lanes; the pairs that fill out the last one meet where no member is.
    const auto nowhere = static_cast<std::uint32_t>(_cells.size());
    std::uint32_t start = 0;
    for (std::uint32_t& count : _roundStarts)
        start += static_cast<std::uint32_t>((std::exchange(count, start) + Lanes - 1) / Lanes * Lanes);
    _pairs.assign(start, {nowhere, nowhere, 0, 1, 1, 0});
    for (const Pair& pair : found) _pairs[_roundStarts[pair.round]++] = pair;
}

// The keys are unique, so any way of sorting them gives the same order. A crowd covers some hundreds of cells: each
// member goes straight to its place among those of the cells that its box spans, in the order of the members, unless
// a few stray far enough to make that box much larger than the crowd.
void CrowdSpacing::Sort(float cellSize) {
    const float inverse = 1 / cellSize;
    const std::size_t count = _ends.size();
    _memberCells.resize(count);
    std::uint32_t left = LastCoordinate;
    std::uint32_t right = 0;
    std::uint32_t bottom = LastCoordinate;
    std::uint32_t top = 0;
    for (std::size_t index = 0; index < count; ++index) {
        const std::uint32_t column = CellCoordinate(_ends[index].x, inverse);
        const std::uint32_t row = CellCoordinate(_ends[index].y, inverse);
        _memberCells[index] = row << 16 | column;
        left = std::min(left, column);
        right = std::max(right, column);
        bottom = std::min(bottom, row);
        top = std::max(top, row);
    }
    _sorted.resize(count);
    const std::size_t width = right - left + 1;
    const std::size_t bins = width * (top - bottom + 1);
    const std::size_t mostBins = 4 * count + 1024;
    if (bins > mostBins) {
        for (std::size_t index = 0; index < count; ++index)
            _sorted[index] = static_cast<std::uint64_t>(_memberCells[index]) << 32 | index;
        std::ranges::sort(_sorted);
        return;
    }
    const auto binOf = [&](std::uint32_t cell) {
        return ((cell >> 16) - bottom) * width + (cell & LastCoordinate) - left;
    };
    // Room for the widest spread that is counted, so that a crowd spreading out doesn't grow it mid-fight.
    _binStarts.reserve(mostBins + 1);
    _binStarts.assign(bins + 1, 0);
    for (const std::uint32_t cell : _memberCells) ++_binStarts[binOf(cell) + 1];
    for (std::size_t bin = 1; bin <= bins; ++bin) _binStarts[bin] += _binStarts[bin - 1];
    for (std::size_t index = 0; index < count; ++index) {
        const std::uint32_t cell = _memberCells[index];
        _sorted[_binStarts[binOf(cell)]++] = static_cast<std::uint64_t>(cell) << 32 | index;
    }
}

// The cells sort row by row, so that the member's own cell after itself and the cell to its right form one run, and
// the three cells above another, and those runs only move on as the walk does: each member looks in them, which meets
// every pair once, in the order of the first member and then of the second. A member's look at its neighbours only
// writes each one down and counts those that it keeps, so that nothing waits on how the tests come out.
// Two members touch when each one's layer is among those that the other touches, and one of them gives way.
void CrowdSpacing::FindPairs() {
    std::size_t found = 0;
    const auto lookAt = [&](std::uint32_t at, std::uint32_t from, std::uint32_t to) {
        if (from >= to) return;
        if (_found.size() < found + (to - from)) _found.resize(2 * (found + (to - from)));
        const Body one = _bodies[at];
        const Vec2 end = _sortedEnds[at];
        Pair* next = _found.data() + found;
        for (std::uint32_t other = from; other < to; ++other) {
            const Body& body = _bodies[other];
            const float reach = one.radius + body.radius;
            const bool isNear = SqrLength(_sortedEnds[other] - end) < (reach + Slack) * (reach + Slack);
            const bool gives = one.inverseMass != 0 || body.inverseMass != 0;
            const bool touches = (one.touches & body.layer) != 0 && (body.touches & one.layer) != 0;
            *next = {at, other, reach, one.inverseMass, body.inverseMass, 0};
            next += static_cast<int>(isNear) & static_cast<int>(gives) & static_cast<int>(touches);
        }
        found = static_cast<std::size_t>(next - _found.data());
    };
    const std::uint32_t count = static_cast<std::uint32_t>(_cells.size());
    std::uint32_t ownEnd = 0;
    std::uint32_t aboveStart = 0;
    std::uint32_t aboveEnd = 0;
    for (std::uint32_t at = 0; at < count; ++at) {
        const std::uint32_t cell = _cells[at];
        const std::uint32_t column = cell & LastCoordinate;
        const std::uint32_t row = cell >> 16;
        const std::uint32_t lastBeside = column < LastCoordinate ? cell + 1 : cell;
        while (ownEnd < count && _cells[ownEnd] <= lastBeside) ++ownEnd;
        lookAt(at, at + 1, ownEnd);
        if (row < LastCoordinate) {
            const std::uint32_t first = (row + 1) << 16 | (std::max(column, 1u) - 1);
            const std::uint32_t last = (row + 1) << 16 | std::min(column + 1, LastCoordinate);
            while (aboveStart < count && _cells[aboveStart] < first) ++aboveStart;
            aboveEnd = std::max(aboveEnd, aboveStart);
            while (aboveEnd < count && _cells[aboveEnd] <= last) ++aboveEnd;
            lookAt(at, aboveStart, aboveEnd);
        }
    }
    _foundCount = found;
}

} // namespace vg
