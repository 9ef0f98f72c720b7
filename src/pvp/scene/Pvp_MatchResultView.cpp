/*
 * Fills the result panel, counts both ratings to their new values and passes the player's answers
 * on to callbacks. Prime stores the ratings and signed changes that the count later reads, so it
 * must run before PlayRatingCountDelayed. The confirm, retry and abandon callbacks are each taken
 * out of their member before they run, which makes them single-use.
 */
#include "pvp/scene/Pvp_MatchResultView.h"

#include "config/visuals/LeagueIconDatabaseSo.h"
#include "core/text/Loc.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "meta/screens/profile/AvatarUI.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

namespace vg {

Pvp_MatchResultView::Pvp_MatchResultView(Node& node, const PvpUiFlowConfig& config) : Behaviour(node), _config(config) {
    Listen(Find<Button>("confirmButton").OnClick, this, &Pvp_MatchResultView::OnConfirmClicked);
    Listen(Find<Button>("learnedSkillsButton").OnClick, [this] { LearnedSkillsClicked.Emit(); });
    Listen(Find<Button>("retryButton").OnClick, [this] { AnswerSubmitFailed(true); });
    Listen(Find<Button>("abandonButton").OnClick, [this] { AnswerSubmitFailed(false); });
}

// Switches the panel's node on and makes the confirm button usable again, since an earlier confirm
// leaves it disabled. Each pair of looks is set both ways, so nothing from a previous result stays
// visible.
void Pvp_MatchResultView::Prime(const Pvp_MatchResultModel& model, std::function<void()> onConfirm) {
    _onConfirm = std::move(onConfirm);
    GetNode().SetActive(true);
    Find<Button>("confirmButton").SetInteractable(true);
    Find<Label>("bannerText").SetText(Loc::Get(model.victory ? "PvP/VICTORY" : "World/DEFEAT"));
    for (const auto& [victoryLook, defeatLook] :
         {std::pair{"victoryRibbon", "defeatRibbon"}, std::pair{"victoryCrest", "defeatCrest"},
          std::pair{"victoryPill", "defeatPill"}, std::pair{"victoryVs", "defeatVs"}}) {
        Find(victoryLook).SetActive(model.victory);
        Find(defeatLook).SetActive(!model.victory);
    }
    Find("crestRays").SetActive(model.victory);
    ShowLeague(static_cast<LeagueType>(model.league));
    Find<Label>("blueName").SetText(model.player.username);
    Find<Label>("redName").SetText(model.opponent.username);
    Find("blueResultAvatar").GetOrAdd<AvatarUI>().SetAvatar(model.player.avatarKey);
    Find("redResultAvatar").GetOrAdd<AvatarUI>().SetAvatar(model.opponent.avatarKey);
    _blueRating = model.player.rating;
    _redRating = model.opponent.rating;
    // Changes are stored with their sign: a win takes the win figure as it is, and a loss negates
    // the loss figure. If blue wins with a win figure of 24 against a red loss figure of 18, the
    // two hold 24 and -18.
    _blueDelta = model.victory ? model.player.ratingWinDelta : -model.player.ratingLossDelta;
    _redDelta = model.victory ? -model.opponent.ratingLossDelta : model.opponent.ratingWinDelta;
    SetRating("blue", _blueRating, _blueDelta);
    SetRating("red", _redRating, _redDelta);
}

// The count runs as a task of its own, so this returns at once and the caller can't wait for it
// here.
void Pvp_MatchResultView::PlayRatingCountDelayed(float openDuration) {
    Spawn(CountRatings(openDuration + _config.ratingCountDelay));
}

void Pvp_MatchResultView::ShowLeague(LeagueType league) {
    const auto& leagues = Service<LeagueIconDatabaseSo>();
    Find<Label>("leagueText").SetText(leagues.GetDisplayName(league));
    const std::string_view icon = leagues.GetIcon(league);
    Node& iconNode = Find("leagueIcon");
    // A league without an icon hides the node, so no earlier sprite is left showing.
    iconNode.SetActive(!icon.empty());
    if (!icon.empty()) iconNode.Get<Image>().SetSprite(icon);
}

// A change of 0 hides the change label and leaves its text and colour untouched. A negative number
// brings its own minus sign, so only gains need a plus added.
void Pvp_MatchResultView::SetRating(std::string_view side, int total, int change) {
    Find<Label>(fmt::format("{}Rating", side)).SetText(fmt::format("{}", total));
    auto& delta = Find<Label>(fmt::format("{}Delta", side));
    delta.GetNode().SetActive(change != 0);
    if (change == 0) return;
    delta.SetText(change > 0 ? fmt::format("+{}", change) : fmt::format("{}", change));
    delta.SetColor(ThemeColor(change > 0 ? "ratingGain" : "ratingLoss"));
}

// The labels start at the old rating with the whole change beside it, and end at the new one with none.
Task<> Pvp_MatchResultView::CountRatings(float delay) {
    co_await DelayUnscaled(delay);
    co_await Tweens::Value(GetNode(), 0.f, 1.f, _config.ratingCountDuration,
                           [this](float p) {
                               // The total is derived from the rounded remainder, so the two
                               // labels add up to the final rating at every step. From 1200 with
                               // +24, p = 0.25 shows 1206 and +18, and p = 1 shows 1224 with the
                               // change hidden.
                               const auto left = [p](int change) {
                                   return static_cast<int>(std::nearbyint((1 - p) * static_cast<float>(change)));
                               };
                               const int blueLeft = left(_blueDelta);
                               const int redLeft = left(_redDelta);
                               SetRating("blue", _blueRating + _blueDelta - blueLeft, blueLeft);
                               SetRating("red", _redRating + _redDelta - redLeft, redLeft);
                           })
        .Eased(Ease::InOutQuad)
        .Unscaled();
    Find("blueDelta").SetActive(false);
    Find("redDelta").SetActive(false);
}

// The callback is moved out before it is called, so a second press finds nothing to run, and the
// callback may prime the panel again without its new handler being wiped.
void Pvp_MatchResultView::OnConfirmClicked() {
    Find<Button>("confirmButton").SetInteractable(false);
    if (auto confirm = std::exchange(_onConfirm, nullptr)) confirm();
}

void Pvp_MatchResultView::ShowSubmitFailed(std::function<void()> onRetry, std::function<void()> onAbandon) {
    _onRetry = std::move(onRetry);
    _onAbandon = std::move(onAbandon);
    Find("submitFailed").SetActive(true);
}

void Pvp_MatchResultView::AnswerSubmitFailed(bool retry) {
    // The dialog closes before the answer runs, so that a retry that fails again can open it anew.
    Find("submitFailed").SetActive(false);
    // Both callbacks are cleared whichever answer was given, so the one not chosen can't run
    // later. Clearing them before the call also keeps the new pair that a failed retry may store
    // through ShowSubmitFailed.
    auto retryAction = std::exchange(_onRetry, nullptr);
    auto abandonAction = std::exchange(_onAbandon, nullptr);
    if (retry && retryAction) retryAction();
    if (!retry && abandonAction) abandonAction();
}

} // namespace vg
