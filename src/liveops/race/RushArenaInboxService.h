#pragma once

#include "core/boot/BootListeners.h"
#include "inbox/IInboxMailResolver.h"

namespace vg {

struct RushArenaConfig;

/// Reads the race's ranking mail: the board and the rank, paid from the game's own reward tiers.
class RushArenaInboxService final : public IInboxMailResolver, public IBootstrapConfigurationCompleted {
public:
    static constexpr int MessageCode = 1001;

    void OnConfigCompleted(const SheetDatabase& sheets, const RemoteConfig& remote) override;

    bool Handles(int code) const override { return code == MessageCode; }
    std::optional<InboxMail> TryResolve(const InboxNotification& notification) const override;

    /// Daily boards are those whose id says "daily"; the others are the event's.
    std::vector<RewardItem> GetRewardsForRank(std::string_view leaderboardId, int rank) const;

private:
    const RushArenaConfig* _config = nullptr;
};

} // namespace vg
