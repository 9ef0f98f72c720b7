#include "battle/presentation/hud/ItemsDebugView.h"

#include "battle/context/AcquisitionLog.h"
#include "engine/ui/Label.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <utility>

namespace vg {

void ItemsDebugView::OnUpdate() {
    constexpr std::size_t MaxLines = 200;
    const std::span<const std::string> ids = _deps.acquisitions.GetAcquiredItemIds(AcquiredEntryType::Item);
    if (std::exchange(_renderedItemCount, ids.size()) == ids.size()) return;
    GetNode().Get<Label>().SetText(fmt::format("{}", fmt::join(ids.first(std::min(ids.size(), MaxLines)), "\n")));
}

} // namespace vg
