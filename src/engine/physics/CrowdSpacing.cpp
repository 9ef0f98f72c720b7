#include "engine/physics/CrowdSpacing.h"

#include <algorithm>
#include <cmath>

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
    Sort(members, 2 * largest + Slack);
    FindPairs(members);

    for (int iteration = 0; iteration < Iterations; ++iteration) {
        for (const Pair& pair : _pairs) {
            Vec2& a = _ends[pair.a];
            Vec2& b = _ends[pair.b];
            const Vec2 apart = b - a;
            const float sqr = SqrLength(apart);
            if (sqr >= pair.reach * pair.reach) continue;
            const float distance = std::sqrt(sqr);
            const float overlap = pair.reach - distance - Slop;
            if (overlap <= 0) continue;
            // Two on the very same spot part along x.
            const Vec2 normal = distance > 1e-6f ? apart / distance : Vec2{1, 0};
            const float giveA = members[pair.a].inverseMass;
            const float giveB = members[pair.b].inverseMass;
            const float share = overlap / (giveA + giveB);
            a -= normal * (share * giveA);
            b += normal * (share * giveB);
        }
    }

    for (std::size_t i = 0; i < members.size(); ++i) {
        Member& member = members[i];
        if (_ends[i] != member.center + member.velocity * deltaTime)
            member.velocity = (_ends[i] - member.center) / deltaTime;
    }
}

void CrowdSpacing::Sort(std::span<const Member> members, float cellSize) {
    const float inverse = 1 / cellSize;
    _sorted.clear();
    for (std::size_t i = 0; i < members.size(); ++i) {
        const std::uint64_t cell = CellCoordinate(_ends[i].y, inverse) << 16 | CellCoordinate(_ends[i].x, inverse);
        _sorted.push_back(cell << 32 | i);
    }
    std::ranges::sort(_sorted);
}

// The cells sort row by row, so that the cell to the right and the three above each form one run, and those runs only
// move on as the walk does: each member looks there, and in its own cell after itself, which meets every pair once.
void CrowdSpacing::FindPairs(std::span<const Member> members) {
    _pairs.clear();
    const std::size_t count = _sorted.size();
    std::size_t right = 0;
    std::size_t above = 0;
    for (std::size_t at = 0; at < count; ++at) {
        const std::uint32_t cell = CellOf(_sorted[at]);
        const std::uint32_t member = MemberOf(_sorted[at]);
        const std::uint32_t column = cell & LastCoordinate;
        const std::uint32_t row = cell >> 16;
        for (std::size_t next = at + 1; next < count && CellOf(_sorted[next]) == cell; ++next)
            AddIfNear(members, member, MemberOf(_sorted[next]));
        if (column < LastCoordinate) {
            while (right < count && CellOf(_sorted[right]) <= cell) ++right;
            for (std::size_t next = right; next < count && CellOf(_sorted[next]) == cell + 1; ++next)
                AddIfNear(members, member, MemberOf(_sorted[next]));
        }
        if (row < LastCoordinate) {
            const std::uint32_t first = (row + 1) << 16 | (std::max(column, 1u) - 1);
            const std::uint32_t last = (row + 1) << 16 | std::min(column + 1, LastCoordinate);
            while (above < count && CellOf(_sorted[above]) < first) ++above;
            for (std::size_t next = above; next < count && CellOf(_sorted[next]) <= last; ++next)
                AddIfNear(members, member, MemberOf(_sorted[next]));
        }
    }
}

void CrowdSpacing::AddIfNear(std::span<const Member> members, std::uint32_t a, std::uint32_t b) {
    const Member& one = members[a];
    const Member& other = members[b];
    if (one.inverseMass == 0 && other.inverseMass == 0) return;
    if (!(one.touches & other.layer) || !(other.touches & one.layer)) return;
    const float reach = one.radius + other.radius;
    if (SqrLength(_ends[b] - _ends[a]) < (reach + Slack) * (reach + Slack)) _pairs.push_back({a, b, reach});
}

} // namespace vg
