#pragma once

#include "ui/popups/PopupBase.h"

#include <string>

namespace vg {

struct PvpArenaInfoData {
    std::string title;
    std::string text;
};

class PvpArenaInfoPopup final : public PopupBase<PvpArenaInfoData> {
public:
    explicit PvpArenaInfoPopup(Node& node);

private:
    void OnShow(const PvpArenaInfoData& data) override;
};

} // namespace vg
