#pragma once

#include "inbox/IInboxMailResolver.h"

namespace vg {

class PvpArenaDataRepo;
class PvpArenaService;

/// Reads the arena's ranking mails: the day's place (code 2102) and the week's (2101), each paid by the reward band
/// of its board and league, once.
class PvpArenaRankingMails final : public IInboxMailResolver {
public:
    static constexpr int WeeklyCode = 2101;
    static constexpr int DailyCode = 2102;

    struct Deps {
        PvpArenaService& arena;
        PvpArenaDataRepo& data;
    };
    explicit PvpArenaRankingMails(Deps deps) : _deps(deps) {}

    bool Handles(int code) const override { return code == WeeklyCode || code == DailyCode; }
    std::optional<InboxMail> TryResolve(const InboxNotification& notification) const override;
    bool IsClaimed(std::string_view claimKey) const override;
    bool TryMarkClaimed(std::string_view claimKey) override;

private:
    Deps _deps;
};

} // namespace vg
