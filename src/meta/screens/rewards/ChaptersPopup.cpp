#include "meta/screens/rewards/ChaptersPopup.h"

#include "base/signals/Router.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RecyclingList.h"
#include "platform/analytics/UIAnalytics.h"

#include <fmt/format.h>

#include <algorithm>

namespace vg {
namespace {

constexpr auto ChapterCloseTap = UIAnalytics::Tap::Quiet("chapter_close");
constexpr auto ChapterSelectTap = UIAnalytics::Tap::Quiet("chapter_select");
constexpr float Middle = 0.5f;
} // namespace

ChaptersPopup::ChaptersPopup(Node& node, Deps deps)
    : PopupBase(node), _config(deps.config), _router(deps.router), _list(Find<RecyclingList>("chapters")) {
    Listen(_list.OnDragStarted, this, &ChaptersPopup::OnDragStarted);
    Listen(_list.OnScrolled, this, &ChaptersPopup::OnScrolled);
    Listen(_list.OnDragEnded, [this] {
        _isDragging = false;
        _snap = SnapToNearest();
    });
    OnTap("previousButton", [this] { GoTo(_current - 1); });
    OnTap("nextButton", [this] { GoTo(_current + 1); });
    OnTap("selectButton", [this] { OnSelectPressed(); });
}

void ChaptersPopup::OnClosePressed() {
    UIAnalytics::Track(UIAnalytics::Screen::Battle, ChapterCloseTap);
    Hide();
}

void ChaptersPopup::OnShow(const ChaptersPopupData& data) {
    _isDragging = false;
    _list.SetRows(Count(), [this](Node& cell, int index) { BindCell(cell, index); });
    _details.SetActive(false);
    const auto open = std::ranges::count(data.chapterModels, false, &ChapterModel::isLocked);
    Find<Label>("openCountText").SetText(fmt::format("{}/{}", open, Count()));
    if (Count() == 0) return;
    ShowDetails(Clamp(data.selectedChapterIndex, 0, Count() - 1));
    _list.ScrollToItem(_current, Middle, Middle);
}

void ChaptersPopup::OnLateUpdate() {
    for (int index = 0; index < Count(); ++index)
        if (const Node* cell = _list.RowNode(index))
            cell->Find("picture").SetScale(
                Lerp(_config.maxScale, _config.minScale, DistanceOf(index) / _config.scaleRatio));
}

void ChaptersPopup::BindCell(Node& cell, int index) {
    const ChapterModel& chapter = Data().chapterModels[index];
    cell.Find<Image>("island").SetSprite(chapter.chapterIconBg);
    cell.Find<Image>("enemy").SetSprite(chapter.enemyIcon);
    cell.Find("scene").GetOrAdd<PanelGroup>().SetGreyed(chapter.isLocked);
    cell.Find("lock").SetActive(chapter.isLocked);
}

void ChaptersPopup::OnDragStarted() {
    _isDragging = true;
    _snap = {};
    _details.SetActive(false);
}

void ChaptersPopup::OnScrolled() {
    // The wheel moves the list without a drag.
    const bool isAstray = Count() > 0 && DistanceOf(_current) > 0.01f;
    if (isAstray && !_isDragging && !_list.IsSmoothScrolling() && !_snap.IsPending()) _snap = SnapToNearest();
}

Task<> ChaptersPopup::SnapToNearest() {
    co_await DelayUnscaled(_config.snapDelay);
    int nearest = 0;
    for (int index = 1; index < Count(); ++index)
        if (DistanceOf(index) < DistanceOf(nearest)) nearest = index;
    GoTo(nearest);
}

void ChaptersPopup::GoTo(int index) {
    if (index < 0 || index >= Count()) return;
    ShowDetails(index);
    _list.SmoothScrollToItem(index, _config.scrollDuration, Middle, Middle);
}

void ChaptersPopup::ShowDetails(int index) {
    _current = index;
    const ChapterModel& chapter = Data().chapterModels[index];
    _details.SetActive(true);
    _details.Find<Label>("chapterTitle").SetText(fmt::format("{0}. {1}", chapter.chapterIndex, chapter.title));
    _details.Find<Label>("progressText").SetText(chapter.progress);
    _details.Find<Label>("descriptionText").SetText(chapter.description);
    _details.Find("selectButton").SetActive(!chapter.isLocked);
    _details.Find("lockedText").SetActive(chapter.isLocked);
    _details.Find("previousButton").SetActive(index > 0);
    _details.Find("nextButton").SetActive(index + 1 < Count());
}

void ChaptersPopup::OnSelectPressed() {
    UIAnalytics::Track(UIAnalytics::Screen::Battle, ChapterSelectTap);
    Answer([this] { _router.Publish(ChapterSelectedEvent{Data().chapterModels[_current].chapterIndex}); });
}

float ChaptersPopup::DistanceOf(int index) const {
    const float center = _list.RowStart(index) + _list.DefaultRowSize() / 2 - _list.Offset();
    return std::abs(center / _list.ViewportLength() - Middle);
}

} // namespace vg
