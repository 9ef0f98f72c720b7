/*
 * Moves a content node behind a clipped window. Drags feed the motion object, while wheel turns
 * and `SmoothScrollTo` start a glide; each update advances the glide if there is one, and
 * otherwise the motion. A changed offset then leads to `Arrange`, which sizes and places the
 * content, and to `OnScrolled`. The offset lives in the motion object throughout, so a glide
 * writes its progress there too.
 */
#include "engine/ui/ScrollView.h"

#include "engine/ui/LayoutItem.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/PanelGroup.h"

namespace vg {
namespace {

constexpr float WheelStep = 220;
constexpr float WheelDuration = 0.16f;
/// Lets a lone scroll view take even a drag that runs right across it.
constexpr float LeastAffinity = 0.01f;

} // namespace

ScrollView::ScrollView(Node& node, Direction direction, Node& content)
    : PointerHandler(node), _direction(direction), _content(content) {
    node.GetOrAdd<ClipRect>();
    // Hung from its leading edge, the content stays put when it grows.
    const Vec2 leadingEdge = direction == Direction::Vertical ? Vec2{0.5f, 1} : Vec2{0, 0.5f};
    content.SetAnchors(leadingEdge, leadingEdge);
    content.SetPivot(leadingEdge);
}

void ScrollView::SetOffset(float offset) {
    // The layout comes first because `JumpTo` clamps to the extent, which is stale until the
    // content has been measured again.
    RebuildLayout(GetNode());
    _motion.JumpTo(offset);
    Arrange();
    EndGlide();
}

float ScrollView::NormalizedPosition() const {
    const float share = Extent() > 0 ? Offset() / Extent() : 0;
    return _direction == Direction::Vertical ? 1 - share : share;
}

void ScrollView::SetNormalizedPosition(float position) {
    RebuildLayout(GetNode());
    // `Extent()` is read before `SetOffset` gets to rebuild anything, hence the rebuild above.
    SetOffset(Extent() * (_direction == Direction::Vertical ? 1 - position : position));
}

float ScrollView::OffsetShowing(const Node& item, float viewportShare, float itemShare) {
    RebuildLayout(GetNode());
    // Shares count from the top but y runs upwards, so an `itemShare` of 0 has to become 1 here.
    // Only the coordinate along the scroll axis is used in the end.
    const Vec2 point = item.ToWorld(item.LocalRect().PointAt({itemShare, 1 - itemShare}));
    const Vec2 inContent = _content.ToLocal(point).value_or(Vec2{});
    const float distance = _direction == Direction::Vertical ? -inContent.y : inContent.x;
    // A point 300 down the content, wanted halfway along a view of 400, needs an offset of 300 -
    // 200 = 100.
    return Clamp(distance - viewportShare * ViewportLength(), 0, Extent());
}

Future<> ScrollView::SmoothScrollTo(float offset, float duration, std::function<void(float)> onProgress, Ease ease) {
    RebuildLayout(GetNode());
    // The new glide is in place before the replaced one completes.
    const std::optional<Glide> replaced =
        std::exchange(_glide, Glide{Offset(), Clamp(offset, 0, Extent()), duration, std::move(onProgress), ease});
    // Taken now because `SetOffset` below ends the glide and empties `_glide`.
    const Future<> done = _glide->done.GetFuture();
    if (replaced) replaced->done.Complete();
    // Without updates nothing would advance the glide, so it goes straight to its end and
    // completes; `onProgress` isn't called then.
    if (!IsRunning()) SetOffset(offset);
    return done;
}

void ScrollView::StopMovement() {
    _motion.Stop();
    EndGlide();
}

float ScrollView::MeasureWidth() const {
    return Axis() == 0 ? ContentLength() : LayoutItem::Of(_content).PreferredWidth();
}

float ScrollView::MeasureHeight(float width) const {
    // Content that scrolls sideways keeps its full length, so its height is measured at that width
    // and not at the view's.
    return LayoutItem::Of(_content).PreferredHeight(Axis() == 0 ? ContentLength() : width);
}

float ScrollView::ContentLength() const {
    const LayoutItem& content = LayoutItem::Of(_content);
    return Axis() == 0 ? content.PreferredWidth() : content.PreferredHeight(GetNode().Size().x);
}

void ScrollView::Arrange() {
    Vec2 size = GetNode().Size();
    size[Axis()] = ContentLength();
    // This may pull the offset into range, so it must come before the content is placed by
    // `Offset()`.
    _motion.SetLengths(size[Axis()], ViewportLength());
    LayoutItem::Of(_content).Assign(size);
    _content.SetPosition(_direction == Direction::Vertical ? Vec2{0, Offset()} : Vec2{-Offset(), 0});
    OnContentPlaced();
}

void ScrollView::OnUpdate() {
    if (_glide)
        AdvanceGlide();
    else
        _motion.Advance(UnscaledDeltaTime());
    // Compares with the offset last announced, so jumps and drags made between updates are noticed
    // here too, and several of them raise a single `OnScrolled`.
    if (std::exchange(_announcedOffset, Offset()) == Offset()) return;
    Arrange();
    OnScrolled.Emit();
}

void ScrollView::AdvanceGlide() {
    _glide->elapsed += UnscaledDeltaTime();
    // A duration of 0 counts as arrived at the first step, which also keeps it out of the division
    // below.
    const bool arrived = _glide->elapsed >= _glide->duration;
    const float progress = arrived ? 1 : ApplyEase(_glide->ease, _glide->elapsed / _glide->duration);
    _motion.JumpTo(Lerp(_glide->from, _glide->to, progress));
    Arrange();
    // A copy, since the callback may start another scroll.
    const Glide glide = arrived ? *std::exchange(_glide, std::nullopt) : *_glide;
    if (glide.onProgress) glide.onProgress(progress);
    if (arrived) glide.done.Complete();
}

void ScrollView::EndGlide() {
    // `_glide` is emptied before the completion is announced, so the view is no longer gliding by
    // then.
    if (const std::optional<Glide> glide = std::exchange(_glide, std::nullopt)) glide->done.Complete();
}

void ScrollView::OnDisable() {
    _motion.Release();
    // A glide cut short by disabling still lands on its target. Without one, the jump clears the
    // speed and any overshoot, as no update will spring it back.
    _motion.JumpTo(_glide ? _glide->to : Offset());
    EndGlide();
}

float ScrollView::DragAffinity(Vec2 direction) const {
    if (!FollowsPlayer()) return 0;
    const float along = std::abs(direction[Axis()]);
    // With a bias of 0.5, a drag that goes 10 across must go more than 15 along to be taken.
    if (_directionBias > 0 && along <= (1 + _directionBias) * std::abs(direction[1 - Axis()])) return 0;
    return std::fmax(along, LeastAffinity);
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    // A glide left running would keep `OnUpdate` from advancing the motion, and would overwrite
    // what the finger does.
    EndGlide();
    _motion.Grab();
    OnDragStarted.Emit();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const float scale = GetNode().WorldScale()[Axis()];
    // The distance is divided by the scale to get the node's own units: at a scale of 2, a drag of
    // 10 scrolls by 5. Dragging up or left raises the offset.
    if (scale > 0 && _draggable) _motion.Pull((Axis() == 0 ? -event.delta.x : event.delta.y) / scale);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    _motion.Release();
    OnDragEnded.Emit();
}

bool ScrollView::OnWheel(Vec2 notches) {
    // A row of cards on a scrolling page leaves the up-and-down wheel to the page.
    const bool onPage = GetNode().Parent()->TryGetInParents<ScrollView>() != nullptr;
    const float turn = Axis() == 1 ? -notches.y : notches.x - (onPage ? 0 : notches.y);
    if (turn == 0 || !FollowsPlayer() || _motion.IsHeld()) return false;
    OnDragStarted.Emit();
    // Counts from the running glide's target, so quick turns add up: three notches from 0 aim at
    // 220, 440 and then 660, each held within the extent.
    SmoothScrollTo((_glide ? _glide->to : Offset()) + turn * WheelStep, WheelDuration);
    return true;
}

} // namespace vg
