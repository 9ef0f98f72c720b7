#pragma once

#include "data/loadout/EquipmentData.h"
#include "data/loadout/RuneData.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vg {

inline const std::string& GuidOf(const EquipmentItemData& item) { return item.ItemGuid; }
inline const std::string& GuidOf(const RuneItemData& rune) { return rune.RuneGuid; }
inline const std::string& IdOf(const EquipmentItemData& item) { return item.ItemId; }
inline const std::string& IdOf(const RuneItemData& rune) { return rune.RuneId; }

/// Several pieces become one of the next rarity: either those that the player picks around a base piece, or all that
/// can. A merge wears nothing itself: the screen that asked for it puts products back where eaten pieces were worn,
/// with `AutoEquip` and `RestoreWorn`. Gear and runes each supply the policy in the private virtual functions.
template <class Piece> class MergeService {
public:
    using Rarity = decltype(Piece::Rarity);

    struct Outcome {
        std::vector<Piece> consumed; ///< The base piece first.
        Piece product;
        /// The worn piece whose place the product is to take; none when nothing worn went into the merge.
        std::optional<Piece> worn;
    };
    struct MergeAllResult {
        int totalMerges = 0;
        /// Those that were not merged again, the best first.
        std::vector<Piece> products;
        Rarity highestRarity = Rarity::None;
    };

    virtual ~MergeService() = default;

    /// Makes `base` the base piece and drops the selection. At the top of the ladder nothing changes.
    virtual bool TryStartMerge(const Piece& base);
    virtual void Clear();
    bool TrySelectItem(const Piece& piece);
    void DeselectItem(std::string_view guid);
    /// None, with the selection kept, while it is incomplete; none, with it cleared, when some of it is gone.
    /// The product is not worn yet: the caller decides, with `AutoEquip`.
    std::optional<Outcome> ExecuteMerge();
    /// Puts the product of a manual merge where the worn piece that it ate was; nothing when none was worn.
    void AutoEquip(const Outcome& outcome);

    bool IsInMergeMode() const { return _base.has_value(); }
    const std::optional<Piece>& GetBaseItem() const { return _base; }
    bool IsBaseItem(std::string_view guid) const { return _base && GuidOf(*_base) == guid; }
    const std::vector<std::string>& GetSelectedGuids() const { return _selected; }
    bool IsItemSelected(std::string_view guid) const;
    /// Also true for a selected piece, which can be tapped to take it out again.
    bool IsItemSelectable(const Piece& piece) const;
    /// Materials included.
    int GetSelectedCount() const { return static_cast<int>(_selected.size()) + _selectedMaterials; }
    int GetMaxSelections() const { return _base ? RequiredCount(_base->Rarity) - 1 : 0; }
    bool CanMerge() const { return _base && IsSelectionFull(); }
    bool AreSelectedItemsValid() const { return CollectSelection().has_value(); }

    /// What a merge around a base piece looks for among the others, and what each piece answers to as one of them:
    /// the names and rarities that the policy compares. A piece is a partner of a base where one of its keys is the
    /// one that the base looks for.
    struct PartnerKey {
        int kind = 0;
        int rarity = 0;
        std::string_view name;
        bool operator==(const PartnerKey&) const = default;
    };
    /// The keys of one piece; a piece has few.
    struct PartnerKeys {
        std::array<PartnerKey, 3> keys;
        std::size_t count = 0;
        void Add(PartnerKey key) { keys.at(count++) = key; }
        std::span<const PartnerKey> All() const { return std::span(keys).first(count); }
    };

    /// Whether the player owns all that a merge around each of many pieces needs. The owned pieces are counted once,
    /// so that asking of every one of them takes no longer than a pass over them. Good until they change.
    class MergeableCheck {
    public:
        bool operator()(const Piece& piece) const;

    private:
        friend class MergeService;
        explicit MergeableCheck(const MergeService& merges);

        struct Hash {
            std::size_t operator()(const PartnerKey& key) const;
            std::size_t operator()(const std::pair<PartnerKey, std::string_view>& key) const;
        };
        const MergeService& _merges;
        std::unordered_map<PartnerKey, int, Hash> _partners;
        /// Of those, the ones of each guid: no piece is its own partner, nor one that a damaged save holds twice.
        std::unordered_map<std::pair<PartnerKey, std::string_view>, int, Hash> _byGuid;
    };
    MergeableCheck CheckMergeable() const { return MergeableCheck(*this); }
    /// Whether the player owns all that a merge around `piece` needs. For many pieces, `CheckMergeable`.
    bool CanItemBeMerged(const Piece& piece) const { return CheckMergeable()(piece); }
    /// Whether `MergeAll` would do anything. Asked often, by the badges, so it allocates nothing once it has run.
    bool CanMergeAny() const;
    /// Whether some id has `requiredCount` owned pieces of exactly `rarity`, worn or not.
    bool HasMergeableItems(Rarity rarity, int requiredCount) const;
    /// Merges equal pieces in the order of the save, and their products in turn. Worn pieces are eaten like the
    /// others and every product is left unworn, gear at level 1.
    MergeAllResult MergeAll();
    /// After `MergeAll`: each piece worn in `before` (the save as it was just before) whose id has a configuration and
    /// that was eaten gives its place to the best unworn piece of its id, the first of equal ones, if there is one;
    /// then the end of the whole merge-all is told. Gear puts its loadout back by rules of its own.
    virtual void RestoreWorn(const std::vector<Piece>& before, const MergeAllResult& result);

protected:
    enum class PickNote { Refused, AlreadyChosen, Chosen };

    struct Merge {
        std::span<const Piece> consumed; ///< The base piece first.
        int materials = 0;
        /// "manual" or "auto", for analytics.
        std::string_view mergeType;
    };
    static bool IsMergeAll(const Merge& merge) { return merge.mergeType == "auto"; }

    /// Merge-all merges pieces of `mergeAllRarities` only, in that order, and leaves the others alone. Products only
    /// ever climb, so the list goes up the ladder.
    MergeService(std::string_view logTag, std::span<const Rarity> mergeAllRarities)
        : _logTag(logTag), _mergeAllRarities(mergeAllRarities) {}

    bool IsSelectionFull() const { return GetSelectedCount() >= GetMaxSelections(); }
    const Piece* FindOwned(std::string_view guid) const;

    /// Units of the one material that the base piece accepts.
    int _selectedMaterials = 0;

private:
    virtual const std::vector<Piece>& Owned() const = 0;
    /// With the base piece; 0 for a rarity that can't be merged.
    virtual int RequiredCount(Rarity rarity) const = 0;
    /// The key that the further pieces of a merge around `base` have.
    virtual PartnerKey WantedBy(const Piece& base) const = 0;
    virtual PartnerKeys KeysOf(const Piece& further) const = 0;
    bool Accepts(const Piece& base, const Piece& further) const;
    /// How many units the player holds that may stand in for further pieces.
    virtual int OwnedMaterials(const Piece& /*base*/) const { return 0; }
    /// Takes the ingredients out of the save, puts the product in, and returns its guid. None when an ingredient of a
    /// manual merge could not be taken out, which is logged; then nothing is put in.
    virtual std::optional<std::string> Combine(const Merge& merge) = 0;
    /// Tells analytics of a merge that `Combine` made.
    virtual void Report(const Merge& merge) const = 0;
    virtual void EquipInPlaceOf(const Piece& eaten, const std::string& guid) = 0;
    /// The owned piece that goes on after a manual merge: the product itself, unless a kind picks another alike.
    virtual std::string WearerOf(const Piece& product) const { return GuidOf(product); }
    /// Whether the tables describe the piece's id; merge-all puts back only such worn pieces.
    virtual bool IsConfigured(const Piece& piece) const = 0;
    /// Each kind of piece words its own log lines.
    virtual void LogStart(const Piece& base, bool started) const = 0;
    /// Before the selection is dropped.
    virtual void LogClear() const = 0;
    virtual void LogPick(const Piece& piece, PickNote note) const = 0;
    virtual void LogDrop(std::string_view guid, bool removed) const = 0;
    virtual void LogMissing(std::string_view guid, bool isBase) const = 0;
    /// Before the selection is checked: the base as chosen first, then the chosen pieces still owned.
    virtual void LogMergeStart(std::span<const Piece> known, std::size_t selected, int materials) const = 0;
    virtual void LogMerged(const Piece& product) const = 0;
    virtual void LogEquipped(const Piece& product, bool byMergeAll) const = 0;
    virtual void LogMergeAll(const MergeAllResult& result) const = 0;
    /// Once the loadout is put back after a merge-all that merged something.
    virtual void LogMergeAllRestored(const MergeAllResult& result) const = 0;

    std::optional<std::vector<Piece>> CollectSelection() const;
    std::vector<std::vector<Piece>> FindAutomaticMerges(Rarity rarity) const;
    void ReplaceEaten(const Piece& eaten);

    std::string_view _logTag;
    std::span<const Rarity> _mergeAllRarities;
    /// Scratch for `HasMergeableItems`: pieces counted by id, emptied at each call and keeping its room.
    mutable std::vector<std::pair<std::string_view, int>> _countsById;
    std::optional<Piece> _base;
    std::vector<std::string> _selected;
};

extern template class MergeService<EquipmentItemData>;
extern template class MergeService<RuneItemData>;

} // namespace vg
