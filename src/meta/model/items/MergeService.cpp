/*
 * Runs merges for gear and runes alike, by hand or all at once. By hand, a base piece is chosen,
 * further pieces are added by guid, and ExecuteMerge looks them all up again among the owned
 * pieces before it combines them; AutoEquip can then use its outcome. Merge-all skips the
 * selection and groups owned pieces by id and rarity, and RestoreWorn afterwards refills what it
 * ate from worn gear. Which pieces fit together by hand is decided by matching the key a base
 * wants against the keys a further piece offers.
 */
#include "meta/model/items/MergeService.h"

#include "base/containers/OrderedMap.h"
#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"
#include "meta/model/items/RarityLadder.h"
#include "meta/model/items/SortByKey.h"

#include <algorithm>
#include <unordered_set>

namespace vg {

// A rarity with a required count of 0 can't be merged; the refusal leaves an earlier base and its
// selection untouched. Success drops the earlier selection, which was made for another base.
template <class Piece> bool MergeService<Piece>::TryStartMerge(const Piece& base) {
    if (RequiredCount(base.Rarity) == 0) {
        LogStart(base, false);
        return false;
    }
    // Copied first, as it may be the base piece itself.
    Piece copy = base;
    _selected.clear();
    _selectedMaterials = 0;
    _base = std::move(copy);
    LogStart(*_base, true);
    return true;
}

template <class Piece> void MergeService<Piece>::Clear() {
    // Logged before the reset, while the selection is still there to be told.
    LogClear();
    _base.reset();
    _selected.clear();
    _selectedMaterials = 0;
}

template <class Piece> bool MergeService<Piece>::TrySelectItem(const Piece& piece) {
    // IsItemSelectable also says yes to a chosen piece, so this separate test is what keeps a guid
    // from being added twice.
    if (IsItemSelected(GuidOf(piece)) || !IsItemSelectable(piece)) {
        LogPick(piece, IsItemSelected(GuidOf(piece)) ? PickNote::AlreadyChosen : PickNote::Refused);
        return false;
    }
    _selected.push_back(GuidOf(piece));
    LogPick(piece, PickNote::Chosen);
    return true;
}

template <class Piece> void MergeService<Piece>::DeselectItem(std::string_view guid) {
    const auto found = std::ranges::find(_selected, guid);
    const bool removed = found != _selected.end();
    if (removed) _selected.erase(found);
    LogDrop(guid, removed);
}

template <class Piece> bool MergeService<Piece>::IsItemSelected(std::string_view guid) const {
    return std::ranges::count(_selected, guid) > 0;
}

// A piece already chosen stays selectable even when the selection is full; a new one needs a free
// place and must fit the base. The base itself never counts as a further piece.
template <class Piece> bool MergeService<Piece>::IsItemSelectable(const Piece& piece) const {
    if (!_base || IsBaseItem(GuidOf(piece))) return false;
    return IsItemSelected(GuidOf(piece)) || (!IsSelectionFull() && Accepts(*_base, piece));
}

// What remains after a failure differs: if CanMerge refuses or Combine fails, the selection is
// kept, but if the chosen pieces no longer make up the merge, it is cleared.
template <class Piece> auto MergeService<Piece>::ExecuteMerge() -> std::optional<Outcome> {
    if (!CanMerge()) return std::nullopt;
    // The start is told before anything is checked: the base as it was chosen, and the chosen pieces still owned.
    std::vector<Piece> known{*_base};
    for (const std::string& guid : _selected)
        if (const Piece* piece = FindOwned(guid)) known.push_back(*piece);
    LogMergeStart(known, _selected.size(), _selectedMaterials);

    const std::optional<std::vector<Piece>> consumed = CollectSelection();
    const int materials = _selectedMaterials;
    if (!consumed) {
        Clear();
        return std::nullopt;
    }

    // The base first, then the further pieces, each as it is worn now: a piece put on or taken off since it was
    // chosen would otherwise leave its slot empty or fill a slot twice.
    std::optional<Piece> worn;
    // As the base comes first, its worn state wins over that of a further piece when several are
    // worn.
    if (const auto first = std::ranges::find_if(*consumed, &Piece::IsEquipped); first != consumed->end()) worn = *first;

    const Merge merge{.consumed = *consumed, .materials = materials, .mergeType = "manual"};
    const std::optional<std::string> guid = Combine(merge);
    if (!guid) return std::nullopt;
    // Combine must return the guid of a piece that is in the owned list by now. The product is
    // copied, so the outcome doesn't depend on later changes of that list.
    const Piece product = *FindOwned(*guid);
    LogMerged(product);
    Report(merge);
    Clear();
    return Outcome{*consumed, product, std::move(worn)};
}

// Does nothing if no ingredient was worn or the product has since left the owned list. The wearer
// is looked up again after the change, so the log gets its present state.
template <class Piece> void MergeService<Piece>::AutoEquip(const Outcome& outcome) {
    if (!outcome.worn || !FindOwned(GuidOf(outcome.product))) return;
    const std::string guid = WearerOf(outcome.product);
    EquipInPlaceOf(*outcome.worn, guid);
    LogEquipped(*FindOwned(guid), false);
}

// A further piece may offer several keys, while a base wants exactly one; a single match is
// enough.
template <class Piece> bool MergeService<Piece>::Accepts(const Piece& base, const Piece& further) const {
    return std::ranges::count(KeysOf(further).All(), WantedBy(base)) > 0;
}

// The shifts put small kind and rarity values on different bits, so kind 1 with rarity 2 doesn't
// hash like kind 2 with rarity 1.
template <class Piece> std::size_t MergeService<Piece>::MergeableCheck::Hash::operator()(const PartnerKey& key) const {
    return std::hash<std::string_view>()(key.name) ^ (static_cast<std::size_t>(key.kind) << 8U) ^
           (static_cast<std::size_t>(key.rarity) << 16U);
}

template <class Piece>
std::size_t
MergeService<Piece>::MergeableCheck::Hash::operator()(const std::pair<PartnerKey, std::string_view>& key) const {
    // The factor keeps a name and an equal guid from cancelling each other out in the XOR.
    return (*this)(key.first) * 31U ^ std::hash<std::string_view>()(key.second);
}

// Counts partners once, so that asking about many pieces needs no further pass over the list for
// each. The counts are a snapshot and the guids are views, so build a new check after any change
// to the owned pieces.
template <class Piece>
MergeService<Piece>::MergeableCheck::MergeableCheck(const MergeService& merges) : _merges(merges) {
    for (const Piece& piece : merges.Owned()) {
        const PartnerKeys keys = merges.KeysOf(piece);
        for (const PartnerKey& key : keys.All()) {
            ++_partners[key];
            ++_byGuid[{key, GuidOf(piece)}];
        }
    }
}

// The piece itself counts as 1 and must not be its own partner. With 3 required and 3 owned pieces
// under the wanted key, itself among them, 2 are further pieces and 1 + 2 is enough. Entries under
// its guid are taken off only if it offers the key that it wants.
template <class Piece> bool MergeService<Piece>::MergeableCheck::operator()(const Piece& piece) const {
    const int required = _merges.RequiredCount(piece.Rarity);
    if (required == 0) return false;
    const PartnerKey wanted = _merges.WantedBy(piece);
    const auto partners = _partners.find(wanted);
    // Without partners, materials alone may do: 1 + 2 reaches a requirement of 3.
    if (partners == _partners.end()) return 1 + _merges.OwnedMaterials(piece) >= required;
    const auto same = _byGuid.find({wanted, GuidOf(piece)});
    const int further = partners->second - (same == _byGuid.end() ? 0 : same->second);
    return 1 + further + _merges.OwnedMaterials(piece) >= required;
}

// Looks only for what merge-all could do, equal pieces of the same id and rarity; a merge that
// needs materials doesn't count here.
template <class Piece> bool MergeService<Piece>::CanMergeAny() const {
    for (const Rarity rarity : _mergeAllRarities)
        if (HasMergeableItems(rarity, RequiredCount(rarity))) return true;
    return false;
}

template <class Piece> bool MergeService<Piece>::HasMergeableItems(Rarity rarity, int requiredCount) const {
    // Without this, a count of 0 would be met by the first piece of the rarity.
    if (requiredCount <= 0) return false;
    // The list is a member reused between calls, so two calls on one service must not overlap.
    _countsById.clear();
    for (const Piece& piece : Owned()) {
        if (piece.Rarity != rarity) continue;
        const std::string_view id = IdOf(piece);
        auto counted = std::ranges::find(_countsById, id, &std::pair<std::string_view, int>::first);
        if (counted == _countsById.end()) counted = _countsById.insert(_countsById.end(), {id, 0});
        if (++counted->second >= requiredCount) return true;
    }
    return false;
}

// Ingredients for a rarity are gathered only when its turn comes, so products of lower rarities
// can be used again. They are copies, which lets Combine change the owned list during the loop. A
// merge that fails is skipped and the others go on.
template <class Piece> auto MergeService<Piece>::MergeAll() -> MergeAllResult {
    MergeAllResult result;
    std::unordered_set<std::string> made;
    // Products only ever climb, so one pass up the ladder leaves nothing to merge.
    for (const Rarity rarity : _mergeAllRarities)
        for (const std::vector<Piece>& consumed : FindAutomaticMerges(rarity)) {
            const Merge merge{.consumed = consumed, .mergeType = "auto"};
            const std::optional<std::string> guid = Combine(merge);
            if (!guid) continue;
            made.insert(*guid);
            Report(merge);
        }
    // Counts distinct product guids, so merges whose products share a guid count once. A product
    // eaten further up still counts here but is missing from the products below.
    result.totalMerges = static_cast<int>(made.size());

    for (const Piece& piece : Owned())
        if (made.contains(GuidOf(piece))) result.products.push_back(piece);
    // The best piece must come first, as the highest rarity is read from the front. A piece type
    // without a Level is sorted by rarity alone.
    SortByKey(result.products, [](const Piece& piece) {
        if constexpr (requires { piece.Level; })
            return std::pair(HighFirst(piece.Rarity), HighFirst(piece.Level));
        else
            return HighFirst(piece.Rarity);
    });
    if (!result.products.empty()) result.highestRarity = result.products.front().Rarity;

    LogMergeAll(result);
    return result;
}

// Needs a copy of the owned pieces taken before MergeAll. A piece that was worn then and whose
// guid is gone now counts as eaten.
template <class Piece>
void MergeService<Piece>::RestoreWorn(const std::vector<Piece>& before, const MergeAllResult& result) {
    std::unordered_set<std::string> kept;
    for (const Piece& piece : Owned()) kept.insert(GuidOf(piece));
    for (const Piece& piece : before)
        if (piece.IsEquipped && IsConfigured(piece) && !kept.contains(GuidOf(piece))) ReplaceEaten(piece);
    if (result.totalMerges > 0) LogMergeAllRestored(result);
}

// The pointer leads into the owned list, so use it or copy the piece before that list changes.
template <class Piece> const Piece* MergeService<Piece>::FindOwned(std::string_view guid) const {
    for (const Piece& piece : Owned())
        if (GuidOf(piece) == guid) return &piece;
    return nullptr;
}

/// The base piece and the selected ones as they are now, if they still make the merge that was started.
template <class Piece> std::optional<std::vector<Piece>> MergeService<Piece>::CollectSelection() const {
    const Piece* base = _base ? FindOwned(GuidOf(*_base)) : nullptr;
    if (_base && !base) LogMissing(GuidOf(*_base), true);
    // The rarity must still be the one the merge was started with, because the required count and
    // the wanted partners depend on it.
    if (!base || base->Rarity != _base->Rarity || OwnedMaterials(*base) < _selectedMaterials) return std::nullopt;

    std::vector<Piece> pieces{*base};
    for (const std::string& guid : _selected) {
        const Piece* piece = FindOwned(guid);
        if (!piece) LogMissing(guid, false);
        if (!piece || !Accepts(*base, *piece)) return std::nullopt;
        pieces.push_back(*piece);
    }
    return pieces;
}

/// The ingredients of each merge, id by id in the order in which the save first names them.
template <class Piece> std::vector<std::vector<Piece>> MergeService<Piece>::FindAutomaticMerges(Rarity rarity) const {
    OrderedMap<std::string_view, std::vector<const Piece*>> groups;
    for (const Piece& piece : Owned())
        if (piece.Rarity == rarity) groups[IdOf(piece)].push_back(&piece);

    // Must be above 0, or the loop below would never move on; merge-all may therefore list only
    // rarities that can be merged.
    const auto required = static_cast<std::size_t>(RequiredCount(rarity));
    std::vector<std::vector<Piece>> merges;
    for (const auto& [id, group] : groups) {
        // Takes full sets only: 7 pieces with 3 required make two merges, and the seventh is left
        // over.
        for (std::size_t first = 0; first + required <= group.size(); first += required) {
            std::vector<Piece>& merge = merges.emplace_back();
            for (const Piece* piece : std::span(group).subspan(first, required)) merge.push_back(*piece);
        }
    }
    return merges;
}

// Picks the unworn piece of the same id with the highest rarity, and the first in list order on a
// tie; level plays no part. Without a candidate nothing is put on.
template <class Piece> void MergeService<Piece>::ReplaceEaten(const Piece& eaten) {
    const Piece* best = nullptr;
    for (const Piece& piece : Owned()) {
        if (piece.IsEquipped || IdOf(piece) != IdOf(eaten)) continue;
        if (!best || piece.Rarity > best->Rarity) best = &piece;
    }
    if (!best) return;
    // Copied out because best points into the owned list, which equipping may change.
    const std::string guid(GuidOf(*best));
    EquipInPlaceOf(eaten, guid);
    LogEquipped(*FindOwned(guid), true);
}

// The method bodies are only visible here, so each piece type needs its instantiation in this
// place to link elsewhere.
template class MergeService<EquipmentItemData>;
template class MergeService<RuneItemData>;

} // namespace vg
