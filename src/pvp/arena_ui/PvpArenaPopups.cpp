#include "pvp/arena_ui/PvpArenaPopups.h"

#include "core/text/Loc.h"
#include "core/text/TimeSpanExtensions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingList.h"
#include "meta/kit/rewards/RewardItemView.h"
#include "meta/screens/profile/AvatarUI.h"
#include "ui/widgets/CountdownLabel.h"
#include "ui/widgets/RankBadge.h"
#include "ui/widgets/SelectedLook.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace vg {
namespace {

/// Calls the record's callback with an index, when it has one.
void Invoke(const std::function<void(int)>& callback, int index) {
    if (callback) callback(index);
}

void Invoke(const std::function<void()>& callback) {
    if (callback) callback();
}

void ShowCountdown(Node& label, const std::optional<TimeSpan>& remaining, std::string format) {
    auto& countdown = label.GetOrAdd<CountdownLabel>();
    label.SetActive(remaining.has_value());
    if (remaining) countdown.CountFrom(*remaining, {.format = std::move(format)});
}

std::string Signed(int points) { return points > 0 ? fmt::format("+{}", points) : std::to_string(points); }

/// Listens to a recycled row's button once; the row's present index, and the callback of the record then shown, are
/// looked up at the tap.
void ListenOnce(Behaviour& owner, std::map<const Node*, int>& indexOf, Node& row, int index, std::string_view button,
                std::function<void(int)> onTap) {
    if (indexOf.insert_or_assign(&row, index).second)
        owner.Listen(row.Find<Button>(button).OnClick, [&indexOf, &row, onTap] { Invoke(onTap, indexOf.at(&row)); });
}

} // namespace

PvpArenaPopup::PvpArenaPopup(Node& node) : PopupBase(node), _board(Find("board").Add<PvpArenaStandingsBoard>()) {
    OnTap("challengeButton", [this] { Invoke(Data().onChallenge); });
    OnTap("addTicketsButton", [this] { Invoke(Data().onAddTickets); });
    OnTap("shopButton", [this] { Invoke(Data().onShop); });
    OnTap("historyButton", [this] { Invoke(Data().onHistory); });
    OnTap("rewardsButton", [this] { Invoke(Data().onRewards); });
    OnTap("lineupButton", [this] { Invoke(Data().onLineup); });
    OnTap("infoButton", [this] { Invoke(Data().onInfo); });
    _board.onRowTap = [this](int rank) { Invoke(Data().onProfile, rank); };
}

void PvpArenaPopup::Refresh(PvpArenaPopupData data) {
    if (!IsShowing()) return;
    Data() = std::move(data);
    OnShow(Data());
}

void PvpArenaPopup::OnShow(const PvpArenaPopupData& data) {
    Find<Label>("leagueNameText").SetText(data.leagueName);
    if (!data.leagueIcon.empty()) Find<Image>("leagueIcon").SetSprite(data.leagueIcon);
    Find<Label>("myRankText").SetText(data.rankText);
    Find<Label>("myScoreText").SetText(std::to_string(data.score));
    Find<Label>("ticketCountText").SetText(std::to_string(data.tickets));
    ShowCountdown(Find("weekTimerText"), data.weekRemaining, Loc::Get("PvpArena/ArenaEndsIn"));
    Find("emptyState").SetActive(data.rows.empty());
    _board.ShowRows(data.rows);
}

void PvpArenaPopup::RevealRank(PvpArenaStandingRowData before) {
    if (!IsShowing()) return;
    CancelTasks();
    _board.Stage(std::move(before), Data().rows);
    Spawn(_board.PlayRevealAsync());
}

void PvpArenaStandingsBoard::ShowRows(std::vector<PvpArenaStandingRowData> rows) {
    const auto own = std::ranges::find_if(rows, &PvpArenaStandingRowData::own);
    const int ownIndex = own == rows.end() ? 0 : static_cast<int>(own - rows.begin());
    Flyer().SetActive(own != rows.end());
    if (own != rows.end()) BindRow(Flyer(), *own);
    SetupStatic(std::move(rows), ownIndex);
}

void PvpArenaStandingsBoard::Stage(PvpArenaStandingRowData before, std::vector<PvpArenaStandingRowData> after) {
    const auto own = std::ranges::find_if(after, &PvpArenaStandingRowData::own);
    if (own == after.end()) return ShowRows(std::move(after));
    const int newIndex = static_cast<int>(own - after.begin());
    _to = *own;
    _from = before;
    _from.own = true;
    Flyer().SetActive(true);
    BindRow(Flyer(), _from);
    const int oldIndex = std::clamp(_from.rank - 1, newIndex, static_cast<int>(after.size()));
    if (oldIndex <= newIndex) return SetupNumbersOnly(std::move(after), newIndex, 0);
    // During the climb: the others as they stand now, a gap at the new place and one at the old.
    std::vector<PvpArenaStandingRowData> transition = after;
    transition[static_cast<std::size_t>(newIndex)].hidden = true;
    PvpArenaStandingRowData gap = _from;
    gap.hidden = true;
    transition.insert(transition.begin() + std::min<std::ptrdiff_t>(oldIndex + 1, std::ssize(transition)), gap);
    SetupReveal(std::move(transition), std::move(after), newIndex, oldIndex + 1, false, oldIndex - newIndex);
}

void PvpArenaStandingsBoard::BindRow(Node& row, const PvpArenaStandingRowData& data) {
    // The player's row is the flyer, which lands on its place.
    if (&row != &Flyer()) row.SetAlpha(data.hidden || data.own ? 0 : 1);
    ShowRankBadge(row.Find("rank"), data.hidden ? 0 : data.rank);
    row.Find<Label>("nameText").SetText(data.name);
    row.Find<Label>("scoreText").SetText(data.hidden ? "" : std::to_string(data.score));
    row.Find<Label>("powerText").SetText(data.powerText);
    row.Find("avatar").GetOrAdd<AvatarUI>().Show(data.avatarKey);
    row.Find("promoteMark").SetActive(data.zone == StandingZone::Promote);
    row.Find("demoteMark").SetActive(data.zone == StandingZone::Demote);
    if (&row == &Flyer()) return;
    if (_rankOfRow.insert_or_assign(&row, data.rank).second)
        Listen(row.Find<Button>("standingButton").OnClick, [this, &row] {
            if (onRowTap) onRowTap(_rankOfRow.at(&row));
        });
}

void PvpArenaStandingsBoard::OnRevealProgress(float progress) {
    const auto between = [progress](int from, int to) {
        return static_cast<int>(std::lround(static_cast<float>(from) + static_cast<float>(to - from) * progress));
    };
    ShowRankBadge(Flyer().Find("rank"), between(_from.rank, _to.rank));
    Flyer().Find<Label>("scoreText").SetText(std::to_string(between(_from.score, _to.score)));
}

PvpChallengePopup::PvpChallengePopup(Node& node) : PopupBase(node) {
    for (int index = 0; index < 3; ++index)
        OnTap(fmt::format("challengeButton{}", index), [this, index] { Invoke(Data().onChallenge, index); });
    OnTap("refreshButton", [this] { Invoke(Data().onRefresh); });
}

void PvpChallengePopup::Refresh(PvpChallengePopupData data) {
    if (!IsShowing()) return;
    Data() = std::move(data);
    OnShow(Data());
}

void PvpChallengePopup::OnShow(const PvpChallengePopupData& data) {
    for (int index = 0; index < 3; ++index) {
        Node& card = Find(fmt::format("candidate{}", index));
        const bool shown = index < static_cast<int>(data.candidates.size());
        card.SetActive(shown);
        if (!shown) continue;
        const PvpChallengeCandidateData& candidate = data.candidates[static_cast<std::size_t>(index)];
        card.Find<Label>("nameText").SetText(candidate.name);
        card.Find<Label>("scoreText").SetText(std::to_string(candidate.score));
        card.Find<Label>("powerText").SetText(candidate.powerText);
        card.Find<Label>("winText").SetText(Signed(candidate.winPoints));
        card.Find<Label>("lossText").SetText(Signed(candidate.lossPoints));
        card.Find("avatar").GetOrAdd<AvatarUI>().Show(candidate.avatarKey);
    }
    Find("emptyState").SetActive(data.candidates.empty());
    Find<Label>("ticketCountText").SetText(std::to_string(data.tickets));
    Find("refreshFree").SetActive(data.refreshCost <= 0);
    Find("refreshPrice").SetActive(data.refreshCost > 0);
    Find<Label>("refreshPriceText").SetText(std::to_string(data.refreshCost));
}

PvpArenaTicketPurchasePopup::PvpArenaTicketPurchasePopup(Node& node) : PopupBase(node) {
    OnTap("buyButton", [this] { Invoke(Data().onBuy); });
    OnTap("adButton", [this] { Invoke(Data().onWatchAd); });
}

void PvpArenaTicketPurchasePopup::Refresh(PvpArenaTicketPurchaseData data) {
    if (!IsShowing()) return;
    Data() = std::move(data);
    OnShow(Data());
}

void PvpArenaTicketPurchasePopup::OnShow(const PvpArenaTicketPurchaseData& data) {
    Find<Label>("ticketCountText").SetText(std::to_string(data.tickets));
    Find<Label>("priceText").SetText(std::to_string(data.price));
    Find<Label>("remainingText").SetText(Loc::Format("PvpArena/PurchasesLeftToday", data.remainingToday));
    Find<Button>("buyButton").SetGreyed(data.remainingToday <= 0);
    Find("adButton").SetActive(data.adAvailable);
}

PvpArenaShopPopup::PvpArenaShopPopup(Node& node) : PopupBase(node), _list(Find<RecyclingList>("itemList")) {}

void PvpArenaShopPopup::Refresh(PvpArenaShopData data) {
    if (!IsShowing()) return;
    Data() = std::move(data);
    OnShow(Data());
}

void PvpArenaShopPopup::OnShow(const PvpArenaShopData& data) {
    Find<Label>("couponText").SetText(std::to_string(data.coupons));
    ShowCountdown(Find("weekTimerText"), data.weekRemaining, Loc::Get("PvpArenaShop/RefreshesIn"));
    Find("emptyState").SetActive(data.items.empty());
    _list.SetRows(static_cast<int>(data.items.size()), [this](Node& cell, int index) { BindItem(cell, index); });
}

void PvpArenaShopPopup::BindItem(Node& cell, int index) {
    const PvpArenaShopItemData& item = Data().items[static_cast<std::size_t>(index)];
    ShowRewardTiles(cell.Find("rewardSlot"), std::span(&item.reward, 1));
    cell.Find<Label>("priceText").SetText(std::to_string(item.price));
    cell.Find<Label>("remainingText").SetText(Loc::Format("PvpArenaShop/Left", item.remaining));
    cell.Find("soldOut").SetActive(item.remaining <= 0);
    cell.Find<Button>("buyButton").SetGreyed(item.remaining <= 0 || item.price > Data().coupons);
    ListenOnce(*this, _itemOfNode, cell, index, "buyButton", [this](int item) { Invoke(Data().onBuy, item); });
}

PvpArenaShopPurchasePopup::PvpArenaShopPurchasePopup(Node& node) : PopupBase(node) {
    OnTap("minusButton", [this] { SetQuantity(_quantity - 1); });
    OnTap("plusButton", [this] { SetQuantity(_quantity + 1); });
    OnTap("maxButton", [this] { SetQuantity(Data().maxQuantity); });
    OnTap("confirmButton", [this] {
        const int quantity = _quantity;
        const auto confirm = Data().onConfirm;
        Answer([confirm, quantity] { Invoke(confirm, quantity); });
    });
}

void PvpArenaShopPurchasePopup::OnShow(const PvpArenaShopPurchaseData& data) {
    ShowRewardTiles(Find("rewardSlot"), std::span(&data.reward, 1));
    SetQuantity(1);
}

void PvpArenaShopPurchasePopup::SetQuantity(int quantity) {
    const PvpArenaShopPurchaseData& data = Data();
    _quantity = std::clamp(quantity, 1, std::max(data.maxQuantity, 1));
    Find<Label>("quantityText").SetText(std::to_string(_quantity));
    Find<Label>("priceText").SetText(std::to_string(static_cast<std::int64_t>(_quantity) * data.price));
    Find<Button>("confirmButton").SetGreyed(static_cast<std::int64_t>(_quantity) * data.price > data.coupons);
}

PvpArenaMatchHistoryPopup::PvpArenaMatchHistoryPopup(Node& node)
    : PopupBase(node), _list(Find<RecyclingList>("historyList")) {}

void PvpArenaMatchHistoryPopup::OnShow(const PvpArenaMatchHistoryData& data) {
    Find("emptyState").SetActive(data.rows.empty());
    _list.SetRows(static_cast<int>(data.rows.size()), [this](Node& row, int index) { BindRow(row, index); });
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
    row.Find("gainMark").SetActive(data.scoreDelta >= 0);
    row.Find("lossMark").SetActive(data.scoreDelta < 0);
    row.Find("avatar").GetOrAdd<AvatarUI>().Show(data.avatarKey);
    ListenOnce(*this, _rowOfNode, row, index, "profileButton", [this](int fight) { Invoke(Data().onProfile, fight); });
}

PvpArenaRewardsPopup::PvpArenaRewardsPopup(Node& node) : PopupBase(node), _list(Find<RecyclingList>("tierList")) {
    OnTap("dailyTab", [this] { Invoke(Data().onBoard, 0); });
    OnTap("weeklyTab", [this] { Invoke(Data().onBoard, 1); });
    OnTap("previousLeagueButton", [this] { Invoke(Data().onLeagueStep, -1); });
    OnTap("nextLeagueButton", [this] { Invoke(Data().onLeagueStep, 1); });
}

void PvpArenaRewardsPopup::Refresh(PvpArenaRewardsData data) {
    if (!IsShowing()) return;
    Data() = std::move(data);
    OnShow(Data());
}

void PvpArenaRewardsPopup::OnShow(const PvpArenaRewardsData& data) {
    ShowSelected(Find("dailyTab"), data.board == 0);
    ShowSelected(Find("weeklyTab"), data.board == 1);
    Find<Label>("leagueNameText").SetText(data.leagueName);
    if (!data.leagueIcon.empty()) Find<Image>("leagueIcon").SetSprite(data.leagueIcon);
    ShowCountdown(Find("timerText"), data.remaining,
                  Loc::Get(data.board == 0 ? "PvpArenaRewards/DayEndsIn" : "PvpArena/ArenaEndsIn"));
    Find("emptyState").SetActive(data.tiers.empty());
    _list.SetRows(static_cast<int>(data.tiers.size()), [this](Node& row, int index) {
        const PvpArenaRewardTierData& tier = Data().tiers[static_cast<std::size_t>(index)];
        row.Find<Label>("rankText").SetText(tier.rankText);
        ShowRewardTiles(row.Find("rewardItems"), tier.rewards);
    });
    _list.ScrollToItem(0);
}

PvpArenaInfoPopup::PvpArenaInfoPopup(Node& node) : PopupBase(node) {
    OnTap("okButton", [this] { OnClosePressed(); });
}

void PvpArenaInfoPopup::OnShow(const PvpArenaInfoData& data) {
    Find<Label>("titleText").SetText(data.title);
    Find<Label>("bodyText").SetText(data.text);
}

PvpArenaLeagueChangePopup::PvpArenaLeagueChangePopup(Node& node) : PopupBase(node) {
    OnTap("okButton", [this] { OnClosePressed(); });
}

void PvpArenaLeagueChangePopup::OnShow(const PvpArenaLeagueChangeData& data) {
    Find("oldCard").SetActive(data.changed);
    Find("arrow").SetActive(data.changed);
    if (!data.oldIcon.empty()) Find<Image>("oldLeagueIcon").SetSprite(data.oldIcon);
    if (!data.newIcon.empty()) Find<Image>("newLeagueIcon").SetSprite(data.newIcon);
    Find<Label>("oldLeagueText").SetText(data.oldName);
    Find<Label>("newLeagueText").SetText(data.newName);
    const std::string_view key = !data.changed    ? "PvpArenaLeagueChange/YoureNowOn"
                                 : data.promotion ? "PvpArenaLeagueChange/Promoted"
                                                  : "PvpArenaLeagueChange/Demoted";
    Find<Label>("messageText").SetText(Loc::Format(key, data.newName));
}

PvpArenaLineupPopup::PvpArenaLineupPopup(Node& node) : PopupBase(node) {
    for (int index = 0; index < 3; ++index) {
        OnTap(fmt::format("slotButton{}", index), [this, index] { Invoke(Data().onSlot, index); });
        OnTap(fmt::format("removeButton{}", index), [this, index] { Invoke(Data().onRemove, index); });
    }
    OnTap("confirmButton", [this] { Invoke(Data().onConfirm); });
}

void PvpArenaLineupPopup::Refresh(PvpArenaLineupData data) {
    if (!IsShowing()) return;
    Data() = std::move(data);
    OnShow(Data());
}

void PvpArenaLineupPopup::OnShow(const PvpArenaLineupData& data) {
    for (int index = 0; index < 3; ++index) {
        Node& slot = Find(fmt::format("slot{}", index));
        const bool filled = index < static_cast<int>(data.slots.size());
        slot.Find("filled").SetActive(filled);
        slot.Find("empty").SetActive(!filled);
        Find(fmt::format("removeButton{}", index)).SetActive(filled && data.slots.size() > 1);
        if (!filled) continue;
        const PvpArenaLineupSlotData& hero = data.slots[static_cast<std::size_t>(index)];
        if (!hero.portrait.empty()) slot.Find<Image>("portrait").SetSprite(hero.portrait);
        slot.Find<Label>("nameText").SetText(hero.name);
        slot.Find<Label>("levelText").SetText(Loc::Format("Common/Lv", hero.level));
    }
    Find<Label>("powerText").SetText(data.powerText);
}

PvpArenaLineupSelectHeroPopup::PvpArenaLineupSelectHeroPopup(Node& node)
    : PopupBase(node), _list(Find<RecyclingList>("heroList")) {}

void PvpArenaLineupSelectHeroPopup::OnShow(const PvpArenaSelectHeroData& data) {
    _list.SetRows(static_cast<int>(data.heroes.size()), [this](Node& cell, int index) { BindCell(cell, index); });
    _list.ScrollToItem(0);
}

void PvpArenaLineupSelectHeroPopup::BindCell(Node& cell, int index) {
    const PvpArenaHeroChoiceData& hero = Data().heroes[static_cast<std::size_t>(index)];
    if (!hero.portrait.empty()) cell.Find<Image>("portrait").SetSprite(hero.portrait);
    cell.Find<Label>("nameText").SetText(hero.name);
    cell.Find<Label>("levelText").SetText(Loc::Format("Common/Lv", hero.level));
    cell.Find("inLineupMark").SetActive(hero.inLineup);
    if (_cellOfNode.insert_or_assign(&cell, index).second)
        Listen(cell.Find<Button>("pickButton").OnClick, [this, &cell] {
            const int picked = _cellOfNode.at(&cell);
            const auto pick = Data().onPick;
            Answer([pick, picked] { Invoke(pick, picked); });
        });
}

} // namespace vg
