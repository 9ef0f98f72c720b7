/*
 * Fits the shared merge machinery to runes. The public calls go to the inherited `MergeService`,
 * which keeps the manual selection, while the overrides here supply what is particular to runes:
 * which are owned, how many a merge takes, which count as equals, and how the eaten ones are
 * replaced by the new one. The runes themselves live in the repository, which `Combine` and
 * `EquipInPlaceOf` change. Results are then translated into the structs of `IRuneMergeService`.
 */
#include "meta/services/runes/RuneMergeService.h"

#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"
#include "base/signals/Router.h"
#include "config/tables/SheetDatabaseSo.h"
#include "core/messages/QuestMessages.h"
#include "data/loadout/RuneDataRepo.h"
#include "meta/model/items/RarityLadder.h"
#include "meta/model/items/RuneUtil.h"
#include "meta/services/runes/RuneAnalytics.h"

namespace vg {
namespace {

// The constructor in the header passes the same text to the base class, so change both together.
constexpr std::string_view Tag = "RUNE_MERGE";

} // namespace

// The repository named is the one that the service was built over: the player's runes.
bool RuneMergeService::ExecuteMerge(RuneDataRepo& /*repo*/, std::vector<MergedRuneInfo>& consumedRunes,
                                    MergedRuneInfo& resultRune) {
    // Both outputs are emptied before anything can fail, so a false return never leaves the caller
    // with the results of an earlier merge.
    consumedRunes.clear();
    resultRune = {};
    // The qualified call picks the inherited overload without parameters, which does the merge on
    // the current selection.
    const std::optional<Outcome> outcome = MergeService::ExecuteMerge();
    if (!outcome) return false;
    for (const RuneItemData& rune : outcome->consumed)
        consumedRunes.push_back({.RuneId = rune.RuneId, .Rarity = rune.Rarity});
    // The result is to take the slot of the worn rune that went into it, the base before the chosen ones.
    resultRune = {.RuneId = outcome->product.RuneId,
                  .Rarity = outcome->product.Rarity,
                  .ShouldAutoEquip = outcome->worn.has_value(),
                  .EquippedSlotIndex = outcome->worn ? outcome->worn->EquippedSlotIndex : -1};
    return true;
}

// Only the id and rarity of each product are copied, so the fields about wearing keep their
// defaults. Putting worn runes back is a separate step, `RestoreWorn`, which needs the list of
// runes as it was before this call. A caller must therefore copy that list first.
RuneMergeAllResult RuneMergeService::MergeAll() {
    const MergeAllResult made = MergeService::MergeAll();
    RuneMergeAllResult result{.TotalMerges = made.totalMerges, .HighestRarity = made.highestRarity};
    for (const RuneItemData& rune : made.products)
        result.MergedRunes.push_back({.RuneId = rune.RuneId, .Rarity = rune.Rarity});
    return result;
}

void RuneMergeService::RestoreWorn(const std::vector<RuneItemData>& before, const RuneMergeAllResult& result) {
    // The products are left out: the inherited overload gets the totals and the earlier runes, and
    // nothing about the single runes made.
    RestoreWorn(before, MergeAllResult{.totalMerges = result.TotalMerges, .highestRarity = result.HighestRarity});
}

RuneMergeRequirement RuneMergeService::GetRequirement() const {
    const std::optional<RuneItemData>& base = GetBaseItem();
    if (!base) return {};
    // The zeroed requirement comes back by two ways: no base is chosen, or the base's rarity has
    // no requirement.
    return RuneUtil::TryGetMergeRequirement(base->Rarity).value_or(RuneMergeRequirement{});
}

bool RuneMergeService::AreSelectedRunesValid(const RuneDataRepo& /*repo*/) const { return AreSelectedItemsValid(); }

// This is the repository's own list and not a copy. `Combine` removes from it and adds to it, so
// don't hold a reference to one of its elements across a merge.
const std::vector<RuneItemData>& RuneMergeService::Owned() const { return _deps.runes.GetData().items; }

int RuneMergeService::RequiredCount(RuneRarity rarity) const {
    // A rarity that can't be merged has no requirement and so yields the count of a zeroed one.
    return RuneUtil::TryGetMergeRequirement(rarity).value_or(RuneMergeRequirement{}).requiredCount;
}

auto RuneMergeService::KeysOf(const RuneItemData& further) const -> PartnerKeys {
    // A rune only ever takes its equals.
    PartnerKeys keys;
    // Rarity and rune id make two runes equal; the guid stays out, or no two copies would ever
    // match. Two Epic runes of one id share a key, while a Legendary of that id has another.
    // `WantedBy` takes this same key for the base, so a change here alters both sides of the
    // match.
    keys.Add({0, static_cast<int>(further.Rarity), further.RuneId});
    return keys;
}

std::optional<std::string> RuneMergeService::Combine(const Merge& merge) {
    // `base` is read again after the removals, when the new rune is added, so `merge.consumed`
    // must not point into the repository's list.
    const RuneItemData& base = merge.consumed.front();
    const RuneRarity rarity = GetNextRarity(base.Rarity);
    // The base goes first, then the chosen runes in the order they were chosen. A manual merge that can't take one of
    // them out stops there and makes nothing.
    for (std::size_t i = 0; i < merge.consumed.size(); ++i) {
        const std::string& eaten = merge.consumed[i].RuneGuid;
        // In a merge-all, a rune that can't be removed is passed over and the merge carries on
        // with the rest; only a manual merge goes on to the error below.
        if (_deps.runes.RemoveRuneByGuid(eaten) || IsMergeAll(merge)) continue;
        if (i == 0)
            GameLogger::LogError(Tag, "[RuneMergeService] ExecuteMerge FAILED - could not remove base rune {0}", eaten);
        else
            GameLogger::LogError(Tag, "[RuneMergeService] ExecuteMerge FAILED - could not remove selected rune {0}",
                                 eaten);
        return std::nullopt;
    }
    // The new rune keeps the base's id and differs only in rarity. It gets a new guid, which is
    // returned so that the caller can find it.
    std::string guid = _deps.runes.AddRune(base.RuneId, rarity);
    // Counts one for each merge, however many runes it ate, and is reached only once the new rune
    // has been added.
    _deps.router.Publish(TrackQuestCommand{ChallengeType::MergeRune, 1});
    return guid;
}

void RuneMergeService::Report(const Merge& merge) const {
    const RuneItemData& base = merge.consumed.front();
    // The rune that a merge eats besides the base is named once more when there are two of them.
    const bool twoEaten = merge.consumed.size() > 2;
    _deps.analytics.LogMerge(base.RuneId, EnumName(GetNextRarity(base.Rarity)), merge.mergeType, base.RuneId,
                             twoEaten ? std::string_view(base.RuneId) : std::string_view());
}

void RuneMergeService::EquipInPlaceOf(const RuneItemData& eaten, const std::string& guid) {
    // The slot comes from the record of the eaten rune, which still holds it after the rune has
    // left the repository.
    _deps.runes.SetRuneSlotIndex(guid, eaten.EquippedSlotIndex);
}

bool RuneMergeService::IsConfigured(const RuneItemData& rune) const {
    return RuneUtil::FindRuneConfig(_deps.tables.database.runes, rune.RuneId) != nullptr;
}

void RuneMergeService::LogStart(const RuneItemData& base, bool started) const {
    // A refused start names only the rarity, since there is no required count or next step to
    // show.
    if (!started) {
        GameLogger::LogWarning(Tag, "[RuneMergeService] TryStartMerge FAILED - no requirement for {0}",
                               EnumName(base.Rarity));
        return;
    }
    GameLogger::Log(Tag, "[RuneMergeService] TryStartMerge SUCCESS | Rune: {0} ({1}) | Need: {2} | Result: {3}",
                    base.RuneId, EnumName(base.Rarity), RequiredCount(base.Rarity),
                    EnumName(GetNextRarity(base.Rarity)));
}

void RuneMergeService::LogClear() const {
    // Mode and count are read at this moment, so the call has to come before the selection is
    // emptied for the line to tell what was cleared.
    GameLogger::Log(Tag, "[RuneMergeService] Clear | Was in merge mode: {0} | Selected: {1}", IsInMergeMode(),
                    GetSelectedCount());
}

void RuneMergeService::LogPick(const RuneItemData& rune, PickNote note) const {
    // The count is read live as well: the success line includes the rune just chosen only if it
    // was added before this call.
    if (note == PickNote::Refused)
        GameLogger::LogWarning(Tag, "[RuneMergeService] TrySelectRune FAILED - not selectable | Rune: {0} ({1})",
                               rune.RuneId, EnumName(rune.Rarity));
    else if (note == PickNote::AlreadyChosen)
        GameLogger::LogWarning(Tag, "[RuneMergeService] TrySelectRune FAILED - already selected | Rune: {0}",
                               rune.RuneId);
    else
        GameLogger::Log(Tag,
                        "[RuneMergeService] TrySelectRune SUCCESS | Rune: {0} ({1}) | Count: {2}/{3} | CanMerge: {4}",
                        rune.RuneId, EnumName(rune.Rarity), GetSelectedCount(), GetMaxSelections(), CanMerge());
}

void RuneMergeService::LogDrop(std::string_view guid, bool removed) const {
    // `Remaining` is likewise the count at the time of the call, so it is right only once the
    // removal has been tried.
    GameLogger::Log(Tag, "[RuneMergeService] DeselectRune | GUID: {0} | Removed: {1} | Remaining: {2}/{3}", guid,
                    removed, GetSelectedCount(), GetMaxSelections());
}

void RuneMergeService::LogMissing(std::string_view guid, bool isBase) const {
    if (isBase)
        GameLogger::LogWarning(Tag, "[RuneMergeService] Base rune {0} no longer exists", guid);
    else
        GameLogger::LogWarning(Tag, "[RuneMergeService] Selected rune {0} no longer exists", guid);
}

void RuneMergeService::LogMergeStart(std::span<const RuneItemData> known, std::size_t selected, int) const {
    // `known` must hold at least the base, and hold it first. The unnamed last parameter,
    // `materials` in the header, doesn't appear in the line for runes.
    const RuneItemData& base = known.front();
    GameLogger::Log(
        Tag, "[RuneMergeService] ExecuteMerge START | Base: {0} ({1}, Equipped: {2}) | Selected: {3} | Result: {4}",
        base.RuneId, EnumName(base.Rarity), base.IsEquipped, selected, EnumName(GetNextRarity(base.Rarity)));
}

void RuneMergeService::LogMerged(const RuneItemData& product) const {
    GameLogger::Log(Tag, "[RuneMergeService] ExecuteMerge SUCCESS | Created: {0} ({1})", product.RuneId,
                    EnumName(product.Rarity));
}

// `product` has to be read after `EquipInPlaceOf` has set its slot, or the line shows the wrong
// index. The flag only selects the wording, so that the log tells a manual merge from a merge-all.
void RuneMergeService::LogEquipped(const RuneItemData& product, bool byMergeAll) const {
    if (byMergeAll)
        GameLogger::Log(Tag, "[RuneMergeAll] Restored equipped rune: {0} ({1}) into slot {2}", product.RuneId,
                        EnumName(product.Rarity), product.EquippedSlotIndex);
    else
        GameLogger::Log(Tag, "[RuneMerge] Auto-equipped merged rune: {0} ({1}) into slot {2}", product.RuneId,
                        EnumName(product.Rarity), product.EquippedSlotIndex);
}

void RuneMergeService::LogMergeAll(const MergeAllResult& result) const {
    GameLogger::Log(Tag, "[RuneMergeService] MergeAll complete: {0} merges, highest rarity: {1}", result.totalMerges,
                    EnumName(result.highestRarity));
}

// Reports the same totals as `LogMergeAll`, but under the prefix that `LogEquipped` uses for
// restored runes, which keeps the lines of that step together in a search.
void RuneMergeService::LogMergeAllRestored(const MergeAllResult& result) const {
    GameLogger::Log(Tag, "[RuneMergeAll] Completed: {0} merges, highest rarity: {1}", result.totalMerges,
                    EnumName(result.highestRarity));
}

} // namespace vg
