/*
 * Resolves play on the dice board: a roll is checked, walked cell by cell over the configured
 * layout and paid out, and only then are the new position and the spent die stored. Crossing the
 * start cell opens a new lap and redraws the cell rewards in mid-walk, so the landing that follows
 * pays from the new lap. Progress lives in the data repo, while this object caches the current
 * lap's rewards, which it can rebuild from the stored seed and lap count. Jail throws, the
 * fragment collection and the advert's magic die are separate entries that work on the same
 * record.
 */
#include "liveops/diceboard/ZadireduBoardService.h"

#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"
#include "base/text/StringUtils.h"
#include "core/enums/BaseRarity.h"
#include "core/util/SeededRandomService.h"
#include "data/events/ZadireduBoardDataRepo.h"
#include "liveops/diceboard/ZadireduBoardUtil.h"
#include "liveops/diceboard/ZadireduLiveopsService.h"
#include "liveops/diceboard/ZadireduRewardSources.h"
#include "liveops/events/EventWeightedPick.h"
#include "meta/services/rewards/RewardFactory.h"
#include "meta/services/rewards/RewardGrantService.h"
#include "meta/tutorial/FeatureUnlockService.h"
#include "platform/ads/IAdmonService.h"
#include "platform/analytics/IAnalyticsService.h"

#include <algorithm>

namespace vg {
namespace {

using Util = ZadireduBoardUtil;
constexpr int DieFaces = 6;

// Gives the rarity's name for a Legendary or Mythic reward and an empty view for the rest, which
// the caller takes as nothing to log. Equipment rarity is asked first, so isRune is set only for a
// reward that has a rune rarity and no equipment one.
std::string_view RemarkableRarity(const Reward& reward, bool& isRune) {
    EquipmentBaseRarity base = EquipmentBaseRarity::None;
    isRune = false;
    if (reward.rarity != EquipmentRarity::None)
        base = ToBaseRarity(reward.rarity);
    else if (reward.runeRarity != RuneRarity::None) {
        // The cast goes by number, so the test below relies on Legendary and Mythic having the
        // same values among the rune's base rarities as in EquipmentBaseRarity.
        base = static_cast<EquipmentBaseRarity>(ToBaseRarity(reward.runeRarity));
        isRune = true;
    }
    return base == EquipmentBaseRarity::Legendary || base == EquipmentBaseRarity::Mythic ? EnumName(base)
                                                                                         : std::string_view();
}

} // namespace

const ZadireduEventConfig* ZadireduBoardService::Config() const { return _deps.feature.GetActiveConfig(); }
// The roll and jail paths dereference Config() and Rng() without asking again, so this has to
// cover both pointers and not just the feature's own flag.
bool ZadireduBoardService::IsActive() const { return _deps.feature.IsActive() && Config() && Rng(); }
SeededRandomService* ZadireduBoardService::Rng() const { return _deps.feature.Rng(); }

std::string ZadireduBoardService::ActiveThemeKey() const {
    const ZadireduEventConfig* config = Config();
    return config && !config->themeKey.empty() ? config->themeKey : std::string(ZadireduThemeKeys::Default);
}

// Primal fragments count as plain ones until "Rune" is unlocked. The answer is worked out afresh
// on each call, so an unlock in mid-season changes the fragments shown from then on and the chest
// at the end. Cells of the layout are matched against CellTypeFrag either way.
std::string ZadireduBoardService::EffectiveFragmentType() const {
    const ZadireduEventConfig* config = Config();
    std::string type = config ? config->fragmentType : std::string(Util::CellTypeFrag);
    if (type == Util::CellTypeFragPrimal && !_deps.features.IsFeatureUnlocked("Rune")) type = Util::CellTypeFrag;
    return type;
}

bool ZadireduBoardService::IsPrimalFragment() const { return EffectiveFragmentType() == Util::CellTypeFragPrimal; }

// An override of 1 or more replaces the throw: it still spends a die, is not capped at six and
// draws nothing from the generator. Anything lower means a real throw. A refused roll returns a
// default result and changes nothing.
DiceRollResult ZadireduBoardService::TryRollAndMove(int stepsOverride) {
    if (!IsActive() || _deps.data.GetData().diceCount <= 0) return {};
    // The upper bound is exclusive, so Next(1, 7) gives 1 to 6.
    const int steps = stepsOverride >= 1 ? stepsOverride : Rng()->Next(1, DieFaces + 1);
    return Move(steps, false);
}

DiceRollResult ZadireduBoardService::TryMagicRollAndMove(int selectedSteps) {
    if (!IsActive() || _deps.data.GetData().magicDiceCount <= 0) return {};
    // Checked before Move, so a refused choice costs no magic die.
    if (selectedSteps < 1 || selectedSteps > DieFaces) {
        GameLogger::LogError(Tag, "[Zadiredu] Magic roll of {} refused", selectedSteps);
        return {};
    }
    DiceRollResult result = Move(selectedSteps, true);
    _deps.analytics.LogSpendEvent("eventMagicDie", "veilgate_board_magicDie", 1);
    return result;
}

// Shared by both kinds of roll, which must have checked that the event is active and that a die is
// left. The walk has to come before the landing, since it may redraw the rewards that the landing
// pays from.
DiceRollResult ZadireduBoardService::Move(int steps, bool magic) {
    // WalkPath indexes the layout with the stored position unchecked, so a token that is unplaced
    // or out of range must be put on Start first.
    EnsureValidPosition();
    const ZadireduEventConfig& config = *Config();
    // If PrepareBoard has not run yet, the cache is empty and a reward cell would pay nothing.
    if (!_hasCellRewards) RollCellRewards();

    DiceRollResult result;
    result.Status = DiceRollStatus::Success;
    result.Steps = steps;
    Rewards startRewards;
    int index = WalkPath(config, _deps.data.GetData().playerPosition, steps, result, startRewards);
    // The index goes in by reference, because a veilgate carries the token on to another cell. The
    // landed cell and the stored position are therefore taken from it only after this call.
    Rewards landing = HandleLanding(config, index, result);
    if (!landing.empty() || !startRewards.empty()) {
        // What the landing paid is listed ahead of what crossing Start paid, although Start was
        // granted first.
        landing.insert(landing.end(), startRewards.begin(), startRewards.end());
        result.GrantedRewards = std::move(landing);
    }
    result.LandedCell = config.boardLayout[index];
    result.RewardsRefreshed = result.StartCrossedAtPathIndex >= 0;

    // The dice counts are read after the payouts, so that whatever these have already added is
    // kept. With 5 dice and 2 won on the landing, 7 - 1 = 6 is stored; a count taken before the
    // walk would write 4 and lose the winnings.
    const auto& data = _deps.data.GetData();
    const std::string_view type = result.LandedCell.cellType;
    const CellPosition at = result.LandedCell.position;
    if (magic) {
        _deps.data.UpdateAfterMagicRoll(index, data.magicDiceCount - 1);
        GameLogger::Log(Tag, "[Zadiredu] Magic rolled {}, landed on ({}, {}) ({}), magic dice left: {}", steps, at.x,
                        at.y, type, data.magicDiceCount);
    } else {
        _deps.data.UpdateAfterRoll(index, data.diceCount - 1);
        GameLogger::Log(Tag, "[Zadiredu] Rolled {}, landed on ({}, {}) ({}), dice left: {}", steps, at.x, at.y, type,
                        data.diceCount);
    }
    return result;
}

// Follows the links for the given steps and returns the index where the token stops. Path gets one
// position for each step, without the cell it set out from, so the step number doubles as the
// index into Path: with Start two cells ahead, a roll of 5 sets StartCrossedAtPathIndex to 1. A
// second crossing in one walk would overwrite the first.
int ZadireduBoardService::WalkPath(const ZadireduEventConfig& config, int from, int steps, DiceRollResult& result,
                                   Rewards& startRewards) {
    const auto& layout = config.boardLayout;
    int index = from;
    for (int i = 0; i < steps; ++i) {
        const ZadireduBoardCell& cell = layout[index];
        // A switch diverts only a token that sets out from it. A roll of 3 from the switch takes
        // specialNext once and then two plain links, while a token that merely passes over the
        // switch stays on the plain path.
        const CellPosition link = i == 0 && cell.cellType == Util::CellTypeSwitch ? cell.specialNext : cell.next;
        const int next = Util::FindCellIndex(layout, link);
        if (next < 0) {
            GameLogger::LogError(Tag, "[Zadiredu] Broken link: cell ({}, {}) points to missing ({}, {})",
                                 cell.position.x, cell.position.y, link.x, link.y);
            // The token stays on the last cell that was found, so Path may be shorter than Steps,
            // and the landing is still settled there.
            break;
        }
        index = next;
        result.Path.push_back(link);
        if (layout[index].cellType == Util::CellTypeStart) {
            // On the last step the token lands on Start, where HandleLanding pays the pot out, so
            // the pot must not be raised as well.
            Rewards paid = HandleStart(i == steps - 1);
            startRewards.insert(startRewards.end(), paid.begin(), paid.end());
            result.StartCrossedAtPathIndex = i;
        }
    }
    return index;
}

// Both a pass and a landing pay the entry points, but only a pass adds the same amount to the pot.
// Two passes and then a landing thus pay the entry points three times, plus a pot that was raised
// twice.
ZadireduBoardService::Rewards ZadireduBoardService::HandleStart(bool isLanding) {
    _deps.data.IncrementLapCount();
    // The lap has to be counted before the redraw, which takes its number of passes from lapCount;
    // the other way round the cells would keep the old lap's rewards.
    RollCellRewards();
    if (!isLanding) _deps.data.SetStartTileAmount(_deps.data.GetStartTileAmount() + StartEntryPoints);
    Rewards granted = GrantQueued(Reward::EventPoint(StartEntryPoints));
    GameLogger::Log(Tag, "[Zadiredu] Crossed Start, lap {}, isLanding: {}", _deps.data.GetData().lapCount, isLanding);
    return granted;
}

ZadireduBoardService::Rewards ZadireduBoardService::HandleLanding(const ZadireduEventConfig& config, int& index,
                                                                  DiceRollResult& result) {
    const ZadireduBoardCell& cell = config.boardLayout[index];
    if (cell.cellType == Util::CellTypeJail) {
        // The jail pays nothing by itself. It sets the number of throws that RollJailDice may use,
        // replacing what was left from an earlier stay.
        _deps.data.SetJailAttempts(JailDiceAttempts, 0);
        GameLogger::Log(Tag, "[Zadiredu] Landed in jail, {} attempts available", JailDiceAttempts);
        return {};
    }
    if (cell.cellType == Util::CellTypeVeilgate) return HandleVeilgate(config, index, result);
    if (cell.cellType == Util::CellTypeFrag) return CollectCellReward(cell);
    if (cell.cellType == Util::CellTypeStart) return ClaimStartTileReward();
    // This also takes in cells that hold no reward in this lap, for which it pays nothing.
    return ClaimCellReward(cell);
}

// Walks the token along the gate's road and collects from each cell on it, not just the last. Road
// cells go through CollectCellReward alone, so none of them counts a lap or opens jail throws. The
// caller's index ends on the last cell reached.
ZadireduBoardService::Rewards ZadireduBoardService::HandleVeilgate(const ZadireduEventConfig& config, int& index,
                                                                   DiceRollResult& result) {
    const auto& layout = config.boardLayout;
    const ZadireduBoardCell& gate = layout[index];
    // Set before the link is looked up, so a gate with a missing road still yields a path, though
    // an empty one, and the token stays on the gate.
    result.VeilgateRoadPath.emplace();
    int road = Util::FindCellIndex(layout, gate.specialNext);
    if (road < 0) {
        GameLogger::LogError(Tag, "[Zadiredu] Veilgate at ({}, {}) has missing specialNext ({}, {})", gate.position.x,
                             gate.position.y, gate.specialNext.x, gate.specialNext.y);
        return {};
    }
    Rewards paid;
    // The length counts road cells, the one behind specialNext included: a length of 3 takes that
    // cell and two more by their plain links. A length of 1 or less still takes one cell, because
    // the count is tested after collecting.
    for (int left = gate.veilgateLength;;) {
        index = road;
        result.VeilgateRoadPath->push_back(layout[index].position);
        Rewards cell = CollectCellReward(layout[index]);
        paid.insert(paid.end(), cell.begin(), cell.end());
        if (--left < 1) break;
        road = Util::FindCellIndex(layout, layout[index].next);
        if (road < 0) {
            GameLogger::LogError(
                Tag, "[Zadiredu] Broken link during veilgate walk: cell ({}, {}) points to missing ({}, {})",
                layout[index].position.x, layout[index].position.y, layout[index].next.x, layout[index].next.y);
            // What was collected up to here is still returned, and the token stops on the last
            // cell that was found.
            break;
        }
    }
    return paid;
}

// A fragment cell gives its fragment the first time and its fallback reward on later landings,
// never both at once.
ZadireduBoardService::Rewards ZadireduBoardService::CollectCellReward(const ZadireduBoardCell& cell) {
    Rewards fragment = TryCollectFragment(cell);
    return fragment.empty() ? ClaimCellReward(cell) : fragment;
}

// An empty result means that there was nothing to collect, which sends CollectCellReward on to the
// cell's reward. A collected fragment must therefore return its one entry, even though nothing is
// granted for it.
ZadireduBoardService::Rewards ZadireduBoardService::TryCollectFragment(const ZadireduBoardCell& cell) {
    if (cell.cellType != Util::CellTypeFrag || _deps.data.IsFragmentCollected(cell.position)) return {};
    _deps.data.CollectFragment(cell.position);
    GameLogger::Log(Tag, "[Zadiredu] Fragment collected at ({}, {}), progress: {}/{}", cell.position.x, cell.position.y,
                    _deps.data.GetCollectedFragmentCount(), _totalFragmentCount);
    // Shown on the landing, but not granted: the collected list is the fragment's only record.
    return {_deps.rewards.Create(RewardItem{Util::GetFragmentRewardId(EffectiveFragmentType()), 1})};
}

ZadireduBoardService::Rewards ZadireduBoardService::ClaimCellReward(const ZadireduBoardCell& cell) {
    const RewardItem* item = FindCellReward(cell.position);
    if (!item) return {};
    // The entry stays: landing here again in the same lap pays it again.
    return GrantQueued(_deps.rewards.Create(*item));
}

ZadireduBoardService::Rewards ZadireduBoardService::ClaimStartTileReward() {
    // Read before the reset on the next line, or the player would be paid the starting pot instead
    // of the one built up.
    const int amount = _deps.data.GetStartTileAmount();
    _deps.data.SetStartTileAmount(ZadireduBoardDataRepo::StartingPot);
    Rewards granted = GrantQueued(Reward::EventPoint(amount));
    GameLogger::Log(Tag, "[Zadiredu] Landed on Start, granted {} event points, reset to {}", amount,
                    ZadireduBoardDataRepo::StartingPot);
    return granted;
}

// Queues what Grant returned, not what was asked for, so the queue matches the rewards that were
// really handed out.
ZadireduBoardService::Rewards ZadireduBoardService::GrantQueued(const Reward& reward) {
    Rewards granted = _deps.grants.Grant({reward}, ZadireduRewardSources::ZadireduBoard);
    AccumulateEventRewards(granted);
    return granted;
}

// The queue holds amounts that the player has yet to see come in. Only dice, magic dice and event
// points are counted there; other kinds pass through untouched.
void ZadireduBoardService::AccumulateEventRewards(const Rewards& granted) {
    for (const Reward& reward : granted) {
        if (reward.kind == RewardKind::EventMagicDie)
            _deps.data.AddMagicDiceToQueue(reward.amount);
        else if (reward.kind == RewardKind::EventDie)
            _deps.data.AddDiceToQueue(reward.amount);
        else if (reward.kind == RewardKind::EventPoint)
            _deps.data.AddEventPointsToQueue(reward.amount);
    }
}

// Doubles win the sum of both dice and end the stay: 4 and 4 grant 8 dice and set the attempts to
// 0. A miss grants nothing and uses up one attempt, so 3 left become 2.
JailDiceResult ZadireduBoardService::RollJailDice() {
    // Only from the jail's cell: throws left behind when the token walked on are worth nothing.
    if (!IsInJail()) return {};
    SeededRandomService& rng = *Rng();
    const int a = rng.Next(1, DieFaces + 1);
    const int b = rng.Next(1, DieFaces + 1);
    const bool matched = a == b;
    const int attempts = matched ? 0 : _deps.data.GetData().jailAttemptsRemaining - 1;
    _deps.data.SetJailAttempts(attempts, 2);
    const int granted = matched ? 2 * a : 0;
    // The board shows the dice that doubles win once the player has seen them come in.
    if (granted > 0) {
        // GrantDice does not queue by itself, unlike GrantQueued, so the amount is queued here.
        _deps.data.AddDiceToQueue(granted);
        GrantDice(granted, "veilgate_board_jail");
    }
    GameLogger::Log(Tag, "[Zadiredu] Jail dice: {} & {}, matched: {}, granted: {}, attempts left: {}", a, b, matched,
                    granted, attempts);
    return {a, b, matched, granted};
}

// A true answer also guarantees an active event, a generator and a position inside the layout,
// which RollJailDice relies on. The range test must stay ahead of the lookup in the layout.
bool ZadireduBoardService::IsInJail() const {
    if (!IsActive()) return false;
    const auto& data = _deps.data.GetData();
    const auto& layout = Config()->boardLayout;
    return data.playerPosition >= 0 && data.playerPosition < static_cast<int>(layout.size()) &&
           data.jailAttemptsRemaining > 0 && layout[data.playerPosition].cellType == Util::CellTypeJail;
}

void ZadireduBoardService::EnsureValidPosition() {
    const auto& layout = Config()->boardLayout;
    const int position = _deps.data.GetData().playerPosition;
    if (position >= 0 && position < static_cast<int>(layout.size())) return;
    // A new season's token is placed here for the first time, which is no fault.
    if (position != ZadireduBoardDataRepo::NotPlaced)
        GameLogger::LogError(Tag, "[Zadiredu] Invalid playerPosition {}, resetting to Start", position);
    _deps.data.UpdatePlayerPosition(Util::FindStartCellIndex(layout));
}

// Not a plain getter: it may store a new position, since an unplaced token is put on Start before
// its cell is read.
CellPosition ZadireduBoardService::GetCurrentCellPosition() {
    if (!IsActive()) return {};
    EnsureValidPosition();
    return Config()->boardLayout[_deps.data.GetData().playerPosition].position;
}

// Being const, this does not repair the position. An unplaced token or a missing config gives a
// default position.
CellPosition ZadireduBoardService::GetNextCellPosition() const {
    const ZadireduEventConfig* config = Config();
    const int position = _deps.data.GetData().playerPosition;
    if (!config || position < 0 || position >= static_cast<int>(config->boardLayout.size())) return {};
    return config->boardLayout[position].next;
}

// The total is counted from the layout and not taken from _totalFragmentCount, so the answer does
// not depend on PrepareBoard having run.
bool ZadireduBoardService::HasUnclaimedFragmentReward() const {
    const ZadireduEventConfig* config = Config();
    return config && _deps.data.HasUnclaimedFragmentReward(ZadireduBoardUtil::CountFragmentCells(config->boardLayout));
}

// No value means that there was no chest to claim, which callers can tell apart from a grant that
// returned an empty list.
std::optional<std::vector<Reward>> ZadireduBoardService::ForceClaimFragmentReward() {
    // Only for a collection that is complete: a board without fragment cells, or without a record, earns no chest.
    if (!HasUnclaimedFragmentReward()) return std::nullopt;
    // The claim is recorded ahead of the grant, so a grant that is cut short cannot lead to a
    // second chest.
    _deps.data.ClaimFragmentReward();
    const Reward chest = IsPrimalFragment() ? Reward::PrimalRuneChoiceChest(RuneRarity::Epic, 1)
                                            : Reward::SgradeChoiceChest(EquipmentRarity::Epic, 1);
    Rewards granted = _deps.grants.Grant({chest}, ZadireduRewardSources::ZadireduBoard);
    GameLogger::Log(Tag, "[Zadiredu] Fragment completion reward granted");
    return granted;
}

// Records the missing fragments without granting anything; the chest still has to be claimed
// through ForceClaimFragmentReward. Fragments already collected are skipped, so none is recorded
// twice.
void ZadireduBoardService::CollectAllFragments() {
    const ZadireduEventConfig* config = Config();
    if (!config) return;
    for (const ZadireduBoardCell& cell : config->boardLayout)
        if (cell.cellType == Util::CellTypeFrag && !_deps.data.IsFragmentCollected(cell.position))
            _deps.data.CollectFragment(cell.position);
}

// The flag is asked again after the advert, since two taps may both have started one.
Task<bool> ZadireduBoardService::WatchAdForMagicDie() {
    if (_deps.data.GetData().adWatched) co_return false;
    // An advert that was not completed leaves the flag unset, so the player can try again. The
    // service has to outlive this wait, as its members are used afterwards.
    if (!co_await _deps.ads.ShowRewardedAsync("zadiredu_quest")) co_return false;
    if (_deps.data.GetData().adWatched) co_return false;
    _deps.data.MarkAdWatched();
    GrantMagicDice(1, "veilgate_board_task_ad");
    co_return true;
}

// Grants without queueing, so a caller that wants the dice shown later must queue them itself.
// Zero and negative amounts are ignored.
void ZadireduBoardService::GrantDice(int amount, std::string_view source) {
    if (amount <= 0) return;
    _deps.grants.Grant({Reward::EventDie(amount)}, source);
    GameLogger::Log(Tag, "[Zadiredu] Granted {} dice from {}. Total: {}", amount, source,
                    _deps.data.GetData().diceCount);
}

void ZadireduBoardService::GrantMagicDice(int amount, std::string_view source) {
    if (amount <= 0) return;
    _deps.grants.Grant({Reward::EventMagicDie(amount)}, source);
    GameLogger::Log(Tag, "[Zadiredu] Granted {} magic dice from {}. Total: {}", amount, source,
                    _deps.data.GetData().magicDiceCount);
}

// The pointer leads into _cellRewards and dangles after the next redraw, which clears that list,
// so use it at once and do not keep it.
const RewardItem* ZadireduBoardService::FindCellReward(CellPosition position) const {
    const auto found = std::ranges::find(_cellRewards, position, &std::pair<CellPosition, RewardItem>::first);
    return found == _cellRewards.end() ? nullptr : &found->second;
}

// A cell is described only while the event runs; after its end the record of the last season still stands.
std::pair<std::string, int> ZadireduBoardService::GetTileInfo(CellPosition position) const {
    if (!IsActive()) return {};
    const ZadireduEventConfig* config = Config();
    const int index = Util::FindCellIndex(config->boardLayout, position);
    if (index < 0) return {};
    const std::string& type = config->boardLayout[static_cast<std::size_t>(index)].cellType;
    if (type == Util::CellTypeStart) return {"start", _deps.data.GetStartTileAmount()};
    // Tested before the reward, so a fragment cell is reported by its type even after its fragment
    // is collected and it pays its fallback reward.
    if (type == Util::CellTypeSwitch || type == Util::CellTypeJail || type == Util::CellTypeVeilgate ||
        type == Util::CellTypeFrag)
        return {StringUtils::ToLower(type), 0};
    if (const std::optional<Reward> reward = TryGetCellReward(position))
        return {RewardKindToAnalyticsString(reward->kind, reward->rarity), reward->amount};
    return {};
}

// Choice chests carry their rarity, as in "choice_chest_epic". Kinds without a case of their own
// report the enumerator's name in lower case, so renaming one in RewardKind changes what analytics
// receives.
std::string ZadireduBoardService::RewardKindToAnalyticsString(RewardKind kind, EquipmentRarity rarity) {
    switch (kind) {
    case RewardKind::BasicKey: return "key_basic";
    case RewardKind::BetterKey: return "key_better";
    case RewardKind::SGradeKey: return "key_s_grade";
    case RewardKind::RevivalCoin: return "revival_coin";
    case RewardKind::ChoiceChest: return "choice_chest_" + StringUtils::ToLower(EnumName(rarity));
    case RewardKind::SgradeChoiceChest: return "sgrade_choice_chest_" + StringUtils::ToLower(EnumName(rarity));
    case RewardKind::EventDie: return "eventDie";
    case RewardKind::EventMagicDie: return "eventMagicDie";
    default: return StringUtils::ToLower(EnumName(kind));
    }
}

// Builds the reward for display and grants nothing. No value means either that the rewards have
// not been drawn yet or that this cell has none.
std::optional<Reward> ZadireduBoardService::TryGetCellReward(CellPosition position) const {
    if (!_hasCellRewards) return std::nullopt;
    const RewardItem* item = FindCellReward(position);
    return item ? std::optional(_deps.rewards.Create(*item)) : std::nullopt;
}

// May be called again at will: the redraw replays the same seed and lap, so it gives the same
// rewards. The fragment total kept here serves the progress log.
void ZadireduBoardService::PrepareBoard() {
    const ZadireduEventConfig* config = Config();
    if (!config) return;
    _totalFragmentCount =
        static_cast<int>(std::ranges::count(config->boardLayout, Util::CellTypeFrag, &ZadireduBoardCell::cellType));
    RollCellRewards();
}

void ZadireduBoardService::RollCellRewards() {
    const ZadireduEventConfig* config = Config();
    if (!config) return;
    // The rewards of lap k are the (k + 1)-th pass over the board from the seed, on every device and after every
    // restart. They have a generator of their own, so that the dice never shift them.
    SeededRandomService rng(_deps.data.GetData().seed);
    // Earlier laps are replayed only to bring the generator to the right state, and each pass
    // replaces the one before. With lapCount 2 three passes run and the third one stands. They
    // cannot be skipped by a fixed number of draws, since a cell without a matching row ends its
    // turn early.
    for (int pass = 0; pass <= _deps.data.GetData().lapCount; ++pass) RollCellRewardsOnce(*config, rng);
    _hasCellRewards = true;
}

// Draws follow the order of the layout, and each shifts those after it. Editing the layout or the
// reward tables during a season can therefore change the rewards of cells that were not touched.
void ZadireduBoardService::RollCellRewardsOnce(const ZadireduEventConfig& config, SeededRandomService& rng) {
    _cellRewards.clear();
    for (const ZadireduBoardCell& cell : config.boardLayout) {
        // A fragment cell draws its fallback reward whether or not its fragment is collected, so
        // collecting never shifts the draws of other cells. With no fallback type it gets no
        // entry.
        const std::string& type = cell.cellType == Util::CellTypeFrag ? cell.fallbackCellType : cell.cellType;
        if (type.empty() || Util::IsSpecialCell(type)) continue;
        // The reward comes from two weighted picks: first a category among the rows for this cell
        // type, then a reward among the rows of that category.
        const ZadireduCellReward* category =
            PickWeighted(config.cellRewards, [&](const ZadireduCellReward& row) { return row.cellType == type; }, rng);
        if (!category) continue;
        const ZadireduCategoryReward* pick = PickWeighted(
            config.categoryRewards,
            [&](const ZadireduCategoryReward& row) { return row.rewardCategory == category->rewardCategory; }, rng);
        if (!pick) continue;
        RewardItem item{pick->reward, pick->amount};
        bool isRune = false;
        // Built only to learn the rarity for the log; the cell keeps the plain item, from which
        // ClaimCellReward builds the reward anew. Replayed passes log too, so lines about earlier
        // laps appear again with each redraw.
        const Reward reward = _deps.rewards.Create(item);
        if (const std::string_view rarity = RemarkableRarity(reward, isRune); !rarity.empty())
            GameLogger::Log(Tag, "[Zadiredu] Placed {} {} reward '{}' ({}) on cell ({}, {})", rarity,
                            isRune ? "rune" : "equipment", item.type, EnumName(reward.kind), cell.position.x,
                            cell.position.y);
        // The item is moved from here, so the log above has to read its type first.
        _cellRewards.emplace_back(cell.position, std::move(item));
    }
}

} // namespace vg
