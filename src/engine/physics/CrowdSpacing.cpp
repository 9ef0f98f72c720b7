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

/// Sorts keys that are nearly in order by moving each back to its place, which costs little more than a look at each.
/// Keys that are far from their places are sorted anew, once that has moved more than a few for each.
void SortNearlySorted(std::vector<std::uint64_t>& keys) {
    const std::size_t budget = 8 * keys.size();
    std::size_t moved = 0;
    for (std::size_t at = 1; at < keys.size(); ++at) {
        const std::uint64_t key = keys[at];
        std::size_t place = at;
        for (; place > 0 && keys[place - 1] > key; --place) keys[place] = keys[place - 1];
        keys[place] = key;
        moved += at - place;
        if (moved > budget) {
            std::ranges::sort(keys);
            return;
        }
    }
}

} // namespace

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

    for (int iteration = 0; iteration < Iterations; ++iteration) {
        for (const Pair& pair : _pairs) {
            Vec2& a = _sortedEnds[pair.a];
            Vec2& b = _sortedEnds[pair.b];
            const Vec2 apart = b - a;
            const float sqr = SqrLength(apart);
            if (sqr >= pair.reach * pair.reach) continue;
            const float distance = std::sqrt(sqr);
            const float overlap = pair.reach - distance - Slop;
            if (overlap <= 0) continue;
            // Two on the very same spot part along x.
            const Vec2 normal = distance > 1e-6f ? apart / distance : Vec2{1, 0};
            const float share = overlap / (pair.giveA + pair.giveB);
            a -= normal * (share * pair.giveA);
            b += normal * (share * pair.giveB);
        }
    }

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
    for (Pair& pair : _pairs) {
        const std::uint32_t round = std::max(_rounds[pair.a], _rounds[pair.b]);
        _rounds[pair.a] = _rounds[pair.b] = round + 1;
        if (round >= _roundStarts.size()) _roundStarts.resize(round + 1, 0);
        ++_roundStarts[round];
        pair.round = round;
    }
    std::uint32_t start = 0;
    for (std::uint32_t& count : _roundStarts) start += std::exchange(count, start);
    _scheduled.resize(_pairs.size());
    for (const Pair& pair : _pairs) _scheduled[_roundStarts[pair.round]++] = pair;
    std::swap(_pairs, _scheduled);
}

// The keys are unique, so any way of sorting them gives the same order.
void CrowdSpacing::Sort(float cellSize) {
    const float inverse = 1 / cellSize;
    const auto keyOf = [&](std::uint32_t index) {
        const Vec2 end = _ends[index];
        const std::uint64_t cell = CellCoordinate(end.y, inverse) << 16 | CellCoordinate(end.x, inverse);
        return cell << 32 | index;
    };
    const std::size_t count = _ends.size();
    _sorted.resize(count);
    if (_order.size() != count) {
        for (std::uint32_t index = 0; index < count; ++index) _sorted[index] = keyOf(index);
        std::ranges::sort(_sorted);
        return;
    }
    // The same number of members is nearly always the same crowd in much the same places.
    for (std::size_t at = 0; at < count; ++at) _sorted[at] = keyOf(_order[at]);
    SortNearlySorted(_sorted);
}

// The cells sort row by row, so that the cell to the right and the three above each form one run, and those runs only
// move on as the walk does: each member looks there, and in its own cell after itself, which meets every pair once.
// Two members touch when each one's layer is among those that the other touches, and one of them gives way.
void CrowdSpacing::FindPairs() {
    _pairs.clear();
    const std::uint32_t count = static_cast<std::uint32_t>(_cells.size());
    std::uint32_t right = 0;
    std::uint32_t above = 0;
    for (std::uint32_t at = 0; at < count; ++at) {
        const Body one = _bodies[at];
        const Vec2 end = _sortedEnds[at];
        const auto addIfNear = [&](std::uint32_t next) {
            const Body& other = _bodies[next];
            if (one.inverseMass == 0 && other.inverseMass == 0) return;
            if (!(one.touches & other.layer) || !(other.touches & one.layer)) return;
            const float reach = one.radius + other.radius;
            if (SqrLength(_sortedEnds[next] - end) < (reach + Slack) * (reach + Slack))
                _pairs.push_back({at, next, reach, one.inverseMass, other.inverseMass, 0});
        };
        const std::uint32_t cell = _cells[at];
        const std::uint32_t column = cell & LastCoordinate;
        const std::uint32_t row = cell >> 16;
        for (std::uint32_t next = at + 1; next < count && _cells[next] == cell; ++next) addIfNear(next);
        if (column < LastCoordinate) {
            while (right < count && _cells[right] <= cell) ++right;
            for (std::uint32_t next = right; next < count && _cells[next] == cell + 1; ++next) addIfNear(next);
        }
        if (row < LastCoordinate) {
            const std::uint32_t first = (row + 1) << 16 | (std::max(column, 1u) - 1);
            const std::uint32_t last = (row + 1) << 16 | std::min(column + 1, LastCoordinate);
            while (above < count && _cells[above] < first) ++above;
            for (std::uint32_t next = above; next < count && _cells[next] <= last; ++next) addIfNear(next);
        }
    }
}

} // namespace vg
