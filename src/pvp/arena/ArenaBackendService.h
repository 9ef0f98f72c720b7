#pragma once

#include "backend/server/ArenaRecords.h"
#include "base/tasks/Task.h"
#include "data/pvp/PvpMatchDto.h"

#include <functional>
#include <optional>
#include <span>
#include <string>

namespace vg {

class GameServerService;
class IDeviceClock;
class RushArenaInjectedKeys;

/// How a completion went. A run that the server no longer holds, or can no longer complete, is spent: trying again
/// can't help. Any other failure leaves the run pending.
struct ArenaAttackCompleteResult {
    std::optional<ArenaAttackCompleteResponse> response;
    bool runSpent = false;
};

/// The arena's calls on the game server. A call that fails, for whatever reason, gives none and a log line.
class IArenaBackend {
public:
    virtual ~IArenaBackend() = default;

    /// Empty while not connected.
    virtual const std::string& UserId() const = 0;
    virtual Task<std::optional<ArenaStateResponse>> GetArenaStateAsync() = 0;
    virtual Task<std::optional<ArenaEnterResponse>> EnterArenaAsync() = 0;
    virtual Task<std::optional<ArenaStandingsResponse>> GetArenaStandingsAsync() = 0;
    /// The server draws new rivals.
    virtual Task<std::optional<ArenaStandingsResponse>> RefreshArenaChallengesAsync() = 0;
    /// A run that the server started after the call was given up on is handed to `late` when its answer comes.
    using LateRun = std::function<void(ArenaAttackStartResponse)>;
    virtual Task<std::optional<ArenaAttackStartResponse>>
    StartArenaAttackAsync(std::string defenderOwnerId, std::string simVersion, LateRun late = {}) = 0;
    virtual Task<ArenaAttackCompleteResult> CompleteArenaAttackAsync(std::string runId, bool win) = 0;
    virtual Task<std::optional<ArenaHistoryResponse>> GetArenaHistoryAsync() = 0;
    virtual Task<std::optional<ArenaProfileDetailResponse>> GetArenaProfileDetailAsync(std::string userId) = 0;
    /// 0 is the current week.
    virtual Task<std::optional<ArenaFightHistoryResponse>> GetArenaFightHistoryAsync(std::int64_t weekTs) = 0;
};

/// The arena's calls over the game server's session; the two attack calls go sealed with the arena's pair.
class ArenaBackendService final : public IArenaBackend {
public:
    struct Deps {
        GameServerService& server;
        const RushArenaInjectedKeys& keys;
        const IDeviceClock& clock;
    };
    explicit ArenaBackendService(Deps deps) : _deps(deps) {}

    const std::string& UserId() const override;
    Task<std::optional<ArenaStateResponse>> GetArenaStateAsync() override;
    Task<std::optional<ArenaEnterResponse>> EnterArenaAsync() override;
    Task<std::optional<ArenaStandingsResponse>> GetArenaStandingsAsync() override;
    Task<std::optional<ArenaStandingsResponse>> RefreshArenaChallengesAsync() override;
    Task<std::optional<ArenaAttackStartResponse>>
    StartArenaAttackAsync(std::string defenderOwnerId, std::string simVersion, LateRun late = {}) override;
    Task<ArenaAttackCompleteResult> CompleteArenaAttackAsync(std::string runId, bool win) override;
    Task<std::optional<ArenaHistoryResponse>> GetArenaHistoryAsync() override;
    Task<std::optional<ArenaProfileDetailResponse>> GetArenaProfileDetailAsync(std::string userId) override;
    Task<std::optional<ArenaFightHistoryResponse>> GetArenaFightHistoryAsync(std::int64_t weekTs) override;

    /// "{}" for the current week, else the week's number.
    static std::string FightHistoryPayload(std::int64_t weekTs);

private:
    template <class T> Task<std::optional<T>> Call(std::string procedure, std::string payload);
    /// The answer and, when the server refused, its reason code; -1 for any other failure.
    template <class T>
    Task<std::pair<std::optional<T>, int>> CallSealed(std::string procedure, std::string innerJson,
                                                      std::function<void(T)> late = {});

    Deps _deps;
};

/// A side of a match from a player's saved defence: the lineup's heroes in the lineup's order, as many as a side
/// fields, or the selected hero (else the first) when none of the lineup is owned. Names, avatars and ratings are the
/// caller's.
PvpSideDto ToMatchSide(const PvpSnapshotSideDto& snapshot, std::span<const std::string> lineup);

/// The match of an attack run: its seed, of which the low 32 bits count, and both sides. All that decides the fight is
/// here; names, avatars, ratings and the league are the caller's.
PvpMatchDto ToMatch(const ArenaAttackStartResponse& run);

} // namespace vg
