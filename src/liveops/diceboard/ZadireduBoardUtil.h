#pragma once

#include "liveops/diceboard/ZadireduEventConfig.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vg {

/// The dice board's cell types, and the look-ups of its layout.
class ZadireduBoardUtil final {
public:
    static constexpr std::string_view CellTypeFrag = "Frag";
    static constexpr std::string_view CellTypeFragPrimal = "pFrag";
    static constexpr std::string_view CellTypeSwitch = "Switch";
    static constexpr std::string_view CellTypeJail = "Jail";
    static constexpr std::string_view CellTypeVeilgate = "Veilgate";
    static constexpr std::string_view CellTypeStart = "Start";
    /// Cells that do something of their own and carry no reward.
    static constexpr std::array<std::string_view, 4> SpecialCellTypes = {CellTypeSwitch, CellTypeJail, CellTypeVeilgate,
                                                                         CellTypeStart};

    /// 0 when the layout has no start.
    static int FindStartCellIndex(const std::vector<ZadireduBoardCell>& layout);
    /// -1 when no cell stands there.
    static int FindCellIndex(const std::vector<ZadireduBoardCell>& layout, CellPosition position);
    static bool IsSpecialCell(std::string_view cellType);
    static std::string GetFragmentRewardId(std::string_view fragmentType);
    /// The cells that the fragment reward asks to be visited.
    static std::ptrdiff_t CountFragmentCells(const std::vector<ZadireduBoardCell>& layout);
    /// A layout with a cell to stand on. A broken link only stops a walk, and is logged when it does.
    static bool IsPlayableLayout(const std::vector<ZadireduBoardCell>& layout);
};

} // namespace vg
