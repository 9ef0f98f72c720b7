/*
 * Fills a fixed set of rival rows from the popup's record and passes taps back to the opener by
 * row index. Rows and tap handlers are set up once, in the constructor; after that `UpdateUI`
 * alone writes the record out, both on showing and when the opener has changed it. Handlers look
 * the record up at the moment of the tap, so they call what it holds then.
 */
#include "pvp/arena_ui/PvpChallengePopup.h"

#include "core/text/Loc.h"
#include "core/text/NumberFormatter.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/screens/profile/AvatarUI.h"
#include "pvp/arena_ui/ArenaPopupKit.h"

#include <fmt/format.h>

namespace vg {
namespace {

/// The refresh button's two looks: a free draw, and one paid in gems.
constexpr std::string_view FreeRefreshSprite = "ui/button_green";
constexpr std::string_view PaidRefreshSprite = "ui/button_blue";
/// The rows that the layout holds.
constexpr int RowCount = 3;

} // namespace

// Buttons carry the row's number in their names, as in `challengeButton1` for row 1, while the
// labels have the same names in each row and are looked up under it. The view keeps references, so
// the row's nodes must outlive it.
PvpChallengeOpponentRowView::PvpChallengeOpponentRowView(Node& row, int index)
    : _row(row),
      _avatar(row.Find("avatar").GetOrAdd<AvatarUI>()),
      _avatarButton(row.Find(fmt::format("avatarButton{}", index))),
      _usernameText(row.Find<Label>("nameText")),
      _scoreText(row.Find<Label>("scoreText")),
      _medalsText(row.Find<Label>("powerText")),
      _winDeltaText(row.Find<Label>("winText")),
      _loseDeltaText(row.Find<Label>("lossText")),
      _challengeButton(row.Find(fmt::format("challengeButton{}", index))) {}

void PvpChallengeOpponentRowView::Bind(const PvpChallengeOpponentViewData& data) {
    _avatar.SetAvatar(data.AvatarKey);
    _usernameText.SetText(data.Username);
    _scoreText.SetText(std::to_string(data.Score));
    _medalsText.SetText(NumberFormatter::ToCompact(data.Medals));
    // A win always shows its plus, also for 0; a loss shows the server's number as it is, sign and all.
    _winDeltaText.SetText(data.WinDelta < 0 ? std::to_string(data.WinDelta) : fmt::format("+{0}", data.WinDelta));
    _loseDeltaText.SetText(std::to_string(data.LoseDelta));
}

PvpChallengePopup::PvpChallengePopup(Node& node) : PopupBase(node) {
    OnTap("backgroundButton", [this] { OnClosePressed(); });
    for (int index = 0; index < RowCount; ++index) {
        _rows.emplace_back(Find(fmt::format("candidate{}", index)), index);
        OnTap(fmt::format("challengeButton{}", index), [this, index] { Invoke(Data().OnChallengeOpponent, index); });
        OnTap(fmt::format("avatarButton{}", index), [this, index] { Invoke(Data().OnAvatarClicked, index); });
    }
    OnTap("refreshButton", [this] { Invoke(Data().OnRefresh); });
}

// The opener is told first, then the base class handles the close.
void PvpChallengePopup::OnClosePressed() {
    Invoke(Data().OnClose);
    PopupBase::OnClosePressed();
}

void PvpChallengePopup::OnShow(const PvpChallengePopupData&) { UpdateUI(); }

void PvpChallengePopup::UpdateUI() {
    const PvpChallengePopupData& data = Data();
    Find<Label>("medalCountText").SetText(NumberFormatter::ToCompact(data.OwnLineupPower));
    Find<Image>("refreshButton").SetSprite(data.IsRefreshFree ? FreeRefreshSprite : PaidRefreshSprite);
    Find("refreshFree").SetActive(data.IsRefreshFree);
    Find("refreshPrice").SetActive(!data.IsRefreshFree);
    // Written also when the refresh is free; the price node is switched off then.
    Find<Label>("refreshPriceText").SetText(Loc::Format("PvpArena/Refresh", data.RefreshCost));
    // Rivals beyond the rows are not shown.
    const std::size_t shown = data.Opponents.size();
    // Runs over the rows, not the rivals, so a short list can't be read past its end. With 2
    // rivals, rows 0 and 1 are filled and row 2 is switched off.
    for (std::size_t index = 0; index < _rows.size(); ++index) {
        _rows[index].Root().SetActive(index < shown);
        if (index < shown) _rows[index].Bind(data.Opponents[index]);
    }
}

} // namespace vg
