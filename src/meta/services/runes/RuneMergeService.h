#pragma once

#include "meta/model/items/MergeService.h"

namespace vg {

class Router;
class RuneAnalytics;
class RuneDataRepo;
class SheetDatabaseSo;

/// Merges runes, which only ever take their equals. So there is nothing to choose, and merge-all goes up to Mythic.
class RuneMergeService final : public MergeService<RuneItemData> {
public:
    struct Deps {
        RuneDataRepo& runes;
        RuneAnalytics& analytics;
        Router& router;
        SheetDatabaseSo& tables;
    };
    explicit RuneMergeService(Deps deps) : MergeService("RUNE_MERGE", RuneRarity::Mythic), _deps(deps) {}

private:
    const std::vector<RuneItemData>& Owned() const override;
    int RequiredCount(RuneRarity rarity) const override;
    PartnerKey WantedBy(const RuneItemData& base) const override { return KeysOf(base).keys[0]; }
    PartnerKeys KeysOf(const RuneItemData& further) const override;
    std::optional<std::string> Combine(const Merge& merge) override;
    void Report(const Merge& merge) const override;
    void EquipInPlaceOf(const RuneItemData& eaten, const std::string& guid) override;
    std::string WearerOf(const RuneItemData& product) const override;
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
