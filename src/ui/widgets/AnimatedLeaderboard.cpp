/*
 * Animates the player's row, the flyer, from its old place on a leaderboard to its new one.
 * PrepareBoard clears the last show, one of the Stage methods then sets the starting picture, and
 * PlayRevealAsync plays what was staged. A climb lifts the flyer, rolls the list to the gap and
 * lands; a swap lands directly while the numbers count. Each staging has a number, and a reveal
 * that wakes up under a newer number stops without touching the new board.
 */
#include "ui/widgets/AnimatedLeaderboard.h"

#include "base/math/Math.h"
#include "engine/tween/Tweens.h"

namespace vg {
namespace {

/// Not 0, so that a closed row still has a place in the list.
constexpr float CollapsedSize = 0.1f;
constexpr float Middle = 0.5f;

} // namespace

LeaderboardReveal::LeaderboardReveal(Node& node, const AnimatedLeaderboardConfig& config)
    : Behaviour(node), _config(config), _list(Find<RecyclingList>("list")) {}

void LeaderboardReveal::ScrollToTop() { _list.ScrollToStart(); }

int LeaderboardReveal::CountAt(int from, int to, float progress) {
    // Counting from 120 to 100, a progress of 0.25 gives 115; it works in both directions.
    return RoundToInt(Lerp(static_cast<float>(from), static_cast<float>(to), progress));
}

void LeaderboardReveal::PrepareBoard() {
    // Raised before the tweens are stopped, so that a reveal waiting on them sees it is out of
    // date when it resumes.
    ++_staging;
    _show = Show::Nothing;
    Tweens::Stop(_flyer);
    _list.StopMovement();
    _flyer.SetScale(1);
}

void LeaderboardReveal::StageStatic(int ownIndex) { PlaceFlyer(ownIndex, Middle); }

void LeaderboardReveal::StageNumbersOnly(int ownIndex, int revealDistance) {
    _show = Show::Numbers;
    _revealDistance = revealDistance;
    PlaceFlyer(ownIndex, Middle);
}

void LeaderboardReveal::StageReveal(int gapIndex, int oldOwnIndex, bool directSwap, int revealDistance) {
    _show = directSwap ? Show::Swap : Show::Climb;
    _gapIndex = gapIndex;
    _oldOwnIndex = oldOwnIndex;
    _revealDistance = revealDistance;
    // The gap is closed before the scroll in PlaceFlyer, which depends on the sizes of the rows.
    _list.SetRowSize(gapIndex, CollapsedSize);
    PlaceFlyer(oldOwnIndex, directSwap ? Middle : _config.startViewportOffset);
}

void LeaderboardReveal::PlaceFlyer(int row, float viewportShare) {
    _list.ScrollToItem(row, viewportShare, Middle);
    // Used when the row has no place to measure. With a viewport of 800 and a share of 0.75, the
    // flyer stands 0.25 * 800 = 200 below its resting position.
    const Vec2 fallback = _flyerRestPosition - Vec2{0, (viewportShare - Middle) * _list.ViewportLength()};
    _flyer.SetPosition(FlyerPositionOn(row).value_or(fallback));
}

Task<> LeaderboardReveal::PlayRevealAsync() {
    const int staging = _staging;
    // Taking the show also clears it, so a staged reveal plays once and a second call does
    // nothing.
    const Show show = std::exchange(_show, Show::Nothing);
    if (show == Show::Nothing) co_return;
    if (show == Show::Numbers) co_return co_await CountNumbers(RollDuration());

    if (show == Show::Swap)
        co_await LandAndLower(_config.swapDuration).With(CountNumbers(_config.swapDuration));
    else
        co_await Climb();
    if (staging == _staging) ShowFinalItems();
}

Task<> LeaderboardReveal::Climb() {
    const int staging = _staging;
    const Vec2 lifted = _flyer.Position() + Vec2{0, _config.liftOffset};
    co_await Tweens::Scale(_flyer, _config.liftScale, _config.liftDuration)
        .Eased(_config.liftEase)
        .Unscaled()
        .With(Tweens::Move(_flyer, lifted, _config.liftDuration).Eased(_config.liftEase));
    if (staging != _staging) co_return;

    co_await Roll();
    if (staging != _staging) co_return;
    // The numbers end on their final values before the landing, whatever progress the roll
    // reported last.
    OnRevealProgress(1);
    co_await LandAndLower(_config.landDuration);
}

Task<> LeaderboardReveal::Roll() {
    const bool scrolls = _list.Extent() > 0;
    const Vec2 start = _flyer.Position();
    // When the list can scroll, the gap comes to the flyer in the middle; when everything fits,
    // the flyer goes to the gap.
    const Vec2 landing = scrolls ? _flyerRestPosition : FlyerPositionOn(_gapIndex).value_or(_flyerRestPosition);
    // Start and end are captured by value because this function returns before the animation has
    // run, and its locals are gone by then.
    const auto applyProgress = [this, start, end = landing + Vec2{0, _config.liftOffset}](float progress) {
        _flyer.SetPosition(Lerp(start, end, progress));
        OnRevealProgress(progress);
    };
    if (!scrolls)
        return Tweens::Value(_flyer, 0.f, 1.f, RollDuration(), applyProgress).Eased(Ease::OutCubic).Unscaled().Done();

    // The gap's top edge goes half a row above the middle, so that the row is centred once it has opened.
    const float viewportShare = Middle - _list.DefaultRowSize() / 2 / _list.ViewportLength();
    // With rows of 100 in a viewport of 800 the share is 0.5 - 50 / 800 = 0.4375.
    return _list.SmoothScrollToItem(_gapIndex, RollDuration(), viewportShare, 0, applyProgress);
}

Tween LeaderboardReveal::CountNumbers(float duration) {
    return Tweens::Value(_flyer, 0.f, 1.f, duration, [this](float progress) { OnRevealProgress(progress); })
        .Eased(_config.landEase)
        .Unscaled();
}

Tween LeaderboardReveal::LandAndLower(float duration) {
    const Vec2 target = FlyerPositionOn(_gapIndex).value_or(_flyerRestPosition);
    // One row opens by as much as the other closes, so the list keeps its total length throughout.
    // With rows of 100, both are 50.05 high at the halfway point.
    const auto swapPlaces = [this, rowHeight = _list.DefaultRowSize()](float t) {
        _list.SetRowSize(_gapIndex, Lerp(CollapsedSize, rowHeight, t));
        _list.SetRowSize(_oldOwnIndex, Lerp(rowHeight, CollapsedSize, t));
    };
    return Tweens::Scale(_flyer, 1.f, duration)
        .Eased(_config.landEase)
        .Unscaled()
        .With(Tweens::Move(_flyer, target, duration).Eased(_config.landEase))
        .With(Tweens::Value(_flyer, 0.f, 1.f, duration, swapPlaces).Eased(_config.landEase));
}

float LeaderboardReveal::RollDuration() const {
    // Longer climbs take longer. A distance of 5 with a maximum of 20 gives 0.25, which between
    // 0.5 and 2.5 seconds makes 1 second.
    const float share = static_cast<float>(_revealDistance) / static_cast<float>(_config.rollMaxDistance);
    return Lerp(_config.rollMinDuration, _config.rollMaxDuration, share);
}

std::optional<Vec2> LeaderboardReveal::FlyerPositionOn(int row) const {
    const Node* view = _list.RowNode(row);
    if (!view) return std::nullopt;
    // Measured from the top edge by half a default row, not by the row's present height, so a
    // collapsed gap already gives the centre it will have when open.
    const Vec2 center = view->LocalRect().PointAt({0.5f, 1}) - Vec2{0, _list.DefaultRowSize() / 2};
    const auto inParent = _flyer.Parent()->ToLocal(view->ToWorld(center));
    if (!inParent) return std::nullopt;
    // Only the height follows the row; the flyer keeps its horizontal position. The distance is
    // taken in the parent's space and added to the present position.
    return _flyer.Position() + Vec2{0, inParent->y - _flyer.LocalPosition().y};
}

} // namespace vg
