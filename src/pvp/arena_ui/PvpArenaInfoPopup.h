#pragma once

#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <string>

namespace vg {

struct PvpArenaInfoData {
    std::string title;
    std::string text;
};

class PvpArenaInfoPopup final : public PopupBase<PvpArenaInfoData> {
public:
    static constexpr PopupKey Key = "Popup_PvpArenaInfo";

    explicit PvpArenaInfoPopup(Node& node);

private:
    void OnShow(const PvpArenaInfoData& data) override;
};

} // namespace vg
