#pragma once

#include "meta/screens/merge/PieceMergePolicy.h"

namespace vg {

class ItemDescriber;
class ItemFaces;
class PopupLoader;
class Router;
struct MergedRuneInfo;
struct PlayRuneMergeAllAnimationCommand;
class RuneDataRepo;
class RuneMergeService;
struct RuneMergeAnimationRarityColorConfig;
class SheetDatabaseSo;

/// Runes on the merge screens.
class RuneMergePolicy final : public PieceMergePolicy<RuneItemData> {
public:
    struct Deps {
        RuneDataRepo& repo;
        RuneMergeService& merges;
        const SheetDatabaseSo& tables;
        const ItemFaces& faces;
        const ItemDescriber& describer;
        PopupLoader& popups;
        const RuneMergeAnimationRarityColorConfig& colors;
        Router& router;
    };
    explicit RuneMergePolicy(Deps deps);

    Traits GetTraits() const override;
    Subscription SubscribeToChanges(std::function<void()> listener) override;
    std::vector<MergeIngredient> ListIngredients(std::optional<EquipmentType> slotFilter) const override;
    std::optional<MergePlan> GetPlan() const override;
    void ShowResultInfo() const override;
    bool Merge() override;
    bool MergeAll() override;

    /// What the merge machine shows of a merge-all.
    MergeReport Report(const PlayRuneMergeAllAnimationCommand& command) const;
    /// What it shows of a merge by hand.
    MergeReport Report(const std::vector<MergedRuneInfo>& consumed, const MergedRuneInfo& result) const;

private:
    const std::vector<RuneItemData>& Owned() const override;
    ItemFace FaceOf(const RuneItemData& rune) const override;
    std::optional<ItemDetails> Describe(const RuneItemData& rune, RuneRarity rarity) const override;
    std::vector<std::vector<ItemFace>> Decorations() const override;
    bool IsConfigured(std::string_view runeId) const;
    /// Puts the result of a manual merge into the slot that the merge names.
    void AutoEquipMergedRune(const MergedRuneInfo& result);

    Deps _deps;
};

} // namespace vg
