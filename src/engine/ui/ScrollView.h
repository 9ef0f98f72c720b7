#pragma once

#include "base/signals/Signal.h"
#include "engine/tween/Ease.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/ScrollMotion.h"

namespace vg {

/// A window on a longer content node, which the player drags, flicks or wheels along one axis. Scroll views may lie
/// inside each other: a drag goes to the one whose axis it follows best. Everything runs on unscaled time.
class ScrollView : public PointerHandler, public ILayoutElement {
public:
    enum class Direction { Vertical, Horizontal };

    ScrollView(Node& node, Direction direction, Node& content);

    Node& Content() const { return _content; }
    float ViewportLength() const { return GetNode().Size()[Axis()]; }

    /// How far the content has been scrolled from its top or left end, and how far it can be.
    float Offset() const { return _motion.Offset(); }
    float Extent() const { return _motion.Extent(); }
    void SetOffset(float offset);
    /// 1 at the top and 0 at the bottom; 0 at the left and 1 at the right.
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);
    void ScrollToStart() { SetOffset(0); }

    /// The offset that puts the point `itemShare` of the way along `item` at `viewportShare` of the way along the view.
    float OffsetShowing(const Node& item, float viewportShare = 0.5f, float itemShare = 0.5f);
    /// Eases to the offset. It is over early, but completes all the same, when something else scrolls the view.
    Future<> SmoothScrollTo(float offset, float duration, std::function<void(float progress)> onProgress = {},
                            Ease ease = Ease::OutCubic);
    bool IsSmoothScrolling() const { return _glide.has_value(); }
    void StopMovement();

    /// While off the view doesn't follow the player; what is in it can still be tapped.
    void SetDraggable(bool draggable) { _draggable = draggable; }
    bool IsDraggable() const { return _draggable; }
    /// Above 0, the view takes only a drag that runs along its axis more than (1 + bias) times as far as across it,
    /// and leaves the others to a view around it.
    void SetDirectionBias(float bias) { _directionBias = bias; }
    /// A press on the view becomes a drag after this many of the window's pixels along either axis.
    void SetDragThresholdPixels(float pixels) { _dragThresholdPixels = pixels; }

    Signal<> OnScrolled;
    Signal<> OnDragStarted;
    Signal<> OnDragEnded;
    /// A tap that no control in the content took.
    Signal<> OnBackgroundClick;

    float MeasureWidth() const override;
    float MeasureHeight(float width) const override;
    void Arrange() override;
    bool Places(const Node& child) const override { return &child == &_content; }

protected:
    int Axis() const { return _direction == Direction::Horizontal ? 0 : 1; }
    virtual float ContentLength() const;
    /// The content has been moved or resized.
    virtual void OnContentPlaced() {}

private:
    struct Glide {
        float from = 0;
        float to = 0;
        float duration = 0;
        std::function<void(float)> onProgress;
        Ease ease = Ease::OutCubic;
        float elapsed = 0;
        TaskSource<> done{};
    };

    void OnUpdate() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent&) override { _motion.Stop(); }
    void OnPointerClick(const PointerEvent&) override { OnBackgroundClick.Emit(); }
    float DragAffinity(Vec2 direction) const override;
    std::optional<float> DragThresholdPixels() const override { return _dragThresholdPixels; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool OnWheel(Vec2 notches) override;

    bool FollowsPlayer() const { return _draggable && Extent() > 0; }
    void AdvanceGlide();
    void EndGlide();

    Direction _direction;
    Node& _content;
    ScrollMotion _motion;
    std::optional<Glide> _glide;
    float _announcedOffset = 0;
    bool _draggable = true;
    float _directionBias = 0;
    std::optional<float> _dragThresholdPixels;
};

} // namespace vg
