#pragma once

#include "backend/server/RushArenaRecords.h"
#include "base/time/TimeSpan.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <string>
#include <vector>

namespace vg {

/// A board as the game keeps it: the server's rows, with the player's own among them.
struct RushArenaRecordList {
    std::string leaderboard_id;
    std::vector<RushArenaRecord> records;
    RushArenaRecord owner_record;
};
BOOST_DESCRIBE_STRUCT(RushArenaRecordList, (), (leaderboard_id, records, owner_record))

/// What the race's card shows; a field that a state doesn't name is false, zero or empty.
struct RushArenaCardViewData {
    bool IsCardVisible = false;
    bool IsGrayedOut = false;
    bool IsLockActive = false;
    bool ShowDailyTimer = false;
    TimeSpan DailyTimer;
    bool ShowArenaTimer = false;
    TimeSpan ArenaTimer;
    bool ShowInactiveTimer = false;
    TimeSpan InactiveTimer;
    bool ShowGraceText = false;
    std::string GraceText;

    bool operator==(const RushArenaCardViewData&) const = default;
};

/// One of the five states of the race's card: what the card shows, whether a tap opens the race, and what the player
/// is told when it doesn't.
class RushArenaStateBase {
public:
    virtual ~RushArenaStateBase() = default;

    [[nodiscard]] virtual RushArenaCardViewData GetCardViewData() const = 0;
    /// A copy that later changes of this state don't reach.
    [[nodiscard]] virtual std::unique_ptr<RushArenaStateBase> DeepCopy() const = 0;
    [[nodiscard]] virtual bool CanOpen() const { return false; }
    [[nodiscard]] virtual std::string BlockedMessage() const;
};

/// The race is switched off: no card.
class RushArenaFeatureDisabledState final : public RushArenaStateBase {
public:
    RushArenaCardViewData GetCardViewData() const override { return {}; }
    std::unique_ptr<RushArenaStateBase> DeepCopy() const override;
};

/// No state or no board from the server yet.
class RushArenaNotAvailableState final : public RushArenaStateBase {
public:
    RushArenaCardViewData GetCardViewData() const override;
    std::unique_ptr<RushArenaStateBase> DeepCopy() const override;
    std::string BlockedMessage() const override;
};

/// The player's level is below the race's.
class RushArenaLockedState final : public RushArenaStateBase {
public:
    RushArenaLockedState& Set(int unlockLevel);

    RushArenaCardViewData GetCardViewData() const override;
    std::unique_ptr<RushArenaStateBase> DeepCopy() const override;
    std::string BlockedMessage() const override;

private:
    int _unlockLevel = 0;
};

/// Waiting for the event to start.
class RushArenaInactiveState final : public RushArenaStateBase {
public:
    RushArenaInactiveState& Set(bool hasStartTime, TimeSpan timeUntilStart);

    RushArenaCardViewData GetCardViewData() const override;
    std::unique_ptr<RushArenaStateBase> DeepCopy() const override;
    std::string BlockedMessage() const override;

private:
    bool _hasStartTime = false;
    TimeSpan _timeUntilStart;
};

/// The race runs: the time left of the day and of the event, and both boards.
class RushArenaActiveState final : public RushArenaStateBase {
public:
    /// The boards are shared with the service, which replaces them whole and never changes one in place.
    RushArenaActiveState& Set(bool hasDailyTime, TimeSpan dailyTime, bool hasEventTime, TimeSpan eventTime,
                              std::shared_ptr<const RushArenaRecordList> dailyBoard,
                              std::shared_ptr<const RushArenaRecordList> eventBoard);

    bool HasDailyTime() const { return _hasDailyTime; }
    /// Until the day's next ticket.
    TimeSpan DailyTime() const { return _dailyTime; }
    bool HasEventTime() const { return _hasEventTime; }
    /// Until the event ends.
    TimeSpan EventTime() const { return _eventTime; }
    const RushArenaRecordList* DailyBoard() const { return _dailyBoard.get(); }
    const RushArenaRecordList* EventBoard() const { return _eventBoard.get(); }

    RushArenaCardViewData GetCardViewData() const override;
    std::unique_ptr<RushArenaStateBase> DeepCopy() const override;
    bool CanOpen() const override { return true; }

private:
    bool _hasDailyTime = false;
    TimeSpan _dailyTime;
    bool _hasEventTime = false;
    TimeSpan _eventTime;
    std::shared_ptr<const RushArenaRecordList> _dailyBoard;
    std::shared_ptr<const RushArenaRecordList> _eventBoard;
};

} // namespace vg
