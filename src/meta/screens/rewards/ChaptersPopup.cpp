/*
 * Passes the chapters to the carousel when shown, and hides on a tap on close or on any
 * ChapterSelectedEvent. It listens for that event only between OnActivated and OnDeactivated.
 */
#include "meta/screens/rewards/ChaptersPopup.h"

#include "base/signals/Router.h"
#include "platform/analytics/UIAnalytics.h"

namespace vg {
namespace {
constexpr auto ChapterCloseTap = UIAnalytics::Tap::Quiet("chapter_close");
} // namespace

ChaptersPopup::ChaptersPopup(Node& node, Deps deps)
    : PopupBase(node), _router(deps.router), _chaptersListAdapter(Find("chapters").Add<ChaptersListAdapter>()) {}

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
    _chaptersListAdapter.SetItems(data.chapterModels, data.selectedChapterIndex);
}

// Without this, a snap or settling wait still running could restyle the cards after the popup is
// hidden.
void ChaptersPopup::OnHide() { _chaptersListAdapter.CancelPending(); }

} // namespace vg
