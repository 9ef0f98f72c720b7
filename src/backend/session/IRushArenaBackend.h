#pragma once

#include "backend/server/RushArenaEnvelope.h"
#include "backend/server/RushArenaRecords.h"
#include "base/tasks/Task.h"

#include <optional>
#include <string>

namespace vg {

/// What came of a call of one of the server's procedures.
struct ServerReply {
    enum class Outcome {
        Answered,
        /// No answer: offline, timed out, or a reply that couldn't be read. Worth trying again.
        Failed,
        /// The server answered, and said no.
        Refused,
        /// An envelope failed, on either side: final, never worth trying again.
        BrokenEnvelope,
    };
    Outcome outcome = Outcome::Failed;
    /// The answer's JSON when answered, and the reason otherwise.
    std::string text;
    /// The server's reason code (`GameServerError::Code`) when it refused; 0 otherwise.
    int code = 0;
    /// The HTTP status of a refusal; 0 otherwise.
    int httpStatus = 0;

    bool Answered() const { return outcome == Outcome::Answered; }
};

/// A call of the race's: its answer, read, and the reply that it was read from. An answer that couldn't be read leaves
/// the reply answered, with the reason as its text.
template <class T> struct RaceAnswer {
    std::optional<T> answer;
    ServerReply reply;
};

/// The score race's calls on the game's server: its state, a run's start and score, and a board's rows. The sealed
/// ones are sealed and opened with the race's key pair `cfg`; none of them throws.
class IRushArenaBackend {
public:
    virtual ~IRushArenaBackend() = default;

    /// The signed-in player's user id, the owner of the player's rows; empty while there is no session.
    virtual const std::string& UserId() const = 0;
    virtual Task<RaceAnswer<RushArenaState>> GetRushArenaStateAsync() = 0;
    virtual Task<RaceAnswer<RushArenaStartRunResult>> StartRunAsync(RushArenaEnvConfig cfg) = 0;
    virtual Task<RaceAnswer<RushArenaSubmitResult>> SubmitRushArenaScoreAsync(int score, std::string runId,
                                                                              RushArenaEnvConfig cfg) = 0;
    virtual Task<RaceAnswer<RushArenaListRecordsResult>> ListRushArenaRecordsAsync(std::string leaderboardId) = 0;
};

} // namespace vg
