#pragma once

#include <cstdint>
#include <memory>

class b2World;

namespace vg {

/// Keeps the library's broad phase from looking for pairs among the crowd's shapes, which it would only turn down.
///
/// After each step's moves, the library looks through its tree for the shapes that each moved shape now comes near,
/// and makes a contact of each pair that its filter lets touch. The crowd's shapes share a group that never touches
/// itself, and in a crowd nearly every shape moves and comes near several others of it: most of that search finds only
/// pairs to turn down. For a world that has one of these, a moved shape of the crowd looks only in those parts of the
/// tree that hold a shape of something else. Every other pair is found as before, in the same order, so that the
/// library makes the same contacts in the same order as it would have.
class CrowdPairing final {
public:
    /// Is the world's contact filter until it goes, and lets the same shapes touch as the library's own.
    explicit CrowdPairing(b2World& world);
    ~CrowdPairing();
    CrowdPairing(const CrowdPairing&) = delete;
    CrowdPairing& operator=(const CrowdPairing&) = delete;

    /// Forgets the crowd's shapes of the last step.
    void BeginStep();
    /// One of this step's shapes in the crowd's group, by its place in the library's tree. A shape left out is only
    /// looked for as any other.
    void AddCrowdShape(std::int32_t proxyId);

    struct Filter;

private:
    b2World& _world;
    std::unique_ptr<Filter> _filter;
};

} // namespace vg
