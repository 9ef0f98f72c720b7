#pragma once

#include "base/time/TimeSpan.h"
#include "engine/tween/Tween.h"
#include "meta/model/rewards/RewardItemData.h"
#include "ui/popups/PopupBase.h"
#include "ui/widgets/AnimatedLeaderboard.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// The arena's popups. Each shows one record that its handler fills, and reports its buttons through the callbacks in
// it. Other players' names are drawn as plain text.

namespace vg {

class RecyclingList;

/// A row of the table: a player, or the line under the places that move up, or over those that move down.
enum class PvpArenaLeaderboardRowKind { Player, PromoteSeparator, DemoteSeparator };

struct PvpArenaStandingRowData {
    PvpArenaLeaderboardRowKind kind = PvpArenaLeaderboardRowKind::Player;
    int rank = 0;
    std::string name;
    int score = 0;
    std::string powerText;
    std::string avatarKey;
    bool own = false;
    /// A place kept open while the player's row climbs.
    bool hidden = false;
};

/// The bracket's table, which plays the player's climb after a match: the own row lifts off, the table rolls under
/// it, and it lands at its new place.
class PvpArenaStandingsBoard final : public AnimatedLeaderboard<PvpArenaStandingRowData> {
public:
    using AnimatedLeaderboard::AnimatedLeaderboard;

    /// The rows as they stand, with the player's in sight.
    void ShowRows(std::vector<PvpArenaStandingRowData> rows);
    /// The climb from `before`, the player's row before the match, to where the rows have it now.
    void Stage(PvpArenaStandingRowData before, std::vector<PvpArenaStandingRowData> after);
    /// Plays what `Stage` set up; the player's row then scrolls with the others again. The table can't be dragged
    /// meanwhile, and can again once the climb ends or rows are shown anew.
    Task<> PlayClimb();
    /// Gets the rank of a tapped row.
    std::function<void(int)> onRowTap;
    /// Gets the player's row as it reads at each step of a climb, so that the pinned row counts along with the flyer.
    std::function<void(const PvpArenaStandingRowData&)> onOwnTick;

protected:
    void BindRow(Node& row, const PvpArenaStandingRowData& item) override;
    std::string_view TemplateOf(const PvpArenaStandingRowData& item) const override;
    void OnRevealProgress(float progress) override;

private:
    /// Counts the climbs, so that one that was cancelled doesn't free the table under the climb that followed it.
    int _climbs = 0;
    PvpArenaStandingRowData _from;
    PvpArenaStandingRowData _to;
    /// The rows that the climb ends on, with the player's in sight.
    std::vector<PvpArenaStandingRowData> _landed;
    std::map<const Node*, int> _rankOfRow;
};

struct PvpArenaPopupData {
    std::string leagueName;
    std::string leagueIcon;
    std::string rankText;
    int score = 0;
    int tickets = 0;
    /// Unknown counts as over.
    std::optional<TimeSpan> weekRemaining;
    /// How many at the top move up at the week's end; 0 hides the line.
    int promoteCount = 0;
    bool showLineupBadge = false;
    bool showShopBadge = false;
    std::vector<PvpArenaStandingRowData> rows;
    /// The player's own standing, pinned under the table; none while the player isn't among the standings.
    std::optional<PvpArenaStandingRowData> owner;
    std::function<void()> onChallenge;
    std::function<void()> onAddTickets;
    std::function<void()> onShop;
    std::function<void()> onHistory;
    std::function<void()> onRewards;
    std::function<void()> onLineup;
    std::function<void()> onInfo;
    std::function<void(int)> onProfile;
};

/// The arena's lobby: the league, the tickets, the week's countdown and the bracket's table.
class PvpArenaPopup final : public PopupBase<PvpArenaPopupData> {
public:
    /// What one challenge costs, shown after the tickets held.
    static constexpr int TicketsPerChallenge = 1;

    explicit PvpArenaPopup(Node& node);
    /// The own row climbs from where it stood before the match to where it stands in the record shown.
    void RevealRank(PvpArenaStandingRowData before);

private:
    void OnShow(const PvpArenaPopupData& data) override;
    void ShowOwner(const PvpArenaStandingRowData& row);

    PvpArenaStandingsBoard& _board;
    /// The rank that a tap on the pinned row opens, which follows the row through a climb.
    int _ownerRank = 0;
};

struct PvpChallengeCandidateData {
    std::string name;
    std::string avatarKey;
    int score = 0;
    std::string powerText;
    int winPoints = 0;
    int lossPoints = 0;
};

struct PvpChallengePopupData {
    std::vector<PvpChallengeCandidateData> candidates;
    /// The power of the player's own saved lineup, to set against the rivals'.
    std::int64_t ownLineupPower = 0;
    bool refreshFree = false;
    /// Gems for the next refresh, when none is free.
    int refreshCost = 0;
    std::function<void(int)> onChallenge;
    /// A rival's profile.
    std::function<void(int)> onAvatar;
    std::function<void()> onRefresh;
};

/// The rivals to challenge, with what each fight puts at stake, and a way to draw others.
class PvpChallengePopup final : public PopupBase<PvpChallengePopupData> {
public:
    explicit PvpChallengePopup(Node& node);

private:
    void OnShow(const PvpChallengePopupData& data) override;
};

struct PvpArenaTicketPurchaseData {
    int tickets = 0;
    int price = 0;
    int gemChances = 0;
    int adChances = 0;
    std::function<void()> onBuy;
    std::function<void()> onWatchAd;
};

/// More tickets for today: one for gems, and one a day for an advert.
class PvpArenaTicketPurchasePopup final : public PopupBase<PvpArenaTicketPurchaseData> {
public:
    explicit PvpArenaTicketPurchasePopup(Node& node);

private:
    void OnShow(const PvpArenaTicketPurchaseData& data) override;
};

struct PvpArenaShopItemData {
    RewardItemData reward;
    std::string title;
    int price = 0;
    int remaining = 0;
};

struct PvpArenaShopData {
    std::int64_t coupons = 0;
    /// Until the goods renew, with the week; unknown while the week turns.
    std::optional<TimeSpan> weekRemaining;
    std::vector<PvpArenaShopItemData> items;
    std::function<void(int)> onBuy;
};

/// The week's shop, priced in arena coupons.
class PvpArenaShopPopup final : public PopupBase<PvpArenaShopData> {
public:
    explicit PvpArenaShopPopup(Node& node);

private:
    void OnShow(const PvpArenaShopData& data) override;
    void BindItem(Node& cell, int index);

    RecyclingList& _list;
    std::map<const Node*, int> _itemOfNode;
};

struct PvpArenaShopPurchaseData {
    RewardItemData reward;
    int price = 0;
    int maxQuantity = 1;
    int purchasesLeft = 0;
    std::int64_t coupons = 0;
    std::function<void(int)> onConfirm;
};

/// How many of one shop item to buy.
class PvpArenaShopPurchasePopup final : public PopupBase<PvpArenaShopPurchaseData> {
public:
    explicit PvpArenaShopPurchasePopup(Node& node);

private:
    void OnShow(const PvpArenaShopPurchaseData& data) override;
    void SetQuantity(int quantity);

    int _quantity = 1;
};

struct PvpArenaHistoryRowData {
    bool attacker = false;
    std::string name;
    std::string avatarKey;
    int scoreDelta = 0;
};

struct PvpArenaMatchHistoryData {
    std::vector<PvpArenaHistoryRowData> rows;
    std::function<void(int)> onProfile;
};

/// The week's fights: the player's attacks and the defences against them.
class PvpArenaMatchHistoryPopup final : public PopupBase<PvpArenaMatchHistoryData> {
public:
    explicit PvpArenaMatchHistoryPopup(Node& node);

private:
    void OnShow(const PvpArenaMatchHistoryData& data) override;
    void BindRow(Node& row, int index);

    RecyclingList& _list;
    std::map<const Node*, int> _rowOfNode;
};

struct PvpArenaRewardTierData {
    std::string rankText;
    std::vector<RewardItemData> rewards;
    /// The player's place falls in it, in their own league.
    bool own = false;
};

struct PvpArenaRewardsData {
    /// 0 the day's, 1 the week's.
    int board = 0;
    std::string leagueName;
    std::string leagueIcon;
    std::optional<TimeSpan> remaining;
    std::vector<PvpArenaRewardTierData> tiers;
    /// The player's place in their own bracket, whichever league is shown; 0 or less when unranked.
    int ownerRank = 0;
    std::function<void(int)> onBoard;
    /// -1 or +1.
    std::function<void(int)> onLeagueStep;
};

/// What each band of ranks is paid, for the day and for the week, in every league.
class PvpArenaRewardsPopup final : public PopupBase<PvpArenaRewardsData> {
public:
    explicit PvpArenaRewardsPopup(Node& node);

private:
    void OnShow(const PvpArenaRewardsData& data) override;

    RecyclingList& _list;
};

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

struct PvpArenaLeagueChangeData {
    std::string oldIcon;
    std::string newIcon;
    std::string oldName;
    std::string newName;
    bool promotion = false;
    /// Rich text: the league's name is ours.
    std::string message;
};

/// The league that a new week seated the player in. On a promotion the old card slides away to the left as the new
/// one comes in from the right; otherwise the new card alone bounces. Its name and a message follow. A tap skips to
/// the end, and the next one closes.
class PvpArenaLeagueChangePopup final : public PopupBase<PvpArenaLeagueChangeData> {
public:
    explicit PvpArenaLeagueChangePopup(Node& node);

private:
    void OnShow(const PvpArenaLeagueChangeData& data) override;
    Task<> PlaySequence(bool promotion);
    /// A card `x` from the centre: smaller and fainter towards the sides.
    void PlaceCard(Node& card, float x) const;
    void RevealMessage(float progress);
    void StopSequence();
    void SnapToEnd();
    void Complete();
    void OnTapped();

    Tween _active;
    Tween _punch;
    Tween _promptPulse;
    Node& _oldCard;
    Node& _newCard;
    Node& _message;
    Node& _prompt;
    float _messageHomeY = 0;
    bool _homeKnown = false;
    bool _complete = false;
};

struct PvpArenaLineupSlotData {
    std::string heroId;
    std::string portrait;
    std::string name;
    int level = 0;
};

struct PvpArenaLineupData {
    std::vector<PvpArenaLineupSlotData> slots; ///< Up to three, leader first.
    std::string powerText;
    bool canAdd = false;
    std::function<void(int)> onSlot;
    std::function<void()> onConfirm;
    std::function<void()> onClose;
};

/// The three heroes that fight for the player, leader first, edited on a copy until confirmed.
class PvpArenaLineupPopup final : public PopupBase<PvpArenaLineupData> {
public:
    explicit PvpArenaLineupPopup(Node& node);
    /// The handler decides, as changes may be lost.
    void OnClosePressed() override;

private:
    void OnShow(const PvpArenaLineupData& data) override;
};

struct PvpArenaHeroChoiceData {
    std::string portrait;
    std::string name;
    int level = 0;
    /// Stands in another slot of the lineup being edited; choosing it swaps the two.
    bool inUse = false;
    bool locked = false;
    /// Owned, free, and the slot being filled is empty.
    bool showNotification = false;
};

/// The hero chosen for the slot, above the grid; empty when the slot is to be left free.
struct PvpArenaLineupSelectHeroHeaderViewData {
    bool isEmpty = true;
    std::string portrait;
    std::string name;
    int level = 0;
    int stars = 0;
    std::string damageText = "-";
    std::string hpText = "-";
};

struct PvpArenaSelectHeroData {
    PvpArenaLineupSelectHeroHeaderViewData header;
    std::vector<PvpArenaHeroChoiceData> heroes;
    /// Whether the chosen hero may leave the slot: never the lineup's only one.
    bool showRemoveButton = false;
    /// A hero of the grid was tapped, by its place in the grid.
    std::function<void(int)> onHeroClicked;
    std::function<void()> onRemove;
    std::function<void()> onSave;
};

/// Every hero, one of which goes into a slot of the lineup: a tap puts a hero in the header, and saving puts the
/// header's hero in the slot. Those not yet owned are shown locked.
class PvpArenaLineupSelectHeroPopup final : public PopupBase<PvpArenaSelectHeroData> {
public:
    explicit PvpArenaLineupSelectHeroPopup(Node& node);

private:
    void OnShow(const PvpArenaSelectHeroData& data) override;
    void BindCell(Node& cell, int index);

    RecyclingList& _list;
    std::map<const Node*, int> _cellOfNode;
};

} // namespace vg
