#include "meta/services/runes/RuneMergeService.h"

#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"
#include "base/signals/Router.h"
#include "core/messages/QuestMessages.h"
#include "data/loadout/RuneDataRepo.h"
#include "meta/model/items/RuneUtil.h"
#include "meta/services/runes/RuneAnalytics.h"

namespace vg {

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

std::string RuneMergeService::Combine(const Merge& merge) {
    const RuneItemData& base = merge.consumed.front();
    const RuneRarity rarity = GetNextRarity(base.Rarity);
    for (const RuneItemData& rune : merge.consumed) _deps.runes.RemoveRuneByGuid(rune.RuneGuid);
    std::string guid = _deps.runes.AddRune(base.RuneId, rarity);
    _deps.router.Publish(TrackQuestCommand{ChallengeType::MergeRune, 1});
    _deps.analytics.LogMerge(base.RuneId, rarity, merge.mergeType, merge.consumed.size() - 1);
    return guid;
}

void RuneMergeService::EquipInPlaceOf(const RuneItemData& eaten, const std::string& guid) {
    _deps.runes.SetRuneSlotIndex(guid, eaten.EquippedSlotIndex);
}

void RuneMergeService::LogEquipped(const RuneItemData& product, bool byMergeAll) const {
    if (byMergeAll)
        GameLogger::Log("RUNE_MERGE", "[RuneMergeAll] Restored equipped rune: {0} ({1}) into slot {2}", product.RuneId,
                        EnumName(product.Rarity), product.EquippedSlotIndex);
    else
        GameLogger::Log("RUNE_MERGE", "[RuneMerge] Auto-equipped merged rune: {0} ({1}) into slot {2}", product.RuneId,
                        EnumName(product.Rarity), product.EquippedSlotIndex);
}

void RuneMergeService::LogMergeAll(const MergeAllResult& result) const {
    GameLogger::Log("RUNE_MERGE", "[RuneMergeService] MergeAll complete: {0} merges, highest rarity: {1}",
                    result.totalMerges, EnumName(result.highestRarity));
    if (result.totalMerges > 0)
        GameLogger::Log("RUNE_MERGE", "[RuneMergeAll] Completed: {0} merges, highest rarity: {1}", result.totalMerges,
                        EnumName(result.highestRarity));
}

} // namespace vg
