/*
 * Lists past fights from the popup's record, or an empty state when there are none. OnShow sizes
 * the recycled list, and BindRow fills a row whenever the list asks for one. A tap on a profile
 * button passes the row's index to the record's callback.
 */
#include "pvp/arena_ui/PvpArenaMatchHistoryPopup.h"

#include "core/text/Loc.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingList.h"
#include "meta/screens/profile/AvatarUI.h"
#include "pvp/arena_ui/ArenaPopupKit.h"

namespace vg {
namespace {

constexpr Color GainColour{0.35f, 0.85f, 0.2f, 1};
constexpr Color LossColour{0.9f, 0.25f, 0.2f, 1};

} // namespace

PvpArenaMatchHistoryPopup::PvpArenaMatchHistoryPopup(Node& node)
    : PopupBase(node), _list(Find<RecyclingList>("historyList")) {
    OnTap("backgroundButton", [this] { OnClosePressed(); });
}

void PvpArenaMatchHistoryPopup::OnShow(const PvpArenaMatchHistoryData& data) {
    Find("emptyState").SetActive(data.rows.empty());
    _list.SetRows(static_cast<int>(data.rows.size()), [this](Node& row, int index) { BindRow(row, index); });
    // Each showing starts at the first fight, wherever the list was left before.
    _list.ScrollToItem(0);
}

void PvpArenaMatchHistoryPopup::BindRow(Node& row, int index) {
    const PvpArenaHistoryRowData& data = Data().rows[static_cast<std::size_t>(index)];
    row.Find<Label>("nameText").SetText(data.name);
    row.Find<Label>("kindText").SetText(Loc::Get(data.attacker ? "PvpArenaHistory/Attack" : "PvpArenaHistory/Defense"));
    row.Find("attackIcon").SetActive(data.attacker);
    row.Find("defenseIcon").SetActive(!data.attacker);
    Label& delta = row.Find<Label>("deltaText");
    delta.SetText(Signed(data.scoreDelta));
    // A fight that moved nothing reads as no gain.
    delta.SetColor(data.scoreDelta >= 1 ? GainColour : LossColour);
    row.Find("avatar").GetOrAdd<AvatarUI>().SetAvatar(data.avatarKey);
    // The callback is read from Data() at the tap, so a row bound under an earlier record still
    // reaches the present one.
    ListenOnce(*this, _rowOfNode, row, index, "profileButton", [this](int fight) { Invoke(Data().onProfile, fight); });
}

} // namespace vg
