#pragma once

#include "base/Subscription.h"
#include "meta/kit/items/ItemCell.h"
#include "meta/kit/items/ItemDetails.h"
#include "meta/screens/merge/MergeGrid.h"
#include "platform/analytics/UIAnalytics.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vg {

class ChunkedGrid;
class MergeItemViewBase;
struct MergeAnimationColors;

/// A piece, or one unit of a material, that a merge could take.
struct MergeIngredient {
    /// Empty for a material.
    std::string guid = {};
    std::string name;
    ItemFace face;
    CellMarks marks = {};
    // Of a material.
    EquipmentType slot = EquipmentType::Weapon;
    EquipmentBaseRarity rarity = EquipmentBaseRarity::None;
};

/// A piece before and after a merge.
struct MergeUpgrade {
    ItemDetails before;
    ItemDetails after;
    /// Where the result names its own skill, as a rune does, the machine shows just that text, and no line without it.
    std::optional<std::string> resultSkill = {};
};

/// The merge that the base piece calls for.
struct MergePlan {
    MergeUpgrade upgrade;
    int furtherCount = 0;
    /// What each of the further ingredients must be, as a picture and in words.
    ItemFace furtherFace;
    std::string requirement;
    /// The result and the further ingredients are shown without the square of their rarity behind them.
    bool barePreviews = false;
    /// A further socket's picture of what it wants goes once a copy has landed on it, and comes back when the copy
    /// goes; otherwise the pictures stay until the merge ends.
    bool previewsGiveWay = false;
};

/// What the merge machine plays.
struct MergeReport {
    /// What whirls into the gate after a merge by hand.
    std::vector<ItemFace> consumed;
    /// After merging all, some of these whirl instead, drawn at random: for each piece that may be shown, its faces at
    /// the three lowest rarities.
    std::vector<std::vector<ItemFace>> decorations;
    /// The best first.
    std::vector<ItemFace> products;
    EquipmentRarity highestRarity = EquipmentRarity::None;
    bool byHand = false;
    /// After a merge by hand, of a base piece that the tables describe.
    std::optional<MergeUpgrade> upgrade = {};
    /// The panel under the machine shows only with an upgrade to show, where it would otherwise keep the last one.
    bool panelNeedsUpgrade = false;
};

/// Gear or runes, as the merge screens see them.
class MergePolicy {
public:
    /// How the screen logs what the player picks and drops; an empty line isn't logged.
    struct LogWords {
        std::string_view tag;
        std::string_view started;                 ///< id, rarity, pieces needed, result
        std::string_view selected;                ///< id, chosen, needed
        std::string_view selectedMaterial = {};   ///< rarity, slot, chosen, needed
        std::string_view deselected;              ///< id, left, needed
        std::string_view flight = {};             ///< from, to, the flying copy's parent, and their canvases
        std::string_view assigned;                ///< further socket
        std::string_view removed;                 ///< guid
        std::string_view freed;                   ///< further socket
        std::string_view copyTapped;              ///< guid
        std::string_view materialCopyTapped = {}; ///< rarity, slot
        std::string_view sockets = {};            ///< "single" or "double", further ingredients needed
        std::string_view previews = {};           ///< further ingredients needed
        std::string_view monitor = {};            ///< name, stat, before, after
        std::string_view animationMonitor = {};   ///< name, max level before and after, stat, before, after
    };
    /// What is merely different between the two.
    struct Traits {
        const MergeAnimationColors* colors = nullptr;
        std::string_view nothingToMergeKey;
        /// Names for the tap tracker; what is empty isn't reported.
        UIAnalytics::Tap mergeAllTap = {};
        UIAnalytics::Tap claimTap = {};
        LogWords log = {};
        /// Of a copy on the bench, to its cell in the grid.
        float copyScale = 1;
    };

    virtual ~MergePolicy() = default;

    virtual Traits GetTraits() const = 0;
    virtual Subscription SubscribeToChanges(std::function<void()> listener) = 0;
    /// In the order of the grid: what helps most comes first. Runes know no slots.
    virtual std::vector<MergeIngredient> ListIngredients(std::optional<EquipmentType> slotFilter) const = 0;
    /// What fills a merge popup's grid, one for each popup; none where the kind of merge has a popup of its own, which
    /// makes its grid itself.
    virtual std::unique_ptr<MergeGrid> MakeGrid(ChunkedGrid& /*grid*/, MergeGrid::OnTap /*onTap*/) { return nullptr; }
    /// Draws what a further socket still needs on the merge cells of the socket's preview `area`; false where the bench
    /// shows the plan's card there instead.
    virtual bool DrawRequiredPreview(Node& /*area*/) const { return false; }
    /// The bench's copy of the grid's tapped `cell`, made under `parent` and drawn as the cell was when tapped; none
    /// where the bench draws the ingredient on a cell of its own.
    virtual MergeItemViewBase* MakeCopy(const Node& /*cell*/, const MergeIngredient& /*ingredient*/,
                                        Node& /*parent*/) const {
        return nullptr;
    }

    /// Makes it the base piece if there is none, or else adds it to the merge.
    virtual bool TryPick(const MergeIngredient& ingredient) = 0;
    /// Dropping the base piece ends the merge.
    virtual void Drop(const MergeIngredient& ingredient) = 0;
    virtual void Clear() = 0;
    /// A base piece has been picked, and the merge is being put together by hand.
    virtual bool IsInMergeMode() const = 0;
    /// None without a base piece.
    virtual std::optional<MergePlan> GetPlan() const = 0;
    /// Logs what the bench asks for, as a merge starts.
    virtual void LogRequirement(const MergePlan&) const {}
    virtual void ShowResultInfo() const = 0;

    virtual bool CanMerge() const = 0;
    /// Something precious would be eaten.
    virtual bool NeedsConfirmation() const { return false; }
    /// Tells the merge machine what it did; false when nothing merged.
    virtual bool Merge() = 0;

    virtual bool CanMergeAny() const = 0;
    /// Tells the merge machine what it made, when it made something.
    virtual bool MergeAll() = 0;
};

} // namespace vg
