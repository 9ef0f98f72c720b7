#pragma once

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
    std::string progress; ///< How far the player has come in it, as the lobby says it.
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
    float scrollDuration = 0.3f;
    float minScale = 0.6f;
    float maxScale = 1;
    /// A chapter is at its smallest this share of the view's width from the middle.
    float scaleRatio = 0.4f;
    float snapDelay = 0.3f;
};
BOOST_DESCRIBE_STRUCT(ChaptersScrollConfig, (), (scrollDuration, minScale, maxScale, scaleRatio, snapDelay))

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
    void OnHide() override { _snap = {}; }
    void OnLateUpdate() override;

    void BindCell(Node& cell, int index);
    void OnDragStarted();
    void OnScrolled();
    Task<> SnapToNearest();
    void GoTo(int index);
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
    bool _isDragging = false;
    Task<> _snap;
};

} // namespace vg
