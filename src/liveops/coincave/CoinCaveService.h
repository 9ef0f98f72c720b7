#pragma once

#include "base/container/EntryPoints.h"
#include "base/time/TimeSpan.h"
#include "core/boot/BootListeners.h"
#include "liveops/ports/SideModePorts.h"
#include "meta/model/rewards/Reward.h"

#include <optional>
#include <vector>

namespace vg {

class CoinCaveDataRepo;
class IAdmonService;
class IAnalyticsService;
class ITimestampProvider;
class RewardGrantService;
class Router;
class TaskScope;
struct CoinCaveDifficulty;

/// The coin cave's rules: two tickets a game day and a third for an advert, a ladder of difficulties that opens one
/// step beyond the hardest beaten, and the raid, which pays the hardest beaten at once for a ticket.
class CoinCaveService final : public ICoinCaveService, public ITickable, public IBootstrapConfigurationCompleted {
public:
    static constexpr int TicketsPerDay = 2;

    struct Deps {
        CoinCaveDataRepo& data;
        ITimestampProvider& clock;
        IAnalyticsService& analytics;
        IAdmonService& ads;
        RewardGrantService& grants;
        Router& router;
        TaskScope& tasks; ///< The root scope's, so that an advert pays even when its popup is gone.
    };
    explicit CoinCaveService(Deps deps) : _deps(deps) {}

    void OnConfigCompleted(const SheetDatabase& sheets, const RemoteConfig& remote) override;
    void Tick() override;

    // Each of these first refills the tickets when a new game day has begun on the trusted clock.
    int GetTicketCount();
    bool HasTickets() { return GetTicketCount() > 0; }
    bool TrySpendTicket(std::string_view source) override;
    /// Today's advert ticket hasn't been taken.
    bool HasRewardedAd();

    /// Both without the refill; the advert's flow calls them in this order once it has paid.
    void MarkRewardedAdUsed();
    void AddTicket();
    /// Shows an advert and gives today's extra ticket for it, whatever becomes of the caller. False when nothing was
    /// given: no advert today, one already running, or one closed early.
    Future<bool> WatchAdForTicket();

    /// Until the next game day begins; none without a trusted time.
    std::optional<TimeSpan> TryGetTimeUntilNextRefresh();

    int GetMaxBeatenDifficulty() const;
    /// The number of rows; 0 without the table.
    int GetMaxConfigDifficulty() const;
    /// The row of that difficulty, counted from 1; null outside the table.
    const CoinCaveDifficulty* GetDifficultyConfig(int difficulty) const;
    /// The coins of the hardest difficulty beaten; 0 when none is.
    int GetRaidCoinReward() const;
    /// The highest difficulty that may be played, or 0 with no table.
    int GetMaxSelectableDifficulty() const;

    /// Pays the hardest difficulty beaten for one ticket, in one step. Empty, with nothing spent, when there is no
    /// ticket or nothing to raid.
    std::vector<Reward> Raid();

    void OnDifficultyBeaten(int difficulty) override;
    int SelectedDifficulty() const override { return _selectedDifficulty; }
    void SetSelectedDifficulty(int difficulty) { _selectedDifficulty = difficulty; }

private:
    void RefreshIfNeeded();
    Task<bool> WatchAd();

    Deps _deps;
    const std::vector<CoinCaveDifficulty>* _difficulties = nullptr;
    bool _isConfigured = false;
    bool _isWatchingAd = false;
    int _selectedDifficulty = 0;
};

} // namespace vg
