#pragma once

#include "base/Subscription.h"
#include "meta/screens/rewards/ChaptersListAdapter.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

namespace vg {

class Router;

struct ChaptersPopupData {
    int selectedChapterIndex = 0; ///< A place in the list, from 0.
    std::vector<ChapterModel> chapterModels;
};

/// A carousel of the chapters, which comes to rest on one and offers to select it.
class ChaptersPopup final : public PopupBase<ChaptersPopupData> {
public:
    static constexpr PopupKey Key = "Popup_Chapters";

    struct Deps {
        Router& router;
    };
    ChaptersPopup(Node& node, Deps deps);

    void OnClosePressed() override;

private:
    void OnShow(const ChaptersPopupData& data) override;
    void OnHide() override;
    void OnActivated() override;
    void OnDeactivated() override;

    Router& _router;
    ChaptersListAdapter& _chaptersListAdapter;
    Subscription _selections;
};

} // namespace vg
