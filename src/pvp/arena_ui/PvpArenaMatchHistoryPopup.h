/*
 * Declares the match history popup and the plain record it draws, whose callback gets the index of
 * a fight in the rows.
 */
#pragma once

#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace vg {

class RecyclingList;

struct PvpArenaHistoryRowData {
    bool attacker = false;
    std::string name;
    std::string avatarKey;
    // Signed: below zero when the fight cost points.
    int scoreDelta = 0;
};

struct PvpArenaMatchHistoryData {
    std::vector<PvpArenaHistoryRowData> rows;
    std::function<void(int)> onProfile;
};

/// The week's fights: the player's attacks and the defences against them.
class PvpArenaMatchHistoryPopup final : public PopupBase<PvpArenaMatchHistoryData> {
public:
    static constexpr PopupKey Key = "Popup_PvpArenaMatchHistory";

    explicit PvpArenaMatchHistoryPopup(Node& node);

private:
    void OnShow(const PvpArenaMatchHistoryData& data) override;
    void BindRow(Node& row, int index);

    RecyclingList& _list;
    // Keyed by node because the list reuses its rows; holds the index, not the row itself.
    std::map<const Node*, int> _rowOfNode;
};

} // namespace vg
