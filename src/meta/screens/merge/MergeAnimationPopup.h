#pragma once

#include "meta/screens/merge/MergePolicy.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <array>
#include <functional>
#include <string_view>

namespace vg {

class Animator;
class CosmeticRandom;
class Router;

/// The merge to be played back, and how gear and runes differ in its colours and words.
struct MergeAnimationPopupData {
    MergeReport report;
    MergePolicy::Traits traits;
    /// Called once the player closes the machine; dropped, uncalled, when another merge is played first.
    std::function<void()> onComplete = {};
};

/// The merge's own sounds, by their files.
struct MergeSounds {
    static constexpr std::string_view Swallow = "sfx/MergeSwallow";
    static constexpr std::array All{Swallow};
};

/// Celebrates a merge that has already happened: the ingredients whirl into a gate, and the result comes out of it.
class MergeAnimationPopup final : public PopupBase<MergeAnimationPopupData> {
public:
    static constexpr PopupKey Key = "Popup_MergeAnimation";

    struct Deps {
        CosmeticRandom& random;
        Router& router;
    };
    MergeAnimationPopup(Node& node, Deps deps);

    /// Ends the show whenever it is tapped, over or not.
    void OnClosePressed() override;
    void OnBackPressed() override { OnClosePressed(); }

private:
    void OnShow(const MergeAnimationPopupData& data) override;
    void OnHide() override { _show = {}; }
    void OnLateUpdate() override;

    void ShowColors(const MergeAnimationColors& colors, EquipmentRarity rarity);
    std::vector<ItemFace> DrawDecorations(const std::vector<std::vector<ItemFace>>& decorations);
    void FillOrbit(const std::vector<ItemFace>& faces);
    void OnClipEvent(const std::string& event);
    Task<> Play();
    Task<> RevealProducts();

    Deps _deps;
    Animator& _animator;
    Node& _orbit = Find("orbit");
    Node& _products = Find("products");
    Task<> _show;
    std::function<void()> _onComplete;
};

} // namespace vg
