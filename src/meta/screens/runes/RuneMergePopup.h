#pragma once

#include "meta/screens/merge/MergePopup.h"
#include "meta/screens/runes/IRuneMergeStateProvider.h"
#include "ui/popups/PopupKey.h"

namespace vg {

class IRuneMergeService;
class ItemFaces;
class RequiredRuneController;
class RuneMergePolicy;
class SheetDatabaseSo;
struct RuneVisualConfig;

/// The merge popup dressed for runes: its grid of runes asks it what each rune's state is, which it answers from the
/// rune merge at hand; it names on its requirements panel the runes that the base still needs, and draws the grid anew
/// whenever a chosen rune's copy lands on its socket.
class RuneMergePopup final : public MergePopup, public IRuneMergeStateProvider {
public:
    static constexpr PopupKey Key = "Popup_RuneMerge";

    struct Deps {
        const EquipmentVisualConfig& visuals;
        SpriteLibrary& sprites;
        PopupLoader& popups;
        IRuneMergeService& merges;
        const RuneVisualConfig& runeVisuals;
        const SheetDatabaseSo& tables;
        const RuneMergePolicy& policy;
        const ItemFaces& faces;
    };
    RuneMergePopup(Node& node, Deps deps);

    // Each is false while the popup holds no merge service, that is while it isn't showing.
    bool IsInMergeMode() const override;
    bool IsBaseItem(std::string_view runeGuid) const override;
    bool IsSelected(std::string_view runeGuid) const override;
    bool IsSelectable(const RuneItemData& rune) const override;
    bool CanBeMerged(const RuneItemData& rune) const override;

private:
    void OnShow(const MergePopupData& data) override;
    void OnHide() override;
    void OnMergeStarted(const MergePlan& plan) override;
    /// The rune grid, which asks the popup what each rune's state is.
    std::unique_ptr<MergeGrid> MakeGrid(ChunkedGrid& grid, MergeGrid::OnTap onTap) override;

    Deps _runeDeps;
    RequiredRuneController& _requiredRuneController;
    /// From one showing to its hiding.
    IRuneMergeService* _mergeService = nullptr;
};

} // namespace vg
