/*
 * Shows one chapter with its title, description and icons, and publishes a ChapterSelectedEvent
 * when its button is pressed. UpdateView fills it from a model and keeps a copy, which the
 * button's visibility and the press rely on later. Visibility and scale are set through calls of
 * their own.
 */
#include "meta/screens/rewards/ChapterView.h"

#include "base/signals/Router.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PanelGroup.h"
#include "platform/analytics/UIAnalytics.h"

#include <fmt/format.h>

namespace vg {
namespace {
constexpr auto ChapterSelectTap = UIAnalytics::Tap::Quiet("chapter_select");
} // namespace

ChapterView::ChapterView(Node& node, Deps deps)
    : Behaviour(node),
      _config(deps.config),
      _router(deps.router),
      _lockedMaterial(Find("scene").GetOrAdd<PanelGroup>()) {
    Listen(Find<Button>("selectButton").OnClick, this, &ChapterView::OnSelectPressed);
}

void ChapterView::UpdateView(const ChapterModel& model) {
    _currentModel = model;
    _titleText.SetText(fmt::format("{0}. {1}", model.chapterIndex, model.title));
    _descriptionText.SetText(model.description);
    _iconImage.SetSprite(model.enemyIcon);
    // The node takes the sprite's own size, so that icons of different shapes aren't stretched.
    // Without a sprite it keeps the size it had.
    if (const Sprite* sprite = _iconImage.GetSprite()) _iconImage.GetNode().SetSize(sprite->size);
    _chapterIconBg.SetSprite(model.chapterIconBg);
    _lockImage.SetActive(model.isLocked);
    _lockedMaterial.SetGreyed(model.isLocked);
}

void ChapterView::SetContentVisibility(bool visible) {
    if (visible == _isContentVisible) return;
    _isContentVisible = visible;
    _titleContainer.SetActive(visible);
    _descriptionContainer.SetActive(visible);
    _titleText.GetNode().SetActive(visible);
    _descriptionText.GetNode().SetActive(visible);
    _selectButton.SetActive(visible && _currentModel && !_currentModel->isLocked);
}

void ChapterView::UpdateScale(float normalizedDistance) {
    // Runs evenly from maxScale at distance 0 to minScale at 1. With a maximum of 1.2 and a
    // minimum of 0.8, a distance of 0.5 gives 1.0, and a distance of 2 is clamped and gives 0.8.
    const float scale = _config.maxScale + Clamp01(normalizedDistance) * (_config.minScale - _config.maxScale);
    _iconBgTransform.SetScale(scale);
}

void ChapterView::OnSelectPressed() {
    UIAnalytics::Track(UIAnalytics::Screen::Battle, ChapterSelectTap);
    // Before the first UpdateView there is no chapter to name, so a press is tracked but publishes
    // nothing.
    if (_currentModel) _router.Publish(ChapterSelectedEvent{_currentModel->chapterIndex});
}

} // namespace vg
