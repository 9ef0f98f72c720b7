#pragma once

#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <string>

namespace vg {

struct RushArenaInfoPopupData {
    /// Empty ones keep the layout's words.
    std::string title;
    std::string infoText;
};

/// How the race is played, in the layout's words or in those given.
class RushArenaInfoPopup final : public PopupBase<RushArenaInfoPopupData> {
public:
    static constexpr PopupKey Key = "Popup_RushArenaInfo";

    explicit RushArenaInfoPopup(Node& node);

private:
    void OnShow(const RushArenaInfoPopupData& data) override;
};

} // namespace vg
