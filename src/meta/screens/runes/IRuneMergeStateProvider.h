#pragma once

#include <string_view>

namespace vg {

struct RuneItemData;

/// What the rune merge grid asks of the merge at hand, to draw each rune's cell.
class IRuneMergeStateProvider {
public:
    virtual ~IRuneMergeStateProvider() = default;

    /// A base rune has been picked.
    virtual bool IsInMergeMode() const = 0;
    virtual bool IsBaseItem(std::string_view runeGuid) const = 0;
    /// Chosen to go into the merge with the base rune.
    virtual bool IsSelected(std::string_view runeGuid) const = 0;
    /// Could still be chosen for the merge at hand.
    virtual bool IsSelectable(const RuneItemData& rune) const = 0;
    /// Enough of its equals are owned to merge it.
    virtual bool CanBeMerged(const RuneItemData& rune) const = 0;
};

} // namespace vg
