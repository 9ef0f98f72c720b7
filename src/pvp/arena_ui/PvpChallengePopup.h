#pragma once

#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vg {

struct PvpChallengeCandidateData {
    std::string name;
    std::string avatarKey;
    int score = 0;
    std::string powerText;
    int winPoints = 0;
    int lossPoints = 0;
};

struct PvpChallengePopupData {
    std::vector<PvpChallengeCandidateData> candidates;
    /// The power of the player's own saved lineup, to set against the rivals'.
    std::int64_t ownLineupPower = 0;
    bool refreshFree = false;
    /// Gems for the next refresh, when none is free.
    int refreshCost = 0;
    std::function<void(int)> onChallenge;
    /// A rival's profile.
    std::function<void(int)> onAvatar;
    std::function<void()> onRefresh;
    /// The player closes the list; not called when the list is hidden for a match.
    std::function<void()> onClose;
};

/// The rivals to challenge, with what each fight puts at stake, and a way to draw others.
class PvpChallengePopup final : public PopupBase<PvpChallengePopupData> {
public:
    static constexpr PopupKey Key = "Popup_PvpChallenge";

    explicit PvpChallengePopup(Node& node);

    void OnClosePressed() override;

private:
    void OnShow(const PvpChallengePopupData& data) override;
};

} // namespace vg
