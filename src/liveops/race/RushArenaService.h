#pragma once

#include "backend/server/RushArenaRecords.h"
#include "base/Subscription.h"
#include "base/container/EntryPoints.h"
#include "base/math/Random.h"
#include "base/signals/Signal.h"
#include "base/tasks/Task.h"
#include "base/time/TimeSpan.h"
#include "core/boot/BootListeners.h"
#include "core/enums/LeaderboardType.h"
#include "data/events/RushArenaDataRepo.h"
#include "liveops/race/RushArenaStates.h"

#include <boost/describe/enum.hpp>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vg {

class CloudSyncService;
class IRushArenaBackend;
class IAdmonService;
class IAnalyticsService;
class IDeviceClock;
class InventoryDataRepo;
class PlayerDataRepo;
class ProfileService;
class RushArenaAnalytics;
class Router;
class RushArenaInjectedKeys;
class SyncMetadataRepo;
class TaskScope;
struct RushArenaConfig;
struct SubmitRushArenaScoreCommand;

/// One row of a board as the screens show it.
struct RushArenaLeaderboardViewItemData {
    int rank = 0;
    bool isLocal = false;
    /// Drawn fully transparent, keeping its place.
    bool hidden = false;
    std::string username;
    int score = 0;
    std::string avatarKey;
    std::string ownerId;
};

/// A made-up state of the card for the developer panel; the grace ones are those whose timer is not known yet.
enum class RushArenaCardDebugState {
    FeatureDisabled,
    NotAvailable,
    Locked,
    Inactive,
    InactiveGrace,
    Active,
    ActiveGrace
};
BOOST_DESCRIBE_ENUM(RushArenaCardDebugState, FeatureDisabled, NotAvailable, Locked, Inactive, InactiveGrace, Active,
                    ActiveGrace)

/// The last run as the result popup sees it.
class IRushArenaRunResultProvider {
public:
    virtual ~IRushArenaRunResultProvider() = default;
    [[nodiscard]] virtual bool IsRunResultReady() const = 0;
    [[nodiscard]] virtual std::optional<RushArenaLeaderboardViewItemData> GetPreRunRow() const = 0;
    [[nodiscard]] virtual const std::vector<RushArenaLeaderboardViewItemData>& GetRunBoardRows() const = 0;
    [[nodiscard]] virtual bool IsRunSubmitFailed() const = 0;
    /// True once a verdict came: accepted, refused or a broken envelope.
    virtual Task<bool> RetrySubmitScoreAsync() = 0;
};

/// The score race: its state and boards from the server, on a clock that is the server's time plus the real seconds
/// since it came; the day's tickets, advert ticket and paid entries, counted by the server's daily instance; and the
/// runs, each announced before it is paid and scored once.
class RushArenaService final : public IBootstrapLoginListener,
                               public IBootstrapConfigurationCompleted,
                               public ITickable,
                               public IRushArenaRunResultProvider {
public:
    static constexpr int TicketsPerDay = RushArenaDataRepo::TicketsPerDay;
    static constexpr int AdTicketsPerDay = RushArenaDataRepo::AdTicketsPerDay;
    /// The race's record and the gems go up to the cloud save before a start, within this time.
    static constexpr float UploadTimeoutSeconds = 5;
    static constexpr float MaxRefetchDelaySeconds = 10;
    static constexpr float LeaderboardRefreshIntervalSeconds = 60;
    static constexpr float FailedFetchRetryDelaySeconds = 15;

    struct Deps {
        IRushArenaBackend& server;
        RushArenaInjectedKeys& keys;
        RushArenaDataRepo& data;
        PlayerDataRepo& player;
        InventoryDataRepo& inventory;
        CloudSyncService& cloud;
        SyncMetadataRepo& metadata;
        ProfileService& profile;
        IAnalyticsService& analytics;
        RushArenaAnalytics& funnel;
        IAdmonService& ads;
        IDeviceClock& clock;
        Router& router;
        TaskScope& tasks;
    };
    explicit RushArenaService(Deps deps);

    void OnConfigCompleted(const SheetDatabase& sheets, const RemoteConfig& remote) override;
    void OnBootstrapLoginCompleted(const std::string& userId) override;
    void Tick() override;

    const RushArenaConfig* Config() const { return _config; }
    /// The card's state as the last frame built it.
    const RushArenaStateBase& GetState() const { return *_state; }
    /// A copy of the card's state that the service's later frames leave alone, for a screen that keeps it.
    std::unique_ptr<RushArenaStateBase> GetStateSnapshot() const { return _state->DeepCopy(); }
    int UnlockLevel() const;
    /// Active, with a ticket or the day's buy notice unseen.
    [[nodiscard]] bool HasNotification() const;

    // The race's clock; none before the first state.
    std::optional<std::int64_t> TryGetServerNowMs() const;
    std::optional<TimeSpan> TryGetRemainingDailyTime() const;
    std::optional<TimeSpan> TryGetRemainingEventTime() const;
    std::optional<TimeSpan> TryGetTimeUntilEventStart() const;

    const std::optional<RushArenaState>& State() const { return _currentState; }
    /// The ids of the current daily and event windows and of their instances; empty while there is no such window.
    std::string DailyBoardId() const {
        return _currentState && _currentState->daily_window ? _currentState->daily_window->id : "";
    }
    std::string EventBoardId() const {
        return _currentState && _currentState->event_window ? _currentState->event_window->id : "";
    }
    std::string DailyInstanceId() const {
        return _currentState && _currentState->daily_window ? _currentState->daily_window->instance_id : "";
    }
    std::string EventInstanceId() const {
        return _currentState && _currentState->event_window ? _currentState->event_window->instance_id : "";
    }
    /// Null while its window is missing or it wasn't listed yet.
    const RushArenaRecordList* Board(LeaderboardType type) const { return SharedBoard(type).get(); }
    /// The board's rows for the screens, the player's own marked.
    std::vector<RushArenaLeaderboardViewItemData> BoardRows(LeaderboardType type) const {
        return BoardRows(Board(type));
    }
    /// The same for a board kept elsewhere, such as a state's copy; none gives no rows.
    std::vector<RushArenaLeaderboardViewItemData> BoardRows(const RushArenaRecordList* board) const;

    Future<std::optional<RushArenaState>> RefreshStateAsync();
    Future<> RefreshLeaderboardsAsync();

    // Entries.
    int GetTicketCount() const;
    bool HasTickets() const { return GetTicketCount() > 0; }
    bool TrySpendTicket(std::string_view source);
    [[nodiscard]] bool HasRewardedAd() const;
    void GrantAdTicket();
    /// Shows an advert and gives the day's extra ticket for it, whatever becomes of the caller. False when nothing was
    /// given: none left today, one already running, or one closed early.
    Future<bool> WatchAdForTicket();
    /// Of the next paid entry today; 0 when none can be bought.
    int GetEntryGemCost() const;
    bool TryPurchaseEntry(std::string_view source);
    [[nodiscard]] bool HasBuyNotification() const;
    void OnNotificationSeen();

    // Runs.
    /// True when the server gave a run id; nothing is paid here.
    Future<bool> StartRunAsync();
    /// Forgets a run that won't be played.
    void ClearRun() { _activeRunId.clear(); }
    /// None when no score was accepted.
    Future<std::optional<RushArenaSubmitResult>> SubmitScoreAsync(int score, std::string gameId);

    bool IsRunResultReady() const override { return _rankResultReady; }
    std::optional<RushArenaLeaderboardViewItemData> GetPreRunRow() const override { return _preRunOwnerRow; }
    const std::vector<RushArenaLeaderboardViewItemData>& GetRunBoardRows() const override { return _lastRunBoardRows; }
    bool IsRunSubmitFailed() const override { return _submitFailed; }
    Task<bool> RetrySubmitScoreAsync() override;

    /// Raised after an accepted score, once the boards were listed again.
    Signal<> ScoreSubmitted;

    // The developer panel's.
    /// The names of the made-up rivals, in the order that they are given out.
    static constexpr std::array<std::string_view, 20> DebugFakeOpponentNames = {
        "Titan", "Saber", "Rogue", "Quake", "Pulse", "Onyx",  "Nova",  "Mirage", "Lynx",  "Karma",
        "Jinx",  "Ion",   "Havoc", "Gale",  "Frost", "Ember", "Drift", "Comet",  "Blitz", "Ace"};
    /// The `index`th of `count` made-up rivals: the first scores 1070, the others evenly less, none below 1.
    static RushArenaRecord CreateFakeOpponent(int index, int count);
    /// None when the board could not be listed.
    Future<std::optional<RushArenaRecordList>> ListRecordsAsync(std::string leaderboardId);
    /// The card shows this scenario, with its timers and, while active, boards of made-up rivals, in place of the live
    /// state until cleared.
    void DebugApply(RushArenaCardDebugState state);
    /// Back to the live state, which is asked for again.
    void DebugClear();
    /// Made-up rivals that the boards' rows are ranked among; the boards are listed again.
    void DebugSetFakeOpponents(int count);

private:
    const std::shared_ptr<const RushArenaRecordList>& SharedBoard(LeaderboardType type) const {
        if (_debugCard) return type == LeaderboardType::Daily ? _debugDailyBoard : _debugEventBoard;
        return type == LeaderboardType::Daily ? _dailyBoard : _eventBoard;
    }
    /// Overwrites the matching one of the five states, first rule that holds: a forced scenario's, switched off,
    /// locked by the level, no state or board yet, active, else waiting for the event.
    RushArenaStateBase& BuildState();
    RushArenaActiveState& BuildActiveState();
    RushArenaInactiveState& BuildInactiveState();
    bool IsActive() const { return dynamic_cast<const RushArenaActiveState*>(_state) != nullptr; }
    /// The race of a forced scenario, as the server would give it at `nowMs`.
    static RushArenaState MockState(bool active, std::int64_t nowMs, std::int64_t dailyEndMs, std::int64_t eventStartMs,
                                    std::int64_t eventEndMs);
    /// The race that the card shows: the forced scenario's while one is set, else the live one.
    const RushArenaState* ShownState() const;
    std::optional<std::int64_t> ShownNowMs() const;
    /// A board of the forced scenario: the player's own row at 250 among twenty made-up rivals.
    RushArenaRecordList MockBoard(std::string id) const;
    /// The rows of a board as they came, the player's own marked.
    std::vector<RushArenaLeaderboardViewItemData> RowsOf(const RushArenaRecordList& board) const;
    /// Ranks the made-up rivals among the rows, highest score first.
    void MergeFakeOpponents(std::vector<RushArenaLeaderboardViewItemData>& rows) const;
    Task<std::optional<RushArenaState>> RefreshState();
    Task<> RefreshLeaderboards();
    Task<> RefreshBoardsInLoop(int loop);
    Task<std::optional<RushArenaRecordList>> ListBoard(std::string id);
    Task<bool> StartRun();
    Task<std::optional<RushArenaSubmitResult>> SubmitScore(int score, std::string gameId);
    Task<> CacheRunResult();
    Task<bool> WatchAd();
    void OnSubmitScore(const SubmitRushArenaScoreCommand& command);
    void SyncTicketsToDailyInstance();
    void ScheduleNextFetch();
    double RealSeconds() const;

    Deps _deps;
    const RushArenaConfig* _config = nullptr;
    Subscription _submits;
    Subscription _timeMoved;
    bool _isReady = false;
    bool _isWatchingAd = false;

    std::optional<RushArenaState> _currentState;
    double _stateFetchedAt = 0;
    bool _isFetching = false;
    // A listing replaces a board whole, so that a state that holds the old one keeps it as it was.
    std::shared_ptr<const RushArenaRecordList> _dailyBoard;
    std::shared_ptr<const RushArenaRecordList> _eventBoard;

    // One object of each state, made once and overwritten as the card's state is built again every frame.
    RushArenaFeatureDisabledState _featureDisabledState;
    RushArenaNotAvailableState _notAvailableState;
    RushArenaLockedState _lockedState;
    RushArenaInactiveState _inactiveState;
    RushArenaActiveState _activeState;
    const RushArenaStateBase* _state = &_featureDisabledState;
    /// The last listing of the daily board was answered.
    bool _isDailyListed = false;
    /// In real seconds; none for never.
    std::optional<double> _nextFetchAt;
    /// When the boards' loop lists them next, in real seconds; none while no loop runs.
    std::optional<double> _nextBoardsAt;
    /// Each state fetch starts the loop again; a listing of an earlier loop leaves the new one's time alone.
    int _boardLoop = 0;

    /// Spreads the players' refetches after a window: seeded by the player at login, and a stream of its own, so that
    /// it draws nothing from a battle's.
    Random _jitter{0, 7};

    std::string _activeRunId;
    std::optional<RushArenaLeaderboardViewItemData> _preRunOwnerRow;
    bool _rankResultReady = false;
    bool _submitFailed = false;
    int _failedSubmitScore = 0;
    std::string _failedSubmitGameId;
    std::vector<RushArenaLeaderboardViewItemData> _lastRunBoardRows;

    std::optional<RushArenaCardDebugState> _debugCard;
    /// The boards shown while the forced scenario is an active one.
    /// The forced scenario's race, and when on the real-time clock it was made.
    std::optional<RushArenaState> _debugState;
    double _debugStateAt = 0;
    std::shared_ptr<const RushArenaRecordList> _debugDailyBoard;
    std::shared_ptr<const RushArenaRecordList> _debugEventBoard;
    int _fakeOpponents = 0;
};

} // namespace vg
