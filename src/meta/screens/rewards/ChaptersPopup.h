#pragma once

#include "base/Subscription.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <boost/describe/class.hpp>

namespace vg {

class RecyclingList;
class Router;

/// One chapter as its card shows it: number, words, pictures, and whether it is locked.
struct ChapterModel {
    int chapterIndex = 0; ///< The number that the player sees, from 1.
    std::string title;
    std::string description;
    std::string enemyIcon;
    std::string chapterIconBg;
    bool isLocked = false;
};

struct ChaptersPopupData {
    int selectedChapterIndex = 0; ///< A place in the list, from 0.
    std::vector<ChapterModel> chapterModels;
};

/// The player has picked a chapter to play.
struct ChapterSelectedEvent {
    int chapterIndex = 0; ///< From 1.
};

struct ChaptersScrollConfig {
    /// The list's left and right margins, as a share of the view's width, so that the first and last chapter can
    /// reach the middle.
    float paddingRatio = 0.5f;
    float scrollDuration = 0.3f;
    /// Where in the view a chapter comes to rest, from 0 (left) to 1 (right).
    float scrollPivotX = 0.5f;
    /// The same from bottom to top; a list that runs across has nothing to move on that axis.
    float scrollPivotY = 0.5f;
    float minScale = 0.6f;
    float maxScale = 1;
    /// A chapter is at its smallest this share of the view's width from the middle.
    float scaleRatio = 0.4f;
    /// Seconds of game time between letting go of the list and its coming to rest.
    float snapDelay = 0.3f;
};
BOOST_DESCRIBE_STRUCT(ChaptersScrollConfig, (),
                      (paddingRatio, scrollDuration, scrollPivotX, scrollPivotY, minScale, maxScale, scaleRatio,
                       snapDelay))

/// A carousel of the chapters, which comes to rest on one and offers to select it.
class ChaptersPopup final : public PopupBase<ChaptersPopupData> {
public:
    static constexpr PopupKey Key = "Popup_Chapters";

    struct Deps {
        const ChaptersScrollConfig& config;
        Router& router;
    };
    ChaptersPopup(Node& node, Deps deps);

    void OnClosePressed() override;

private:
    void OnShow(const ChaptersPopupData& data) override;
    void OnHide() override;
    void OnActivated() override;
    void OnDeactivated() override;

    void BindCell(Node& cell, int index);
    void OnDragStarted();
    void OnDragEnded();
    void OnScrolled();
    Task<> SettleOnOpen();
    Task<> SnapAfterDelay();
    int SnapToNearest();
    /// The chapter at `index` at full size with its words and button; every other one small and bare.
    void ShowSnapped(int index);
    void ScaleByDistance(Node& cell, int index) const;
    void ScaleVisibleByDistance() const;
    void ShowDetails(int index);
    void OnSelectPressed();
    /// From the middle of the view, as a share of its width.
    float DistanceOf(int index) const;
    int Count() const { return static_cast<int>(Data().chapterModels.size()); }

    const ChaptersScrollConfig& _config;
    Router& _router;
    RecyclingList& _list;
    Node& _details = Find("details");
    int _current = 0;
    /// From the start of a drag until the list snaps.
    bool _isScrolling = false;
    Task<> _opening;
    Task<> _snap;
    Subscription _selections;
};

} // namespace vg
