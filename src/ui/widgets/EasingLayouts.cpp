/*
 * Slides children to their places by tween, with one slide at most for each child.
 */
#include "ui/widgets/EasingLayouts.h"

#include "engine/tween/Tweens.h"

namespace vg {
namespace {

/// A child this close to its place lands on it rather than slide.
constexpr float Near = 0.01f;

} // namespace

void ChildSlides::Start(Node& child, Vec2 target) {
    // The earlier slide is stopped first, or two tweens would pull at the same child.
    StopIf([&child](const Slide& slide) { return slide.child.Get() == &child; });
    if (_settings.easeDuration <= 0 || Distance(child.Position(), target) < Near) return child.SetPosition(target);
    _slides.push_back({child, Tweens::Move(child, target, _settings.easeDuration).Eased(_settings.easeType)});
}

void ChildSlides::StopAll() {
    StopIf([](const Slide&) { return true; });
}

void ChildSlides::StopThoseOutside(const LayoutGroup& layout) {
    StopIf([&layout](const Slide& slide) {
        // The handle is tested first, since the child may be gone by now.
        return !slide.child || slide.child->Parent() != &layout.GetNode() || !layout.Places(*slide.child);
    });
}

void ChildSlides::StopIf(const std::function<bool(const Slide&)>& condition) {
    for (const Slide& slide : _slides)
        if (condition(slide)) slide.tween.Stop();
    // This also clears out slides that ended by themselves, whatever the condition.
    std::erase_if(_slides, [](const Slide& slide) { return !slide.tween.IsAlive(); });
}

} // namespace vg
