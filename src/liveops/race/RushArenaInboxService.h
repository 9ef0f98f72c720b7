#pragma once

#include "core/boot/BootListeners.h"
#include "inbox/IInboxMailResolver.h"

#include <string>
#include <vector>

namespace vg {

struct RushArenaConfig;

/// A ranking mail of the race as the inbox shows it: its texts in the player's language, and what the rank pays.
struct RushArenaInboxContent {
    int rank = 0;
    std::string title;
    std::string body;
    std::string sender;
    std::vector<RewardItem> rewards;
    bool isDaily = false;
};

/// Reads the race's ranking mail: the board and the rank, paid from the game's own reward tiers.
class RushArenaInboxService final : public IInboxMailResolver, public IBootstrapConfigurationCompleted {
public:
    static constexpr int MessageCode = 1001;

    void OnConfigCompleted(const SheetDatabase& sheets, const RemoteConfig& remote) override;

    bool Handles(int code) const override { return code == MessageCode; }
    std::optional<InboxMail> TryResolve(const InboxNotification& notification) const override;
    /// False for a mail without content, or whose content is not a ranking; `content` is then left empty.
    bool TryResolve(const InboxNotification& notification, RushArenaInboxContent& content) const;

    /// Daily boards are those whose id says "daily"; the others are the event's.
    std::vector<RewardItem> GetRewardsForRank(std::string_view leaderboardId, int rank) const;

private:
    const RushArenaConfig* _config = nullptr;
};

} // namespace vg
