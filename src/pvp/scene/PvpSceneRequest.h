#pragma once

#include <optional>
#include <string>

namespace vg {

/// Where the next match's record comes from, when the arena is not the one to say: the developer's tools set it.
struct PvpSceneRequest {
    /// A record's file among the shipped ones, in place of the usual test record.
    std::optional<std::string> fileName;
    /// Plays the record with another seed.
    std::optional<int> seed;
};

/// What the arena hands the next match: the record of the attack it started, taken once.
class IPvpPendingMatch {
public:
    virtual ~IPvpPendingMatch() = default;
    virtual std::optional<std::string> TakePendingMatchJson() = 0;
};

/// Until the arena exists, no match is pending: the scene plays the shipped record.
class NoPendingPvpMatch final : public IPvpPendingMatch {
public:
    std::optional<std::string> TakePendingMatchJson() override { return std::nullopt; }
};

} // namespace vg
