/*
 * Declares a popup whose title and body text arrive together in one data object, with an OnShow
 * that puts them on screen.
 */
#pragma once

#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <string>

namespace vg {

struct PvpArenaInfoPopupData {
    std::string title;
    std::string text;
};

class PvpArenaInfoPopup final : public PopupBase<PvpArenaInfoPopupData> {
public:
    static constexpr PopupKey Key = "Popup_PvpArenaInfo";

    explicit PvpArenaInfoPopup(Node& node);

private:
    void OnShow(const PvpArenaInfoPopupData& data) override;
};

} // namespace vg
