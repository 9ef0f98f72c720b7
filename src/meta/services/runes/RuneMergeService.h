#pragma once

#include "meta/model/items/MergeService.h"
#include "meta/services/runes/IRuneMergeService.h"

namespace vg {

class Router;
class RuneAnalytics;
class RuneDataRepo;
class SheetDatabaseSo;

/// Merges runes, which only ever take their equals. So there is nothing to choose, and merge-all takes every rarity
/// that merges.
/// The merge screens' shared machinery drives it as a `MergeService`; everything else reaches it as the rune merge.
class RuneMergeService final : public MergeService<RuneItemData>, public IRuneMergeService {
public:
    struct Deps {
        RuneDataRepo& runes;
        RuneAnalytics& analytics;
        Router& router;
        SheetDatabaseSo& tables;
    };
    explicit RuneMergeService(Deps deps) : MergeService("RUNE_MERGE", RuneUtil::MergeableRarities), _deps(deps) {}

    using MergeService::ExecuteMerge;
    using MergeService::RestoreWorn;

    bool TryStartMerge(const RuneItemData& rune) override { return MergeService::TryStartMerge(rune); }
    void Clear() override { MergeService::Clear(); }
    bool TrySelectRune(const RuneItemData& rune) override { return TrySelectItem(rune); }
    void DeselectRune(std::string_view runeGuid) override { DeselectItem(runeGuid); }
    bool ExecuteMerge(RuneDataRepo& repo, std::vector<MergedRuneInfo>& consumedRunes,
                      MergedRuneInfo& resultRune) override;
    RuneMergeAllResult MergeAll() override;
    bool IsInMergeMode() const override { return MergeService::IsInMergeMode(); }
    bool IsBaseRune(std::string_view runeGuid) const override { return IsBaseItem(runeGuid); }
    bool IsRuneSelected(std::string_view runeGuid) const override { return IsItemSelected(runeGuid); }
    /// Also true outside merge mode, where nothing is selected of the nothing needed; callers test merge mode too.
    bool CanMerge() const override { return GetSelectedCount() == GetMaxSelections(); }
    bool CanMergeAny() const override { return MergeService::CanMergeAny(); }
    int GetSelectedCount() const override { return MergeService::GetSelectedCount(); }
    int GetMaxSelections() const override { return MergeService::GetMaxSelections(); }
    std::optional<RuneItemData> GetBaseRune() const override { return GetBaseItem(); }
    RuneMergeRequirement GetRequirement() const override;
    bool IsRuneSelectable(const RuneItemData& rune) const override { return IsItemSelectable(rune); }
    bool AreSelectedRunesValid(const RuneDataRepo& repo) const override;
    bool CanRuneBeMerged(const RuneItemData& rune) const override { return CanItemBeMerged(rune); }

    /// After `MergeAll`, as for any merge-all: puts back into their slots the worn runes that it ate.
    void RestoreWorn(const std::vector<RuneItemData>& before, const RuneMergeAllResult& result);

private:
    const std::vector<RuneItemData>& Owned() const override;
    int RequiredCount(RuneRarity rarity) const override;
    PartnerKey WantedBy(const RuneItemData& base) const override { return KeysOf(base).keys[0]; }
    PartnerKeys KeysOf(const RuneItemData& further) const override;
    std::optional<std::string> Combine(const Merge& merge) override;
    void Report(const Merge& merge) const override;
    void EquipInPlaceOf(const RuneItemData& eaten, const std::string& guid) override;
    bool IsConfigured(const RuneItemData& rune) const override;
    void LogStart(const RuneItemData& base, bool started) const override;
    void LogClear() const override;
    void LogPick(const RuneItemData& piece, PickNote note) const override;
    void LogDrop(std::string_view guid, bool removed) const override;
    void LogMissing(std::string_view guid, bool isBase) const override;
    void LogMergeStart(std::span<const RuneItemData> known, std::size_t selected, int materials) const override;
    void LogMerged(const RuneItemData& product) const override;
    void LogEquipped(const RuneItemData& product, bool byMergeAll) const override;
    void LogMergeAll(const MergeAllResult& result) const override;
    void LogMergeAllRestored(const MergeAllResult& result) const override;

    Deps _deps;
};

} // namespace vg
