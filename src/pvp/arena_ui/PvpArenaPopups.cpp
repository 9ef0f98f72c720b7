/*
 * Draws the arena's popups from plain records and sends their taps out through the records'
 * callbacks. An OnShow writes the record into the nodes, and recycled lists call a binder for the
 * rows they need. Listeners read Data() at the tap, so they follow the record shown by then. Two
 * parts keep state of their own: the standings board, which lets a flyer stand in for the player's
 * row during a climb, and the league change popup, whose sequence a tap can cut short.
 */
#include "pvp/arena_ui/PvpArenaPopups.h"

#include "base/Guard.h"
#include "core/text/Loc.h"
#include "core/text/NumberFormatter.h"
#include "core/text/TimeSpanExtensions.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/RecyclingList.h"
#include "meta/kit/rewards/RewardItemView.h"
#include "meta/screens/heroes/HeroItemView.h"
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
    // A record may leave a callback out, and calling an empty std::function throws.
    if (callback) callback(index);
}

void Invoke(const std::function<void()>& callback) {
    if (callback) callback();
}

/// Counts down to the end of a period, and says `finished` once it is over, or at once when its end is unknown.
void ShowCountdown(Node& label, const std::optional<TimeSpan>& remaining, std::string format, std::string finished) {
    // The widget is added to the label's node once and reused by later showings.
    auto& countdown = label.GetOrAdd<CountdownLabel>();
    if (remaining && remaining->TotalSeconds() > 0) {
        countdown.CountFrom(*remaining, {.format = std::move(format), .finishedText = std::move(finished)});
        return;
    }
    // A countdown left from an earlier showing is stopped first, or it would write over the
    // finished text.
    countdown.Stop();
    label.GetInChildren<Label>().SetText(finished);
}

// 5 reads "+5", 0 reads "0", and -5 brings its own sign.
std::string Signed(int points) { return points > 0 ? fmt::format("+{}", points) : std::to_string(points); }

/// Listens to a recycled row's button once; the row's present index, and the callback of the record then shown, are
/// looked up at the tap.
void ListenOnce(Behaviour& owner, std::map<const Node*, int>& indexOf, Node& row, int index, std::string_view button,
                std::function<void(int)> onTap) {
    // The index is stored at each bind, but the listener is added only when the node is new, or
    // one tap would report several times. A node bound to 2 and later to 9 reports 9. The listener
    // keeps references to the map and the row, so both have to live as long as it does.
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
    // Rows report the rank they show, not their index, so the separators don't matter to the
    // receiver.
    _board.onRowTap = [this](int rank) { Invoke(Data().onProfile, rank); };
    _board.onOwnTick = [this](const PvpArenaStandingRowData& row) { ShowOwner(row); };
    // Read at the tap: during a climb this is the rank last counted to.
    OnTap("ownerRow/ownerButton", [this] { Invoke(Data().onProfile, _ownerRank); });
}

void PvpArenaPopup::OnShow(const PvpArenaPopupData& data) {
    Find<Label>("leagueNameText").SetText(data.leagueName);
    // An empty name keeps the sprite already there.
    if (!data.leagueIcon.empty()) Find<Image>("leagueIcon").SetSprite(data.leagueIcon);
    Find<Label>("myRankText").SetText(data.rankText);
    Find<Label>("myScoreText").SetText(std::to_string(data.score));
    Find<Label>("ticketCountText").SetText(fmt::format("{}/{}", data.tickets, TicketsPerChallenge));
    ShowCountdown(Find("weekTimerText"), data.weekRemaining, Loc::Get("Common/SeasonEndsIn"),
                  Loc::Get("PvpArena/SeasonEnded"));
    Label& promotion = Find<Label>("promotionText");
    promotion.GetNode().SetActive(data.promoteCount > 0);
    promotion.SetText(Loc::Format("PvpArena/ThoseRankedInTheTop", data.promoteCount));
    Find("lineupButton/badge/improveMark").SetActive(data.showLineupBadge);
    Find("shopButton/badge/improveMark").SetActive(data.showShopBadge);
    Find("emptyState").SetActive(data.rows.empty());
    _board.ShowRows(data.rows);
    Find("ownerRow").SetActive(data.owner.has_value());
    if (data.owner) ShowOwner(*data.owner);
}

// Runs for each showing and for each tick of a climb, which is how the pinned row counts along
// with the flyer.
void PvpArenaPopup::ShowOwner(const PvpArenaStandingRowData& row) {
    _ownerRank = row.rank;
    Node& pinned = Find("ownerRow");
    ShowRankBadge(pinned.Find("rank"), row.rank);
    pinned.Find<Label>("nameText").SetText(row.name);
    pinned.Find<Label>("scoreText").SetText(std::to_string(row.score));
    pinned.Find<Label>("powerText").SetText(row.powerText);
    pinned.Find("avatar").GetOrAdd<AvatarUI>().Show(row.avatarKey);
}

// Climbs from the given row to the rows of the record last shown, so the new standings have to be
// shown first.
void PvpArenaPopup::RevealRank(PvpArenaStandingRowData before) {
    if (!IsShowing()) return;
    // An earlier climb is ended before the board is staged anew, so that two don't move the flyer
    // at once.
    CancelTasks();
    _board.Stage(std::move(before), Data().rows);
    Spawn(_board.PlayClimb());
}

// Puts the table up with no climb. Without a row of the player's own, index 0 is passed on as the
// own index.
void PvpArenaStandingsBoard::ShowRows(std::vector<PvpArenaStandingRowData> rows) {
    const auto own = std::ranges::find_if(rows, &PvpArenaStandingRowData::own);
    const int ownIndex = own == rows.end() ? 0 : static_cast<int>(own - rows.begin());
    // The player's row is one of the list's, and the flyer is only out during a climb. Rows shown anew end any climb,
    // also one that a closed lobby left half way, and the table scrolls again.
    Flyer().SetActive(false);
    // A climb left behind now finds its number out of date, so its guard no longer touches the
    // dragging.
    ++_climbs;
    Rows().SetDraggable(true);
    // Copied before the next line moves the rows away.
    _landed = rows;
    SetupStatic(std::move(rows), ownIndex);
}

// Plays what Stage has set up. The player can't drag the table until the climb ends.
Task<> PvpArenaStandingsBoard::PlayClimb() {
    Rows().SetDraggable(false);
    // The guard remembers its climb's number and frees the table only if that is still the latest.
    // If climb 4 is cut off by climb 5, the guard of 4 finds 5 and leaves the table locked for it.
    const Guard freed([this, climb = ++_climbs] {
        if (climb == _climbs) Rows().SetDraggable(true);
    });
    co_await PlayRevealAsync();
    Flyer().SetActive(false);
    // These rows were copied before the player's row was hidden, so the real row appears as the
    // flyer goes.
    UpdateItems(std::move(_landed));
}

// Prepares a climb from the old standing to the new rows: the flyer takes the old row's look, the
// player's real row is hidden, and the table gets gaps at both places. Without a row of the
// player's own the new rows are simply shown.
void PvpArenaStandingsBoard::Stage(PvpArenaStandingRowData before, std::vector<PvpArenaStandingRowData> after) {
    const auto own = std::ranges::find_if(after, &PvpArenaStandingRowData::own);
    if (own == after.end()) return ShowRows(std::move(after));
    const int newIndex = static_cast<int>(own - after.begin());
    _to = *own;
    // The flyer stands in for the player's row until it has landed.
    _landed = after;
    // Hidden only once _landed has its copy, which keeps the row visible for the landing.
    own->hidden = true;
    _from = before;
    _from.own = true;
    // Sets the pinned row back to the old standing before the first tick of the climb.
    if (onOwnTick) onOwnTick(_from);
    Flyer().SetActive(true);
    BindRow(Flyer(), _from);
    // The row that holds the old rank now, counted past the separators.
    int oldIndex = static_cast<int>(after.size());
    // Counts players only. In a table of two players, a separator and two more players, old rank 4
    // is found at index 4. A rank beyond the table leaves oldIndex at the table's size.
    for (int index = 0, place = 0; index < static_cast<int>(after.size()); ++index) {
        if (after[static_cast<std::size_t>(index)].kind != PvpArenaLeaderboardRowKind::Player) continue;
        if (++place == _from.rank) {
            oldIndex = index;
            break;
        }
    }
    // A player who fell would have the old place above the new one. Raising it to the new index
    // makes the two equal, and the next check then moves the numbers only.
    oldIndex = std::max(oldIndex, newIndex);
    // From rank 8 to rank 5 the distance is 3; a fall gives 0.
    const int distance = std::max(_from.rank - _to.rank, 0);
    if (oldIndex <= newIndex) return SetupNumbersOnly(std::move(after), newIndex, distance);
    // During the climb: the others as they stand now, a gap at the new place and one at the old.
    std::vector<PvpArenaStandingRowData> transition = after;
    transition[static_cast<std::size_t>(newIndex)].hidden = true;
    PvpArenaStandingRowData gap = _from;
    gap.hidden = true;
    // Just under the row that now holds the old rank. For a rank beyond the table, oldIndex + 1
    // would pass the end, so the gap is put last.
    const int oldGapIndex = std::min(oldIndex + 1, static_cast<int>(transition.size()));
    transition.insert(transition.begin() + oldGapIndex, gap);
    // The others' ranks as they were before the climb: the player still held the old place, not the new one.
    int place = 0;
    // Say the player rose from 4 to 2 and the table is now A, player, B, C, D. With the gap put in
    // it reads A, player, B, C, gap, D. Skipping the player's new place, A, B and C get ranks 1, 2
    // and 3, the gap uses up 4, and D gets 5, as they stood before.
    for (int index = 0; index < static_cast<int>(transition.size()); ++index) {
        PvpArenaStandingRowData& row = transition[static_cast<std::size_t>(index)];
        if (row.kind != PvpArenaLeaderboardRowKind::Player || index == newIndex) continue;
        ++place;
        // The old gap takes a place in the count but keeps its own rank.
        if (index != oldGapIndex) row.rank = place;
    }
    SetupReveal(std::move(transition), std::move(after), newIndex, oldGapIndex, false, distance);
}

std::string_view PvpArenaStandingsBoard::TemplateOf(const PvpArenaStandingRowData& item) const {
    switch (item.kind) {
    case PvpArenaLeaderboardRowKind::PromoteSeparator: return "promoteSeparator";
    case PvpArenaLeaderboardRowKind::DemoteSeparator: return "demoteSeparator";
    case PvpArenaLeaderboardRowKind::Player: break;
    }
    return {};
}

// Serves both the list's rows and the flyer, which is bound by hand from Stage.
void PvpArenaStandingsBoard::BindRow(Node& row, const PvpArenaStandingRowData& data) {
    // A separator is drawn by its template alone.
    if (data.kind != PvpArenaLeaderboardRowKind::Player) return;
    // The player's row is the flyer, which lands on its place.
    if (&row != &Flyer()) {
        // Faded rather than switched off, so that a hidden row leaves a gap of its own size. Set
        // both ways because rows are reused.
        row.SetAlpha(data.hidden ? 0 : 1);
        row.Find("ownMark").SetActive(data.own);
    }
    ShowRankBadge(row.Find("rank"), data.hidden ? 0 : data.rank);
    row.Find<Label>("nameText").SetText(data.name);
    row.Find<Label>("scoreText").SetText(data.hidden ? "" : std::to_string(data.score));
    row.Find<Label>("powerText").SetText(data.powerText);
    row.Find("avatar").GetOrAdd<AvatarUI>().Show(data.avatarKey);
    // The flyer is no row of the list, so it gets no listener and no entry in _rankOfRow.
    if (&row == &Flyer()) return;
    // The rank is renewed at each bind and the listener added at the first, so a tap reports the
    // rank the row shows now.
    if (_rankOfRow.insert_or_assign(&row, data.rank).second)
        Listen(row.Find<Button>("standingButton").OnClick, [this, &row] {
            if (onRowTap) onRowTap(_rankOfRow.at(&row));
        });
}

// Counts the flyer and the pinned row together. Halfway from rank 8 to 5 the value is 6.5, which
// rounds to 7, and a score going from 100 to 120 reads 110. The name and the rest come from the
// new row throughout.
void PvpArenaStandingsBoard::OnRevealProgress(float progress) {
    const auto between = [progress](int from, int to) {
        return static_cast<int>(std::lround(static_cast<float>(from) + static_cast<float>(to - from) * progress));
    };
    PvpArenaStandingRowData counted = _to;
    counted.rank = between(_from.rank, _to.rank);
    counted.score = between(_from.score, _to.score);
    ShowRankBadge(Flyer().Find("rank"), counted.rank);
    Flyer().Find<Label>("scoreText").SetText(std::to_string(counted.score));
    if (onOwnTick) onOwnTick(counted);
}

PvpChallengePopup::PvpChallengePopup(Node& node) : PopupBase(node) {
    // The popup has three fixed cards. Each button keeps its own copy of the index, which is also
    // the candidate's place in the record.
    for (int index = 0; index < 3; ++index) {
        OnTap(fmt::format("challengeButton{}", index), [this, index] { Invoke(Data().onChallenge, index); });
        OnTap(fmt::format("avatarButton{}", index), [this, index] { Invoke(Data().onAvatar, index); });
    }
    OnTap("refreshButton", [this] { Invoke(Data().onRefresh); });
}

void PvpChallengePopup::OnShow(const PvpChallengePopupData& data) {
    for (int index = 0; index < 3; ++index) {
        Node& card = Find(fmt::format("candidate{}", index));
        // With two candidates the third card is hidden; candidates past the third are not drawn.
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
    // The label shows the power of the player's own lineup, not a number of medals.
    Find<Label>("medalCountText").SetText(NumberFormatter::ToCompact(data.ownLineupPower));
    Find("refreshFree").SetActive(data.refreshFree);
    Find("refreshPrice").SetActive(!data.refreshFree);
    Find<Label>("refreshPriceText").SetText(Loc::Format("PvpArena/Refresh", data.refreshCost));
}

PvpArenaTicketPurchasePopup::PvpArenaTicketPurchasePopup(Node& node) : PopupBase(node) {
    OnTap("buyButton", [this] { Invoke(Data().onBuy); });
    OnTap("adButton", [this] { Invoke(Data().onWatchAd); });
}

void PvpArenaTicketPurchasePopup::OnShow(const PvpArenaTicketPurchaseData& data) {
    Find<Label>("ticketCountText").SetText(std::to_string(data.tickets));
    Find<Label>("priceText").SetText(std::to_string(data.price));
    // Both stay pressable when used up, to say why nothing comes of a tap.
    Find<Label>("gemChancesText").SetText(Loc::Format("Common/ChancesToday", data.gemChances));
    Find<Label>("adChancesText").SetText(Loc::Format("Common/ChancesToday", data.adChances));
    Find<Button>("buyButton").SetGreyed(data.gemChances <= 0);
    Find<Button>("adButton").SetGreyed(data.adChances <= 0);
}

PvpArenaShopPopup::PvpArenaShopPopup(Node& node) : PopupBase(node), _list(Find<RecyclingList>("itemList")) {}

void PvpArenaShopPopup::OnShow(const PvpArenaShopData& data) {
    Find<Label>("couponText").SetText(std::to_string(data.coupons));
    ShowCountdown(Find("weekTimerText"), data.weekRemaining, Loc::Get("PvpArena/RefreshIn"),
                  Loc::Get("PvpArena/Refreshing"));
    Find("emptyState").SetActive(data.items.empty());
    _list.SetRows(static_cast<int>(data.items.size()), [this](Node& cell, int index) { BindItem(cell, index); });
}

void PvpArenaShopPopup::BindItem(Node& cell, int index) {
    const PvpArenaShopItemData& item = Data().items[static_cast<std::size_t>(index)];
    // The single reward is passed as a span of one, without a copy.
    ShowRewardTiles(cell.Find("rewardSlot"), std::span(&item.reward, 1));
    cell.Find<Label>("titleText").SetText(item.title);
    cell.Find<Label>("priceText").SetText(std::to_string(item.price));
    cell.Find<Label>("remainingText").SetText(Loc::Format("Common/PurchasesLeft", item.remaining));
    cell.Find("soldOut").SetActive(item.remaining <= 0);
    // An item that costs exactly the coupons held stays lit: 50 for 50 can be bought.
    cell.Find<Button>("buyButton").SetGreyed(item.remaining <= 0 || item.price > Data().coupons);
    ListenOnce(*this, _itemOfNode, cell, index, "buyButton", [this](int item) { Invoke(Data().onBuy, item); });
}

// The buttons ask for any quantity they like and leave the limits to SetQuantity.
PvpArenaShopPurchasePopup::PvpArenaShopPurchasePopup(Node& node) : PopupBase(node) {
    OnTap("minusButton", [this] { SetQuantity(_quantity - 1); });
    OnTap("plusButton", [this] { SetQuantity(_quantity + 1); });
    OnTap("maxButton", [this] { SetQuantity(Data().maxQuantity); });
    OnTap("confirmButton", [this] {
        const int quantity = _quantity;
        const auto confirm = Data().onConfirm;
        // The answer owns copies of the callback and the quantity, so it doesn't depend on the
        // popup's state at the time it runs.
        Answer([confirm, quantity] { Invoke(confirm, quantity); });
    });
}

void PvpArenaShopPurchasePopup::OnShow(const PvpArenaShopPurchaseData& data) {
    ShowRewardTiles(Find("rewardSlot"), std::span(&data.reward, 1));
    Find<Label>("purchasesLeftText").SetText(Loc::Format("Common/PurchasesLeft", data.purchasesLeft));
    // Each showing starts again at one, which also draws the price and the confirm button for the
    // new record.
    SetQuantity(1);
}

void PvpArenaShopPurchasePopup::SetQuantity(int quantity) {
    const PvpArenaShopPurchaseData& data = Data();
    // With a maximum of 5, a request for 6 gives 5 and one for 0 gives 1. The inner max keeps the
    // upper bound at 1 or more, as std::clamp needs bounds in order; a maximum of 0 therefore
    // still shows 1.
    _quantity = std::clamp(quantity, 1, std::max(data.maxQuantity, 1));
    Find<Label>("quantityText").SetText(std::to_string(_quantity));
    // Multiplied as 64-bit numbers, so that a large quantity at a high price doesn't overflow an
    // int.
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
    // A fight that moved nothing carries the gain mark: 0 counts as a gain, -1 as a loss.
    row.Find("gainMark").SetActive(data.scoreDelta >= 0);
    row.Find("lossMark").SetActive(data.scoreDelta < 0);
    row.Find("avatar").GetOrAdd<AvatarUI>().Show(data.avatarKey);
    ListenOnce(*this, _rowOfNode, row, index, "profileButton", [this](int fight) { Invoke(Data().onProfile, fight); });
}

// Tabs and arrows only report what was asked for: the board's number, or a step of one league back
// or on. The view changes when a record with the new board or league is shown.
PvpArenaRewardsPopup::PvpArenaRewardsPopup(Node& node) : PopupBase(node), _list(Find<RecyclingList>("tierList")) {
    OnTap("dailyTab", [this] { Invoke(Data().onBoard, 0); });
    OnTap("weeklyTab", [this] { Invoke(Data().onBoard, 1); });
    OnTap("previousLeagueButton", [this] { Invoke(Data().onLeagueStep, -1); });
    OnTap("nextLeagueButton", [this] { Invoke(Data().onLeagueStep, 1); });
}

void PvpArenaRewardsPopup::OnShow(const PvpArenaRewardsData& data) {
    ShowSelected(Find("dailyTab"), data.board == 0);
    ShowSelected(Find("weeklyTab"), data.board == 1);
    Find<Label>("leagueNameText").SetText(data.leagueName);
    if (!data.leagueIcon.empty()) Find<Image>("leagueIcon").SetSprite(data.leagueIcon);
    ShowCountdown(Find("timerText"), data.remaining,
                  Loc::Get(data.board == 0 ? "PvpArena/TodaySRewardsResetIn" : "Common/SeasonEndsIn"),
                  Loc::Get("Common/Finished"));
    // A rank of 0 means the player has none here, and the header is hidden.
    Find("rankHeader").SetActive(data.ownerRank > 0);
    Find<Label>("ownRankText").SetText(Loc::Format("PvpArena/Rank", data.ownerRank));
    Find("emptyState").SetActive(data.tiers.empty());
    _list.SetRows(static_cast<int>(data.tiers.size()), [this](Node& row, int index) {
        // Read from Data() and not from OnShow's parameter, since the list runs this again while
        // scrolling, after OnShow has returned.
        const PvpArenaRewardTierData& tier = Data().tiers[static_cast<std::size_t>(index)];
        row.Find<Label>("rankText").SetText(tier.rankText);
        row.Find("ownMark").SetActive(tier.own);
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

namespace {

// The cards' carousel: a side slot lies this far from the centre, where a card is this small and faint.
constexpr float TravelX = 700;
constexpr float EdgeScale = 0.55f;
constexpr float EdgeAlpha = 0;
constexpr float ScrollSeconds = 0.9f;
constexpr float PunchStrength = 0.35f;
constexpr float PunchSeconds = 0.5f;
constexpr float PunchFrequency = 6;
/// On a promotion the new card bounces this long before it comes to rest.
constexpr float PunchLead = 0.5f;
constexpr float RevealSeconds = 0.3f;
// The message starts this far from its home height and covers the distance as it fades in.
constexpr float MessageRise = 60;
constexpr float PromptPulseSeconds = 0.6f;
// The prompt pulses between this and full alpha.
constexpr float PromptMinAlpha = 0.25f;

} // namespace

PvpArenaLeagueChangePopup::PvpArenaLeagueChangePopup(Node& node)
    : PopupBase(node),
      _oldCard(Find("oldCard")),
      _newCard(Find("newCard")),
      _message(Find("messageText")),
      _prompt(Find("okButton")) {
    // The whole surface and the button act alike: the first tap may skip the sequence, and a tap
    // after its end closes.
    OnTap("tapButton", [this] { OnTapped(); });
    OnTap("okButton", [this] { OnTapped(); });
}

void PvpArenaLeagueChangePopup::OnShow(const PvpArenaLeagueChangeData& data) {
    // Measured once, after a layout pass and before RevealMessage first moves the message.
    // Measured again at a later showing, it could take a displaced height for the home.
    if (!_homeKnown) {
        RebuildLayout(GetNode());
        _messageHomeY = _message.Position().y;
        _homeKnown = true;
    }
    if (!data.oldIcon.empty()) _oldCard.Find<Image>("oldLeagueIcon").SetSprite(data.oldIcon);
    if (!data.newIcon.empty()) _newCard.Find<Image>("newLeagueIcon").SetSprite(data.newIcon);
    _oldCard.Find<Label>("oldLeagueText").SetText(data.oldName);
    _newCard.Find<Label>("newLeagueText").SetText(data.newName);
    _message.GetInChildren<Label>().SetText(data.message);
    // The old sequence has to end before the cards are placed, or its tweens would move them
    // again.
    StopSequence();
    _complete = false;
    _newCard.SetActive(true);
    _newCard.Find("newLeagueText").SetActive(false);
    _newCard.Find("glowPop").SetActive(data.promotion);
    // Without a promotion there is no travel: the new card stands alone in the centre from the
    // start.
    _oldCard.SetActive(data.promotion);
    PlaceCard(_oldCard, 0);
    PlaceCard(_newCard, data.promotion ? TravelX : 0);
    RevealMessage(0);
    _prompt.SetActive(false);
    Spawn(PlaySequence(data.promotion));
}

// Scale and alpha follow from the distance to the centre. At x = 350 the closeness is 0.5, which
// gives a scale of 0.775 and an alpha of 0.5. At 700 or beyond, on either side, the card has scale
// 0.55 and can't be seen.
void PvpArenaLeagueChangePopup::PlaceCard(Node& card, float x) const {
    const float closeness = 1 - std::clamp(std::abs(x) / TravelX, 0.0f, 1.0f);
    card.SetPosition({x, card.Position().y});
    card.SetScale(EdgeScale + closeness * (1 - EdgeScale));
    card.SetAlpha(EdgeAlpha + closeness * (1 - EdgeAlpha));
}

// At 0 the message is clear and 60 from its home height, at 0.5 it is 30 away, and at 1 it rests.
// It relies on the height that OnShow measured.
void PvpArenaLeagueChangePopup::RevealMessage(float progress) {
    _message.SetAlpha(progress);
    _message.SetPosition({_message.Position().x, _messageHomeY - MessageRise * (1 - std::clamp(progress, 0.0f, 1.0f))});
}

// Moves the cards on a promotion, then shows the league's name and the message, and ends in
// Complete. SnapToEnd sets the same final state by hand, so a step added here needs its
// counterpart there.
Task<> PvpArenaLeagueChangePopup::PlaySequence(bool promotion) {
    if (promotion) {
        // The new card reaches its full size while it still moves in, and bounces as it comes to rest.
        const float growShare = ScrollSeconds > PunchLead ? 1 - PunchLead / ScrollSeconds : 1;
        // With these constants the bounce waits 0.9 - 0.5 = 0.4 seconds, and growShare is 1 - 0.5
        // / 0.9, about 0.44 of the progress.
        _punch = Tweens::PunchScale(_newCard, PunchStrength, PunchSeconds, PunchFrequency)
                     .Delayed(std::max(ScrollSeconds - PunchLead, 0.0f))
                     .Unscaled();
        _active = Tweens::Value(GetNode(), 0.0f, 1.0f, ScrollSeconds,
                                [this, growShare](float t) {
                                    const float p = std::clamp(t, 0.0f, 1.0f);
                                    // The old card leaves on the side opposite to the one the new
                                    // card comes from.
                                    PlaceCard(_oldCard, -p * TravelX);
                                    const float x = TravelX * (1 - p);
                                    PlaceCard(_newCard, x);
                                    const float grown = growShare <= 0 ? 1 : std::clamp(t / growShare, 0.0f, 1.0f);
                                    // Has to follow PlaceCard, which sets a scale from the
                                    // distance alone. At a progress of 0.22 that would be about
                                    // 0.65, while the faster growth has the card at about 0.775.
                                    _newCard.SetScale(EdgeScale + grown * (1 - EdgeScale));
                                })
                      .Eased(Ease::InOutCubic)
                      .Unscaled();
        co_await _active;
        // The old card has faded out by now and is switched off until the next promotion.
        _oldCard.SetActive(false);
    } else {
        _punch = Tweens::PunchScale(_newCard, PunchStrength, PunchSeconds, PunchFrequency).Unscaled();
    }
    _newCard.Find("newLeagueText").SetActive(true);
    _active = Tweens::Value(GetNode(), 0.0f, 1.0f, RevealSeconds, [this](float t) { RevealMessage(t); })
                  .Eased(Ease::OutCubic)
                  .Unscaled();
    co_await _active;
    Complete();
}

void PvpArenaLeagueChangePopup::StopSequence() {
    // The task goes first, so that PlaySequence doesn't run on once the tweens it waits for are
    // stopped.
    CancelTasks();
    _active.Stop();
    _punch.Stop();
    _promptPulse.Stop();
}

void PvpArenaLeagueChangePopup::SnapToEnd() {
    StopSequence();
    _oldCard.SetActive(false);
    // Also restores the full scale when the tap cut a bounce short.
    PlaceCard(_newCard, 0);
    _newCard.Find("newLeagueText").SetActive(true);
    RevealMessage(1);
    Complete();
}

// Reached both by a sequence that ran out and by one that was skipped. From here a tap closes the
// popup.
void PvpArenaLeagueChangePopup::Complete() {
    _complete = true;
    _prompt.SetActive(true);
    // Set before the fade starts, so that the pulse swings from this alpha to full and back.
    _prompt.SetAlpha(PromptMinAlpha);
    _promptPulse = Tweens::Fade(_prompt, 1, PromptPulseSeconds).Forever(LoopMode::Yoyo).Unscaled();
}

void PvpArenaLeagueChangePopup::OnTapped() {
    if (_complete) return OnClosePressed();
    SnapToEnd();
}

PvpArenaLineupPopup::PvpArenaLineupPopup(Node& node) : PopupBase(node) {
    for (int index = 0; index < 3; ++index)
        OnTap(fmt::format("slotButton{}", index), [this, index] { Invoke(Data().onSlot, index); });
    OnTap("confirmButton", [this] { Invoke(Data().onConfirm); });
}

// Where the record has its own onClose, that alone runs and the base's closing doesn't, so the
// receiver decides what a close press does.
void PvpArenaLineupPopup::OnClosePressed() {
    if (Data().onClose)
        Data().onClose();
    else
        PopupBase::OnClosePressed();
}

void PvpArenaLineupPopup::OnShow(const PvpArenaLineupData& data) {
    for (int index = 0; index < 3; ++index) {
        Node& slot = Find(fmt::format("slot{}", index));
        // Heroes fill the slots from the front: with two of them, slots 0 and 1 are filled and
        // slot 2 is empty, marked if a hero can be added.
        const bool filled = index < static_cast<int>(data.slots.size());
        slot.Find("filled").SetActive(filled);
        slot.Find("empty").SetActive(!filled);
        // An owned hero is free to take the place.
        slot.Find("empty/badge/improveMark").SetActive(!filled && data.canAdd);
        if (!filled) continue;
        const PvpArenaLineupSlotData& hero = data.slots[static_cast<std::size_t>(index)];
        if (!hero.portrait.empty()) slot.Find<Image>("portrait").SetSprite(hero.portrait);
        slot.Find<Label>("nameText").SetText(hero.name);
        slot.Find<Label>("levelText").SetText(Loc::Format("Common/Lv", hero.level));
    }
    Find<Label>("powerText").SetText(data.powerText);
}

PvpArenaLineupSelectHeroPopup::PvpArenaLineupSelectHeroPopup(Node& node)
    : PopupBase(node), _list(Find<RecyclingList>("heroList")) {
    OnTap("removeButton", [this] { Invoke(Data().onRemove); });
    OnTap("saveButton", [this] { Invoke(Data().onSave); });
}

void PvpArenaLineupSelectHeroPopup::OnShow(const PvpArenaSelectHeroData& data) {
    const PvpArenaLineupSelectHeroHeaderViewData& header = data.header;
    Node& preview = Find("headerPreview");
    preview.Find("filled").SetActive(!header.isEmpty);
    preview.Find("empty").SetActive(header.isEmpty);
    if (!header.portrait.empty()) preview.Find<Image>("portrait").SetSprite(header.portrait);
    Label& name = Find<Label>("heroNameText");
    name.GetNode().SetActive(!header.isEmpty);
    name.SetText(header.name);
    Find("emptyHint").SetActive(header.isEmpty);
    // An empty header shows no level, though its record still carries a number.
    Find<Label>("heroLevelText").SetText(header.isEmpty ? "" : Loc::Format("Common/Lv", header.level));
    Find("starHolder").SetActive(!header.isEmpty);
    ShowHeroStars(Find("starHolder"), header.stars);
    Find<Label>("damageValueText").SetText(header.damageText);
    Find<Label>("hpValueText").SetText(header.hpText);
    Find("removeButton").SetActive(data.showRemoveButton);
    _list.SetRows(static_cast<int>(data.heroes.size()), [this](Node& cell, int index) { BindCell(cell, index); });
}

void PvpArenaLineupSelectHeroPopup::BindCell(Node& cell, int index) {
    const PvpArenaHeroChoiceData& hero = Data().heroes[static_cast<std::size_t>(index)];
    if (!hero.portrait.empty()) cell.Find<Image>("portrait").SetSprite(hero.portrait);
    cell.Find<Label>("nameText").SetText(hero.name);
    cell.Find<Label>("levelText").SetText(hero.locked ? "" : Loc::Format("Common/Lv", hero.level));
    cell.Find("inLineupMark").SetActive(hero.inUse);
    cell.Find("lockedMark").SetActive(hero.locked);
    cell.Find("badge/improveMark").SetActive(hero.showNotification);
    // Set for both cases, because the cell may last have shown a locked hero.
    cell.Find("portrait").SetAlpha(hero.locked ? 0.45f : 1);
    // The cell's index is renewed at each bind, while the listener is added at the first. A tap
    // passes on the index within the heroes of the record shown.
    if (_cellOfNode.insert_or_assign(&cell, index).second)
        Listen(cell.Find<Button>("pickButton").OnClick,
               [this, &cell] { Invoke(Data().onHeroClicked, _cellOfNode.at(&cell)); });
}

} // namespace vg
