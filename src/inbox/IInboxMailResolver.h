#pragma once

#include "backend/session/INotificationBackend.h"
#include "config/tables/RewardItem.h"
#include "meta/model/rewards/RewardSource.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vg {

/// What a mail shows and pays, as the feature that sent it reads its content.
struct InboxMail {
    std::string title;
    std::string body;
    std::string sender;
    std::vector<RewardItem> rewards;
    RewardSource source = RewardSource::Cheat;
    /// Names what the mail pays for, when the feature keeps its own record of what it has paid; empty otherwise.
    std::string claimKey;
};

/// A feature's reading of its own mail. The inbox knows no feature: each registers one of these for its codes, and
/// mail of a code that nobody reads stays on the server, unlisted.
class IInboxMailResolver {
public:
    virtual ~IInboxMailResolver() = default;

    [[nodiscard]] virtual bool Handles(int code) const = 0;
    /// None when the content can't be read: the mail is then left alone.
    virtual std::optional<InboxMail> TryResolve(const InboxNotification& notification) const = 0;

    /// For mails with a claim key: whether that key has been paid already. Such a mail is deleted without pay.
    [[nodiscard]] virtual bool IsClaimed(std::string_view /*claimKey*/) const { return false; }
    /// Records the key once the mail is deleted; false when it was recorded before, and the mail must not pay.
    virtual bool TryMarkClaimed(std::string_view /*claimKey*/) { return true; }
};

} // namespace vg
