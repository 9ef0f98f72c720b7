#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/StackLayout.h"

namespace vg {

/// The children of one layout that are on their way to a new place.
class ChildSlides final {
public:
    struct Settings {
        /// Game time; with 0 the children jump.
        float easeDuration = 0;
        Ease easeType = Ease::OutQuad;
    };
    explicit ChildSlides(Settings settings) : _settings(settings) {}

    /// From wherever the child is, also in the middle of an earlier slide.
    void Start(Node& child, Vec2 target);
    /// Both leave the children where they are.
    void StopAll();
    void StopThoseOutside(const LayoutGroup& layout);

private:
    struct Slide {
        Handle<Node> child;
        Tween tween;
    };

    void StopIf(const std::function<bool(const Slide&)>& condition);

    Settings _settings;
    std::vector<Slide> _slides;
};

/// A layout whose children slide to their places.
template <class Layout> class EasingLayout : public Layout {
public:
    EasingLayout(Node& node, const typename Layout::Settings& settings, ChildSlides::Settings easing)
        : Layout(node, settings), _slides(easing) {}

    /// Lays out now with no sliding, as for a grid that has just been filled anew.
    void SnapToLayout() {
        _slides.StopAll();
        this->ForgetPlaces();
        _snapping = true;
        RebuildLayout(this->GetNode());
        _snapping = false;
    }

private:
    void MoveChild(Node& child, Vec2 position) override {
        _snapping ? child.SetPosition(position) : _slides.Start(child, position);
    }
    void OnChildrenChanged() override { _slides.StopThoseOutside(*this); }
    void OnDisable() override {
        _slides.StopAll();
        Layout::OnDisable();
    }

    ChildSlides _slides;
    bool _snapping = false;
};

using EasingHorizontalLayoutGroup = EasingLayout<StackLayout>;

class EasingGridLayoutGroup final : public EasingLayout<GridLayout> {
public:
    using EasingLayout::EasingLayout;

    void MatchCellSizeTo(const Node& source) { SetCellSize(source.Size()); }
};

} // namespace vg
