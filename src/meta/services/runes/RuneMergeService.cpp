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

constexpr std::string_view Tag = "RUNE_MERGE";

} // namespace

const std::vector<RuneItemData>& RuneMergeService::Owned() const { return _deps.runes.GetData().items; }

int RuneMergeService::RequiredCount(RuneRarity rarity) const {
    return RuneUtil::TryGetMergeRequirement(rarity).value_or(RuneMergeRequirement{}).requiredCount;
}

auto RuneMergeService::KeysOf(const RuneItemData& further) const -> PartnerKeys {
    // A rune only ever takes its equals.
    PartnerKeys keys;
    keys.Add({0, static_cast<int>(further.Rarity), further.RuneId});
    return keys;
}

std::optional<std::string> RuneMergeService::Combine(const Merge& merge) {
    const RuneItemData& base = merge.consumed.front();
    const RuneRarity rarity = GetNextRarity(base.Rarity);
    // The base goes first, then the chosen runes in the order they were chosen. A manual merge that can't take one of
    // them out stops there and makes nothing.
    for (std::size_t i = 0; i < merge.consumed.size(); ++i) {
        const std::string& eaten = merge.consumed[i].RuneGuid;
        if (_deps.runes.RemoveRuneByGuid(eaten) || IsMergeAll(merge)) continue;
        if (i == 0)
            GameLogger::LogError(Tag, "[RuneMergeService] ExecuteMerge FAILED - could not remove base rune {0}", eaten);
        else
            GameLogger::LogError(Tag, "[RuneMergeService] ExecuteMerge FAILED - could not remove selected rune {0}",
                                 eaten);
        return std::nullopt;
    }
    std::string guid = _deps.runes.AddRune(base.RuneId, rarity);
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
    _deps.runes.SetRuneSlotIndex(guid, eaten.EquippedSlotIndex);
}

// Runes of one id and rarity are alike: the first loose one in the save goes on, which is the product only when there
// was none before it.
std::string RuneMergeService::WearerOf(const RuneItemData& product) const {
    for (const RuneItemData& rune : Owned())
        if (!rune.IsEquipped && rune.RuneId == product.RuneId && rune.Rarity == product.Rarity) return rune.RuneGuid;
    return product.RuneGuid;
}

bool RuneMergeService::IsConfigured(const RuneItemData& rune) const {
    return RuneUtil::FindRuneConfig(_deps.tables.database.runes, rune.RuneId) != nullptr;
}

void RuneMergeService::LogStart(const RuneItemData& base, bool started) const {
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
    GameLogger::Log(Tag, "[RuneMergeService] Clear | Was in merge mode: {0} | Selected: {1}", IsInMergeMode(),
                    GetSelectedCount());
}

void RuneMergeService::LogPick(const RuneItemData& rune, PickNote note) const {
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
    const RuneItemData& base = known.front();
    GameLogger::Log(
        Tag, "[RuneMergeService] ExecuteMerge START | Base: {0} ({1}, Equipped: {2}) | Selected: {3} | Result: {4}",
        base.RuneId, EnumName(base.Rarity), base.IsEquipped, selected, EnumName(GetNextRarity(base.Rarity)));
}

void RuneMergeService::LogMerged(const RuneItemData& product) const {
    GameLogger::Log(Tag, "[RuneMergeService] ExecuteMerge SUCCESS | Created: {0} ({1})", product.RuneId,
                    EnumName(product.Rarity));
}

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

void RuneMergeService::LogMergeAllRestored(const MergeAllResult& result) const {
    GameLogger::Log(Tag, "[RuneMergeAll] Completed: {0} merges, highest rarity: {1}", result.totalMerges,
                    EnumName(result.highestRarity));
}

} // namespace vg
