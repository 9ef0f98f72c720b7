#include "meta/screens/rewards/ChaptersPopup.h"

#include "base/signals/Router.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RecyclingList.h"
#include "platform/analytics/UIAnalytics.h"

#include <fmt/format.h>

#include <cmath>

namespace vg {
namespace {

constexpr auto ChapterCloseTap = UIAnalytics::Tap::Quiet("chapter_close");
constexpr auto ChapterSelectTap = UIAnalytics::Tap::Quiet("chapter_select");
constexpr float Middle = 0.5f;
/// How long an opening list waits before it gives its chapters their resting look.
constexpr float SettleSeconds = 0.01f;
/// A chapter further than this from the middle, as a share of the view's width, has been moved off it.
constexpr float Astray = 0.01f;
} // namespace

ChaptersPopup::ChaptersPopup(Node& node, Deps deps)
    : PopupBase(node), _config(deps.config), _router(deps.router), _list(Find<RecyclingList>("chapters")) {
    Listen(_list.OnDragStarted, this, &ChaptersPopup::OnDragStarted);
    Listen(_list.OnScrolled, this, &ChaptersPopup::OnScrolled);
    Listen(_list.OnDragEnded, this, &ChaptersPopup::OnDragEnded);
    OnTap("selectButton", [this] { OnSelectPressed(); });
}

void ChaptersPopup::OnActivated() {
    // Whoever picks a chapter while the list is open, it has done its work.
    _selections = _router.Subscribe<ChapterSelectedEvent>([this] { Hide(); });
}

void ChaptersPopup::OnDeactivated() { _selections = {}; }

void ChaptersPopup::OnClosePressed() {
    UIAnalytics::Track(UIAnalytics::Screen::Battle, ChapterCloseTap);
    Hide();
}

void ChaptersPopup::OnShow(const ChaptersPopupData& data) {
    _current = Count() == 0 ? 0 : Clamp(data.selectedChapterIndex, 0, Count() - 1);
    const float margin = std::trunc(_list.ViewportLength() * _config.paddingRatio);
    _list.SetPadding({.left = margin, .right = margin});
    _details.SetActive(false);
    _list.SetRows(Count(), [this](Node& cell, int index) { BindCell(cell, index); });
    if (Count() > 0) _list.ScrollToItem(_current, _config.scrollPivotX, Middle);
    // Moving the list into place is no drag of the player's.
    _isScrolling = false;
    _snap = {};
    _opening = SettleOnOpen();
}

void ChaptersPopup::OnHide() {
    _opening = {};
    _snap = {};
}

Task<> ChaptersPopup::SettleOnOpen() {
    co_await Delay(SettleSeconds);
    if (Count() > 0) ShowSnapped(_current);
}

void ChaptersPopup::BindCell(Node& cell, int index) {
    const ChapterModel& chapter = Data().chapterModels[index];
    cell.Find<Image>("island").SetSprite(chapter.chapterIconBg);
    auto& enemy = cell.Find<Image>("enemy");
    enemy.SetSprite(chapter.enemyIcon);
    if (const Sprite* sprite = enemy.GetSprite()) enemy.GetNode().SetSize(sprite->size);
    cell.Find("scene").GetOrAdd<PanelGroup>().SetGreyed(chapter.isLocked);
    cell.Find("lock").SetActive(chapter.isLocked);
    if (!_isScrolling) ScaleByDistance(cell, index);
}

void ChaptersPopup::OnDragStarted() {
    _isScrolling = true;
    _snap = {};
    _details.SetActive(false);
}

void ChaptersPopup::OnDragEnded() { _snap = SnapAfterDelay(); }

void ChaptersPopup::OnScrolled() {
    if (_isScrolling) {
        ScaleVisibleByDistance();
        return;
    }
    // The wheel moves the list without a drag: it comes to rest as after one.
    const bool isAstray = Count() > 0 && DistanceOf(_current) > Astray;
    if (isAstray && !_list.IsSmoothScrolling()) {
        OnDragStarted();
        ScaleVisibleByDistance();
        OnDragEnded();
    }
}

Task<> ChaptersPopup::SnapAfterDelay() {
    co_await Delay(_config.snapDelay);
    _isScrolling = false;
    ShowSnapped(SnapToNearest());
}

int ChaptersPopup::SnapToNearest() {
    if (Count() == 0) return 0;
    int nearest = -1;
    for (int index = 0; index < Count(); ++index)
        if (_list.RowNode(index) && (nearest < 0 || DistanceOf(index) < DistanceOf(nearest))) nearest = index;
    if (nearest < 0) return 0;
    _list.SmoothScrollToItem(nearest, _config.scrollDuration, _config.scrollPivotX, Middle);
    return nearest;
}

void ChaptersPopup::ShowSnapped(int index) {
    for (int row = 0; row < Count(); ++row)
        if (const Node* cell = _list.RowNode(row))
            cell->Find("picture").SetScale(row == index ? _config.maxScale : _config.minScale);
    if (index < Count()) ShowDetails(index);
}

void ChaptersPopup::ScaleByDistance(Node& cell, int index) const {
    const float distance = Clamp01(DistanceOf(index) / _config.scaleRatio);
    cell.Find("picture").SetScale(_config.maxScale + distance * (_config.minScale - _config.maxScale));
}

void ChaptersPopup::ScaleVisibleByDistance() const {
    for (int index = 0; index < Count(); ++index)
        if (Node* cell = _list.RowNode(index)) ScaleByDistance(*cell, index);
}

void ChaptersPopup::ShowDetails(int index) {
    _current = index;
    const ChapterModel& chapter = Data().chapterModels[index];
    _details.SetActive(true);
    _details.Find<Label>("chapterTitle").SetText(fmt::format("{0}. {1}", chapter.chapterIndex, chapter.title));
    _details.Find<Label>("descriptionText").SetText(chapter.description);
    _details.Find("selectButton").SetActive(!chapter.isLocked);
}

void ChaptersPopup::OnSelectPressed() {
    UIAnalytics::Track(UIAnalytics::Screen::Battle, ChapterSelectTap);
    if (_current < Count()) _router.Publish(ChapterSelectedEvent{Data().chapterModels[_current].chapterIndex});
}

float ChaptersPopup::DistanceOf(int index) const {
    const float center = _list.RowStart(index) + _list.DefaultRowSize() / 2 - _list.Offset();
    return std::abs(center / _list.ViewportLength() - Middle);
}

} // namespace vg
