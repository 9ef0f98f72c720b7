/*
 * Linear searches over a board's layout, matched by cell type or position and answered as an index
 * or a count for that same vector. Nothing is kept between calls.
 */
#include "liveops/diceboard/ZadireduBoardUtil.h"

#include <algorithm>

namespace vg {

int ZadireduBoardUtil::FindStartCellIndex(const std::vector<ZadireduBoardCell>& layout) {
    // The first start wins. A result of 0 means either a start in first place or no start, and on
    // an empty layout it points at no cell.
    const auto start = std::ranges::find(layout, CellTypeStart, &ZadireduBoardCell::cellType);
    return start == layout.end() ? 0 : static_cast<int>(start - layout.begin());
}

int ZadireduBoardUtil::FindCellIndex(const std::vector<ZadireduBoardCell>& layout, CellPosition position) {
    const auto cell = std::ranges::find(layout, position, &ZadireduBoardCell::position);
    return cell == layout.end() ? -1 : static_cast<int>(cell - layout.begin());
}

bool ZadireduBoardUtil::IsSpecialCell(std::string_view cellType) {
    return std::ranges::find(SpecialCellTypes, cellType) != SpecialCellTypes.end();
}

std::ptrdiff_t ZadireduBoardUtil::CountFragmentCells(const std::vector<ZadireduBoardCell>& layout) {
    // Cells of type "pFrag" don't count: a layout of Frag, pFrag, Frag gives 2.
    return std::ranges::count(layout, CellTypeFrag, &ZadireduBoardCell::cellType);
}

std::string ZadireduBoardUtil::GetFragmentRewardId(std::string_view fragmentType) {
    if (fragmentType == CellTypeFrag) return "eventFragment";
    if (fragmentType == CellTypeFragPrimal) return "primalEventFragment";
    return std::string(fragmentType);
}

bool ZadireduBoardUtil::IsPlayableLayout(const std::vector<ZadireduBoardCell>& layout) { return !layout.empty(); }

} // namespace vg
