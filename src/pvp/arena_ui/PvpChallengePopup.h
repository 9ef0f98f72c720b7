#pragma once

#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vg {

class AvatarUI;
class Label;

/// One rival on offer, with the points that a fight against them puts at stake.
struct PvpChallengeOpponentViewData {
    std::string Username;
    std::string AvatarKey;
    int Score = 0;           ///< This week's arena score.
    std::int64_t Medals = 0; ///< The power of their lineup.
    int WinDelta = 0;        ///< What a win gains.
    int LoseDelta = 0;       ///< What a loss changes, as the server sends it, sign and all.
};

struct PvpChallengePopupData {
    /// The power of the player's own saved lineup, to set against the rivals'.
    std::int64_t OwnLineupPower = 0;
    /// In the order the server offers them; a row's index is its rival's there.
    std::vector<PvpChallengeOpponentViewData> Opponents;
    bool IsRefreshFree = false;
    /// Gems for the next refresh, when none is free.
    int RefreshCost = 0;
    std::function<void(int)> OnChallengeOpponent;
    /// A rival's profile.
    std::function<void(int)> OnAvatarClicked;
    std::function<void()> OnRefresh;
    /// The player closes the list; not called when the list is hidden for a match.
    std::function<void()> OnClose;
};

/// One row of the list: a rival's avatar, name, score and power, and what a win and a loss bring.
class PvpChallengeOpponentRowView final {
public:
    /// The row of that place in the layout.
    PvpChallengeOpponentRowView(Node& row, int index);

    void Bind(const PvpChallengeOpponentViewData& data);
    [[nodiscard]] Node& Root() const { return _row; }
    [[nodiscard]] const Node& ChallengeButton() const { return _challengeButton; }
    [[nodiscard]] const Node& AvatarButton() const { return _avatarButton; }

private:
    Node& _row;
    AvatarUI& _avatar;
    Node& _avatarButton;
    Label& _usernameText;
    Label& _scoreText;
    Label& _medalsText;
    Label& _winDeltaText;
    Label& _loseDeltaText;
    Node& _challengeButton;
};

/// The rivals to challenge, with what each fight puts at stake, and a way to draw others.
class PvpChallengePopup final : public PopupBase<PvpChallengePopupData> {
public:
    static constexpr PopupKey Key = "Popup_PvpChallenge";

    explicit PvpChallengePopup(Node& node);

    void OnClosePressed() override;
    /// Writes the record into the popup again, once its opener has filled it anew.
    void UpdateUI();

private:
    void OnShow(const PvpChallengePopupData& data) override;

    std::vector<PvpChallengeOpponentRowView> _rows;
};

} // namespace vg
