#include "liveops/race/WinLoseRushArenaPopup.h"

#include "core/text/Loc.h"
#include "engine/ui/Label.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace vg {

void RushArenaResultBoard::Stage(const std::optional<RushArenaLeaderboardViewItemData>& before,
                                 std::vector<RushArenaLeaderboardViewItemData> after) {
    const auto own = std::ranges::find_if(after, &RushArenaLeaderboardViewItemData::isLocal);
    if (own == after.end()) return SetupStatic(std::move(after), 0);
    const int newIndex = static_cast<int>(own - after.begin());
    _to = *own;
    _from = before.value_or(*own);
    _from.isLocal = true;
    BindRow(Flyer(), _from);
    const int oldIndex = std::clamp(_from.rank - 1, newIndex, static_cast<int>(after.size()));
    if (!before || oldIndex <= newIndex) return SetupNumbersOnly(std::move(after), newIndex, 0);
    // The board during the climb: the others as they stand now, a gap at the new place and one at the old.
    std::vector<RushArenaLeaderboardViewItemData> transition = after;
    transition[static_cast<std::size_t>(newIndex)].hidden = true;
    RushArenaLeaderboardViewItemData gap = _from;
    gap.hidden = true;
    transition.insert(transition.begin() + std::min<std::ptrdiff_t>(oldIndex + 1, std::ssize(transition)), gap);
    SetupReveal(std::move(transition), std::move(after), newIndex, oldIndex + 1, false, oldIndex - newIndex);
}

void RushArenaResultBoard::BindRow(Node& row, const RushArenaLeaderboardViewItemData& item) {
    // The player's row is the flyer, which lands on its place.
    if (&row != &Flyer()) row.SetAlpha(item.hidden || item.isLocal ? 0 : 1);
    row.Find<Label>("rankText").SetText(item.hidden ? "" : fmt::format("#{}", item.rank));
    row.Find<Label>("nameText").SetText(item.username);
    row.Find<Label>("scoreText").SetText(item.hidden ? "" : std::to_string(item.score));
}

void RushArenaResultBoard::OnRevealProgress(float progress) {
    const auto between = [progress](int from, int to) {
        return static_cast<int>(std::lround(static_cast<float>(from) + static_cast<float>(to - from) * progress));
    };
    Flyer().Find<Label>("rankText").SetText(fmt::format("#{}", between(_from.rank, _to.rank)));
    Flyer().Find<Label>("scoreText").SetText(std::to_string(between(_from.score, _to.score)));
}

WinLoseRushArenaPopup::WinLoseRushArenaPopup(Node& node, Deps deps)
    : PopupBase(node), _deps(deps), _board(Find("board").Add<RushArenaResultBoard>()) {
    OnTap("confirmButton", [this] { Hide(); });
    OnTap("abandonButton", [this] { Hide(); });
    OnTap("retryButton", [this] { return Retry(); });
}

void WinLoseRushArenaPopup::OnShow(const SideModeResult& data) {
    CancelTasks();
    Find<Label>("scoreText").SetText(Loc::Format("Common/Kills", data.killCount));
    Find("board").SetActive(false);
    ShowStatus();
    Spawn(AwaitVerdict());
}

void WinLoseRushArenaPopup::ShowStatus() {
    const IRushArenaRunResultProvider& results = _deps.results;
    const bool failed = results.IsRunSubmitFailed();
    const bool ready = results.IsRunResultReady();
    Find("retryButton").SetActive(failed && !_isRetrying);
    Find("abandonButton").SetActive(failed && !_isRetrying);
    Find("confirmButton").SetActive(!failed);
    std::string status = failed ? Loc::Get("RushArena/ScoreNotSent") : Loc::Get("RushArena/SendingScore");
    if (ready && !results.GetRunBoardRows().empty()) {
        const auto own = std::ranges::find_if(results.GetRunBoardRows(), &RushArenaLeaderboardViewItemData::isLocal);
        if (own != results.GetRunBoardRows().end()) status = Loc::Format("RushArena/NewDailyRank", own->rank);
    }
    Find<Label>("statusText").SetText(status);
}

Task<> WinLoseRushArenaPopup::AwaitVerdict() {
    // The score was sent as the battle ended; its answer comes within the calls' bound.
    float waited = 0;
    while (!_deps.results.IsRunResultReady() && !_deps.results.IsRunSubmitFailed() && waited < LongestWaitSeconds) {
        co_await DelayUnscaled(0.25f);
        waited += 0.25f;
    }
    if (!_deps.results.IsRunResultReady() && !_deps.results.IsRunSubmitFailed() && waited >= LongestWaitSeconds)
        Find<Label>("statusText").SetText(Loc::Get("RushArena/ScoreNotAccepted"));
    else
        ShowStatus();
    if (!_deps.results.IsRunResultReady()) co_return;
    Find("board").SetActive(true);
    _board.Stage(_deps.results.GetPreRunRow(), _deps.results.GetRunBoardRows());
    co_await _board.PlayRevealAsync();
}

Task<> WinLoseRushArenaPopup::Retry() {
    if (_isRetrying) co_return;
    _isRetrying = true;
    ShowStatus();
    co_await _deps.results.RetrySubmitScoreAsync();
    _isRetrying = false;
    ShowStatus();
    if (!_deps.results.IsRunSubmitFailed()) Spawn(AwaitVerdict());
}

} // namespace vg
